#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "host_model/fwd.h"
#include "vantric/geometry/section_parameters.h"
#include "vantric/section_record.h"

namespace vantric {

// True when any coordinate of the axis lies farther than Epsilon from 0:
// an axis was drawn. Both points (0, 0) mean no axis.
bool IsUserAxisDefined(const geometry::UserAxis& axis);

// What the tool frame, the section list, the results dialog and the pick
// routines share during one tool run. One per tool object.
//
// The host references are those of the last click (MouseDown keeps them) and
// are dropped when the tool stops; the section list lives until the next
// Run empties it. Marks are kept by graphic ID, never by reference: a mark
// the user deleted is found missing by asking the drawing for its ID.
struct SectionSession {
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
    // Both points (0, 0) while no axis is drawn.
    geometry::UserAxis userAxis;

    std::vector<SectionRecord> sections;
    // The red point at the centroid of all sections, while one is drawn.
    std::optional<std::int32_t> allSectionsMarker;
    // The relative axis line while it is drawn: the tool's own mark, which
    // the picks leave out like the section marks.
    std::optional<std::int32_t> axisLine;

    // Run after a new section's results were shown and the dialog closed:
    // the tool rebuilds its local menu, which returns it to picking by
    // closed graphic with the relative axis off.
    std::function<void()> sectionShown;

    std::int32_t SectionCount() const { return static_cast<std::int32_t>(sections.size()); }

    // The kept drawing, its graphics and view; SectionToolError when no click
    // has given them yet (or the tool has stopped since).
    korvane::IDrawing& Drawing() const;
    korvane::IGraphics& Graphics() const;
    korvane::IView& View() const;

    void ResetUserAxis() { userAxis = {}; }
    bool HasUserAxis() const { return IsUserAxisDefined(userAxis); }

    // Drops the drawing, its graphics, the view and the active layer.
    void DropHostReferences();
};

}  // namespace vantric
