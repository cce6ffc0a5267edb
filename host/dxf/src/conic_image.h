#pragma once

#include "host/model/graphic_record.h"
#include "plane_map.h"

namespace korvane::host::dxf {

// A circle, an ellipse or an arc of one by two conjugate semi-diameters:
// p(t) = centre + u·cos t + v·sin t for t from start to end (radians). A
// circle of radius r has u = (r, 0), v = (0, r), and t is its angle.
struct Conic {
    Point2 centre;
    Point2 u;
    Point2 v;
    double start = 0;
    double end = 0;
};

// The conic's image under the map in the host's form: the first axis the
// major one with a ratio of 0 to 1, the range counter-clockwise (a mirroring
// map reverses it). A circle stays a circle whose first axis points along +x,
// so that its range holds world angles, as a circular arc drawn in the
// drawing has them.
CircleGeometry ConicImage(const Conic& conic, const PlaneMap& map);

}  // namespace korvane::host::dxf
