/*
 * Drives the beam tool through its fixture. PlaceBeam clicks at a point and answers the beam-data
 * dialog, either unchanged or with a given step. The tests then check the beam, pier and load
 * graphics that result: their properties, vertices and ties, the calls seen by the tie server and
 * the pier regen method, and the undo step. Parameterized suites cover all seven support schemes
 * and several failures while the beam is made, each of which must leave the drawing unchanged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam_tool_fixture.h"
#include "host_model/graphic.h"
#include "ostrel/beam_model.h"
#include "platform_ui/user_actions.h"

namespace ostrel::testing {
namespace {

using korvane::Variant;
using korvane::ui::ChooseEntry;
using korvane::ui::Click;
using korvane::ui::Form;
using korvane::ui::TypeText;

// A beam-data step that sets the length and the scheme and accepts.
DialogUser::Step LengthAndScheme(std::string length, int scheme) {
    // The values are captured by copy because the step runs later, when the dialog shows. Scheme n
    // is chosen through the option button "Option" followed by n.
    return [length, scheme](Form& f) {
        TypeText(f["LBeam"], length);
        Click(f["Option" + std::to_string(scheme)]);
        Click(f["CmdOK"]);
    };
}

// The beam-data dialog accepted unchanged in an inch drawing: a steel beam
// 10 long with a pinned and a roller support and a load in the middle whose
// tail stands 1 (0.1 × 10) above it.
TEST_F(BeamToolTest, DialogAcceptedUnchangedMakesTheDefaultSteelBeam) {
    PlaceBeam({2, 3});
    // No dialog failures and no dropped host failures.
    EXPECT_THAT(user->failures, ::testing::IsEmpty());
    EXPECT_THAT(Dropped(), ::testing::IsEmpty());

    const korvane::GraphicPtr beam = OnlyOfType(kBeamProgId);
    ASSERT_TRUE(beam);
    ExpectProperty(beam, "BeamLength", 10.0);
    ExpectProperty(beam, "Jz", 1.0);
    ExpectProperty(beam, "Z", 1.0);
    ExpectProperty(beam, "E", 29e6);
    ExpectProperty(beam, "ForceUnit", "Pound");
    ExpectProperty(beam, "LineUnit", "Inch");
    ExpectProperty(beam, "BeamMaterial", "Steel(Carbon)");
    ExpectProperty(beam, "SectionArea", 1.0);
    ExpectProperty(beam, "MaterialDensity", 0.283);
    ExpectProperty(beam, "BeamAngle", 0.0);
    ExpectProperty(beam, "Jp", 1.0);
    ExpectProperty(beam, "Zp", 1.0);
    // 29 / 2.6 as its 15-digit text, times 10^6.
    ExpectProperty(beam, "G", 11153846.1538462);
    EXPECT_EQ(Vertex(beam, 0), (korvane::Point2{2, 3}));
    // The beam runs from the click along +x, so its end is (2 + 10, 3).
    EXPECT_EQ(Vertex(beam, 1), (korvane::Point2{12, 3}));
    EXPECT_EQ(drawing->Store().Find(beam->ID())->layer, "0");

    const std::vector<korvane::GraphicPtr> piers = OfType(kPierProgId);
    ASSERT_EQ(piers.size(), 2u);
    // Types 0 and 1 are the pinned and roller piers of scheme 1, and 0 and 1 are their fractions
    // of the length.
    const std::int16_t types[] = {0, 1};
    const double at[] = {0, 1};
    for (std::size_t i = 0; i < piers.size(); ++i) {
        SCOPED_TRACE("pier " + std::to_string(i));
        ExpectProperty(piers[i], "PierType", Variant(types[i]));
        // This is the default size 0.03 × 10.
        ExpectProperty(piers[i], "PierSize", 0.3);
        ExpectProperty(piers[i], "LengthBeam", 10.0);
        ExpectProperty(piers[i], "AngleBeam", 0.0);
        ExpectProperty(piers[i], "BeamID", Variant(beam->ID()));
        ExpectProperty(piers[i], "XLocPier", at[i]);
        // The x coordinate is 2 + 10 × fraction, so the piers stand at 2 and 12.
        EXPECT_EQ(Vertex(piers[i], 0), (korvane::Point2{2 + 10 * at[i], 3}));
    }

    const korvane::GraphicPtr load = OnlyOfType(kLoadProgId);
    ASSERT_TRUE(load);
    ExpectProperty(load, "ForceUnit", "Pound");
    ExpectProperty(load, "LineUnit", "Inch");
    ExpectProperty(load, "SizeNom", 1.0);
    ExpectProperty(load, "SizeText", 0.3);
    ExpectProperty(load, "X0Beam", 2.0);
    ExpectProperty(load, "Y0Beam", 3.0);
    ExpectProperty(load, "LengthBeam", 10.0);
    ExpectProperty(load, "AngleBeam", 0.0);
    ExpectProperty(load, "BeamID", Variant(beam->ID()));
    ExpectProperty(load, "XLocLoad", 0.5);
    // The head is at the middle, 2 + 0.5 × 10 = 7, and the tail is 1 above it along the left
    // normal.
    EXPECT_EQ(Vertex(load, 1), (korvane::Point2{7, 3}));
    EXPECT_EQ(Vertex(load, 0), (korvane::Point2{7, 4}));
    // The load regen method's defaults stand for the values not given.
    EXPECT_THAT(PropertyNames(load), ::testing::Contains("LoadType"));
    ExpectProperty(load, "LoadType", Variant(std::int16_t{0}));

    for (const korvane::GraphicPtr& tied : {piers[0], piers[1], load}) {
        EXPECT_TRUE(drawing->TieTable().Tied(beam->ID(), tied->ID()));
    }
    // The piers are tied before the load, in the order they were made.
    EXPECT_THAT(tieServer->added, ::testing::ElementsAre(std::pair(beam->ID(), piers[0]->ID()),
                                                         std::pair(beam->ID(), piers[1]->ID()),
                                                         std::pair(beam->ID(), load->ID())));
    // Only the piers are regenerated, not the load.
    EXPECT_THAT(pierMethod->regens, ::testing::ElementsAre(piers[0]->ID(), piers[1]->ID()));
}

TEST_F(BeamToolTest, BeamStartsAtTheSnappedClick) {
    view->SetSnap(0.5);
    // A snap of 0.5 moves (2.2, 2.9) to (2, 3).
    PlaceBeam({2.2, 2.9});
    const korvane::GraphicPtr beam = OnlyOfType(kBeamProgId);
    ASSERT_TRUE(beam);
    EXPECT_EQ(Vertex(beam, 0), (korvane::Point2{2, 3}));
}

// pierAt and loadAt are x coordinates on a beam from the origin along +x, so they are also
// distances along it.
struct SchemeCase {
    const char* name;
    int scheme;
    std::vector<double> pierAt;
    std::vector<std::int16_t> pierTypes;
    double loadAt;
};

// Lets gtest name a failing case by its name rather than by its bytes.
void PrintTo(const SchemeCase& c, std::ostream* os) {
    *os << c.name;
}

class SupportSchemes : public BeamToolTest, public ::testing::WithParamInterface<SchemeCase> {};

// A beam 12 long from (0, 0): the piers of each scheme, in order from the
// start, and the default load.
TEST_P(SupportSchemes, PlaceTheirPiersAndTheDefaultLoad) {
    const SchemeCase& c = GetParam();
    PlaceBeam({0, 0}, LengthAndScheme("12", c.scheme));
    const korvane::GraphicPtr beam = OnlyOfType(kBeamProgId);
    ASSERT_TRUE(beam);
    ExpectProperty(beam, "BeamLength", 12.0);

    const std::vector<korvane::GraphicPtr> placed = OfType(kPierProgId);
    std::vector<double> at;
    std::vector<std::int16_t> types;
    for (const korvane::GraphicPtr& pier : placed) {
        EXPECT_EQ(Vertex(pier, 0).y, 0);
        at.push_back(Vertex(pier, 0).x);
        types.push_back(Property(pier, "PierType").AsInt16());
        // This is the default size 0.03 × 12.
        ExpectProperty(pier, "PierSize", 0.36);
    }
    EXPECT_EQ(at, c.pierAt);
    EXPECT_EQ(types, c.pierTypes);

    const korvane::GraphicPtr load = OnlyOfType(kLoadProgId);
    ASSERT_TRUE(load);
    EXPECT_EQ(Vertex(load, 1), (korvane::Point2{c.loadAt, 0}));
    // The tail stands 0.1 × 12 above the load point. The literal is that product as a double,
    // because EXPECT_EQ compares exactly.
    EXPECT_EQ(Vertex(load, 0), (korvane::Point2{c.loadAt, 1.2000000000000002}));
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, SupportSchemes,
    ::testing::Values(SchemeCase{"PinnedAndRoller", 1, {0, 12}, {0, 1}, 6},
                      SchemeCase{"CantileverLoadedAtItsFreeEnd", 2, {0}, {2}, 12},
                      SchemeCase{"ThreeSpans", 3, {0, 4, 8, 12}, {0, 1, 1, 1}, 6},
                      SchemeCase{"BothEndsClamped", 4, {0, 12}, {2, 2}, 6},
                      SchemeCase{"ClampedAndRoller", 5, {0, 12}, {2, 1}, 6},
                      SchemeCase{"ThreeSpansClampedAtBothEnds", 6, {0, 4, 8, 12}, {2, 1, 1, 2}, 6},
                      SchemeCase{"ThreeSpansClampedAtTheStart", 7, {0, 4, 8, 12}, {2, 1, 1, 1}, 6}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BeamToolTest, NewPiersAndLoadsMatchThoseOfTheDrawing) {
    // The existing pier has size 2, and the existing load's tail stands 2 from its head. The new
    // beam's piers and load take these values instead of the defaults.
    AddBeam({0, -8}, 4);
    AddPier({0, -8}, 2);
    AddLoad({2, -8}, {2, -6});
    PlaceBeam({0, 0}, LengthAndScheme("10", 1));
    std::vector<korvane::GraphicPtr> placed = OfType(kPierProgId);
    ASSERT_EQ(placed.size(), 3u);
    // The loop starts at 1 to skip the pier added beforehand.
    for (std::size_t i = 1; i < placed.size(); ++i) ExpectProperty(placed[i], "PierSize", 2.0);
    const korvane::GraphicPtr load = OfType(kLoadProgId).back();
    // The tail stands 2 above the middle of the new beam, at (5, 0).
    EXPECT_EQ(Vertex(load, 0), (korvane::Point2{5, 2}));
}

TEST_F(BeamToolTest, MillimetreBeamOfAluminumInNewtons) {
    // The drawing text "mm" makes the line unit Millimeter.
    SetDrawingUnit("mm");
    PlaceBeam({0, 0}, [](Form& f) {
        ChooseEntry(f["ForceUnits"], "Newton");
        ChooseEntry(f["BeamMaterial"], "Aluminum");
        TypeText(f["LBeam"], "12");
        Click(f["Option6"]);
        Click(f["CmdOK"]);
    });
    const korvane::GraphicPtr beam = OnlyOfType(kBeamProgId);
    ASSERT_TRUE(beam);
    ExpectProperty(beam, "ForceUnit", "Newton");
    ExpectProperty(beam, "LineUnit", "Millimeter");
    ExpectProperty(beam, "BeamMaterial", "Aluminum");
    // 10.6e6 lb/in^2 in N/mm^2, as its four-decimal mantissa shows it.
    ExpectProperty(beam, "E", 73110.0);
    ExpectProperty(OnlyOfType(kLoadProgId), "ForceUnit", "Newton");
    // Scheme 6 has four supports.
    EXPECT_EQ(OfType(kPierProgId).size(), 4u);
}

TEST_F(BeamToolTest, UndoAddBeamRemovesTheBeamItsPiersAndItsLoad) {
    PlaceBeam({0, 0}, LengthAndScheme("12", 3));
    // The beam, the four piers of scheme 3 and one load make six graphics.
    ASSERT_EQ(GraphicCount(), 6u);
    const auto& steps = drawing->UndoSteps().Closed();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].name, "Add Beam");
    // The undo step records the graphics in creation order: the beam, then its piers, then the
    // load.
    std::vector<std::int32_t> recorded = {OnlyOfType(kBeamProgId)->ID()};
    for (const korvane::GraphicPtr& pier : OfType(kPierProgId)) recorded.push_back(pier->ID());
    recorded.push_back(OnlyOfType(kLoadProgId)->ID());
    EXPECT_EQ(steps[0].graphics, recorded);

    EXPECT_EQ(drawing->Undo(), "Add Beam");
    EXPECT_EQ(GraphicCount(), 0u);
    EXPECT_TRUE(drawing->TieTable().All().empty());
}

// A host call that fails while the beam is made leaves the drawing as it
// was: no beam, no pier, no load, no tie and no undo step, and the failure
// is recorded.
struct FailureCase {
    const char* name;
    // Scheme 3 ties its four piers first and the load last, so tie 5 is the load's. Cases that
    // make no tie fail use 0 here.
    int failingTie;
    std::int32_t refusedPierProperty;
    const char* failure;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class CreationFailure : public BeamToolTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CreationFailure, LeavesTheDrawingAsItWas) {
    // The beam added beforehand must be the only graphic left afterwards.
    const korvane::GraphicPtr before = AddBeam({0, -8}, 4);
    tieServer->failOnCall = GetParam().failingTie;
    pierMethod->refusedProperty = GetParam().refusedPierProperty;
    PlaceBeam({0, 0}, LengthAndScheme("12", 3));

    EXPECT_EQ(GraphicCount(), 1u);
    EXPECT_EQ(OnlyOfType(kBeamProgId)->ID(), before->ID());
    EXPECT_TRUE(drawing->TieTable().All().empty());
    EXPECT_TRUE(drawing->UndoSteps().Closed().empty());
    EXPECT_EQ(tool->EventCookie(), -1);
    // Exactly one failure is recorded, under the step that places the beam's object.
    ASSERT_EQ(Dropped().size(), 1u);
    EXPECT_EQ(Dropped()[0].during, "place the beam model's object");
    EXPECT_THAT(Dropped()[0].text, ::testing::HasSubstr(GetParam().failure));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CreationFailure,
    ::testing::Values(FailureCase{"FirstPiersTie", 1, 0, "the test refuses tie 1"},
                      FailureCase{"ThirdPiersTie", 3, 0, "the test refuses tie 3"},
                      FailureCase{"LoadsTie", 5, 0, "the test refuses tie 5"},
                      FailureCase{"PierTypeRefused", 0, 1, "PierType"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ostrel::testing
