/*
 * Works out which output pixels a frame must restore and which commands must be drawn over them.
 * Changed commands seed a list of rectangles with their old and new footprints. The list then
 * grows until it settles: a command that cannot be cut and touches it adds its whole footprint,
 * and overlapping rectangles fuse. The commands that may be cut are tested last, against the final
 * rectangles.
 */
#include "engine/ui/changed_area.h"

#include <algorithm>

namespace Engine {

namespace {

bool OverlapsAny(const std::vector<Footprint>& rects, const Footprint& footprint) {
    return std::any_of(rects.begin(), rects.end(),
                       [&](const Footprint& rect) { return rect.Overlaps(footprint); });
}

Footprint Bounds(const Footprint& a, const Footprint& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Overlapping rectangles become their bounds, so that no pixel is restored twice. True when
// any did.
bool MergeOverlapping(std::vector<Footprint>& rects) {
    bool merged = false;
    for (size_t i = 0; i < rects.size(); ++i) {
        for (size_t k = i + 1; k < rects.size();) {
            if (rects[i].Overlaps(rects[k])) {
                rects[i] = Bounds(rects[i], rects[k]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(k));
                merged = true;
                // The widened rectangle may now touch one already passed, so the scan restarts
                // after i. Those before i are left to the next call; FindChangedArea repeats until
                // nothing merges.
                k = i + 1;
            } else {
                ++k;
            }
        }
    }
    return merged;
}

}  // namespace

bool MayBeCut(const DrawCommand& command) {
    return !command.texture || command.texture->OneColour();
}

int64_t ChangedArea::Pixels() const {
    int64_t pixels = 0;
    for (const Footprint& rect : rects)
        pixels += rect.Pixels();
    return pixels;
}

ChangedArea FindChangedArea(const DrawList& list, const DrawList& previous,
                            const std::vector<Footprint>& footprints,
                            const std::vector<Footprint>& previousFootprints,
                            const std::vector<bool>& overLayer) {
    ChangedArea area;
    area.drawn.assign(list.size(), false);
    area.cut.assign(list.size(), false);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == previous[i])
            continue;
        // Both places count: a command moved from x 0..10 to 50..60 leaves old pixels in the first
        // span and needs drawing in the second.
        for (const Footprint& footprint : {footprints[i], previousFootprints[i]}) {
            if (!footprint.IsEmpty())
                area.rects.push_back(footprint);
        }
    }
    // Ends because each further pass needs a merge, which shortens the list, or a newly drawn
    // command, and a command is added at most once. A push forces one more merge, so the
    // rectangles end up disjoint.
    for (bool grew = true; grew;) {
        grew = MergeOverlapping(area.rects);
        for (size_t i = 0; i < list.size(); ++i) {
            if (area.drawn[i] || !overLayer[i] || footprints[i].IsEmpty() || MayBeCut(list[i]) ||
                !OverlapsAny(area.rects, footprints[i]))
                continue;
            area.drawn[i] = true;
            area.rects.push_back(footprints[i]);
            grew = true;
        }
    }
    for (size_t i = 0; i < list.size(); ++i) {
        area.cut[i] = overLayer[i] && !footprints[i].IsEmpty() && MayBeCut(list[i]) &&
                      OverlapsAny(area.rects, footprints[i]);
    }
    return area;
}

}  // namespace Engine
