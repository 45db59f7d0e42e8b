#include "engine/layout/layout_reader.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/log/log.h"
#include "engine/reflect/class_info.h"
#include "engine/reflect/class_registry.h"

namespace Engine::LayoutReader {

namespace {

using nlohmann::json;

constexpr int MaxDepth = 128;
constexpr int NoNode = -1;
constexpr int AboveRoots = -2;  // where a path that starts with "/" begins

struct Failure {
    std::string where;
    std::string what;
};

// Field values wait until the whole tree is read, since their paths may point anywhere in it.
struct PendingField {
    int node;
    size_t component;
    std::string name;
    json value;
    std::string where;
};

// Every step answers false once something is wrong; the first failure is kept in `failure`.
class Parser {
public:
    explicit Parser(LayoutData& data) : _data(data) {}

    Failure failure;

    bool ReadDocument(const json& document, LayoutKind kind) {
        if (!document.is_object())
            return Fail("", "the file is not a JSON object");
        const auto declared = DeclaredKind(document);
        if (!declared)
            return Fail("kind", "missing or not \"layout\" or \"scene\"");
        if (*declared != kind) {
            return Fail("kind", kind == LayoutKind::Layout ? "a scene, not a layout"
                                                           : "a layout, not a scene");
        }
        if (kind == LayoutKind::Layout) {
            if (!OnlyKeys(document, {"kind", "root"}, ""))
                return false;
            if (!document.contains("root"))
                return Fail("root", "missing");
            if (!ReadNode(document["root"], NoNode, "root", 0))
                return false;
        } else {
            if (!OnlyKeys(document, {"kind", "roots"}, ""))
                return false;
            const json* roots = Member(document, "roots", json::value_t::array, "");
            if (!roots)
                return false;
            for (size_t i = 0; i < roots->size(); ++i) {
                if (!ReadNode((*roots)[i], NoNode, "roots[" + std::to_string(i) + "]", 0))
                    return false;
            }
        }
        IndexChildren();
        for (const auto& field : _fields) {
            if (!BindField(field))
                return false;
        }
        return true;
    }

private:
    bool Fail(std::string where, std::string what) {
        failure = Failure{std::move(where), std::move(what)};
        return false;
    }

    bool OnlyKeys(const json& object, std::initializer_list<std::string_view> keys,
                  const std::string& where) {
        for (const auto& [key, value] : object.items()) {
            bool known = false;
            for (auto k : keys)
                known = known || key == k;
            if (!known)
                return Fail(Join(where, key), "unknown key");
        }
        return true;
    }

    static std::string Join(const std::string& where, std::string_view key) {
        return where.empty() ? std::string(key) : where + "." + std::string(key);
    }

    // The member of the given type; none (and the failure noted) when it is missing or another
    // type.
    const json* Member(const json& object, const char* key, json::value_t type,
                       const std::string& where) {
        const auto it = object.find(key);
        if (it == object.end())
            return Fail(Join(where, key), "missing"), nullptr;
        if (it->type() != type)
            return Fail(Join(where, key), std::string("expected ") + TypeName(type)), nullptr;
        return &*it;
    }

    static const char* TypeName(json::value_t type) {
        switch (type) {
            case json::value_t::object:
                return "an object";
            case json::value_t::array:
                return "an array";
            case json::value_t::string:
                return "a string";
            case json::value_t::boolean:
                return "true or false";
            default:
                return "another type";
        }
    }

    // The JSON library reports a value of the wrong shape by throwing; this is where it stops.
    template <class V>
    bool Get(const json& value, V& out, const std::string& where, const char* expected) {
        try {
            out = value.get<V>();
            return true;
        } catch (const json::exception&) {
            return Fail(where, std::string("expected ") + expected);
        }
    }

    bool ReadNode(const json& node, int parent, const std::string& where, int depth) {
        if (depth > MaxDepth)
            return Fail(where, "nodes nested too deep");
        if (!node.is_object())
            return Fail(where, "a node must be an object");
        if (!OnlyKeys(node, {"name", "active", "rect", "components", "children"}, where))
            return false;
        const json* name = Member(node, "name", json::value_t::string, where);
        if (!name)
            return false;
        const int index = static_cast<int>(_data.nodes.size());
        _data.nodes.emplace_back();
        _data.nodes[index].parent = parent;
        _data.nodes[index].name = name->get<std::string>();
        if (node.contains("active")) {
            const json* active = Member(node, "active", json::value_t::boolean, where);
            if (!active)
                return false;
            _data.nodes[index].active = active->get<bool>();
        }
        if (node.contains("rect") &&
            !ReadRect(node["rect"], _data.nodes[index].rect, Join(where, "rect"))) {
            return false;
        }
        if (node.contains("components")) {
            const json* components = Member(node, "components", json::value_t::array, where);
            if (!components)
                return false;
            for (size_t i = 0; i < components->size(); ++i) {
                if (!ReadComponent((*components)[i], index,
                                   Join(where, "components[" + std::to_string(i) + "]"))) {
                    return false;
                }
            }
        }
        if (node.contains("children")) {
            const json* children = Member(node, "children", json::value_t::array, where);
            if (!children)
                return false;
            for (size_t i = 0; i < children->size(); ++i) {
                if (!ReadNode((*children)[i], index,
                              Join(where, "children[" + std::to_string(i) + "]"), depth + 1)) {
                    return false;
                }
            }
        }
        return true;
    }

    bool ReadRect(const json& rect, RectTransform& out, const std::string& where) {
        if (!rect.is_object())
            return Fail(where, "expected an object");
        if (!OnlyKeys(rect,
                      {"anchorMin", "anchorMax", "pivot", "position", "size", "scale", "rotation"},
                      where)) {
            return false;
        }
        const std::pair<const char*, Vector2*> vectors[] = {{"anchorMin", &out.anchorMin},
                                                            {"anchorMax", &out.anchorMax},
                                                            {"pivot", &out.pivot},
                                                            {"position", &out.anchoredPosition},
                                                            {"size", &out.sizeDelta}};
        for (const auto& [key, value] : vectors) {
            if (rect.contains(key) && !Get(rect[key], *value, Join(where, key), "[x, y]"))
                return false;
        }
        if (rect.contains("scale")) {
            const json& scale = rect["scale"];
            const bool numbers = scale.is_array() && (scale.size() == 2 || scale.size() == 3) &&
                                 std::all_of(scale.begin(), scale.end(),
                                             [](const json& n) { return n.is_number(); });
            if (!numbers)
                return Fail(Join(where, "scale"), "expected [x, y] or [x, y, z]");
            out.localScale = {scale[0].get<float>(), scale[1].get<float>(),
                              scale.size() == 3 ? scale[2].get<float>() : 1.0f};
        }
        if (rect.contains("rotation")) {
            if (!rect["rotation"].is_number())
                return Fail(Join(where, "rotation"), "expected a number");
            out.rotation = rect["rotation"].get<float>();
        }
        return true;
    }

    bool ReadComponent(const json& component, int node, const std::string& where) {
        if (!component.is_object())
            return Fail(where, "a component must be an object");
        if (!OnlyKeys(component, {"class", "enabled", "fields"}, where))
            return false;
        const json* className = Member(component, "class", json::value_t::string, where);
        if (!className)
            return false;
        const auto& name = className->get_ref<const std::string&>();
        const ClassInfo* type = ClassRegistry::FindByName(name);
        if (!type)
            return Fail(Join(where, "class"), "unknown class '" + name + "'");
        if (!type->CanCreate())
            return Fail(Join(where, "class"), "class '" + name + "' cannot be created");
        auto& components = _data.nodes[node].components;
        components.emplace_back().type = type;
        const size_t index = components.size() - 1;
        if (component.contains("enabled")) {
            const json* enabled = Member(component, "enabled", json::value_t::boolean, where);
            if (!enabled)
                return false;
            components[index].enabled = enabled->get<bool>();
        }
        if (!component.contains("fields"))
            return true;
        const json* fields = Member(component, "fields", json::value_t::object, where);
        if (!fields)
            return false;
        for (const auto& [key, value] : fields->items()) {
            _fields.push_back(
                PendingField{node, index, key, value, Join(Join(where, "fields"), key)});
        }
        return true;
    }

    void IndexChildren() {
        _children.assign(_data.nodes.size(), {});
        for (size_t i = 0; i < _data.nodes.size(); ++i) {
            const int parent = _data.nodes[i].parent;
            (parent == NoNode ? _roots : _children[parent]).push_back(static_cast<int>(i));
        }
    }

    // The node a path leads to from `from` (NoNode for null); false when it leads nowhere.
    bool Resolve(int from, const json& path, const std::string& where, int& node) {
        node = NoNode;
        if (path.is_null())
            return true;
        if (!path.is_string())
            return Fail(where, "expected a node path or null");
        const std::string& text = path.get_ref<const std::string&>();
        std::string_view rest = text;
        int at = from;
        if (!rest.empty() && rest.front() == '/') {
            at = AboveRoots;
            rest.remove_prefix(1);
        }
        while (!rest.empty()) {
            const size_t slash = rest.find('/');
            const std::string_view part = rest.substr(0, slash);
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
            if (part.empty() || part == ".")
                continue;
            if (part == "..") {
                if (at == AboveRoots)
                    return Fail(where, "path '" + text + "' leaves the file");
                at = _data.nodes[at].parent == NoNode ? AboveRoots : _data.nodes[at].parent;
                continue;
            }
            const auto& candidates = at == AboveRoots ? _roots : _children[at];
            int next = NoNode;
            for (int candidate : candidates) {
                if (_data.nodes[candidate].name == part) {
                    next = candidate;
                    break;
                }
            }
            if (next == NoNode)
                return Fail(where, "no node at path '" + text + "'");
            at = next;
        }
        if (at == AboveRoots)
            return Fail(where, "path '" + text + "' names no node");
        node = at;
        return true;
    }

    bool ResolveTarget(int from, const json& path, const FieldInfo& field, const std::string& where,
                       std::vector<int>& nodes) {
        int node = NoNode;
        if (!Resolve(from, path, where, node))
            return false;
        nodes.push_back(node);
        if (node == NoNode || field.kind == FieldKind::ObjectRef ||
            field.kind == FieldKind::ObjectRefList) {
            return true;
        }
        for (const auto& component : _data.nodes[node].components) {
            if (component.type->IsA(field.target))
                return true;
        }
        return Fail(where,
                    "node '" + path.get<std::string>() + "' has no component of the field's type");
    }

    bool BindField(const PendingField& pending) {
        LayoutComponent& component = _data.nodes[pending.node].components[pending.component];
        const FieldInfo* field = component.type->FindField(pending.name);
        if (!field)
            return Fail(pending.where, "unknown field of " + component.type->QualifiedName());
        LayoutBinding binding;
        binding.field = field;
        const auto item = [&pending](size_t i) {
            return pending.where + "[" + std::to_string(i) + "]";
        };
        switch (field->kind) {
            case FieldKind::Value: {
                std::string reason;
                if (!field->check(pending.value, reason))
                    return Fail(pending.where, "wrong type: " + reason);
                binding.value = pending.value;
                break;
            }
            case FieldKind::ObjectRef:
            case FieldKind::ComponentRef:
                if (!ResolveTarget(pending.node, pending.value, *field, pending.where,
                                   binding.nodes))
                    return false;
                break;
            case FieldKind::ObjectRefList:
            case FieldKind::ComponentRefList:
                if (!pending.value.is_array())
                    return Fail(pending.where, "expected a list of node paths");
                for (size_t i = 0; i < pending.value.size(); ++i) {
                    if (!ResolveTarget(pending.node, pending.value[i], *field, item(i),
                                       binding.nodes))
                        return false;
                }
                break;
            case FieldKind::Event:
                if (!pending.value.is_array())
                    return Fail(pending.where, "expected a list of handler calls");
                for (size_t i = 0; i < pending.value.size(); ++i) {
                    if (!ReadCall(pending.node, pending.value[i], item(i),
                                  binding.calls.emplace_back()))
                        return false;
                }
                break;
        }
        component.bindings.push_back(std::move(binding));
        return true;
    }

    bool ReadCall(int from, const json& call, const std::string& where, LayoutCall& bound) {
        if (!call.is_object())
            return Fail(where, "a handler call must be an object");
        if (!OnlyKeys(call, {"target", "handler", "component", "argument"}, where))
            return false;
        const json target = call.contains("target") ? call["target"] : json(".");
        if (!Resolve(from, target, Join(where, "target"), bound.node))
            return false;
        if (bound.node == NoNode)
            return Fail(Join(where, "target"), "a handler needs a target node");
        const json* handlerName = Member(call, "handler", json::value_t::string, where);
        if (!handlerName)
            return false;
        const auto& handler = handlerName->get_ref<const std::string&>();
        const ClassInfo* wanted = nullptr;
        if (call.contains("component")) {
            const json* componentName = Member(call, "component", json::value_t::string, where);
            if (!componentName)
                return false;
            wanted = ClassRegistry::FindByName(componentName->get_ref<const std::string&>());
            if (!wanted) {
                return Fail(Join(where, "component"),
                            "unknown class '" + componentName->get<std::string>() + "'");
            }
        }
        const auto& components = _data.nodes[bound.node].components;
        for (size_t i = 0; i < components.size() && !bound.handler; ++i) {
            if (wanted && !components[i].type->IsA(wanted->Type()))
                continue;
            if (const HandlerInfo* found = components[i].type->FindHandler(handler)) {
                bound.handler = found;
                bound.component = i;
            }
        }
        if (!bound.handler) {
            return Fail(Join(where, "handler"),
                        "no component on the target has handler '" + handler + "'");
        }
        if (call.contains("argument"))
            bound.argument = call["argument"];
        std::string reason;
        if (!bound.handler->check(bound.argument, reason)) {
            return Fail(Join(where, "argument"), "wrong argument for '" + handler + "': " + reason);
        }
        return true;
    }

    LayoutData& _data;
    std::vector<PendingField> _fields;
    std::vector<std::vector<int>> _children;
    std::vector<int> _roots;
};

}  // namespace

std::optional<LayoutKind> DeclaredKind(const json& document) {
    if (!document.is_object())
        return std::nullopt;
    const auto it = document.find("kind");
    if (it == document.end() || !it->is_string())
        return std::nullopt;
    if (*it == "layout")
        return LayoutKind::Layout;
    if (*it == "scene")
        return LayoutKind::Scene;
    return std::nullopt;
}

std::optional<Layout> Read(std::string_view text, std::string_view file, LayoutKind kind) {
    auto data = std::make_shared<LayoutData>();
    data->kind = kind;
    data->file = std::string(file);
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& error) {  // the reader says where the text went wrong
        Log::Error("cannot read layout " + data->file + ": not valid JSON: " + error.what());
        return std::nullopt;
    }
    Parser parser(*data);
    if (!parser.ReadDocument(document, kind)) {
        const auto& failure = parser.failure;
        Log::Error("cannot read layout " + data->file + " at " +
                   (failure.where.empty() ? std::string("top level") : failure.where) + ": " +
                   failure.what);
        return std::nullopt;
    }
    return Layout(std::move(data));
}

}  // namespace Engine::LayoutReader
