/*
 * Imports each fixture, exports the drawing to a temporary DXF file, and imports that file into
 * the drawing of a second application. It then compares the two drawings leaf by leaf. Leaves are
 * gathered depth first: records of kind 7 are walked into and every other record is kept, so both
 * drawings yield their leaves in drawing order and are paired by index. Conics are compared by the
 * points they draw rather than by their stored angles, since an angle range may come back counted
 * from another turn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dxf_fixture.h"
#include "entity_graphics.h"
#include "host/dxf/dxf_export.h"
#include "host/kinds/circles.h"

namespace korvane::host::dxf::testing {
namespace {

// One full turn in radians.
constexpr double kTurn = 2 * std::numbers::pi;
// Coordinates go through the file as decimal text of 16 places.
constexpr double kTolerance = 1e-9;

// The graphics that carry geometry, in drawing order: groups (block
// references) are walked into, since an export writes their members.
void CollectLeaves(const GraphicStore& store, const std::vector<GraphicId>& ids,
                   std::vector<const GraphicRecord*>& leaves) {
    for (const GraphicId id : ids) {
        // Find is dereferenced unchecked, so every id in ids must be in the store.
        const GraphicRecord& record = *store.Find(id);
        if (record.kind == 7) {
            CollectLeaves(store, record.children, leaves);
        } else {
            leaves.push_back(&record);
        }
    }
}

std::vector<const GraphicRecord*> Leaves(const Drawing& drawing) {
    std::vector<const GraphicRecord*> leaves;
    CollectLeaves(drawing.Store(), drawing.Store().TopLevel(), leaves);
    return leaves;
}

// The same figure: the same centre and the same drawn points (start, middle
// and end of the range), whatever turn its range is counted from.
void ExpectSameConic(const CircleGeometry& a, const CircleGeometry& b) {
    const auto range = [](const CircleGeometry& g) {
        // A range that wraps past zero is moved back one turn: start 300° and end 60° become -60°
        // to 60°, a sweep of 120°.
        const double start = g.start > g.end ? g.start - kTurn : g.start;
        return std::pair{start, g.end};
    };
    const auto [aStart, aEnd] = range(a);
    const auto [bStart, bEnd] = range(b);
    ExpectNear({a.centre.x, a.centre.y}, {b.centre.x, b.centre.y}, kTolerance, "centre");
    EXPECT_NEAR(aEnd - aStart, bEnd - bStart, kTolerance) << "sweep";
    ExpectNear(kinds::PointAt(a, aStart), kinds::PointAt(b, bStart), kTolerance, "start");
    ExpectNear(kinds::PointAt(a, (aStart + aEnd) / 2), kinds::PointAt(b, (bStart + bEnd) / 2),
               kTolerance, "middle");
    // A fourth point, a quarter turn past the start. For a full circle the start and the middle
    // lie on one diameter, and this point lies off it.
    ExpectNear(kinds::PointAt(a, aStart + kTurn / 4), kinds::PointAt(b, bStart + kTurn / 4),
               kTolerance, "a quarter on");
}

class RoundTrip : public DxfTest, public ::testing::WithParamInterface<const char*> {};

// Import, export, import again: every graphic the first import made comes
// back as the same kind with the same geometry, layer, text and brush.
TEST_P(RoundTrip, KeepsEveryImportedGraphic) {
    // Fills the fixture's own drawing, which is exported next.
    Import(GetParam());
    const std::filesystem::path file = TemporaryFile("round-trip.dxf");
    // Every imported graphic must be exportable without a warning.
    EXPECT_TRUE(ExportDxf(*drawing, file).warnings.empty());

    // The factory throws on any request, so the second import runs with no components to create.
    const std::shared_ptr<Application> other = Application::Create(
        [](const std::string&) -> ComPtr<IUnknown> { throw HostError("no components"); });
    const std::shared_ptr<Drawing> again = other->ActiveHostDrawing();
    const ImportResult second = ImportDxf(file, *again);
    // Reading back the exported file must give no warnings and skip nothing.
    EXPECT_TRUE(second.warnings.empty());
    EXPECT_TRUE(second.skipped.empty());

    const std::vector<const GraphicRecord*> before = Leaves(*drawing);
    const std::vector<const GraphicRecord*> after = Leaves(*again);
    // A fatal check, because the loop below pairs the two drawings' leaves by index.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const GraphicRecord& a = *before[i];
        const GraphicRecord& b = *after[i];
        SCOPED_TRACE("graphic " + std::to_string(i) + ", " + a.typeName + " on " + a.layer);
        EXPECT_EQ(b.typeName, a.typeName);
        EXPECT_EQ(b.layer, a.layer);
        EXPECT_EQ(b.closed, a.closed);
        ASSERT_EQ(b.vertices.size(), a.vertices.size());
        for (std::size_t v = 0; v < a.vertices.size(); ++v) {
            ExpectNear({b.vertices[v].x, b.vertices[v].y}, {a.vertices[v].x, a.vertices[v].y},
                       kTolerance, "vertex");
            // Coordinates may drift through the decimal text, but pen-up and pen-down must match
            // exactly.
            EXPECT_EQ(b.vertices[v].penDown, a.vertices[v].penDown);
        }
        // Either both graphics carry circle geometry or neither does, before *b.circle is read.
        ASSERT_EQ(b.circle.has_value(), a.circle.has_value());
        if (a.circle) ExpectSameConic(*a.circle, *b.circle);
        for (const char* name : {"Text", "BrushStyle", "BrushColor"}) {
            // Compared as text, so that a property's value and any empty state must match.
            EXPECT_EQ(Property(b, name).ToText(), Property(a, name).ToText()) << name;
        }
        for (const char* name : {kTextHeightProperty, kTextAngleProperty}) {
            EXPECT_NEAR(Property(b, name).AsDouble(), Property(a, name).AsDouble(), kTolerance)
                << name;
        }
    }
    // Closes the second application.
    other->Close();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RoundTrip,
                         ::testing::Values("entities.dxf", "blocks.dxf", "hatches.dxf",
                                           "sections.dxf", "legacy-r12.dxf"),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                             // Test names may hold only letters, digits and underscores:
                             // "legacy-r12.dxf" loses its extension at the first dot, then its
                             // hyphen, giving "legacyr12".
                             std::string name = row.param;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace korvane::host::dxf::testing
