/*
 * Carries out the geometry and display changes on graphic records. Any change that moves points is
 * checked against the drawing's coordinate range first. Transform runs RequireTransformable on a
 * scratch copy of each record in the subtree, and only then applies the map to the real records.
 * Vertex edits treat index -1 as the reference point, and for a circle-based record they treat
 * vertex 0 as the centre. Geometry and attribute changes end in Changed, while highlighting and
 * drawing notify the observers directly.
 */
#include <cmath>

#include "coordinate_range.h"
#include "drawing_state.h"
#include "host_model/host_error.h"

// The geometry and display operations of the drawing.

namespace korvane::host {

namespace {

std::string Id(GraphicId id) {
    return std::to_string(id);
}

// Coordinates computed along different routes (a vertex typed in, the same
// point after a turn) differ in their last bits; 1e-9 world units is far
// below any drawing's precision, so such a last vertex already closes the
// figure.
constexpr double kCoincidence = 1e-9;

// The tolerance is applied to each axis separately, as a box and not a distance. For example, two
// points that differ by 1e-10 on every axis coincide.
bool Coincide(const VertexRecord& a, const VertexRecord& b) {
    return std::abs(a.x - b.x) <= kCoincidence && std::abs(a.y - b.y) <= kCoincidence &&
           std::abs(a.z - b.z) <= kCoincidence;
}

}  // namespace

// Performs a dry run of Transform. For every graphic in the subtree, it copies the geometric
// fields into a scratch record, maps that record and checks the results, so the real records are
// never touched. A missing or deleted id raises through Require.
void DrawingState::RequireTransformable(GraphicId id, const AffineMap& map, const char* what) {
    Require(id);
    for (GraphicId x : store_.Subtree(id)) {
        const GraphicRecord& record = *store_.Find(x);
        const auto check = [what](const VertexRecord& v) {
            RequireCoordinates({v.x, v.y, v.z}, what);
        };
        GraphicRecord moved;
        moved.typeName = record.typeName;
        moved.vertices = record.vertices;
        moved.referencePoint = record.referencePoint;
        moved.circle = record.circle;
        ApplyToRecord(moved, map);
        for (const VertexRecord& v : moved.vertices) check(v);
        if (moved.referencePoint) check(*moved.referencePoint);
        // The centre and axis point are positions and must lie within the range. The ratio and the
        // angles only need to be finite.
        if (moved.circle) {
            const CircleGeometry& c = *moved.circle;
            RequireCoordinates(
                {c.centre.x, c.centre.y, c.centre.z, c.axisPoint.x, c.axisPoint.y, c.axisPoint.z},
                what);
            RequireFinite({c.ratio, c.start, c.end}, what);
        }
    }
}

void DrawingState::Transform(GraphicId id, const AffineMap& map) {
    // The whole subtree is checked before anything changes, so a failure leaves every record as it
    // was.
    RequireTransformable(id, map);
    const std::vector<GraphicId> ids = store_.Subtree(id);
    for (GraphicId x : ids) ApplyToRecord(*store_.FindMutable(x), map);
    // Change notifications are sent only after every record has moved, so an observer never sees a
    // half-moved subtree.
    for (GraphicId x : ids) Changed(x, GraphicChange::Geometry);
}

std::int32_t DrawingState::AddVertex(GraphicId id, const VertexRecord& vertex) {
    // The coordinates are checked before the lookup. A bad vertex therefore raises without
    // touching the record.
    RequireCoordinates({vertex.x, vertex.y, vertex.z}, "Vertices.Add");
    GraphicRecord& record = Require(id);
    // A circle-based record has its vertices derived from its circle (WriteVertex rebuilds them
    // with CircleVertices), so appending a vertex is refused.
    if (record.circle) {
        throw HostError("graphic " + Id(id) + " is a " + record.typeName +
                        ": its vertices are fixed by its geometry");
    }
    record.vertices.push_back(vertex);
    // The new vertex's index is the old count. For example, the fourth vertex gets index 3.
    const auto index = static_cast<std::int32_t>(record.vertices.size() - 1);
    Changed(id, GraphicChange::Geometry);
    return index;
}

VertexRecord DrawingState::ReadVertex(GraphicId id, std::int32_t index) {
    const GraphicRecord& record = Require(id);
    if (index == kReferencePoint) {
        if (!record.referencePoint)
            throw HostError("graphic " + Id(id) + " has no reference point");
        return *record.referencePoint;
    }
    // Any other negative index, or an index at or beyond the count, raises. For example: "graphic
    // 12 has no vertex 4 (it has 4)".
    if (index < 0 || static_cast<std::size_t>(index) >= record.vertices.size()) {
        throw HostError("graphic " + Id(id) + " has no vertex " + std::to_string(index) +
                        " (it has " + std::to_string(record.vertices.size()) + ")");
    }
    return record.vertices[static_cast<std::size_t>(index)];
}

void DrawingState::WriteVertex(GraphicId id, std::int32_t index, const VertexRecord& vertex) {
    RequireCoordinates({vertex.x, vertex.y, vertex.z}, "setting a vertex");
    // ReadVertex validates the index and supplies the old position, which the circle offset below
    // needs.
    const VertexRecord old = ReadVertex(id, index);
    GraphicRecord& record = Require(id);
    if (index == kReferencePoint) {
        record.referencePoint = vertex;
    } else {
        record.vertices[static_cast<std::size_t>(index)] = vertex;
        // For example, moving the centre from (1,1,0) to (3,1,0) translates the circle by (2,0,0),
        // and then all of its vertices are regenerated from the circle.
        if (index == 0 && record.circle) {
            // Vertex 0 of a circle is its centre: the figure, and an arc's
            // end points with it, move along.
            record.circle = MapCircle(
                *record.circle,
                AffineMap::Translation(vertex.x - old.x, vertex.y - old.y, vertex.z - old.z));
            record.vertices = CircleVertices(record);
        }
    }
    Changed(id, GraphicChange::Geometry);
}

void DrawingState::SetClosed(GraphicId id, bool closed) {
    GraphicRecord& record = Require(id);
    bool repeated = false;
    // For a circle or a record with no vertices, only the flag changes.
    if (closed && !record.vertices.empty() && !record.circle) {
        // Closing ends the current piece: in an outline whose holes start at
        // pen-up vertices, that is the last piece, which closes on its own
        // first vertex rather than on the outline's.
        std::size_t pieceStart = 0;
        // Scans backward from the last vertex down to index 1 for the last pen-up vertex;
        // pieceStart stays 0 if there is none. For example, with an outline at vertices 0–3 and a
        // hole starting with pen-up vertex 4, the piece starts at 4.
        for (std::size_t i = record.vertices.size(); i-- > 1;) {
            if (!record.vertices[i].penDown) {
                pieceStart = i;
                break;
            }
        }
        // A closing vertex is appended only when the piece's last vertex does not already coincide
        // with its first.
        if (!Coincide(record.vertices[pieceStart], record.vertices.back())) {
            VertexRecord first = record.vertices[pieceStart];
            // The repeated vertex is set pen-down so that it draws the closing segment.
            first.penDown = true;
            record.vertices.push_back(first);
            repeated = true;
        }
    }
    record.closed = closed;
    // The change is reported as Geometry when a vertex was appended, and as Attributes otherwise.
    // Opening a figure leaves any appended vertex in place.
    Changed(id, repeated ? GraphicChange::Geometry : GraphicChange::Attributes);
}

bool DrawingState::HasReferencePoint(GraphicId id, bool create) {
    GraphicRecord& record = Require(id);
    if (record.referencePoint) return true;
    if (!create) return false;
    // The new reference point starts at the first vertex, or is a default-constructed VertexRecord
    // when there are no vertices.
    record.referencePoint =
        record.vertices.empty() ? VertexRecord{} : VertexRecord(record.vertices.front());
    Changed(id, GraphicChange::Geometry);
    return true;
}

void DrawingState::SetPlacement(GraphicId id, const Placement& placement) {
    // Every matrix entry must be finite before the record is touched.
    for (double value : placement.m) RequireFinite({value}, "a placement");
    GraphicRecord& record = Require(id);
    // An identity placement is stored as no placement. PlacementOrIdentity then reports identity
    // for it.
    if (placement.IsIdentity()) {
        record.placement.reset();
    } else {
        record.placement = placement;
    }
    Changed(id, GraphicChange::Geometry);
}

void DrawingState::SetSkip(GraphicId id, bool skip) {
    Require(id).skip = skip;
    Changed(id, GraphicChange::Attributes);
}

void DrawingState::SetName(GraphicId id, const std::string& name) {
    Require(id).SetName(name);
    Changed(id, GraphicChange::Attributes);
}

void DrawingState::SetChildFlag(GraphicId id, bool on) {
    Require(id).childFlag = on;
    Changed(id, GraphicChange::Attributes);
}

void DrawingState::SetLayer(GraphicId id, const std::string& layer) {
    // The layer must exist before the graphic is changed.
    RequireLayer(layer);
    Require(id).layer = layer;
    Changed(id, GraphicChange::Attributes);
}

void DrawingState::Highlight(GraphicId id, bool on) {
    Require(id).highlighted = on;
    // Highlighting does not go through Changed; observers get a dedicated notification.
    NotifyObservers([&](DrawingObserver& o) { o.GraphicHighlighted(id, on); });
}

void DrawingState::Draw(GraphicId id, const ViewPtr& view) {
    // drawCount increases by one for each Draw request on the graphic.
    ++Require(id).drawCount;
    NotifyObservers([&](DrawingObserver& o) { o.GraphicDrawn(id, view); });
}

}  // namespace korvane::host
