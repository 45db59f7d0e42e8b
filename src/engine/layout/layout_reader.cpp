/*
 * Reads layout and scene JSON into a flat list of nodes with checked bindings. Read parses the
 * text, ReadDocument runs a Parser over it, and the result is a Layout, or nothing with the
 * failure logged. The Parser works in stages that must keep their order: prefabs are expanded,
 * nodes are listed with their field values set aside, children are indexed, fields are bound, and
 * required fields are checked last. Nodes are known by their index in the list, which parents,
 * paths and bindings share. No scene object is made here, so a wrong file is refused before one
 * exists.
 */
#include "engine/layout/layout_reader.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/assets/resources.h"
#include "engine/layout/layout_theme.h"
#include "engine/log/log.h"
#include "engine/reflect/class_info.h"
#include "engine/reflect/class_registry.h"

namespace Engine::LayoutReader {

namespace {

using nlohmann::json;

// The root has depth 0, and 128 still passes. Prefab expansion stops at the same number, so a
// deeper node that it left unexpanded is refused here.
constexpr int MaxDepth = 128;
// Stands for the parent of a root and for a null reference; the instantiator tests for a negative
// index.
constexpr int NoNode = -1;
constexpr int AboveRoots = -2;  // where a path that starts with "/" begins

// Field values wait until the whole tree is read, since their paths may point anywhere in it.
struct PendingField {
    // Indices, since pointers into the node and component vectors would break when these grow.
    int node;
    size_t component;
    std::string name;
    // Already merged with the style, and with a "$" colour replaced by the theme's.
    json value;
    std::string where;  // "Engine.UI.Text.color"
};

// The default file source. It asks Exists first, so that a missing file is no value rather than a
// failed read.
std::optional<std::string> FromResources(std::string_view file) {
    if (!Resources::Exists(file))
        return std::nullopt;
    return Resources::ReadFile(file);
}

// Every step answers false once something is wrong; the first failure is kept in `failure`.
class Parser {
public:
    // Both arguments are kept by reference and must outlive the parser.
    Parser(LayoutData& data, const ReadOptions& options) : _data(data), _options(options) {}

    LayoutFailure failure;

    bool ReadDocument(json& document, LayoutKind kind) {
        if (!document.is_object())
            return Fail("", "", "the file is not a JSON object");
        const auto declared = DeclaredKind(document);
        if (!declared)
            return Fail("", "kind", "missing or not \"layout\" or \"scene\"");
        if (*declared != kind) {
            return Fail(
                "", "kind",
                kind == LayoutKind::Layout ? "a scene, not a layout" : "a layout, not a scene");
        }
        // The allowed keys follow the kind, so "roots" in a layout is an unknown key.
        if (!OnlyKeys(document, {"kind", kind == LayoutKind::Layout ? "root" : "roots"}, "", ""))
            return false;
        // Has to run before ReadNode, which does not accept a "prefab" key. It rewrites the
        // document and notes its own failure.
        if (!LayoutPrefabs::Expand(document, _data.file, Source(), _data.sources, failure))
            return false;
        if (kind == LayoutKind::Layout) {
            // Tested first because operator[] on a document that can change would add a null root.
            if (!document.contains("root"))
                return Fail("", "root", "missing");
            if (!ReadNode(document["root"], NoNode, "", "root", 0))
                return false;
        } else {
            const json* roots = Member(document, "roots", json::value_t::array, "", "");
            if (!roots)
                return false;
            for (size_t i = 0; i < roots->size(); ++i) {
                if (!ReadNode((*roots)[i], NoNode, "", "roots[" + std::to_string(i) + "]", 0))
                    return false;
            }
        }
        // Path lookup needs the finished index. From here on no nodes or components are added, so
        // references to them hold.
        IndexChildren();
        for (const auto& field : _fields) {
            if (!BindField(field))
                return false;
        }
        // Comes last, as it looks for the bindings made just above.
        return RequiredFieldsSet();
    }

private:
    // Returns false so that a caller can note the failure and leave in one statement; with a
    // comma, as in Member, the same statement gives a null pointer. The prefab file is left empty,
    // as the expanded tree does not tell which file a node came from.
    bool Fail(std::string node, std::string where, std::string what) {
        failure = LayoutFailure{std::move(node), std::move(where), std::move(what), ""};
        return false;
    }

    const LayoutPrefabs::FileSource& Source() {
        // Static, because the caller gets a reference that must outlive this call.
        static const LayoutPrefabs::FileSource resources = &FromResources;
        return _options.source ? _options.source : resources;
    }

    // Makes a misspelt key an error instead of a setting that is silently left out.
    bool OnlyKeys(const json& object, std::initializer_list<std::string_view> keys,
                  const std::string& node, const std::string& where) {
        for (const auto& [key, value] : object.items()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                return Fail(node, Join(where, key), "unknown key");
        }
        return true;
    }

    static std::string Join(const std::string& where, std::string_view key) {
        return where.empty() ? std::string(key) : where + "." + std::string(key);
    }

    // The member of the given type; none (and the failure noted) when it is missing or another
    // type.
    const json* Member(const json& object, const char* key, json::value_t type,
                       const std::string& node, const std::string& where) {
        // The pointer leads into the object and holds while that is unchanged. The type must match
        // exactly, so this does not suit numbers, which the library stores as several types.
        const auto it = object.find(key);
        if (it == object.end())
            return Fail(node, Join(where, key), "missing"), nullptr;
        if (it->type() != type)
            return Fail(node, Join(where, key), std::string("expected ") + TypeName(type)), nullptr;
        return &*it;
    }

    // Covers the four types that Member is asked for.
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
    bool Get(const json& value, V& out, const std::string& node, const std::string& where,
             const char* expected) {
        try {
            out = value.get<V>();
            return true;
        } catch (const json::exception&) {
            return Fail(node, where, std::string("expected ") + expected);
        }
    }

    // `parentPath` names the parent ("" for a root); `slot` is where the node sits in the file
    // ("children[3]"), said only until the node has a name.
    bool ReadNode(const json& node, int parent, const std::string& parentPath,
                  const std::string& slot, int depth) {
        // A failure before the name is known says "Menu/children[3]"; later ones say "Menu/Title".
        const std::string unnamed = parentPath.empty() ? slot : parentPath + "/" + slot;
        if (depth > MaxDepth)
            return Fail(unnamed, "", "nodes nested too deep");
        if (!node.is_object())
            return Fail(unnamed, "", "a node must be an object");
        const json* name = Member(node, "name", json::value_t::string, unnamed, "");
        if (!name)
            return false;
        const std::string path =
            (parentPath.empty() ? "" : parentPath + "/") + name->get<std::string>();
        if (!OnlyKeys(node, {"name", "active", "rect", "components", "children"}, path, ""))
            return false;
        // The node goes into the list before its children, so a parent's index is lower than
        // theirs: root 0, its child A 1, A's child 2, the root's next child B 3. Build in the
        // instantiator relies on this. The node is reached by index throughout, since reading
        // children grows the vector and would break a reference.
        const int index = static_cast<int>(_data.nodes.size());
        _data.nodes.emplace_back();
        // Kept in step with the node list, one path per node, for failure messages.
        _paths.push_back(path);
        _data.nodes[index].parent = parent;
        _data.nodes[index].name = name->get<std::string>();
        if (node.contains("active")) {
            const json* active = Member(node, "active", json::value_t::boolean, path, "");
            if (!active)
                return false;
            _data.nodes[index].active = active->get<bool>();
        }
        // No node is added during ReadRect, so the reference to the rect holds.
        if (node.contains("rect") && !ReadRect(node["rect"], _data.nodes[index].rect, path)) {
            return false;
        }
        if (node.contains("components")) {
            const json* components = Member(node, "components", json::value_t::array, path, "");
            if (!components)
                return false;
            // Order matters: a component's place in this list is its index for bindings, handler
            // calls and ComponentAt.
            for (size_t i = 0; i < components->size(); ++i) {
                if (!ReadComponent((*components)[i], index, path,
                                   "components[" + std::to_string(i) + "]")) {
                    return false;
                }
            }
        }
        if (node.contains("children")) {
            const json* children = Member(node, "children", json::value_t::array, path, "");
            if (!children)
                return false;
            for (size_t i = 0; i < children->size(); ++i) {
                if (!ReadNode((*children)[i], index, path, "children[" + std::to_string(i) + "]",
                              depth + 1)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Keys that are absent leave the values the RectTransform started with.
    bool ReadRect(const json& rect, RectTransform& out, const std::string& node) {
        const std::string where = "rect";
        if (!rect.is_object())
            return Fail(node, where, "expected an object");
        if (!OnlyKeys(rect,
                      {"anchorMin", "anchorMax", "pivot", "position", "size", "scale", "rotation"},
                      node, where)) {
            return false;
        }
        // The file's "position" and "size" are anchoredPosition and sizeDelta in the code.
        const std::pair<const char*, Watched<Vector2>*> vectors[] = {
            {"anchorMin", &out.anchorMin},
            {"anchorMax", &out.anchorMax},
            {"pivot", &out.pivot},
            {"position", &out.anchoredPosition},
            {"size", &out.sizeDelta}};
        for (const auto& [key, value] : vectors) {
            if (!rect.contains(key))
                continue;
            // Read into a plain copy, so a failed conversion leaves the watched member untouched.
            Vector2 read = *value;
            if (!Get(rect[key], read, node, Join(where, key), "[x, y]"))
                return false;
            *value = read;
        }
        if (rect.contains("scale")) {
            const json& scale = rect["scale"];
            // Checked by hand because two lengths are allowed: [2, 2] becomes (2, 2, 1), while [2,
            // 2, 3] is taken whole. With the entries known to be numbers, the float reads below do
            // not throw.
            const bool numbers = scale.is_array() && (scale.size() == 2 || scale.size() == 3) &&
                                 std::all_of(scale.begin(), scale.end(),
                                             [](const json& n) { return n.is_number(); });
            if (!numbers)
                return Fail(node, Join(where, "scale"), "expected [x, y] or [x, y, z]");
            out.localScale = {scale[0].get<float>(), scale[1].get<float>(),
                              scale.size() == 3 ? scale[2].get<float>() : 1.0f};
        }
        if (rect.contains("rotation")) {
            if (!rect["rotation"].is_number())
                return Fail(node, Join(where, "rotation"), "expected a number");
            out.rotation = rect["rotation"].get<float>();
        }
        return true;
    }

    // The theme, read at its first use; none (failure noted) when it cannot be read.
    const LayoutTheme* Theme(const std::string& node, const std::string& where) {
        // Later uses get the stored theme, so the file is read and added to the sources once. A
        // layout that uses neither styles nor "$" colours does not need the file.
        if (!_theme) {
            const std::string file(LayoutTheme::File);
            const auto text = Source()(file);
            if (!text)
                return Fail(node, where, "no theme file " + file), nullptr;
            LayoutFailure why;
            _theme = LayoutTheme::Read(*text, why);
            if (!_theme) {
                // The theme reader's place and reason are kept; the node is the one that asked for
                // the theme.
                failure = why;
                failure.node = node;
                return nullptr;
            }
            _data.sources.push_back(file);
        }
        return &*_theme;
    }

    // A text value "$Name" stands for the theme's colour of that name.
    bool ThemeColour(json& value, const std::string& node, const std::string& where) {
        if (!value.is_string())
            return true;
        // This refers into the value itself, so the assignment at the end must stay behind the
        // last use of the text.
        const auto& text = value.get_ref<const std::string&>();
        // The test does not look at the field's kind: a string that starts with "$" is taken as a
        // colour name, "$Accent" looking up "Accent". Strings inside a list are not replaced.
        if (text.empty() || text.front() != '$')
            return true;
        const LayoutTheme* theme = Theme(node, where);
        if (!theme)
            return false;
        const auto colour = theme->Colour(std::string_view(text).substr(1));
        if (!colour)
            return Fail(node, where, "no colour '" + text + "' in the theme");
        value = *colour;
        return true;
    }

    // Adds the component to its node and sets its fields aside for BindField. Messages name the
    // slot until the class is known, then the class.
    bool ReadComponent(const json& component, int node, const std::string& path,
                       const std::string& slot) {
        if (!component.is_object())
            return Fail(path, slot, "a component must be an object");
        if (!OnlyKeys(component, {"class", "enabled", "style", "fields"}, path, slot))
            return false;
        const json* className = Member(component, "class", json::value_t::string, path, slot);
        if (!className)
            return false;
        const auto& name = className->get_ref<const std::string&>();
        const ClassInfo* type = ClassRegistry::FindByName(name);
        if (!type)
            return Fail(path, Join(slot, "class"), "unknown class '" + name + "'");
        // Instantiation calls Create on the type, so a class that cannot be created is refused
        // here.
        if (!type->CanCreate())
            return Fail(path, Join(slot, "class"), "class '" + name + "' cannot be created");
        // Holds until the end of the method, as no node is added here.
        auto& components = _data.nodes[node].components;
        components.emplace_back().type = type;
        const size_t index = components.size() - 1;
        if (component.contains("enabled")) {
            const json* enabled = Member(component, "enabled", json::value_t::boolean, path, slot);
            if (!enabled)
                return false;
            components[index].enabled = enabled->get<bool>();
        }
        // Starts from the style and lets the component's own fields win: a style with color
        // "$Accent" and size 20, under an own size of 24, gives "$Accent" and 24.
        json fields = json::object();
        if (component.contains("style")) {
            const json* style = Member(component, "style", json::value_t::string, path, name);
            if (!style)
                return false;
            const LayoutTheme* theme = Theme(path, Join(name, "style"));
            if (!theme)
                return false;
            const auto* found = theme->FindStyle(style->get_ref<const std::string&>());
            if (!found)
                return Fail(path, Join(name, "style"),
                            "no style '" + style->get<std::string>() + "' in the theme");
            // Compares the names as written, so a style for a base class does not fit a derived
            // one.
            if (found->className != name) {
                return Fail(path, Join(name, "style"),
                            "style '" + style->get<std::string>() + "' is for " + found->className);
            }
            // Copied, since the theme serves other components too and the values are changed and
            // moved out below.
            fields = found->fields;
        }
        if (component.contains("fields")) {
            const json* own = Member(component, "fields", json::value_t::object, path, name);
            if (!own)
                return false;
            for (const auto& [key, value] : own->items())
                fields[key] = value;
        }
        for (auto& [key, value] : fields.items()) {
            const std::string where = Join(name, key);
            // Done after the merge, so a style may use "$" colours too.
            if (!ThemeColour(value, path, where))
                return false;
            _fields.push_back(PendingField{node, index, key, std::move(value), where});
        }
        return true;
    }

    // Goes up the indices, so each list of children keeps the order in the file, which decides
    // between equal names.
    void IndexChildren() {
        _children.assign(_data.nodes.size(), {});
        for (size_t i = 0; i < _data.nodes.size(); ++i) {
            const int parent = _data.nodes[i].parent;
            (parent == NoNode ? _roots : _children[parent]).push_back(static_cast<int>(i));
        }
    }

    // The node a path leads to from `from` (NoNode for null); false when it leads nowhere.
    bool Resolve(int from, const json& path, const std::string& where, int& node) {
        // From "Menu/Title", "../Icon" goes up to Menu and down to Icon, "/Menu/Icon" starts above
        // the roots, and "" or "." is the node itself. The result stays NoNode on failure, so a
        // caller must look at the return value to tell that from null.
        node = NoNode;
        if (path.is_null())
            return true;
        if (!path.is_string())
            return Fail(_paths[from], where, "expected a node path or null");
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
                    return Fail(_paths[from], where, "path '" + text + "' leaves the file");
                // Above a root lies the level of the roots, so in a scene "../Hud" leads from one
                // root to another; one more ".." leaves the file.
                at = _data.nodes[at].parent == NoNode ? AboveRoots : _data.nodes[at].parent;
                continue;
            }
            const auto& candidates = at == AboveRoots ? _roots : _children[at];
            int next = NoNode;
            // The first child of that name wins; a later one with the same name cannot be reached
            // by path.
            for (int candidate : candidates) {
                if (_data.nodes[candidate].name == part) {
                    next = candidate;
                    break;
                }
            }
            if (next == NoNode)
                return Fail(_paths[from], where, "no node at path '" + text + "'");
            at = next;
        }
        // Reached by "/" alone, or by a path that ends in ".." from a root.
        if (at == AboveRoots)
            return Fail(_paths[from], where, "path '" + text + "' names no node");
        node = at;
        return true;
    }

    // Used for single references and for the items of a list, so a required list may hold no null.
    // For component references the node must also have a component that IsA accepts for the
    // field's target type.
    bool ResolveTarget(int from, const json& path, const FieldInfo& field, const std::string& where,
                       std::vector<int>& nodes) {
        int node = NoNode;
        if (!Resolve(from, path, where, node))
            return false;
        if (node == NoNode && field.required)
            return Fail(_paths[from], where, "a required reference cannot be null");
        // Null is added as -1, so list items keep their positions.
        nodes.push_back(node);
        if (node == NoNode || field.kind == FieldKind::ObjectRef ||
            field.kind == FieldKind::ObjectRefList) {
            return true;
        }
        for (const auto& component : _data.nodes[node].components) {
            if (component.type->IsA(field.target))
                return true;
        }
        return Fail(_paths[from], where,
                    "node '" + path.get<std::string>() + "' has no component of the field's type");
    }

    // A resource path of the field's kind, or null where the field's type takes it. A path that
    // is not in the assets refuses the file when assets are required; else it is said with the
    // node and `missing` is set, so that the field keeps what its class gives it.
    bool CheckAsset(const PendingField& pending, const FieldInfo& field, bool& missing) {
        const std::string& node = _paths[pending.node];
        missing = false;
        // The field's own check decides about null; the steps below are for text.
        if (std::string reason; pending.value.is_null() && !field.check(pending.value, reason))
            return Fail(node, pending.where, "wrong type: " + reason);
        if (pending.value.is_null())
            return true;
        if (!pending.value.is_string())
            return Fail(node, pending.where, "expected a resource path or null");
        const auto& path = pending.value.get_ref<const std::string&>();
        if (Resources::FindResource(path, *field.asset))
            return true;
        const std::string what =
            "no " + std::string(KindWord(*field.asset)) + " '" + path + "' in the assets";
        if (_options.assetsRequired)
            return Fail(node, pending.where, what);
        Log::Error("layout " + _data.file + ": " +
                   LayoutFailure{node, pending.where, what, ""}.Describe());
        missing = true;
        return true;
    }

    static std::string_view KindWord(Resources::ResourceKind kind) {
        switch (kind) {
            case Resources::ResourceKind::Picture:
                return "picture";
            case Resources::ResourceKind::Audio:
                return "sound";
            case Resources::ResourceKind::Font:
                return "font";
            default:
                return "resource";
        }
    }

    // Turns one set-aside value into a binding of its component. The binding is appended at the
    // very end, so a refused or skipped value leaves none.
    bool BindField(const PendingField& pending) {
        LayoutComponent& component = _data.nodes[pending.node].components[pending.component];
        const std::string& node = _paths[pending.node];
        const FieldInfo* field = component.type->FindField(pending.name);
        if (!field)
            return Fail(node, pending.where, "unknown field of " + component.type->QualifiedName());
        LayoutBinding binding;
        binding.field = field;
        // Place of a list item in messages: item(2) adds "[2]" to the field's name.
        const auto item = [&pending](size_t i) {
            return pending.where + "[" + std::to_string(i) + "]";
        };
        switch (field->kind) {
            case FieldKind::Value: {
                if (field->asset) {
                    bool missing = false;
                    if (!CheckAsset(pending, *field, missing))
                        return false;
                    // Success without a binding: instantiation then does not touch the field.
                    if (missing)
                        return true;
                } else if (std::string reason; !field->check(pending.value, reason)) {
                    return Fail(node, pending.where, "wrong type: " + reason);
                }
                if (field->required && pending.value.is_null())
                    return Fail(node, pending.where, "a required field cannot be null");
                // Converting once here spares later instances the work; the instantiator uses the
                // JSON value when there is no converted one.
                if (_options.convertValues)
                    binding.converted = field->convert(pending.value);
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
                    return Fail(node, pending.where, "expected a list of node paths");
                // An empty list is accepted and gives a binding without targets.
                for (size_t i = 0; i < pending.value.size(); ++i) {
                    if (!ResolveTarget(pending.node, pending.value[i], *field, item(i),
                                       binding.nodes))
                        return false;
                }
                break;
            case FieldKind::Event:
                if (!pending.value.is_array())
                    return Fail(node, pending.where, "expected a list of handler calls");
                for (size_t i = 0; i < pending.value.size(); ++i) {
                    // ReadCall fills the new entry in place; on failure the whole local binding is
                    // dropped.
                    if (!ReadCall(pending.node, pending.value[i], item(i),
                                  binding.calls.emplace_back()))
                        return false;
                }
                break;
        }
        component.bindings.push_back(std::move(binding));
        return true;
    }

    // Wants a binding for each required field, whatever default the class gives it. That the value
    // is not null was checked when it was bound.
    bool RequiredFieldsSet() {
        for (size_t n = 0; n < _data.nodes.size(); ++n) {
            for (const auto& component : _data.nodes[n].components) {
                for (const FieldInfo* required : component.type->RequiredFields()) {
                    const auto& bindings = component.bindings;
                    const bool set = std::any_of(bindings.begin(), bindings.end(),
                                                 [required](const LayoutBinding& binding) {
                                                     // The same FieldInfo object is meant, compared by
                                                     // address and not by name.
                                                     return binding.field == required;
                                                 });
                    if (!set) {
                        return Fail(_paths[n],
                                    component.type->QualifiedName() + "." + required->name,
                                    "a required field is not set");
                    }
                }
            }
        }
        return true;
    }

    // Ties a call to a node, a component index and a HandlerInfo, so that the instantiator need
    // not look up names.
    bool ReadCall(int from, const json& call, const std::string& where, LayoutCall& bound) {
        const std::string& node = _paths[from];
        if (!call.is_object())
            return Fail(node, where, "a handler call must be an object");
        if (!OnlyKeys(call, {"target", "handler", "component", "argument"}, node, where))
            return false;
        // Without a target the call goes to the node that holds the event; a written null is
        // refused below.
        const json target = call.contains("target") ? call["target"] : json(".");
        if (!Resolve(from, target, Join(where, "target"), bound.node))
            return false;
        if (bound.node == NoNode)
            return Fail(node, Join(where, "target"), "a handler needs a target node");
        const json* handlerName = Member(call, "handler", json::value_t::string, node, where);
        if (!handlerName)
            return false;
        const auto& handler = handlerName->get_ref<const std::string&>();
        const ClassInfo* wanted = nullptr;
        if (call.contains("component")) {
            const json* componentName =
                Member(call, "component", json::value_t::string, node, where);
            if (!componentName)
                return false;
            // An optional filter, for a target where several components have a handler of this
            // name.
            wanted = ClassRegistry::FindByName(componentName->get_ref<const std::string&>());
            if (!wanted) {
                return Fail(node, Join(where, "component"),
                            "unknown class '" + componentName->get<std::string>() + "'");
            }
        }
        const auto& components = _data.nodes[bound.node].components;
        // Stops at the first component with the handler. With a class given, components that IsA
        // does not accept for it are passed over.
        for (size_t i = 0; i < components.size() && !bound.handler; ++i) {
            if (wanted && !components[i].type->IsA(wanted->Type()))
                continue;
            if (const HandlerInfo* found = components[i].type->FindHandler(handler)) {
                bound.handler = found;
                bound.component = i;
            }
        }
        if (!bound.handler)
            return Fail(node, where, "no handler '" + handler + "' on the target");
        if (call.contains("argument"))
            bound.argument = call["argument"];
        std::string reason;
        // Runs without a written argument too, then on the default one, so a call that does not
        // suit its handler is refused now and not when the event fires.
        if (!bound.handler->check(bound.argument, reason)) {
            return Fail(node, Join(where, "argument"),
                        "wrong argument for '" + handler + "': " + reason);
        }
        return true;
    }

    LayoutData& _data;
    const ReadOptions& _options;
    std::vector<PendingField> _fields;
    std::vector<std::string> _paths;  // each node's path of names
    // By node index, in file order; filled by IndexChildren, as are the roots below.
    std::vector<std::vector<int>> _children;
    std::vector<int> _roots;
    std::optional<LayoutTheme> _theme;
};

}  // namespace

// Gives nothing for a document that is no object or has another kind, so it can be asked of
// unchecked JSON.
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

// The document comes by value because expanding prefabs rewrites it. On failure the half-filled
// data is dropped with the parser.
std::optional<Layout> ReadDocument(json document, std::string_view file, LayoutKind kind,
                                   const ReadOptions& options) {
    auto data = std::make_shared<LayoutData>();
    data->kind = kind;
    data->file = std::string(file);
    Parser parser(*data, options);
    if (!parser.ReadDocument(document, kind)) {
        const auto& failure = parser.failure;
        // A failure with neither node nor place concerns the document as a whole, and the message
        // says so.
        Log::Error("cannot read layout " + data->file + ": " +
                   (failure.node.empty() && failure.where.empty() ? "top level: " : "") +
                   failure.Describe());
        return std::nullopt;
    }
    return Layout(std::move(data));
}

std::optional<Layout> Read(std::string_view text, std::string_view file, LayoutKind kind,
                           const ReadOptions& options) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& error) {  // the reader says where the text went wrong
        Log::Error("cannot read layout " + std::string(file) + ": not valid JSON: " + error.what());
        return std::nullopt;
    }
    return ReadDocument(std::move(document), file, kind, options);
}

}  // namespace Engine::LayoutReader
