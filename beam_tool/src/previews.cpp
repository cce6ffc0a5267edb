/*
 * Builds the outlines of the placement previews as vertex lists that start at a local origin (0,
 * 0): a load arrow, a pier triangle and a beam with its supports. Previews keeps one preview
 * graphic per placement mode. Follow adds that graphic on its first call and afterwards moves it
 * so that vertex 0 sits on the cursor. Delete and DeleteAll remove the graphics, with any failure
 * passed to SkipOnFailure.
 */
#include "ostrel/previews.h"

#include <cmath>
#include <utility>

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/vertices.h"
#include "ostrel/beam_model.h"
#include "ostrel/beam_tool_error.h"
#include "platform/kit/dropped_failure.h"

namespace ostrel {

namespace {

// 30 degrees, in radians as the symbols have always been drawn.
constexpr double kThirtyDegrees = 0.5235987755983333;

// This is the half base of an isosceles triangle with a 60-degree apex. A height of 1 gives about
// 0.577.
double HalfBase(double height) {
    return height * std::tan(kThirtyDegrees);
}

// Filled shapes get a solid brush and a closed figure. Each vertex's penDown flag is passed on to
// the host as it stands.
void AddVertices(korvane::IGraphic& graphic, const PreviewShape& shape) {
    if (shape.filled) WriteProperty(graphic, "BrushStyle", "Solid");
    const korvane::VerticesPtr vertices = graphic.Vertices();
    for (const PreviewVertex& v : shape.vertices) {
        vertices->Add(v.x, v.y, 0, korvane::ToBool16(v.penDown));
    }
    if (shape.filled) vertices->CloseFigure();
}

}  // namespace

PreviewShape LoadArrowShape(double size) {
    // The shaft runs from the origin to (0, size). The head is drawn back at the origin, with
    // barbs at y = size / 5. Size 10 gives barbs at (±1.25, 2).
    const double head = size / 5;
    const double halfWidth = size / 8;
    return {{{0, 0}, {0, size}, {0, 0}, {-halfWidth, head, false}, {halfWidth, head}, {0, 0}},
            false};
}

// The apex is at the origin and the base lies size below it, so vertex 0 is the point placed on
// the beam.
PreviewShape PierTriangleShape(double size) {
    const double half = HalfBase(size);
    return {{{0, 0}, {-half, -size}, {half, -size}}, true};
}

// The path first runs along the beam, then for each support returns to s, outlines the support
// symbol and comes back to s. The path is one continuous run, so the order of the vertices
// matters. For length 12, pier size 0.36 and a roller at 4, this adds (4, 0), (3.792, -0.36),
// (4.208, -0.36) and (4, 0).
PreviewShape BeamShape(double length, const SupportScheme& scheme, double pierSize) {
    PreviewShape shape{{{0, 0}, {length, 0}}, true};
    const double half = HalfBase(pierSize);
    for (const Support& support : scheme.supports) {
        const double s = support.at.Of(length);
        shape.vertices.push_back({s, 0});
        if (support.pierType == kClampedPier) {
            // Outward: to the left at the start of the beam, to the right
            // at its end.
            const double out = support.at.step == 0 ? -pierSize / 4 : pierSize / 4;
            shape.vertices.insert(shape.vertices.end(), {{s, pierSize / 2},
                                                         {s + out, pierSize / 2},
                                                         {s + out, -pierSize / 2},
                                                         {s, -pierSize / 2}});
        } else {
            shape.vertices.insert(shape.vertices.end(),
                                  {{s - half, -pierSize}, {s + half, -pierSize}});
        }
        shape.vertices.push_back({s, 0});
    }
    return shape;
}

// One template serves both the const and the non-const Previews and returns a reference to the
// member slot. None, or any value outside the cases, throws BeamToolError.
template <class Self>
auto& Previews::SlotOf(Self& self, PlacementMode mode) {
    switch (mode) {
        case PlacementMode::AddNewBeam:
            return self.beam_;
        case PlacementMode::AddNewPier:
            return self.pier_;
        case PlacementMode::AddNewLoad:
            return self.load_;
        case PlacementMode::None:
            break;
    }
    throw BeamToolError("there is no preview without a placement mode");
}

void Previews::Follow(PlacementMode mode, korvane::IGraphics& graphics, korvane::Point2 at,
                      const PreviewShape& shape) {
    // This is a reference, so the assignment below stores the new graphic in the Previews member
    // itself.
    korvane::GraphicPtr& preview = SlotOf(*this, mode);
    if (!preview) {
        // Kept at once, so that a failure while it is drawn still leaves it
        // to be deleted when the tool stops.
        preview = graphics.Add(korvane::kKindGraphic, "");
        preview->Highlight(korvane::kFalse);
        AddVertices(*preview, shape);
        preview->Move(at.x, at.y, 0);
    } else {
        const korvane::Point2 origin = WorldVertex(*preview, 0);
        preview->Highlight(korvane::kFalse);
        preview->Draw(nullptr);
        // Move is relative. With vertex 0 at (2, 3) and the cursor at (5, 3), the graphic moves by
        // (3, 0).
        preview->Move(at.x - origin.x, at.y - origin.y, 0);
    }
    preview->Highlight(korvane::kTrue);
    preview->Draw(nullptr);
}

void Previews::Delete(PlacementMode mode) noexcept {
    // The slot is cleared before any host call, so a failed delete does not leave a stale graphic
    // that a later Delete would try again.
    korvane::GraphicPtr preview = std::exchange(SlotOf(*this, mode), nullptr);
    if (!preview) return;
    korvane::platform::SkipOnFailure("delete a preview", [&] {
        preview->Highlight(korvane::kFalse);
        preview->Draw(nullptr);
        preview->Delete(-1);
    });
}

void Previews::DeleteAll() noexcept {
    Delete(PlacementMode::AddNewBeam);
    Delete(PlacementMode::AddNewPier);
    Delete(PlacementMode::AddNewLoad);
}

// Gives the slot of the mode, which is null when no preview exists for it.
const korvane::GraphicPtr& Previews::Of(PlacementMode mode) const {
    return SlotOf(*this, mode);
}

}  // namespace ostrel
