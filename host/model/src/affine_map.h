#pragma once

#include <array>
#include <vector>

#include "host/model/graphic_record.h"
#include "host_model/geometry_types.h"

namespace korvane::host {

// A 3-D affine map p -> L·p + t, row-major 3 x 4.
class AffineMap {
  public:
    static AffineMap Translation(double dx, double dy, double dz);
    // Counter-clockwise by angle (radians) about the axis through the centre;
    // raises HostError for a zero axis.
    static AffineMap Rotation(double angle, const Point3& axis, const Point3& centre);
    static AffineMap Scaling(double sx, double sy, double sz, const Point3& centre);

    Point3 Apply(const Point3& p) const;
    Point3 ApplyLinear(const Point3& v) const;

  private:
    std::array<double, 12> m_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
};

// Moves every vertex, the reference point and the circle geometry of one
// record (not its children).
void ApplyToRecord(GraphicRecord& record, const AffineMap& map);

// The image of a circle, ellipse or arc under the map, seen in the drawing
// plane: its first axis and ratio follow the image's principal axes, and
// the arc angles follow the points they describe (a mirroring map swaps and
// negates them so that the arc still runs counter-clockwise).
CircleGeometry MapCircle(const CircleGeometry& circle, const AffineMap& map);

// The vertices a circle or arc record shows: its centre, and for an arc its
// start and end points. An "ARC" is an arc whatever its sweep, so a
// full-turn arc shows its ends too, on the same point; a figure of another
// type is an arc when its sweep falls short of a full turn.
std::vector<VertexRecord> CircleVertices(const GraphicRecord& record);

}  // namespace korvane::host
