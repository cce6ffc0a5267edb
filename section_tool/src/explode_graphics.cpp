#include "vantric/explode_graphics.h"

#include <string>

#include "graphic_property.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/vertices.h"
#include "host_model/view.h"
#include "outline_source.h"
#include "vantric/boundary_types.h"
#include "vertex_chain.h"

namespace vantric {

namespace {

using korvane::GraphicPtr;
using korvane::IGraphic;

bool HasOnlyDataChild(korvane::IGraphics& children) {
    return children.Count() == 1 && children.Item(0)->TypeName() == kTypeData;
}

// A region's boundary, its last child: the outer loop and the holes. The
// chain is read with its last vertex on its first, so that the last loop
// closes even when the host left it open; the region itself is not changed.
void ExplodeRegion(IGraphic& region, TemporaryGraphicSet& set) {
    const korvane::GraphicsPtr children = region.Graphics();
    const std::int32_t count = children->Count();
    if (count == 0) return;
    VertexChain boundary = ReadVertexChain(*children->Item(count - 1));
    if (boundary.empty()) return;
    boundary.back().x = boundary.front().x;
    boundary.back().y = boundary.front().y;
    AddPieces(set, boundary, PenFlags::AllDown);
}

// A plain "GRAPHIC": an outline of its own vertices, a graphic marked by
// one "DATA" child, or a group.
void ExplodeVertexGraphic(const GraphicPtr& graphic, TemporaryGraphicSet& set) {
    const korvane::GraphicsPtr children = graphic->Graphics();
    const std::int32_t count = children->Count();
    if (count == 0) {
        AddPieces(set, ReadVertexChain(*graphic), PenFlags::AllDown);
    } else if (HasOnlyDataChild(*children)) {
        set.Add(graphic);
    } else {
        for (std::int32_t i = 0; i < count; ++i) ExplodeGraphic(children->Item(i), set);
    }
}

// Circles and arcs go in as they are, unless they are drawn with a wide line:
// then the outline of the area the line covers is the boundary.
void ExplodeCircleOrArc(const GraphicPtr& graphic, bool isArc, TemporaryGraphicSet& set) {
    const korvane::GraphicsPtr children = graphic->Graphics();
    const std::int32_t count = children->Count();
    if (count == 0 || HasOnlyDataChild(*children)) {
        set.Add(graphic);
        return;
    }
    if (!isArc && count == 1 && children->Item(0)->TypeName() == kTypeGraphic) {
        // A pattern brush adds one child of chords, which are no boundary.
        const std::string brush = PropertyText(*graphic, "BrushStyle");
        if (brush != "None" && brush != "Solid") {
            set.Add(graphic);
            return;
        }
    }
    const GraphicPtr first = children->Item(0);
    if (InfoOf(*first) != kInfoLineWidthCosmetic) return;
    if (isArc && korvane::IsTrue(graphic->Closed())) return;
    AddPieces(set, ReadVertexChain(*first), PenFlags::AsInChain);
}

// Double lines and walls: their body pieces, not the outlines across their
// openings.
void ExplodeDoubleLine(IGraphic& graphic, TemporaryGraphicSet& set) {
    const korvane::GraphicsPtr children = graphic.Graphics();
    const std::int32_t count = children->Count();
    for (std::int32_t i = 0; i < count; ++i) {
        const GraphicPtr child = children->Item(i);
        if (child->TypeName() != kTypeGraphic) continue;
        if (child->Vertices()->Count() <= 2) continue;
        if (InfoOf(*child) == kInfoGap) continue;
        AddPieces(set, ReadVertexChain(*child), PenFlags::AllDown);
    }
}

void ExplodeText(IGraphic& text, TemporaryGraphicSet& set) {
    if (!IsOutlineText(text)) return;
    const korvane::GraphicsPtr children = text.Graphics();
    if (children->Count() != 1) return;
    AddPieces(set, ReadVertexChain(*children->Item(0)), PenFlags::AllDown);
}

// The outline of a wide line: one chain around an open line, or the outer
// and inner loops (pen-up between) of a closed one.
void AddWideLineOutline(IGraphic& owner, IGraphic& outline, TemporaryGraphicSet& set) {
    const VertexChain chain = ReadVertexChain(outline);
    if (korvane::IsTrue(owner.Closed())) {
        AddPieces(set, chain, PenFlags::AllDown);
    } else {
        AddWholeChain(set, chain);
    }
}

// The stroke of a curve or polyline: child 0 of its child 1.
GraphicPtr StrokeOf(IGraphic& graphic) {
    const korvane::GraphicsPtr children = graphic.Graphics();
    if (children->Count() < 2) return nullptr;
    const korvane::GraphicsPtr strokeGroup = children->Item(1)->Graphics();
    if (strokeGroup->Count() < 1) return nullptr;
    return strokeGroup->Item(0);
}

void ExplodeCurve(const GraphicPtr& graphic, TemporaryGraphicSet& set) {
    const GraphicPtr stroke = StrokeOf(*graphic);
    if (!stroke || InfoOf(*stroke) != kInfoLineWidthCosmetic) {
        set.Add(graphic);
        return;
    }
    AddWideLineOutline(*graphic, *stroke, set);
}

void ExplodeIntProp(IGraphic& graphic, TemporaryGraphicSet& set) {
    const korvane::GraphicsPtr children = graphic.Graphics();
    if (children->Count() < 1) return;
    const GraphicPtr first = children->Item(0);
    const std::string info = InfoOf(*first);
    if (info == kInfoBrushCosmetic) {
        AddWholeChain(set, ReadVertexChain(graphic));
    } else if (info == kInfoLineWidthCosmetic) {
        AddWideLineOutline(graphic, *first, set);
    }
}

}  // namespace

void ExplodeGraphic(const GraphicPtr& graphic, TemporaryGraphicSet& set) {
    const std::string type = graphic->TypeName();
    if (IsNeverBoundary(type) || korvane::IsTrue(graphic->Skip())) return;
    if (type == kTypeRegion) {
        ExplodeRegion(*graphic, set);
    } else if (type == kTypeGraphic) {
        ExplodeVertexGraphic(graphic, set);
    } else if (type == kTypeCircle || type == kTypeArc) {
        ExplodeCircleOrArc(graphic, type == kTypeArc, set);
    } else if (type == kTypeDoubleLine || type == kTypeWall) {
        ExplodeDoubleLine(*graphic, set);
    } else if (type == kTypeText) {
        ExplodeText(*graphic, set);
    } else if (type == kTypeCurve || type == kTypePolyline) {
        ExplodeCurve(graphic, set);
    } else if (type == kTypeIntProp) {
        ExplodeIntProp(*graphic, set);
    }
}

void ExplodeGraphics(korvane::IPickList& picks, TemporaryGraphicSet& set) {
    const std::int32_t count = picks.Count();
    for (std::int32_t i = 0; i < count; ++i) ExplodeGraphic(picks.Item(i)->Graphic(), set);
}

}  // namespace vantric
