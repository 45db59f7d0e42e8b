/*
 * Selects archive records by the player's progress. ListedDigests picks the digests to show and
 * ByCharacter can then split that list, keeping its order inside a group. The returned lists share
 * their records with the input through shared pointers, so no record is copied.
 */
#include "game/archive_lists.h"

#include <algorithm>

namespace Kiln::Game::ArchiveLists {

Chapters ReachedChapters(const Chapters& chapters, int level) {
    Chapters reached;
    for (const auto& chapter : chapters) {
        // An empty title counts as one; only a chapter without any is not a still.
        if (chapter->Level <= level && chapter->Title)
            reached.push_back(chapter);
    }
    // With chapters at levels 1, 3 and 5 in that order and `level` 4, the loop keeps 1 and 3, and
    // this turns them into 3, 1.
    std::reverse(reached.begin(), reached.end());
    return reached;
}

Digests ListedDigests(const Digests& digests, const Kiln::SaveData::PlayerParameter& player) {
    if (player.IsCleared())
        return digests;
    Digests listed;
    for (const int id : player.Digests()) {
        const auto found = std::find_if(digests.begin(), digests.end(),
                                        [id](const auto& digest) { return digest->id == id; });
        // An unlocked id without a record in `digests` is skipped, so the result can be shorter
        // than the player's list.
        if (found != digests.end())
            listed.push_back(*found);
    }
    return listed;
}

std::map<int32_t, Digests> ByCharacter(const Digests& listed) {
    std::map<int32_t, Digests> groups;
    for (const auto& digest : listed)
        groups[digest->Character].push_back(digest);
    return groups;
}

bool IsUnlocked(const Kiln::Entities::Forms::DigestForm& digest,
                const Kiln::SaveData::PlayerParameter& player) {
    const auto& unlocked = player.Digests();
    return std::find(unlocked.begin(), unlocked.end(), digest.id) != unlocked.end();
}

}  // namespace Kiln::Game::ArchiveLists
