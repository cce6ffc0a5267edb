#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/world/analysis/beam_analysis.h"
#include "host_model/fwd.h"

namespace korvane::host::world {

// What the beam regen method writes on the beam after every analysis, in
// the beam's units:
//   "AnalysisStatus"   string: "Solved", "Mechanism" or "Invalid model"
//   "AnalysisReason"   string: why the beam was not analysed; "" when solved
//   "AnalysisSummary"  string: the one-line summary (result_texts.h)
//   "MaxDeflection", "MaxDeflectionAt", "MaxMoment", "MaxMomentAt",
//   "MaxShear", "MaxShearAt", "MaxTorque", "MaxTorqueAt"
//                      doubles: the signed value of largest magnitude and its
//                      position from the beam's start (vertex 0)
//   "BendingStress", "TorsionStress"
//                      doubles: largest |M| / Z and largest |T| / Zp
//   "DeflectionScale"  double: how much the drawn deflected shape is enlarged
//   "Reactions"        array of records "PierReaction" {"PierID" (32-bit),
//                      "Force", "Moment", "Torsion"}, one per pier in the
//                      drawing's order
// A beam that was not analysed gets empty values in the doubles and no
// reactions, so that no result of an earlier analysis stays behind.
void WriteBeamResults(const GraphicPtr& beam, const analysis::BeamAnalysis& analysis,
                      const std::vector<std::int32_t>& pierIds, double deflectionScale,
                      const std::string& summary);

}  // namespace korvane::host::world
