#include "engine/layout/layout_reader.h"

#include <gtest/gtest.h>

#include "engine/layout/layout_instantiator.h"
#include "engine/log/log.h"
#include "layout_fixture.h"

using Engine::LayoutKind;
using Engine::SceneObject;
using Engine::LayoutReader::Read;
using Testing::Button;
using Testing::Label;
using Testing::Screen;

namespace {

const char* const screenLayout = R"({
  "kind": "layout",
  "root": {
    "name": "ScreenController",
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
    "components": [{"class": "Test.Views.Screen", "fields": {
        "_header": "Header", "_title": "Header/Title", "_labels": ["Header/Title", "/ScreenController/Footer", null]}}],
    "children": [
      {"name": "Header", "children": [
        {"name": "Title", "rect": {"position": [10, -20], "scale": [2, 2]},
         "components": [{"class": "Test.Label", "fields": {"text": "ヌエキャスト", "size": 32, "offset": [1.5, 2]}}]},
        {"name": "Back", "components": [{"class": "Test.Button", "fields": {"onClick": [
          {"target": "../..", "handler": "OnClickBack"},
          {"target": "../..", "handler": "OnPage", "argument": 3}]}}]}
      ]},
      {"name": "Footer", "active": false, "components": [{"class": "Test.Label", "enabled": false}]}
    ]
  }
})";

class Layouts : public Testing::WorldTest {};

}  // namespace

TEST_F(Layouts, InstantiationBindsValuesReferencesAndHandlersBeforeTheHooks) {
    const auto layout =
        Read(screenLayout, "Prefabs/Test/ScreenController.json", LayoutKind::Layout);
    ASSERT_TRUE(layout);
    SceneObject& root = Engine::Instantiate(*layout);
    Screen* screen = root.GetComponent<Screen>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->fieldsSetBeforeCreated);
    SceneObject* title = root.Find("Header/Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(screen->header.Get(), root.Find("Header"));
    EXPECT_EQ(screen->title.Get(), title->GetComponent<Label>());
    EXPECT_EQ(screen->title->text, "ヌエキャスト");
    EXPECT_EQ(screen->title->size, 32);
    EXPECT_EQ(screen->title->offset, (Engine::Vector2{1.5f, 2}));
    EXPECT_EQ(title->Rect().anchoredPosition, (Engine::Vector2{10, -20}));
    EXPECT_EQ(title->Rect().localScale, (Engine::Vector3{2, 2, 1}));
    EXPECT_EQ(root.Rect().anchorMax, (Engine::Vector2{1, 1}));

    ASSERT_EQ(screen->labels.size(), 3u);
    EXPECT_EQ(screen->labels[1].Get(), root.Find("Footer")->GetComponent<Label>());
    EXPECT_FALSE(screen->labels[2]);
    EXPECT_FALSE(root.Find("Footer")->ActiveSelf());
    EXPECT_FALSE(root.Find("Footer")->GetComponent<Label>()->Enabled());

    root.Find("Header/Back")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(screen->backs, 1);
    EXPECT_EQ(screen->page, 3);

    SceneObject& second = Engine::Instantiate(*layout, {.parent = &root, .inactive = true});
    EXPECT_EQ(second.Parent(), &root);
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_FALSE(second.GetComponent<Screen>()->fieldsSetBeforeCreated)
        << "no hooks while inactive";
    EXPECT_EQ(second.GetComponent<Screen>()->header.Get(), second.Find("Header"))
        << "each instance binds to its own nodes";
}

TEST_F(Layouts, HandlerCallsToADestroyedTargetAreSkipped) {
    const auto layout = Read(screenLayout, "screen.json", LayoutKind::Layout);
    ASSERT_TRUE(layout);
    SceneObject& root = Engine::Instantiate(*layout);
    Engine::Weak<Button> back = root.Find("Header/Back")->GetComponent<Button>();
    Engine::Event copy = back->onClick;
    root.Destroy();
    runner.RunFrames(1);
    copy.Invoke();  // would touch the freed screen
    EXPECT_FALSE(back);
}

// Every broken file is refused with an error that names the file and the place.
TEST_F(Layouts, BadFilesAreRefusedWithFileAndPlace) {
    struct Case {
        const char* text;
        LayoutKind kind;
        const char* where;
    };
    const Case cases[] = {
        {"{\"kind\": \"layout\", \"root\": ", LayoutKind::Layout, "not valid JSON"},
        {"[1, 2]", LayoutKind::Layout, "top level: the file is not a JSON object"},
        {R"({"root": {"name": "a"}})", LayoutKind::Layout, "at kind"},
        {R"({"kind": "layout", "root": {"name": "a"}})", LayoutKind::Scene,
         "a layout, not a scene"},
        {R"({"kind": "layout", "root": {"name": 5}})", LayoutKind::Layout,
         "at root.name: expected a string"},
        {R"({"kind": "layout", "root": {"name": "a", "colour": 1}})", LayoutKind::Layout,
         "root.colour: unknown key"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Nope"}]}})",
         LayoutKind::Layout, "root.components[0].class: unknown class 'Test.Nope'"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Label", "fields": {"txt": "x"}}]}})",
         LayoutKind::Layout, "root.components[0].fields.txt: unknown field of Test.Label"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Label", "fields": {"size": "big"}}]}})",
         LayoutKind::Layout, "root.components[0].fields.size: wrong type"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Label", "fields": {"offset": [1]}}]}})",
         LayoutKind::Layout, "fields.offset: wrong type"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Views.Screen", "fields": {"_header": "Nowhere"}}]}})",
         LayoutKind::Layout, "fields._header: no node at path 'Nowhere'"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Views.Screen", "fields": {"_header": "../.."}}]}})",
         LayoutKind::Layout, "fields._header: path '../..' leaves the file"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Views.Screen", "fields": {"_title": "."}}]}})",
         LayoutKind::Layout, "fields._title: node '.' has no component of the field's type"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Views.Screen"},
            {"class": "Test.Button", "fields": {"onClick": [{"handler": "OnFly"}]}}]}})",
         LayoutKind::Layout,
         "fields.onClick[0].handler: no component on the target has handler 'OnFly'"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Views.Screen"},
            {"class": "Test.Button", "fields": {"onClick": [{"handler": "OnPage", "argument": "two"}]}}]}})",
         LayoutKind::Layout, "fields.onClick[0].argument: wrong argument for 'OnPage'"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Views.Screen"},
            {"class": "Test.Button", "fields": {"onClick": [{"handler": "OnClickBack", "argument": 1}]}}]}})",
         LayoutKind::Layout, "takes no argument"},
    };
    for (const auto& c : cases) {
        Engine::LogCapture log;
        EXPECT_FALSE(Read(c.text, "Prefabs/Broken.json", c.kind)) << c.where;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Prefabs/Broken.json")) << c.where;
        EXPECT_TRUE(log.Contains(c.where))
            << c.where << "\n  got: " << (log.Lines().empty() ? "" : log.Lines().back().text);
    }
}

TEST_F(Layouts, DeeplyNestedNodesAreRefusedNotOverflowed) {
    std::string text = R"({"kind": "layout", "root": )";
    for (int i = 0; i < 5000; ++i)
        text += R"({"name": "n", "children": [)";
    text += R"({"name": "leaf"})";
    for (int i = 0; i < 5000; ++i)
        text += "]}";
    text += "}";
    Engine::LogCapture log;
    EXPECT_FALSE(Read(text, "deep.json", LayoutKind::Layout));
    EXPECT_TRUE(log.Contains("nested too deep"));
}

TEST(ClassRegistry, FindsClassesByTypeAndQualifiedNameWithTheirOwnSourcePaths) {
    const auto* screen = Engine::ClassRegistry::FindByName("Test.Views.Screen");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen, Engine::ClassRegistry::Find<Screen>());
    EXPECT_EQ(screen->ShortName(), "Screen");
    EXPECT_EQ(screen->PrefabPath(), "Prefabs/Test/ScreenController");
    EXPECT_FALSE(screen->ScenePath());

    const auto* special = Engine::ClassRegistry::Find<Testing::SpecialScreen>();
    ASSERT_TRUE(special);
    EXPECT_FALSE(special->PrefabPath()) << "a class-level path is not inherited";
    EXPECT_TRUE(special->FindField("_title")) << "bindings are";
    EXPECT_TRUE(special->FindHandler("OnPage"));
    EXPECT_EQ(special->Injected().size(), 1u);
    EXPECT_TRUE(special->IsA(typeid(Screen)));
    EXPECT_FALSE(screen->IsA(typeid(Testing::SpecialScreen)));
    EXPECT_FALSE(Engine::ClassRegistry::FindByName("Test.Views"));

    Engine::LogCapture log;
    EXPECT_FALSE(Engine::RegisterClass<Label>("Test.Label"));
    EXPECT_TRUE(log.Contains("registered twice"));
}
