#include "engine/layout/layout_reader.h"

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

class Parser {
public:
    explicit Parser(LayoutData& data) : _data(data) {}

    void ReadDocument(const json& document, LayoutKind kind) {
        if (!document.is_object()) Fail("", "the file is not a JSON object");
        const auto declared = DeclaredKind(document);
        if (!declared) Fail("kind", "missing or not \"layout\" or \"scene\"");
        if (*declared != kind) {
            Fail("kind", kind == LayoutKind::Layout ? "a scene, not a layout" : "a layout, not a scene");
        }
        if (kind == LayoutKind::Layout) {
            OnlyKeys(document, {"kind", "root"}, "");
            if (!document.contains("root")) Fail("root", "missing");
            ReadNode(document["root"], NoNode, "root", 0);
        } else {
            OnlyKeys(document, {"kind", "roots"}, "");
            const json& roots = Member(document, "roots", json::value_t::array, "");
            for (size_t i = 0; i < roots.size(); ++i) {
                ReadNode(roots[i], NoNode, "roots[" + std::to_string(i) + "]", 0);
            }
        }
        IndexChildren();
        for (const auto& field : _fields) BindField(field);
    }

private:
    [[noreturn]] void Fail(std::string where, std::string what) {
        throw Failure{std::move(where), std::move(what)};
    }

    void OnlyKeys(const json& object, std::initializer_list<std::string_view> keys,
                  const std::string& where) {
        for (const auto& [key, value] : object.items()) {
            bool known = false;
            for (auto k : keys) known = known || key == k;
            if (!known) Fail(Join(where, key), "unknown key");
        }
    }

    static std::string Join(const std::string& where, std::string_view key) {
        return where.empty() ? std::string(key) : where + "." + std::string(key);
    }

    const json& Member(const json& object, const char* key, json::value_t type, const std::string& where) {
        const auto it = object.find(key);
        if (it == object.end()) Fail(Join(where, key), "missing");
        if (it->type() != type) Fail(Join(where, key), std::string("expected ") + TypeName(type));
        return *it;
    }

    static const char* TypeName(json::value_t type) {
        switch (type) {
            case json::value_t::object: return "an object";
            case json::value_t::array: return "an array";
            case json::value_t::string: return "a string";
            case json::value_t::boolean: return "true or false";
            default: return "another type";
        }
    }

    template <class V>
    V Get(const json& value, const std::string& where, const char* expected) {
        try {
            return value.get<V>();
        } catch (const json::exception&) {
            Fail(where, std::string("expected ") + expected);
        }
    }

    void ReadNode(const json& node, int parent, const std::string& where, int depth) {
        if (depth > MaxDepth) Fail(where, "nodes nested too deep");
        if (!node.is_object()) Fail(where, "a node must be an object");
        OnlyKeys(node, {"name", "active", "rect", "components", "children"}, where);
        const int index = static_cast<int>(_data.nodes.size());
        {
            LayoutNode& added = _data.nodes.emplace_back();
            added.parent = parent;
            added.name = Member(node, "name", json::value_t::string, where).get<std::string>();
            if (node.contains("active")) {
                added.active = Member(node, "active", json::value_t::boolean, where).get<bool>();
            }
        }
        if (node.contains("rect")) ReadRect(node["rect"], _data.nodes[index].rect, Join(where, "rect"));
        if (node.contains("components")) {
            const json& components = Member(node, "components", json::value_t::array, where);
            for (size_t i = 0; i < components.size(); ++i) {
                ReadComponent(components[i], index,
                              Join(where, "components[" + std::to_string(i) + "]"));
            }
        }
        if (node.contains("children")) {
            const json& children = Member(node, "children", json::value_t::array, where);
            for (size_t i = 0; i < children.size(); ++i) {
                ReadNode(children[i], index, Join(where, "children[" + std::to_string(i) + "]"),
                         depth + 1);
            }
        }
    }

    void ReadRect(const json& rect, RectTransform& out, const std::string& where) {
        if (!rect.is_object()) Fail(where, "expected an object");
        OnlyKeys(rect, {"anchorMin", "anchorMax", "pivot", "position", "size", "scale", "rotation"},
                 where);
        auto vector = [&](const char* key, Vector2& value) {
            if (rect.contains(key)) value = Get<Vector2>(rect[key], Join(where, key), "[x, y]");
        };
        vector("anchorMin", out.anchorMin);
        vector("anchorMax", out.anchorMax);
        vector("pivot", out.pivot);
        vector("position", out.anchoredPosition);
        vector("size", out.sizeDelta);
        if (rect.contains("scale")) {
            const json& scale = rect["scale"];
            if (scale.is_array() && scale.size() == 2) {
                const auto flat = Get<Vector2>(scale, Join(where, "scale"), "[x, y] or [x, y, z]");
                out.localScale = {flat.x, flat.y, 1};
            } else {
                out.localScale = Get<Vector3>(scale, Join(where, "scale"), "[x, y] or [x, y, z]");
            }
        }
        if (rect.contains("rotation")) {
            if (!rect["rotation"].is_number()) Fail(Join(where, "rotation"), "expected a number");
            out.rotation = rect["rotation"].get<float>();
        }
    }

    void ReadComponent(const json& component, int node, const std::string& where) {
        if (!component.is_object()) Fail(where, "a component must be an object");
        OnlyKeys(component, {"class", "enabled", "fields"}, where);
        const auto name = Member(component, "class", json::value_t::string, where).get<std::string>();
        const ClassInfo* type = ClassRegistry::FindByName(name);
        if (!type) Fail(Join(where, "class"), "unknown class '" + name + "'");
        if (!type->CanCreate()) Fail(Join(where, "class"), "class '" + name + "' cannot be created");
        LayoutComponent& added = _data.nodes[node].components.emplace_back();
        added.type = type;
        if (component.contains("enabled")) {
            added.enabled = Member(component, "enabled", json::value_t::boolean, where).get<bool>();
        }
        if (!component.contains("fields")) return;
        const json& fields = Member(component, "fields", json::value_t::object, where);
        const size_t index = _data.nodes[node].components.size() - 1;
        for (const auto& [key, value] : fields.items()) {
            _fields.push_back(PendingField{node, index, key, value, Join(Join(where, "fields"), key)});
        }
    }

    void IndexChildren() {
        _children.assign(_data.nodes.size(), {});
        for (size_t i = 0; i < _data.nodes.size(); ++i) {
            const int parent = _data.nodes[i].parent;
            (parent == NoNode ? _roots : _children[parent]).push_back(static_cast<int>(i));
        }
    }

    int Resolve(int from, const json& path, const std::string& where) {
        if (path.is_null()) return NoNode;
        if (!path.is_string()) Fail(where, "expected a node path or null");
        std::string_view rest = path.get_ref<const std::string&>();
        int at = from;
        if (!rest.empty() && rest.front() == '/') {
            at = AboveRoots;
            rest.remove_prefix(1);
        }
        while (!rest.empty()) {
            const size_t slash = rest.find('/');
            const std::string_view part = rest.substr(0, slash);
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
            if (part.empty() || part == ".") continue;
            if (part == "..") {
                if (at == AboveRoots) Fail(where, "path '" + path.get<std::string>() + "' leaves the file");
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
            if (next == NoNode) Fail(where, "no node at path '" + path.get<std::string>() + "'");
            at = next;
        }
        if (at == AboveRoots) Fail(where, "path '" + path.get<std::string>() + "' names no node");
        return at;
    }

    int ResolveComponentNode(int from, const json& path, const FieldInfo& field,
                             const std::string& where) {
        const int node = Resolve(from, path, where);
        if (node == NoNode || field.kind == FieldKind::ObjectRef || field.kind == FieldKind::ObjectRefList) {
            return node;
        }
        for (const auto& component : _data.nodes[node].components) {
            if (component.type->IsA(field.target)) return node;
        }
        Fail(where, "node '" + path.get<std::string>() + "' has no component of the field's type");
    }

    void BindField(const PendingField& pending) {
        LayoutComponent& component = _data.nodes[pending.node].components[pending.component];
        const FieldInfo* field = component.type->FindField(pending.name);
        if (!field) {
            Fail(pending.where, "unknown field of " + component.type->QualifiedName());
        }
        LayoutBinding binding;
        binding.field = field;
        switch (field->kind) {
            case FieldKind::Value: {
                std::string reason;
                if (!field->check(pending.value, reason)) Fail(pending.where, "wrong type: " + reason);
                binding.value = pending.value;
                break;
            }
            case FieldKind::ObjectRef:
            case FieldKind::ComponentRef:
                binding.nodes.push_back(ResolveComponentNode(pending.node, pending.value, *field, pending.where));
                break;
            case FieldKind::ObjectRefList:
            case FieldKind::ComponentRefList: {
                if (!pending.value.is_array()) Fail(pending.where, "expected a list of node paths");
                for (size_t i = 0; i < pending.value.size(); ++i) {
                    binding.nodes.push_back(ResolveComponentNode(
                        pending.node, pending.value[i], *field, pending.where + "[" + std::to_string(i) + "]"));
                }
                break;
            }
            case FieldKind::Event: {
                if (!pending.value.is_array()) Fail(pending.where, "expected a list of handler calls");
                for (size_t i = 0; i < pending.value.size(); ++i) {
                    binding.calls.push_back(
                        ReadCall(pending.node, pending.value[i], pending.where + "[" + std::to_string(i) + "]"));
                }
                break;
            }
        }
        component.bindings.push_back(std::move(binding));
    }

    LayoutCall ReadCall(int from, const json& call, const std::string& where) {
        if (!call.is_object()) Fail(where, "a handler call must be an object");
        OnlyKeys(call, {"target", "handler", "component", "argument"}, where);
        LayoutCall bound;
        const json target = call.contains("target") ? call["target"] : json(".");
        bound.node = Resolve(from, target, Join(where, "target"));
        if (bound.node == NoNode) Fail(Join(where, "target"), "a handler needs a target node");
        const auto handler = Member(call, "handler", json::value_t::string, where).get<std::string>();
        const ClassInfo* wanted = nullptr;
        if (call.contains("component")) {
            const auto name = Member(call, "component", json::value_t::string, where).get<std::string>();
            wanted = ClassRegistry::FindByName(name);
            if (!wanted) Fail(Join(where, "component"), "unknown class '" + name + "'");
        }
        const auto& components = _data.nodes[bound.node].components;
        for (size_t i = 0; i < components.size() && !bound.handler; ++i) {
            if (wanted && !components[i].type->IsA(wanted->Type())) continue;
            if (const HandlerInfo* found = components[i].type->FindHandler(handler)) {
                bound.handler = found;
                bound.component = i;
            }
        }
        if (!bound.handler) Fail(Join(where, "handler"), "no component on the target has handler '" + handler + "'");
        if (call.contains("argument")) bound.argument = call["argument"];
        std::string reason;
        if (!bound.handler->check(bound.argument, reason)) {
            Fail(Join(where, "argument"), "wrong argument for '" + handler + "': " + reason);
        }
        return bound;
    }

    LayoutData& _data;
    std::vector<PendingField> _fields;
    std::vector<std::vector<int>> _children;
    std::vector<int> _roots;
};

}  // namespace

std::optional<LayoutKind> DeclaredKind(const json& document) {
    if (!document.is_object()) return std::nullopt;
    const auto it = document.find("kind");
    if (it == document.end() || !it->is_string()) return std::nullopt;
    if (*it == "layout") return LayoutKind::Layout;
    if (*it == "scene") return LayoutKind::Scene;
    return std::nullopt;
}

std::optional<Layout> Read(std::string_view text, std::string_view file, LayoutKind kind) {
    auto data = std::make_shared<LayoutData>();
    data->kind = kind;
    data->file = std::string(file);
    try {
        const json document = json::parse(text);
        Parser(*data).ReadDocument(document, kind);
    } catch (const json::parse_error& error) {
        Log::Error("cannot read layout " + data->file + ": not valid JSON: " + error.what());
        return std::nullopt;
    } catch (const Failure& failure) {
        Log::Error("cannot read layout " + data->file + " at " +
                   (failure.where.empty() ? std::string("top level") : failure.where) + ": " + failure.what);
        return std::nullopt;
    } catch (const std::exception& error) {
        Log::Error("cannot read layout " + data->file + ": " + error.what());
        return std::nullopt;
    }
    return Layout(std::move(data));
}

}  // namespace Engine::LayoutReader
