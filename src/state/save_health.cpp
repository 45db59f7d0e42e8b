#include "state/save_health.h"

#include "engine/log/log.h"

namespace Kiln::SaveData {

using Problem = Engine::PreferenceStore::WriteProblem;

std::string SaveHealth::FailureText(Problem problem) {
    switch (problem) {
        case Problem::DiskFull:
            return "ディスクがいっぱいのため、進行を保存できません。\n"
                   "空きを作ると、次の保存で保存されます。";
        case Problem::NoPermission:
            return "保存先に書き込む権限がないため、進行を保存できません。";
        case Problem::None:
        case Problem::Other:
            break;
    }
    return "保存先に書き込めないため、進行を保存できません。";
}

void SaveHealth::Report(bool saved, bool changedTheStore, Problem problem) {
    if (saved == !_failing || (saved && !changedTheStore))
        return;
    _failing = !saved;
    if (_failing) {
        Engine::Log::Warning("Saves are failing; every later save tries again.");
        Tell(FailureText(problem));
    } else {
        Engine::Log::Info("Saves go through again.");
        Tell(RecoveredText);
    }
}

void SaveHealth::Tell(std::string notice) {
    _notice = std::move(notice);
    ++_noticeNumber;
}

void SaveHealth::Reset() {
    _failing = false;
    _notice.clear();
    _noticeNumber = 0;
}

}  // namespace Kiln::SaveData
