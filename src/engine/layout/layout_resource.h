#pragma once
// Layouts and scenes as packaged resources: Resources::Load<Layout> and Load<SceneLayout> read
// a file once per path and keep it (see LayoutCache); a file of the other kind gives none.

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/resource_load.h"
#include "engine/layout/layout.h"

namespace Engine {

template <>
struct ResourceType<Layout> {
    static constexpr Resources::ResourceKind kind = Resources::ResourceKind::Layout;
    static std::optional<Layout> Parse(std::string text, const std::string& file);
    static std::optional<Layout> Load(std::string_view path);
};
template <>
struct ResourceType<SceneLayout> {
    static constexpr Resources::ResourceKind kind = Resources::ResourceKind::Scene;
    static std::optional<SceneLayout> Parse(std::string text, const std::string& file);
    static std::optional<SceneLayout> Load(std::string_view path);
};

}  // namespace Engine
