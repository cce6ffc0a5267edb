#include "vantric/geometry/line_intersection.h"

#include <gtest/gtest.h>

namespace vantric::geometry {
namespace {

TEST(IntersectLines, MeetsOutsideTheGivenPointsToo) {
    const auto crossing = IntersectLines({0, 0}, {2, 2}, {10, 0}, {9, 1});
    ASSERT_TRUE(crossing.has_value());
    EXPECT_DOUBLE_EQ(crossing->x, 5);
    EXPECT_DOUBLE_EQ(crossing->y, 5);
    const auto axes = IntersectLines({-3, 4}, {8, 4}, {2, -1}, {2, 7});
    ASSERT_TRUE(axes.has_value());
    EXPECT_EQ(*axes, (Point{2, 4}));
}

TEST(IntersectLines, ParallelOrDegenerateLinesFail) {
    EXPECT_FALSE(IntersectLines({0, 0}, {1, 1}, {0, 1}, {1, 2}).has_value());
    EXPECT_FALSE(IntersectLines({0, 0}, {1, 1}, {2, 2}, {3, 3}).has_value());  // the same line
    EXPECT_FALSE(IntersectLines({1, 1}, {1, 1}, {0, 1}, {1, 2}).has_value());  // not a line
    // Nearly parallel: the crossing lies beyond the range of a double.
    EXPECT_FALSE(IntersectLines({0, 0}, {1, 1e-310}, {0, 1}, {1, 1}).has_value());
}

}  // namespace
}  // namespace vantric::geometry
