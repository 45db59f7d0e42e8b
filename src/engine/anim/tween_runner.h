#pragma once
// Runs tweens: each frame every tween moves on by the frame's time and applies its eased
// progress. A tween belongs to its target: when the target is freed the tween is dropped
// without completing. A tween first moves in the frame after the one that made it, so a tween of
// d seconds made at app time T completes in the first frame at or after T + d.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/object.h"
#include "engine/core/weak.h"

namespace Engine {

using TweenId = uint64_t;

enum class LoopType {
    Restart,  // each round runs from the start again
    Yoyo,     // every second round runs backwards
};

struct TweenSpec {
    Weak<Object> target;
    // Applies eased progress: 0 is the start value, 1 the end value.
    std::function<void(float progress)> apply;
    double duration = 0;
};

class TweenRunner {
public:
    TweenId Add(TweenSpec request);
    void Step(double deltaSeconds);

    // Every operation below ignores an id that has completed, been killed or lost its target.
    bool IsActive(TweenId id) const;
    bool IsPlaying(TweenId id) const;
    void SetPaused(TweenId id, bool paused);
    void SetEase(TweenId id, Ease ease);
    void SetDelay(TweenId id, double seconds);
    // `rounds` below 0: forever.
    void SetLoops(TweenId id, int rounds, LoopType type);
    void SetOnComplete(TweenId id, std::function<void()> onComplete);
    // Frames a second the tween asks of an idle window; 0: every frame.
    void SetFramesPerSecond(TweenId id, double framesPerSecond);
    // Stops it where it is; the completion is not called.
    void Kill(TweenId id);
    // Jumps to the end value and calls the completion (a forever loop ends at its end value).
    void Complete(TweenId id);
    // Kills every tween of the target.
    void KillTweensOf(const Object& target);

    // Tweens that are alive and not paused: something on screen moves.
    size_t PlayingCount() const;
    // The shortest gap between frames that the playing tweens ask for (0: every frame); none
    // while none plays.
    std::optional<double> FrameInterval() const;
    size_t Count() const { return _tweens.size(); }
    void Clear() { _tweens.clear(); }

private:
    struct Entry {
        TweenId id = 0;
        TweenSpec request;
        Ease ease = Ease::Linear;
        double delay = 0;
        double elapsed = 0;
        int rounds = 1;
        LoopType loopType = LoopType::Restart;
        std::function<void()> onComplete;
        double framesPerSecond = 0;
        bool paused = false;
        bool fresh = true;  // made during this frame: first moves in the next
        bool done = false;
    };
    Entry* Find(TweenId id);
    const Entry* Find(TweenId id) const;
    // The eased progress at `elapsed`, and whether that is the end.
    static float ProgressAt(const Entry& entry, double elapsed, bool& finished);
    static float EndProgress(const Entry& entry);
    void Finish(Entry& entry, std::vector<std::function<void()>>& completions);

    std::vector<Entry> _tweens;
    TweenId _nextId = 1;
};

}  // namespace Engine
