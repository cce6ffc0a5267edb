/*
 * Tests the section-parameter computation. A table of figures is crossed with rewrites
 * (translation, mirroring, reversal, reordering of holes), and each result is compared with exact
 * polygon values within the strip error. Single tests then pin textbook values, principal angles
 * and user-axis moments, and check that stored integrals recombine. Others check the errors raised
 * for degenerate, non-finite, overflowing, open or out-of-range input. The parameterised cases
 * come from FiguresAndRewrites, and gtest names each case by Figure::name through the
 * instantiation's name generator and PrintTo.
 */
#include "vantric/geometry/section_parameters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "exact_section.h"
#include "figures.h"
#include "vantric/geometry/angle.h"
#include "vantric/geometry/geometry_error.h"

namespace vantric::geometry {
namespace {

using figures::Closed;
using figures::Rectangle;
using ::testing::HasSubstr;

// A named list of contours with the index of its outer contour; in these tables the remaining
// contours are the holes.
struct Figure {
    std::string name;
    std::vector<Contour> contours;
    // Defaults to 0, so table rows that give only a name and contours must list the outer contour
    // first.
    std::int32_t outer = 0;
};

// Each figure here is run once per applicable entry of Rewrites by FiguresAndRewrites, so a new
// row adds five or six cases.
std::vector<Figure> TableOfFigures() {
    return {
        {"Rectangle10x20", {Rectangle(0, 0, 10, 20)}},
        {"RectangleWithOffCentreHole", {Rectangle(0, 0, 100, 60), Rectangle(10, 10, 20, 15)}},
        {"PlateWithTwoHoles",
         {Rectangle(0, 0, 100, 60), Rectangle(10, 10, 20, 15), figures::Circle(70, 30, 8)}},
        {"RightTriangle", {Closed({{0, 0}, {30, 0}, {0, 40}})}},
        {"LShape", {figures::LShape()}},
        {"Circle61", {figures::Circle(50, 30, 10)}},
        {"CentredOnOrigin", {figures::Circle(0, 0, 10)}},
        {"ThinSliver", {Closed({{0, 0}, {100, 10}, {99, 10.3}})}},
        // Small figures, as a drawing in metres has them: the cut-offs scale
        // with the figure, so the centroid is not rounded to the origin and
        // the principal angle is not taken as 0.
        {"SmallestSquare", {Rectangle(0, 0, 0.003, 0.003)}},
        {"SmallSquareNearTheOrigin", {Rectangle(-0.00496, -0.00497, 0.01, 0.01)}},
        {"UnequalAngleInMetres",
         {Closed({{0, 0}, {0.1, 0}, {0.1, 0.008}, {0.008, 0.008}, {0.008, 0.06}, {0, 0.06}})}},
    };
}

// The same figure drawn another way: the parameters must still match the
// exact values of what is drawn.
struct Rewrite {
    std::string name;
    // Takes the figure by value and returns the rewritten copy; the captureless lambdas in
    // Rewrites convert to this plain function pointer.
    Figure (*apply)(Figure);
    // FiguresAndRewrites skips such rewrites for single-contour figures, where reordering would
    // leave the list exactly as drawn.
    bool needsHoles = false;  // the same figure again without holes
};

// Rewrites each contour in place and keeps the outer index and name, so the same contour stays
// outer.
Figure EachContour(Figure figure, Contour (*change)(Contour)) {
    for (Contour& contour : figure.contours) contour = change(std::move(contour));
    return figure;
}

// Built once on the first call as a function-local static and returned by reference, so every
// caller shares one list.
const std::vector<Rewrite>& Rewrites() {
    static const std::vector<Rewrite> rewrites{
        {"AsDrawn", [](Figure f) { return f; }},
        {"Translated",
         [](Figure f) {
             // A fractional offset moves every vertex off the grid the figures were drawn on; the
             // exact values are computed from the translated contours, so the expectation moves
             // with the figure.
             return EachContour(std::move(f),
                                [](Contour c) { return figures::Translated(c, 123.25, -77.5); });
         }},
        {"MillionFromOrigin",
         [](Figure f) {
             // Here absolute coordinates of a million dwarf the figure, so the engine must keep
             // its precision away from the origin to stay within the strip error.
             return EachContour(std::move(f),
                                [](Contour c) { return figures::Translated(c, 1e6, 1e6); });
         }},
        {"Mirrored", [](Figure f) { return EachContour(std::move(f), &figures::Mirrored); }},
        {"Reversed", [](Figure f) { return EachContour(std::move(f), &figures::Reversed); }},
        // The holes listed backwards with the outer contour after them.
        {"HolesReordered",
         [](Figure f) {
             // Starts empty with outer 0; FiguresAndRewrites overwrites the name afterwards
             // anyway.
             Figure reordered{f.name, {}, 0};
             // k-- > 0 walks from size-1 down to 0 without unsigned wrap-around, e.g. three
             // contours give k = 2, 1, 0.
             for (std::size_t k = f.contours.size(); k-- > 0;) {
                 if (k != static_cast<std::size_t>(f.outer))
                     reordered.contours.push_back(f.contours[k]);
             }
             // The outer contour goes after all the holes, so its index is the number of holes
             // pushed; for PlateWithTwoHoles the order becomes circle, small rectangle, plate, and
             // outer is 2.
             reordered.outer = static_cast<std::int32_t>(reordered.contours.size());
             reordered.contours.push_back(f.contours[static_cast<std::size_t>(f.outer)]);
             return reordered;
         },
         true},
    };
    return rewrites;
}

// 11 figures times 5 rewrites, plus HolesReordered for the 2 figures with holes, gives 57 cases.
std::vector<Figure> FiguresAndRewrites() {
    std::vector<Figure> cases;
    for (const Figure& figure : TableOfFigures()) {
        for (const Rewrite& rewrite : Rewrites()) {
            if (rewrite.needsHoles && figure.contours.size() < 2) continue;
            Figure rewritten = rewrite.apply(figure);
            // Names such as "Circle61_Mirrored" become gtest parameter names, which may contain
            // only letters, digits and underscores.
            rewritten.name = figure.name + "_" + rewrite.name;
            cases.push_back(std::move(rewritten));
        }
    }
    return cases;
}

// Lets gtest show a failing parameter by its name instead of a byte dump of the contours.
void PrintTo(const Figure& figure, std::ostream* os) {
    *os << figure.name;
}

class Sections : public ::testing::TestWithParam<Figure> {};

TEST_P(Sections, MatchExactPolygonValuesWithinTheStripError) {
    const Figure& figure = GetParam();
    // The default UserAxis {} has coincident points, so Jaxis and Zaxis come out 0 here, as
    // AxisOfCoincidentPointsGivesZero checks.
    const SectionParameters p = ComputeSectionParameters(figure.contours, figure.outer, {});
    exact::ExpectWithinTolerance(
        p, exact::Expect(figure.contours, static_cast<std::size_t>(figure.outer)));
}

INSTANTIATE_TEST_SUITE_P(Figures, Sections, ::testing::ValuesIn(FiguresAndRewrites()),
                         [](const ::testing::TestParamInfo<Figure>& row) {
                             return row.param.name;
                         });

TEST(SectionParameters, RectangleGivesItsTextbookValues) {
    const std::vector<Contour> contours{Rectangle(0, 0, 10, 20)};
    const SectionParameters p = ComputeSectionParameters(contours, 0, {});
    // The rows of a rectangle have constant width, so the strips are exact
    // apart from rounding (1000 strips summed: about 1e-13 relative) and each
    // strip's own moment dy^3/12 * width: at most (2h)^2/12 * Area, h = 20/1000.
    const double stripError = std::pow(2 * 20.0 / 1000, 2) / 12 * 200;
    EXPECT_NEAR(p.Area, 200, 1e-10);
    EXPECT_NEAR(p.xc, 5, 1e-12);
    EXPECT_NEAR(p.yc, 10, 1e-12);
    // Exact Jxc = 10*20^3/12 ≈ 6666.67 against stripError = 0.04^2/12*200 ≈ 0.0267, about 4e-6 of
    // the value.
    EXPECT_NEAR(p.Jxc, 10 * 20 * 20 * 20 / 12.0, stripError);
    EXPECT_NEAR(p.Jyc, 20 * 10 * 10 * 10 / 12.0, stripError);
    // Compared exactly, not within a tolerance: the product of inertia of an axis-aligned
    // rectangle must be cut to exactly 0, and the angle with it.
    EXPECT_EQ(p.Jxyc, 0);
    EXPECT_EQ(p.Angle, 0);
    // Without holes HolesArea is exactly 0, and the default axis gives Jaxis and Zaxis 0.
    EXPECT_EQ(p.HolesArea, 0);
    EXPECT_EQ(p.Jaxis, 0);
    EXPECT_EQ(p.Zaxis, 0);
}

TEST(SectionParameters, HoleMovesTheCentroidAwayAndReportsItsArea) {
    const std::vector<Contour> contours{Rectangle(0, 0, 100, 60), Rectangle(10, 10, 20, 15)};
    const SectionParameters p = ComputeSectionParameters(contours, 0, {});
    EXPECT_NEAR(p.OuterArea, 6000, 1e-9);
    EXPECT_NEAR(p.HolesArea, 300, 1e-9);
    EXPECT_NEAR(p.Area, 5700, 1e-9);
    // With the hole centre at (20, 17.5): xc = (6000*50 - 300*20)/5700 ≈ 51.58 and yc = (6000*30 -
    // 300*17.5)/5700 ≈ 30.66.
    EXPECT_GT(p.xc, 50);  // the hole lies left of and below the centre
    EXPECT_GT(p.yc, 30);
}

TEST(SectionParameters, EqualLegAngleHasItsPrincipalAxesAtFortyFiveDegrees) {
    // Jxc = Jyc but Jxyc is not 0: the principal axis lies at 45 degrees, on
    // the side the product of inertia gives.
    const Contour angle = Closed({{0, 0}, {100, 0}, {100, 8}, {8, 8}, {8, 100}, {0, 100}});
    const Contour mirrored =
        figures::Reversed(Closed({{0, 0}, {-100, 0}, {-100, 8}, {-8, 8}, {-8, 100}, {0, 100}}));
    struct Case {
        const Contour* contour;
        double angle;
    };
    // Mirroring x turns the outline clockwise and Reversed restores counter-clockwise order; the
    // mirror flips the sign of Jxyc and so the angle. EXPECT_EQ requires exactly ±Pi/4.
    for (const Case& c : {Case{&angle, Pi / 4}, Case{&mirrored, -Pi / 4}}) {
        const std::vector<Contour> contours{*c.contour};
        const SectionParameters p = ComputeSectionParameters(contours, 0, {});
        // Uses the same 0.001 window inside which the engine treats the two moments as equal.
        ASSERT_LE(std::abs(p.Jxc - p.Jyc), 0.001) << "the case needs equal moments";
        EXPECT_GT(std::abs(p.Jxyc), 0.001);
        EXPECT_EQ(p.Angle, c.angle);
    }
}

TEST(SectionParameters, AxisThroughTheCentroidGivesTheCentroidalMoment) {
    const std::vector<Contour> contours{Rectangle(0, 0, 100, 60), Rectangle(10, 10, 20, 15)};
    const SectionParameters p = ComputeSectionParameters(contours, 0, {});
    // The two points lie 10 apart and off-centre on the horizontal line through the centroid. Only
    // the line matters, and exact equality means the parallel-axis term must come out exactly 0.
    const SectionParameters horizontal =
        ComputeSectionParameters(contours, 0, {p.xc - 7, p.yc, p.xc + 3, p.yc});
    EXPECT_EQ(horizontal.Jaxis, p.Jxc);
    EXPECT_DOUBLE_EQ(horizontal.Zaxis, p.Zxc);
    const SectionParameters vertical =
        ComputeSectionParameters(contours, 0, {p.xc, p.yc + 5, p.xc, p.yc - 5});
    EXPECT_EQ(vertical.Jaxis, p.Jyc);
}

TEST(SectionParameters, InclinedAxisAddsTheParallelAxisTerm) {
    const std::vector<Contour> contours{Closed({{0, 0}, {30, 0}, {0, 40}})};
    // The line runs through (-5, 2) with slope 4/3. At the centroid's x = 10 it is at y = 22,
    // while the centroid is at y ≈ 13.33, so the parallel-axis term is not zero.
    const UserAxis axis{-5, 2, 25, 42};
    const SectionParameters p = ComputeSectionParameters(contours, 0, axis);
    exact::ExpectWithinTolerance(p, exact::Expect(contours, 0, axis));
    EXPECT_GT(p.Jaxis, 0);
}

TEST(SectionParameters, AxisOfCoincidentPointsGivesZero) {
    const std::vector<Contour> contours{Rectangle(0, 0, 10, 20)};
    // The third axis has its points 5e-7 apart and still gives 0, so the coincidence cut-off lies
    // above that distance.
    for (const UserAxis& axis : {UserAxis{}, UserAxis{5, 5, 5, 5}, UserAxis{3, 4, 3, 4.0000005}}) {
        const SectionParameters p = ComputeSectionParameters(contours, 0, axis);
        EXPECT_EQ(p.Jaxis, 0);
        EXPECT_EQ(p.Zaxis, 0);
    }
}

TEST(SectionParameters, RunningExtremesHoldFarFromTheOrigin) {
    // A millimetre drawing placed in site coordinates lies beyond 1e7 from
    // the origin; its strips must still span the figure itself.
    for (const double offset : {2e7, -2e7}) {
        SCOPED_TRACE(offset);
        // Offsets of both signs put every coordinate below or above zero. The strip span must
        // therefore be taken from the figure's own vertices at either extreme, not from the
        // origin.
        const std::vector<Contour> contours{Rectangle(offset, offset, 100, 200)};
        const SectionParameters p = ComputeSectionParameters(contours, 0, {});
        exact::ExpectWithinTolerance(p, exact::Expect(contours, 0));
    }
}

TEST(SectionParameters, IntegralsOfTheSectionCombineAgainWithoutIntegrating) {
    // A stored section (outer contour first, holes after it) combines to the
    // very same values as the pick that made it.
    const std::vector<Contour> contours{Rectangle(0, 0, 100, 60), Rectangle(10, 10, 20, 15),
                                        figures::Circle(70, 30, 8)};
    const UserAxis axis{0, 0, 10, 3};
    const IntegratedSection section = IntegrateSection(contours, 0, axis);
    std::vector<ContourEntry> entries;
    for (std::size_t k = 0; k < contours.size(); ++k) {
        // Each entry holds a pointer to its contour, so contours must outlive entries; only index
        // 0 is marked outer.
        entries.push_back({&contours[k], section.integrals[k], k == 0});
    }
    const SectionParameters again = CombineContours(entries, axis);
    // Exact equality: combining the same stored integrals must repeat every rounding of the
    // integrating path.
    EXPECT_EQ(again.Area, section.parameters.Area);
    EXPECT_EQ(again.xc, section.parameters.xc);
    EXPECT_EQ(again.Jxc, section.parameters.Jxc);
    EXPECT_EQ(again.Jxyc, section.parameters.Jxyc);
    EXPECT_EQ(again.Zpc, section.parameters.Zpc);
    EXPECT_EQ(again.Zaxis, section.parameters.Zaxis);
    EXPECT_EQ(ComputeSectionParameters(contours, 0, axis).Angle, section.parameters.Angle);
}

TEST(SectionParameters, SeveralSectionsCombineAsOneCompoundFigure) {
    // Two stored sections, the first with a hole, each integrated about its
    // own outer contour's first vertex: the first contour of each is outer,
    // fibres and OuterArea run over both.
    for (const double offset : {0.0, 5e6}) {
        SCOPED_TRACE(offset);
        const std::vector<Contour> contours{
            figures::Translated(Rectangle(0, 0, 40, 20), offset, offset),
            figures::Translated(Rectangle(5, 5, 10, 10), offset, offset),
            figures::Translated(Rectangle(60, 30, 10, 50), offset, offset)};
        // Two compounds: the 40x20 rectangle with its 10x10 hole, and a separate 10x50 rectangle
        // with no hole.
        const std::vector<bool> outer{true, false, true};
        // The hole shares its section's origin, while the second section uses its own first
        // vertex. CombineContours must bring integrals taken about different points onto one
        // reference.
        const std::vector<Point> origins{contours[0].points[0], contours[0].points[0],
                                         contours[2].points[0]};
        std::vector<ContourEntry> entries;
        for (std::size_t k = 0; k < contours.size(); ++k) {
            entries.push_back({&contours[k], IntegrateContour(contours[k], origins[k]), outer[k]});
        }
        const UserAxis axis{offset, offset, offset + 1, offset + 1};
        const SectionParameters p = CombineContours(entries, axis);
        exact::ExpectWithinTolerance(p, exact::Expect(contours, outer, axis));
        // 40*20 + 10*50 = 1300: OuterArea counts both outer contours and does not subtract the
        // hole's 100.
        EXPECT_NEAR(p.OuterArea, 800 + 500, 1e-9);
    }
}

TEST(SectionParameters, ArithmeticFaultsRaiseBeforeAnyValue) {
    const Contour square = Rectangle(0, 0, 10, 10);
    struct Case {
        std::string name;
        std::vector<Contour> contours;
        std::string message;
    };
    // A copy of the square with one coordinate made NaN.
    Contour nan = square;
    nan.points[2].x = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases{
        {"all vertices on one line", {Closed({{0, 0}, {10, 10}, {25, 25}})}, "zero-area"},
        {"one point", {Closed({{3, 4}})}, "zero-area"},
        {"hole as large as the outer contour", {square, square}, "zero net area"},
        {"non-finite vertex", {nan}, "non-finite"},
        {"overflowing moments", {Rectangle(0, 0, 1e200, 1e200)}, "overflow"},
        {"open contour", {Contour{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}}}, "open contour"},
        // Strips narrower than twice the tolerance would lose crossings.
        {"square too small for the tolerances", {Rectangle(0, 0, 0.002, 0.002)}, "too small"},
        {"plate too thin for the tolerances", {Rectangle(0, 0, 1, 0.0025)}, "too small"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // try/catch instead of EXPECT_THROW so the message fragment can be checked as well as the
        // type.
        try {
            (void)ComputeSectionParameters(c.contours, 0, {});
            ADD_FAILURE() << "no error";
        } catch (const GeometryError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

TEST(SectionParameters, CombiningRejectsFiguresWithoutExtent) {
    // Stored integrals whose contour gives no extreme fibre distance, a user
    // axis through every vertex, and a negative moment under a square root.
    const Contour point = Closed({{0, 0}});
    const Contour diagonal = Closed({{-1, -1}, {1, 1}});
    // Differs from unit only in a negative fourth value and a larger fifth, which makes Jxc
    // negative and its square root for kx fail.
    const ContourIntegrals unit{1, 0, 0, 1, 1, 0, {}};
    const ContourIntegrals negative{1, 0, 0, -1, 3, 0, {}};
    struct Case {
        std::string name;
        ContourEntry entry;
        UserAxis axis;
        std::string message;
    };
    const std::vector<Case> cases{
        {"zero extreme fibre", {&point, unit, true}, {}, "extreme fibre distance is zero"},
        {"every vertex on the axis", {&diagonal, unit, true}, {0, 0, 1, 1}, "user axis"},
        {"negative Jxc", {&diagonal, negative, true}, {}, "kx"},
        {"no contour", {nullptr, unit, true}, {}, "no contour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)CombineContours(std::span(&c.entry, 1), c.axis);
            ADD_FAILURE() << "no error";
        } catch (const GeometryError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

TEST(SectionParameters, IndicesOutsideTheListAreRejected) {
    const std::vector<Contour> contours{Rectangle(0, 0, 10, 10)};
    // The outer index must lie in [0, size); one past the end, a negative index and an empty list
    // all throw.
    EXPECT_THROW((void)ComputeSectionParameters(contours, 1, {}), GeometryError);
    EXPECT_THROW((void)ComputeSectionParameters(contours, -1, {}), GeometryError);
    EXPECT_THROW((void)ComputeSectionParameters({}, 0, {}), GeometryError);
}

}  // namespace
}  // namespace vantric::geometry
