/*
 * Finds the holes around an outer contour from a list of candidate figures. SearchHoles picks the
 * unused candidate reaching farthest right and starts a ray just right of its box. TraceHoleLoop
 * then walks the face found there. Each closing loop that encloses area is appended to the area
 * list, and the candidates inside it are retired. IsHoleCandidate is a separate vertex test of
 * whether a figure may bound a hole at all.
 */
#include "vantric/geometry/hole_search.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "vantric/geometry/contour_predicates.h"
#include "vantric/geometry/geometry_error.h"
#include "vantric/geometry/hole_loop_tracer.h"
#include "vantric/geometry/remove_spikes.h"
#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {
namespace {

// The start of the hole tracer lies this far right of the candidate.
constexpr double StartOffset = 0.001;

bool IsVerticalSegment(const Contour& contour) {
    return contour.points.size() == 2 &&
           std::abs(contour.points[0].x - contour.points[1].x) < Epsilon;
}

}  // namespace

bool IsHoleCandidate(const Contour& contour, std::span<const Contour> found,
                     std::int32_t outerIndex) {
    if (contour.points.empty()) return false;
    const Contour& outer = found[static_cast<std::size_t>(outerIndex)];
    for (const Point& p : contour.points) {
        // One vertex outside or on the outer contour rules the whole figure out.
        if (PointStrictlyInContour(outer, p.x, p.y) != 1) return false;
        for (std::size_t k = 0; k < found.size(); ++k) {
            if (k == static_cast<std::size_t>(outerIndex)) continue;
            if (PointInContour(found[k], p.x, p.y) == 1) return false;
        }
    }
    return true;
}

HoleSearchEnd SearchHoles(std::vector<Contour>& area, std::int32_t outerIndex,
                          std::span<const Contour> candidates, const WalkOptions& options) {
    if (outerIndex < 0 || static_cast<std::size_t>(outerIndex) >= area.size()) {
        throw GeometryError("hole search around contour " + std::to_string(outerIndex) +
                            " of a list of " + std::to_string(area.size()));
    }
    // A candidate is used once a traced hole holds it, or once it was chosen.
    std::vector<bool> used(candidates.size(), false);
    std::vector<std::optional<Box>> boxes;
    boxes.reserve(candidates.size());
    // Boxes are fixed for the whole search; an empty candidate has none and is never chosen.
    for (const Contour& candidate : candidates) boxes.push_back(Bounds(candidate));
    const std::optional<Box> outerBox = Bounds(area[static_cast<std::size_t>(outerIndex)]);
    if (!outerBox) throw GeometryError("the outer contour of the hole search has no vertices");
    const double outerMaxX = outerBox->maxX;
    for (;;) {
        if (options.timeUp && options.timeUp()) return HoleSearchEnd::TimeUp;
        std::optional<std::size_t> best;
        double bestDifference = 0;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (used[i] || !boxes[i] || IsVerticalSegment(candidates[i])) continue;
            const double difference = outerMaxX - boxes[i]->maxX;
            // With outerMaxX 100 and box maxX values of 80 and 95, the differences are 20 and 5,
            // so the second candidate wins.
            if (!best || difference < bestDifference) {
                best = i;
                bestDifference = difference;
            }
        }
        if (!best) return HoleSearchEnd::Done;

        const Box& chosen = *boxes[*best];
        Contour hole;
        const bool traced = TraceHoleLoop(candidates, chosen.maxX + StartOffset,
                                          (chosen.maxY + chosen.minY) / 2, hole, options);
        // The candidate is marked before the result is checked, so every round retires at least
        // one candidate and the loop ends.
        used[*best] = true;
        if (!traced) continue;
        // Candidates whose vertex 0 lies in or on the traced loop belong to it and are not traced
        // again.
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (!used[i] && !candidates[i].points.empty() &&
                PointInContour(hole, candidates[i].points[0].x, candidates[i].points[0].y) == 1) {
                used[i] = true;
            }
        }
        if (!IsProperLoop(hole) || !EnclosesArea(hole)) continue;
        area.push_back(std::move(hole));
        // The hole just appended stays in area when the limit is reached.
        if (static_cast<std::int32_t>(area.size()) - 1 >= AreaContourLimit) {
            return HoleSearchEnd::TooManyHoles;
        }
    }
}

}  // namespace vantric::geometry
