#pragma once

#include <vector>

#include "host/kinds/graphic_options.h"
#include "host/model/drawing.h"

namespace korvane::host::kinds {

// An opening along a double line or wall, as distances along its path.
struct Opening {
    double from = 0;
    double to = 0;
};

struct DoubleLineSpec {
    // The centre line.
    std::vector<Point2> path{};
    bool closed = false;
    // The distance between the two sides.
    double width = 0;
    // Openings, within the path's length and apart from each other.
    std::vector<Opening> openings{};
};

// A "KRV25DblLine": its own vertices are the centre line (closed flag as the
// path). Children, all "GRAPHIC" with an "Info": one "Side" piece per run of
// the body between openings, the closed outline of that run (more than two
// vertices); a closed path without openings gives its outer and its inner
// side loop as two "Side" pieces; then one "Gap" piece per opening, the
// closed outline across the opening.
GraphicId AddDoubleLine(Drawing& drawing, const DoubleLineSpec& spec,
                        const GraphicOptions& options = {});

// A "KRV60Wall": the same structure as a double line.
GraphicId AddWall(Drawing& drawing, const DoubleLineSpec& spec, const GraphicOptions& options = {});

}  // namespace korvane::host::kinds
