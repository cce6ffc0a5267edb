#pragma once

#include <stdexcept>
#include <string>

#include "host/world/analysis/beam_analysis.h"

namespace korvane::host::world::analysis {

// Raised inside the analysis when the model cannot be solved; AnalyzeBeam
// turns it into the refused result. Its message is the reason shown to the
// user.
class Refusal : public std::runtime_error {
  public:
    Refusal(AnalysisStatus status, const std::string& reason)
        : std::runtime_error(reason), status_(status) {}

    AnalysisStatus Status() const { return status_; }

  private:
    AnalysisStatus status_;
};

}  // namespace korvane::host::world::analysis
