#pragma once

#include <cstdint>

#include "host_model/fwd.h"
#include "vantric/click_context.h"

namespace vantric {

// Mark colours as the host's 32-bit RGB values: red in the low byte, blue in
// the third (RGB(255, 0, 0) is 255).
inline constexpr std::int32_t kBlack = 0x000000;
inline constexpr std::int32_t kRed = 0x0000FF;
inline constexpr std::int32_t kGreen = 0x00FF00;
inline constexpr std::int32_t kYellow = 0x00FFFF;
inline constexpr std::int32_t kBlue = 0xFF0000;

// Centroid markers are sized from the view: a section's point is
// View.Scale / 70, the all-sections point View.Scale / 40.
inline constexpr double kSectionMarkerDivisor = 70;
inline constexpr double kAllSectionsMarkerDivisor = 40;

// The mark with this ID, or null when it is no longer in the drawing (the
// user deleted it). Every use of a stored mark goes through here first.
korvane::GraphicPtr FindMark(korvane::IGraphics& graphics, std::int32_t id);

// Gives a new fill the look of a section: the name "Section", a black pen of
// width 0.01, the green brush of a section whose values are not on show,
// and "Thickness" 0 in model space (TileMode 1). Every section fill is made
// through here, whichever pick made it.
void StyleSectionFill(const ClickContext& click, korvane::IGraphic& fill);

// Whether the graphic is a section fill of the tool: a fill is never itself
// a figure to pick.
bool IsSectionFill(korvane::IGraphic& graphic);

// Sets a fill's "BrushColor" and redraws it; false, changing nothing, when
// the fill is missing.
bool SetFillColour(korvane::IGraphics& graphics, std::int32_t fillId, std::int32_t colour);

// Unhighlights, redraws and deletes a mark; nothing when it is missing.
void EraseMark(korvane::IGraphics& graphics, std::int32_t id);

// Assigns a new mark to the active layer kept from the last click; a missing
// layer or a failing assignment leaves the mark where the host put it.
void AssignToActiveLayer(const ClickContext& click, korvane::IGraphic& mark);

// Draws a centroid marker: a group graphic holding one point at (x, y, 0)
// whose "$POINTSIZE" is pointSize and whose "PenColor" is colour. Returns the
// group's ID. A failure after the group was made deletes it again, so no
// half-made marker is left in the drawing.
std::int32_t DrawCentroidMarker(const ClickContext& click, double x, double y, double pointSize,
                                std::int32_t colour);

// Draws the two principal axes of a figure: a group graphic holding two blue
// lines through (x, y), one at `angle` (radians, counter-clockwise from +x)
// and one at right angles to it, each reaching `reach` to both sides.
// Returns the group's ID; a failure after the group was made deletes it
// again.
std::int32_t DrawPrincipalAxes(const ClickContext& click, double x, double y, double angle,
                               double reach);

}  // namespace vantric
