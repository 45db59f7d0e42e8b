/*
 * Keeps a rank badge, a target label and a progress bar in step with the player's saved total.
 * SetUp runs once as a routine: it gathers the chapters, finds the next and the current threshold,
 * and releases _lock only when all of that is in place. From then on Update polls the total and
 * hands a rise to OnChange, which counts the bar up and moves both thresholds when a rank is
 * crossed. UpdateBar measures between those two thresholds, so they must be settled before it
 * runs.
 */
#include "screens/common/views/experience_point.h"

#include <cstdint>

#include <algorithm>

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/log/log.h"
#include "engine/render/pictures.h"
#include "master/rank_form.h"
#include "master/record_layouts.h"
#include "screens/common/utility/convert_to_string_helper.h"
#include "screens/common/utility/picture_paths.h"
#include "state/game_data.h"

namespace Kiln::Views {

namespace {

using Kiln::Entities::Forms::MainForm;
using Kiln::Entities::Forms::RankForm;

// a - b, saturated: a hand-edited total may sit at either end of the 64-bit range.
int64_t Difference(int64_t a, int64_t b) {
    int64_t difference = 0;
    // The subtraction overflows only when the signs differ, so the sign of b tells which end:
    // INT64_MAX - (-1) gives INT64_MAX, INT64_MIN - 1 gives INT64_MIN.
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? INT64_MAX : INT64_MIN;
    return difference;
}
using Kiln::Utility::ConvertToStringHelper;

Kiln::SaveData::PlayerParameter& Player() {
    return Kiln::SaveData::GameData::Instance().PlayerParameter();
}

// Takes a record the manager already holds, else starts a preload and waits for its done flag. The
// result may be null, so callers must check it.
template <class T>
Engine::Task<std::shared_ptr<const T>> Fetch(Kiln::Master::MasterManager& manager, int id) {
    if (auto cached = manager.Get<int32_t, T>(id))
        co_return cached;
    auto preload = manager.Preload<int32_t, T>(id);
    auto loaded = Engine::WaitUntil([preload] { return preload->done; });
    co_await loaded;
    co_return preload->record;
}

}  // namespace

void ExperiencePoint::OnCreated() {
    SetTicks(Engine::Ticks::Update);
}

void ExperiencePoint::OnStart() {
    StartRoutine(SetUp());
}

Engine::Task<> ExperiencePoint::SetUp() {
    _lock = true;
    // Leaving early keeps _lock set, so Update stays idle and nothing dereferences an absent
    // manager.
    if (!_resourceManager || !_masterManager) {
        Engine::Log::Error("ExperiencePoint: no master manager or resource manager was injected");
        co_return;
    }
    const auto database = _resourceManager->LoadDatabase();
    if (!database)
        co_return;
    const auto* chapters = database->Get<MainForm>();
    const size_t count = chapters ? chapters->Ids().size() : 0;
    _mainForms.clear();
    // Chapter ids are taken to run from 1 to the number of chapters; one that cannot be fetched is
    // logged and left out.
    for (size_t i = 1; i <= count; ++i) {
        auto chapter = co_await Fetch<MainForm>(*_masterManager, static_cast<int>(i));
        if (chapter) {
            _mainForms.push_back(std::move(chapter));
        } else {
            Engine::Log::Error(fmt::format("ExperiencePoint: chapter {} is missing", i));
        }
    }
    co_await UpdateTargetExperiencePoint(Player().Level());
    UpdateLabel();
    co_await UpdateRank(Player().Level());
    _totalExperiencePoint = Player().TotalExperiencePoint();
    UpdateBar(_totalExperiencePoint);
    _lock = false;
}

void ExperiencePoint::Update() {
    if (_lock)
        return;
    const int64_t total = Player().TotalExperiencePoint();
    // Only a rise starts a count; storing the new total at once keeps the next frame from starting
    // another for the same gain.
    if (_totalExperiencePoint < total) {
        StartRoutine(OnChange(_totalExperiencePoint));
        _totalExperiencePoint = total;
    }
}

Engine::Task<> ExperiencePoint::OnChange(int64_t previousTotalExperiencePoint) {
    int64_t counted = previousTotalExperiencePoint;
    while (true) {
        if (counted >= Player().TotalExperiencePoint()) {
            UpdateBar(Player().TotalExperiencePoint());
            co_return;
        }
        UpdateBar(counted);
        co_await Engine::Delay(_refreshTime / 1000.0);
        // By default a twentieth of the target: 50 for a target of 1000. A target of 10 gives 0.5,
        // cut to 0, and the minimum of 1 keeps the count moving.
        int64_t step = static_cast<int64_t>(_speed * static_cast<float>(_targetExperiencePoint));
        if (step <= 0)
            step = 1;
        // On overflow the builtin leaves a wrapped value in counted; INT64_MAX instead ends the
        // loop on the next pass.
        if (__builtin_add_overflow(counted, step, &counted))
            counted = INT64_MAX;
        if (counted < _targetExperiencePoint)
            continue;
        // The count may overshoot: 960 plus 50 passes a target of 1000 while the real total is
        // 990. No rank is gained then, and the next pass settles on 990.
        if (Player().TotalExperiencePoint() >= _targetExperiencePoint &&
            _targetExperiencePoint != NoTarget) {
            // Capped by the player's own level, so the badge cannot run ahead of it when the total
            // crosses a threshold first.
            const int reached = std::min(_targetLevel, Player().Level());
            co_await UpdateTargetExperiencePoint(reached);
            UpdateLabel();
            co_await UpdateRank(reached);
        }
    }
}

void ExperiencePoint::UpdateLabel() {
    auto& label = *_label;
    label.text =
        fmt::format("累計{0}人まで",
                    ConvertToStringHelper::ConvertExperiencePointToString(_targetExperiencePoint));
}

void ExperiencePoint::UpdateBar(int64_t totalExperiencePoint) {
    // A total already past the next threshold (a hand-edited save, or one from an older build
    // whose level lags behind its total) would read "あと-2238673人": it reads 0 and a full bar.
    const int64_t remaining =
        std::max<int64_t>(0, Difference(_targetExperiencePoint, totalExperiencePoint));
    _text->text =
        fmt::format("あと{0}人", ConvertToStringHelper::ConvertExperiencePointToString(remaining));
    const float span =
        static_cast<float>(Difference(_targetExperiencePoint, _previousTargetExperiencePoint));
    // With thresholds 100 and 300, a total of 150 gives 50 / 200, a quarter of the bar.
    const float done =
        static_cast<float>(Difference(totalExperiencePoint, _previousTargetExperiencePoint));
    // Two chapters on one level would make the span empty; the bar then counts as full.
    const float share = remaining == 0 || span <= 0 ? 1.0f : done / span;
    _experienceBar->SetFillAmount(std::clamp(share, 0.0f, 1.0f));
}

Engine::Task<> ExperiencePoint::UpdateTargetExperiencePoint(int level) {
    const MainForm* next = nullptr;
    for (const auto& chapter : _mainForms) {
        // The lowest level strictly above: with chapters at 1, 3 and 5, level 3 aims at 5, while
        // UpdateRank picks 3. The list need not be sorted.
        if (chapter->Level > level && (!next || chapter->Level < next->Level))
            next = chapter.get();
    }
    if (!next) {
        _targetExperiencePoint = NoTarget;
        _targetLevel = 0;
        co_return;
    }
    _targetLevel = next->Level;
    if (const auto threshold = co_await RankThreshold(next->Level))
        _targetExperiencePoint = *threshold;
}

Engine::Task<> ExperiencePoint::UpdateRank(int level) {
    const MainForm* current = nullptr;
    for (const auto& chapter : _mainForms) {
        if (chapter->Level <= level && (!current || chapter->Level > current->Level))
            current = chapter.get();
    }
    if (!current)
        co_return;
    _rankId = current->id;
    _rank->sprite = Engine::Pictures::Load(Kiln::Utility::ImageHelper::RankPath(_rankId));
    if (const auto threshold = co_await RankThreshold(current->Level))
        _previousTargetExperiencePoint = *threshold;
}

Engine::Task<std::optional<int64_t>> ExperiencePoint::RankThreshold(int level) {
    // The level serves as the rank record's id.
    const auto rank = co_await Fetch<RankForm>(*_masterManager, level);
    if (!rank) {
        Engine::Log::Error(fmt::format("ExperiencePoint: no rank record for level {}", level));
        co_return std::nullopt;
    }
    co_return rank->TotalExperiencePoint;
}

}  // namespace Kiln::Views
