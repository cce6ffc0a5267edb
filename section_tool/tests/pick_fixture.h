#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/kinds/circles.h"
#include "host/kinds/curves.h"
#include "host/kinds/double_lines.h"
#include "host/kinds/int_prop.h"
#include "host/kinds/kind_codes.h"
#include "host/kinds/outlines.h"
#include "host/kinds/placeholders.h"
#include "host/kinds/regions.h"
#include "host/kinds/text_outline.h"
#include "host/view/view.h"
#include "tool_fixture.h"
#include "vantric/temporary_graphic_set.h"

namespace vantric::testing {

using korvane::host::GraphicId;
using korvane::host::VertexRecord;
using Piece = korvane::host::kinds::Piece;

// A plan view whose screen is the world, with Scale 70 as TestView, whose
// picks are the stand-in host's own: outlines within a small aperture of the
// point, newest first.
class PickingView final : public korvane::IView {
  public:
    explicit PickingView(const std::shared_ptr<korvane::host::Drawing>& drawing);

    korvane::DrawingPtr Drawing() override { return picks_->Drawing(); }
    korvane::Point2 ScreenToWorld(double x, double y) override { return {x, y}; }
    korvane::Point3 ScreenToWorld3D(double x, double y, double z) override { return {x, y, z}; }
    korvane::Point2 WorldToScreen(double x, double y) override { return {x, y}; }
    double Scale() override { return 70; }
    korvane::Extents ViewExtents() override { return picks_->ViewExtents(); }
    std::optional<korvane::Extents> DrawingExtents() override { return picks_->DrawingExtents(); }
    korvane::Point3 WorldToPlane(const korvane::Point3& world) override { return world; }
    korvane::Point3 PlaneToWorld(const korvane::Point3& plane) override { return plane; }
    void Refresh() override {}
    korvane::PickListPtr PickAt(double x, double y, double aperture) override {
        return picks_->PickAt(x, y, aperture);
    }
    korvane::PickListPtr PickCircle(double cx, double cy, double r) override {
        return picks_->PickCircle(cx, cy, r);
    }
    korvane::PickListPtr PickRect(double x1, double y1, double x2, double y2) override {
        return picks_->PickRect(x1, y1, x2, y2);
    }

    // Moves the window, keeping its size, so that it is centred on (x, y).
    void CentreOn(double x, double y) { picks_->SetCentre(x, y); }

  private:
    std::shared_ptr<korvane::host::View> picks_;
};

// What a graphic and its children hold, for telling whether a reader changed
// anything. Bookkeeping (draw counts, highlighting) is left out.
struct GraphicSnapshot {
    struct Entry {
        std::string typeName;
        std::vector<VertexRecord> vertices;
        std::vector<std::pair<std::string, korvane::Variant>> properties;
        bool closed = false;
        bool skip = false;
        std::string name;
        std::string layer;
        korvane::Placement placement;
        korvane::host::HeapOptional<korvane::host::CircleGeometry> circle;
        std::vector<GraphicId> children;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;
    bool operator==(const GraphicSnapshot&) const = default;
};

// The stand-in host's drawing with its kind builders, a picking view and the
// tool (see ToolTest).
class BoundaryTest : public ToolTest {
  protected:
    BoundaryTest();

    korvane::GraphicPtr G(GraphicId id) { return drawing->Graphic(id); }
    // A plain outline of the pieces (pen-up at each later piece's start).
    GraphicId Outline(const std::vector<Piece>& pieces, bool closed = true);
    // A "GRAPHIC" with exactly these vertices and pen-down flags.
    GraphicId Chain(const std::vector<VertexRecord>& vertices);

    const std::vector<VertexRecord>& VerticesOf(GraphicId id) const;
    // The vertices of every member of the set, in set order.
    std::vector<std::vector<VertexRecord>> MemberVertices(const TemporaryGraphicSet& set) const;
    // The IDs of the set's members, in set order.
    std::vector<GraphicId> MemberIds(const TemporaryGraphicSet& set) const;

    GraphicSnapshot Snapshot(GraphicId id) const;
    // The left click of a user in the mode "By Closed Graphic", through the
    // picking view. Starts the tool on first use.
    void Pick(double x, double y);
    // Whether the tool is running (its status "checked").
    bool ToolActive();

    std::shared_ptr<PickingView> picking;
};

// Vertices without pen-up flags: a closed piece as a vertex list.
std::vector<VertexRecord> Down(const Piece& piece);

}  // namespace vantric::testing
