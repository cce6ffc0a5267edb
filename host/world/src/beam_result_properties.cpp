/*
 * Writes the outcome of a beam's analysis into the beam's properties. The status, reason and
 * summary texts are written in every case; each numeric result is written empty when the analysis
 * did not solve, so numbers from an earlier regen do not remain. kExtremes pairs each value and
 * position property name with the BeamResults member it comes from, so one loop writes those eight
 * properties. Reactions become one record per pier, matched by index with results.reactions.
 */
#include "beam_result_properties.h"

#include <array>
#include <utility>

#include "host_model/graphic.h"
#include "host_model/properties.h"
#include "result_texts.h"

namespace korvane::host::world {

namespace {

using analysis::BeamResults;
using analysis::Extreme;

struct ExtremeNames {
    const char* value;
    const char* position;
    Extreme BeamResults::*extreme;
};

constexpr std::array<ExtremeNames, 4> kExtremes{{
    {"MaxDeflection", "MaxDeflectionAt", &BeamResults::deflection},
    {"MaxMoment", "MaxMomentAt", &BeamResults::moment},
    {"MaxShear", "MaxShearAt", &BeamResults::shear},
    {"MaxTorque", "MaxTorqueAt", &BeamResults::torque},
}};

Variant ReactionRecord(std::int32_t pierId, const analysis::SupportReaction& reaction) {
    return Record{"PierReaction",
                  {{"PierID", Variant(pierId)},
                   {"Force", Variant(reaction.force)},
                   {"Moment", Variant(reaction.moment)},
                   {"Torsion", Variant(reaction.torsion)}}};
}

}  // namespace

void WriteBeamResults(const GraphicPtr& beam, const analysis::BeamAnalysis& analysis,
                      const std::vector<std::int32_t>& pierIds, double deflectionScale,
                      const std::string& summary) {
    const PropertiesPtr properties = beam->Properties();
    const auto write = [&](const char* name, Variant value) {
        properties->Item(name)->SetValue(std::move(value));
    };
    const bool solved = analysis.Solved();
    const BeamResults& results = analysis.results;
    // Doubles of a beam that was not analysed are left empty.
    const auto number = [&](double value) { return solved ? Variant(value) : Variant(); };

    write("AnalysisStatus", StatusText(analysis.status));
    write("AnalysisReason", analysis.reason);
    write("AnalysisSummary", summary);
    for (const ExtremeNames& names : kExtremes) {
        write(names.value, number((results.*names.extreme).value));
        write(names.position, number((results.*names.extreme).position));
    }
    write("BendingStress", number(results.bendingStress));
    write("TorsionStress", number(results.torsionStress));
    write("DeflectionScale", number(deflectionScale));
    std::vector<Variant> reactions;
    if (solved) {
        // pierIds follows the order of model.supports, so index k names the pier of reaction k;
        // at() raises if reactions holds fewer entries than pierIds.
        for (std::size_t k = 0; k < pierIds.size(); ++k) {
            reactions.push_back(ReactionRecord(pierIds[k], results.reactions.at(k)));
        }
    }
    // An unsolved beam gets an empty list, replacing any earlier reactions.
    write("Reactions", std::move(reactions));
}

}  // namespace korvane::host::world
