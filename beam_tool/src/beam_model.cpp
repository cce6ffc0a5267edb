/*
 * Reads and writes named properties of a graphic, and gets or sets its vertices in world
 * coordinates. Each vertex access opens a WorldBracket, which switches the graphic's vertex
 * collection to world coordinates for that call. The bracket switches it back when it goes out of
 * scope, even when the access throws.
 */
#include "ostrel/beam_model.h"

#include "host_model/graphic.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "platform/kit/dropped_failure.h"

namespace ostrel {

namespace {

// Vertices read and written in world coordinates until the bracket closes.
class WorldBracket {
  public:
    explicit WorldBracket(korvane::IGraphic& graphic) : vertices_(graphic.Vertices()) {
        vertices_->SetUseWorld(korvane::kTrue);
    }
    // A failure to switch back is skipped, so the destructor does not throw during unwinding.
    ~WorldBracket() {
        korvane::platform::SkipOnFailure("leave world coordinates",
                                         [&] { vertices_->SetUseWorld(korvane::kFalse); });
    }
    WorldBracket(const WorldBracket&) = delete;
    WorldBracket& operator=(const WorldBracket&) = delete;

    korvane::IVertices& Vertices() { return *vertices_; }

  private:
    korvane::VerticesPtr vertices_;
};

korvane::Variant ValueOf(korvane::IGraphic& graphic, const std::string& name) {
    return graphic.Properties()->Item(name)->Value();
}

}  // namespace

void WriteProperty(korvane::IGraphic& graphic, const std::string& name,
                   const korvane::Variant& value) {
    graphic.Properties()->Item(name)->SetValue(value);
}

double ReadDouble(korvane::IGraphic& graphic, const std::string& name) {
    return ValueOf(graphic, name).AsDouble();
}

std::int16_t ReadInt16(korvane::IGraphic& graphic, const std::string& name) {
    return ValueOf(graphic, name).AsInt16();
}

std::string ReadString(korvane::IGraphic& graphic, const std::string& name) {
    return ValueOf(graphic, name).AsString();
}

korvane::Point2 WorldVertex(korvane::IGraphic& graphic, std::int32_t index) {
    WorldBracket world(graphic);
    const korvane::VertexPtr vertex = world.Vertices().Item(index);
    return {vertex->X(), vertex->Y()};
}

// Missing vertices up to index are filled with copies of point, then the vertex at index is
// appended or moved. With 1 vertex and index 3, two copies bring the count to 3, and one more
// append makes vertex 3 the point.
void SetWorldVertex(korvane::IGraphic& graphic, std::int32_t index, korvane::Point2 point) {
    WorldBracket world(graphic);
    korvane::IVertices& vertices = world.Vertices();
    while (vertices.Count() < index) vertices.Add(point.x, point.y, 0, korvane::kTrue);
    if (vertices.Count() == index) {
        vertices.Add(point.x, point.y, 0, korvane::kTrue);
        return;
    }
    const korvane::VertexPtr vertex = vertices.Item(index);
    vertex->SetX(point.x);
    vertex->SetY(point.y);
}

}  // namespace ostrel
