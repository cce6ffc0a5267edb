/*
 * Drives the tool's "By Closed Graphic" pick through BoundaryTest. Each test builds graphics in
 * the host drawing, clicks with Pick, then reads four things: the session's stored sections, the
 * dialogs the user stub was shown, the message boxes and the dropped-pick log. An accepted pick
 * stores a section with one contour per piece, outer contour first, and adds a fill and a centroid
 * point at the top level. A refused or failed pick leaves a message and a logged reason and stores
 * no section. Several tests also check that the picked graphic's snapshot is unchanged and that no
 * temporary chain stays in the store.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "pick_fixture.h"
#include "platform_ui/event_log.h"
#include "vantric/geometry/strip_integral.h"
#include "vantric/section_picks.h"

namespace vantric::testing {
namespace {

namespace kinds = korvane::host::kinds;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// A 10 x 10 plate of area 100 and two 2 x 2 holes of area 4 each. The holes lie inside the plate,
// apart from each other and from its edges.
const Piece kPlate = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const Piece kHoleA = {{2, 2}, {4, 2}, {4, 4}, {2, 4}};
const Piece kHoleB = {{6, 6}, {8, 6}, {8, 8}, {6, 8}};

// Message lines as Messages joins them, "title: text". In these tests kNotValid follows a refused
// graphic, kNotSelected a click on nothing, and kCannotPerform a figure whose properties cannot be
// computed.
constexpr const char* kNotValid =
    "Geometric Parameters: Selected object is not valid for this operation.";
constexpr const char* kNotSelected =
    "Geometric Parameters: The object is not selected. Please, try selecting it again.";
constexpr const char* kCannotPerform =
    "Geometric Parameters: Operation can not be performed with these objects.";

// Adds readers of the UI log and of the session's sections to BoundaryTest. Each reads the current
// state, so its result covers every pick made before the call.
class PickClosedGraphicTest : public BoundaryTest {
  protected:
    // Every message box shown, as "title: text".
    static std::vector<std::string> Messages() {
        std::vector<std::string> messages;
        for (const auto& entry : korvane::ui::Log().OfKind(korvane::ui::LogKind::MessageBox)) {
            messages.push_back(entry.title + ": " + entry.text);
        }
        return messages;
    }

    // Why each refused or failed pick gave up, as it left it in the log.
    static std::vector<std::string> Reasons() {
        std::vector<std::string> reasons;
        for (const auto& entry : korvane::ui::Log().OfKind(korvane::ui::LogKind::Dropped)) {
            // The log also holds drops from other operations; the "during" text keeps only this
            // pick's reasons.
            if (entry.during == "closed-graphic pick") reasons.push_back(entry.text);
        }
        return reasons;
    }

    const SectionRecord& Section(std::size_t i) {
        // The session indexes sections by a 32-bit integer, so the test's size_t index is cast.
        return Session().sections.At(static_cast<std::int32_t>(i));
    }
    // The area of contour k of section i.
    double Area(std::size_t i, std::size_t k) { return Section(i).contours.at(k).integrals.Area; }

    // The user's graphics followed by the fill and the centroid point of
    // every stored section, in the order made.
    std::vector<GraphicId> UserGraphicsAndMarks(const std::vector<GraphicId>& drawn) {
        // For one rectangle r whose section is s, the list is {r, s.fill, s.marker}. Compared in
        // order with the top level, this requires each section's fill to come just before its
        // marker, after the user's graphics.
        std::vector<GraphicId> expected = drawn;
        for (const SectionRecord& s : Session().sections.Records()) {
            expected.push_back(s.FillGraphicId);
            expected.push_back(s.MarkerGraphicId);
        }
        return expected;
    }

    // No chain made for a pick is left anywhere in the drawing.
    void ExpectNoTemporaryGraphics() {
        // Any record still carrying the skip flag after a pick counts as a chain the pick failed
        // to remove.
        for (const korvane::host::GraphicRecord* record : drawing->Store().Records()) {
            EXPECT_FALSE(record->skip) << "graphic " << record->id << " was left behind";
        }
    }
};

TEST_F(PickClosedGraphicTest, RectangleIsItsOwnOuterContourAndGetsAFillOfItsOwn) {
    const GraphicId rectangle = Outline({{{0, 0}, {10, 0}, {10, 20}, {0, 20}}});
    korvane::Placement placement;
    placement.m[3] = 5;  // moved along x
    G(rectangle)->SetPlacement(placement);
    const GraphicSnapshot before = Snapshot(rectangle);
    // A closed four-corner outline holds five vertices, and the contour taken from it keeps all
    // five.
    ASSERT_EQ(VerticesOf(rectangle).size(), 5u);

    Pick(5, 0);
    ASSERT_EQ(Session().sections.Count(), 1);
    const SectionRecord& s = Section(0);
    ASSERT_EQ(s.contours.size(), 1u);
    EXPECT_EQ(s.contours[0].contour.points.size(), 5u);
    // The area is 10 x 20 = 200; the placement moves the rectangle but does not change its area.
    EXPECT_NEAR(s.contours[0].integrals.Area, 200, 1e-9);

    // The fill is a new graphic with the rectangle's outline and placement.
    const GraphicId fill = s.FillGraphicId;
    EXPECT_NE(fill, rectangle);
    const korvane::host::GraphicRecord& f = *Record(fill);
    EXPECT_EQ(f.Name(), "Section");
    EXPECT_TRUE(f.closed);
    EXPECT_EQ(f.vertices, VerticesOf(rectangle));
    EXPECT_EQ(f.PlacementOrIdentity(), placement);
    EXPECT_EQ(Property(fill, "PenColor").AsInt32(), kBlack);
    EXPECT_EQ(Property(fill, "PenWidth").AsDouble(), 0.01);
    EXPECT_EQ(Property(fill, "Thickness").AsDouble(), 0.0);
    EXPECT_EQ(Property(fill, "BrushColor").AsInt32(), kYellow);  // the section on show

    // The pick only reads the rectangle: its whole snapshot, placement included, is as before.
    EXPECT_EQ(Snapshot(rectangle), before);
    EXPECT_THAT(drawing->Store().TopLevel(), ElementsAreArray(UserGraphicsAndMarks({rectangle})));
    ASSERT_EQ(user->opened.size(), 1u);
    // The area 200 is shown in the tool style as mantissa "2.0000" with exponent 2 and the squared
    // drawing unit.
    EXPECT_EQ(user->opened[0].Find("AreaFull")->caption, "2.0000");
    EXPECT_EQ(user->opened[0].Find("StAreaFull")->caption, "*10^2 in^2");
    EXPECT_THAT(Messages(), IsEmpty());
}

struct PiecesCase {
    const char* name;
    std::vector<Piece> pieces;
};

void PrintTo(const PiecesCase& c, std::ostream* os) {
    *os << c.name;
}

class OuterContourCases : public PickClosedGraphicTest,
                          public ::testing::WithParamInterface<PiecesCase> {};

// Holes drawn as pen-up pieces of one graphic, in any order: the contour
// that holds the others' first vertices is the outer one.
TEST_P(OuterContourCases, HolesAreSubtractedFromTheOuterContour) {
    const std::vector<Piece>& pieces = GetParam().pieces;
    Outline(pieces);
    Pick(5, 0);
    ASSERT_EQ(Session().sections.Count(), 1);
    const SectionRecord& s = Section(0);
    ASSERT_EQ(s.contours.size(), pieces.size());
    // contours[0] spans the plate's x range 0..10 whatever the drawing order, so it is the outer
    // contour.
    EXPECT_EQ(geometry::Bounds(s.contours[0].contour)->minX, 0);
    EXPECT_EQ(geometry::Bounds(s.contours[0].contour)->maxX, 10);
    // Each hole is 2 x 2, so with three pieces the holes total 8 and the net area is 92.
    const double holes = 4.0 * static_cast<double>(pieces.size() - 1);
    EXPECT_NEAR(Area(0, 0), 100, 1e-9);
    ASSERT_EQ(user->opened.size(), 1u);
    // AreaHoles shows the holes' total: 4 for one hole, 8 for two.
    EXPECT_EQ(user->opened[0].Find("AreaHoles")->caption, pieces.size() == 2 ? "4.0000" : "8.0000");
    EXPECT_NEAR(Area(0, 0) - Area(0, 1) - (pieces.size() == 3 ? Area(0, 2) : 0), 100 - holes, 1e-9);
    ExpectNoTemporaryGraphics();
}

// The plate comes first, in the middle or last, so the outer contour has to be found by
// containment and not by its position.
INSTANTIATE_TEST_SUITE_P(Outlines, OuterContourCases,
                         ::testing::Values(PiecesCase{"OuterThenHole", {kPlate, kHoleA}},
                                           PiecesCase{"HoleThenOuter", {kHoleA, kPlate}},
                                           PiecesCase{"OuterThenHoles", {kPlate, kHoleA, kHoleB}},
                                           PiecesCase{"HoleOuterHole", {kHoleB, kPlate, kHoleA}},
                                           PiecesCase{"HolesThenOuter", {kHoleA, kHoleB, kPlate}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PickClosedGraphicTest, CirclesCurvesAndTextsAreComputedFromTheOutlineTheyShow) {
    const GraphicId circle = kinds::AddCircle(*drawing, kinds::Circle({30, 0}, 1));
    // (31, 0) lies on the rim of the unit circle centred at (30, 0).
    Pick(31, 0);
    ASSERT_EQ(Session().sections.Count(), 1);
    EXPECT_EQ(Section(0).contours[0].contour.points.size(), 61u);
    EXPECT_EQ(Record(Section(0).FillGraphicId)->vertices.size(), 61u);
    // A 60-sided polygon inscribed in the unit circle has area 30 sin 6° ≈ 3.1359, which is 0.0057
    // below pi and inside the 0.006 tolerance.
    EXPECT_NEAR(Area(0, 0), std::numbers::pi, 0.006);

    const GraphicId curve = kinds::AddCurve(*drawing, {{50, 0}, {56, 2}, {53, 6}}, true);
    // The closed curve is computed from the polyline it shows, its first child, so the expected
    // contour is built from that child's vertices.
    const GraphicId polyline = Record(curve)->children[0];
    Pick(50, 0);
    ASSERT_EQ(Session().sections.Count(), 2);
    geometry::Contour expected;
    for (const VertexRecord& v : VerticesOf(polyline)) expected.points.push_back({v.x, v.y});
    EXPECT_EQ(Section(1).contours[0].contour, expected);
    EXPECT_NEAR(Area(1, 0), geometry::IntegrateContour(expected).Area, 1e-9);

    // "O": its outline with its counter as a hole.
    const GraphicId text =
        kinds::AddTextOutline(*drawing, {.text = "O", .anchor = {70, 0}, .height = 10});
    // Clicking the glyph's first vertex puts the click on the outline, wherever the text builder
    // places it.
    const VertexRecord onGlyph = VerticesOf(Record(text)->children[0])[0];
    Pick(onGlyph.x, onGlyph.y);
    ASSERT_EQ(Session().sections.Count(), 3);
    EXPECT_EQ(Section(2).contours.size(), 2u);
    // The counter of "O" is stored as the second contour, with an area between zero and the
    // outline's own.
    EXPECT_GT(Area(2, 1), 0);
    EXPECT_LT(Area(2, 1), Area(2, 0));

    EXPECT_THAT(Messages(), IsEmpty());
    // Graphics were added between picks, so at the top level they alternate with the marks; only
    // the set is compared.
    EXPECT_THAT(drawing->Store().TopLevel(),
                UnorderedElementsAreArray(UserGraphicsAndMarks({circle, curve, text})));
    ExpectNoTemporaryGraphics();
}

// Types that can bound a figure, refused for what the graphic is: a polyline
// of two pieces, an open outline, a skip-flagged outline, a plain text, and
// anything named as the tool names its fills.
TEST_F(PickClosedGraphicTest, FullTurnArcIsPickedLikeACircle) {
    // The arc sweeps a full turn from 0.3 radians, so its ends meet and it is taken as a closed
    // figure.
    const GraphicId arc =
        kinds::AddArc(*drawing, kinds::CircularArc({30, 0}, 1, 0.3, 0.3 + 6.28318530718));
    Pick(31, 0);
    ASSERT_EQ(Session().sections.Count(), 1);
    EXPECT_EQ(Section(0).contours.size(), 1u);
    EXPECT_TRUE(geometry::IsClosed(Section(0).contours[0].contour));
    EXPECT_NEAR(Area(0, 0), std::numbers::pi, 0.006);
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_THAT(drawing->Store().TopLevel(), ElementsAreArray(UserGraphicsAndMarks({arc})));
}

TEST_F(PickClosedGraphicTest, RelativeAxisAcrossTheOutlineIsNotPicked) {
    const GraphicId plate = Outline({{{0, 0}, {40, 0}, {40, 30}, {0, 30}}});
    Pick(-100, -100);  // starts the tool; nothing there
    Command(LocalMenu::kRelativeAxis);
    // In relative-axis mode these two clicks give the axis end points, across the plate at y = 15.
    Pick(-5, 15);
    Pick(45, 15);
    ASSERT_TRUE(tool->AxisLine().Exists());
    // Where the newer axis line crosses the outline.
    Pick(0, 15);
    // The click at (0, 15) lies on both the axis and the plate's left edge, yet the plate is
    // picked: its area is 40 x 30 = 1200.
    ASSERT_EQ(Session().sections.Count(), 1);
    EXPECT_NEAR(Area(0, 0), 1200, 1e-9);
    // The only kNotSelected comes from the empty click at (-100, -100).
    EXPECT_THAT(Messages(), ElementsAre(kNotSelected));
    // The axis runs along y = 15, which is the plate's centroid height, so the moment about it
    // equals Jxc.
    EXPECT_EQ(user->opened.back().Find("Jaxis")->caption, user->opened.back().Find("Jxc")->caption);
    EXPECT_THAT(drawing->Store().TopLevel(), ElementsAreArray(UserGraphicsAndMarks({plate})));
}

TEST_F(PickClosedGraphicTest, GraphicsThatCannotBoundAFigureAreRefused) {
    const Piece square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    // Shifts a piece along x, so that each refused graphic sits 10 units from the one before.
    auto at = [](double dx, const Piece& piece) {
        Piece moved = piece;
        for (korvane::Point2& p : moved) p.x += dx;
        return moved;
    };
    const GraphicId twoPieces =
        kinds::AddPolyline(*drawing, {at(0, square), at(0, {{1, 1}, {2, 1}, {2, 2}})}, true);
    const GraphicId open = Outline({at(10, square)}, false);
    const GraphicId skipped = kinds::AddOutline(*drawing, {at(20, square)}, true, {.skip = true});
    kinds::AddText(*drawing, {.text = "T", .anchor = {30, 0}});
    const GraphicId named =
        kinds::AddOutline(*drawing, {at(40, square)}, true, {.name = "Section"});
    const std::vector<GraphicId> before = drawing->Store().TopLevel();
    // The clicks at 2, 12, 22 and 42 fall on the squares' bottom edges; the click at 30 falls on
    // the text's anchor.
    for (double x : {2, 12, 22, 30, 42}) Pick(x, 0);
    EXPECT_THAT(Messages(), ElementsAreArray(std::vector<std::string>(5, kNotValid)));
    EXPECT_EQ(Session().sections.Count(), 0);
    // A refused pick adds nothing to the top level, neither a fill nor a chain.
    EXPECT_EQ(drawing->Store().TopLevel(), before);
    const auto id = [](GraphicId graphic) { return std::to_string(graphic); };
    // One reason for each click, in click order; only the text's reason is matched loosely.
    EXPECT_THAT(Reasons(),
                ElementsAre("KRV50Polyline " + id(twoPieces) + " has more than one piece",
                            "GRAPHIC " + id(open) + " is not closed",
                            "GRAPHIC " + id(skipped) + " is kept out of boundary searches",
                            HasSubstr("TEXT"),
                            "GRAPHIC " + id(named) + " is the fill of a section already picked"));
}

// Closed, so that only the type can refuse them.
TEST_F(PickClosedGraphicTest, EveryTypeThatIsNeverABoundaryIsRefused) {
    // The unordered assertion below ties this list to the types the builders actually made, so a
    // builder that makes some other type fails before any pick.
    const std::vector<std::string> refusedTypes = {
        "KRV30POINT",  "KRV25DimLin",  "KRV25DimDat",  "KRV25DimAng",    "KRV25DimRad",
        "KRV25DimDia", "KRV25DimLead", "KR_Multiline", "KRV40CUBE",      "KRV40SPHERE",
        "KRV40LOFT",   "KRV40EXTRUDE", "KRV40SPIN",    "KRV60ACISSOLID", "SURFACE",
        "INSERT",      "3DMESH",       "KRV70Region",  "KRV60Wall"};
    std::vector<korvane::Point2> clicks;
    // Marks the graphic closed and records where to click it, so that only its type can cause the
    // refusal.
    auto place = [&](GraphicId id, korvane::Point2 click) {
        G(id)->SetClosed(korvane::kTrue);
        clicks.push_back(click);
    };
    double x = 0;
    place(kinds::AddPoint(*drawing, {x, 0}), {x, 0});
    for (kinds::DimensionKind dimension :
         {kinds::DimensionKind::Linear, kinds::DimensionKind::Datum, kinds::DimensionKind::Angular,
          kinds::DimensionKind::Radial, kinds::DimensionKind::Diameter,
          kinds::DimensionKind::Leader}) {
        x += 10;
        std::vector<korvane::Point2> points = {{x, 0}, {x + 4, 0}, {x + 4, 4}, {x, 4}};
        // The square's corners are cut to the count each dimension kind takes: three for linear,
        // four for angular, two for the rest.
        points.resize(dimension == kinds::DimensionKind::Linear    ? 3
                      : dimension == kinds::DimensionKind::Angular ? 4
                                                                   : 2);
        place(kinds::AddDimension(*drawing, dimension, points), {x, 0});
    }
    for (const std::string& type : kinds::PlaceholderTypeNames()) {
        x += 10;
        place(kinds::AddPlaceholder(*drawing, type, {{x, 0}, {x + 4, 0}, {x + 4, 4}}, true),
              {x, 0});
    }
    x += 10;
    place(kinds::AddRegion(*drawing, {{x, 0}, {x + 4, 0}, {x + 4, 4}}), {x, 0});
    x += 10;
    place(kinds::AddWall(*drawing,
                         {.path = {{x, 0}, {x + 4, 0}, {x + 4, 4}}, .closed = true, .width = 1}),
          {x + 2, 0.5});

    std::vector<std::string> built;
    for (GraphicId id : drawing->Store().TopLevel()) built.push_back(Record(id)->typeName);
    ASSERT_THAT(built, ::testing::UnorderedElementsAreArray(refusedTypes));
    // Clicks follow build order, so the messages line up one for one with refusedTypes.
    for (const korvane::Point2& click : clicks) Pick(click.x, click.y);
    EXPECT_THAT(Messages(),
                ElementsAreArray(std::vector<std::string>(refusedTypes.size(), kNotValid)));
    EXPECT_EQ(Session().sections.Count(), 0);
}

TEST_F(PickClosedGraphicTest, ClickingASectionFillOrNothingIsRefused) {
    Outline({kPlate});
    Pick(5, 0);
    ASSERT_EQ(Session().sections.Count(), 1);
    // The fill lies on the plate's outline and is newer: it is picked first.
    Pick(5, 0);
    Pick(5, 3);  // inside the plate, away from its outline and centroid point
    // The fill is refused as a graphic (kNotValid); the empty click inside the plate gets
    // kNotSelected.
    EXPECT_THAT(Messages(), ElementsAre(kNotValid, kNotSelected));
    EXPECT_THAT(Reasons(), ElementsAre(HasSubstr("is the fill of a section already picked"),
                                       "nothing to pick at (5, 3)"));
    EXPECT_EQ(Session().sections.Count(), 1);
}

TEST_F(PickClosedGraphicTest, FigureThatCannotBeComputedLeavesNoFill) {
    // Out and back along one edge: closed, but without area.
    const GraphicId flat = Outline({{{0, 0}, {5, 0}}});
    // A circle of radius 0 is closed but encloses nothing.
    const GraphicId dot = kinds::AddCircle(*drawing, kinds::Circle({20, 0}, 0));
    Pick(2.5, 0);
    Pick(20, 0);
    // Both figures reach the computation and fail there, so neither gets kNotValid.
    EXPECT_THAT(Messages(), ElementsAre(kCannotPerform, kCannotPerform));
    EXPECT_EQ(Session().sections.Count(), 0);
    EXPECT_THAT(drawing->Store().TopLevel(), ElementsAre(flat, dot));
    // No dialog is opened for a figure that was not computed.
    EXPECT_TRUE(user->opened.empty());
    // Why, as the pick left it in the log.
    const std::vector<std::string> reasons = Reasons();
    ASSERT_EQ(reasons.size(), 2u);
    EXPECT_THAT(reasons[0], HasSubstr("area"));
    EXPECT_THAT(reasons[1], HasSubstr("cannot be computed"));
}

TEST_F(PickClosedGraphicTest, SteppingBackAndStoppingLeaveThePickedGraphicAsItWas) {
    const GraphicId plate = Outline({kPlate, kHoleA, kHoleB});
    const GraphicSnapshot before = Snapshot(plate);

    Pick(5, 0);
    ASSERT_EQ(Session().sections.Count(), 1);
    // Stepping back removes the section together with its fill and its centroid point.
    Command(0);  // "One Step Back"
    EXPECT_EQ(Session().sections.Count(), 0);
    EXPECT_THAT(drawing->Store().TopLevel(), ElementsAre(plate));
    EXPECT_EQ(Snapshot(plate), before);

    Pick(5, 0);
    Pick(5, 0.0);  // refused: the fill lies on top
    ASSERT_EQ(Session().sections.Count(), 1);
    Command(5);  // "Cancel" stops the tool and erases every mark
    EXPECT_FALSE(ToolActive());
    EXPECT_THAT(drawing->Store().TopLevel(), ElementsAre(plate));
    // Neither the step back nor the cancel touched the plate or its children.
    EXPECT_EQ(Snapshot(plate), before);
    ExpectNoTemporaryGraphics();
}

TEST_F(PickClosedGraphicTest, WorksWithoutAPickingViewOnlyThroughTheSession) {
    // The routine itself, as MouseDown calls it: nothing under the click.
    SectionSession& session = Session();
    // These session fields are set by hand, as the tool would set them before calling the routine.
    session.drawing = drawing;
    session.graphics = drawing->Graphics();
    session.view = picking;
    // Nothing lies under (0, 0) yet, so the routine returns false and shows kNotSelected.
    EXPECT_FALSE(PickClosedGraphic(session, 0, 0));
    EXPECT_THAT(Messages(), ElementsAre(kNotSelected));
    Outline({kPlate});
    // (0, 5) lies on the plate's left edge, so the same session now picks it.
    EXPECT_TRUE(PickClosedGraphic(session, 0, 5));
}

}  // namespace
}  // namespace vantric::testing
