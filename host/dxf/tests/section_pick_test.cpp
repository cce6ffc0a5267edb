#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "host/dxf/dxf_export.h"
#include "host/dxf/dxf_import.h"
#include "host/kinds/circles.h"
#include "host/kinds/curves.h"
#include "host/kinds/outlines.h"
#include "host/view/view.h"
#include "host_model/graphic.h"
#include "tool_fixture.h"

// A section picked in an imported drawing against the same figure drawn with
// the host's kinds, through the section tool's own picks.

namespace korvane::host::dxf::testing {
namespace {

namespace kinds = korvane::host::kinds;
using vantric::LocalMenu;
using vantric::SectionRecord;

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(KORVANE_DXF_FIXTURES) / name;
}

// A plan view whose screen is the world, over a window the test sets: the
// closed-area search steps by a thousandth of the window's width.
class WindowView final : public IView {
  public:
    explicit WindowView(const std::shared_ptr<host::Drawing>& drawing)
        : view_(View::Create(drawing, ViewWindow{{0, 0}, 100, 7000, 7000})) {}

    void Show(Point2 centre, double height) { view_->SetWindow({centre, height, 7000, 7000}); }

    DrawingPtr Drawing() override { return view_->Drawing(); }
    Point2 ScreenToWorld(double x, double y) override { return {x, y}; }
    Point3 ScreenToWorld3D(double x, double y, double z) override { return {x, y, z}; }
    Point2 WorldToScreen(double x, double y) override { return {x, y}; }
    double Scale() override { return view_->Scale(); }
    Extents ViewExtents() override { return view_->ViewExtents(); }
    std::optional<Extents> DrawingExtents() override { return view_->DrawingExtents(); }
    Point3 WorldToPlane(const Point3& world) override { return world; }
    Point3 PlaneToWorld(const Point3& plane) override { return plane; }
    void Refresh() override {}
    PickListPtr PickAt(double x, double y, double aperture) override {
        return view_->PickAt(x, y, aperture);
    }
    PickListPtr PickCircle(double cx, double cy, double r) override {
        return view_->PickCircle(cx, cy, r);
    }
    PickListPtr PickRect(double x1, double y1, double x2, double y2) override {
        return view_->PickRect(x1, y1, x2, y2);
    }

  private:
    std::shared_ptr<View> view_;
};

enum class PickMode { ClosedGraphic, ClosedArea };

struct Pick {
    PickMode mode;
    Point2 at;
};

// One figure of sections.dxf, where to pick it in the imported drawing, and
// the same figure drawn with the kinds and where to pick that.
struct SectionCase {
    const char* name;
    Pick imported;
    std::function<void(Drawing&)> draw;
    Pick drawn;
    // Where the figure lies, for the view.
    Point2 centre;
    double height;
    // Equal values are expected bit for bit where both sides hold the same
    // vertices; an outline whose arcs are points and the same outline of
    // arc graphics agree to rounding.
    double tolerance;
};

void DrawPlate(Drawing& drawing) {
    kinds::AddPolyline(drawing, {{{0, 0}, {200, 0}, {200, 120}, {0, 120}}}, true);
    for (const Point2 hole : {Point2{40, 30}, Point2{160, 30}, Point2{40, 90}, Point2{160, 90}}) {
        kinds::AddCircle(drawing, kinds::Circle(hole, 9));
    }
}

void DrawISection(Drawing& drawing) {
    const std::pair<Point2, Point2> lines[] = {
        {{300, 0}, {400, 0}},     {{400, 0}, {400, 8}},     {{400, 8}, {363, 8}},
        {{353, 18}, {353, 182}},  {{363, 192}, {400, 192}}, {{400, 192}, {400, 200}},
        {{400, 200}, {300, 200}}, {{300, 200}, {300, 192}}, {{300, 192}, {337, 192}},
        {{347, 182}, {347, 18}},  {{337, 8}, {300, 8}},     {{300, 8}, {300, 0}}};
    for (const auto& [from, to] : lines) kinds::AddLine(drawing, from, to);
    const std::tuple<Point2, double, double> fillets[] = {
        {{337, 18}, 270, 360}, {{363, 18}, 180, 270}, {{337, 182}, 0, 90}, {{363, 182}, 90, 180}};
    for (const auto& [centre, start, end] : fillets) {
        kinds::AddArc(drawing, kinds::CircularArc(centre, 10, start * kDegree, end * kDegree));
    }
}

// The slot drawn as two lines and two half circles.
void DrawSlotOfArcs(Drawing& drawing) {
    kinds::AddLine(drawing, {500, 0}, {560, 0});
    kinds::AddArc(drawing, kinds::CircularArc({560, 10}, 10, -kPi / 2, kPi / 2));
    kinds::AddLine(drawing, {560, 20}, {500, 20});
    kinds::AddArc(drawing, kinds::CircularArc({500, 10}, 10, kPi / 2, 1.5 * kPi));
}

// The block's triangle (0, 0), (60, 0), (0, 40), scaled by 1.5, turned by 30
// degrees and placed at (700, 0).
void DrawGusset(Drawing& drawing) {
    const double c = std::cos(30 * kDegree);
    const double s = std::sin(30 * kDegree);
    const auto placed = [&](double x, double y) {
        return Point2{700 + 1.5 * (x * c - y * s), 1.5 * (x * s + y * c)};
    };
    kinds::AddPolyline(drawing, {{placed(0, 0), placed(60, 0), placed(0, 40)}}, true);
}

void PrintTo(const SectionCase& c, std::ostream* os) {
    *os << c.name;
}

const SectionCase kSectionCases[] = {
    {"PlateWithBoltHolesByClosedArea",
     {PickMode::ClosedArea, {100, 60}},
     DrawPlate,
     {PickMode::ClosedArea, {100, 60}},
     {100, 60},
     250,
     0},
    {"PlateOutlineByClosedGraphic",
     {PickMode::ClosedGraphic, {100, 0}},
     DrawPlate,
     {PickMode::ClosedGraphic, {100, 0}},
     {100, 60},
     250,
     0},
    {"ISectionOfLinesAndArcs",
     {PickMode::ClosedArea, {350, 100}},
     DrawISection,
     {PickMode::ClosedArea, {350, 100}},
     {350, 100},
     250,
     0},
    {"SlotWithBulgesAgainstLinesAndArcs",
     {PickMode::ClosedGraphic, {530, 0}},
     DrawSlotOfArcs,
     // Level with the arcs' middle vertices. The walk meets the arcs where
     // the lines end, within the boundary tolerance of 1e-6 of their drawn
     // ends, so the traced slot matches the drawn one to that tolerance.
     {PickMode::ClosedArea, {530, 10}},
     {530, 10},
     100,
     1e-6},
    {"GussetInATurnedScaledBlock",
     {PickMode::ClosedArea, {716, 32}},
     DrawGusset,
     {PickMode::ClosedArea, {716, 32}},
     {720, 35},
     150,
     1e-9},
};

class SectionsOfImportedDrawings : public vantric::testing::ToolTest,
                                   public ::testing::WithParamInterface<SectionCase> {
  protected:
    SectionsOfImportedDrawings() : picking(std::make_shared<WindowView>(drawing)) {}

    // The section of one click, through the tool's own mouse handling.
    SectionRecord Section(const Pick& pick) {
        if (tool->EventCookie() == -1) Run();
        const bool graphicMode = tool->Menu().ByClosedGraphic();
        if (pick.mode == PickMode::ClosedArea && graphicMode) Command(LocalMenu::kByClosedArea);
        if (pick.mode == PickMode::ClosedGraphic && !graphicMode) {
            Command(LocalMenu::kByClosedGraphic);
        }
        const std::int32_t before = Session().sections.Count();
        Bool16 cancel = kFalse;
        tool->MouseDown(drawing, picking, 0, kLeftButton, 0, pick.at.x, pick.at.y, &cancel);
        EXPECT_EQ(Session().sections.Count(), before + 1)
            << "the click made no section: " << ::testing::PrintToString(user->messages);
        return Session().sections.Newest();
    }

    void Clear() {
        const std::vector<GraphicId> all = drawing->Store().TopLevel();
        for (const GraphicId id : all) drawing->Graphic(id)->Delete(-1);
    }

    std::shared_ptr<WindowView> picking;
};

// Net area, centroid and centroidal second moments of a section: the outer
// contour's values less those of its holes, each contour's moments moved from
// its own origin to the section's centroid.
struct Values {
    double area = 0;
    double xc = 0;
    double yc = 0;
    double ixx = 0;
    double iyy = 0;
    double ixy = 0;
};

Values Of(const SectionRecord& s) {
    Values v;
    for (std::size_t i = 0; i < s.contours.size(); ++i) {
        const vantric::geometry::ContourIntegrals& c = s.contours[i].integrals;
        const double sign = i == 0 ? 1 : -1;
        v.area += sign * c.Area;
        v.xc += sign * c.Area * (c.Xc + c.origin.x);
        v.yc += sign * c.Area * (c.Yc + c.origin.y);
    }
    v.xc /= v.area;
    v.yc /= v.area;
    for (std::size_t i = 0; i < s.contours.size(); ++i) {
        const vantric::geometry::ContourIntegrals& c = s.contours[i].integrals;
        const double sign = i == 0 ? 1 : -1;
        const double dx = c.Xc + c.origin.x - v.xc;
        const double dy = c.Yc + c.origin.y - v.yc;
        v.ixx += sign * (c.Ixx - c.Area * c.Yc * c.Yc + c.Area * dy * dy);
        v.iyy += sign * (c.Iyy - c.Area * c.Xc * c.Xc + c.Area * dx * dx);
        v.ixy += sign * (c.Ixy - c.Area * c.Xc * c.Yc + c.Area * dx * dy);
    }
    return v;
}

TEST_P(SectionsOfImportedDrawings, GiveTheValuesOfTheSameFigureDrawnWithTheKinds) {
    const SectionCase& c = GetParam();
    picking->Show(c.centre, c.height);
    ImportDxf(Fixture("sections.dxf"), *drawing);
    const SectionRecord imported = Section(c.imported);
    Clear();
    c.draw(*drawing);
    const SectionRecord drawn = Section(c.drawn);

    EXPECT_EQ(imported.contours.size(), drawn.contours.size());
    const Values a = Of(imported);
    const Values b = Of(drawn);
    // Each value against the scale of its kind, so that a product of inertia
    // that is zero by symmetry is held to the moments' digits.
    const double length = std::sqrt(std::abs(b.area));
    const double moment = std::max(std::abs(b.ixx), std::abs(b.iyy));
    for (const auto& [name, x, y, scale] :
         {std::tuple{"area", a.area, b.area, std::abs(b.area)},
          std::tuple{"xc", a.xc, b.xc, length}, std::tuple{"yc", a.yc, b.yc, length},
          std::tuple{"Ixx", a.ixx, b.ixx, moment}, std::tuple{"Iyy", a.iyy, b.iyy, moment},
          std::tuple{"Ixy", a.ixy, b.ixy, moment}}) {
        if (c.tolerance == 0) {
            EXPECT_EQ(x, y) << name;
        } else {
            EXPECT_NEAR(x, y, c.tolerance * scale) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionsOfImportedDrawings, ::testing::ValuesIn(kSectionCases),
                         [](const ::testing::TestParamInfo<SectionCase>& row) {
                             return std::string(row.param.name);
                         });

// The plate's section, exported: the fill becomes a hatch with its four
// holes on "Sections", the centroid a point on "Centroids".
TEST_F(SectionsOfImportedDrawings, AnExportedSectionKeepsItsHoles) {
    picking->Show({100, 60}, 250);
    ImportDxf(Fixture("sections.dxf"), *drawing);
    Section({PickMode::ClosedArea, {100, 60}});
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / "dxf-section-export.dxf";
    const ExportResult written = ExportDxf(*drawing, file);
    EXPECT_EQ(written.entitiesByLayer.at("Sections"), 1);
    EXPECT_EQ(written.entitiesByLayer.at("Centroids"), 1);

    const std::shared_ptr<Application> other = Application::Create(
        [](const std::string&) -> ComPtr<IUnknown> { throw HostError("no components"); });
    const ImportResult read = ImportDxf(file, *other->ActiveHostDrawing());
    const GraphicRecord& fill =
        *other->ActiveHostDrawing()->Store().Find(read.graphicsByLayer.at("Sections").at(0));
    const auto pieces = std::count_if(fill.vertices.begin(), fill.vertices.end(),
                                      [](const VertexRecord& v) { return !v.penDown; });
    EXPECT_EQ(pieces + 1, 5);
    EXPECT_FALSE(fill.properties.Find("BrushColor")->Current().IsEmpty());
    other->Close();
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace korvane::host::dxf::testing
