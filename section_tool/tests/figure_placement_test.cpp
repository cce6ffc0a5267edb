// The same figures at the origin and far out in site coordinates, picked
// both ways and from several points: each section has the exact values of
// the polygons picked, within the strip error, and the results dialog shows
// the same values wherever the figure lies.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "drawn_figures.h"
#include "exact_section.h"
#include "pick_fixture.h"
#include "vantric/section_list.h"

namespace vantric::testing {
namespace {

using korvane::Point2;

// Where the figures are drawn: at the origin, and moved by this in x and y.
constexpr double kPlacements[] = {0, 1e6, 5e6};

// The dialog's values that do not depend on where the figure lies, each
// with its power of ten and unit.
const char* const kPlacementFreeValues[] = {"AreaFull", "AreaHoles", "Jxc", "Jyc", "Jxyc", "Jp",
                                            "Zxc",      "Zyc",       "Zpc", "kx",  "ky"};

class FigurePlacement : public BoundaryTest, public ::testing::WithParamInterface<DrawnFigure> {
  protected:
    // Draws the figure moved by `offset` in x and y and centres the view on
    // it.
    void DrawAt(void (*draw)(Sketch&), double offset) {
        Sketch sketch{*drawing, offset, offset};
        draw(sketch);
        picking->CentreOn(offset, offset);
    }

    // One click, in the closed-area mode or the closed-graphic mode; the
    // values the dialog showed for the new section.
    std::map<std::string, std::string> Click(Point2 at, bool byArea) {
        if (!ToolActive()) Run();
        if (byArea && tool->Menu().ByClosedGraphic()) Command(LocalMenu::kByClosedArea);
        const std::int32_t before = Session().sections.Count();
        const std::size_t shown = user->opened.size();
        Pick(at.x, at.y);
        if (Session().sections.Count() != before + 1 || user->opened.size() != shown + 1) {
            ADD_FAILURE() << "no section added";
            return {};
        }
        const korvane::ui::FormSnapshot& form = user->opened.back();
        std::map<std::string, std::string> values;
        for (const char* name : kPlacementFreeValues) {
            values[name] =
                form.Find(name)->caption + " " + form.Find(std::string("St") + name)->caption;
        }
        values["Angle"] = form.Find("Angle")->caption;
        return values;
    }

    // The newest section against the exact values of its own polygons.
    void ExpectExactValues(double area) {
        const std::int32_t last = Session().sections.Count() - 1;
        std::vector<geometry::Contour> contours;
        for (const SectionContour& c : Session().sections.Newest().contours) {
            contours.push_back(c.contour);
        }
        const geometry::SectionParameters p =
            Session().sections.Combine(std::span(&last, 1), geometry::UserAxis{});
        geometry::exact::ExpectWithinTolerance(p, geometry::exact::Expect(contours, 0));
        EXPECT_NEAR(p.Area, area, 1e-9 * area);
    }

    void PickEverywhere(bool byArea) {
        const DrawnFigure& figure = GetParam();
        std::map<std::string, std::string> atOrigin;
        for (const double offset : kPlacements) {
            DrawAt(byArea ? figure.draw : figure.drawClosed, offset);
            for (const Point2 p : byArea ? figure.inside : figure.onOutline) {
                SCOPED_TRACE(::testing::Message()
                             << "click at (" << p.x << ", " << p.y << ") moved by " << offset);
                const std::map<std::string, std::string> values =
                    Click({p.x + offset, p.y + offset}, byArea);
                if (values.empty()) continue;
                ExpectExactValues(figure.area);
                if (atOrigin.empty()) atOrigin = values;
                EXPECT_EQ(values, atOrigin);
                // "One Step Back": the section's fill, which lies on the
                // outline and would be picked first, goes again.
                Command(LocalMenu::kOneStepBack);
            }
        }
    }
};

TEST_P(FigurePlacement, ClosedAreaGivesTheSameValuesWhereverTheFigureLies) {
    PickEverywhere(true);
}

TEST_P(FigurePlacement, ClosedGraphicGivesTheSameValuesWhereverTheFigureLies) {
    PickEverywhere(false);
}

INSTANTIATE_TEST_SUITE_P(Figures, FigurePlacement, ::testing::ValuesIn(DrawnFigures()),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace vantric::testing
