#pragma once

namespace korvane::host::kinds {

// Values of the property "Info" that marks what a structural child of a
// graphic holds. Readers compare them exactly.
// The outline of a line drawn with a cosmetic width: the area the wide line
// covers, as closed chains (pen-up between chains).
inline constexpr const char* kInfoLineWidthCosmetic = "Line_Width_Cosmetic";
// A cosmetic fill: the area of the owner's own outline.
inline constexpr const char* kInfoBrushCosmetic = "Brush_Cosmetic";
// The stroke of a line drawn with the plain hairline width; it holds no
// vertices, the owner's computed polyline is the line.
inline constexpr const char* kInfoLineWidthNormal = "Line_Width_Normal";
// A hatch pattern inside a figure: chords, not a boundary.
inline constexpr const char* kInfoBrushPattern = "Brush_Pattern";
// A body piece of a double line or wall: a closed outline.
inline constexpr const char* kInfoSide = "Side";
// The outline of an opening in a double line or wall: not a boundary.
inline constexpr const char* kInfoGap = "Gap";
// A region's boundary, or the fill drawn inside it.
inline constexpr const char* kInfoBoundary = "Boundary";
inline constexpr const char* kInfoFill = "Fill";

}  // namespace korvane::host::kinds
