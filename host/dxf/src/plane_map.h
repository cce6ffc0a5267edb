#pragma once

#include "host_model/geometry_types.h"

namespace korvane::host::dxf {

// An affine map of the plane: p -> (xx·x + xy·y + dx, yx·x + yy·y + dy).
// Block references and mirrored object coordinates compose into one map per
// entity.
struct PlaneMap {
    double xx = 1;
    double xy = 0;
    double yx = 0;
    double yy = 1;
    double dx = 0;
    double dy = 0;

    static PlaneMap Translation(Point2 by);
    // Counter-clockwise; quarter turns are exact, so that a block turned by
    // 90 degrees lands on the same coordinates as the figure drawn there.
    static PlaneMap RotationDegrees(double degrees);
    static PlaneMap Scaling(double sx, double sy);

    Point2 operator()(Point2 p) const {
        return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy};
    }
    // The linear part alone, for directions and axes.
    Point2 Linear(Point2 v) const { return {xx * v.x + xy * v.y, yx * v.x + yy * v.y}; }
    double Determinant() const { return xx * yy - xy * yx; }
    // This map after the inner one.
    PlaneMap operator*(const PlaneMap& inner) const;
};

}  // namespace korvane::host::dxf
