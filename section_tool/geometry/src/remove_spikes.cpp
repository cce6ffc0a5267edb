#include "vantric/geometry/remove_spikes.h"

#include <cmath>
#include <cstddef>
#include <deque>
#include <span>
#include <vector>

#include "vantric/geometry/point.h"
#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {
namespace {

// Drops spikes from a chain read in order. Each vertex joins the end of the
// kept chain; when the vertex two back coincides with it, the last kept
// vertex is a tip: it goes, and the new vertex, the forward one of the
// coinciding pair, takes the place of the vertex now at the end. That run
// repeats as long as the spike's two sides keep coinciding.
std::deque<Point> WithoutSpikes(std::span<const Point> points) {
    std::deque<Point> kept;
    for (const Point& p : points) {
        if (kept.size() >= 2 && Coincide(kept[kept.size() - 2], p)) {
            kept.pop_back();
            kept.back() = p;
            continue;
        }
        kept.push_back(p);
    }
    return kept;
}

// The same across the joint of a closed chain (kept without its repeated
// last vertex): a tip at the end or at the start of the chain.
void RemoveSpikesAtJoint(std::deque<Point>& ring) {
    while (ring.size() >= 3) {
        if (Coincide(ring[ring.size() - 2], ring[0])) {
            ring.pop_back();  // the last vertex is a tip
            ring.pop_back();  // and the one before it repeats vertex 0
        } else if (Coincide(ring[ring.size() - 1], ring[1])) {
            ring.pop_front();  // vertex 0 is a tip
            ring.pop_back();   // and the last vertex repeats vertex 1, which stays
        } else {
            return;
        }
    }
}

}  // namespace

void RemoveSpikes(std::span<Contour> contours) {
    for (Contour& contour : contours) {
        const std::vector<Point>& points = contour.points;
        const std::size_t n = points.size();
        if (n < 3) continue;
        const bool closed = IsClosed(contour);
        const std::size_t count = closed ? n - 1 : n;
        std::deque<Point> kept = WithoutSpikes(std::span(points).first(count));
        if (closed) RemoveSpikesAtJoint(kept);
        if (kept.size() == count) continue;
        std::vector<Point> remaining(kept.begin(), kept.end());
        if (closed && !kept.empty()) remaining.push_back(kept.front());
        contour.points = std::move(remaining);
    }
}

bool EnclosesArea(const Contour& contour) {
    Contour copy = contour;
    RemoveSpikes(std::span<Contour>(&copy, 1));
    // A closed contour needs three distinct vertices and the repeated first.
    return copy.points.size() >= 4 && IsClosed(copy);
}

}  // namespace vantric::geometry
