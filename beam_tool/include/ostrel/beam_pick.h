#pragma once

#include <optional>

#include "host_model/fwd.h"
#include "host_model/geometry_types.h"

namespace ostrel {

// A click projected onto a beam's axis: the distance from the beam's start
// along its direction, clamped to the beam (0 to its length), and the point
// there. How far the click lay beside the axis does not matter.
struct BeamProjection {
    double along = 0;
    korvane::Point2 point;
    bool operator==(const BeamProjection&) const = default;
};

BeamProjection ProjectOntoBeam(korvane::Point2 start, double length, double angle,
                               korvane::Point2 click);

// The beam a click picked, as its graphic's properties describe it, and the
// click projected onto it.
struct PickedBeam {
    korvane::GraphicPtr beam;
    // Vertex 0.
    korvane::Point2 start;
    // "BeamLength" and "BeamAngle" (radians).
    double length = 0;
    double angle = 0;
    BeamProjection at;
};

// The view's tolerance for picking a beam is this part of its scale.
inline constexpr double kBeamPickTolerance = 1.0 / 40;

// Finds the beam under a click (world coordinates): the first beam graphic
// that the view's rectangle pick reports within the tolerance around the
// click, the click snapped as the view snaps and projected onto it. With no
// beam there the system beep sounds and the result is empty. Raises
// HostError when the view or the beam cannot be read.
std::optional<PickedBeam> PickBeamAt(korvane::IView& view, korvane::Point2 click);

}  // namespace ostrel
