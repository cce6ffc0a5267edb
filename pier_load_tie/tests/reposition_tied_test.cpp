#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam_model_fixture.h"
#include "host_model/properties.h"
#include "host_model/ties.h"

namespace tessil::testing {
namespace {

using korvane::Variant;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The beam from (2, 1) to (10, 7): length 10, fingerprint 20, direction
// (0.8, 0.6), left normal (-0.6, 0.8). The point at fraction f is
// (2 + 8f, 1 + 6f).
Point2 OnBeam(double fraction, double sideways = 0.0) {
    return Point2{2 + 8 * fraction - 0.6 * sideways, 1 + 6 * fraction + 0.8 * sideways};
}

class TiedBeam : public BeamModel {
  protected:
    TiedBeam() {
        Tie(beam, pier);
        Tie(beam, load);
    }

    GraphicPtr beam = AddBeam({2, 1}, {10, 7});
    GraphicPtr pier = AddPier(OnBeam(0.25));
    // A distributed load: tail 2 to the left of its point, far end 1 along
    // the beam.
    GraphicPtr load = AddLoad(OnBeam(0.5), OnBeam(0.5, 2), OnBeam(0.6));
};

struct PierDrag {
    const char* name;
    Point2 to;
    Point2 placed;
    double xLoc;
};

void PrintTo(const PierDrag& c, std::ostream* os) {
    *os << c.name;
}

class DraggedPier : public TiedBeam, public ::testing::WithParamInterface<PierDrag> {};

TEST_P(DraggedPier, GoesBackOntoTheBeamAndRecordsItsFraction) {
    const PierDrag& c = GetParam();
    drawing->UserMoveVertex(pier->ID(), 0, c.to.x, c.to.y);

    ExpectNear(At(pier, 0), c.placed, "pier point");
    EXPECT_NEAR(Number(pier, "XLocPier"), c.xLoc, 1e-12);
    // The update refreshes the record on the tie from the beam; the pier's
    // own tie keeps what the tie was made with.
    EXPECT_NEAR(Record(beam, pier).xLoc, c.xLoc, 1e-12);
    EXPECT_DOUBLE_EQ(Record(beam, pier).BeamXYSum, 20.0);
    EXPECT_EQ(Record(pier, beam), (GrTieData{0.25, 20.0}));

    EXPECT_THAT(piers->regens, ElementsAre(pier->ID()));
    EXPECT_THAT(beams->regens, ElementsAre(beam->ID()));
    EXPECT_EQ(view->RefreshCount(), 1);
    EXPECT_THAT(Dropped(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Update, DraggedPier,
    ::testing::Values(PierDrag{"AlongTheBeam", OnBeam(0.75), OnBeam(0.75), 0.75},
                      PierDrag{"Sideways", OnBeam(0.75, 2), OnBeam(0.75), 0.75},
                      PierDrag{"SidewaysToTheRight", OnBeam(0.4, -3), OnBeam(0.4), 0.4},
                      PierDrag{"PastTheEnd", OnBeam(1.3, 1), {10, 7}, 1.0},
                      PierDrag{"BeforeTheStart", OnBeam(-0.2, -1), {2, 1}, 0.0},
                      // Within 1e-6 of an end a point keeps its own t.
                      PierDrag{"JustBeforeTheStart", OnBeam(-5e-8), OnBeam(-5e-8), -5e-8},
                      PierDrag{"JustPastTheEnd", OnBeam(1 + 5e-8), OnBeam(1 + 5e-8), 1 + 5e-8}),
    [](const auto& row) { return std::string(row.param.name); });

struct LoadDrag {
    const char* name;
    bool distributed;
    Point2 by;
    double xLoc;
};

void PrintTo(const LoadDrag& c, std::ostream* os) {
    *os << c.name;
}

class DraggedLoad : public BeamModel, public ::testing::WithParamInterface<LoadDrag> {};

TEST_P(DraggedLoad, IsTranslatedWholeOntoTheBeam) {
    const LoadDrag& c = GetParam();
    const GraphicPtr beam = AddBeam({2, 1}, {10, 7});
    const GraphicPtr load = c.distributed ? AddLoad(OnBeam(0.5), OnBeam(0.5, 2), OnBeam(0.6))
                                          : AddLoad(OnBeam(0.5), OnBeam(0.5, 2));
    Tie(beam, load);
    const Point2 tailOffset{At(load, 0).x - At(load, 1).x, At(load, 0).y - At(load, 1).y};

    drawing->UserMove(load->ID(), c.by.x, c.by.y, 0);

    const Point2 point = At(load, 1);
    ExpectNear(point, OnBeam(c.xLoc), "load point");
    ExpectNear(At(load, 0), {point.x + tailOffset.x, point.y + tailOffset.y}, "tail");
    if (c.distributed) ExpectNear(At(load, 2), OnBeam(c.xLoc + 0.1), "far end");
    EXPECT_NEAR(Number(load, "XLocLoad"), c.xLoc, 1e-12);
    EXPECT_NEAR(Record(beam, load).xLoc, c.xLoc, 1e-12);
    EXPECT_THAT(loads->regens, ElementsAre(load->ID()));
    EXPECT_THAT(beams->regens, ElementsAre(beam->ID()));
}

INSTANTIATE_TEST_SUITE_P(Update, DraggedLoad,
                         // (1, 3) moves the point 0.8 + 1.8 = 2.6 along the beam and 2.2 to its
                         // left.
                         ::testing::Values(LoadDrag{"PointLoad", false, {1, 3}, 0.76},
                                           LoadDrag{"DistributedLoad", true, {1, 3}, 0.76},
                                           LoadDrag{"PastTheEnd", true, {9, 6}, 1.0},
                                           LoadDrag{"BeforeTheStart", false, {-9, -6}, 0.0}),
                         [](const auto& row) { return std::string(row.param.name); });

struct BeamDrag {
    const char* name;
    // Either the whole beam moves by `by`, or its vertex 1 goes to `endTo`.
    std::optional<Point2> by;
    std::optional<Point2> endTo;
    Point2 pierAt;
    Point2 loadAt;
    double fingerprint;
};

void PrintTo(const BeamDrag& c, std::ostream* os) {
    *os << c.name;
}

class DraggedBeam : public TiedBeam, public ::testing::WithParamInterface<BeamDrag> {};

TEST_P(DraggedBeam, CarriesPiersAndLoadsAlongAtTheirFractions) {
    const BeamDrag& c = GetParam();
    const Point2 tail = At(load, 0);
    const Point2 farEnd = At(load, 2);
    if (c.by) {
        drawing->UserMove(beam->ID(), c.by->x, c.by->y, 0);
    } else {
        drawing->UserMoveVertex(beam->ID(), 1, c.endTo->x, c.endTo->y);
    }

    ExpectNear(At(pier, 0), c.pierAt, "pier point");
    ExpectNear(At(load, 1), c.loadAt, "load point");
    const Point2 shift{c.loadAt.x - OnBeam(0.5).x, c.loadAt.y - OnBeam(0.5).y};
    ExpectNear(At(load, 0), {tail.x + shift.x, tail.y + shift.y}, "tail");
    ExpectNear(At(load, 2), {farEnd.x + shift.x, farEnd.y + shift.y}, "far end");
    // Fractions stay; the records on the ties from the beam take the new
    // fingerprint.
    EXPECT_EQ(Number(pier, "XLocPier"), 0.25);
    EXPECT_EQ(Number(load, "XLocLoad"), 0.5);
    EXPECT_EQ(Record(beam, pier), (GrTieData{0.25, c.fingerprint}));
    EXPECT_EQ(Record(beam, load), (GrTieData{0.5, c.fingerprint}));
    EXPECT_EQ(Record(pier, beam), (GrTieData{0.25, 20.0}));

    // Pier rebuilt and drawn, load rebuilt only, the beam left to the host,
    // which rebuilds it after a drag of its end and leaves it after a drag
    // of the whole.
    EXPECT_THAT(piers->regens, ElementsAre(pier->ID()));
    EXPECT_THAT(draws.drawn, ElementsAre(pier->ID()));
    EXPECT_THAT(loads->regens, ElementsAre(load->ID()));
    EXPECT_EQ(beams->regens, std::vector<std::int32_t>(c.by ? 0 : 1, beam->ID()));
    EXPECT_EQ(view->RefreshCount(), 2);
    EXPECT_THAT(Dropped(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Update, DraggedBeam,
    ::testing::Values(BeamDrag{"Moved", Point2{3, 2}, {}, {7, 4.5}, {9, 6}, 30.0},
                      // The fingerprint stays, the record is kept; the members still follow.
                      BeamDrag{
                          "MovedKeepingTheFingerprint", Point2{1, -1}, {}, {5, 1.5}, {7, 3}, 20.0},
                      // Turned about its start to point straight up.
                      BeamDrag{"Turned", {}, Point2{2, 11}, {2, 3.5}, {2, 6}, 16.0},
                      // Stretched to twice its length: fractions of the new length.
                      BeamDrag{"Stretched", {}, Point2{18, 13}, {6, 4}, {10, 7}, 34.0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TiedBeam, ABeamWithoutAViewStillCarriesItsPiers) {
    drawing->SetActiveView(nullptr);
    drawing->UserMove(beam->ID(), 3, 2, 0);
    ExpectNear(At(pier, 0), {7, 4.5}, "pier point");
    ExpectNear(At(load, 1), {9, 6}, "load point");
    EXPECT_THAT(Dropped(),
                ElementsAre(HasSubstr("refresh the view: the drawing has no active view"),
                            HasSubstr("refresh the view")));
}

TEST_F(TiedBeam, AHeldBeamIsNeverRegenerated) {
    // The host rebuilds the beam whose property the user set; the server
    // never does.
    drawing->UserSetProperty(beam->ID(), "Parameter", Variant(korvane::kTrue));
    beams->regens.clear();
    piers->regens.clear();
    loads->regens.clear();
    drawing->UserMoveVertex(pier->ID(), 0, 9, 9);
    drawing->UserMove(load->ID(), 0, 1, 0);
    EXPECT_THAT(piers->regens, ElementsAre(pier->ID()));
    EXPECT_THAT(loads->regens, ElementsAre(load->ID()));
    drawing->UserDelete(pier->ID());
    drawing->UserDelete(load->ID());
    EXPECT_THAT(beams->regens, IsEmpty());
    EXPECT_THAT(Dropped(), IsEmpty());
}

// An error before the position is written ends the update: nothing moves
// back, nothing is regenerated, and the failure is recorded.
enum class Spoiled { BeamOfLengthZero, RecordMissing };

struct Stopped {
    const char* name;
    Spoiled spoiled;
    const char* problem;
};

void PrintTo(const Stopped& c, std::ostream* os) {
    *os << c.name;
}

class StoppedUpdate : public TiedBeam, public ::testing::WithParamInterface<Stopped> {};

TEST_P(StoppedUpdate, LeavesThePierWhereItWasDragged) {
    if (GetParam().spoiled == Spoiled::BeamOfLengthZero) {
        drawing->UserMoveVertex(beam->ID(), 1, 2, 1);
    } else {
        drawing->Ties()->Item(pier->ID(), beam->ID())->Parameter(0)->SetValue(Variant(0.5));
    }
    piers->regens.clear();
    beams->regens.clear();

    // Only the host rebuilds the pier the user dragged.
    drawing->UserMoveVertex(pier->ID(), 0, 5, 9);
    ExpectNear(At(pier, 0), {5, 9}, "pier point");
    EXPECT_EQ(Number(pier, "XLocPier"), 0.25);
    EXPECT_THAT(piers->regens, ElementsAre(pier->ID()));
    EXPECT_THAT(beams->regens, IsEmpty());
    EXPECT_THAT(Dropped(), ElementsAre(HasSubstr(GetParam().problem)));
}

INSTANTIATE_TEST_SUITE_P(
    Update, StoppedUpdate,
    ::testing::Values(
        Stopped{"BeamOfLengthZero", Spoiled::BeamOfLengthZero,
                "UpdateTie: the beam graphic 1 (Beam.Deflection) has no usable length"},
        Stopped{"RecordMissing", Spoiled::RecordMissing,
                "UpdateTie: the tie parameter holds a value of type double"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BeamModel, ABeamTooShortToMeasureKeepsTheRecordedFraction) {
    const GraphicPtr beam = AddBeam({0, 0}, {0.00005, 0});
    const GraphicPtr pier = AddPier({0.000025, 0});
    Tie(beam, pier);
    drawing->Ties()->Item(pier->ID(), beam->ID())->Parameter(0)->SetValue(ToVariant({0.3, 1.0}));

    drawing->UserMoveVertex(pier->ID(), 0, 1, 1);
    ExpectNear(At(pier, 0), {0.00005, 0}, "pier point");
    EXPECT_EQ(Number(pier, "XLocPier"), 0.5);
    EXPECT_EQ(Record(beam, pier).xLoc, 0.3);
    EXPECT_THAT(piers->regens, ElementsAre(pier->ID()));
}

}  // namespace
}  // namespace tessil::testing
