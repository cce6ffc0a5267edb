/*
 * Gives a screen window over a drawing, with coordinate conversion and picks answered by a
 * PickIndex. The view holds the drawing weakly. Its index is registered as an observer of the
 * drawing on construction and removed on destruction, so it follows edits while both exist. Entry
 * points check their numbers first and raise HostError naming the operation. Picks lock the
 * drawing and return a PickList of the IDs the index finds.
 */
#include "host/view/view.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "host_model/host_error.h"
#include "host_model/variant.h"
#include "pick_index.h"
#include "pick_list.h"

namespace korvane::host {

namespace {

void RequireFinite(const char* operation, std::initializer_list<double> values) {
    for (double value : values) {
        if (!std::isfinite(value)) {
            throw HostError(std::string(operation) + " needs finite numbers, got " +
                            Variant(value).ToText());
        }
    }
}

// A point converted between screen and world must stay a number: a point
// far enough off the window (or a window zoomed far enough in) overflows.
Point2 RequireOnScale(const char* operation, Point2 given, Point2 result) {
    // The input was already checked as finite, so a non-finite result can come only from the
    // conversion itself.
    if (!std::isfinite(result.x) || !std::isfinite(result.y)) {
        throw HostError(std::string(operation) + ": the point (" + Variant(given.x).ToText() +
                        ", " + Variant(given.y).ToText() +
                        ") lies too far from the view's window to be converted");
    }
    return result;
}

void RequireNotNegative(const char* operation, const char* what, double value) {
    if (value < 0) {
        throw HostError(std::string(operation) + ": the " + what + " must not be negative, got " +
                        Variant(value).ToText());
    }
}

}  // namespace

std::shared_ptr<View> View::Create(const std::shared_ptr<host::Drawing>& drawing,
                                   const ViewWindow& window) {
    // Both checks run before construction, so no view is made over a null drawing or an invalid
    // window.
    if (!drawing) throw HostError("a view needs a drawing");
    window.Validate();
    return std::shared_ptr<View>(new View(drawing, window));
}

View::View(const std::shared_ptr<host::Drawing>& drawing, const ViewWindow& window)
    : drawing_(drawing), index_(std::make_unique<PickIndex>(drawing->Store())), window_(window) {
    // The index is registered by reference, so the destructor removes it before index_ is
    // destroyed, and it skips that step once the drawing is gone.
    drawing->AddObserver(*index_);
}

View::~View() {
    if (const std::shared_ptr<host::Drawing> drawing = drawing_.lock()) {
        drawing->RemoveObserver(*index_);
    }
}

std::shared_ptr<host::Drawing> View::Lock() const {
    std::shared_ptr<host::Drawing> drawing = drawing_.lock();
    if (!drawing) throw HostError("the view's drawing is closed");
    return drawing;
}

DrawingPtr View::Drawing() {
    return Lock();
}

Point2 View::ScreenToWorld(double x, double y) {
    RequireFinite("View.ScreenToWorld", {x, y});
    return RequireOnScale("View.ScreenToWorld", {x, y}, window_.ScreenToWorld(x, y));
}

Point3 View::ScreenToWorld3D(double x, double y, double z) {
    RequireFinite("View.ScreenToWorld3D", {x, y, z});
    // Without a snap grid the coordinates come back as given, and the window is not used. With
    // spacing 0.5, x = 1.3 becomes round(2.6) · 0.5 = 1.5.
    if (!snap_) return {x, y, z};
    const double g = *snap_;
    // A tiny spacing can make x / g overflow to infinity, which the scale check turns into a
    // HostError.
    const Point2 snapped = RequireOnScale("View.ScreenToWorld3D", {x, y},
                                          {std::round(x / g) * g, std::round(y / g) * g});
    return {snapped.x, snapped.y, z};
}

Point2 View::WorldToScreen(double x, double y) {
    RequireFinite("View.WorldToScreen", {x, y});
    return RequireOnScale("View.WorldToScreen", {x, y}, window_.WorldToScreen(x, y));
}

double View::Scale() {
    return window_.worldHeight;
}

Extents View::ViewExtents() {
    return window_.WorldExtents();
}

Point3 View::WorldToPlane(const Point3& world) {
    RequireFinite("View.WorldToPlane", {world.x, world.y, world.z});
    // Plane and world coordinates coincide, so both directions only check the point and return it.
    return world;
}

Point3 View::PlaneToWorld(const Point3& plane) {
    RequireFinite("View.PlaneToWorld", {plane.x, plane.y, plane.z});
    return plane;
}

void View::Refresh() {
    // Refresh only counts calls.
    ++refreshCount_;
}

PickListPtr View::ListOf(std::shared_ptr<host::Drawing> drawing, std::vector<GraphicId> ids) {
    return std::make_shared<PickList>(std::move(drawing), std::move(ids));
}

PickListPtr View::PickAt(double x, double y, double aperture) {
    RequireFinite("View.PickAt", {x, y, aperture});
    RequireNotNegative("View.PickAt", "aperture", aperture);
    // Locking first raises for a closed drawing and keeps the drawing alive until the list holds
    // it.
    auto drawing = Lock();
    // An aperture of 0 selects the default, which is given in pixels and converted by the window's
    // pixel size, so it follows the zoom.
    const double reach = aperture > 0 ? aperture : kDefaultAperturePixels * window_.PixelSize();
    return ListOf(std::move(drawing), index_->Near({x, y}, reach));
}

PickListPtr View::PickCircle(double cx, double cy, double radius) {
    RequireFinite("View.PickCircle", {cx, cy, radius});
    RequireNotNegative("View.PickCircle", "radius", radius);
    auto drawing = Lock();
    return ListOf(std::move(drawing), index_->Near({cx, cy}, radius));
}

PickListPtr View::PickRect(double x1, double y1, double x2, double y2) {
    RequireFinite("View.PickRect", {x1, y1, x2, y2});
    auto drawing = Lock();
    // The corners may come in any order: (5, 1) and (2, 4) give the box 2..5 by 1..4.
    const Extents box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    return ListOf(std::move(drawing), index_->Touching(box));
}

void View::SetWindow(const ViewWindow& window) {
    window.Validate();
    window_ = window;
}

void View::SetCentre(double x, double y) {
    // Each setter edits a copy and goes through SetWindow, so a value that fails validation leaves
    // the current window untouched.
    ViewWindow window = window_;
    window.centre = {x, y};
    SetWindow(window);
}

void View::SetScale(double worldHeight) {
    ViewWindow window = window_;
    window.worldHeight = worldHeight;
    SetWindow(window);
}

void View::SetScreenSize(int width, int height) {
    ViewWindow window = window_;
    window.screenWidth = width;
    window.screenHeight = height;
    SetWindow(window);
}

void View::SetSnap(std::optional<double> gridSpacing) {
    if (gridSpacing && (!std::isfinite(*gridSpacing) || *gridSpacing <= 0)) {
        throw HostError("a snap grid needs a positive spacing, got " +
                        Variant(*gridSpacing).ToText());
    }
    snap_ = gridSpacing;
}

void View::FitToDrawing() {
    // An empty drawing yields FitWindow's fallback window at the current screen size, which
    // replaces the current centre and scale.
    SetWindow(FitWindow(DrawingExtents(), window_.screenWidth, window_.screenHeight));
}

std::optional<Extents> View::DrawingExtents() {
    // The lock is taken only to raise for a closed drawing; the bounds come from the index.
    const auto drawing = Lock();
    return index_->Bounds();
}

}  // namespace korvane::host
