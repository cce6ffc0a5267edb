/*
 * Tests ViewWindow, the value type that maps screen pixels, with y running down, to world
 * coordinates, with y running up, from a centre, a world height and a screen size in pixels.
 * Parameterised suites check corner mapping and round trips over several windows, and FitWindow's
 * choice of centre and height for a box. Validate is checked against each kind of bad field. The
 * fixture-based tests then drive the same rules through a View: scale, fitting to the drawing,
 * snapping, argument checks, overflow on conversion and use after the drawing is gone.
 */
#include "host/view/view_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "view_fixture.h"

namespace korvane::host::testing {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;

struct WindowCase {
    const char* name;
    ViewWindow window;
};

// Rows print as their name in test listings.
void PrintTo(const WindowCase& row, std::ostream* out) {
    *out << row.name;
}

class ScreenAndWorld : public ::testing::TestWithParam<WindowCase> {};

// Tolerances scale with the world height, so the Tall window of height 2e4 allows 2e-5 of error
// where OnePixel allows 1e-12.
TEST_P(ScreenAndWorld, CornersMapToTheExtentsWithScreenYDown) {
    const ViewWindow& w = GetParam().window;
    const Extents e = w.WorldExtents();
    EXPECT_NEAR(e.Height(), w.worldHeight, 1e-9 * w.worldHeight);
    // The world aspect ratio must equal the pixel aspect ratio: OffCentreWide is 1024/200 = 5.12,
    // so its 3.5 of height is 17.92 wide.
    EXPECT_NEAR(e.Width() / e.Height(), double(w.screenWidth) / w.screenHeight, 1e-12);
    const Point2 topLeft = w.ScreenToWorld(0, 0);
    // Screen (0, 0) is the top-left corner, so it meets the smallest x and the largest y; the far
    // corner meets the largest x and the smallest y.
    const Point2 bottomRight = w.ScreenToWorld(w.screenWidth, w.screenHeight);
    EXPECT_NEAR(topLeft.x, e.minX, 1e-9 * w.worldHeight);
    EXPECT_NEAR(topLeft.y, e.maxY, 1e-9 * w.worldHeight);
    EXPECT_NEAR(bottomRight.x, e.maxX, 1e-9 * w.worldHeight);
    EXPECT_NEAR(bottomRight.y, e.minY, 1e-9 * w.worldHeight);
    // One pixel down is one pixel size lower in the world.
    const Point2 below = w.ScreenToWorld(0, 1);
    EXPECT_NEAR(topLeft.y - below.y, w.PixelSize(), 1e-9 * w.PixelSize());
}

TEST_P(ScreenAndWorld, ScreenToWorldAndBackIsTheIdentity) {
    const ViewWindow& w = GetParam().window;
    // Points off the screen, at -20 or 1e4, and fractional pixels must map back too, not just
    // pixels inside the window.
    for (const Point2 s : {Point2{0, 0}, Point2{13.5, 400.25}, Point2{-20, 1e4}, Point2{799, 1}}) {
        const Point2 world = w.ScreenToWorld(s.x, s.y);
        const Point2 back = w.WorldToScreen(world.x, world.y);
        EXPECT_NEAR(back.x, s.x, 1e-6) << s.x << ", " << s.y;
        EXPECT_NEAR(back.y, s.y, 1e-6) << s.x << ", " << s.y;
    }
}

// Default uses the default-constructed window; OnePixel has a 1 x 1 screen, so its single pixel
// spans the whole world height of 1e-3.
INSTANTIATE_TEST_SUITE_P(
    Windows, ScreenAndWorld,
    ::testing::Values(WindowCase{"Default", ViewWindow{}},
                      WindowCase{"OffCentreWide", ViewWindow{{125.5, -40}, 3.5, 1024, 200}},
                      WindowCase{"Tall", ViewWindow{{-1e5, 2e5}, 2e4, 300, 900}},
                      WindowCase{"OnePixel", ViewWindow{{1, 1}, 1e-3, 1, 1}}),
    [](const auto& row) { return std::string(row.param.name); });

struct FitCase {
    const char* name;
    Extents box;
    int width;
    int height;
    // The world height FitWindow must choose, margin included.
    double expectedHeight;
};

void PrintTo(const FitCase& row, std::ostream* out) {
    *out << row.name;
}

class FitWindows : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitWindows, ShowTheWholeBoxWithAMargin) {
    const FitCase& c = GetParam();
    const ViewWindow w = FitWindow(c.box, c.width, c.height);
    EXPECT_EQ(w.screenWidth, c.width);
    EXPECT_EQ(w.screenHeight, c.height);
    // The shown extents may reach just past the box but must not fall short by more than 1e-12 on
    // any side.
    EXPECT_NEAR(w.worldHeight, c.expectedHeight, 1e-9);
    const Extents shown = w.WorldExtents();
    EXPECT_LT(shown.minX, c.box.minX + 1e-12);
    EXPECT_GT(shown.maxX, c.box.maxX - 1e-12);
    EXPECT_LT(shown.minY, c.box.minY + 1e-12);
    EXPECT_GT(shown.maxY, c.box.maxY - 1e-12);
    EXPECT_DOUBLE_EQ(w.centre.x, (c.box.minX + c.box.maxX) / 2);
    EXPECT_DOUBLE_EQ(w.centre.y, (c.box.minY + c.box.maxY) / 2);
}

INSTANTIATE_TEST_SUITE_P(Boxes, FitWindows,
                         ::testing::Values(
                             // Height decides: 10 high, 1.1 × 10.
                             FitCase{"TallBox", {0, 0, 2, 10}, 800, 600, 11.0},
                             // Width decides: 40 wide on a 4:3 screen needs 30 of height.
                             FitCase{"WideBox", {-20, 5, 20, 6}, 800, 600, 33.0},
                             FitCase{"HorizontalLine", {0, 3, 8, 3}, 400, 400, 8.8},
                             FitCase{"VerticalLine", {3, 0, 3, 8}, 400, 200, 8.8}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(FitWindow, KeepsTheFallbackWhenThereIsNothingToMeasure) {
    const ViewWindow fallback{{7, 8}, 25, 10, 10};
    // With no box, the fallback's centre and height are kept but the screen size is the one
    // passed.
    EXPECT_EQ(FitWindow(std::nullopt, 640, 480, fallback), (ViewWindow{{7, 8}, 25, 640, 480}));
    // A single point: centred on it, at the fallback's height.
    EXPECT_EQ(FitWindow(Extents{3, 4, 3, 4}, 640, 480, fallback),
              (ViewWindow{{3, 4}, 25, 640, 480}));
}

TEST(ViewWindowValidate, NamesWhatMakesNoWindow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const ViewWindow& w :
         {ViewWindow{{0, 0}, 0, 800, 600}, ViewWindow{{0, 0}, -1, 800, 600},
          ViewWindow{{0, 0}, nan, 800, 600}, ViewWindow{{0, 0}, inf, 800, 600},
          ViewWindow{{nan, 0}, 1, 800, 600}, ViewWindow{{0, 0}, 1, 0, 600},
          ViewWindow{{0, 0}, 1, 800, -5}, ViewWindow{{0, 0}, 1e-320, 800, 600}}) {
        EXPECT_THROW(w.Validate(), HostError) << w.worldHeight << " " << w.screenWidth;
    }
}

using Views = ViewFixture;

TEST_F(Views, ScaleIsTheWorldHeightAndExtentsTheWindow) {
    // Scale reads back the world height of 60; screen (400, 0) is the middle of the top edge, so
    // it lands at world (0, 30).
    EXPECT_DOUBLE_EQ(view->Scale(), 60);
    EXPECT_EQ(view->ViewExtents(), (Extents{-40, -30, 40, 30}));
    const Point2 world = view->ScreenToWorld(400, 0);
    EXPECT_DOUBLE_EQ(world.x, 0);
    EXPECT_DOUBLE_EQ(world.y, 30);
    const Point2 screen = view->WorldToScreen(-40, -30);
    EXPECT_DOUBLE_EQ(screen.x, 0);
    EXPECT_DOUBLE_EQ(screen.y, 600);
}

TEST_F(Views, FitToDrawingShowsEveryGraphicAndFollowsLaterChanges) {
    AddLine(100, 100, 110, 100);
    const GraphicPtr circle = graphics->AddCircle(120, 105, 0, 122, 105, 0);
    view->FitToDrawing();
    // Box 100..122 × 100..107; the width decides: 22 × 3/4 = 16.5.
    EXPECT_NEAR(view->Scale(), 16.5 * 1.1, 1e-6);
    EXPECT_NEAR(view->Window().centre.x, 111, 1e-6);
    EXPECT_NEAR(view->Window().centre.y, 103.5, 1e-6);

    // Moving the circle up 40 makes the box 47 high, more than 16.5, so the height now decides.
    circle->Move(0, 40, 0);
    view->FitToDrawing();
    // Now 100..122 × 100..147: the height decides.
    EXPECT_NEAR(view->Scale(), 47 * 1.1, 1e-6);
    const Extents shown = view->ViewExtents();
    EXPECT_LT(shown.minY, 100);
    EXPECT_GT(shown.maxY, 147);
}

TEST_F(Views, FitOfAnEmptyDrawingIsTheDefaultWindow) {
    view->SetCentre(500, 500);
    view->FitToDrawing();
    // With nothing to measure, the centre set before is dropped and the window goes back to the
    // origin at the default height.
    EXPECT_EQ(view->Window(), (ViewWindow{{0, 0}, ViewWindow{}.worldHeight, 800, 600}));
    EXPECT_FALSE(view->DrawingExtents());
}

TEST_F(Views, SnapIsOffUntilSetAndRoundsToTheGrid) {
    const Point2 world = view->ScreenToWorld(123.4, 56.7);
    // With no snap set, the point comes back unchanged with the given z.
    EXPECT_EQ(view->ScreenToWorld3D(world.x, world.y, 0), (Point3{world.x, world.y, 0}));
    view->SetSnap(0.5);
    // A snap of 0.5 rounds x and y to the nearest multiple and leaves z as it is: 1.26 becomes 1.5
    // and -2.74 becomes -2.5.
    EXPECT_EQ(view->ScreenToWorld3D(1.26, -2.74, 3.3), (Point3{1.5, -2.5, 3.3}));
    EXPECT_EQ(view->ScreenToWorld3D(-0.2, 0.2, 0), (Point3{-0.0, 0.0, 0}));
    view->SetSnap(std::nullopt);
    EXPECT_EQ(view->ScreenToWorld3D(1.26, -2.74, 0), (Point3{1.26, -2.74, 0}));
    EXPECT_THROW(view->SetSnap(0.0), HostError);
    EXPECT_THROW(view->SetSnap(-1.0), HostError);
}

TEST_F(Views, PlanViewPlaneIsTheWorld) {
    const Point3 p{3.25, -7.5, 2};
    EXPECT_EQ(view->WorldToPlane(p), p);
    EXPECT_EQ(view->PlaneToWorld(p), p);
}

TEST_F(Views, RefreshIsCounted) {
    view->Refresh();
    view->Refresh();
    EXPECT_EQ(view->RefreshCount(), 2);
}

TEST_F(Views, BadArgumentsRaiseAndLeaveTheWindowAsItWas) {
    const ViewWindow before = view->Window();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each failing setter throws before changing anything, so the window compares equal to the
    // copy taken first.
    EXPECT_THROW(view->SetScale(0), HostError);
    EXPECT_THROW(view->SetScale(nan), HostError);
    EXPECT_THROW(view->SetScreenSize(0, 10), HostError);
    EXPECT_THROW(view->SetCentre(nan, 0), HostError);
    EXPECT_EQ(view->Window(), before);
    EXPECT_THROW(view->ScreenToWorld(nan, 0), HostError);
    EXPECT_THROW(view->ScreenToWorld3D(0, std::numeric_limits<double>::infinity(), 0), HostError);
    EXPECT_THROW(view->PickAt(0, 0, -1), HostError);
    EXPECT_THROW(view->PickCircle(0, 0, -0.5), HostError);
    EXPECT_THROW(view->PickRect(0, 0, nan, 1), HostError);
}

// Finite points that convert to no number: too far off a window, or on a
// window zoomed in so far that a pixel spans nearly nothing.
TEST_F(Views, ConversionsThatOverflowRaiseNamingThePoint) {
    // The message names the call and the point, with the coordinates printed as 1E+308.
    EXPECT_THAT([&] { view->WorldToScreen(1e308, 1e308); },
                ::testing::ThrowsMessage<HostError>(::testing::HasSubstr(
                    "View.WorldToScreen: the point (1E+308, 1E+308) lies too far")));
    view->SetCentre(1e308, 0);
    EXPECT_THROW(view->WorldToScreen(0, 0), HostError);
    view->SetCentre(0, 0);
    // Each pixel is then 1e-300 / 600 world units, so 1e10 in x is about 6e312 pixels, past the
    // largest double.
    view->SetScale(1e-300);
    EXPECT_THROW(view->WorldToScreen(1e10, 0), HostError);
    view->SetSnap(1e-300);
    EXPECT_THROW(view->ScreenToWorld3D(1e10, 0, 0), HostError);
    // Each pixel is now about 1.7e297 world units, so screen x 1e308 has no finite world value.
    view->SetScale(1e300);
    EXPECT_THROW(view->ScreenToWorld(1e308, 0), HostError);
}

TEST_F(Views, OutliveTheirDrawingOnlyToRaise) {
    AddLine(0, 0, 1, 1);
    std::shared_ptr<View> orphan = View::Create(drawing);
    // Every shared owner is released, the application closed, and the fixture's pointers reset so
    // its destructor does nothing; only the orphan view is left.
    drawing->SetActiveView(nullptr);
    view.reset();
    application->Close();
    graphics.reset();
    drawing.reset();
    application.reset();
    EXPECT_THROW(orphan->Drawing(), HostError);
    EXPECT_THROW(orphan->PickAt(0, 0, 1), HostError);
    // Scale still answers from the view's own window, which is the default one because none was
    // given.
    EXPECT_DOUBLE_EQ(orphan->Scale(), ViewWindow{}.worldHeight);
}

}  // namespace
}  // namespace korvane::host::testing
