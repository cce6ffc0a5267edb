/*
 * Turns a beam's analysis into display text. Unit names are read from the beam's properties and
 * shortened through a fixed table. Numbers are formatted to four significant digits. The labels
 * for deflection, moment, stress, scale and status are built from these pieces. SummaryText either
 * joins three result labels with "; " or gives the status and reason of an analysis that was
 * refused.
 */
#include "result_texts.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "host_model/graphic.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"

namespace korvane::host::world {

namespace {

// Pairs a unit name as stored on the beam with its short form.
struct Abbreviation {
    std::string_view name;
    std::string_view abbreviation;
};

// The beam tool's unit names.
constexpr std::array<Abbreviation, 10> kAbbreviations{{
    {"Inch", "in"},
    {"Foot", "ft"},
    {"Yard", "yd"},
    {"Meter", "m"},
    {"Centimeter", "cm"},
    {"Millimeter", "mm"},
    {"Pound", "lb"},
    {"Newton", "N"},
    {"Kilogram", "kg"},
    {"Gram", "g"},
}};

// The match is exact and case-sensitive. A name missing from the table is returned unchanged, and
// an unreadable property gives "", which WithUnit then leaves out.
std::string Abbreviated(const GraphicPtr& beam, const char* property) {
    std::string name;
    try {
        name = beam->Properties()->Item(property)->Value().AsString();
    } catch (const HostError&) {
        return {};  // a unit that cannot be read is not shown
    }
    for (const Abbreviation& a : kAbbreviations) {
        if (a.name == name) return std::string(a.abbreviation);
    }
    return name;
}

// (5, "mm") gives "5 mm"; (5, "") gives "5" with no trailing space.
std::string WithUnit(double value, const std::string& unit) {
    return NumberText(value) + (unit.empty() ? "" : " " + unit);
}

}  // namespace

BeamUnits ReadBeamUnits(const GraphicPtr& beam) {
    return {Abbreviated(beam, "LineUnit"), Abbreviated(beam, "ForceUnit")};
}

std::string NumberText(double value) {
    // A zero that rounding left negative reads as 0.
    if (value == 0) value = 0;
    std::array<char, 32> text{};
    // %.4g switches to exponent form once the exponent reaches 4 or falls below -4: 20 gives "20",
    // -1/6 gives "-0.1667", 2250000 gives "2.25e+06".
    std::snprintf(text.data(), text.size(), "%.4g", value);
    return text.data();
}

std::string DeflectionText(const analysis::Extreme& deflection, const BeamUnits& units) {
    return "w = " + WithUnit(deflection.value, units.length) +
           " at x = " + WithUnit(deflection.position, units.length);
}

std::string MomentText(const analysis::Extreme& moment, const BeamUnits& units) {
    return "M = " + WithUnit(moment.value, units.Moment()) +
           " at x = " + WithUnit(moment.position, units.length);
}

std::string StressText(const analysis::BeamResults& results, const BeamUnits& units) {
    return "M/Z = " + WithUnit(results.bendingStress, units.Stress()) +
           ", T/Zp = " + WithUnit(results.torsionStress, units.Stress());
}

std::string ScaleText(double scale) {
    return "deflection x " + NumberText(scale);
}

std::string StatusText(analysis::AnalysisStatus status) {
    switch (status) {
        case analysis::AnalysisStatus::Solved:
            return "Solved";
        case analysis::AnalysisStatus::InvalidModel:
            return "Invalid model";
        case analysis::AnalysisStatus::Mechanism:
            return "Mechanism";
    }
    // Reached only for a status value outside the three enumerators.
    return "Invalid model";
}

std::string SummaryText(const analysis::BeamAnalysis& analysis, const BeamUnits& units) {
    // For example "Mechanism: The beam has no supports".
    if (!analysis.Solved()) return StatusText(analysis.status) + ": " + analysis.reason;
    return DeflectionText(analysis.results.deflection, units) + "; " +
           MomentText(analysis.results.moment, units) + "; " + StressText(analysis.results, units);
}

}  // namespace korvane::host::world
