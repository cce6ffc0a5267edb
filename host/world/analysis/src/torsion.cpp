// Torsion as its own one-dimensional problem. Torsion moments act only at
// stations, so the torque is constant along each stretch and the twist
// linear. The stations fixed against torsion hold the twist at zero, which
// splits the beam into independent spans: inside a span the torque at its
// start follows from the twist closing to zero at its end, and the overhangs
// beyond the outermost fixed stations are statically determinate. No
// equations need solving together.

#include "torsion.h"

#include <cstddef>

#include "refusal.h"

namespace korvane::host::world::analysis {

namespace {

// Sign convention: the torque drops by a +x torsion moment as the walk passes
// it, and the twist grows by torque·h/GJ along a stretch.

// The torque of each stretch from `first` on, starting with `torque` just
// right of station `first` and passing the moments of the stations up to
// `last`.
void WalkTorque(const BeamLayout& layout, std::size_t first, std::size_t last, double torque,
                std::vector<double>& torques) {
    for (std::size_t k = first; k < last; ++k) {
        if (k > first) {
            torque -= layout.stations[k].torsion;
        }
        torques[k] = torque;
    }
}

double Length(const BeamLayout& layout, std::size_t stretch) {
    return layout.stations[stretch + 1].x - layout.stations[stretch].x;
}

}  // namespace

void SolveTorsion(const BeamLayout& layout, bool carriesTorsion, double torsionalStiffness,
                  std::vector<Segment>& segments, std::vector<StationReaction>& reactions) {
    if (!carriesTorsion) {
        return;
    }
    const std::vector<Station>& stations = layout.stations;
    const std::size_t last = stations.size() - 1;
    std::vector<std::size_t> fixed;
    for (std::size_t k = 0; k < stations.size(); ++k) {
        if (stations[k].holdsTwist) {
            fixed.push_back(k);
        }
    }
    if (fixed.empty()) {
        throw Refusal(AnalysisStatus::Mechanism,
                      "The beam is a mechanism in torsion: a torsion moment acts on it but no "
                      "support holds it against torsion. Fix a support against torsion.");
    }

    std::vector<double> torques(last, 0);
    WalkTorque(layout, 0, fixed.front(), -stations[0].torsion, torques);
    for (std::size_t m = 0; m + 1 < fixed.size(); ++m) {
        // Zero twist at both ends: the start torque times the span equals the
        // sum of each moment times its distance to the span's end.
        const double end = stations[fixed[m + 1]].x;
        double startTorque = 0;
        for (std::size_t k = fixed[m] + 1; k < fixed[m + 1]; ++k) {
            startTorque += stations[k].torsion * (end - stations[k].x);
        }
        startTorque /= end - stations[fixed[m]].x;
        WalkTorque(layout, fixed[m], fixed[m + 1], startTorque, torques);
    }
    double freeEndTorque = 0;  // carried from beyond the last fixed station
    for (std::size_t k = fixed.back() + 1; k <= last; ++k) {
        freeEndTorque += stations[k].torsion;
    }
    WalkTorque(layout, fixed.back(), last, freeEndTorque, torques);

    // The twist is zero at every fixed station; left of the first one it is
    // found walking backwards.
    std::vector<double> twistAtStart(last, 0);
    double twist = 0;
    for (std::size_t k = fixed.front(); k-- > 0;) {
        twist -= torques[k] * Length(layout, k) / torsionalStiffness;
        twistAtStart[k] = twist;
    }
    for (std::size_t k = fixed.front(); k < last; ++k) {
        twist = stations[k].holdsTwist ? 0 : twist;
        twistAtStart[k] = twist;
        twist += torques[k] * Length(layout, k) / torsionalStiffness;
    }

    for (std::size_t k = 0; k < last; ++k) {
        segments[k].torque = torques[k];
        segments[k].twist = Polynomial{twistAtStart[k], torques[k] / torsionalStiffness};
    }
    for (const std::size_t k : fixed) {
        const double before = k > 0 ? torques[k - 1] : 0;
        const double after = k < last ? torques[k] : 0;
        reactions[k].torsion = before - after - stations[k].torsion;
    }
}

}  // namespace korvane::host::world::analysis
