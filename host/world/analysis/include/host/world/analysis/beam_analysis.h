#pragma once

#include <string>

#include "host/world/analysis/beam_model.h"
#include "host/world/analysis/beam_results.h"

namespace korvane::host::world::analysis {

enum class AnalysisStatus {
    Solved,
    // A value the analysis cannot work with: not a number, a length, a
    // stiffness or a section modulus that is not positive, a support or load
    // off the beam, or results too large to represent.
    InvalidModel,
    // The supports let the beam move without bending or twisting, so no
    // equilibrium exists.
    Mechanism,
};

struct BeamAnalysis {
    AnalysisStatus status = AnalysisStatus::InvalidModel;
    // Why the model was refused, in words a user can act on; empty when
    // solved.
    std::string reason;
    // Filled only when solved.
    BeamResults results;

    bool Solved() const { return status == AnalysisStatus::Solved; }
};

// Analyses a continuous Euler–Bernoulli beam on its supports: bending under
// the forces, distributed loads, moments and self-weight, and torsion under
// the torsion moments. Throws nothing but std::bad_alloc and never returns a
// value that is not finite; a model it cannot solve comes back refused with
// its reason.
//
// Positions closer together than one part in 10^9 of the beam's length are
// one point, and a support or load at most that far outside the beam is on
// its end. A distributed load whose ends are one point carries nothing; a
// torsion moment of 0 counts as no torsion load.
BeamAnalysis AnalyzeBeam(const BeamModel& model);

}  // namespace korvane::host::world::analysis
