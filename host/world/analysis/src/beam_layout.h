#pragma once

#include <cstddef>
#include <vector>

#include "host/world/analysis/beam_model.h"

namespace korvane::host::world::analysis {

// Everything the model puts at one point of the beam.
struct Station {
    double x = 0;
    double force = 0;    // point forces, downward
    double moment = 0;   // moments, counterclockwise
    double torsion = 0;  // torsion moments, in the +x sense
    bool holdsDeflection = false;
    bool holdsRotation = false;
    bool holdsTwist = false;
};

// The distributed load on the stretch between two neighbouring stations,
// downward per unit length, at the stretch's two ends; linear between them,
// because every end of a distributed load is a station.
struct LinearLoad {
    double atStart = 0;
    double atEnd = 0;
};

struct BeamLayout {
    // In order along the beam, at least two: the first at 0 and the last at
    // the length. Neighbours lie more than the position tolerance apart.
    std::vector<Station> stations;
    // One per stretch: stretch k runs from station k to station k + 1.
    std::vector<LinearLoad> stretchLoads;
    // The station of each support of the model, in the model's order.
    std::vector<std::size_t> supportStations;
};

// Gathers a valid model (ValidateModel) into stations: the beam's ends, every
// support, every load point and both ends of every distributed load, with
// positions within the tolerance merged into one, and the loads and
// restraints of each summed onto it. Self-weight is part of every stretch's
// load.
BeamLayout LayOut(const BeamModel& model);

}  // namespace korvane::host::world::analysis
