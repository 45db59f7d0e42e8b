/*
 * Moves a list of tweens on by one frame at a time and hands each one's eased progress to its
 * target's `apply`. `Step` drives this: it advances the entries, drops the ended ones, then calls
 * their completions. The calls that take an id go through `Find`, which hides ended entries, so a
 * stale id does nothing. Ending a tween only marks it `done`; the next `Step` erases it.
 * Completions run when no loop or entry pointer is in use any more, since they may add tweens and
 * so move the vector's storage.
 */
#include "engine/anim/tween_runner.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/log/log.h"

namespace Engine {

namespace {
// Frame times summed up miss an exact end by a rounding error; that must not cost a frame.
constexpr double Tolerance = 1e-9;

// A failing completion is logged; the other tweens' completions still run.
void CallCompletion(const std::function<void()>& completion) {
    try {
        completion();
    } catch (const std::exception& error) {
        Log::Error(std::string("tween completion failed: ") + error.what());
    } catch (...) {
        Log::Error("tween completion failed");
    }
}
}  // namespace

TweenId TweenRunner::Add(TweenSpec request) {
    Entry entry;
    entry.id = _nextId++;
    entry.request = std::move(request);
    _tweens.push_back(std::move(entry));
    return _tweens.back().id;
}

void TweenRunner::Step(double deltaSeconds) {
    std::vector<std::function<void()>> completions;
    // Applying a value never adds a tween; completions, which may, run after the loop.
    for (Entry& entry : _tweens) {
        if (entry.done)
            continue;
        if (!entry.request.target) {
            entry.done = true;
            continue;
        }
        // `exchange` stands first so that `fresh` is cleared for a paused tween too; otherwise a
        // tween paused in its first frame would lose one more frame after it resumes.
        if (std::exchange(entry.fresh, false) || entry.paused)
            continue;
        // `elapsed` counts the delay as well; `ProgressAt` takes it off again.
        entry.elapsed += deltaSeconds;
        if (entry.elapsed + Tolerance < entry.delay)
            continue;
        bool finished = false;
        entry.request.apply(ProgressAt(entry, entry.elapsed, finished));
        if (finished)
            Finish(entry, completions);
    }
    // Erased before the completions run, so `before` is the index at which the tweens they add
    // begin.
    std::erase_if(_tweens, [](const Entry& entry) { return entry.done; });
    const size_t before = _tweens.size();
    for (const auto& completion : completions)
        CallCompletion(completion);
    // Tweens that completions made start at this frame's time like any made earlier in the
    // frame, so they move in the next step.
    for (size_t i = before; i < _tweens.size(); ++i)
        _tweens[i].fresh = false;
}

// With a delay of 0.5, a duration of 2 and `elapsed` 3, 1.25 rounds have passed: round 1, a
// quarter through. Restart eases 0.25; Yoyo runs odd rounds backwards and eases 0.75.
float TweenRunner::ProgressAt(const Entry& entry, double elapsed, bool& finished) {
    const double duration = entry.request.duration;
    // A duration of zero counts as endlessly many rounds, so a tween with a set number of rounds
    // finishes in its first moving step.
    const double rounds = duration > 0 ? (elapsed - entry.delay + Tolerance) / duration : INFINITY;
    finished = entry.rounds >= 0 && rounds >= entry.rounds;
    if (finished)
        return EndProgress(entry);
    const double round = std::floor(rounds);
    const float within = float(rounds - round);
    const bool backwards = entry.loopType == LoopType::Yoyo && std::fmod(round, 2.0) != 0;
    return Evaluate(entry.ease, backwards ? 1 - within : within);
}

// Yoyo with 2 rounds ends back at 0, with 3 at 1. A forever loop has negative rounds and ends at
// 1. The result bypasses the ease, so the last value is exactly the start or the end.
float TweenRunner::EndProgress(const Entry& entry) {
    const bool endsBackwards =
        entry.loopType == LoopType::Yoyo && entry.rounds > 0 && entry.rounds % 2 == 0;
    return endsBackwards ? 0 : 1;
}

// The completion is moved out because the entry may be erased before it is called.
void TweenRunner::Finish(Entry& entry, std::vector<std::function<void()>>& completions) {
    entry.done = true;
    if (entry.onComplete)
        completions.push_back(std::move(entry.onComplete));
}

// The pointer holds only until `_tweens` next grows or is erased from; don't keep it across `Add`,
// `Step` or a completion.
TweenRunner::Entry* TweenRunner::Find(TweenId id) {
    for (Entry& entry : _tweens) {
        if (entry.id == id)
            return entry.done || !entry.request.target ? nullptr : &entry;
    }
    return nullptr;
}

const TweenRunner::Entry* TweenRunner::Find(TweenId id) const {
    return const_cast<TweenRunner*>(this)->Find(id);
}

bool TweenRunner::IsActive(TweenId id) const {
    return Find(id) != nullptr;
}

bool TweenRunner::IsPlaying(TweenId id) const {
    const Entry* entry = Find(id);
    return entry && !entry->paused;
}

void TweenRunner::SetPaused(TweenId id, bool paused) {
    if (Entry* entry = Find(id))
        entry->paused = paused;
}

void TweenRunner::SetEase(TweenId id, Ease ease) {
    if (Entry* entry = Find(id))
        entry->ease = ease;
}

void TweenRunner::SetDelay(TweenId id, double seconds) {
    if (Entry* entry = Find(id))
        entry->delay = std::max(0.0, seconds);
}

void TweenRunner::SetLoops(TweenId id, int rounds, LoopType type) {
    if (Entry* entry = Find(id)) {
        // Zero rounds would count as finished at once, so it is taken as one.
        entry->rounds = rounds == 0 ? 1 : rounds;
        entry->loopType = type;
    }
}

void TweenRunner::SetOnComplete(TweenId id, std::function<void()> onComplete) {
    if (Entry* entry = Find(id))
        entry->onComplete = std::move(onComplete);
}

void TweenRunner::SetFramesPerSecond(TweenId id, double framesPerSecond) {
    if (Entry* entry = Find(id))
        entry->framesPerSecond = std::max(0.0, framesPerSecond);
}

void TweenRunner::Kill(TweenId id) {
    if (Entry* entry = Find(id))
        entry->done = true;
}

// Works on a paused or still delayed tween too. The entry is marked done before its completion
// runs, so a completion that completes the same id again finds nothing.
void TweenRunner::Complete(TweenId id) {
    Entry* entry = Find(id);
    if (!entry)
        return;
    entry->request.apply(EndProgress(*entry));
    std::vector<std::function<void()>> completions;
    Finish(*entry, completions);
    for (const auto& completion : completions)
        CallCompletion(completion);
}

void TweenRunner::KillTweensOf(const Object& target) {
    for (Entry& entry : _tweens) {
        if (entry.request.target.Get() == &target)
            entry.done = true;
    }
}

std::optional<double> TweenRunner::FrameInterval() const {
    std::optional<double> interval;
    for (const Entry& entry : _tweens) {
        if (entry.done || entry.paused || !entry.request.target.IsAlive())
            continue;
        // A gap of 0 wins every `min`, so one tween that wants every frame overrides the slower
        // ones; of 30 and 60 frames a second, 1/60 is kept.
        const double gap = entry.framesPerSecond > 0 ? 1.0 / entry.framesPerSecond : 0.0;
        interval = interval ? std::min(*interval, gap) : gap;
    }
    return interval;
}

size_t TweenRunner::PlayingCount() const {
    return size_t(std::count_if(_tweens.begin(), _tweens.end(), [](const Entry& entry) {
        return !entry.done && !entry.paused && entry.request.target.IsAlive();
    }));
}

}  // namespace Engine
