/*
 * Implements the BoundaryTest helpers over the host's in-memory drawing. Builders add outlines and
 * raw chains. Readers return a graphic's vertices, the members of a temporary set, or a snapshot
 * of a graphic's whole subtree. Pick starts the tool when needed and sends a left-button MouseDown
 * through the picking view.
 */
#include "pick_fixture.h"

#include "host_model/vertices.h"

namespace vantric::testing {

PickingView::PickingView(const std::shared_ptr<korvane::host::Drawing>& drawing)
    // 100 pixels per world unit: the default aperture of a few pixels is
    // then 0.04, well below the gaps between the fixtures' lines.
    : picks_(korvane::host::View::Create(drawing,
                                         korvane::host::ViewWindow{{0, 0}, 70, 7000, 7000})) {}

// The base ToolTest is built first, so drawing already exists when the picking view wraps it.
BoundaryTest::BoundaryTest() : picking(std::make_shared<PickingView>(drawing)) {}

GraphicId BoundaryTest::Outline(const std::vector<Piece>& pieces, bool closed) {
    return korvane::host::kinds::AddOutline(*drawing, pieces, closed);
}

GraphicId BoundaryTest::Chain(const std::vector<VertexRecord>& vertices) {
    // An unnamed plain graphic in which every vertex keeps its own pen flag, unlike Outline, which
    // sets pen-up only at the start of each later piece.
    const korvane::GraphicPtr graphic = drawing->Graphics()->Add(korvane::kKindGraphic, "");
    for (const VertexRecord& v : vertices) {
        graphic->Vertices()->Add(v.x, v.y, v.z, korvane::ToBool16(v.penDown));
    }
    return graphic->ID();
}

const std::vector<VertexRecord>& BoundaryTest::VerticesOf(GraphicId id) const {
    const korvane::host::GraphicRecord* record = Record(id);
    // An unknown id throws instead of yielding an empty list, so a test that names the wrong
    // graphic fails at once.
    if (record == nullptr) throw korvane::HostError("no graphic " + std::to_string(id));
    return record->vertices;
}

std::vector<std::vector<VertexRecord>> BoundaryTest::MemberVertices(
    const TemporaryGraphicSet& set) const {
    std::vector<std::vector<VertexRecord>> members;
    for (GraphicId id : MemberIds(set)) members.push_back(VerticesOf(id));
    return members;
}

std::vector<GraphicId> BoundaryTest::MemberIds(const TemporaryGraphicSet& set) const {
    std::vector<GraphicId> ids;
    for (std::int32_t i = 0; i < set.Count(); ++i) ids.push_back(set.Item(i)->ID());
    return ids;
}

GraphicSnapshot BoundaryTest::Snapshot(GraphicId id) const {
    GraphicSnapshot snapshot;
    // Subtree gives the graphic and its descendants; each becomes one entry, so two snapshots are
    // equal only when every member matches in the same order.
    for (GraphicId member : drawing->Store().Subtree(id)) {
        const korvane::host::GraphicRecord& r = *Record(member);
        GraphicSnapshot::Entry entry{.typeName = r.typeName,
                                     .vertices = r.vertices,
                                     .properties = {},
                                     .closed = r.closed,
                                     .skip = r.skip,
                                     .name = r.Name(),
                                     .layer = r.layer,
                                     .placement = r.PlacementOrIdentity(),
                                     .circle = r.circle,
                                     .children = r.children};
        // Each property keeps only its current value, by name, in the record's order.
        for (const korvane::host::PropertyEntry& p : r.properties.Entries()) {
            entry.properties.emplace_back(p.name, p.Current());
        }
        snapshot.entries.push_back(std::move(entry));
    }
    return snapshot;
}

bool BoundaryTest::ToolActive() {
    korvane::Bool16 enabled = korvane::kFalse;
    korvane::Bool16 checked = korvane::kFalse;
    korvane::Bool16 result = korvane::kFalse;
    // The tool reports whether it is running through the checked flag.
    tool->UpdateToolStatus(context, &enabled, &checked, &result);
    return korvane::IsTrue(checked);
}

void BoundaryTest::Pick(double x, double y) {
    // Starts the tool on first use, so a test can begin with Pick alone.
    if (!ToolActive()) Run();
    korvane::Bool16 cancel = korvane::kFalse;
    // Screen and world coincide in the picking view, so (x, y) are world coordinates.
    tool->MouseDown(drawing, picking, 0, korvane::kLeftButton, 0, x, y, &cancel);
}

std::vector<VertexRecord> Down(const Piece& piece) {
    std::vector<VertexRecord> vertices;
    // Every vertex gets pen-down and z = 0; the first point is not repeated at the end.
    for (const korvane::Point2& p : piece) vertices.push_back({p.x, p.y, 0, true});
    return vertices;
}

}  // namespace vantric::testing
