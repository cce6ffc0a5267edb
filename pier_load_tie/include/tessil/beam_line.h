#pragma once

#include "host_model/geometry_types.h"

// The plane geometry of keeping a point on a beam, in world units. No host
// calls: the server reads the ends and points and hands them in.

namespace tessil {

// A beam's ends: vertex 0 (its start) and vertex 1 (its end).
struct BeamEnds {
    korvane::Point2 start;
    korvane::Point2 end;
};

// |x0 + y0 + x1 + y1|, the fingerprint kept in the tie record.
double BeamXYSum(const BeamEnds& ends);

double MeasuredLength(const BeamEnds& ends);

// The distance of p along the beam from its start: the dot product of
// p - start with the direction (end - start) / length. `length` is either the
// measured length or the beam's "BeamLength" property, which need not agree;
// it must be finite and not 0.
double DistanceAlong(const BeamEnds& ends, double length, korvane::Point2 p);

// A point put back onto the beam.
struct Projection {
    double t = 0.0;         // distance along the beam from its start
    korvane::Point2 point;  // the foot on the beam line at t
};

// Drops p perpendicularly onto the beam (its sideways offset goes) and keeps
// the foot on the segment: more than kClampTolerance before the start it goes
// to the start (t = 0), more than kClampTolerance past the end to the end
// (t = length). `length` is the measured length, finite and not 0.
Projection ProjectOntoSegment(const BeamEnds& ends, double length, korvane::Point2 p);

// Within this distance of an end a point counts as on the beam and keeps its
// own t, so that a point at an end does not jitter between t and the end.
inline constexpr double kClampTolerance = 1e-6;

// The point at fraction xLoc of the way from start to end; fractions outside
// [0, 1] give points on the beam line beyond its ends.
korvane::Point2 PointAtFraction(const BeamEnds& ends, double xLoc);

}  // namespace tessil
