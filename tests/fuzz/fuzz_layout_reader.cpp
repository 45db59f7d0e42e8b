// Layout and scene files are content: any bytes must be refused or instantiated, never crash.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/layout/layout_reader.h"
#include "engine/log/log.h"
#include "engine/reflect/class_builder.h"

namespace {

// Offers the reader plain values to fill: a string, an integer and a list of numbers.
class Label : public Engine::Component {
public:
    std::string text;
    int size = 0;
    std::vector<float> widths;
    static void Bind(Engine::ClassBuilder<Label>& c) {
        c.Field("text", &Label::text).Field("size", &Label::size).Field("widths", &Label::widths);
    }
};

// Covers the fields that point elsewhere: weak references to an object and to a component, a list
// of them, and an event with two handlers, one taking no argument and one taking an int.
class Panel : public Engine::Component {
public:
    Engine::Weak<Engine::SceneObject> target;
    Engine::Weak<Label> label;
    std::vector<Engine::Weak<Label>> labels;
    Engine::Event onClick;
    void OnClick() {}
    void OnPage(int) {}
    static void Bind(Engine::ClassBuilder<Panel>& c) {
        c.Field("target", &Panel::target)
            .Field("label", &Panel::label)
            .Field("labels", &Panel::labels)
            .Field("onClick", &Panel::onClick)
            .Handler("OnClick", &Panel::OnClick)
            .Handler("OnPage", &Panel::OnPage);
    }
};

// A prefab (that instances itself when asked to, for cycles) and a theme for the input to use.
std::optional<std::string> FuzzFiles(std::string_view file) {
    // Here the "label" field holds the name of the child that carries the Label component.
    if (file == "Fuzz/Frame.json") {
        return R"({"kind": "layout", "root": {"name": "Frame", "components": [{"class": "Fuzz.Panel",
            "fields": {"label": "Title"}}], "children": [{"name": "Title", "components": [
            {"class": "Fuzz.Label"}]}]}})";
    }
    // The root names its own file as its prefab, so a reader that followed it without a check
    // would never finish.
    if (file == "Fuzz/Loop.json")
        return R"({"kind": "layout", "root": {"name": "Loop", "prefab": "Fuzz/Loop"}})";
    // The style puts a colour reference into a text field, next to an ordinary number for the
    // size.
    if (file == "Theme.json") {
        return R"({"kind": "theme", "colors": {"Ink": "#4a3453"},
            "styles": {"Big": {"class": "Fuzz.Label", "fields": {"size": 40, "text": "$Ink"}}}})";
    }
    // Other names count as absent, so input can also refer to files that do not exist.
    return std::nullopt;
}

// Runs during static initialisation, before the first input, because the class names used in the
// JSON have to be registered by then.
const bool registered = [] {
    Engine::Log::SetStderrEnabled(false);
    Engine::RegisterClass<Label>("Fuzz.Label");
    Engine::RegisterClass<Panel>("Fuzz.Panel");
    return true;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)registered;
    // The same bytes are read twice, once as a layout and once as a scene, so each input tries
    // both kinds.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Engine::LayoutReader::ReadOptions options;
    options.source = &FuzzFiles;
    if (auto layout =
            Engine::LayoutReader::Read(text, "fuzz.json", Engine::LayoutKind::Layout, options)) {
        Engine::Instantiate(*layout);
    }
    if (auto scene =
            Engine::LayoutReader::Read(text, "fuzz.json", Engine::LayoutKind::Scene, options)) {
        // The scratch scene ends with this block, before the world is reset.
        Engine::Scene scratch("Fuzz");
        Engine::InstantiateScene(Engine::SceneLayout{*scene}, scratch, nullptr);
    }
    // The fuzzer runs many inputs in one process, so objects made from this one must not reach the
    // next.
    Engine::World::Current().Reset();
    return 0;
}
