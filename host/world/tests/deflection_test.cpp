/*
 * Drives the beam and force regen methods through the fixture's drawing. Each test adds graphics
 * by ProgID, reads and writes their properties and vertices with the fixture helpers, calls Regen,
 * and checks the resulting vertices, children and property values and types. gtest builds a new
 * fixture for every test, so each test starts from an empty drawing. Failures of the methods are
 * read back through the per-thread error description, and taking it also clears it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "host_model/host_error.h"
#include "world_fixture.h"

// The beam and load regen methods as the host meets them: loaded from their
// modules, created by ProgID through Graphics.Add.

namespace korvane::host::world {
namespace {

using ::testing::HasSubstr;

using Deflection = testing::WorldFixture;
using testing::Point;

TEST_F(Deflection, BeamAndLoadHaveTwoVerticesFromTheStart) {
    const GraphicPtr beam = graphics->Add(kKindNone, kBeamProgId);
    const GraphicPtr load = graphics->Add(kKindGraphic, kForceProgId);
    EXPECT_EQ(beam->TypeName(), "Beam.Deflection");
    EXPECT_EQ(load->TypeName(), "Force.Deflection");
    ASSERT_EQ(beam->Vertices()->Count(), 2);
    ASSERT_EQ(load->Vertices()->Count(), 2);
    // The beam's second vertex sits at x = 10, which equals the BeamLength default of 10.0 that
    // the next test reads.
    EXPECT_EQ(At(beam, 1).x, 10.0);
    EXPECT_EQ(At(load, 0).y, 1.0);

    // A copy keeps the vertices it was copied with.
    const GraphicId copy = drawing->UserCopy({beam->ID()}, 0, 5, 0).at(0);
    EXPECT_EQ(drawing->Graphic(copy)->Vertices()->Count(), 2);
    // The application records no error entries during creation or copying.
    EXPECT_TRUE(application->Errors().Entries().empty());
}

TEST_F(Deflection, UnwrittenPropertiesReadTheirDefaultsWithTheirTypes) {
    const GraphicPtr beam = graphics->Add(kKindNone, kBeamProgId);
    const GraphicPtr load = graphics->Add(kKindGraphic, kForceProgId);
    const std::vector<std::pair<const char*, Variant>> beamDefaults = {
        {"BeamLength", 10.0},
        {"Jz", 1.0},
        {"Zp", 1.0},
        {"E", 29e6},
        {"G", 29e6 / 2.6},
        {"MaterialDensity", 0.283},
        {"BeamMaterial", "Steel(Carbon)"},
        {"ForceUnit", "Pound"},
        {"LineUnit", "Inch"},
        {"BeamAngle", 0.0},
        {"Selected", std::int16_t{0}},
        {"Parameter", std::int16_t{0}},
    };
    for (const auto& [name, value] : beamDefaults) {
        EXPECT_EQ(Read(beam, name), value) << name;
        // Both the value and its type are compared, so a default that reads back as a different
        // type (Int16 0 against Double 0, for example) fails the test.
        EXPECT_EQ(Read(beam, name).type(), value.type()) << name;
    }
    // A load made without its values (the beam tool's default load).
    const std::vector<std::pair<const char*, Variant>> loadDefaults = {
        {"LoadType", std::int16_t{0}},  {"LoadLeft", 100.5},          {"LoadRight", 100.5},
        {"ClockWise", std::int16_t{1}}, {"BeamID", std::int32_t{-1}}, {"SizeNom", 1.0},
    };
    for (const auto& [name, value] : loadDefaults) {
        EXPECT_EQ(Read(load, name), value) << name;
        EXPECT_EQ(Read(load, name).type(), value.type()) << name;
    }
}

TEST_F(Deflection, WrittenPropertiesAreKeptWithTheirTypesThroughRegen) {
    const GraphicPtr beam = graphics->Add(kKindNone, kBeamProgId);
    const GraphicPtr load = graphics->Add(kKindGraphic, kForceProgId);
    const std::vector<std::pair<const char*, Variant>> beamValues = {
        {"BeamLength", 12.5},
        {"Jz", 3.25},
        {"SectionArea", 0.5},
        {"BeamMaterial", "Oak"},
        {"LineUnit", "Foot"},
        {"Selected", std::int16_t{1}},
        {"Parameter", Variant::FromBool(true)},
    };
    const std::vector<std::pair<const char*, Variant>> loadValues = {
        {"LoadType", std::int16_t{3}},   {"LoadLeft", -7.0},
        {"ClockWise", std::int16_t{-1}}, {"XLocLoad", 0.25},
        {"BeamID", beam->ID()},          {"ForceUnit", "Newton"},
    };
    // Every value is written before the first Regen, so the loops below show that a rebuild keeps
    // the written values.
    for (const auto& [name, value] : beamValues) Write(beam, name, value);
    for (const auto& [name, value] : loadValues) Write(load, name, value);
    beam->Regen();
    load->Regen();
    for (const auto& [name, value] : beamValues) {
        EXPECT_EQ(Read(beam, name), value) << name;
        EXPECT_EQ(Read(beam, name).type(), value.type()) << name;
    }
    for (const auto& [name, value] : loadValues) {
        EXPECT_EQ(Read(load, name), value) << name;
        EXPECT_EQ(Read(load, name).type(), value.type()) << name;
    }
    // Parameter was written as a bool and keeps that type, yet reads back as -1 through AsInt16,
    // following the Bool16 rule that true is -1.
    EXPECT_EQ(Read(beam, "Parameter").AsInt16(), -1);
}

TEST_F(Deflection, DistributedLoadGetsVertex2OnTheBeamLine) {
    // A beam at 30 degrees, the load point on it and the tail 1.5 off it on
    // its left normal.
    const double angle = std::acos(-1.0) / 6;
    const Point start{2, 3};
    const Point point{start.x + 4 * std::cos(angle), start.y + 4 * std::sin(angle)};
    const Point tail{point.x - 1.5 * std::sin(angle), point.y + 1.5 * std::cos(angle)};
    const GraphicPtr load = graphics->Add(kKindGraphic, kForceProgId);
    Place(load, 1, point);
    Place(load, 0, tail);
    Write(load, "AngleBeam", angle);
    Write(load, "SizeNom", 0.8);
    // LoadType 1 is the case that adds a third vertex, as the Count check below shows. The default
    // LoadType 0 keeps two vertices.
    Write(load, "LoadType", std::int16_t{1});

    load->Regen();
    ASSERT_EQ(load->Vertices()->Count(), 3);
    const Point end = At(load, 2);
    // Vertex 2 lies on the beam line, 0.8 (SizeNom) away from the load point.
    EXPECT_NEAR(Offset(end, start, point), 0, 1e-12);
    EXPECT_NEAR(std::hypot(end.x - point.x, end.y - point.y), 0.8, 1e-12);
    // The tail keeps its offset of 1.5 from the line through vertices 1 and 2, so that line is the
    // beam line.
    EXPECT_NEAR(Offset(At(load, 0), At(load, 1), end), 1.5, 1e-12);

    // Rebuilding again moves vertex 2 rather than adding another.
    load->Regen();
    EXPECT_EQ(load->Vertices()->Count(), 3);

    const GraphicPtr pointLoad = graphics->Add(kKindGraphic, kForceProgId);
    pointLoad->Regen();
    EXPECT_EQ(pointLoad->Vertices()->Count(), 2);
}

TEST_F(Deflection, QueryFindsBeamsAndLoadsByTheirTypeNames) {
    const GraphicPtr beam = graphics->Add(kKindNone, kBeamProgId);
    const GraphicPtr load = graphics->Add(kKindGraphic, kForceProgId);
    // A plain graphic with no ProgID must not appear in either query result.
    graphics->Add(kKindGraphic, "");
    // Query matches the regen method's Description, not the TypeName, so the names here differ
    // from "Beam.Deflection" and "Force.Deflection".
    const GraphicSetPtr beams = graphics->Query("Type=Beam_Geometry");
    const GraphicSetPtr loads = graphics->Query("Type=Load_Beam");
    ASSERT_EQ(beams->Count(), 1);
    ASSERT_EQ(loads->Count(), 1);
    EXPECT_EQ(beams->Item(0)->ID(), beam->ID());
    EXPECT_EQ(loads->Item(0)->ID(), load->ID());
}

TEST_F(Deflection, RegenReplacesItsChildrenAndKeepsData) {
    const GraphicPtr beam = graphics->Add(kKindNone, kBeamProgId);
    Place(beam, 0, {1, 1});
    Place(beam, 1, {6, 1});
    beam->Regen();
    // After a second Regen there are still 4 children, so each rebuild replaces the earlier
    // children instead of adding more.
    beam->Regen();
    // The host's data child, the line, then the mark of a beam without
    // supports: a cross and its reason.
    ASSERT_EQ(beam->Graphics()->Count(), 4);
    EXPECT_EQ(beam->Graphics()->Item(0)->TypeName(), "DATA");
    const GraphicPtr line = beam->Graphics()->Item(1);
    EXPECT_EQ(At(line, 0).x, 1);
    EXPECT_EQ(At(line, 1).x, 6);
    EXPECT_GT(Read(line, "PenWidth").AsDouble(), 0.01);

    const GraphicPtr load = graphics->Add(kKindGraphic, kForceProgId);
    load->Regen();
    load->Regen();
    // The data child, the arrow's shaft and its head.
    ASSERT_EQ(load->Graphics()->Count(), 3);
    EXPECT_EQ(load->Graphics()->Item(0)->TypeName(), "DATA");
    EXPECT_EQ(load->Graphics()->Item(2)->Closed(), kTrue);
    Write(load, "LoadType", std::int16_t{1});
    load->Regen();
    // Switching to LoadType 1 raises the child count from 3 to 5.
    EXPECT_EQ(load->Graphics()->Count(), 5);
    // One RegenDone for each of the three Regen calls.
    EXPECT_EQ(drawing->Store().Find(load->ID())->regenDoneCount, 3);
}

TEST_F(Deflection, LockedRegenEndsWithoutRebuildingAndFailuresAreReported) {
    // The method is created straight from the loader so that Regen can be called on it directly,
    // without going through Graphic.Regen.
    const ComPtr<IRegenMethod> method = loader->CreateAs<IRegenMethod>(kBeamProgId);
    const GraphicPtr beam = graphics->Add(kKindNone, kBeamProgId);
    drawing->LockRegen(beam->ID());
    Variant result;
    EXPECT_EQ(method->Regen(beam, &result), kOk);
    EXPECT_EQ(beam->Graphics()->Count(), 1);  // only the host's data child
    // A locked graphic still gets exactly one RegenDone, even though nothing is rebuilt.
    EXPECT_EQ(drawing->Store().Find(beam->ID())->regenDoneCount, 1);
    drawing->UnlockRegen(beam->ID());

    beam->Delete(-1);
    EXPECT_TRUE(Failed(method->Regen(beam, &result)));
    EXPECT_THAT(TakeErrorDescription(), HasSubstr("deleted"));
    Bool16 created = kTrue;
    EXPECT_TRUE(Failed(method->OnNewGraphic(beam, kFalse, &created)));
    // created starts as kTrue, so this shows that a failing OnNewGraphic writes kFalse to it.
    EXPECT_EQ(created, kFalse);
    // Takes the pending description, which clears it from this thread.
    TakeErrorDescription();
}

}  // namespace
}  // namespace korvane::host::world
