#pragma once
// Whether saves go through. A failed save is tried again by the next one (each writes the whole
// document); the player is told once when saves stop going through, with the reason, and once
// when they work again, per app context. The one place that watches the results of GameData's
// saves, and that tells the player when a stored game was read with some of its members mended.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"

namespace Kiln::SaveData {

class SaveHealth {
public:
    // Called with every save's result and, after a failure, the store's reason. Saves work again
    // only once one that changed the stored document went through.
    static void Report(bool saved, bool changedTheStore,
                       Engine::PreferenceStore::WriteProblem problem);
    static bool Failing();
    // The latest notice for the player, in Japanese, and its number: it changes once per notice.
    static const std::string& Notice();
    static uint64_t NoticeNumber();
    // Forgets everything, as a new app context would.
    static void Reset();

    // Members of the stored game (JSON pointers) that could not be read and took their defaults.
    static void ReportMended(const std::vector<std::string>& members);

    static std::string FailureText(Engine::PreferenceStore::WriteProblem problem);
    static std::string MendedText(const std::vector<std::string>& members);
    static constexpr const char* RecoveredText =
        "保存できるようになりました。進行は保存されています。";

    // What is known, one per app context.
    struct State {
        bool failing = false;
        std::string notice;
        uint64_t noticeNumber = 0;
    };

private:
    static State& Current();
    static void Tell(std::string notice);
};

}  // namespace Kiln::SaveData
