/*
 * Builds detached object trees from a layout's node list, then hands their roots to a parent or a
 * scene. Build creates the objects and sets plain values, and Resolve fills in what needs the
 * finished tree. Objects and components are matched to the layout by index alone, so both must be
 * created in the order of the file.
 */
#include "engine/layout/layout_instantiator.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/layout/layout_resource.h"
#include "engine/log/log.h"
#include "engine/reflect/class_info.h"
#include "engine/reflect/event.h"
#include "engine/reflect/injector.h"

namespace Engine {

namespace {

// `roots` owns the trees until they are attached; `objects` only points into them, one entry per
// node, so a node index from the layout is also an index here.
struct Built {
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<SceneObject*> objects;
};

void SetPlainValues(const Layout& layout, size_t index, SceneObject& object) {
    const LayoutNode& node = layout.Nodes()[index];
    for (size_t c = 0; c < node.components.size(); ++c) {
        Component& component = object.ComponentAt(c);
        for (const auto& binding : node.components[c].bindings) {
            if (binding.field->kind != FieldKind::Value)
                continue;
            // A value converted when the file was read is assigned from that shared copy;
            // otherwise the setter works from the JSON value on each instantiation.
            if (binding.converted)
                binding.field->assign(component, binding.converted.get());
            else
                binding.field->setValue(component, binding.value);
        }
    }
}

// Needs every object built first, since a call or reference may name a node later in the list than
// its own.
void Resolve(const Layout& layout, const Built& built, Injector* injector) {
    for (size_t i = 0; i < built.objects.size(); ++i) {
        const LayoutNode& node = layout.Nodes()[i];
        for (size_t c = 0; c < node.components.size(); ++c) {
            Component& component = built.objects[i]->ComponentAt(c);
            for (const auto& binding : node.components[c].bindings) {
                const FieldInfo& field = *binding.field;
                if (field.kind == FieldKind::Event) {
                    Event& event = field.event(component);
                    for (const auto& call : binding.calls) {
                        Component& target = built.objects[call.node]->ComponentAt(call.component);
                        // The argument is copied into the closure, so the event does not need the
                        // layout to stay alive; the handler is only pointed to and must outlive
                        // the event.
                        event.AddCall(
                            &target,
                            [handler = call.handler, argument = call.argument](
                                Component& receiver) { handler->invoke(receiver, argument); },
                            call.handler->name);
                    }
                } else if (field.kind != FieldKind::Value) {
                    // An index of -1 becomes a null entry instead of being skipped, so list
                    // positions hold: nodes {2, -1} gives {objects[2], nullptr}.
                    std::vector<SceneObject*> targets;
                    for (int n : binding.nodes)
                        targets.push_back(n < 0 ? nullptr : built.objects[n]);
                    field.setRefs(component, targets);
                }
            }
            // Runs once the component's own values, references and calls are set, and before the
            // tree is attached.
            if (injector)
                injector->InjectFields(component);
        }
    }
}

Built Build(const Layout& layout, Injector* injector) {
    Built built;
    const auto& nodes = layout.Nodes();
    built.objects.reserve(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const LayoutNode& node = nodes[i];
        std::unique_ptr<SceneObject> owned = SceneObject::CreateDetached(node.name);
        // Taken before `owned` is moved away below, as the index list still needs the object.
        SceneObject* object = owned.get();
        object->SetActive(node.active);
        object->Rect() = node.rect;
        for (const auto& component : node.components) {
            object->AddComponent(component.type->Create()).SetEnabled(component.enabled);
        }
        // Parents come first, so the parent exists; under a detached parent nothing runs yet.
        if (node.parent < 0) {
            built.roots.push_back(std::move(owned));
        } else {
            SceneObject::Attach(std::move(owned), built.objects[node.parent]);
        }
        built.objects.push_back(object);
        SetPlainValues(layout, i, *object);
    }
    Resolve(layout, built, injector);
    return built;
}

}  // namespace

// The layout must have at least one root. The first one is attached; any other would be destroyed
// with `built`.
SceneObject& Instantiate(const Layout& layout, const InstantiateOptions& options) {
    Built built = Build(layout, options.injector);
    std::unique_ptr<SceneObject> root = std::move(built.roots.front());
    // Has to come before Attach, which starts the hooks. Without the option the active flag from
    // the file stands.
    if (options.inactive)
        root->SetActive(false);
    return SceneObject::Attach(std::move(root), options.parent);
}

void InstantiateScene(const SceneLayout& scene, Scene& target, Injector* injector) {
    Built built = Build(scene.layout, injector);
    for (auto& root : built.roots)
        SceneObject::AttachToScene(std::move(root), target);
}

// The returned builder keeps the bare injector pointer, so the injector must outlive it. A scene
// that cannot be loaded gives false and leaves `scene` untouched.
SceneManager::SceneBuilder LayoutSceneBuilder(Injector* injector) {
    return [injector](std::string_view name, Scene& scene) {
        const auto file = Resources::Load<SceneLayout>("Scenes/" + std::string(name));
        if (!file)
            return false;
        InstantiateScene(*file, scene, injector);
        return true;
    };
}

}  // namespace Engine
