#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "beam_diagrams.h"
#include "host/world/analysis/beam_analysis.h"
#include "host_model/host_error.h"
#include "world_fixture.h"

// The beam regen method with its analysis: the model it reads from the beam
// and the graphics tied to it, the results it writes into the beam's
// properties and what it draws of them.

namespace korvane::host::world {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::Point;

constexpr double kPi = 3.14159265358979323846;

class BeamRegen : public testing::WorldFixture {
  protected:
    // A beam from start to end with a bending stiffness E·Jz of 1000, Z 10
    // and no self-weight, in millimetres and newtons.
    GraphicPtr AddBeam(Point start, Point end, double length) {
        GraphicPtr beam = graphics->Add(kKindNone, kBeamProgId);
        Place(beam, 0, start);
        Place(beam, 1, end);
        Write(beam, "BeamLength", Variant(length));
        Write(beam, "E", Variant(1000.0));
        Write(beam, "Jz", Variant(1.0));
        Write(beam, "Z", Variant(10.0));
        Write(beam, "MaterialDensity", Variant(0.0));
        Write(beam, "LineUnit", Variant("Millimeter"));
        Write(beam, "ForceUnit", Variant("Newton"));
        return beam;
    }
    // A load of the type given with its point at `point`, its tail 1 above
    // it, at fraction xLoc of the beam, tied to it and regenerated (which
    // gives a distributed load its vertex 2).
    GraphicPtr AddLoad(const GraphicPtr& beam, std::int16_t type, Point point, double xLoc,
                       double value) {
        GraphicPtr load = graphics->Add(kKindGraphic, kForceProgId);
        Place(load, 1, point);
        Place(load, 0, {point.x, point.y + 1});
        Write(load, "LoadType", Variant(type));
        Write(load, "LoadLeft", Variant(value));
        Write(load, "XLocLoad", Variant(xLoc));
        Write(load, "BeamID", Variant(beam->ID()));
        drawing->Ties()->Add(kTieProgId, beam, load, 0, 0);
        load->Regen();
        return load;
    }

    static double Number(const GraphicPtr& beam, const char* name) {
        return Read(beam, name).AsDouble();
    }
    // The beam's children of the given type and pen colour.
    static std::vector<GraphicPtr> Children(const GraphicPtr& beam, const std::string& type,
                                            std::int32_t colour) {
        std::vector<GraphicPtr> found;
        const GraphicsPtr children = beam->Graphics();
        for (std::int32_t i = 0; i < children->Count(); ++i) {
            GraphicPtr child = children->Item(i);
            if (child->TypeName() != type) continue;
            try {
                if (Read(child, "PenColor").AsInt32() == colour) found.push_back(std::move(child));
            } catch (const HostError&) {
                // drawn in the owner's colour: the beam line
            }
        }
        return found;
    }
    static std::vector<std::string> Texts(const GraphicPtr& beam, std::int32_t colour) {
        std::vector<std::string> texts;
        for (const GraphicPtr& text : Children(beam, "TEXT", colour)) {
            texts.push_back(Read(text, "Text").AsString());
        }
        return texts;
    }
    // Whether one of the graphic's vertices lies within 1e-9 of p.
    static bool PassesThrough(const GraphicPtr& graphic, Point p) {
        const VerticesPtr vertices = graphic->Vertices();
        for (std::int32_t i = 0; i < vertices->Count(); ++i) {
            const Point v = At(graphic, i);
            if (std::hypot(v.x - p.x, v.y - p.y) < 1e-9) return true;
        }
        return false;
    }
    static bool AllFinite(const GraphicPtr& graphic) {
        const GraphicsPtr children = graphic->Graphics();
        for (std::int32_t i = 0; i < children->Count(); ++i) {
            const GraphicPtr child = children->Item(i);
            for (std::int32_t k = 0; k < child->Vertices()->Count(); ++k) {
                const Point v = At(child, k);
                if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
            }
        }
        return true;
    }
};

// Simply supported, 10 long, 8 at mid-span: reactions 4 and 4, M = PL/4 =
// 20 and w = -PL^3/(48 E·Jz) = -1/6 under the load.
TEST_F(BeamRegen, SimpleSpanWritesItsResultsAndDrawsItsDiagrams) {
    const GraphicPtr beam = AddBeam({0, 0}, {10, 0}, 10);
    const GraphicPtr left = AddPier(beam, {0, 0}, 0, 0);
    const GraphicPtr right = AddPier(beam, {10, 0}, 1, 1);
    AddLoad(beam, 0, {5, 0}, 0.5, 8);
    beam->Regen();

    EXPECT_EQ(Read(beam, "AnalysisStatus").AsString(), "Solved");
    EXPECT_EQ(Read(beam, "AnalysisReason").AsString(), "");
    EXPECT_NEAR(Number(beam, "MaxMoment"), 20, 1e-12);
    EXPECT_NEAR(Number(beam, "MaxMomentAt"), 5, 1e-12);
    EXPECT_NEAR(Number(beam, "MaxDeflection"), -1.0 / 6, 1e-12);
    EXPECT_NEAR(Number(beam, "MaxDeflectionAt"), 5, 1e-9);
    EXPECT_NEAR(std::abs(Number(beam, "MaxShear")), 4, 1e-12);
    EXPECT_NEAR(Number(beam, "BendingStress"), 2, 1e-12);
    EXPECT_EQ(Number(beam, "TorsionStress"), 0);
    const std::vector<Variant> reactions = Read(beam, "Reactions").AsArray();
    ASSERT_EQ(reactions.size(), 2u);
    EXPECT_EQ(reactions[0].AsRecord().Field("PierID").AsInt32(), left->ID());
    EXPECT_EQ(reactions[1].AsRecord().Field("PierID").AsInt32(), right->ID());
    for (const Variant& reaction : reactions) {
        EXPECT_NEAR(reaction.AsRecord().Field("Force").AsDouble(), 4, 1e-12);
    }

    // The shape, 5 times enlarged (the largest of 1, 2, 5 x 10^n that keeps
    // 1/6 within a tenth of the beam), through both supports and the
    // deflection under the load.
    EXPECT_EQ(Number(beam, "DeflectionScale"), 5);
    const std::vector<GraphicPtr> shape = Children(beam, "GRAPHIC", kDeflectionColour);
    ASSERT_EQ(shape.size(), 1u);
    for (const Point p : {Point{0, 0}, Point{5, -5.0 / 6}, Point{10, 0}}) {
        EXPECT_TRUE(PassesThrough(shape[0], p)) << p.x << ", " << p.y;
    }
    // The moment diagram hangs from its baseline a quarter of the beam below
    // it, sagging downward, its peak a tenth of the beam tall.
    const std::vector<GraphicPtr> moment = Children(beam, "GRAPHIC", kMomentColour);
    ASSERT_EQ(moment.size(), 1u);
    EXPECT_EQ(moment[0]->Closed(), kTrue);
    for (const Point p : {Point{0, -2.5}, Point{5, -3.5}, Point{10, -2.5}}) {
        EXPECT_TRUE(PassesThrough(moment[0], p)) << p.x << ", " << p.y;
    }
    EXPECT_THAT(Texts(beam, kDeflectionColour),
                ElementsAre("deflection x 5", "w = -0.1667 mm at x = 5 mm"));
    EXPECT_THAT(Texts(beam, kMomentColour),
                ElementsAre("M = 20 N*mm at x = 5 mm", "M/Z = 2 N/mm^2, T/Zp = 0 N/mm^2"));
    EXPECT_EQ(Read(beam, "AnalysisSummary").AsString(),
              "w = -0.1667 mm at x = 5 mm; M = 20 N*mm at x = 5 mm; M/Z = 2 N/mm^2, T/Zp = 0 "
              "N/mm^2");

    // A beam property changed by hand is analysed again: twice as stiff,
    // half the deflection.
    drawing->UserSetProperty(beam->ID(), "E", Variant(2000.0));
    EXPECT_NEAR(Number(beam, "MaxDeflection"), -1.0 / 12, 1e-12);
    EXPECT_TRUE(application->Errors().Entries().empty());
}

// A beam drawn at 30 degrees and half as long as its "BeamLength": positions
// come from the fractions times the length (not from where a pier is drawn),
// a distributed load reaches as far as its vertex 2 lies along the beam, and
// only graphics tied to the beam count.
TEST_F(BeamRegen, ModelIsReadFromTheFractionsAndTheTiedGraphics) {
    const double angle = kPi / 6;
    const Point start{2, 1};
    const auto along = [&](double drawn) {
        return Point{start.x + drawn * std::cos(angle), start.y + drawn * std::sin(angle)};
    };
    const GraphicPtr beam = AddBeam(start, along(6), 12);
    Write(beam, "MaterialDensity", Variant(0.5));
    Write(beam, "SectionArea", Variant(2.0));
    const GraphicPtr pin = AddPier(beam, {100, 100}, 0, 0);
    const GraphicPtr clamp = AddPier(beam, along(4.5), 0.75, 2);
    const GraphicPtr roller = AddPier(beam, along(6), 1, 1);
    Write(roller, "TorsionFree", Variant(std::int16_t{1}));
    // Spread from 3 (drawn 1.5) to 6 (drawn 3), 3 rising to 5.
    const GraphicPtr distributed = AddLoad(beam, 1, along(1.5), 0.25, 3);
    Write(distributed, "AngleBeam", Variant(angle));
    Write(distributed, "SizeNom", Variant(1.5));
    Write(distributed, "LoadRight", Variant(5.0));
    distributed->Regen();
    const GraphicPtr moment = AddLoad(beam, 3, along(5.4), 0.9, 7);
    Write(moment, "ClockWise", Variant(std::int16_t{-1}));
    AddLoad(beam, 0, along(3), 0.5, 2);
    // Neither tied to the beam: a pier drawn on it and a load of another.
    graphics->Add(kKindGraphic, kPierProgId)->Vertices()->Add(along(2).x, along(2).y, 0, kTrue);
    const GraphicPtr other = AddBeam({0, 20}, {10, 20}, 10);
    AddLoad(other, 0, {5, 20}, 0.5, 1000);
    beam->Regen();

    analysis::BeamModel expected;
    expected.length = 12;
    expected.E = 1000;
    expected.Jz = 1;
    expected.Z = 10;
    expected.G = 29e6 / 2.6;
    expected.Jp = 1;
    expected.Zp = 1;
    expected.selfWeight = 1;
    expected.supports = {{0, analysis::SupportKind::Pin, true, ""},
                         {9, analysis::SupportKind::Clamp, true, ""},
                         {12, analysis::SupportKind::Roller, false, ""}};
    expected.loads = {analysis::Load::Distributed(3, 6, 3, 5),
                      analysis::Load::Moment(10.8, 7, analysis::Sense::Counterclockwise),
                      analysis::Load::PointForce(6, 2)};
    const analysis::BeamAnalysis solved = analysis::AnalyzeBeam(expected);
    ASSERT_TRUE(solved.Solved()) << solved.reason;
    const analysis::BeamResults& r = solved.results;

    ASSERT_EQ(Read(beam, "AnalysisStatus").AsString(), "Solved")
        << Read(beam, "AnalysisReason").AsString();
    const auto near = [](double actual, double wanted) {
        EXPECT_NEAR(actual, wanted, 1e-9 * (1 + std::abs(wanted)));
    };
    near(Number(beam, "MaxMoment"), r.moment.value);
    near(Number(beam, "MaxMomentAt"), r.moment.position);
    near(Number(beam, "MaxDeflection"), r.deflection.value);
    near(Number(beam, "MaxDeflectionAt"), r.deflection.position);
    near(Number(beam, "MaxShear"), r.shear.value);
    near(Number(beam, "BendingStress"), r.bendingStress);
    const std::vector<Variant> reactions = Read(beam, "Reactions").AsArray();
    ASSERT_EQ(reactions.size(), 3u);
    const std::int32_t ids[] = {pin->ID(), clamp->ID(), roller->ID()};
    for (std::size_t k = 0; k < 3; ++k) {
        const Record& record = reactions[k].AsRecord();
        EXPECT_EQ(record.Field("PierID").AsInt32(), ids[k]);
        near(record.Field("Force").AsDouble(), r.reactions[k].force);
        near(record.Field("Moment").AsDouble(), r.reactions[k].moment);
    }
}

struct RefusalCase {
    const char* name;
    // Makes the beam's piers and loads, or spoils the beam.
    std::function<void(testing::WorldFixture&, const GraphicPtr&)> setUp;
    const char* status;
    const char* reason;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) {
    *out << refusal.name;
}

class BeamRefusal : public BeamRegen, public ::testing::WithParamInterface<RefusalCase> {};

// A beam that cannot carry its loads shows a red cross and its reason, and
// keeps no number of an earlier analysis.
TEST_P(BeamRefusal, ShowsAMarkAndTheReasonAndNoNumbers) {
    const GraphicPtr beam = AddBeam({0, 0}, {10, 0}, 10);
    GetParam().setUp(*this, beam);
    beam->Regen();

    EXPECT_EQ(Read(beam, "AnalysisStatus").AsString(), GetParam().status);
    const std::string reason = Read(beam, "AnalysisReason").AsString();
    EXPECT_THAT(reason, HasSubstr(GetParam().reason));
    for (const char* name :
         {"MaxDeflection", "MaxMoment", "MaxMomentAt", "BendingStress", "DeflectionScale"}) {
        EXPECT_EQ(Read(beam, name).type(), Variant::Type::Empty) << name;
    }
    EXPECT_TRUE(Read(beam, "Reactions").AsArray().empty());
    const std::vector<GraphicPtr> cross = Children(beam, "GRAPHIC", kRefusalColour);
    ASSERT_EQ(cross.size(), 1u);
    EXPECT_TRUE(PassesThrough(cross[0], {4.5, 0.5}));
    EXPECT_TRUE(PassesThrough(cross[0], {5.5, -0.5}));
    EXPECT_THAT(Texts(beam, kRefusalColour),
                ElementsAre(std::string(GetParam().status) + ": " + reason));
    EXPECT_TRUE(Children(beam, "GRAPHIC", kDeflectionColour).empty());
    EXPECT_TRUE(AllFinite(beam));
}

const RefusalCase kRefusals[] = {
    {"NoPiers", [](testing::WorldFixture&, const GraphicPtr&) {}, "Mechanism",
     "The beam has no supports"},
    {"OnePin",
     [](testing::WorldFixture& f, const GraphicPtr& beam) {
         f.AddPier(beam, {5, 0}, 0.5, 0);
     },
     "Mechanism", "its one support (x = 5) is a pin or roller"},
    {"UnknownPierType",
     [](testing::WorldFixture& f, const GraphicPtr& beam) {
         f.AddPier(beam, {0, 0}, 0, 0);
         f.AddPier(beam, {10, 0}, 1, 7);
     },
     "Invalid model", "has PierType 7"},
    // Solved first, then spoilt: the earlier results go.
    {"NoStiffnessAfterASolvedAnalysis",
     [](testing::WorldFixture& f, const GraphicPtr& beam) {
         f.AddPier(beam, {0, 0}, 0, 2);
         beam->Regen();
         ASSERT_EQ(beam->Properties()->Item("AnalysisStatus")->Value().AsString(), "Solved");
         beam->Properties()->Item("E")->SetValue(Variant(0.0));
     },
     "Invalid model", "bending stiffness E·Jz must be greater than zero"},
    {"PierOffTheBeam",
     [](testing::WorldFixture& f, const GraphicPtr& beam) {
         f.AddPier(beam, {0, 0}, 0, 2);
         f.AddPier(beam, {12, 0}, 1.2, 1);
     },
     "Invalid model", "lies off the beam"},
};

INSTANTIATE_TEST_SUITE_P(Beams, BeamRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvane::host::world
