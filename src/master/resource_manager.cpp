/*
 * Turns a resource path and a kind into file contents in two steps, find and then read, and builds
 * the master database from text obtained the same way. The manager keeps nothing between calls, so
 * each one looks its resource up again.
 */
#include "master/resource_manager.h"

#include "engine/assets/resources.h"
#include "engine/log/log.h"

namespace Kiln::Master {

namespace {
std::optional<std::string> Load(std::string_view resourcePath,
                                Engine::Resources::ResourceKind kind) {
    const auto path = Engine::Resources::FindResource(resourcePath, kind);
    if (!path)
        return std::nullopt;
    return Engine::Resources::ReadFile(*path);
}
}  // namespace

std::optional<std::string> ResourceManager::LoadBytes(std::string_view resourcePath) const {
    return Load(resourcePath, Engine::Resources::ResourceKind::Bytes);
}

std::optional<std::string> ResourceManager::LoadDataText(std::string_view resourcePath) const {
    return Load(resourcePath, Engine::Resources::ResourceKind::Data);
}

std::optional<Kiln::Databases::Database> ResourceManager::LoadDatabase() const {
    // This goes through the virtual LoadDataText, so a subclass that overrides it also supplies
    // the database text.
    const auto text = LoadDataText(Kiln::Databases::Database::GetResourcePath());
    if (!text) {
        Engine::Log::Error("MasterDatabase: there is no such resource");
        return std::nullopt;
    }
    return Kiln::Databases::Database::FromJson(*text);
}

}  // namespace Kiln::Master
