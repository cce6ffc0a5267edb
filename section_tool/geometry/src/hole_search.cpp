#include "vantric/geometry/hole_search.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "contour_shape.h"
#include "vantric/geometry/contour_predicates.h"
#include "vantric/geometry/hole_loop_tracer.h"
#include "vantric/geometry/remove_spikes.h"
#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {
namespace {

// The start of the hole tracer lies this far right of the candidate.
constexpr double StartOffset = 0.001;

bool IsVerticalSegment(const Contour& contour) {
    return contour.PointCount == 2 && std::abs(contour.X[0] - contour.X[1]) < Epsilon;
}

constexpr std::int16_t kUsed = -1;

}  // namespace

bool IsHoleCandidate(const Contour& contour, std::span<const Contour> found, std::int32_t lastIndex,
                     std::int32_t outerIndex) {
    const std::size_t n = ReadableVertexCount(contour);
    if (n == 0) return false;
    const Contour& outer = found[static_cast<std::size_t>(outerIndex)];
    for (std::size_t i = 0; i < n; ++i) {
        const double x = contour.X[i];
        const double y = contour.Y[i];
        if (PointStrictlyInContour(outer, x, y) != 1) return false;
        for (std::int32_t k = 0; k <= lastIndex; ++k) {
            if (k == outerIndex) continue;
            if (PointInContour(found[static_cast<std::size_t>(k)], x, y) == 1) return false;
        }
    }
    return true;
}

HoleSearchEnd SearchHoles(std::vector<Contour>& area, std::int32_t outerIndex,
                          std::vector<Contour>& candidates, const WalkOptions& options) {
    if (outerIndex < 0 || static_cast<std::size_t>(outerIndex) >= area.size()) {
        throw GeometryError("hole search around contour " + std::to_string(outerIndex) +
                            " of a list of " + std::to_string(area.size()));
    }
    for (;;) {
        const double outerMaxX = area[static_cast<std::size_t>(outerIndex)].MaxX;
        std::optional<std::size_t> best;
        double bestDifference = 0;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const Contour& candidate = candidates[i];
            if (candidate.Used != 0 || candidate.PointCount == 0 || IsVerticalSegment(candidate)) {
                continue;
            }
            const double difference = outerMaxX - candidate.MaxX;
            if (!best || difference < bestDifference) {
                best = i;
                bestDifference = difference;
            }
        }
        if (!best) return HoleSearchEnd::Done;

        Contour& chosen = candidates[*best];
        Contour hole;
        const bool traced = TraceHoleLoop(candidates, chosen.MaxX + StartOffset,
                                          (chosen.MaxY + chosen.MinY) / 2, hole, options);
        chosen.Used = kUsed;
        if (!traced) continue;
        for (Contour& candidate : candidates) {
            if (candidate.Used == 0 && candidate.PointCount > 0 &&
                PointInContour(hole, candidate.X[0], candidate.Y[0]) == 1) {
                candidate.Used = kUsed;
            }
        }
        if (!IsProperLoop(hole) || !EnclosesArea(hole)) continue;
        area.push_back(std::move(hole));
        if (static_cast<std::int32_t>(area.size()) - 1 >= AreaContourLimit) {
            return HoleSearchEnd::TooManyHoles;
        }
    }
}

}  // namespace vantric::geometry
