/*
 * Splits a frame's commands into still and moving ones by comparing the list with the previous
 * one, index by index. Plan stamps the commands that differ, spreads the moving mark over later
 * commands that overlap them, and weighs the still pixels against the cost of the copy. The
 * vectors hold one entry per command and carry over between calls, so a list of another length
 * starts the split afresh.
 */
#include "engine/ui/still_layer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

bool Footprint::Overlaps(const Footprint& other) const {
    return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
}

Footprint FootprintOf(const RectF& dest, const RectF& clip) {
    const float x0 = std::max(dest.x, clip.x), y0 = std::max(dest.y, clip.y);
    const float x1 = std::min(dest.x + dest.w, clip.x + clip.w);
    const float y1 = std::min(dest.y + dest.h, clip.y + clip.h);
    // Negated so that an edge that came out NaN also gives the empty footprint and never reaches
    // the int casts.
    if (!(x1 > x0) || !(y1 > y0))
        return {};
    // Edges from 10.2 to 20.1 become 10 to 21, so partly covered pixels count as touched.
    return {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
            static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))};
}

std::vector<bool> SpreadOverMoving(const std::vector<Footprint>& footprints,
                                   std::vector<bool> moving) {
    std::vector<Footprint> below;
    for (size_t i = 0; i < footprints.size(); ++i) {
        const Footprint& footprint = footprints[i];
        if (footprint.IsEmpty())
            continue;
        if (!moving[i]) {
            moving[i] = std::any_of(below.begin(), below.end(), [&](const Footprint& under) {
                return under.Overlaps(footprint);
            });
        }
        // Newly marked commands join too, so the mark chains: C over B over a moving A moves even
        // if C misses A.
        if (moving[i])
            below.push_back(footprint);
    }
    return moving;
}

bool StillLayer::IsRecent(size_t index, double now) const {
    return now - _changedAt[index] < kRecentSeconds;
}

StillLayer::Step StillLayer::Plan(double now, const DrawList& list, const DrawList& previous,
                                  const std::vector<Footprint>& footprints, const Footprint& copied,
                                  bool sameOutput) {
    const size_t count = list.size();
    if (!sameOutput || count != previous.size() || _changedAt.size() != count) {
        // Another screen, or another set of things on it: what moves is not known yet.
        _changedAt.assign(count, -std::numeric_limits<double>::infinity());
        _recent.assign(count, true);
        _moving.assign(count, true);
        _built = false;
        return Step::DrawAll;
    }
    bool stillChanged = !_built;
    for (size_t i = 0; i < count; ++i) {
        if (list[i] == previous[i])
            continue;
        _changedAt[i] = now;
        // A change in a command that already moves leaves the layer's picture valid.
        stillChanged = stillChanged || !_moving[i];
    }
    // What stopped moving (a dialog's fade-in) goes into the layer.
    for (size_t i = 0; i < count && !stillChanged; ++i)
        stillChanged = _recent[i] && !IsRecent(i, now);
    // What moves may have come over a still command drawn after it: that one must move too.
    if (!stillChanged && SpreadOverMoving(footprints, _moving) == _moving)
        return Step::Composite;
    for (size_t i = 0; i < count; ++i)
        _recent[i] = IsRecent(i, now);
    // Starts from what is recent, not from the old `_moving`, so that commands which came to rest
    // can return to the layer.
    _moving = SpreadOverMoving(footprints, _recent);
    int64_t stillPixels = 0;
    for (size_t i = 0; i < count; ++i)
        stillPixels += _moving[i] ? 0 : footprints[i].Pixels();
    // With 1000 pixels to copy, 999 still ones give DrawAll and 1000 give Rebuild.
    _built = stillPixels > 0 && stillPixels >= copied.Pixels();
    return _built ? Step::Rebuild : Step::DrawAll;
}

}  // namespace Engine
