/*
 * Plane arithmetic on a beam's two ends, with no host calls: a fingerprint sum, the measured
 * length, a point's signed distance along the beam, its clamped foot on the segment, and points at
 * a fraction of the way.
 */
#include "tessil/beam_line.h"

#include <cmath>

namespace tessil {

using korvane::Point2;

double BeamXYSum(const BeamEnds& ends) {
    return std::abs(ends.start.x + ends.start.y + ends.end.x + ends.end.y);
}

double MeasuredLength(const BeamEnds& ends) {
    return std::hypot(ends.end.x - ends.start.x, ends.end.y - ends.start.y);
}

double DistanceAlong(const BeamEnds& ends, double length, Point2 p) {
    const double sinA = (ends.end.y - ends.start.y) / length;
    const double cosA = (ends.end.x - ends.start.x) / length;
    return (p.y - ends.start.y) * sinA + (p.x - ends.start.x) * cosA;
}

Projection ProjectOntoSegment(const BeamEnds& ends, double length, Point2 p) {
    double t = DistanceAlong(ends, length, p);
    // Example: beam (0,0) to (10,0), length 10. For p = (12, 3), t = 12 exceeds 10 + 1e-6, so it
    // becomes 10 and the foot is (10, 0). For p = (4, 3), t stays 4 and the foot is (4, 0).
    if (t < -kClampTolerance) t = 0.0;
    if (t > length + kClampTolerance) t = length;
    const double sinA = (ends.end.y - ends.start.y) / length;
    const double cosA = (ends.end.x - ends.start.x) / length;
    return Projection{t, Point2{ends.start.x + t * cosA, ends.start.y + t * sinA}};
}

Point2 PointAtFraction(const BeamEnds& ends, double xLoc) {
    return Point2{ends.start.x + xLoc * (ends.end.x - ends.start.x),
                  ends.start.y + xLoc * (ends.end.y - ends.start.y)};
}

}  // namespace tessil
