/*
 * Checks the strip integrator against an independent step-by-step reading. Random polygons of
 * seven kinds, every third one moved millions of units away, are integrated by both, and each
 * contour's integrals and each section's parameters must agree bit for bit. Both must also throw
 * on the same figures. Further tests take crossings per line, distinct heights and vertex counts
 * past what a fixed list or 16-bit counter would hold, and compare against exact polygon values.
 */
#include "vantric/geometry/strip_integral.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "exact_section.h"
#include "figures.h"
#include "reference_integrator.h"
#include "vantric/geometry/contour_predicates.h"
#include "vantric/geometry/geometry_error.h"
#include "vantric/geometry/section_parameters.h"
#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {
namespace {

using figures::Closed;

// Compares representations rather than values, so +0 and -0 differ, unlike ==, and a NaN matches a
// NaN with the same bits.
bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Random polygons of the shapes that exercise the crossing rules.
class PolygonSource {
  public:
    // A fixed seed makes every run draw the same figures, so a failure reported by figure number
    // can be rerun.
    explicit PolygonSource(std::uint64_t seed) : random_(seed) {}

    double Uniform(double lo, double hi) {
        return std::uniform_real_distribution<>(lo, hi)(random_);
    }
    std::int32_t Count(std::int32_t lo, std::int32_t hi) {
        // Both bounds inclusive: Count(0, 3) is 0 one time in four on average.
        return std::uniform_int_distribution<std::int32_t>(lo, hi)(random_);
    }

    // Vertices at increasing angles around (cx, cy): convex when the radius is
    // fixed, star-shaped and non-convex when it varies.
    std::vector<Point> Radial(std::int32_t n, double cx, double cy, double radius, double wobble) {
        std::vector<double> angles;
        for (std::int32_t k = 0; k < n; ++k) angles.push_back(Uniform(0, 2 * std::numbers::pi));
        // Sorted angles with cos and sin place the vertices counter-clockwise around the centre.
        std::sort(angles.begin(), angles.end());
        std::vector<Point> points;
        for (const double t : angles) {
            const double r = radius * (1 - wobble * Uniform(0, 1));
            // wobble 0 keeps r = radius; wobble 0.8 spreads r over 0.2 to 1 times radius. The 0.7
            // factor on y makes rows and columns differ.
            points.push_back({cx + r * std::cos(t), cy + 0.7 * r * std::sin(t)});
        }
        return points;
    }

    // A staircase outline on an integer grid: only horizontal and vertical
    // edges, vertices on whole numbers, which with an extent of 1000 are
    // also the strip step's own levels.
    std::vector<Point> Rectilinear(std::int32_t steps, double scale) {
        // Starts on the x axis, climbs to each step's top, runs right, and ends back at y = 0.
        // Closed then joins the last point to the first along the bottom.
        std::vector<Point> points{{0, 0}};
        double x = 0;
        for (std::int32_t k = 0; k < steps; ++k) {
            const double top = scale * Count(1, 1000);
            points.push_back({x, top});
            x += scale * Count(1, 200);
            points.push_back({x, top});
        }
        points.push_back({x, 0});
        return points;
    }

    // Vertices anywhere in a box: self-crossing outlines, paired even-odd.
    std::vector<Point> Scribble(std::int32_t n, double size) {
        std::vector<Point> points;
        for (std::int32_t k = 0; k < n; ++k) {
            points.push_back({Uniform(0, size), Uniform(0, size)});
        }
        return points;
    }

    // Moves some vertices to within Epsilon of a neighbour's x or y, so that
    // distinct levels drop them and middle lines pass within Epsilon of them.
    void Crowd(std::vector<Point>& points) {
        // Starting at 1 lets each point be pulled toward its predecessor. Offsets span -1.5 to 1.5
        // Epsilon, so some land inside Epsilon and some just outside it.
        for (std::size_t k = 1; k < points.size(); ++k) {
            if (Count(0, 3) == 0) {
                points[k].y = points[k - 1].y + Uniform(-1.5, 1.5) * Epsilon;
            }
            if (Count(0, 5) == 0) {
                points[k].x = points[k - 1].x + Uniform(-1.5, 1.5) * Epsilon;
            }
        }
    }

  private:
    std::mt19937_64 random_;
};

std::vector<Contour> RandomFigure(PolygonSource& source, std::int32_t kind) {
    const double cx = source.Uniform(-500, 500);
    const double cy = source.Uniform(-500, 500);
    switch (kind) {
        case 0:
            return {Closed(source.Radial(source.Count(3, 24), cx, cy, source.Uniform(1, 300), 0))};
        case 1:
            return {Closed(source.Radial(source.Count(5, 40), cx, cy, 100, 0.8))};
        case 2: {
            // A star with a star-shaped hole around the same centre.
            return {Closed(source.Radial(source.Count(5, 30), cx, cy, 100, 0.3)),
                    Closed(source.Radial(source.Count(3, 20), cx, cy, 50, 0.5))};
        }
        case 3:
            // Picks either a whole-number grid or a quarter grid.
            return {Closed(source.Rectilinear(source.Count(1, 15), source.Count(0, 1) ? 1 : 0.25))};
        case 4:
            return {Closed(source.Scribble(source.Count(3, 25), 200))};
        case 5: {
            // Extents of a few hundred Epsilon: strips far thinner than
            // Epsilon, so the Epsilon tests decide nearly every crossing.
            return {Closed(
                source.Radial(source.Count(3, 20), cx, cy, source.Uniform(2e-5, 5e-4), 0.6))};
        }
        default: {
            std::vector<Point> points = source.Radial(source.Count(4, 30), cx, cy, 50, 0.5);
            source.Crowd(points);
            return {Closed(points)};
        }
    }
}

template <class Integrate>
std::optional<ContourIntegrals> TryIntegrate(Integrate integrate) {
    try {
        return integrate();
    } catch (const GeometryError&) {
        return std::nullopt;
    }
}

// Always passes outer index 0, which matches RandomFigure putting the outer contour first.
std::optional<SectionParameters> TryCompute(
    SectionParameters (*compute)(std::span<const Contour>, std::int32_t, const UserAxis&),
    const std::vector<Contour>& contours, const UserAxis& axis) {
    try {
        return compute(contours, 0, axis);
    } catch (const GeometryError&) {
        return std::nullopt;
    }
}

TEST(StripIntegral, AgreesBitForBitWithTheEdgeByEdgeReading) {
    PolygonSource source(20240611);
    constexpr std::int32_t Figures = 300;
    std::int32_t failures = 0;
    for (std::int32_t f = 0; f < Figures; ++f) {
        // f % 7 cycles through cases 0 to 5 and the crowded default.
        std::vector<Contour> contours = RandomFigure(source, f % 7);
        if (f % 3 == 2) {
            // In site coordinates, far from the drawing's origin.
            const double dx = source.Uniform(-5e6, 5e6);
            const double dy = source.Uniform(-5e6, 5e6);
            for (Contour& contour : contours) contour = figures::Translated(contour, dx, dy);
        }
        SCOPED_TRACE("figure " + std::to_string(f) + " of kind " + std::to_string(f % 7));
        // The engine integrates about the outer contour's first vertex; the
        // reading gets the contour moved there.
        const Point origin = contours[0].points[0];
        // The reference gets coordinates already shifted by the origin, so a bit-exact match also
        // means the engine's own shift rounds the same way.
        for (const Contour& contour : contours) {
            const auto engine = TryIntegrate([&] { return IntegrateContour(contour, origin); });
            const auto reference = TryIntegrate([&] {
                return reference::IntegrateContour(
                    figures::Translated(contour, -origin.x, -origin.y));
            });
            // A contour that only one side rejects ends the test, since the two readings then
            // disagree on validity.
            ASSERT_EQ(engine.has_value(), reference.has_value());
            if (!engine) continue;
            const bool same =
                SameBits(engine->Area, reference->Area) && SameBits(engine->Xc, reference->Xc) &&
                SameBits(engine->Yc, reference->Yc) && SameBits(engine->Ixx, reference->Ixx) &&
                SameBits(engine->Iyy, reference->Iyy) && SameBits(engine->Ixy, reference->Ixy);
            EXPECT_TRUE(same) << "area " << engine->Area << " vs " << reference->Area;
            // Counts mismatched contours; the check at the end of each figure stops the run after
            // five, to keep the output bounded.
            failures += same ? 0 : 1;
        }
        // A random start point and a fixed end point (4, 7) give a user axis that varies between
        // figures.
        const UserAxis axis{source.Uniform(-9, 9), source.Uniform(-9, 9), 4, 7};
        const auto engine = TryCompute(&ComputeSectionParameters, contours, axis);
        const auto reference = TryCompute(&reference::ComputeSectionParameters, contours, axis);
        ASSERT_EQ(engine.has_value(), reference.has_value());
        if (!engine) continue;
        const SectionParameters& a = *engine;
        const SectionParameters& b = *reference;
        // Member pointers let one loop compare every reported field bit for bit.
        for (const auto field :
             {&SectionParameters::Area, &SectionParameters::OuterArea,
              &SectionParameters::HolesArea, &SectionParameters::xc, &SectionParameters::yc,
              &SectionParameters::Jxc, &SectionParameters::Jyc, &SectionParameters::Jxyc,
              &SectionParameters::Jp, &SectionParameters::Zxc, &SectionParameters::Zyc,
              &SectionParameters::Zpc, &SectionParameters::kx, &SectionParameters::ky,
              &SectionParameters::Angle, &SectionParameters::Jaxis, &SectionParameters::Zaxis}) {
            EXPECT_TRUE(SameBits(a.*field, b.*field)) << a.*field << " vs " << b.*field;
        }
        ASSERT_LT(failures, 5) << "stopping after repeated mismatches";
    }
}

TEST(StripIntegral, ManyCrossingsOnOneStripLine) {
    // 300 teeth: 600 crossings on every middle line through the teeth.
    const std::vector<Contour> contours{figures::Comb(300)};
    const ContourIntegrals engine = IntegrateContour(contours[0]);
    const ContourIntegrals literal = reference::IntegrateContour(contours[0]);
    // The reference sorts those 600 crossings per line by selection sort, so matching bits check
    // the engine's ordering of many crossings on one line.
    EXPECT_TRUE(SameBits(engine.Ixy, literal.Ixy) && SameBits(engine.Iyy, literal.Iyy));
    EXPECT_NEAR(engine.Area, 599 * 10 + 300 * 1, 1e-8);
    exact::ExpectWithinTolerance(ComputeSectionParameters(contours, 0, {}),
                                 exact::Expect(contours, 0));
}

TEST(StripIntegral, ManyDistinctVertexHeights) {
    // 5,000 distinct heights: more strip levels than a fixed 2N + 1 list.
    const std::vector<Contour> contours{figures::Sawtooth(5000)};
    exact::ExpectWithinTolerance(ComputeSectionParameters(contours, 0, {}),
                                 exact::Expect(contours, 0));
}

TEST(StripIntegral, MoreVerticesThanASixteenBitCounter) {
    const std::vector<Contour> contours{figures::Wobbly(40000, 100)};
    // Checked first so that the figure really exceeds a signed 16-bit count before the test relies
    // on it.
    ASSERT_GT(contours[0].points.size(), 32767u);
    exact::ExpectWithinTolerance(ComputeSectionParameters(contours, 0, {}),
                                 exact::Expect(contours, 0));
    // Centre inside (1) and a point at 120 outside (0): the inside test must stay right with more
    // than 32767 vertices.
    EXPECT_EQ(PointInContour(contours[0], 0, 0), 1);
    EXPECT_EQ(PointInContour(contours[0], 0, 120), 0);
    EXPECT_TRUE(IsProperLoop(contours[0]));
}

}  // namespace
}  // namespace vantric::geometry
