#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host_model/com.h"
#include "host_model/fwd.h"
#include "host_model/geometry_types.h"

// What the world's regen methods draw with: plain child graphics of the
// graphic being rebuilt.

namespace korvane::host::world {

// Vertex index of the graphic in world units (read inside the world
// bracket, which is closed again whatever happens).
Point2 WorldVertex(const GraphicPtr& graphic, std::int32_t index);
// Sets vertex index, or adds it when it is the next one.
void SetWorldVertex(const GraphicPtr& graphic, std::int32_t index, Point2 at);

// A line child from one point to another, with the pen width given.
void AddLinePiece(const GraphicPtr& owner, Point2 from, Point2 to, double penWidth);
// A line child through the points in order; a closed one returns to its
// first point.
GraphicPtr AddPolylinePiece(const GraphicPtr& owner, const std::vector<Point2>& points, bool closed,
                            double penWidth);
// A plain text child anchored at the start of its baseline. The height is
// the text's size in world units where a reader honours it (an export).
GraphicPtr AddTextPiece(const GraphicPtr& owner, Point2 at, const std::string& text, double height);
// The pen colour of a piece, as a host colour (red + 256·green +
// 65536·blue).
void SetPenColour(const GraphicPtr& piece, std::int32_t colour);
// An arrow: a shaft from tail to head and a closed head at the head, one
// fifth of the arrow long. A zero-length arrow draws its shaft only.
void AddArrow(const GraphicPtr& owner, Point2 tail, Point2 head);

// The frame of every Regen: the rebuild runs unless the graphic is
// regen-locked, after removing the graphic's old children (its "DATA"
// children stay); RegenDone follows whatever happened. A failing rebuild is
// reported with its description.
HResult RunRegen(const GraphicPtr& graphic, const std::function<void()>& rebuild) noexcept;

}  // namespace korvane::host::world
