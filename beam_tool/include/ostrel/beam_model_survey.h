#pragma once

#include "host_model/fwd.h"

namespace ostrel {

// What a run reads of the drawing's beam model before it asks anything:
// whether the drawing holds a beam, the length of its first beam, and the
// sizes that new symbols follow so that they match those already drawn.
struct BeamModelSurvey {
    bool beamExists = false;
    // "BeamLength" of the first beam; 0 without a beam.
    double beamLength = 0;
    // "PierSize" of the last pier, or 0.03 × beamLength when that is 0 or
    // there is no pier; 0 without a beam.
    double pierSize = 0;
    // The distance of the last load's tail (vertex 0) from the beam: from
    // the line through its points on the beam (vertices 1 and 2) for a
    // distributed load, else from its point (vertex 1); 0.1 × beamLength
    // when that is 0 or there is no load; 0 without a beam.
    double loadOffset = 0;
};

// Walks the drawing's top-level graphics. Raises HostError when a graphic
// of the beam model cannot be read.
BeamModelSurvey SurveyBeamModel(korvane::IGraphics& graphics);

}  // namespace ostrel
