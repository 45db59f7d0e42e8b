#pragma once
// A layout or scene file as read and validated: a tree of nodes in depth-first order, each with
// its rect transform and components, every field value checked and every node path resolved.
// Cheap to copy (shared, immutable); instantiate it as often as needed.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/rect_transform.h"

namespace Engine {

class ClassInfo;
struct FieldInfo;
struct HandlerInfo;

enum class LayoutKind { Layout, Scene };

// One handler call of an event field: the component `component` of node `node`.
struct LayoutCall {
    int node = 0;
    size_t component = 0;
    const HandlerInfo* handler = nullptr;
    nlohmann::json argument;
};

struct LayoutBinding {
    const FieldInfo* field = nullptr;
    nlohmann::json value;                   // plain values
    std::shared_ptr<const void> converted;  // the plain value in the field's type, when resolved
    std::vector<int> nodes;                 // references, -1 for none
    std::vector<LayoutCall> calls;          // events
};

struct LayoutComponent {
    const ClassInfo* type = nullptr;
    bool enabled = true;
    std::vector<LayoutBinding> bindings;
};

struct LayoutNode {
    std::string name;
    bool active = true;
    RectTransform rect;
    int parent = -1;  // -1 for a root
    std::vector<LayoutComponent> components;
};

struct LayoutData {
    LayoutKind kind = LayoutKind::Layout;
    std::string file;
    std::vector<LayoutNode> nodes;  // parents before their children
    // The other files it was made from (prefabs, the theme), resource paths with extension.
    std::vector<std::string> sources;
};

class Layout {
public:
    explicit Layout(std::shared_ptr<const LayoutData> data) : _data(std::move(data)) {}

    LayoutKind Kind() const { return _data->kind; }
    const std::string& File() const { return _data->file; }
    const std::vector<LayoutNode>& Nodes() const { return _data->nodes; }
    const std::vector<std::string>& Sources() const { return _data->sources; }

private:
    std::shared_ptr<const LayoutData> _data;
};

// A scene file: the same tree with any number of roots, loaded as a scene.
struct SceneLayout {
    Layout layout;
};

}  // namespace Engine
