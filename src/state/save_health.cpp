/*
 * Turns the results of saves, and of reading a stored game, into Japanese notices held in one
 * State per app context. Report compares each result with the failing flag and speaks only when
 * that flag flips, while ReportMended speaks whenever its list is not empty. Both end in Tell,
 * which replaces the text and raises its number, so a reader that remembers the last number
 * notices a new notice even when the wording is the same.
 */
#include "state/save_health.h"

#include <algorithm>
#include <utility>

#include "engine/context/app_context.h"
#include "engine/log/log.h"

namespace Kiln::SaveData {

using Problem = Engine::PreferenceStore::WriteProblem;

SaveHealth::State& SaveHealth::Current() {
    return Engine::AppContext::Current().Service<State>();
}

bool SaveHealth::Failing() {
    return Current().failing;
}

// The reference points into the shared state, so the next notice or a Reset changes the text
// behind it.
const std::string& SaveHealth::Notice() {
    return Current().notice;
}

uint64_t SaveHealth::NoticeNumber() {
    return Current().noticeNumber;
}

std::string SaveHealth::FailureText(Problem problem) {
    switch (problem) {
        case Problem::DiskFull:
            return "ディスクがいっぱいのため、進行を保存できません。\n"
                   "空きを作ると、次の保存で保存されます。";
        case Problem::NoPermission:
            return "保存先に書き込む権限がないため、進行を保存できません。";
        // None shares the general text, so the caller gets a full sentence for it too.
        case Problem::None:
        case Problem::Other:
            break;
    }
    return "保存先に書き込めないため、進行を保存できません。";
}

std::string SaveHealth::MendedText(const std::vector<std::string>& members) {
    // What the player knows each member as; a whole part read as one names the part.
    static const std::pair<const char*, const char*> names[] = {
        {"/_playerParameter/_name", "チャンネル名"},
        {"/_playerParameter/_level", "ランク"},
        {"/_playerParameter/_totalExperiencePoint", "登録者数"},
        {"/_playerParameter/_coin", "コイン"},
        {"/_playerParameter/_digests", "ダイジェスト"},
        {"/_playerParameter/_items", "アイテム"},
        {"/_playerParameter/_characters", "ヌエキャスト"},
        {"/_playerParameter/_isTutorialDone", "チュートリアル"},
        {"/_playerParameter/_tutorialIndex", "チュートリアル"},
        {"/_playerParameter/_bonusResetTime", "タイムボーナス"},
        {"/_playerParameter/_broadcastedCharacters", "配信したくみあわせ"},
        {"/_playerParameter/_broadcastedItems", "配信したくみあわせ"},
        {"/_playerParameter/_isOpenedDiary", "日記のお知らせ"},
        {"/_playerParameter", "プレイヤーの記録"},
        {"/_broadcastParameter", "収録"},
        {"/_setting", "設定"},
    };
    std::vector<std::string> named;
    for (const auto& member : members) {
        const char* name = "記録";
        for (const auto& [pointer, text] : names) {
            // The first match wins, so the whole-part entries must stay below their members:
            // "/_playerParameter/_coin/x" gives コイン, an unlisted member of that part gives
            // プレイヤーの記録. The added "/" keeps "/_settingOld" from matching "/_setting".
            if (member == pointer || member.starts_with(std::string(pointer) + "/")) {
                name = text;
                break;
            }
        }
        // Several pointers share one name, such as the two for チュートリアル, and the player should read
        // it once.
        if (std::find(named.begin(), named.end(), name) == named.end())
            named.emplace_back(name);
    }
    std::string list;
    for (const auto& name : named)
        list += (list.empty() ? "" : "・") + name;
    return "セーブデータの一部が読めませんでした。\n" + list +
           "をはじめの状態にもどしました。\nほかの進行はそのままです。";
}

void SaveHealth::ReportMended(const std::vector<std::string>& members) {
    if (!members.empty())
        Tell(MendedText(members));
}

void SaveHealth::Report(bool saved, bool changedTheStore, Problem problem) {
    State& state = Current();
    // Nothing is said while the state stays the same. A save that left the store unchanged proves
    // nothing about writing, so it cannot end a run of failures.
    if (saved == !state.failing || (saved && !changedTheStore))
        return;
    state.failing = !saved;
    if (state.failing) {
        Engine::Log::Warning("Saves are failing; every later save tries again.");
        Tell(FailureText(problem));
    } else {
        Engine::Log::Info("Saves go through again.");
        Tell(RecoveredText);
    }
}

void SaveHealth::Tell(std::string notice) {
    State& state = Current();
    state.notice = std::move(notice);
    ++state.noticeNumber;
}

void SaveHealth::Reset() {
    Current() = State();
}

}  // namespace Kiln::SaveData
