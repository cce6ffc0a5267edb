/*
 * Checks both point-on-segment variants against one table. Each case gives the expected answer of
 * the end-exclusive variant and of the inclusive variant for a point q and the segment from a to
 * b.
 */
#include "vantric/geometry/point_on_segment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {
namespace {

TEST(PointOnSegment, EndsAndToleranceOfBothVariants) {
    struct Case {
        std::string name;
        Point a;
        Point b;
        Point q;
        bool endExclusive;
        bool inclusive;
    };
    const Point a{1, 1};
    const Point b{7, 9};  // length 10, direction (0.6, 0.8)
    const double e = Epsilon;
    // Offsets across the line are multiples of the unit normal (0.8, -0.6). (4e, -3e) lies 5
    // Epsilon off and both variants accept it. (16e, -12e) lies 20 Epsilon off and both refuse it.
    // The points beyond and before lie 1 past b and 1 short of a. The exclusive variant refuses a,
    // and points within Epsilon of it, but accepts b.
    const std::vector<Case> cases{
        {"at the start", a, b, a, false, true},
        {"within Epsilon of the start", a, b, {1 + 0.5 * e, 1 - 0.5 * e}, false, true},
        {"at the end", a, b, b, true, true},
        {"in the middle", a, b, {4, 5}, true, true},
        {"5 Epsilon across the line", a, b, {4 + 4 * e, 5 - 3 * e}, true, true},
        {"20 Epsilon across the line", a, b, {4 + 16 * e, 5 - 12 * e}, false, false},
        {"beyond the end", a, b, {7.6, 9.8}, false, false},
        {"before the start", a, b, {0.4, 0.2}, false, false},
        {"segment shorter than Epsilon",
         a,
         {1 + 0.5 * e, 1},
         {1 + 0.25 * e, 1 + 3 * e},
         false,
         false},
        {"point segment at its end", a, a, a, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointOnSegmentEndExclusive(c.a, c.b, c.q), c.endExclusive) << c.name;
        EXPECT_EQ(PointOnSegmentInclusive(c.a, c.b, c.q), c.inclusive) << c.name;
    }
}

}  // namespace
}  // namespace vantric::geometry
