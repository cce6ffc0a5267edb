#pragma once

#include <string_view>

namespace vantric {

// Host type names, as Graphic.TypeName gives them, that the boundary readers
// (the converters, the pen-state splitter, the exploder) tell apart.
inline constexpr std::string_view kTypeGraphic = "GRAPHIC";
inline constexpr std::string_view kTypeCurve = "KRV30CURVE";
inline constexpr std::string_view kTypePolyline = "KRV50Polyline";
inline constexpr std::string_view kTypeCircle = "CIRCLE";
inline constexpr std::string_view kTypeArc = "ARC";
inline constexpr std::string_view kTypeText = "TEXT";
inline constexpr std::string_view kTypeRegion = "KRV70Region";
inline constexpr std::string_view kTypeIntProp = "KRV50IntProp";
inline constexpr std::string_view kTypeDoubleLine = "KRV25DblLine";
inline constexpr std::string_view kTypeWall = "KRV60Wall";
inline constexpr std::string_view kTypeData = "DATA";

// Values of a structural child's "Info" that the readers act on.
inline constexpr std::string_view kInfoLineWidthCosmetic = "Line_Width_Cosmetic";
inline constexpr std::string_view kInfoBrushCosmetic = "Brush_Cosmetic";
inline constexpr std::string_view kInfoGap = "Gap";

// "TextMode" of a text drawn as glyph outlines, the only text with a boundary.
inline constexpr int kTextModeOutline = 3;

// Points, dimensions, multilines, solids, surfaces and inserts: never a
// boundary. The exploder skips them and the closed-graphic pick refuses them.
bool IsNeverBoundary(std::string_view typeName);

// The closed-graphic pick refuses these besides: meshes, regions and walls,
// whose own vertices are not the figure they show.
bool IsRefusedByPick(std::string_view typeName);

}  // namespace vantric
