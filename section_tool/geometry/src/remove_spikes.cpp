#include "vantric/geometry/remove_spikes.h"

#include <cmath>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "contour_shape.h"
#include "vantric/geometry/point.h"
#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {
namespace {

bool Coincide(Point p, Point q) {
    return std::abs(p.x - q.x) < Epsilon && std::abs(p.y - q.y) < Epsilon;
}

// Drops spikes from a chain read in order. Each vertex joins the end of the
// kept chain; when the vertex two back coincides with it, the last kept
// vertex is a tip: it goes, and the new vertex, the forward one of the
// coinciding pair, takes the place of the vertex now at the end. That run
// repeats as long as the spike's two sides keep coinciding.
std::deque<Point> WithoutSpikes(const std::vector<Point>& points) {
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

void RemoveSpikes(std::span<Contour> contours, std::int32_t lastIndex) {
    if (lastIndex >= static_cast<std::int32_t>(contours.size())) {
        throw GeometryError("spike removal up to contour " + std::to_string(lastIndex) +
                            " of a list of " + std::to_string(contours.size()));
    }
    for (std::int32_t i = 0; i <= lastIndex; ++i) {
        Contour& contour = contours[static_cast<std::size_t>(i)];
        const std::size_t n = ReadableVertexCount(contour);
        if (n < 3) continue;
        const bool closed =
            Coincide({contour.X[0], contour.Y[0]}, {contour.X[n - 1], contour.Y[n - 1]});
        std::vector<Point> points;
        const std::size_t count = closed ? n - 1 : n;
        points.reserve(count);
        for (std::size_t k = 0; k < count; ++k) points.push_back({contour.X[k], contour.Y[k]});
        std::deque<Point> kept = WithoutSpikes(points);
        if (closed) RemoveSpikesAtJoint(kept);
        if (kept.size() == points.size()) continue;
        std::vector<double> xs;
        std::vector<double> ys;
        for (const Point& p : kept) {
            xs.push_back(p.x);
            ys.push_back(p.y);
        }
        if (closed && !kept.empty()) {
            xs.push_back(kept.front().x);
            ys.push_back(kept.front().y);
        }
        contour.X = std::move(xs);
        contour.Y = std::move(ys);
        contour.PointCount = static_cast<std::int32_t>(contour.X.size());
        UpdateDerivedFields(contour);
    }
}

bool EnclosesArea(const Contour& contour) {
    Contour copy = contour;
    RemoveSpikes(std::span<Contour>(&copy, 1), 0);
    // A closed contour needs three distinct vertices and the repeated first.
    return copy.PointCount >= 4 && copy.Closed != 0;
}

}  // namespace vantric::geometry
