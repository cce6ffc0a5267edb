/*
 * Builds double-line and wall graphics, which differ only in type name, from a centre path, a
 * width and optional openings along it. AddBody simplifies the path and measures its length.
 * SortedOpenings orders the openings and checks them against that length, and BodyRuns turns them
 * into the stretches of body left between them. Each body stretch and each opening becomes a
 * closed band outline. The graphic gets the centre path as its vertices, then one side child per
 * body piece and one gap child per opening.
 */
#include "host/kinds/double_lines.h"

#include <algorithm>

#include "graphic_writer.h"
#include "host/kinds/info_values.h"
#include "host/kinds/kind_error.h"
#include "path_geometry.h"

namespace korvane::host::kinds {

namespace {

// Runs of the body shorter than this (world units) are not drawn: an
// opening that ends where the path ends leaves no body piece behind it.
constexpr double kShortestRun = 1e-9;

// A stretch of the path, given as distances along it from its first point.
struct Run {
    double from;
    double to;
};

// Sorting by start comes before the checks, so the overlap test only needs to compare neighbours.
// Openings that merely touch, one starting exactly where the previous one ends, are accepted.
std::vector<Opening> SortedOpenings(const DoubleLineSpec& spec, double length) {
    std::vector<Opening> openings = spec.openings;
    std::sort(openings.begin(), openings.end(),
              [](const Opening& a, const Opening& b) { return a.from < b.from; });
    for (std::size_t i = 0; i < openings.size(); ++i) {
        const Opening& o = openings[i];
        RequireFinite(o.from, "an opening");
        RequireFinite(o.to, "an opening");
        // Example: on a path of length 10, an opening from 8 to 11 or from 5 to 5 is rejected.
        if (o.from < 0 || o.to > length || o.from >= o.to) {
            throw KindError("an opening runs from " + Variant(o.from).ToText() + " to " +
                            Variant(o.to).ToText() + ", outside the path of length " +
                            Variant(length).ToText() + " or backwards");
        }
        if (i > 0 && o.from < openings[i - 1].to) {
            throw KindError("openings of a double line may not overlap");
        }
    }
    return openings;
}

// The stretches of the body between the openings.
std::vector<Run> BodyRuns(const std::vector<Opening>& openings, bool closed, double length) {
    std::vector<Run> runs;
    if (closed) {
        // Consecutive openings bound each inner stretch; with a single opening this loop adds
        // nothing and only the wrapped stretch below remains.
        for (std::size_t i = 0; i + 1 < openings.size(); ++i) {
            runs.push_back({openings[i].to, openings[i + 1].from});
        }
        // The stretch across the path's first point, from the last opening
        // round to the first.
        const double wrapped = (length - openings.back().to) + openings.front().from;
        // Example: length 10 with openings 2 to 3 and 7 to 8 gives the run 3 to 7, plus a wrapped
        // run 8 to 2 of length 2 + 2 = 4. Its from is greater than its to, which SubPath reads as
        // running past the first point.
        if (wrapped > kShortestRun) runs.push_back({openings.back().to, openings.front().from});
    } else {
        // Example: length 10 with openings 2 to 3 and 7 to 10 gives 0 to 2, 3 to 7 and 10 to 10;
        // the empty last run is removed below.
        double at = 0;
        for (const Opening& o : openings) {
            runs.push_back({at, o.from});
            at = o.to;
        }
        runs.push_back({at, length});
    }
    // A run whose from exceeds its to can only be the wrapped stretch of a closed path, and this
    // filter never removes such a run.
    std::erase_if(runs,
                  [](const Run& r) { return r.from <= r.to && r.to - r.from <= kShortestRun; });
    return runs;
}

GraphicId AddBody(Drawing& drawing, const std::string& typeName, const DoubleLineSpec& spec,
                  const GraphicOptions& options) {
    RequireFinite(spec.path, "a double line");
    RequireFinite(spec.width, "a double line's width");
    if (spec.width <= 0) throw KindError("a double line needs a width above 0");
    const std::vector<Point2> path = Simplified(spec.path, spec.closed);
    if (path.size() < (spec.closed ? 3u : 2u)) {
        throw KindError(spec.closed ? "a closed double line needs three distinct points or more"
                                    : "a double line needs two distinct points or more");
    }
    const double length = PathLength(path, spec.closed);
    const std::vector<Opening> openings = SortedOpenings(spec, length);

    std::vector<Piece> sides;
    // Without openings, a closed path gets its outer and inner loops from StrokeOutline and an
    // open path gets one band.
    if (openings.empty()) {
        sides = StrokeOutline(path, spec.closed, spec.width);
    } else {
        // Each body run is cut out of the path and outlined as an open band, even when the path
        // itself is closed.
        for (const Run& run : BodyRuns(openings, spec.closed, length)) {
            sides.push_back(BandOutline(SubPath(path, spec.closed, run.from, run.to), spec.width));
        }
    }
    std::vector<Piece> gaps;
    for (const Opening& o : openings) {
        gaps.push_back(BandOutline(SubPath(path, spec.closed, o.from, o.to), spec.width));
    }
    return Build(drawing, typeName, options, [&](GraphicId id) {
        WritePieces(drawing, id, {path}, spec.closed);
        for (const Piece& side : sides) AddInfoChild(drawing, id, kInfoSide, {side}, true);
        for (const Piece& gap : gaps) AddInfoChild(drawing, id, kInfoGap, {gap}, true);
    });
}

}  // namespace

GraphicId AddDoubleLine(Drawing& drawing, const DoubleLineSpec& spec,
                        const GraphicOptions& options) {
    return AddBody(drawing, "KRV25DblLine", spec, options);
}

GraphicId AddWall(Drawing& drawing, const DoubleLineSpec& spec, const GraphicOptions& options) {
    return AddBody(drawing, "KRV60Wall", spec, options);
}

}  // namespace korvane::host::kinds
