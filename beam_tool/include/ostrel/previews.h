#pragma once

#include <vector>

#include "host_model/fwd.h"
#include "host_model/geometry_types.h"
#include "ostrel/support_scheme.h"
#include "ostrel/tool_state.h"

namespace ostrel {

// One vertex of a preview's chain, relative to the point that follows the
// pointer. A vertex with the pen up starts a new piece.
struct PreviewVertex {
    double x = 0;
    double y = 0;
    bool penDown = true;
    bool operator==(const PreviewVertex&) const = default;
};

// The outline of a preview: its chain and whether it is a filled, closed
// figure (the pier triangle and the beam with its supports) or open lines
// (the load arrow).
struct PreviewShape {
    std::vector<PreviewVertex> vertices;
    bool filled = false;
};

// A vertical arrow of length size whose tip is at the pointer, with a head
// size/5 long and size/8 wide on each side.
PreviewShape LoadArrowShape(double size);
// A triangle of height size with its apex at the pointer and sides at 30
// degrees from the upright.
PreviewShape PierTriangleShape(double size);
// The beam from the pointer along +x, length long, with the symbols of the
// scheme's supports hung below it: a triangle of height pierSize for a pin
// or a roller, an upright bracket pierSize high for a clamp, opening
// outward at the beam's ends.
PreviewShape BeamShape(double length, const SupportScheme& scheme, double pierSize);

// The rubber-band graphics that follow the pointer while the tool waits for
// its click: plain graphics of the drawing, highlighted, one for each mode.
// Each is made at the first move and moved after that; the tool deletes
// them when the click is placed and whenever it stops.
class Previews {
  public:
    Previews() = default;
    ~Previews() = default;
    Previews(const Previews&) = delete;
    Previews& operator=(const Previews&) = delete;

    // Makes the mode's preview at the point, or moves it there. The shape
    // is used only when the preview is made.
    void Follow(PlacementMode mode, korvane::IGraphics& graphics, korvane::Point2 at,
                const PreviewShape& shape);
    // Erases the mode's preview: highlight off, redraw, delete. The
    // reference is dropped whatever fails; the failure is recorded.
    void Delete(PlacementMode mode) noexcept;
    void DeleteAll() noexcept;

    // The mode's preview graphic, or null.
    const korvane::GraphicPtr& Of(PlacementMode mode) const;

  private:
    // The preview slot of a mode, for this object whether const or not;
    // raises BeamToolError for PlacementMode::None.
    template <class Self>
    static auto& SlotOf(Self& self, PlacementMode mode);

    korvane::GraphicPtr beam_;
    korvane::GraphicPtr pier_;
    korvane::GraphicPtr load_;
};

}  // namespace ostrel
