#include "vantric/geometry/contour.h"

#include <gtest/gtest.h>

#include "vantric/geometry/geometry_error.h"
#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {
namespace {

TEST(Contour, DerivedFieldsComeFromTheVertices) {
    const Contour c =
        MakeContour({-3e7, -2e7, -2e7, -3e7 + 0.5 * Epsilon}, {-4e7, -4e7, -3e7, -4e7});
    EXPECT_EQ(c.PointCount, 4);
    EXPECT_EQ(c.Closed, -1);
    EXPECT_EQ(c.MinX, -3e7);
    EXPECT_EQ(c.MaxX, -2e7);
    EXPECT_EQ(c.MinY, -4e7);
    EXPECT_EQ(c.MaxY, -3e7);
    EXPECT_DOUBLE_EQ(c.SumY, -15e7);

    const Contour open = MakeContour({0, 1, 2}, {0, 1, 0});
    EXPECT_EQ(open.Closed, 0);
}

TEST(Contour, MismatchedCoordinatesAreRejected) {
    EXPECT_THROW((void)MakeContour({0, 1}, {0}), GeometryError);
    Contour c = MakeContour({0, 1}, {0, 1});
    c.PointCount = 3;
    EXPECT_THROW(UpdateDerivedFields(c), GeometryError);
    c.PointCount = -1;
    EXPECT_THROW(UpdateDerivedFields(c), GeometryError);
}

}  // namespace
}  // namespace vantric::geometry
