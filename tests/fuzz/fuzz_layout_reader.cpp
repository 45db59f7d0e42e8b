// Layout and scene files are content: any bytes must be refused or instantiated, never crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/world.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/layout/layout_reader.h"
#include "engine/log/log.h"
#include "engine/reflect/class_builder.h"

namespace {

class Label : public Engine::Component {
public:
    std::string text;
    int size = 0;
    std::vector<float> widths;
    static void Bind(Engine::ClassBuilder<Label>& c) {
        c.Field("text", &Label::text).Field("size", &Label::size).Field("widths", &Label::widths);
    }
};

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

const bool registered = [] {
    Engine::Log::SetStderrEnabled(false);
    Engine::RegisterClass<Label>("Fuzz.Label");
    Engine::RegisterClass<Panel>("Fuzz.Panel");
    return true;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)registered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto layout = Engine::LayoutReader::Read(text, "fuzz.json", Engine::LayoutKind::Layout)) {
        Engine::Instantiate(*layout);
    }
    if (auto scene = Engine::LayoutReader::Read(text, "fuzz.json", Engine::LayoutKind::Scene)) {
        Engine::Scene scratch("Fuzz");
        Engine::InstantiateScene(Engine::SceneLayout{*scene}, scratch, nullptr);
    }
    Engine::World::Current().Reset();
    return 0;
}
