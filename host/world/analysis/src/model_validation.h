#pragma once

#include "host/world/analysis/beam_model.h"

namespace korvane::host::world::analysis {

// Positions closer together than this are one point, and a support or load at
// most this far off the beam lies on its end. One part in 10^9 of the length
// covers the rounding of a position stored as a fraction of the length and
// multiplied back, and moves no load far enough to change a result in its
// sixth digit.
double PositionTolerance(double length);

// Whether some torsion moment is not zero; only then must the beam have a
// torsional stiffness and a support fixed against torsion.
bool CarriesTorsion(const BeamModel& model);

// Throws Refusal (InvalidModel) naming the first value that the analysis
// cannot work with: a value that is not finite, a length, bending stiffness
// or section modulus that is not positive, a support or load off the beam,
// and, where torsion acts, a torsional stiffness or polar modulus that is not
// positive.
void ValidateModel(const BeamModel& model);

}  // namespace korvane::host::world::analysis
