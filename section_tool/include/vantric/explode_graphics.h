#pragma once

#include "host_model/fwd.h"
#include "vantric/temporary_graphic_set.h"

namespace vantric {

// Cuts the picked graphics into what the closed-area search walks along:
// simple vertex chains (new graphics of the set, made from the vertices of
// outlines, region boundaries, double-line and wall pieces, text outlines
// and the outlines of wide lines) and graphics whose contour ConvertGraphic
// makes directly (circles, arcs, curves and polylines drawn with a plain
// line, graphics marked by a "DATA" child), which go into the set as they
// are. Groups are exploded member by member.
//
// Skipped: the types that are never a boundary (IsNeverBoundary), graphics
// whose skip flag is set, and every type the exploder does not know
// (parametric graphics, "DATA", meshes). The user's graphics are never
// changed. HostError passes on; the chains added so far stay in the set.
void ExplodeGraphics(korvane::IPickList& picks, TemporaryGraphicSet& set);

// The same for one graphic (and, for a group, its members).
void ExplodeGraphic(const korvane::GraphicPtr& graphic, TemporaryGraphicSet& set);

}  // namespace vantric
