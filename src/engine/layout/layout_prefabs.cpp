/*
 * Puts the trees of other layout files in place of the nodes that instance them, inside the JSON
 * document itself. At a node with a prefab, Instance loads the other file's root, expands it,
 * applies the instance's own changes, then its overrides, and replaces the node. That order lets
 * an override reach nodes of nested prefabs and children the instance has just added. The chain of
 * open files is shared by these steps: it finds cycles and tells which file a failure belongs to.
 * The first failure ends the walk.
 */
#include "engine/layout/layout_prefabs.h"

#include <algorithm>
#include <initializer_list>

namespace Engine::LayoutPrefabs {

namespace {

using nlohmann::json;

// Deeper trees are the reader's to refuse; expanding stops there.
constexpr int MaxDepth = 128;

std::string NameOf(const json& node, const std::string& fallback) {
    if (node.is_object()) {
        const auto name = node.find("name");
        if (name != node.end() && name->is_string())
            return name->get<std::string>();
    }
    return fallback;
}

// Names a child in failure messages: under "Menu", a child called "Title" gives "Menu/Title", and
// an unnamed third child gives "Menu/children[2]".
std::string ChildPath(const std::string& parent, const json& child, size_t index) {
    return parent + "/" + NameOf(child, "children[" + std::to_string(index) + "]");
}

class Expander {
public:
    Expander(const FileSource& source, std::vector<std::string>& sources, LayoutFailure& failure)
        : _source(source), _sources(sources), _failure(failure) {}

    bool Node(json& node, const std::string& path, int depth) {
        // Both cases count as success here, since the layout reader then refuses such a node with
        // its own message.
        if (depth > MaxDepth || !node.is_object())
            return true;
        if (node.contains("prefab"))
            return Instance(node, path, depth);
        return Children(node, path, depth);
    }

    void Enter(std::string file) { _chain.push_back(std::move(file)); }

private:
    bool Fail(const std::string& node, std::string where, std::string what) {
        // The first link is the document itself, so a prefab file is named in the failure when the
        // chain is longer than that.
        _failure = LayoutFailure{node, std::move(where), std::move(what),
                                 _chain.size() > 1 ? _chain.back() : ""};
        return false;
    }

    bool OnlyKeys(const json& object, std::initializer_list<std::string_view> keys,
                  const std::string& node, const std::string& where) {
        for (const auto& [key, value] : object.items()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                return Fail(node, where.empty() ? key : where + "." + key, "unknown key");
        }
        return true;
    }

    bool Children(json& node, const std::string& path, int depth) {
        const auto children = node.find("children");
        if (children == node.end() || !children->is_array())
            return true;
        for (size_t i = 0; i < children->size(); ++i) {
            if (!Node((*children)[i], ChildPath(path, (*children)[i], i), depth + 1))
                return false;
        }
        return true;
    }

    // The prefab's root, renamed, expanded in turn; none (failure noted) when it cannot be had.
    std::optional<json> Load(const json& node, const std::string& path, int depth) {
        if (!OnlyKeys(node,
                      {"name", "prefab", "active", "rect", "components", "children", "overrides"},
                      path, "")) {
            return std::nullopt;
        }
        const json& prefab = node["prefab"];
        if (!prefab.is_string())
            return Fail(path, "prefab", "expected a layout path"), std::nullopt;
        const std::string file = prefab.get<std::string>() + ".json";
        // If A.json uses B and B uses A, the chain is A.json, B.json, and meeting A.json again is
        // refused as "A.json -> B.json -> A.json". The depth limit would not end such a loop when
        // the instance is the prefab's root, as the depth stays the same there.
        if (std::find(_chain.begin(), _chain.end(), file) != _chain.end()) {
            std::string cycle;
            for (const auto& link : _chain)
                cycle += link + " -> ";
            return Fail(path, "prefab", "instancing cycle: " + cycle + file), std::nullopt;
        }
        const auto text = _source(file);
        if (!text) {
            return Fail(path, "prefab", "no prefab '" + prefab.get<std::string>() + "'"),
                   std::nullopt;
        }
        // With exceptions switched off, bad text gives a discarded value, which is not an object
        // and fails the test below.
        json document = json::parse(*text, nullptr, false);
        if (!document.is_object() || document.value("kind", json()) != "layout" ||
            !document.contains("root") || !document["root"].is_object()) {
            return Fail(path, "prefab", "'" + file + "' is not a layout file"), std::nullopt;
        }
        if (std::find(_sources.begin(), _sources.end(), file) == _sources.end())
            _sources.push_back(file);
        json root = std::move(document["root"]);
        if (node.contains("name"))
            root["name"] = node["name"];
        // The file is in the chain while its own tree is expanded. The pop comes before the result
        // is looked at, so a failure leaves the chain balanced too. The depth is the instance's
        // own, as the root takes its place.
        _chain.push_back(file);
        const bool expanded = Node(root, path, depth);
        _chain.pop_back();
        if (!expanded)
            return std::nullopt;
        return root;
    }

    bool Instance(json& node, const std::string& path, int depth) {
        auto root = Load(node, path, depth);
        if (!root)
            return false;
        // The prefab's file has left the chain by now, so children added here are expanded as part
        // of the instancing file and may use the same prefab again without being a cycle.
        if (!Change(*root, node, path, "", depth))
            return false;
        if (const auto overrides = node.find("overrides"); overrides != node.end()) {
            if (!overrides->is_object())
                return Fail(path, "overrides", "expected an object of node paths");
            // The default json object goes through its keys in sorted order, so "Panel" is applied
            // before "Panel/Icon", whatever the order in the file.
            for (auto& [target, change] : overrides->items()) {
                if (!Override(*root, target, change, path, depth))
                    return false;
            }
        }
        // Replacing the whole node also drops its "prefab" and "overrides" keys, which the reader
        // would refuse as unknown.
        node = std::move(*root);
        return true;
    }

    bool Override(json& root, const std::string& target, json& change, const std::string& path,
                  int depth) {
        const std::string where = "overrides." + target;
        json* node = Find(root, target);
        if (!node)
            return Fail(path, where, "no node '" + target + "' in the prefab");
        if (!change.is_object())
            return Fail(path, where, "expected an object");
        if (!OnlyKeys(change, {"active", "rect", "fields", "components", "children"}, path,
                      where)) {
            return false;
        }
        const std::string targetPath = target == "." ? path : path + "/" + target;
        if (!Change(*node, change, targetPath, where, depth))
            return false;
        const auto fields = change.find("fields");
        if (fields == change.end())
            return true;
        if (!fields->is_object())
            return Fail(path, where + ".fields", "expected an object of classes");
        for (auto& [className, values] : fields->items()) {
            json* component = ComponentOf(*node, className);
            if (!component)
                return Fail(path, where + ".fields", "no component " + className + " on the node");
            if (!values.is_object())
                return Fail(path, where + ".fields." + className, "expected an object of fields");
            // operator[] adds a null when the component has no fields yet, and the test below
            // turns that into an object. Fields are replaced as whole values; those not named keep
            // what the prefab says.
            json& own = (*component)["fields"];
            if (!own.is_object())
                own = json::object();
            for (auto& [field, value] : values.items())
                own[field] = value;
        }
        return true;
    }

    // Active flag, rect keys, components and children of `change` applied to `node`.
    bool Change(json& node, const json& change, const std::string& path, const std::string& where,
                int depth) {
        // Copied without a type check, which the reader makes later on the finished tree.
        if (const auto active = change.find("active"); active != change.end())
            node["active"] = *active;
        if (const auto rect = change.find("rect"); rect != change.end()) {
            if (!rect->is_object())
                return Fail(path, where.empty() ? "rect" : where + ".rect", "expected an object");
            // Merged by key: a prefab's {"size": [100, 40], "pivot": [0, 0]} changed by {"size":
            // [200, 40]} keeps its pivot.
            json& own = node["rect"];
            if (!own.is_object())
                own = json::object();
            for (const auto& [key, value] : rect->items())
                own[key] = value;
        }
        for (const char* list : {"components", "children"}) {
            const auto added = change.find(list);
            if (added == change.end())
                continue;
            if (!added->is_array())
                return Fail(path, where.empty() ? list : where + "." + list, "expected an array");
            // Additions go behind the prefab's own entries, so with two children there the first
            // unnamed addition is "children[2]" in messages.
            json& own = node[list];
            if (!own.is_array())
                own = json::array();
            for (const auto& item : *added) {
                json copy = item;
                if (std::string_view(list) == "children" &&
                    !Node(copy, ChildPath(path, copy, own.size()), depth + 1)) {
                    return false;
                }
                own.push_back(std::move(copy));
            }
        }
        return true;
    }

    // Walks names down from the root, whose own name is not part of the path: "Panel/Icon" is the
    // child Icon of the root's child Panel. Among equal names the first wins, and "" or "." is the
    // root itself.
    static json* Find(json& root, std::string_view path) {
        json* at = &root;
        while (!path.empty()) {
            const size_t slash = path.find('/');
            const std::string_view part = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
            if (part.empty() || part == ".")
                continue;
            const auto children = at->find("children");
            if (children == at->end() || !children->is_array())
                return nullptr;
            const auto child = std::find_if(children->begin(), children->end(), [&](const json& c) {
                return c.is_object() && c.value("name", json()) == part;
            });
            if (child == children->end())
                return nullptr;
            at = &*child;
        }
        return at;
    }

    // Matches the written class name exactly, not a base class, and gives the first such
    // component.
    static json* ComponentOf(json& node, const std::string& className) {
        const auto components = node.find("components");
        if (components == node.end() || !components->is_array())
            return nullptr;
        for (auto& component : *components) {
            if (component.is_object() && component.value("class", json()) == className)
                return &component;
        }
        return nullptr;
    }

    const FileSource& _source;
    std::vector<std::string>& _sources;
    LayoutFailure& _failure;
    // Files being expanded now, outermost first.
    std::vector<std::string> _chain;
};

}  // namespace

bool Expand(json& document, std::string_view file, const FileSource& source,
            std::vector<std::string>& sources, LayoutFailure& failure) {
    Expander expander(source, sources, failure);
    // Must come before Node, so that a prefab leading back to this document is seen as a cycle.
    expander.Enter(std::string(file));
    // A document with neither key passes unchanged; the reader reports what is missing.
    if (const auto root = document.find("root"); root != document.end())
        return expander.Node(*root, NameOf(*root, "root"), 0);
    if (const auto roots = document.find("roots"); roots != document.end() && roots->is_array()) {
        for (size_t i = 0; i < roots->size(); ++i) {
            json& root = (*roots)[i];
            if (!expander.Node(root, NameOf(root, "roots[" + std::to_string(i) + "]"), 0))
                return false;
        }
    }
    return true;
}

}  // namespace Engine::LayoutPrefabs
