/*
 * Maintains the object tree and works out which objects are active in it. Ownership runs
 * downwards, from a scene's roots or a parent's children, while the parent and scene pointers
 * merely look back up. Attaching links a tree in first and then calls RefreshActivity, which
 * compares the new state with the stored one and passes a change on to components and children.
 * Changes that affect drawing go to a single handler shared by all objects.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace Engine {

namespace {
// While this is null, draw changes are dropped.
SceneObject::DrawChangeHandler drawChangeHandler = nullptr;
}

void SceneObject::SetDrawChangeHandler(DrawChangeHandler handler) {
    drawChangeHandler = handler;
}

void SceneObject::MarkDrawChanged(bool placement) {
    if (drawChangeHandler)
        drawChangeHandler(*this, placement);
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return Attach(CreateDetached(std::move(name)), parent);
}

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject& SceneObject::Attach(std::unique_ptr<SceneObject> tree, SceneObject* parent) {
    if (!parent)
        return AttachToScene(std::move(tree), World::Current().Scenes().ActiveScene());
    // Taken before the move below empties the pointer. The object is linked in both directions
    // before the refresh, because hooks may look at the tree and the active state depends on the
    // parent.
    SceneObject& object = *tree;
    object._parent = parent;
    parent->_children.push_back(std::move(tree));
    object.MarkDrawChanged(true);
    object.RefreshActivity();
    return object;
}

SceneObject& SceneObject::AttachToScene(std::unique_ptr<SceneObject> tree, Scene& scene) {
    SceneObject& object = *tree;
    object._scene = &scene;
    scene._roots.push_back(std::move(tree));
    object.MarkDrawChanged(true);
    object.RefreshActivity();
    return object;
}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    RefreshActivity();
}

void SceneObject::Destroy() {
    World::Current().GetLifecycle().QueueDestroy(*this);
    MarkDrawChanged(true);
}

bool SceneObject::ParentActive() const {
    // The parent's stored state already accounts for everything above it, so no climb is needed. A
    // root in no scene, or in one not loaded, counts as inactive.
    if (_parent)
        return _parent->_activeInHierarchy;
    return _scene && _scene->_loaded;
}

bool SceneObject::InLoadStep() const {
    for (const SceneObject* object = this; object; object = object->_parent) {
        if (object->_inLoadStep)
            return true;
    }
    return false;
}

// Descends only where the state changes: under a parent being switched on, a child whose own flag
// is off stays inactive, and nothing below it is visited.
void SceneObject::RefreshActivity() {
    const bool active = _activeSelf && !_destroying && ParentActive();
    if (active == _activeInHierarchy)
        return;
    // Stored before any hook runs, since the children read it through ParentActive and hooks may
    // ask for it.
    _activeInHierarchy = active;
    // The topmost object that changes stands for its tree.
    if (!_parent || !_parent->_activityChanging)
        MarkDrawChanged(true);
    _activityChanging = true;
    // Clears the flag on the early returns too; left set, it would silence the children's later
    // draw reports.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_activityChanging};
    Lifecycle& lifecycle = World::Current().GetLifecycle();
    // By index, and stopping when a hook flipped the state back: that flip already walked the
    // rest of the tree.
    for (size_t i = 0; i < _components.size(); ++i) {
        if (_activeInHierarchy != active)
            return;
        lifecycle.Refresh(*_components[i]);
    }
    for (size_t i = 0; i < _children.size(); ++i) {
        if (_activeInHierarchy != active)
            return;
        _children[i]->RefreshActivity();
    }
}

bool SceneObject::SetParent(SceneObject* parent) {
    if (parent == _parent && (parent || _scene))
        return true;
    // Starts at the new parent itself, so moving an object under itself is refused as well as
    // under a descendant.
    for (SceneObject* ancestor = parent; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == this) {
            Log::Error("cannot move '" + _name + "' under itself");
            return false;
        }
    }
    // Read before Detach, which cuts the links that lead to the scene.
    Scene* scene = GetScene();
    // Reported while still in the old place; attaching reports again from the new one.
    MarkDrawChanged(true);
    std::unique_ptr<SceneObject> self = Detach();
    if (parent) {
        Attach(std::move(self), parent);
    } else if (scene) {
        AttachToScene(std::move(self), *scene);
    } else {
        // A child taken from a tree in no scene has none to stay in, so it becomes a root of the
        // active scene.
        Attach(std::move(self), nullptr);
    }
    return true;
}

// Needs a parent or a scene to be taken from. The stored active state is left alone, so the caller
// must link the object in again and refresh it; a move between two active parents then runs no
// hooks.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& sibling) { return sibling.get() == this; });
    // Ownership is taken out first, as erasing the slot would otherwise delete this object.
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    _scene = nullptr;
    return self;
}

Scene* SceneObject::GetScene() const {
    const SceneObject* object = this;
    while (object->_parent)
        object = object->_parent;
    return object->_scene;
}

SceneObject& SceneObject::Root() {
    SceneObject* object = this;
    while (object->_parent)
        object = object->_parent;
    return *object;
}

size_t SceneObject::SiblingIndex() const {
    if (!_parent && !_scene)
        return 0;
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return i;
    }
    return 0;
}

// The index is the final position: moving A to 2 in A B C D leaves B C D after the erase, then
// gives B C A D.
void SceneObject::SetSiblingIndex(size_t index) {
    if (!_parent && !_scene)
        return;
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    const size_t from = SiblingIndex();
    // With four siblings, 9 becomes 3. The list holds at least this object, so the subtraction
    // cannot wrap.
    index = std::min(index, siblings.size() - 1);
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    MarkDrawChanged(true);
}

// An empty path gives this object, and of several children with one name the first is taken.
// Inactive children are found too.
SceneObject* SceneObject::Find(std::string_view path) {
    SceneObject* object = this;
    while (object && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "/Header//Title" means the same as "Header/Title" and still
        // starts here.
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            // Above a root this is null, which ends the loop and returns null.
            object = object->_parent;
            continue;
        }
        SceneObject* next = nullptr;
        for (const auto& child : object->_children) {
            if (child->_name == part) {
                next = child.get();
                break;
            }
        }
        object = next;
    }
    return object;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added._owner = this;
    // A component added to an object already being destroyed shares its fate, so lookups skip it
    // from the start.
    if (_destroying)
        added._destroying = true;
    _components.push_back(std::move(component));
    MarkDrawChanged(true);
    // Comes last, so that hooks find the owner set and the component in the list.
    World::Current().GetLifecycle().Refresh(added);
    return added;
}

}  // namespace Engine
