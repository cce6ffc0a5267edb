#include "symbol_pieces.h"

#include <cmath>

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "platform/com/server/error_boundary.h"
#include "platform/kit/dropped_failure.h"

namespace korvane::host::world {

namespace {

// The arrow head is a fifth of the arrow long; its base reaches 0.4 of the
// head's length to either side of the shaft.
constexpr double kHeadLength = 0.2;
constexpr double kHeadHalfWidth = 0.4 * kHeadLength;
// Children are drawn with the host's hairline unless they say otherwise.
constexpr double kHairline = 0.0;

// Opens the world bracket on a graphic's vertices and closes it again.
class WorldBracket {
  public:
    explicit WorldBracket(VerticesPtr vertices) : vertices_(std::move(vertices)) {
        vertices_->SetUseWorld(kTrue);
    }
    // A graphic that went away while the bracket was open has nothing to
    // close.
    ~WorldBracket() {
        platform::SkipOnFailure("close the world bracket", [&] { vertices_->SetUseWorld(kFalse); });
    }
    WorldBracket(const WorldBracket&) = delete;
    WorldBracket& operator=(const WorldBracket&) = delete;
    IVertices& operator*() const { return *vertices_; }

  private:
    VerticesPtr vertices_;
};

GraphicPtr AddPiece(const GraphicPtr& owner) {
    const GraphicPtr piece = owner->Graphics()->Add(kKindGraphic, "");
    piece->SetChildFlag(kTrue);
    return piece;
}

}  // namespace

Point2 WorldVertex(const GraphicPtr& graphic, std::int32_t index) {
    const WorldBracket vertices(graphic->Vertices());
    const VertexPtr vertex = (*vertices).Item(index);
    return {vertex->X(), vertex->Y()};
}

void SetWorldVertex(const GraphicPtr& graphic, std::int32_t index, Point2 at) {
    const WorldBracket vertices(graphic->Vertices());
    if (index == (*vertices).Count()) {
        (*vertices).Add(at.x, at.y, 0, kTrue);
        return;
    }
    const VertexPtr vertex = (*vertices).Item(index);
    vertex->SetX(at.x);
    vertex->SetY(at.y);
}

void AddLinePiece(const GraphicPtr& owner, Point2 from, Point2 to, double penWidth) {
    const GraphicPtr line = AddPiece(owner);
    line->Vertices()->Add(from.x, from.y, 0, kTrue);
    line->Vertices()->Add(to.x, to.y, 0, kTrue);
    if (penWidth != kHairline) line->Properties()->Item("PenWidth")->SetValue(Variant(penWidth));
}

GraphicPtr AddPolylinePiece(const GraphicPtr& owner, const std::vector<Point2>& points, bool closed,
                            double penWidth) {
    const GraphicPtr line = AddPiece(owner);
    const VerticesPtr vertices = line->Vertices();
    for (const Point2& p : points) vertices->Add(p.x, p.y, 0, kTrue);
    if (closed) vertices->CloseFigure();
    if (penWidth != kHairline) line->Properties()->Item("PenWidth")->SetValue(Variant(penWidth));
    return line;
}

GraphicPtr AddTextPiece(const GraphicPtr& owner, Point2 at, const std::string& text,
                        double height) {
    const GraphicPtr label = owner->Graphics()->Add(kKindText, "");
    label->SetChildFlag(kTrue);
    label->Vertices()->Add(at.x, at.y, 0, kTrue);
    label->Properties()->Item("Text")->SetValue(Variant(text));
    label->Properties()->Item("TextHeight")->SetValue(Variant(height));
    return label;
}

void SetPenColour(const GraphicPtr& piece, std::int32_t colour) {
    piece->Properties()->Item("PenColor")->SetValue(Variant(colour));
}

void AddArrow(const GraphicPtr& owner, Point2 tail, Point2 head) {
    AddLinePiece(owner, tail, head, kHairline);
    const double dx = head.x - tail.x;
    const double dy = head.y - tail.y;
    if (std::hypot(dx, dy) == 0) return;
    const Point2 base{head.x - dx * kHeadLength, head.y - dy * kHeadLength};
    // (-dy, dx) is the shaft turned a quarter turn, as long as the shaft.
    const GraphicPtr tip = AddPiece(owner);
    const VerticesPtr vertices = tip->Vertices();
    vertices->Add(head.x, head.y, 0, kTrue);
    vertices->Add(base.x - dy * kHeadHalfWidth, base.y + dx * kHeadHalfWidth, 0, kTrue);
    vertices->Add(base.x + dy * kHeadHalfWidth, base.y - dx * kHeadHalfWidth, 0, kTrue);
    vertices->CloseFigure();
}

HResult RunRegen(const GraphicPtr& graphic, const std::function<void()>& rebuild) noexcept {
    const HResult result = platform::CallReportingErrors([&] {
        if (IsTrue(graphic->RegenLocked())) return;
        graphic->Graphics()->Clear(kClearKeepData);
        rebuild();
    });
    // A graphic that cannot end its regen was deleted meanwhile; the
    // rebuild's own result tells the host.
    platform::SkipOnFailure("end the regen", [&] { graphic->RegenDone(); });
    return result;
}

}  // namespace korvane::host::world
