#pragma once

#include <string>

#include "host/world/analysis/beam_analysis.h"
#include "host_model/fwd.h"

// The texts that show a beam's results: the labels of its diagrams and the
// one-line summary, in the beam's own units.

namespace korvane::host::world {

// Unit abbreviations after the beam's "LineUnit" and "ForceUnit" ("mm",
// "N"); a name without an abbreviation stands as it is.
struct BeamUnits {
    std::string length;
    std::string force;

    std::string Moment() const { return force + "*" + length; }
    std::string Stress() const { return force + "/" + length + "^2"; }
};

// A unit that cannot be read is left out of the texts.
BeamUnits ReadBeamUnits(const GraphicPtr& beam);

// Four significant digits: "1500", "-0.8123", "2.25e+06".
std::string NumberText(double value);

// "w = -0.8123 mm at x = 1500 mm"
std::string DeflectionText(const analysis::Extreme& deflection, const BeamUnits& units);
// "M = 2.25e+06 N*mm at x = 4500 mm"
std::string MomentText(const analysis::Extreme& moment, const BeamUnits& units);
// "M/Z = 12.5 N/mm^2, T/Zp = 0 N/mm^2"
std::string StressText(const analysis::BeamResults& results, const BeamUnits& units);
// "deflection x 2000"
std::string ScaleText(double scale);
// "Mechanism", "Invalid model"
std::string StatusText(analysis::AnalysisStatus status);

// One line: the largest deflection and moment with their positions and the
// stresses, or the status and the reason of a refusal.
std::string SummaryText(const analysis::BeamAnalysis& analysis, const BeamUnits& units);

}  // namespace korvane::host::world
