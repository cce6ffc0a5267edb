#pragma once

#include <cstdint>
#include <string>

#include "host_model/fwd.h"
#include "host_model/geometry_types.h"
#include "ostrel/units.h"

namespace ostrel {

// What the next click places, chosen in the mode dialog.
enum class PlacementMode { None, AddNewBeam, AddNewPier, AddNewLoad };

// The data of a new beam, from the beam-data dialog. Lengths, sections and
// moduli are in the units named with them (the drawing's line unit and the
// chosen force unit).
struct BeamData {
    double beamLength = 0;
    double momentOfInertia = 0;
    double sectionModulus = 0;
    double elasticModulus = 0;
    double sectionArea = 0;
    double materialDensity = 0;
    double shearModulus = 0;
    double polarInertia = 0;
    double polarModulus = 0;
    std::string beamMaterial;
    // 1 to 7 (support_scheme.h).
    std::int16_t supportScheme = 1;

    bool operator==(const BeamData&) const = default;
};

// The drawing, its graphics and the view of the last mouse event. Held only
// until the tool's next stop.
struct ClickContext {
    korvane::DrawingPtr drawing;
    korvane::GraphicsPtr graphics;
    korvane::ViewPtr view;
};

// Where no click has been taken yet.
inline constexpr double kNoClick = -10000000.0;

// Below this a symbol size or offset counts as not given.
inline constexpr double kSizeEpsilon = 1e-6;

// New pier symbols are this part of the beam length unless the drawing's
// piers give their size; a new load's tail stands this part of the beam
// length off the beam unless the drawing's loads give the distance.
inline constexpr double kPierSizeOfLength = 0.03;
inline constexpr double kLoadOffsetOfLength = 0.1;

// The tool's state between its runs. Each run's mode dialog, beam-data
// dialog and drawing overwrite what they give; the rest persists.
struct ToolState {
    PlacementMode mode = PlacementMode::None;
    // The drawing held a beam when the run started.
    bool beamExists = false;
    // The last left click, in world coordinates.
    korvane::Point2 click{kNoClick, kNoClick};
    // beamLength is also refreshed from the drawing's first beam by Run and
    // from the picked beam by pier and load placement.
    BeamData beam;
    // Direction of the last picked beam, radians.
    double beamAngle = 0;
    // From the drawing's piers and loads (0 when it has none).
    double pierSize = 0;
    double loadOffset = 0;
    UnitNames units;

    // The pier symbol size and the load tail distance to use: the drawing's,
    // or the part of beamLength above when it gave none.
    double PierSizeOrDefault() const;
    double LoadOffsetOrDefault() const;
};

}  // namespace ostrel
