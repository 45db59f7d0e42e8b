/*
 * Checks the way from layout text to live objects. Read turns JSON into a layout, or logs where it
 * is wrong and gives nothing. Instantiate then builds the nodes, sets fields, references and
 * handlers, and runs the creation hooks last. Prefabs, overrides, theme styles and asset names are
 * settled on reading, with the files supplied by a function in the tests that need them. The last
 * tests look at the class registry, through which the names in a layout find their C++ classes.
 */
#include "engine/layout/layout_reader.h"

#include <map>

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

// Paths start at the node that carries the component: from Header/Back, \"..\" is Header and
// \"../..\" is the root. A leading slash starts at the top and includes the root's name, as in
// /ScreenController/Footer. The root's component comes before the children it refers to, so
// references can be resolved only once the whole tree is known.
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
    // OnCreated recorded this, so it is true only if both references were already bound when the
    // hook ran. Reading them here would not show the order.
    EXPECT_TRUE(screen->fieldsSetBeforeCreated);
    SceneObject* title = root.Find("Header/Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(screen->header.Get(), root.Find("Header"));
    EXPECT_EQ(screen->title.Get(), title->GetComponent<Label>());
    EXPECT_EQ(screen->title->text, "ヌエキャスト");
    EXPECT_EQ(screen->title->size, 32);
    EXPECT_EQ(screen->title->offset, (Engine::Vector2{1.5f, 2}));
    EXPECT_EQ(title->Rect().anchoredPosition, (Engine::Vector2{10, -20}));
    // The file gives two numbers for the scale, and the third keeps its default of 1.
    EXPECT_EQ(title->Rect().localScale, (Engine::Vector3{2, 2, 1}));
    EXPECT_EQ(root.Rect().anchorMax, (Engine::Vector2{1, 1}));

    // The null entry keeps its place as an empty reference, so positions in the list match those
    // in the file.
    ASSERT_EQ(screen->labels.size(), 3u);
    EXPECT_EQ(screen->labels[1].Get(), root.Find("Footer")->GetComponent<Label>());
    EXPECT_FALSE(screen->labels[2]);
    EXPECT_FALSE(root.Find("Footer")->ActiveSelf());
    EXPECT_FALSE(root.Find("Footer")->GetComponent<Label>()->Enabled());

    // One click calls both handlers in the list. The page starts at -1, so 3 can only have come
    // from the argument in the file.
    root.Find("Header/Back")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(screen->backs, 1);
    EXPECT_EQ(screen->page, 3);

    // The same layout is used a second time, which shows that instantiating does not use it up.
    SceneObject& second = Engine::Instantiate(*layout, {.parent = &root, .inactive = true});
    EXPECT_EQ(second.Parent(), &root);
    EXPECT_FALSE(second.ActiveSelf());
    // The flag is false because OnCreated has not run yet, not because fields are missing: the
    // next check finds the header already bound.
    EXPECT_FALSE(second.GetComponent<Screen>()->fieldsSetBeforeCreated)
        << "no hooks while inactive";
    EXPECT_EQ(second.GetComponent<Screen>()->header.Get(), second.Find("Header"))
        << "each instance binds to its own nodes";
}

TEST_F(Layouts, HandlerCallsToADestroyedTargetAreSkipped) {
    const auto layout = Read(screenLayout, "screen.json", LayoutKind::Layout);
    ASSERT_TRUE(layout);
    SceneObject& root = Engine::Instantiate(*layout);
    // A weak reference, so it can tell afterwards that the button is gone without keeping it
    // alive.
    Engine::Weak<Button> back = root.Find("Header/Back")->GetComponent<Button>();
    // The copy outlives the button that owned the event, while its two handlers still point to the
    // screen on the destroyed root.
    Engine::Event copy = back->onClick;
    root.Destroy();
    // Destroyed objects are freed in the course of a frame, so the target is really gone when the
    // copy is invoked.
    runner.RunFrames(1);
    copy.Invoke();  // would touch the freed screen
    EXPECT_FALSE(back);
}

// Prefabs and the theme the broken files below may use, by file.
std::optional<std::string> TestFiles(std::string_view file) {
    // Stands in for the asset files. The transparent comparison lets find take the string_view
    // without making a string first. Loop names itself as its child's prefab, and Scene is a valid
    // file of the wrong kind, both for the refusals tested below.
    static const std::map<std::string, std::string, std::less<>> files = {
        {"Prefabs/Frame.json", R"({"kind": "layout", "root": {"name": "Frame", "children": [
            {"name": "Title", "components": [{"class": "Test.Label"}]}]}})"},
        {"Prefabs/Loop.json", R"({"kind": "layout", "root": {"name": "Loop", "children": [
            {"name": "Again", "prefab": "Prefabs/Loop"}]}})"},
        {"Prefabs/Scene.json", R"({"kind": "scene", "roots": []})"},
        {"Theme.json", R"({"kind": "theme", "colors": {"Ink": "#4a3453"},
            "styles": {"Big": {"class": "Test.Label", "fields": {"size": 40}}}})"},
    };
    const auto found = files.find(file);
    if (found == files.end())
        return std::nullopt;
    return found->second;
}

// Every broken file is refused with an error that names the file and the node by its path of
// names.
TEST_F(Layouts, BadFilesAreRefusedWithFileAndPlace) {
    // The last member is a piece of the expected message, searched for in the log, and it also
    // labels a failure. The kind is what the caller asks for, which may differ from what the text
    // declares.
    struct Case {
        const char* text;
        LayoutKind kind;
        const char* where;
    };
    // Places are built from node names, as in Home/Figure9/Button. A node whose own name is
    // unusable is given by its position under its parent, counted from 0, so the second child of a
    // is a/children[1]. A root without a usable name is called root. Within a node the place goes
    // on with the class and field, and for an event with the index of the call, as in
    // Test.Button.onClick[0].argument.
    const Case cases[] = {
        {"{\"kind\": \"layout\", \"root\": ", LayoutKind::Layout, "not valid JSON"},
        {"[1, 2]", LayoutKind::Layout, "top level: the file is not a JSON object"},
        {R"({"root": {"name": "a"}})", LayoutKind::Layout, "kind: missing"},
        {R"({"kind": "layout", "root": {"name": "a"}})", LayoutKind::Scene,
         "a layout, not a scene"},
        {R"({"kind": "layout", "root": {"name": 5}})", LayoutKind::Layout,
         "root: name: expected a string"},
        {R"({"kind": "layout", "root": {"name": "a", "colour": 1}})", LayoutKind::Layout,
         "a: colour: unknown key"},
        {R"({"kind": "layout", "root": {"name": "a", "children": [{"name": "b"}, {"name": 3}]}})",
         LayoutKind::Layout, "a/children[1]: name: expected a string"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Nope"}]}})",
         LayoutKind::Layout, "a: components[0].class: unknown class 'Test.Nope'"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Label", "fields": {"txt": "x"}}]}})",
         LayoutKind::Layout, "a: Test.Label.txt: unknown field of Test.Label"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Label", "fields": {"size": "big"}}]}})",
         LayoutKind::Layout, "a: Test.Label.size: wrong type"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Label", "fields": {"offset": [1]}}]}})",
         LayoutKind::Layout, "a: Test.Label.offset: wrong type"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Views.Screen", "fields": {"_header": "Nowhere"}}]}})",
         LayoutKind::Layout, "a: Test.Views.Screen._header: no node at path 'Nowhere'"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Views.Screen", "fields": {"_header": "../.."}}]}})",
         LayoutKind::Layout, "Test.Views.Screen._header: path '../..' leaves the file"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Views.Screen", "fields": {"_title": "."}}]}})",
         LayoutKind::Layout, "_title: node '.' has no component of the field's type"},
        {R"({"kind": "layout", "root": {"name": "Home", "components": [{"class": "Test.Views.Screen"}],
            "children": [{"name": "Figure9", "children": [{"name": "Button", "components": [
              {"class": "Test.Button", "fields": {"onClick": [{"target": "/Home", "handler": "OnFly"}]}}]}]}]}})",
         LayoutKind::Layout,
         "Home/Figure9/Button: Test.Button.onClick[0]: no handler 'OnFly' on the target"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Views.Screen"},
            {"class": "Test.Button", "fields": {"onClick": [{"handler": "OnPage", "argument": "two"}]}}]}})",
         LayoutKind::Layout, "Test.Button.onClick[0].argument: wrong argument for 'OnPage'"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Views.Screen"},
            {"class": "Test.Button", "fields": {"onClick": [{"handler": "OnClickBack", "argument": 1}]}}]}})",
         LayoutKind::Layout, "takes no argument"},
        // Required fields.
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Views.TitledView"}]}})",
         LayoutKind::Layout, "a: Test.Views.TitledView._title: a required field is not set"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Views.TitledView", "fields": {"_title": null}}]}})",
         LayoutKind::Layout,
         "a: Test.Views.TitledView._title: a required reference cannot be null"},
        // Prefabs.
        {R"({"kind": "layout", "root": {"name": "a", "children": [{"name": "b", "prefab": "Prefabs/Gone"}]}})",
         LayoutKind::Layout, "a/b: prefab: no prefab 'Prefabs/Gone'"},
        {R"({"kind": "layout", "root": {"name": "a", "children": [{"name": "b", "prefab": "Prefabs/Scene"}]}})",
         LayoutKind::Layout, "a/b: prefab: 'Prefabs/Scene.json' is not a layout file"},
        {R"({"kind": "layout", "root": {"name": "a", "prefab": "Prefabs/Loop"}})",
         LayoutKind::Layout,
         "instancing cycle: Prefabs/Broken.json -> Prefabs/Loop.json -> Prefabs/Loop.json"},
        {R"({"kind": "layout", "root": {"name": "a", "prefab": "Prefabs/Frame", "overrides": {"Titel": {"active": false}}}})",
         LayoutKind::Layout, "a: overrides.Titel: no node 'Titel' in the prefab"},
        {R"({"kind": "layout", "root": {"name": "a", "prefab": "Prefabs/Frame", "overrides": {"Title": {"fields": {"Test.Button": {}}}}}})",
         LayoutKind::Layout, "a: overrides.Title.fields: no component Test.Button on the node"},
        {R"({"kind": "layout", "root": {"name": "a", "prefab": "Prefabs/Frame", "overrides": {"Title": {"fields": {"Test.Label": {"size": "big"}}}}}})",
         LayoutKind::Layout, "a/Title: Test.Label.size: wrong type"},
        {R"({"kind": "layout", "root": {"name": "a", "prefab": "Prefabs/Frame", "overrides": {"Title": {"colour": 1}}}})",
         LayoutKind::Layout, "a: overrides.Title.colour: unknown key"},
        // The theme.
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Label", "fields": {"text": "$Inc"}}]}})",
         LayoutKind::Layout, "a: Test.Label.text: no colour '$Inc' in the theme"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Label", "style": "Small"}]}})",
         LayoutKind::Layout, "a: Test.Label.style: no style 'Small' in the theme"},
        {R"({"kind": "layout", "root": {"name": "a", "components": [{"class": "Test.Button", "style": "Big"}]}})",
         LayoutKind::Layout, "a: Test.Button.style: style 'Big' is for Test.Label"},
    };
    Engine::LayoutReader::ReadOptions options;
    // Prefabs and the theme come from the table above, so the cases need no mounted folder.
    options.source = &TestFiles;
    for (const auto& c : cases) {
        // A new capture for each case, so that a message left by an earlier one cannot satisfy the
        // checks.
        Engine::LogCapture log;
        EXPECT_FALSE(Read(c.text, "Prefabs/Broken.json", c.kind, options)) << c.where;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Prefabs/Broken.json")) << c.where;
        // On a failure the last logged line is printed next to the expected piece. The log may be
        // empty then, and back() on an empty list is undefined.
        EXPECT_TRUE(log.Contains(c.where))
            << c.where << "\n  got: " << (log.Lines().empty() ? "" : log.Lines().back().text);
    }
}

// An instance is the prefab's tree under the instance's name, changed by its own keys and by
// overrides addressed by path inside it; styles and colours come from the theme.
TEST_F(Layouts, PrefabInstancesTakeTheirOverridesAndTheThemeItsStyles) {
    // First takes the prefab as it is. Second changes the instance itself by its own keys, adds a
    // child beside the prefab's, and reaches the inner Title through an override. That override
    // sets the existing label's text and adds a second label with a style. The screen's own
    // reference also leads into the instance, by the path Second/Title.
    const char* text = R"({"kind": "layout", "root": {"name": "Screen",
      "components": [{"class": "Test.Views.Screen", "fields": {"_title": "Second/Title"}}],
      "children": [
        {"name": "First", "prefab": "Prefabs/Frame"},
        {"name": "Second", "prefab": "Prefabs/Frame", "active": false, "rect": {"position": [5, 6]},
         "children": [{"name": "Extra"}],
         "overrides": {"Title": {"rect": {"size": [7, 8]}, "fields": {"Test.Label": {"text": "$Ink"}},
                                 "components": [{"class": "Test.Label", "style": "Big", "fields": {"text": "b"}}]}}}
      ]}})";
    Engine::LayoutReader::ReadOptions options;
    options.source = &TestFiles;
    const auto layout = Read(text, "Prefabs/Test/Composed.json", LayoutKind::Layout, options);
    ASSERT_TRUE(layout);
    // Lists the other files that the layout was built from. Frame appears once although two
    // instances use it, and the file being read is not in the list.
    EXPECT_EQ(layout->Sources(), (std::vector<std::string>{"Prefabs/Frame.json", "Theme.json"}));
    SceneObject& root = Engine::Instantiate(*layout);
    SceneObject* first = root.Find("First/Title");
    SceneObject* second = root.Find("Second");
    ASSERT_TRUE(first && second && root.Find("Second/Extra"));
    EXPECT_TRUE(root.Find("First")->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(second->Rect().anchoredPosition, (Engine::Vector2{5, 6}));
    SceneObject* title = second->Find("Title");
    EXPECT_EQ(title->Rect().sizeDelta, (Engine::Vector2{7, 8}));
    EXPECT_EQ(first->GetComponent<Label>()->text, "") << "the override is the instance's own";
    // Title carries two labels by now. The reference and GetComponent both give the first, the
    // prefab's own.
    EXPECT_EQ(root.GetComponent<Screen>()->title.Get(), title->GetComponent<Label>());
    // The text field receives the colour's value from the theme in place of the name $Ink.
    EXPECT_EQ(title->GetComponent<Label>()->text, "#4a3453");
    // Index 0 is the prefab's label and index 1 the one added by the override. The cast is not
    // checked, so it relies on that order.
    Label* styled = &static_cast<Label&>(title->ComponentAt(1));
    // The size comes from the style Big and the text from the component's own fields, so the two
    // are merged.
    EXPECT_EQ(styled->size, 40);
    EXPECT_EQ(styled->text, "b");
}

// A misspelled picture refuses the file in the layout check; the game names the node in its
// log and leaves the picture out.
TEST_F(Layouts, AMissingPictureFailsTheCheckAndIsNamedInTheGame) {
    // Must live as long as the reads below, since its destructor unmounts the folder.
    Testing::AssetFolder assets;
    assets.Write("Images/Logo.png", "not read: only its presence counts");
    // Puts the picture's name into an otherwise equal file, so the name alone decides between the
    // results. The title is bound because TitledView requires it.
    const auto text = [](const char* picture) {
        return std::string(R"({"kind": "layout", "root": {"name": "Splash", "children": [
            {"name": "Title", "components": [{"class": "Test.Label"}]},
            {"name": "Logo", "components": [{"class": "Test.Views.TitledView", "fields": {
              "_title": "../Title", "picture": ")") +
               picture + R"("}}]}]}})";
    };
    Engine::LayoutReader::ReadOptions check;
    // Makes a picture that is not in the assets an error that refuses the file. Without it the
    // same text is accepted further down.
    check.assetsRequired = true;
    // A missing picture is found even when values are not converted.
    check.convertValues = false;
    Engine::LogCapture log;
    EXPECT_TRUE(Read(text("Images/Logo"), "a.json", LayoutKind::Layout, check));
    // The same name with two letters swapped. The error gives it without an extension, as the
    // layout wrote it.
    EXPECT_FALSE(Read(text("Images/Lgoo"), "a.json", LayoutKind::Layout, check));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "a.json: Splash/Logo: Test.Views.TitledView.picture: no picture "
                             "'Images/Lgoo' in the assets"));

    // Read with the default options and under another file name. The log still holds the errors of
    // a.json, so the name b.json shows that this read logged its own.
    const auto game = Read(text("Images/Lgoo"), "b.json", LayoutKind::Layout);
    ASSERT_TRUE(game);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "layout b.json: Splash/Logo"));
    // The field is left empty and does not keep the misspelled name, so the view has no picture to
    // look for.
    EXPECT_EQ(Engine::Instantiate(*game).Find("Logo")->GetComponent<Testing::TitledView>()->picture,
              "");
}

TEST_F(Layouts, DeeplyNestedNodesAreRefusedNotOverflowed) {
    std::string text = R"({"kind": "layout", "root": )";
    // Each round opens an object and a list, and the second loop closes them in reverse order.
    // With the leaf this makes 5001 nested nodes. Code that calls itself for each level could run
    // out of stack here, so the reader has to stop at a limit and report it.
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

// Needs no world, because the classes were registered before the tests began and only their
// descriptions are looked at.
TEST(ClassRegistry, FindsClassesByTypeAndQualifiedNameWithTheirOwnSourcePaths) {
    const auto* screen = Engine::ClassRegistry::FindByName("Test.Views.Screen");
    ASSERT_TRUE(screen);
    // Both lookups must give the very same object, so class information can be compared by
    // pointer.
    EXPECT_EQ(screen, Engine::ClassRegistry::Find<Screen>());
    EXPECT_EQ(screen->ShortName(), "Screen");
    EXPECT_EQ(screen->PrefabPath(), "Prefabs/Test/ScreenController");
    EXPECT_FALSE(screen->ScenePath());

    const auto* special = Engine::ClassRegistry::Find<Testing::SpecialScreen>();
    ASSERT_TRUE(special);
    EXPECT_FALSE(special->PrefabPath()) << "a class-level path is not inherited";
    EXPECT_TRUE(special->FindField("_title")) << "bindings are";
    EXPECT_TRUE(special->FindHandler("OnPage"));
    // The one injection is Screen's counter, taken over through Base along with the fields and
    // handlers.
    EXPECT_EQ(special->Injected().size(), 1u);
    // True from the derived class to its base but not the other way round, as the next check
    // shows.
    EXPECT_TRUE(special->IsA(typeid(Screen)));
    EXPECT_FALSE(screen->IsA(typeid(Testing::SpecialScreen)));
    // Only a full name matches. This one is merely the beginning of several registered names.
    EXPECT_FALSE(Engine::ClassRegistry::FindByName("Test.Views"));

    Engine::LogCapture log;
    // The class is already registered under this name by the fixture, so the second attempt gives
    // null and logs the reason.
    EXPECT_FALSE(Engine::RegisterClass<Label>("Test.Label"));
    EXPECT_TRUE(log.Contains("registered twice"));
}

TEST_F(Layouts, TheRegistryReadsBackTheNodesAReferenceFieldHolds) {
    const auto layout =
        Read(screenLayout, "Prefabs/Test/ScreenController.json", LayoutKind::Layout);
    ASSERT_TRUE(layout);
    SceneObject& root = Engine::Instantiate(*layout);
    const Screen& screen = *root.GetComponent<Screen>();
    using Nodes = std::vector<SceneObject*>;
    using Engine::ClassRegistry::ReferencedNodes;
    // Single references and lists come back in one form, a list of nodes, so a caller need not
    // know which kind of field it asked for.
    EXPECT_EQ(ReferencedNodes(screen, "_header"), Nodes{root.Find("Header")});
    EXPECT_EQ(ReferencedNodes(screen, "_title"), Nodes{root.Find("Header/Title")})
        << "a component reference gives its node";
    EXPECT_EQ(ReferencedNodes(screen, "_labels"),
              (Nodes{root.Find("Header/Title"), root.Find("Footer")}))
        << "a list without its null entry";
    EXPECT_TRUE(ReferencedNodes(screen, "_counter").empty()) << "an injection is no field";
    // An unknown name gives an empty list, the same answer as for a field that holds no node.
    EXPECT_TRUE(ReferencedNodes(screen, "_nothing").empty());
    EXPECT_TRUE(ReferencedNodes(*root.Find("Header/Title")->GetComponent<Label>(), "text").empty())
        << "a value field holds no node";

    // The screen sits on the root and lives on, so the reference to it stays valid while the node
    // its field points to goes away.
    root.Find("Header")->Destroy();
    runner.RunFrames(1);
    EXPECT_TRUE(ReferencedNodes(screen, "_header").empty()) << "a dead reference holds none";
}
