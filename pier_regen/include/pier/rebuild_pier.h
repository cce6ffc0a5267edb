#pragma once

#include "host_model/fwd.h"

namespace pier {

// Rebuilds a pier's symbol from its properties, as its regen method does:
//  1. a regen-locked pier is left as it is;
//  2. PierType is read as a 16-bit integer and vertex 0 in world units, and
//     the pier's children are removed (its host data stays);
//  3. the symbol of PierType is made (BuildPierSymbol);
//  4. the symbol is turned by the pier's AngleBeam about vertex 0, when
//     BeamID names a beam graphic ("Beam.Deflection") of the drawing and
//     |AngleBeam| is more than 0.00001;
//  5. the host is told that the rebuild is done (RegenDone), and the pier's
//     reference point, when it has one, is moved to vertex 0.
// A failure in step 2 or reading PierSize ends the rebuild with step 5's
// RegenDone: the pieces made so far stay and the reference point stays where
// it was. Past that, a failing step is skipped and the next one runs.
// No failure of the host is raised; each one gone past is recorded as
// dropped.
void RebuildPier(const korvane::GraphicPtr& pier);

}  // namespace pier
