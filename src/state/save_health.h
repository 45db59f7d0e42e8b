#pragma once
// Whether saves go through. A failed save is tried again by the next one (each writes the whole
// document); the player is told once when saves stop going through, with the reason, and once
// when they work again. The one place that watches the results of GameData's saves, and that
// tells the player when a stored game was read with some of its members mended.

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
    static bool Failing() { return _failing; }
    // The latest notice for the player, in Japanese, and its number: it changes once per notice.
    static const std::string& Notice() { return _notice; }
    static uint64_t NoticeNumber() { return _noticeNumber; }
    // Forgets everything, as a new process would.
    static void Reset();

    // Members of the stored game (JSON pointers) that could not be read and took their defaults.
    static void ReportMended(const std::vector<std::string>& members);

    static std::string FailureText(Engine::PreferenceStore::WriteProblem problem);
    static std::string MendedText(const std::vector<std::string>& members);
    static constexpr const char* RecoveredText =
        "保存できるようになりました。進行は保存されています。";

private:
    static void Tell(std::string notice);

    static inline bool _failing = false;
    static inline std::string _notice;
    static inline uint64_t _noticeNumber = 0;
};

}  // namespace Kiln::SaveData
