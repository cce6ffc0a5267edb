/*
 * Maps between screen pixels and world coordinates for a window given by its centre, world height
 * and screen size. It also validates such windows and fits one around a box.
 */
#include "host/view/view_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host_model/host_error.h"
#include "host_model/variant.h"

namespace korvane::host {

namespace {

std::string Text(double value) {
    return Variant(value).ToText();
}

}  // namespace

Extents ViewWindow::WorldExtents() const {
    const double halfWidth = WorldWidth() / 2;
    const double halfHeight = worldHeight / 2;
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth,
            centre.y + halfHeight};
}

Point2 ViewWindow::ScreenToWorld(double sx, double sy) const {
    const double pixel = PixelSize();
    // Screen y grows downwards and world y upwards, so y is subtracted, and the screen's middle
    // maps to centre. With pixel size 0.1 on an 800 x 600 screen, pixel (600, 280) maps to centre
    // + (20, 2).
    return {centre.x + (sx - screenWidth / 2.0) * pixel,
            centre.y - (sy - screenHeight / 2.0) * pixel};
}

Point2 ViewWindow::WorldToScreen(double wx, double wy) const {
    const double pixel = PixelSize();
    return {screenWidth / 2.0 + (wx - centre.x) / pixel,
            screenHeight / 2.0 - (wy - centre.y) / pixel};
}

void ViewWindow::Validate() const {
    if (screenWidth < 1 || screenHeight < 1) {
        throw HostError("a view needs a screen of at least one pixel, got " +
                        std::to_string(screenWidth) + " x " + std::to_string(screenHeight));
    }
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) {
        throw HostError("a view's centre needs finite coordinates, got (" + Text(centre.x) + ", " +
                        Text(centre.y) + ")");
    }
    if (!std::isfinite(worldHeight) || worldHeight <= 0) {
        throw HostError("a view's scale (its world height) must be a positive number, got " +
                        Text(worldHeight));
    }
    // isnormal rejects a pixel size that is zero, subnormal, infinite or NaN, so WorldToScreen
    // never divides by such a value.
    if (!std::isfinite(WorldWidth()) || !std::isnormal(PixelSize())) {
        throw HostError("a view's scale " + Text(worldHeight) + " is out of range");
    }
}

ViewWindow FitWindow(const std::optional<Extents>& box, int screenWidth, int screenHeight,
                     const ViewWindow& fallback) {
    ViewWindow window = fallback;
    window.screenWidth = screenWidth;
    window.screenHeight = screenHeight;
    if (!box) return window;
    window.centre = {(box->minX + box->maxX) / 2, (box->minY + box->maxY) / 2};
    // The box must fit both ways: the world height that shows its width on
    // this screen, or its own height, whichever is larger.
    const double aspect = static_cast<double>(screenHeight) / screenWidth;
    // For a 100 x 20 box on an 800 x 600 screen, aspect is 0.75 and needed = max(20, 100 · 0.75) =
    // 75.
    const double needed = std::max(box->Height(), box->Width() * aspect);
    // A box of a single point needs 0 and keeps the fallback's height. The margin is added once
    // per side.
    if (needed > 0) window.worldHeight = needed * (1 + 2 * kFitMargin);
    return window;
}

}  // namespace korvane::host
