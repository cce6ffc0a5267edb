/*
 * Tests the hole search on a 100 by 50 plate. Candidates keeps only the contours that
 * IsHoleCandidate accepts against the outer at index 0. SearchHoles then appends each hole it
 * finds to the area vector after the outer, and HoleAreas reads them back from index 1 onwards.
 * Each search test checks that the search ends Done and which hole areas it appended.
 */
#include "vantric/geometry/hole_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figures.h"
#include "vantric/geometry/angle.h"
#include "vantric/geometry/strip_integral.h"

namespace vantric::geometry {
namespace {

// An open two-vertex contour with no circle.
Contour Line(double x1, double y1, double x2, double y2) {
    return Contour{{{x1, y1}, {x2, y2}}, {}};
}

// The outer plate 0 ... 100 by 0 ... 50, already found.
std::vector<Contour> Plate() {
    return {figures::Rectangle(0, 0, 100, 50)};
}

// Accepted contours are moved out of `contours`, and refused ones are dropped.
std::vector<Contour> Candidates(const std::vector<Contour>& area, std::vector<Contour> contours) {
    std::vector<Contour> candidates;
    for (Contour& c : contours) {
        if (IsHoleCandidate(c, area, 0)) {
            candidates.push_back(std::move(c));
        }
    }
    return candidates;
}

// The areas of the holes found, in the order found, rounded to 1e-6.
std::vector<double> HoleAreas(const std::vector<Contour>& area) {
    std::vector<double> areas;
    for (std::size_t i = 1; i < area.size(); ++i) {
        // Rounding to 1e-6 lets exact areas such as 900 compare equal despite the integration's
        // small error.
        areas.push_back(std::round(IntegrateContour(area[i]).Area * 1e6) / 1e6);
    }
    return areas;
}

TEST(HoleSearch, NestedIslandsGiveOnlyTheOuterOneAsAHole) {
    std::vector<Contour> area = Plate();
    std::vector<Contour> candidates =
        Candidates(area, {figures::Rectangle(10, 10, 30, 30), figures::Rectangle(15, 15, 10, 10)});
    // Both squares pass the candidate test, so it is the search that must leave out the inner one,
    // which lies inside the first hole.
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(SearchHoles(area, 0, candidates, {}), HoleSearchEnd::Done);
    EXPECT_EQ(HoleAreas(area), (std::vector<double>{900}));
}

TEST(HoleSearch, IslandsOfSeparateLinesAndSeveralClusters) {
    std::vector<Contour> area = Plate();
    std::vector<Contour> candidates =
        Candidates(area, {Line(60, 10, 80, 10), Line(80, 10, 80, 20), Line(80, 20, 60, 20),
                          Line(60, 20, 60, 10), figures::Rectangle(10, 10, 20, 20),
                          figures::Rectangle(20, 20, 20, 20)});
    EXPECT_EQ(SearchHoles(area, 0, candidates, {}), HoleSearchEnd::Done);
    // The two overlapping squares make one cluster, its outline an octagon
    // of 700; the four lines a rectangle of 200.
    EXPECT_EQ(HoleAreas(area), (std::vector<double>{200, 700}));
}

TEST(HoleSearch, StrayCentreLineIsNoHoleAndDropsNoOtherHole) {
    std::vector<Contour> area = Plate();
    std::vector<Contour> candidates =
        Candidates(area, {Line(5, 25, 95, 25), figures::Rectangle(40, 30, 10, 10)});
    EXPECT_EQ(SearchHoles(area, 0, candidates, {}), HoleSearchEnd::Done);
    EXPECT_EQ(HoleAreas(area), (std::vector<double>{100}));
}

TEST(HoleSearch, AnUntraceableCandidateDoesNotEndTheSearch) {
    std::vector<Contour> area = Plate();
    // A loop of more vertices than a walk may hold, right of a square.
    std::vector<Point> ring;
    for (int k = 0; k < 2100; ++k) {
        const double t = k * TwoPi / 2100;
        ring.push_back({80 + 5 * std::cos(t), 25 + 5 * std::sin(t)});
    }
    std::vector<Contour> candidates =
        Candidates(area, {figures::Closed(ring), figures::Rectangle(10, 10, 10, 10)});
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(SearchHoles(area, 0, candidates, {}), HoleSearchEnd::Done);
    // Only the square's 10 by 10 is found. The ring gives no hole, and the search still reports
    // Done.
    EXPECT_EQ(HoleAreas(area), (std::vector<double>{100}));
}

TEST(HoleSearch, CandidatesTouchingTheOuterOrAFoundIslandAreRefused) {
    std::vector<Contour> area = Plate();
    area.push_back(figures::Rectangle(60, 10, 10, 10));              // an island met on the way out
    EXPECT_FALSE(IsHoleCandidate(Line(0, 10, 20, 10), area, 0));     // on the outer
    EXPECT_FALSE(IsHoleCandidate(Line(120, 10, 130, 10), area, 0));  // outside
    EXPECT_FALSE(IsHoleCandidate(figures::Rectangle(60, 10, 10, 10), area, 0));  // the island
    // A line clear of both the outer and the island is accepted, even though it encloses nothing
    // by itself.
    EXPECT_TRUE(IsHoleCandidate(Line(10, 10, 20, 10), area, 0));
}

}  // namespace
}  // namespace vantric::geometry
