#pragma once
// What both sub-canvas wrappers share: they load the hosted controller named in their
// parameters under `content`, give their own canvas the requested depth, and pass the appear,
// disappear, destroy and freeze notifications on to the hosted controller while it lives.

#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/ui/canvas.h"
#include "framework/controller.h"
#include "framework/controller_loader.h"

template <class WrapperBase, class Hosted>
class SubCanvasWrapper : public WrapperBase {
public:
    struct ParameterKey {
        // Class reference of the hosted controller; required.
        static constexpr std::string_view ControllerName = "ControllerName";
        // Parameter dictionary for it; optional.
        static constexpr std::string_view ControllerParameter = "ControllerParameter";
        // Float: the drawing depth of the wrapper's own canvas; optional.
        static constexpr std::string_view Depth = "Depth";
    };

    static Parameters WrapperParameters(ControllerClass hosted, Parameters parameters,
                                        float depth) {
        auto wrapper = ParameterDictionary::New();
        wrapper->Set(ParameterKey::ControllerName, hosted);
        if (parameters)
            wrapper->Set(ParameterKey::ControllerParameter, std::move(parameters));
        wrapper->Set(ParameterKey::Depth, depth);
        return wrapper;
    }

    void OnLoad(Completion completion) override {
        const Parameters& parameters = this->ControllerParameter();
        if (auto depth = parameters->GetFloat(ParameterKey::Depth); depth && camera) {
            camera->sortingOrder = int(*depth);
            camera->overrideSorting = true;
        }
        const auto hostedClass = parameters->GetClass(ParameterKey::ControllerName);
        ControllerLoader* loader = ControllerLoader::Instance();
        if (!hostedClass || !loader) {
            CallIfSet(completion, false);
            return;
        }
        Engine::Weak<Controller> self = this;
        loader->LoadSubController(
            *hostedClass, content.Get(),
            parameters->GetDictionary(ParameterKey::ControllerParameter),
            [self, completion](Controller* loaded) {
                auto* hosted = dynamic_cast<Hosted*>(loaded);
                auto* wrapper = static_cast<SubCanvasWrapper*>(self.Get());
                if (!hosted || !wrapper) {
                    if (loaded)
                        loaded->Owner().Destroy();
                    CallIfSet(completion, false);
                    return;
                }
                wrapper->controller = hosted;
                hosted->ParentController(wrapper);
                wrapper->Hosting(*hosted);
                CallIfSet(completion, true);
            },
            [completion] { CallIfSet(completion, false); });
    }

    void OnWillAppear() override { PassOn(&Controller::OnWillAppear); }
    void OnDidAppear() override { PassOn(&Controller::OnDidAppear); }
    void OnWillDisappear() override { PassOn(&Controller::OnWillDisappear); }
    void OnDidDisappear() override { PassOn(&Controller::OnDidDisappear); }
    void OnDestroy() override { PassOn(&Controller::OnDestroy); }
    void Freeze() override { PassOn(&Controller::Freeze); }
    void Unfreeze() override { PassOn(&Controller::Unfreeze); }

    // The wrapper's own canvas and the object the hosted controller is created under.
    Engine::Weak<Engine::Canvas> camera;
    Engine::Weak<Engine::SceneObject> content;
    Engine::Weak<Hosted> controller;

protected:
    // Called once the hosted controller has loaded, before the wrapper reports success.
    virtual void Hosting(Hosted&) {}

private:
    void PassOn(void (Controller::*notification)()) {
        if (Hosted* hosted = controller.Get())
            (hosted->*notification)();
    }
};
