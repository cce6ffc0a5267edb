/*
 * Runs the whole analysis: the model is validated, gathered into stations, and then solved for
 * bending and torsion, which both write into the same segments and per-station reactions. Those
 * reactions are then split among the supports, and the extremes and stresses are taken from the
 * segments. Every number is checked to be finite before the results are returned. A Refusal thrown
 * anywhere on that path becomes a refused BeamAnalysis carrying its status and reason, while any
 * other exception passes through to the caller.
 */
#include "host/world/analysis/beam_analysis.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "beam_layout.h"
#include "bending.h"
#include "extremes.h"
#include "model_validation.h"
#include "refusal.h"
#include "station_reaction.h"
#include "torsion.h"

namespace korvane::host::world::analysis {

namespace {

// Supports that share a station share each component of its reaction
// equally among those that hold that component; how statically indeterminate
// supports at one point would split it is not knowable from the model.
std::vector<SupportReaction> ShareReactions(const BeamModel& model, const BeamLayout& layout,
                                            const std::vector<StationReaction>& atStations) {
    // Counts, per station, how many supports hold each component; these counts are the divisors
    // for the shares below.
    struct Holders {
        int deflection = 0;
        int rotation = 0;
        int twist = 0;
    };
    std::vector<Holders> holders(layout.stations.size());
    for (std::size_t k = 0; k < model.supports.size(); ++k) {
        Holders& h = holders[layout.supportStations[k]];
        ++h.deflection;
        h.rotation += model.supports[k].kind == SupportKind::Clamp ? 1 : 0;
        h.twist += model.supports[k].torsionFixed ? 1 : 0;
    }
    std::vector<SupportReaction> reactions(model.supports.size());
    for (std::size_t k = 0; k < model.supports.size(); ++k) {
        const std::size_t station = layout.supportStations[k];
        const Holders& h = holders[station];
        const StationReaction& total = atStations[station];
        // Every support adds one to its own station's count, so the divisor is at least 1; two
        // pins at one station with a total of 10 get 5 each.
        reactions[k].force = total.force / h.deflection;
        if (model.supports[k].kind == SupportKind::Clamp) {
            // Only clamps share the moment, and this clamp counted itself, so the divisor is at
            // least 1; the same holds for torsion below.
            reactions[k].moment = total.moment / h.rotation;
        }
        if (model.supports[k].torsionFixed) {
            reactions[k].torsion = total.torsion / h.twist;
        }
    }
    return reactions;
}

bool AllFinite(const Polynomial& p) {
    for (std::size_t power = 0; power <= Polynomial::kMaxDegree; ++power) {
        if (!std::isfinite(p.Coefficient(power))) {
            return false;
        }
    }
    return true;
}

// Finite input can still give results beyond the range of a double (a tiny
// stiffness under a large load); they are refused rather than shown.
void RequireFinite(const BeamResults& results) {
    bool finite = std::isfinite(results.bendingStress) && std::isfinite(results.torsionStress);
    for (const SupportReaction& r : results.reactions) {
        finite =
            finite && std::isfinite(r.force) && std::isfinite(r.moment) && std::isfinite(r.torsion);
    }
    for (const Segment& s : results.segments) {
        finite = finite && AllFinite(s.shear) && AllFinite(s.moment) && AllFinite(s.rotation) &&
                 AllFinite(s.deflection) && std::isfinite(s.torque) && AllFinite(s.twist);
    }
    if (!finite) {
        throw Refusal(AnalysisStatus::InvalidModel,
                      "The results are too large to represent; check E, Jz, G, Jp and the "
                      "loads.");
    }
}

// Validation comes first because LayOut expects a valid model; there is one segment per stretch,
// that is one fewer than the stations.
BeamResults Solve(const BeamModel& model) {
    ValidateModel(model);
    const BeamLayout layout = LayOut(model);
    std::vector<Segment> segments(layout.stretchLoads.size());
    for (std::size_t k = 0; k < segments.size(); ++k) {
        segments[k].start = layout.stations[k].x;
        segments[k].end = layout.stations[k + 1].x;
    }
    std::vector<StationReaction> atStations(layout.stations.size());
    SolveBending(layout, model.E * model.Jz, segments, atStations);
    SolveTorsion(layout, CarriesTorsion(model), model.G * model.Jp, segments, atStations);

    BeamResults results;
    results.reactions = ShareReactions(model, layout, atStations);
    const Extremes extremes = FindExtremes(segments);
    results.deflection = extremes.deflection;
    results.moment = extremes.moment;
    results.shear = extremes.shear;
    results.torque = extremes.torque;
    results.bendingStress = std::abs(extremes.moment.value) / model.Z;
    // Zp need not be set where no torsion acts.
    results.torsionStress =
        extremes.torque.value == 0 ? 0 : std::abs(extremes.torque.value) / model.Zp;
    results.segments = std::move(segments);
    // The check runs on the moved segments, so what is checked is exactly what is returned.
    RequireFinite(results);
    return results;
}

}  // namespace

BeamAnalysis AnalyzeBeam(const BeamModel& model) {
    try {
        // A solved analysis carries an empty reason.
        return {AnalysisStatus::Solved, {}, Solve(model)};
    } catch (const Refusal& refusal) {
        return {refusal.Status(), refusal.what(), {}};
    }
}

}  // namespace korvane::host::world::analysis
