#pragma once

#include "vantric/geometry/point.h"

namespace vantric::geometry {

// Whether q lies on the segment from a to b: within 10 * Epsilon across the
// line and strictly between the ends along it, or within Epsilon of b in x
// and in y. A segment shorter than Epsilon holds no point but its end b.
//
// The end-exclusive test is false when q coincides with a, the inclusive one
// true; both are true when q coincides with b, so that walking a chain of
// segments counts each shared vertex once with the end-exclusive test.
bool PointOnSegmentEndExclusive(Point a, Point b, Point q);
bool PointOnSegmentInclusive(Point a, Point b, Point q);

}  // namespace vantric::geometry
