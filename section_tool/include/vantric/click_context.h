#pragma once

#include <cstdint>

#include "host_model/fwd.h"

namespace vantric {

// The drawing as the last click gave it: what the picks read and what the
// section marks are drawn into. MouseDown keeps it; the tool drops it when it
// stops. Marks are kept by graphic ID, never by reference: a mark the user
// deleted is found missing by asking the drawing for its ID.
struct ClickContext {
    korvane::DrawingPtr drawing;
    korvane::GraphicsPtr graphics;
    korvane::ViewPtr view;
    // The drawing's "TileMode" at the last click (1 model space, else paper).
    std::int32_t tileMode = 1;
    // The drawing's active layer at the last click; null when the drawing
    // could not give one, and new marks are then left on their default layer.
    korvane::LayerPtr activeLayer;
    // Seconds since midnight at the last click; bounds the closed-area search.
    float pickStartTime = 0;

    // The kept drawing, its graphics and view; SectionToolError when no click
    // has given them yet (or the tool has stopped since).
    korvane::IDrawing& Drawing() const;
    korvane::IGraphics& Graphics() const;
    korvane::IView& View() const;

    // Drops the drawing, its graphics, the view and the active layer.
    void DropHostReferences();
};

}  // namespace vantric
