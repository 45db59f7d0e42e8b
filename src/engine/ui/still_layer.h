#pragma once
// The still part of a frame: what did not change lately is drawn once into a picture of the
// output's size, and later frames copy that picture 1:1 and draw only the moving commands over
// it. A software rasteriser pays for every pixel of every picture drawn, so a title whose logo
// floats over a full-screen background costs one plain copy and the logo, not the whole screen.
//
// The split keeps the look exact: a still command is left in the picture only if no moving
// command that is drawn before it touches its pixels, so each pixel sees its commands in the
// list's order.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/ui/draw_list.h"

namespace Engine {

// The output pixels a command may change: its rectangle within its clip, rounded outwards.
struct Footprint {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
    bool Overlaps(const Footprint& other) const;
    int64_t Pixels() const { return IsEmpty() ? 0 : int64_t{x1 - x0} * (y1 - y0); }
};
Footprint FootprintOf(const RectF& dest, const RectF& clip);

// Marks, besides the `moving` ones, every command drawn after a moving one over its pixels.
std::vector<bool> SpreadOverMoving(const std::vector<Footprint>& footprints,
                                   std::vector<bool> moving);

class StillLayer {
public:
    enum class Step {
        DrawAll,   // no layer worth keeping: draw the list as it is
        Rebuild,   // draw the still commands into the layer, then as Composite
        Composite  // copy the layer, draw the moving commands over it
    };

    // Decides how to draw `list` at app time `now`, the frame after `previous` (the list last
    // presented).
    // `copied` is what a frame copies from the layer: a layer pays only when its still commands
    // draw at least as many pixels. `sameOutput` is false after a resize or an expose: nothing
    // kept can be trusted then.
    Step Plan(double now, const DrawList& list, const DrawList& previous,
              const std::vector<Footprint>& footprints, const Footprint& copied, bool sameOutput);
    // After Plan: the commands to draw over the layer (the others are in it).
    const std::vector<bool>& Moving() const { return _moving; }
    // The layer's picture was lost or never made: the next frame with a layer rebuilds it.
    void Forget() { _built = false; }

private:
    // How long a command counts as moving after it changed. In app time, not in frames: a
    // dialog that faded in over a page with one label ticking once a second would otherwise
    // keep its backdrop out of the layer for the next 30 ticks.
    static constexpr double kRecentSeconds = 0.5;

    bool IsRecent(size_t index, double now) const;

    std::vector<double> _changedAt;  // per command: the app time it last changed at
    std::vector<bool> _recent;       // what changed lately when the layer was last planned
    std::vector<bool> _moving;
    bool _built = false;
};

}  // namespace Engine
