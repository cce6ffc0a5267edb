#include "vantric/geometry/contour.h"

#include <gtest/gtest.h>

#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {
namespace {

TEST(Contour, ClosedFlagAndBoxComeFromTheVertices) {
    // Far beyond 10000000, where a box started from fixed values would stick.
    const Contour c{{{-3e7, -4e7}, {-2e7, -4e7}, {-2e7, -3e7}, {-3e7 + 0.5 * Epsilon, -4e7}}, {}};
    EXPECT_TRUE(IsClosed(c));
    const Box box = *Bounds(c);
    EXPECT_EQ(box.minX, -3e7);
    EXPECT_EQ(box.maxX, -2e7);
    EXPECT_EQ(box.minY, -4e7);
    EXPECT_EQ(box.maxY, -3e7);

    EXPECT_FALSE(IsClosed(Contour{{{0, 0}, {1, 1}, {2, 0}}, {}}));
    EXPECT_FALSE(IsClosed(Contour{}));
    EXPECT_FALSE(Bounds(Contour{}).has_value());
}

}  // namespace
}  // namespace vantric::geometry
