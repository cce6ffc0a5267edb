/*
 * Checks where the beam tool puts piers and loads and what it records on them. The parameterised
 * projection cases test ProjectOntoBeam on its own. The BeamToolTest fixture then drives whole
 * runs: it answers the mode and load dialogs, sends a click, and reads back the new graphic's
 * vertices and properties, its tie to the beam, the undo steps and the dropped reports. Each
 * PlacePier or PlaceLoad has ended its run afterwards, so placements in one test follow each
 * other, and fixture state such as the tie server's failing call number carries from one to the
 * next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "beam_tool_fixture.h"
#include "host_model/graphic.h"
#include "ostrel/beam_model.h"
#include "ostrel/beam_pick.h"
#include "platform_ui/user_actions.h"

namespace ostrel::testing {
namespace {

using korvane::Point2;
using korvane::Variant;
using korvane::ui::Click;
using korvane::ui::Form;
using korvane::ui::TypeText;

// A beam at this angle runs along +y, but its cosine is not exactly zero, so the upright cases
// compare with a 1e-12 tolerance.
constexpr double kRightAngle = std::numbers::pi / 2;

// One ProjectOntoBeam call: the beam's start, length and angle, the click, and the expected
// distance along the beam and foot point; name is both the test suffix and what PrintTo shows.
struct ProjectionCase {
    const char* name;
    Point2 start;
    double length;
    double angle;
    Point2 click;
    double along;
    Point2 point;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const ProjectionCase& c, std::ostream* os) {
    *os << c.name;
}

class Projection : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(Projection, LandsOnTheBeamAtTheFootOfThePerpendicular) {
    const ProjectionCase& c = GetParam();
    // The foot is clamped to the beam. With start (1,2) along +x, BesideTheBeam's click (4,7)
    // gives along 3 at (4,2), BeforeTheStart clamps along to 0, and BeyondTheEnd clamps it to the
    // length 10 at (11,2).
    const BeamProjection p = ProjectOntoBeam(c.start, c.length, c.angle, c.click);
    EXPECT_NEAR(p.along, c.along, 1e-12);
    EXPECT_NEAR(p.point.x, c.point.x, 1e-12);
    EXPECT_NEAR(p.point.y, c.point.y, 1e-12);
}

// In SlopingBeam the direction at 45° is (√2/2, √2/2), so the click (2,0) lies √2 along, at (1,1).
INSTANTIATE_TEST_SUITE_P(
    Clicks, Projection,
    ::testing::Values(
        ProjectionCase{"OnTheBeam", {1, 2}, 10, 0, {4, 2}, 3, {4, 2}},
        ProjectionCase{"BesideTheBeam", {1, 2}, 10, 0, {4, 7}, 3, {4, 2}},
        ProjectionCase{"BeforeTheStart", {1, 2}, 10, 0, {-3, 2.5}, 0, {1, 2}},
        ProjectionCase{"BeyondTheEnd", {1, 2}, 10, 0, {14, 1}, 10, {11, 2}},
        ProjectionCase{"BesideAnUprightBeam", {0, 0}, 10, kRightAngle, {3, 4}, 4, {0, 4}},
        ProjectionCase{"BeyondAnUprightBeam", {0, 0}, 10, kRightAngle, {-1, 12}, 10, {0, 10}},
        ProjectionCase{
            "SlopingBeam", {0, 0}, 10, std::numbers::pi / 4, {2, 0}, std::sqrt(2.0), {1, 1}}),
    [](const auto& row) { return std::string(row.param.name); });

// Builds a load-dialog step: pick the type option, type the left value, type the right value only
// when the dialog enables that field, optionally click ClockWise, then OK. The lambda captures by
// value, so the step can run after the caller's strings are gone.
DialogUser::Step LoadOf(const char* option, std::string left, std::string right = "100.5",
                        bool counterclockwise = false) {
    return [=](Form& f) {
        Click(f[option]);
        TypeText(f["LoadLeft"], left);
        if (f["LoadRight"].Enabled()) TypeText(f["LoadRight"], right);
        // Clicking the checkbox reverses the direction; the CounterclockwiseMoment row expects
        // ClockWise -1 after it.
        if (counterclockwise) Click(f["ClockWise"]);
        Click(f["CmdOK"]);
    };
}

TEST_F(BeamToolTest, PierGoesWhereTheClickProjectsOntoThePickedBeam) {
    const korvane::GraphicPtr beam = AddBeam({1, 2}, 10);
    // The click (4,2.5) projects to (4,2), 3 along the 10-long beam, hence XLocPier 0.3; PierSize
    // 0.3 is 0.03 of that only beam's length.
    PlacePier({4, 2.5});
    // -1 means the tool holds no event sink: the run ended with the placing click.
    EXPECT_EQ(tool->EventCookie(), -1);
    const korvane::GraphicPtr pier = OnlyOfType(kPierProgId);
    ASSERT_TRUE(pier);
    ExpectProperty(pier, "BeamID", Variant(beam->ID()));
    ExpectProperty(pier, "PierSize", 0.3);
    ExpectProperty(pier, "PierType", Variant(std::int16_t{1}));
    ExpectProperty(pier, "LengthBeam", 10.0);
    ExpectProperty(pier, "AngleBeam", 0.0);
    ExpectProperty(pier, "XLocPier", 0.3);
    EXPECT_EQ(Vertex(pier, 0), (Point2{4, 2}));
    EXPECT_TRUE(drawing->TieTable().Tied(beam->ID(), pier->ID()));
    // The pier method regenerates just the new pier, and the view refreshes once.
    EXPECT_THAT(pierMethod->regens, ::testing::ElementsAre(pier->ID()));
    EXPECT_EQ(view->RefreshCount(), 1);
    EXPECT_THAT(Dropped(), ::testing::IsEmpty());
}

// A click near one end, with the expected foot point and XLocPier, which is the distance along
// divided by the length 10.
struct ClampCase {
    const char* name;
    Point2 click;
    Point2 point;
    double along;
};

void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.name;
}

class PierAtTheEnds : public BeamToolTest, public ::testing::WithParamInterface<ClampCase> {};

// Within the pick tolerance (0.8) but past an end, the pier stands on that
// end.
TEST_P(PierAtTheEnds, StandsExactlyOnTheEnd) {
    AddBeam({1, 2}, 10);
    PlacePier(GetParam().click);
    const korvane::GraphicPtr pier = OnlyOfType(kPierProgId);
    ASSERT_TRUE(pier);
    EXPECT_EQ(Vertex(pier, 0), GetParam().point);
    ExpectProperty(pier, "XLocPier", GetParam().along);
}

// Both clicks lie about 0.56 from the nearer end, inside 0.8, but before or past it, so along
// clamps to 0 or to 10.
INSTANTIATE_TEST_SUITE_P(Clicks, PierAtTheEnds,
                         ::testing::Values(ClampCase{"BeforeTheStart", {0.5, 2.25}, {1, 2}, 0.0},
                                           ClampCase{"BeyondTheEnd", {11.5, 1.75}, {11, 2}, 1.0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(BeamToolTest, PierOnAnUprightBeamTakesItsAngle) {
    const korvane::GraphicPtr beam = AddBeam({0, -6}, 10, kRightAngle);
    // The click (0.5,-2) lies 4 along the beam from (0,-6), so the pier stands at (0,-2); the run
    // also keeps the beam's angle and length in its state.
    PlacePier({0.5, -2});
    const korvane::GraphicPtr pier = OnlyOfType(kPierProgId);
    ASSERT_TRUE(pier);
    EXPECT_NEAR(Vertex(pier, 0).x, 0, 1e-12);
    EXPECT_NEAR(Vertex(pier, 0).y, -2, 1e-12);
    ExpectProperty(pier, "AngleBeam", kRightAngle);
    EXPECT_EQ(State().beamAngle, kRightAngle);
    EXPECT_EQ(State().beam.beamLength, 10);
}

// A drawing whose piers have size 0: previews and new piers take 0.03 ×
// the first beam's length, whichever beam they go on.
TEST_F(BeamToolTest, PiersOfSizeZeroGiveTheFirstBeamsShare) {
    // Only the first beam's length 20 sets the size, 0.03 × 20 = 0.6, although the preview and
    // pier go on the second, 10-long beam.
    AddBeam({0, 0}, 20);
    AddBeam({0, 6}, 10);
    AddPier({0, 0}, 0);
    user->ThenClickAndOk("AddPier");
    Run();
    MoveTo({5, 6});
    const korvane::GraphicPtr preview = tool->PreviewGraphics().Of(PlacementMode::AddNewPier);
    ASSERT_TRUE(preview);
    // The triangle preview's apex and its first base vertex differ in y by the pier size.
    EXPECT_DOUBLE_EQ(Vertex(preview, 0).y - Vertex(preview, 1).y, 0.6);
    ClickAt({5, 6});
    const korvane::GraphicPtr pier = OfType(kPierProgId).back();
    ExpectProperty(pier, "PierSize", 0.6);
    ExpectProperty(pier, "LengthBeam", 10.0);
}

struct MissCase {
    const char* name;
    const char* option;
};

void PrintTo(const MissCase& c, std::ostream* os) {
    *os << c.name;
}

class MissedBeam : public BeamToolTest, public ::testing::WithParamInterface<MissCase> {};

// The beam is on screen, but the click lies farther than the tolerance
// from it and from what it draws (without piers, a cross on its middle and
// the reason beside it): a beep, nothing made, no dialog, and the run is
// over.
TEST_P(MissedBeam, BeepsAndMakesNothing) {
    // The click (5,-1.5) is 1.5 below the beam's middle, beyond 0.8, and the only graphic left
    // afterwards is the beam.
    AddBeam({0, 0}, 10);
    user->ThenClickAndOk(GetParam().option);
    Run();
    // Counted after Run, so it can only grow if the click opens a dialog.
    const std::size_t dialogs = user->opened.size();
    ClickAt({5, -1.5});
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(GraphicCount(), 1u);
    EXPECT_EQ(user->opened.size(), dialogs);
    EXPECT_EQ(tool->EventCookie(), -1);
    EXPECT_TRUE(drawing->UndoSteps().Closed().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, MissedBeam,
                         ::testing::Values(MissCase{"Pier", "AddPier"},
                                           MissCase{"Load", "AddLoad"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(BeamToolTest, LoadGetsItsValuesAndStandsOnTheBeamsLeft) {
    const korvane::GraphicPtr beam = AddBeam({1, 2}, 10, 0, "Millimeter", "Newton");
    std::string forceCaption;
    // The force unit caption is read before LoadOf answers the dialog; the click (5,2.5) projects
    // to (5,2), 4 along the beam.
    PlaceLoad({5, 2.5}, [&](Form& f) {
        forceCaption = f["ForceUnit"].Caption();
        LoadOf("Option1", "-250")(f);
    });
    EXPECT_EQ(forceCaption, " Force Units = Newton ");
    const korvane::GraphicPtr load = OnlyOfType(kLoadProgId);
    ASSERT_TRUE(load);
    ExpectProperty(load, "LoadType", Variant(std::int16_t{0}));
    // The typed -250 is kept as 250; the direction is held separately in ClockWise.
    ExpectProperty(load, "LoadLeft", 250.0);
    ExpectProperty(load, "LoadRight", 100.5);
    ExpectProperty(load, "ClockWise", Variant(std::int16_t{1}));
    ExpectProperty(load, "ForceUnit", "Newton");
    ExpectProperty(load, "LineUnit", "Millimeter");
    ExpectProperty(load, "SizeNom", 1.0);
    ExpectProperty(load, "SizeText", 0.3);
    // The distance 4 along the beam, made a part of its length by the tie.
    ExpectProperty(load, "XLocLoad", 0.4);
    ExpectProperty(load, "BeamID", Variant(beam->ID()));
    ExpectProperty(load, "X0Beam", 1.0);
    ExpectProperty(load, "Y0Beam", 2.0);
    ExpectProperty(load, "LengthBeam", 10.0);
    ExpectProperty(load, "AngleBeam", 0.0);
    // Vertex 1 is the foot on the beam and vertex 0 the tail, 1 to the left of a beam running
    // along +x.
    EXPECT_EQ(Vertex(load, 1), (Point2{5, 2}));
    EXPECT_EQ(Vertex(load, 0), (Point2{5, 3}));
    EXPECT_TRUE(drawing->TieTable().Tied(beam->ID(), load->ID()));
    EXPECT_EQ(State().units.forceUnitName, "Newton");
    EXPECT_EQ(State().units.lineUnitAbbrev, "mm");
}

// What LoadOf types, and the LoadType, LoadLeft, LoadRight and ClockWise expected on the load it
// makes.
struct LoadCase {
    const char* name;
    const char* option;
    std::string left;
    std::string right;
    bool counterclockwise;
    std::int16_t loadType;
    double loadLeft;
    double loadRight;
    std::int16_t clockWise;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadTypes : public BeamToolTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadTypes, KeepTheirValuesAndDirection) {
    const LoadCase& c = GetParam();
    AddBeam({1, 2}, 10);
    PlaceLoad({5, 2}, LoadOf(c.option, c.left, c.right, c.counterclockwise));
    const korvane::GraphicPtr load = OnlyOfType(kLoadProgId);
    ASSERT_TRUE(load);
    ExpectProperty(load, "LoadType", Variant(c.loadType));
    ExpectProperty(load, "LoadLeft", c.loadLeft);
    ExpectProperty(load, "LoadRight", c.loadRight);
    ExpectProperty(load, "ClockWise", Variant(c.clockWise));
}

// Option1, 2, 4 and 5 give LoadType 0, 1, 3 and 4. Minus signs are dropped and "2,5" is read as
// 2.5. Rows with an empty right still expect 100.5, the default right value of LoadOf.
INSTANTIATE_TEST_SUITE_P(
    Types, LoadTypes,
    ::testing::Values(
        LoadCase{"PointLoadTypedNegative", "Option1", "-5", "", false, 0, 5, 100.5, 1},
        LoadCase{"DistributedZeroAtBothEnds", "Option2", "0", "0", false, 1, 0, 0, 1},
        LoadCase{"DistributedTrapezoid", "Option2", "2,5", "7", false, 1, 2.5, 7, 1},
        LoadCase{"CounterclockwiseMoment", "Option4", "-40", "", true, 3, 40, 100.5, -1},
        LoadCase{"ClockwiseTorsionMoment", "Option5", "12", "", false, 4, 12, 100.5, 1}),
    [](const auto& row) { return std::string(row.param.name); });

// In a drawing whose loads stand 2 off the beam, a new load's tail does
// too, on the beam's left whatever its direction.
TEST_F(BeamToolTest, LoadTailFollowsTheDrawingsLoads) {
    // The existing load from (0,-3) to (-2,-3) stands 2 to the left of the upright beam; the click
    // (0.25,1) projects to (0,1), so the tail lands at (-2,1).
    AddBeam({0, -6}, 10, kRightAngle);
    AddLoad({0, -3}, {-2, -3});
    PlaceLoad({0.25, 1}, LoadOf("Option1", "10"));
    const korvane::GraphicPtr load = OfType(kLoadProgId).back();
    EXPECT_NEAR(Vertex(load, 1).x, 0, 1e-12);
    EXPECT_NEAR(Vertex(load, 1).y, 1, 1e-12);
    EXPECT_NEAR(Vertex(load, 0).x, -2, 1e-12);
    EXPECT_NEAR(Vertex(load, 0).y, 1, 1e-12);
}

TEST_F(BeamToolTest, CancelledLoadDialogMakesNothing) {
    AddBeam({1, 2}, 10);
    // Cancel in the load dialog ends the run with no graphic and no undo step.
    PlaceLoad({5, 2}, [](Form& f) { Click(f["CmdCancel"]); });
    EXPECT_TRUE(OfType(kLoadProgId).empty());
    EXPECT_TRUE(drawing->UndoSteps().Closed().empty());
    EXPECT_EQ(tool->EventCookie(), -1);
}

TEST_F(BeamToolTest, EachAdditionIsItsOwnUndoStep) {
    AddBeam({1, 2}, 10);
    PlacePier({4, 2});
    PlaceLoad({6, 2}, LoadOf("Option1", "5"));
    const auto& steps = drawing->UndoSteps().Closed();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].name, "Add Pier");
    EXPECT_EQ(steps[1].name, "Add Load");
    // The second step holds the load alone, not the beam or the pier.
    EXPECT_THAT(steps[1].graphics, ::testing::ElementsAre(OnlyOfType(kLoadProgId)->ID()));

    // Undo goes newest first and returns the name of the step it undid.
    EXPECT_EQ(drawing->Undo(), "Add Load");
    EXPECT_TRUE(OfType(kLoadProgId).empty());
    EXPECT_EQ(OfType(kPierProgId).size(), 1u);
    EXPECT_EQ(drawing->Undo(), "Add Pier");
    EXPECT_TRUE(OfType(kPierProgId).empty());
    EXPECT_EQ(OfType(kBeamProgId).size(), 1u);
}

// A tie the server refuses takes the new pier or load away again.
TEST_F(BeamToolTest, FailedTieLeavesNoHalfMadePierOrLoad) {
    AddBeam({1, 2}, 10);
    // The tie server counts calls across both placements, so the pier's tie is call 1 and the
    // load's tie is call 2, and each is made to fail in turn.
    tieServer->failOnCall = 1;
    PlacePier({4, 2});
    tieServer->failOnCall = 2;
    PlaceLoad({6, 2}, LoadOf("Option1", "5"));
    // Only the beam remains and no undo step is closed; each failure leaves one dropped report.
    EXPECT_EQ(GraphicCount(), 1u);
    EXPECT_TRUE(drawing->UndoSteps().Closed().empty());
    ASSERT_EQ(Dropped().size(), 2u);
    EXPECT_THAT(Dropped()[1].text, ::testing::HasSubstr("the test refuses tie 2"));
}

}  // namespace
}  // namespace ostrel::testing
