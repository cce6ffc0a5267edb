#pragma once

#include <optional>

#include "host_model/geometry_types.h"

namespace korvane::host {

// The part of the world a view shows: a window of world coordinates over a
// screen of pixels. The world height decides the zoom; the world width
// follows from the screen's aspect, so pixels are square. Screen x grows to
// the right from the left edge, screen y downwards from the top edge, while
// world y grows upwards.
struct ViewWindow {
    Point2 centre;
    double worldHeight = 10.0;
    int screenWidth = 800;
    int screenHeight = 600;

    // World units per pixel.
    double PixelSize() const { return worldHeight / screenHeight; }
    double WorldWidth() const { return PixelSize() * screenWidth; }
    Extents WorldExtents() const;

    Point2 ScreenToWorld(double sx, double sy) const;
    Point2 WorldToScreen(double wx, double wy) const;

    // Raises HostError naming the bad value: a screen of less than one pixel,
    // a world height that is not positive, anything not finite.
    void Validate() const;

    bool operator==(const ViewWindow&) const = default;
};

// The window of the given screen size that shows the whole box with a margin
// of kFitMargin of the box's size on every side. A box of no width and no
// height (a single point) keeps the world height of `fallback`; no box at all
// (an empty drawing) gives `fallback` itself with the screen size replaced.
inline constexpr double kFitMargin = 0.05;
ViewWindow FitWindow(const std::optional<Extents>& box, int screenWidth, int screenHeight,
                     const ViewWindow& fallback = ViewWindow{});

}  // namespace korvane::host
