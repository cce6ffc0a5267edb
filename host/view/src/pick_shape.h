#pragma once

#include <vector>

#include "host/view/outline.h"
#include "host_model/geometry_types.h"

namespace korvane::host {

// What a pick tests of one top-level graphic: its outline flattened, each
// path with its own box so that a pick skips the far pieces of a large
// group without looking at their segments.
class PickShape {
  public:
    explicit PickShape(const Outline& outline);

    // True when some part of the outline lies within distance r of the
    // point (on the circle counts). A marker counts by its dot.
    bool Reaches(Point2 centre, double r) const;
    // True when some part of the outline lies inside the box or crosses it
    // (on its border counts), whether or not a vertex lies inside.
    bool Touches(const Extents& box) const;

  private:
    struct Path {
        std::vector<Point2> points;
        bool closed = false;
        Extents box;
    };
    struct Dot {
        Point2 centre;
        double radius = 0;
    };

    std::vector<Path> paths_;
    // Markers and text anchors; an anchor is a dot of radius 0.
    std::vector<Dot> dots_;
};

// The squared distance from p to the segment a-b.
double DistanceSquaredToSegment(Point2 p, Point2 a, Point2 b);
// True when the segment a-b has a point inside the box or on its border.
bool SegmentTouchesBox(Point2 a, Point2 b, const Extents& box);

}  // namespace korvane::host
