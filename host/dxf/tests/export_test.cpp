/*
 * Tests of the DXF export. The fixture's factory makes the beam and force components in-process
 * and refuses every other prog id, so the tools' graphics can be regenerated before they are
 * written. One test reads the written file back with an external Python reader that prints JSON,
 * and runs only when that reader was configured. The others check ExportResult's entity counts per
 * layer, read the file back with ImportDxf into a second application, or check that a failed
 * export leaves the folder as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>

#include "dxf_fixture.h"
#include "entity_graphics.h"
#include "host/dxf/dxf_error.h"
#include "host/dxf/dxf_export.h"
#include "host/kinds/circles.h"
#include "host/kinds/curves.h"
#include "host/kinds/double_lines.h"
#include "host/kinds/outlines.h"
#include "host/kinds/regions.h"
#include "host/kinds/text_outline.h"
#include "host/world/beam_deflection.h"
#include "host/world/force_deflection.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"

namespace korvane::host::dxf::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr double kPi = std::numbers::pi;

// A drawing whose beams and loads are drawn by the stand-in world's regen
// methods, created in-process.
class ExportTest : public ::testing::Test {
  protected:
    ExportTest()
        : application(Application::Create([](const std::string& progId) -> ComPtr<IUnknown> {
              // Each request makes a new component; only these two prog ids are known.
              if (progId == world::kBeamProgId) return world::BeamDeflection::Make().As<IUnknown>();
              if (progId == world::kForceProgId) {
                  return world::ForceDeflection::Make().As<IUnknown>();
              }
              throw HostError("no component \"" + progId + "\" in these tests");
          })),
          drawing(application->ActiveHostDrawing()) {}
    ~ExportTest() override { application->Close(); }

    // A beam from (0, -20) 10 long with a point load on it, as the beam tool
    // leaves them (regenerated).
    void AddBeamWithLoad() {
        const GraphicPtr beam = drawing->Graphics()->Add(kKindGraphic, world::kBeamProgId);
        // Moved before Regen, so the generated lines are built at the beam's new place; the load
        // at x = 5 sits halfway along the beam from x = 0 to 10.
        beam->Move(0, -20, 0);
        beam->Regen();
        const GraphicPtr load = drawing->Graphics()->Add(kKindGraphic, world::kForceProgId);
        load->Move(5, -20, 0);
        load->Regen();
    }

    // The section tool's marks: a filled outline named "Section" with a hole,
    // and the group of one point that marks its centroid.
    void AddSectionMarks() {
        // Two rings, an 8 by 6 rectangle and a 2 by 2 square inside it that forms the hole.
        // BrushColor 65280 is 255 * 256, full green in the r + 256g + 65536b packing, which the
        // reader reports as 0x00FF00.
        kinds::AddOutline(
            *drawing, {{{0, 0}, {8, 0}, {8, 6}, {0, 6}}, {{2, 2}, {4, 2}, {4, 4}, {2, 4}}}, true,
            {.name = "Section",
             .properties = {{"PenColor", Variant(std::int32_t{0})},
                            {"BrushColor", Variant(std::int32_t{65280})}}});
        const GraphicId mark = kinds::AddGroup(*drawing);
        const GraphicPtr point = drawing->Graphic(mark)->Graphics()->Add(kKindGraphic, "");
        // One pen-down vertex makes the point; $POINTSIZE sets how large it is drawn.
        point->Vertices()->Add(3.9, 3, 0, kTrue);
        point->Properties()->Item("$POINTSIZE")->SetValue(Variant(0.5));
    }

    std::shared_ptr<Application> application;
    std::shared_ptr<Drawing> drawing;
};

// Every kind the import makes, and the tools' own graphics, with the
// entities an independent reader finds for them.
void DrawEveryKind(Drawing& drawing) {
    // A name outside ASCII, to check that it passes through the Windows-1252 code page.
    drawing.AddLayer("Stahlträger");
    drawing.SetActiveLayer("Stahlträger");
    kinds::AddLine(drawing, {0, 0}, {10, 0});
    // "/" is not allowed in a layer name, nor is a second layer of one name.
    drawing.AddLayer("Plan/Rev 2");
    drawing.AddLayer("Plan_Rev 2");
    drawing.SetActiveLayer("Plan/Rev 2");
    kinds::AddLine(drawing, {0, 2}, {10, 2});
    drawing.SetActiveLayer("0");
    // Outline with a hole: each ring becomes its own LWPOLYLINE, so the expected list holds two of
    // them for this one graphic.
    kinds::AddOutline(drawing, {{{20, 0}, {30, 0}, {30, 5}}, {{22, 1}, {23, 1}, {23, 2}}}, true);
    kinds::AddCircle(drawing, kinds::Circle({0, 10}, 2));
    kinds::AddCircle(drawing, kinds::Ellipse({10, 10}, 3, 0.5, kPi / 6));
    kinds::AddArc(drawing, kinds::CircularArc({20, 10}, 2, kPi / 4, kPi));
    // Exported as an ELLIPSE, as the expected list shows, while the circular arc above becomes an
    // ARC.
    kinds::AddArc(drawing, kinds::EllipticalArc({30, 10}, 2, 0.5, 0, 0.5, 2));
    kinds::AddText(drawing, {"B1", {0, 20}, 1, 0});
    // A text with a newline is exported as MTEXT; the one-line "B1" above stays TEXT.
    kinds::AddText(drawing, {"IPE 200\nS235", {10, 20}, 1, 0});
    kinds::AddPoint(drawing, {20, 20});
    kinds::AddCurve(drawing, {{0, 30}, {2, 33}, {5, 31}, {7, 34}}, false);
    kinds::AddPolyline(drawing, {{{10, 30}, {14, 30}, {14, 33}}}, false);
    kinds::AddRegion(drawing, {{20, 30}, {26, 30}, {26, 35}, {20, 35}},
                     {{{21, 31}, {22, 31}, {22, 32}, {21, 32}}});
}

TEST_F(ExportTest, EveryKindBecomesTheEntitiesAnIndependentReaderFindsWithoutFault) {
#ifndef KORVANE_EZDXF_PYTHON
    // The macro is defined only when the build found a Python with ezdxf, so without it the test
    // is skipped rather than failed.
    GTEST_SKIP() << "no Python with ezdxf was found when the tests were configured";
#else
    drawing->Properties()->Item("LinearUnitName")->SetValue(Variant("mm"));
    DrawEveryKind(*drawing);
    AddSectionMarks();
    AddBeamWithLoad();
    const std::filesystem::path file = TemporaryFile("every-kind.dxf");
    ExportDxf(*drawing, file);

    // The path is put in quotes so that spaces in the temporary folder do not split it.
    const std::string command = std::string(KORVANE_EZDXF_PYTHON) + " " +
                                KORVANE_DXF_READER_SCRIPT + " \"" + file.string() + "\"";
    // The deleter pclose closes the pipe on every way out of the test, including the early return
    // of a failed ASSERT.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string output;
    // fgets reads at most 4095 characters per call; the loop appends until end of input, so longer
    // lines arrive in pieces.
    for (char buffer[4096]; std::fgets(buffer, sizeof buffer, pipe.get());) output += buffer;
    // parse throws when the reader prints anything other than JSON, which fails the test.
    const nlohmann::json read = nlohmann::json::parse(output);

    EXPECT_THAT(read["audit"]["errors"], IsEmpty());
    EXPECT_THAT(read["audit"]["fixes"], IsEmpty());
    // 4 is the DXF unit code for millimetres, set by LinearUnitName "mm" above.
    EXPECT_EQ(read["units"], 4);
    std::multimap<std::string, std::string> entities;
    // A multimap ignores the order of entities but counts repeats, so two LINEs on one layer must
    // both appear.
    for (const auto& e : read["entities"]) entities.emplace(e["layer"], e["type"]);
    const std::multimap<std::string, std::string> expected = {{"Stahlträger", "LINE"},
                                                              {"Plan_Rev 2", "LINE"},
                                                              {"0", "LWPOLYLINE"},
                                                              {"0", "LWPOLYLINE"},
                                                              {"0", "CIRCLE"},
                                                              {"0", "ELLIPSE"},
                                                              {"0", "ARC"},
                                                              {"0", "ELLIPSE"},
                                                              {"0", "TEXT"},
                                                              {"0", "MTEXT"},
                                                              {"0", "POINT"},
                                                              {"0", "SPLINE"},
                                                              {"0", "LWPOLYLINE"},
                                                              {"0", "HATCH"},
                                                              {"Sections", "HATCH"},
                                                              {"Centroids", "POINT"},
                                                              // The beam's line; it has no
                                                              // piers, so a cross of two
                                                              // lines and the reason.
                                                              {"Beams", "LINE"},
                                                              {"Beams", "LINE"},
                                                              {"Beams", "LINE"},
                                                              {"Beams", "TEXT"},
                                                              {"Loads", "LINE"},
                                                              {"Loads", "LWPOLYLINE"}};
    EXPECT_EQ(entities, expected);

    for (const auto& e : read["entities"]) {
        SCOPED_TRACE(e.dump());
        if (e["type"] == "HATCH" && e["layer"] == "Sections") {
            // The section fill with its hole, in the fill's colour.
            EXPECT_EQ(e["loops"].size(), 2u);
            EXPECT_EQ(e["color"], 0x00FF00);
            EXPECT_TRUE(e["solid"]);
        }
        if (e["type"] == "SPLINE") {
            // The reader's own evaluation of the spline lands on every point
            // of the curve's computed polyline, 16 to a span.
            const GraphicRecord* curve = nullptr;
            // Keeps the last record of that type; only one curve is drawn here.
            for (const GraphicRecord* record : drawing->Store().Records()) {
                if (record->typeName == "KRV30CURVE") curve = record;
            }
            ASSERT_NE(curve, nullptr);
            // The curve's first child holds its computed polyline.
            const auto& polyline = drawing->Store().Find(curve->children[0])->vertices;
            ASSERT_EQ(e["points"].size(), polyline.size());
            for (std::size_t i = 0; i < polyline.size(); ++i) {
                EXPECT_NEAR(e["points"][i][0].get<double>(), polyline[i].x, 1e-9) << i;
                EXPECT_NEAR(e["points"][i][1].get<double>(), polyline[i].y, 1e-9) << i;
            }
            EXPECT_EQ(e["fitPoints"].size(), 4u);
        }
        if (e["type"] == "MTEXT") {
            EXPECT_EQ(e["text"], "IPE 200\nS235");
        }
        if (e["type"] == "ARC") {
            // The arc has its centre at (20, 10), radius 2, and runs from 45 to 180 degrees: it
            // starts at x = 20 + 2 cos 45° = 20 + √2 and ends at x = 20 - 2 = 18.
            EXPECT_NEAR(e["points"][0][0].get<double>(), 20 + std::sqrt(2.0), 1e-12);
            EXPECT_NEAR(e["points"][1][0].get<double>(), 18, 1e-12);
        }
    }
    // A superset, because other layers such as "Plan_Rev 2" are also in the file.
    EXPECT_THAT(read["layers"], ::testing::IsSupersetOf({"0", "Stahlträger", "Sections",
                                                         "Centroids", "Beams", "Loads"}));
#endif
}

// The tools' graphics go on layers named after what they are, whatever layer
// the host put them on; the drawing's other layers are kept.
TEST_F(ExportTest, ToolGraphicsGoOnLayersNamedAfterWhatTheyAre) {
    // The marks, beam and load go on "Marks", and the export must still move them to their own
    // layers.
    drawing->AddLayer("Marks");
    drawing->SetActiveLayer("Marks");
    AddSectionMarks();
    AddBeamWithLoad();
    drawing->SetActiveLayer("0");
    kinds::AddLine(*drawing, {0, 0}, {1, 0});
    const std::filesystem::path file = TemporaryFile("tools.dxf");
    const ExportResult written = ExportDxf(*drawing, file);
    // The beam without piers: its line, the two lines of its cross and the
    // reason.
    EXPECT_EQ(written.entitiesByLayer,
              (std::map<std::string, std::int32_t>{
                  {"0", 1}, {"Sections", 1}, {"Centroids", 1}, {"Beams", 4}, {"Loads", 2}}));
    EXPECT_THAT(written.warnings, IsEmpty());

    // A second application whose factory refuses every component, so the re-import cannot
    // regenerate anything and reads only what the file holds.
    const std::shared_ptr<Application> other = Application::Create(
        [](const std::string&) -> ComPtr<IUnknown> { throw HostError("no components"); });
    const ImportResult read = ImportDxf(file, *other->ActiveHostDrawing());
    EXPECT_EQ(read.graphicsByLayer.at("Sections").size(), 1u);
    const GraphicRecord& fill =
        *other->ActiveHostDrawing()->Store().Find(read.graphicsByLayer.at("Sections")[0]);
    // The outer and inner rings of four corners each come back as ten vertices in one graphic.
    EXPECT_EQ(fill.vertices.size(), 10u);
    EXPECT_EQ(fill.properties.Find("BrushColor")->Current().AsInt32(), 65280);
    EXPECT_EQ(
        other->ActiveHostDrawing()->Store().Find(read.graphicsByLayer.at("Centroids")[0])->typeName,
        "KRV30POINT");
    // "Marks" is kept as a layer even though none of its graphics is written to it.
    EXPECT_THAT(other->ActiveHostDrawing()->LayerNames(), ::testing::Contains("Marks"));
    other->Close();
}

// A parametric graphic that was never rebuilt has only the host's data
// child, which holds nothing: its own vertices are written instead.
TEST_F(ExportTest, ParametricGraphicWithOnlyItsDataChildIsWrittenByItsVertices) {
    // Added without Regen, so the host's data child is its only child.
    const GraphicPtr load = drawing->Graphics()->Add(kKindGraphic, world::kForceProgId);
    ASSERT_EQ(load->Graphics()->Count(), 1);
    const ExportResult written = ExportDxf(*drawing, TemporaryFile("unbuilt.dxf"));
    // One entity, drawn from the load's own vertices, on the Loads layer.
    EXPECT_EQ(written.entitiesByLayer, (std::map<std::string, std::int32_t>{{"Loads", 1}}));
}

// The file is written under another name and renamed at the end: a failure
// leaves no file behind and an existing file as it was.
TEST_F(ExportTest, AFailedExportLeavesNothingWritten) {
    kinds::AddLine(*drawing, {0, 0}, {1, 0});
    // TemporaryFile only returns a path; the folder "out" is made in the next line as the parent
    // of a directory named "plan.dxf".
    const std::filesystem::path folder = TemporaryFile("out");
    std::filesystem::create_directories(folder / "plan.dxf");
    struct Case {
        std::filesystem::path file;
        const char* problem;
    };
    // The first path has a missing parent folder, so the file cannot be created; the second names
    // a directory, so nothing can be written there.
    for (const Case& c : {Case{folder / "missing" / "plan.dxf", "the file cannot be created"},
                          Case{folder / "plan.dxf", "cannot be written"}}) {
        try {
            ExportDxf(*drawing, c.file);
            ADD_FAILURE() << c.file << " was written";
        } catch (const DxfError& error) {
            // The message starts with the path and ": ", then names the problem.
            EXPECT_THAT(error.what(), HasSubstr(c.file.string() + ": "));
            EXPECT_THAT(error.what(), HasSubstr(c.problem));
        }
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        left.push_back(entry.path().filename().string());
    }
    // Only the directory made above is left: neither failed export left a file under another name.
    EXPECT_THAT(left, ElementsAre("plan.dxf"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "plan.dxf"));

    // An existing file is replaced whole.
    const std::filesystem::path file = folder / "again.dxf";
    // An existing file with other content, to check that it is replaced whole.
    std::ofstream(file) << "old";
    ExportDxf(*drawing, file);
    EXPECT_THAT(ReadText(file), HasSubstr("EOF"));
    // Two entries, the directory "plan.dxf" and "again.dxf": the replacement left no extra file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              2);
}

}  // namespace
}  // namespace korvane::host::dxf::testing
