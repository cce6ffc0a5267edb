#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

#include "view_fixture.h"

namespace korvane::host::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Picks at the origin; the view's pixel is 0.1 world units.
constexpr double kAperture = 0.25;
constexpr double kJust = 1e-9;

struct BandCase {
    const char* name;
    // The segment, and the aperture of the pick at the origin (0: default).
    Point2 a;
    Point2 b;
    double aperture;
    bool found;
};

// Rows print as their name in test listings.
void PrintTo(const BandCase& row, std::ostream* out) {
    *out << row.name;
}

class ApertureBand : public ViewFixture, public ::testing::WithParamInterface<BandCase> {};

TEST_P(ApertureBand, FindsALineExactlyWhenItPassesWithinTheAperture) {
    const BandCase& c = GetParam();
    const GraphicPtr line = AddLine(c.a.x, c.a.y, c.b.x, c.b.y);
    if (c.found) {
        EXPECT_THAT(At(0, 0, c.aperture), ElementsAre(line->ID()));
    } else {
        EXPECT_THAT(At(0, 0, c.aperture), IsEmpty());
    }
}

constexpr double kDiagonal = kAperture / std::numbers::sqrt2;
// The default aperture: four pixels of 0.1.
constexpr double kDefault = 0.4;

INSTANTIATE_TEST_SUITE_P(
    Lines, ApertureBand,
    ::testing::Values(
        BandCase{
            "AboveJustInside", {-5, kAperture - kJust}, {5, kAperture - kJust}, kAperture, true},
        BandCase{
            "AboveJustOutside", {-5, kAperture + kJust}, {5, kAperture + kJust}, kAperture, false},
        BandCase{"VerticalJustInside",
                 {-kAperture + kJust, -5},
                 {-kAperture + kJust, 5},
                 kAperture,
                 true},
        BandCase{"VerticalJustOutside",
                 {-kAperture - kJust, -5},
                 {-kAperture - kJust, 5},
                 kAperture,
                 false},
        // The nearest point is the end: the distance is to the end, not to
        // the line through it.
        BandCase{"EndJustInside", {kAperture - kJust, 0}, {9, 0}, kAperture, true},
        BandCase{"EndJustOutside", {kAperture + kJust, 0}, {9, 0}, kAperture, false},
        BandCase{"BeyondTheEndOfANearLine", {0.3, 0.01}, {9, 0.01}, kAperture, false},
        BandCase{"DiagonalJustInside",
                 {kDiagonal - kJust - 5, kDiagonal - kJust + 5},
                 {kDiagonal - kJust + 5, kDiagonal - kJust - 5},
                 kAperture,
                 true},
        BandCase{"DiagonalJustOutside",
                 {kDiagonal + kJust - 5, kDiagonal + kJust + 5},
                 {kDiagonal + kJust + 5, kDiagonal + kJust - 5},
                 kAperture,
                 false},
        BandCase{"DefaultApertureInside", {-5, kDefault - kJust}, {5, kDefault - kJust}, 0, true},
        BandCase{"DefaultApertureOutside", {-5, kDefault + kJust}, {5, kDefault + kJust}, 0, false},
        BandCase{"ThroughThePoint", {-1, -1}, {1, 1}, kAperture, true}),
    [](const auto& row) { return std::string(row.param.name); });

using Picks = ViewFixture;

TEST_F(Picks, DefaultApertureFollowsTheScale) {
    const GraphicPtr line = AddLine(-5, 0.6, 5, 0.6);
    EXPECT_THAT(At(0, 0, 0), IsEmpty());
    view->SetScale(120);  // 0.2 per pixel: four pixels reach 0.8.
    EXPECT_THAT(At(0, 0, 0), ElementsAre(line->ID()));
}

TEST_F(Picks, ReturnNewestFirst) {
    const GraphicPtr first = AddLine(-1, 0, 1, 0);
    const GraphicPtr second = AddLine(0, -1, 0, 1);
    const GraphicPtr third = AddLine(-1, -1, 1, 1);
    AddLine(5, 5, 6, 6);
    first->Move(0, 0.01, 0);
    EXPECT_THAT(At(0, 0, kAperture), ElementsAre(third->ID(), second->ID(), first->ID()));
    EXPECT_THAT(Circle(0, 0, 0.5), ElementsAre(third->ID(), second->ID(), first->ID()));
    EXPECT_THAT(Rect(-0.1, -0.1, 0.1, 0.1), ElementsAre(third->ID(), second->ID(), first->ID()));
}

TEST_F(Picks, TestTheOutlineNotTheInterior) {
    // A closed square around the point, its closing edge drawn by the flag.
    const GraphicPtr square = AddChain(graphics, {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
    EXPECT_THAT(At(0, 0, kAperture), IsEmpty());
    EXPECT_THAT(At(-2.1, 0, kAperture), IsEmpty());  // no closing edge yet
    square->SetClosed(kTrue);
    EXPECT_THAT(At(-2.1, 0, kAperture), ElementsAre(square->ID()));
    EXPECT_THAT(Circle(0, 0, 1.9), IsEmpty());
    EXPECT_THAT(Rect(-1, -1, 1, 1), IsEmpty());
}

TEST_F(Picks, DoNotFindTheJumpOfALiftedPen) {
    const GraphicPtr g = graphics->Add(kKindGraphic, "");
    g->Vertices()->Add(-5, -1, 0, kTrue);
    g->Vertices()->Add(-3, -1, 0, kTrue);
    g->Vertices()->Add(3, 1, 0, kFalse);  // the pen lifts on the way here
    g->Vertices()->Add(5, 1, 0, kTrue);
    EXPECT_THAT(At(0, 0, kAperture), IsEmpty());
    EXPECT_THAT(At(4, 1, kAperture), ElementsAre(g->ID()));
    EXPECT_THAT(At(-4, -1, kAperture), ElementsAre(g->ID()));
}

TEST_F(Picks, FindTheTopLevelGraphicThroughItsChildren) {
    const GraphicPtr group = graphics->Add(kKindGroup, "");
    AddChain(group->Graphics(), {{2, 0}, {3, 0}});
    const GraphicPtr curve = AddOfType("KRV30CURVE");
    // The curve's own vertices are its control points; its child holds the
    // computed polyline.
    curve->Vertices()->Add(0, 5, 0, kTrue);
    curve->Vertices()->Add(10, 5, 0, kTrue);
    AddChain(curve->Graphics(), {{0, 5}, {5, 7}, {10, 5}});

    EXPECT_THAT(At(2.5, 0, kAperture), ElementsAre(group->ID()));
    EXPECT_THAT(At(5, 7, kAperture), ElementsAre(curve->ID()));
    EXPECT_THAT(At(5, 5, kAperture), IsEmpty());
}

TEST_F(Picks, ReachPointMarkersByTheirSize) {
    const GraphicPtr group = graphics->Add(kKindGroup, "");
    const GraphicPtr point = AddOfType("KRV30POINT", group->ID());
    point->Vertices()->Add(0, 0, 0, kTrue);
    Set(point, "$POINTSIZE", Variant(2.0));  // a dot of radius 1
    EXPECT_THAT(At(1.2, 0, 0.2 + kJust), ElementsAre(group->ID()));
    EXPECT_THAT(At(1.2, 0, 0.2 - kJust), IsEmpty());
    EXPECT_THAT(Rect(0.9, 0.9, 5, 5), IsEmpty());  // the dot's box corner only
    EXPECT_THAT(Rect(0.7, 0.7, 5, 5), ElementsAre(group->ID()));
}

TEST_F(Picks, FindSkippedGraphicsToo) {
    const GraphicPtr line = AddLine(-1, 0, 1, 0);
    line->SetSkip(kTrue);
    EXPECT_THAT(At(0, 0, kAperture), ElementsAre(line->ID()));
}

struct CircleCase {
    const char* name;
    // Distance of the graphic's nearest part from the centre minus the
    // radius: negative inside.
    double offset;
    bool found;
};

void PrintTo(const CircleCase& row, std::ostream* out) {
    *out << row.name;
}

class CircleBoundary : public ViewFixture, public ::testing::WithParamInterface<CircleCase> {
  protected:
    static constexpr double kRadius = 3;
    static constexpr Point2 kCentre{1.5, -2.25};
};

TEST_P(CircleBoundary, FindsWhatReachesIntoTheCircle) {
    const double d = kRadius + GetParam().offset;
    const double cx = kCentre.x;
    const double cy = kCentre.y;
    // A line passing above, a line ending to the left, a vertex of a
    // polyline below, a marker to the right, and a circle below whose axis
    // point (an exact vertex of its polygon) is its nearest point.
    const std::vector<GraphicPtr> shapes = {
        AddLine(cx - 5, cy + d, cx + 5, cy + d),
        AddLine(cx - d - 4, cy, cx - d, cy),
        AddChain(graphics, {{cx - 3, cy - d - 3}, {cx, cy - d}, {cx + 3, cy - d - 3}}),
        [&] {
            const GraphicPtr point = AddOfType("KRV30POINT");
            point->Vertices()->Add(cx + d + 0.5, cy, 0, kTrue);
            Set(point, "$POINTSIZE", Variant(1.0));
            return point;
        }(),
        graphics->AddCircle(cx, cy - 10 - d, 0, cx, cy - d, 0),
    };
    for (const GraphicPtr& shape : shapes) {
        const std::vector<std::int32_t> found = Circle(cx, cy, kRadius);
        const bool hit = std::find(found.begin(), found.end(), shape->ID()) != found.end();
        EXPECT_EQ(hit, GetParam().found) << "graphic " << shape->ID();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CircleBoundary,
                         ::testing::Values(CircleCase{"JustInside", -1e-9, true},
                                           CircleCase{"JustOutside", 1e-9, false},
                                           CircleCase{"WellInside", -1, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Picks, FindArcsByTheirCurveAloneInsideAGroupToo) {
    // Half a circle of radius 10 about (50, 0), above its chord from (60, 0)
    // to (40, 0), which is not part of it; and a whole circle of radius 2
    // about (80, 0) as the second child of a group whose first is far away.
    const GraphicPtr arc = AddOfType("ARC");
    drawing->SetCircle(arc->ID(),
                       CircleGeometry{{50, 0, 0}, {60, 0, 0}, 1.0, 0.0, std::numbers::pi});
    const GraphicPtr holder = graphics->Add(kKindGraphic, "");
    AddChain(holder->Graphics(), {{200, 200}, {201, 200}});
    const GraphicPtr ring = AddOfType("CIRCLE", holder->ID());
    drawing->SetCircle(ring->ID(), CircleGeometry{{80, 0, 0}, {82, 0, 0}});

    EXPECT_THAT(At(50, 10, kAperture), ElementsAre(arc->ID()));
    EXPECT_THAT(At(50 + 10 * std::cos(0.3), 10 * std::sin(0.3), kAperture), ElementsAre(arc->ID()));
    EXPECT_THAT(At(50, 0.1, kAperture), IsEmpty());  // on the chord
    EXPECT_THAT(At(50, -10, kAperture), IsEmpty());  // where the other half would be
    EXPECT_THAT(At(80, 2, kAperture), ElementsAre(holder->ID()));
    EXPECT_THAT(At(80, 0, kAperture), IsEmpty());  // the centre
    EXPECT_THAT(Rect(79, -0.5, 81, 0.5), IsEmpty());
    EXPECT_THAT(Rect(79, 1.5, 81, 2.5), ElementsAre(holder->ID()));
    EXPECT_THAT(Rect(45, 9, 55, 11), ElementsAre(arc->ID()));
}

TEST_F(Picks, RectangleFindsALongLineThatCrossesItWithNoVertexInside) {
    // A beam far longer than the pick box, passing through it.
    const GraphicPtr beam = AddLine(-100, 0.05, 100, 0.05);
    const GraphicPtr slanted = AddLine(-50, -50.15, 50, 49.85);  // clips a corner
    const GraphicPtr past = AddLine(-100, 0.2, 100, 0.2);
    const GraphicPtr inside = AddLine(-0.05, -0.05, 0.05, -0.05);
    const double tol = view->Scale() / 40;  // 1.5: a click's tolerance
    EXPECT_THAT(Rect(-0.1, -0.1, 0.1, 0.1), ElementsAre(inside->ID(), slanted->ID(), beam->ID()));
    // Corners in any order.
    EXPECT_THAT(Rect(0.1, 0.1, -0.1, -0.1), ElementsAre(inside->ID(), slanted->ID(), beam->ID()));
    EXPECT_THAT(Rect(30 - tol, 0.05 - tol, 30 + tol, 0.05 + tol),
                ElementsAre(past->ID(), beam->ID()));
    EXPECT_THAT(Rect(-0.1, 0.19, 0.1, 0.2 - kJust), IsEmpty());
    EXPECT_THAT(Rect(-0.1, 0.19, 0.1, 0.2), ElementsAre(past->ID()));
}

TEST_F(Picks, ListItemsGiveTheirGraphic) {
    const GraphicPtr line = AddLine(-1, 0, 1, 0);
    const PickListPtr list = view->PickAt(0, 0, kAperture);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Item(0)->Graphic()->TypeName(), "GRAPHIC");
    EXPECT_EQ(list->Item(0)->Graphic()->Vertices()->Count(), 2);
    EXPECT_THROW(list->Item(1), HostError);
    EXPECT_THROW(list->Item(-1), HostError);
    // A graphic deleted after the pick cannot be handed out.
    line->Delete(-1);
    EXPECT_THROW(list->Item(0), HostError);
}

// The index follows the drawing: each change is seen by the next pick.
TEST_F(Picks, FollowMovesVertexChangesAndDeletes) {
    const GraphicPtr line = AddLine(-1, 0, 1, 0);
    const GraphicPtr other = AddLine(-1, 3, 1, 3);
    line->Move(0, 10, 0);
    EXPECT_THAT(At(0, 0, kAperture), IsEmpty());
    EXPECT_THAT(At(0, 10, kAperture), ElementsAre(line->ID()));

    other->Vertices()->Item(1)->SetX(20);
    EXPECT_THAT(At(15, 3, kAperture), ElementsAre(other->ID()));

    drawing->UserMoveVertex(other->ID(), 0, 30, 3);
    EXPECT_THAT(At(0, 3, kAperture), IsEmpty());
    EXPECT_THAT(At(25, 3, kAperture), ElementsAre(other->ID()));

    line->Delete(-1);
    EXPECT_THAT(At(0, 10, kAperture), IsEmpty());
    EXPECT_THAT(Circle(0, 0, 1000), ElementsAre(other->ID()));
}

TEST_F(Picks, FollowChangesInsideAGraphic) {
    const GraphicPtr group = graphics->Add(kKindGroup, "");
    const GraphicPtr near = AddChain(group->Graphics(), {{0, 0}, {1, 0}});
    EXPECT_THAT(At(40, 40, kAperture), IsEmpty());

    // A child added far away widens its owner; a grandchild too.
    const GraphicPtr inner = group->Graphics()->Add(kKindGroup, "");
    const GraphicPtr far = AddChain(inner->Graphics(), {{40, 40}, {41, 40}});
    EXPECT_THAT(At(40, 40, kAperture), ElementsAre(group->ID()));

    far->Vertices()->Item(0)->SetY(50);
    EXPECT_THAT(At(40, 50, kAperture), ElementsAre(group->ID()));

    inner->Delete(-1);
    EXPECT_THAT(At(40, 50, kAperture), IsEmpty());
    EXPECT_THAT(At(0.5, 0, kAperture), ElementsAre(group->ID()));

    near->Delete(-1);
    EXPECT_THAT(At(0.5, 0, kAperture), IsEmpty());

    // Geometry set on a circle, and a marker's size, are changes too.
    const GraphicPtr circle = graphics->AddCircle(0, 0, 0, 1, 0, 0);
    drawing->SetCircle(circle->ID(), CircleGeometry{{20, 0, 0}, {22, 0, 0}});
    EXPECT_THAT(At(22, 0, kAperture), ElementsAre(circle->ID()));
    const GraphicPtr point = AddOfType("KRV30POINT");
    point->Vertices()->Add(-20, 0, 0, kTrue);
    EXPECT_THAT(At(-18.5, 0, kAperture), IsEmpty());
    Set(point, "$POINTSIZE", Variant(3.0));
    EXPECT_THAT(At(-18.5, 0, kAperture), ElementsAre(point->ID()));
}

TEST_F(Picks, FollowManyChangesAtOnce) {
    // Enough changes between two picks that the index is built again in one
    // pass rather than graphic by graphic.
    std::vector<GraphicPtr> lines;
    for (int i = 0; i < 300; ++i) lines.push_back(AddLine(i, 0, i + 0.5, 0));
    EXPECT_THAT(At(100.25, 0, 0.1), ElementsAre(lines[100]->ID()));
    for (const GraphicPtr& line : lines) line->Move(0, 7, 0);
    lines[200]->Delete(-1);
    EXPECT_THAT(At(100.25, 0, 0.1), IsEmpty());
    EXPECT_THAT(At(100.25, 7, 0.1), ElementsAre(lines[100]->ID()));
    EXPECT_THAT(At(200.25, 7, 0.1), IsEmpty());
    EXPECT_EQ(view->PickRect(-1, 6, 400, 8)->Count(), 299);
}

TEST_F(Picks, OfASecondViewIndexWhatIsAlreadyDrawn) {
    const GraphicPtr line = AddLine(-1, 0, 1, 0);
    const std::shared_ptr<View> second = View::Create(drawing, view->Window());
    EXPECT_THAT(Ids(second->PickAt(0, 0, kAperture)), ElementsAre(line->ID()));
    line->Move(0, 5, 0);
    EXPECT_THAT(Ids(second->PickAt(0, 5, kAperture)), ElementsAre(line->ID()));
}

}  // namespace
}  // namespace korvane::host::testing
