#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "host/model/heap_optional.h"
#include "host/view/outline.h"
#include "host_model/geometry_types.h"

namespace korvane::host {

// What a pick tests of one top-level graphic: its outline flattened, each
// piece with its own box so that a pick skips the far pieces of a large
// group without looking at their segments. A drawing holds many small
// graphics, so the common one-path shape keeps nothing but its points.
class PickShape {
  public:
    explicit PickShape(const Outline& outline);

    // The box around every point and dot, as Outline::Bounds gives it;
    // nothing for a shape without geometry.
    std::optional<Extents> Bounds() const;
    // True when some part of the outline lies within distance r of the
    // point (on the circle counts). A marker counts by its dot.
    bool Reaches(Point2 centre, double r) const;
    // True when some part of the outline lies inside the box or crosses it
    // (on its border counts), whether or not a vertex lies inside.
    bool Touches(const Extents& box) const;

  private:
    // A path, or a dot: a marker (its radius half its size) or a text
    // anchor (radius 0). Its points end at `end` in points_ and begin where
    // the piece before it ends. A circle, ellipse or arc keeps its figure
    // instead of its hundreds of points, which are made again only when a
    // pick reaches its box.
    struct Piece {
        std::uint32_t end = 0;
        bool closed = false;
        double radius = 0;
        Extents box;
        HeapOptional<CircleGeometry> curve;
    };
    struct PieceView {
        std::span<const Point2> points;
        bool closed = false;
        double radius = 0;
    };

    // Calls test on each piece whose box is near, until one returns true. A
    // lone path is tested without its box, which is the shape's own.
    template <class Near, class Test>
    bool AnyPiece(Near&& near, Test&& test) const;

    std::vector<Point2> points_;
    // Empty when the shape is one path over all of points_.
    std::vector<Piece> pieces_;
    bool closed_ = false;
};

// The squared distance from p to the segment a-b.
double DistanceSquaredToSegment(Point2 p, Point2 a, Point2 b);
// True when the segment a-b has a point inside the box or on its border.
bool SegmentTouchesBox(Point2 a, Point2 b, const Extents& box);

}  // namespace korvane::host
