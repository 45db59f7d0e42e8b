#pragma once
// The part of a kept output that a frame must draw again: where commands changed, grown until
// every command drawn there lies inside it whole. Still commands come from the layer (a 1:1
// copy, exact at any edge), so only the commands drawn over it widen the area; cutting those at
// the area's edge would not be exact, since a scaled picture samples its pixels differently
// when clipped. Plain rectangles and one-colour pictures (a dialog's dimmed backdrop) are the
// exception: they are drawn cut to the area, which they never widen.

#include <cstdint>
#include <vector>

#include "engine/ui/draw_list.h"
#include "engine/ui/still_layer.h"

namespace Engine {

struct ChangedArea {
    // Rectangles of output pixels that do not overlap one another.
    std::vector<Footprint> rects;
    // Per command of the list: drawn whole over the restored rectangles.
    std::vector<bool> drawn;
    // Per command: drawn cut to the rectangles it overlaps.
    std::vector<bool> cut;
    int64_t Pixels() const;
};

// `list` follows `previous` (the same length, each with the footprints it was drawn at);
// `overLayer` marks the commands not kept in the layer (all of them without one).
// A command of no texture or a one-colour one may be cut.
bool MayBeCut(const DrawCommand& command);
ChangedArea FindChangedArea(const DrawList& list, const DrawList& previous,
                            const std::vector<Footprint>& footprints,
                            const std::vector<Footprint>& previousFootprints,
                            const std::vector<bool>& overLayer);

}  // namespace Engine
