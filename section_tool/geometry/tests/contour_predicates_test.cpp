/*
 * Checks the contour predicates on small figures: a named table of points on the L shape drives a
 * parameterised test, and plain tests cover inclined edges, the leftmost crossing, overflow and
 * chains that turn back on themselves. Each L-shape case is checked on both LShape() and
 * Reversed(LShape()) with the same expected values, so the answers must not depend on the
 * direction the contour runs.
 */
#include "vantric/geometry/contour_predicates.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "figures.h"
#include "vantric/geometry/geometry_error.h"
#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {
namespace {

using figures::Closed;

struct PointCase {
    std::string name;
    double x;
    double y;
    // Expected results are ints: 1 for inside, 0 for outside. A point on the contour gives 1 for
    // inOrOn but 0 for strictly, as the OnAVertex and OnAHorizontalEdge rows show.
    int inOrOn;    // PointInContour
    int strictly;  // PointStrictlyInContour
};

// The L shape: legs 40 along x and 60 along y, 10 thick, corner at the origin.
const std::vector<PointCase>& LShapeCases() {
    // Built once on first call, so ValuesIn and the name generator read the same table.
    static const std::vector<PointCase> cases{
        {"InsideTheFoot", 30, 5, 1, 1},
        {"InsideTheUpright", 5, 50, 1, 1},
        {"InTheNotch", 25, 30, 0, 0},
        {"LeftOfTheFigure", -5, 5, 0, 0},
        {"AboveTheFigure", 5, 61, 0, 0},
        {"OnAVertex", 40, 10, 1, 0},
        {"OnTheClosingVertex", 0, 0, 1, 0},
        {"NearAVertexWithinEpsilon", 10 + 0.5 * Epsilon, 10 - 0.5 * Epsilon, 1, 0},
        {"OnAHorizontalEdge", 25, 10, 1, 0},
        {"OnTheBottomEdge", 20, 0, 1, 0},
        {"OnAVerticalEdge", 10, 35, 1, 0},
        {"OnTheLineOfAHorizontalEdgeOutside", 55, 10, 0, 0},
        {"JustInsideAnEdge", 10 - 1e-4, 35, 1, 1},
        {"JustOutsideAnEdge", 10 + 1e-4, 35, 0, 0},
    };
    return cases;
}

// Found by argument-dependent lookup, so gtest prints only the case name when an expectation
// fails.
void PrintTo(const PointCase& c, std::ostream* os) {
    *os << c.name;
}

class PointInLShape : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointInLShape, CountsPointsOnTheContourAsInsideOrOutside) {
    const PointCase& c = GetParam();
    for (const Contour& contour : {figures::LShape(), figures::Reversed(figures::LShape())}) {
        EXPECT_EQ(PointInContour(contour, c.x, c.y), c.inOrOn);
        EXPECT_EQ(PointStrictlyInContour(contour, c.x, c.y), c.strictly);
    }
}

// Each test takes its row's name, so names must stay unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, PointInLShape, ::testing::ValuesIn(LShapeCases()),
                         [](const ::testing::TestParamInfo<PointCase>& row) {
                             return row.param.name;
                         });

TEST(PointInContour, FindsPointsOnInclinedEdgesAndInsideTriangles) {
    const Contour triangle = Closed({{0, 0}, {30, 0}, {0, 40}});
    EXPECT_EQ(PointInContour(triangle, 15, 20), 1);  // on the hypotenuse
    EXPECT_EQ(PointStrictlyInContour(triangle, 15, 20), 0);
    EXPECT_EQ(PointStrictlyInContour(triangle, 10, 10), 1);
    EXPECT_EQ(PointInContour(triangle, 16, 21), 0);
}

TEST(LeftmostCrossing, TakesTheSmallestOfThePointAndTheCrossings) {
    const Contour l = figures::LShape();
    EXPECT_EQ(LeftmostCrossing(l, 30, 5), 0);
    EXPECT_EQ(LeftmostCrossing(l, 25, 30), 0);   // the upright lies left
    EXPECT_EQ(LeftmostCrossing(l, -3, 30), -3);  // the point itself is leftmost
    EXPECT_EQ(LeftmostCrossing(l, 30, 100), 30);
    // On the line of the foot's top edge: that edge is skipped, the vertical
    // edges that end on the line still count.
    EXPECT_EQ(LeftmostCrossing(l, 30, 10), 0);
    const Contour slanted = Closed({{0, 0}, {20, 0}, {30, 10}, {10, 10}});
    // At y = 5 the left edge from (0,0) to (10,10) crosses at x = 5 and the right edge from (20,0)
    // to (30,10) at x = 25; with the point at 40, the smallest is 5.
    EXPECT_DOUBLE_EQ(LeftmostCrossing(slanted, 40, 5), 5);
}

TEST(LeftmostCrossing, OverflowGivesTheFailureValue) {
    const Contour huge{{{-1.7e308, 0}, {1.7e308, 10}}, {}};
    // The x span of 3.4e308 exceeds the largest double, so interpolating the crossing overflows
    // and the failure value comes back.
    EXPECT_EQ(LeftmostCrossing(huge, 0, 5), 10000000);
}

TEST(IsProperLoop, RejectsChainsThatRunOutAndBack) {
    struct Case {
        std::string name;
        std::vector<Point> points;
        bool proper;
    };
    // Half of Epsilon keeps the returning vertex within Epsilon of (5,5), so it still counts as
    // the same point.
    const double nudge = 0.5 * Epsilon;
    const std::vector<Case> cases{
        {"one edge out and back", {{0, 0}, {5, 5}, {0, 0}}, false},
        {"two edges out and back", {{0, 0}, {5, 5}, {9, 2}, {5, 5}, {0, 0}}, false},
        {"three edges out and back",
         {{0, 0}, {5, 5}, {9, 2}, {12, 8}, {9, 2}, {5, 5}, {0, 0}},
         false},
        {"back within Epsilon", {{0, 0}, {5, 5}, {9, 2}, {5 + nudge, 5 - nudge}, {0, 0}}, false},
        {"single segment", {{0, 0}, {5, 5}}, false},
        {"triangle", {{0, 0}, {5, 5}, {9, 2}, {0, 0}}, true},
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, true},
        {"back by a little more than Epsilon",
         {{0, 0}, {5, 5}, {9, 2}, {5 + 2 * Epsilon, 5}, {0, 0}},
         true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsProperLoop(Contour{c.points, {}}), c.proper) << c.name;
    }
}

}  // namespace
}  // namespace vantric::geometry
