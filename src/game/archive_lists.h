#pragma once
// What the archive lists: the stills of the chapters the player has reached, newest first, and
// the digests, in the order they were unlocked until the game is cleared, then all of them.

#include <map>
#include <memory>
#include <vector>

#include "master/digest_form.h"
#include "master/main_form.h"
#include "state/player_parameter.h"

namespace Kiln::Game::ArchiveLists {

using Chapters = std::vector<std::shared_ptr<const Kiln::Entities::Forms::MainForm>>;
using Digests = std::vector<std::shared_ptr<const Kiln::Entities::Forms::DigestForm>>;

// `chapters` in database order; those up to `level` with a title, the last reached first.
Chapters ReachedChapters(const Chapters& chapters, int level);
// `digests` in database order.
Digests ListedDigests(const Digests& digests, const Kiln::SaveData::PlayerParameter& player);
// By character id, each group in listing order.
std::map<int32_t, Digests> ByCharacter(const Digests& listed);
bool IsUnlocked(const Kiln::Entities::Forms::DigestForm& digest,
                const Kiln::SaveData::PlayerParameter& player);

}  // namespace Kiln::Game::ArchiveLists
