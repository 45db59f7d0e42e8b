/*
 * Swaps the preference store before dropping the inherited document, so that the next Instance()
 * call reads from the folder.
 */
#include "support/child_game.h"

#include <unistd.h>

#include <string>

#include "engine/prefs/preference_store.h"

namespace Testing {

Kiln::SaveData::GameData& ChildGameOn(const std::filesystem::path& folder) {
    std::string error;
    auto store = Engine::PreferenceStore::OpenFolder(folder, error);
    if (!store)
        _exit(3);
    Engine::Preferences::Install(std::move(store));
    Kiln::SaveData::GameData::DropInstance();
    return Kiln::SaveData::GameData::Instance();
}

}  // namespace Testing
