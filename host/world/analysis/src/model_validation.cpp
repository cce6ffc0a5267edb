/*
 * Checks a beam model before analysis and throws Refusal (InvalidModel) with a message naming the
 * first bad value. ValidateModel works in a fixed order: every value must be finite; then the
 * length, bending stiffness and section modulus must be positive; then each support and load must
 * lie on the beam within PositionTolerance; and last, only when CarriesTorsion finds a nonzero
 * torsion moment, the torsion properties are checked. Names for messages are built by callables,
 * so a valid model builds no strings.
 */
#include "model_validation.h"

#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>

#include "refusal.h"

namespace korvane::host::world::analysis {

namespace {

// Uses the stream's default precision of six significant digits.
std::string Text(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Marked noreturn so that callers need no return after it.
[[noreturn]] void Refuse(const std::string& reason) {
    throw Refusal(AnalysisStatus::InvalidModel, reason);
}

// `what` names the value; it is a callable so that the name is only put
// together for a refusal.
template <typename Name>
void RequireFinite(double value, const Name& what) {
    if (!std::isfinite(value)) {
        Refuse(std::string(what()) + " is not a finite number.");
    }
}

// Both factors positive and their product a normal number, so that its
// reciprocal is finite too.
void RequirePositiveProduct(double a, double b, const std::string& product,
                            const std::string& aName, const std::string& bName,
                            const std::string& where) {
    // Written as a negated test so that a NaN factor, for which every comparison is false, is
    // refused too.
    if (!(a > 0 && b > 0)) {
        Refuse("The " + product + " must be greater than zero" + where + "; " + aName + " is " +
               Text(a) + " and " + bName + " is " + Text(b) + ".");
    }
    // isnormal also rejects a product that overflows to infinity or underflows to zero or a
    // subnormal; E = 1e200 and Jz = 1e200 pass the first test, but their product is infinite.
    if (!std::isnormal(a * b)) {
        Refuse("The " + product + " is too large or too small to compute with; " + aName + " is " +
               Text(a) + " and " + bName + " is " + Text(b) + ".");
    }
}

template <typename Name>
void RequireOnBeam(double position, double length, const Name& what) {
    // With length 10 the tolerance is 1e-8, so a position of -5e-9 or 10.000000005 still counts as
    // on the beam.
    const double tolerance = PositionTolerance(length);
    if (position < -tolerance || position > length + tolerance) {
        Refuse(what() + ", at " + Text(position) + "; the beam runs from 0 to " + Text(length) +
               ".");
    }
}

// The member's own name, else its noun and place in the model from 1.
std::string Named(const std::string& name, const char* noun, std::size_t index) {
    // An empty name with index 0 gives "Support 1".
    return name.empty() ? std::string(noun) + " " + std::to_string(index + 1) : name;
}

}  // namespace

double PositionTolerance(double length) {
    return 1e-9 * length;
}

bool CarriesTorsion(const BeamModel& model) {
    for (const Load& load : model.loads) {
        // A torsion moment of zero does not count, so it demands no torsional stiffness.
        if (load.kind == LoadKind::TorsionMoment && load.value != 0) {
            return true;
        }
    }
    return false;
}

void ValidateModel(const BeamModel& model) {
    // named turns a fixed string into a callable that returns it, matching the form of the lazily
    // built names for supports and loads.
    const auto named = [](const char* name) { return [name] { return name; }; };
    RequireFinite(model.length, named("The beam length"));
    RequireFinite(model.E, named("E"));
    RequireFinite(model.Jz, named("Jz"));
    RequireFinite(model.Z, named("Z"));
    RequireFinite(model.G, named("G"));
    RequireFinite(model.Jp, named("Jp"));
    RequireFinite(model.Zp, named("Zp"));
    RequireFinite(model.selfWeight, named("The self-weight"));
    for (std::size_t k = 0; k < model.supports.size(); ++k) {
        const Support& support = model.supports[k];
        RequireFinite(support.position,
                      [&] { return Named(support.name, "Support", k) + "'s position"; });
    }
    for (std::size_t k = 0; k < model.loads.size(); ++k) {
        const Load& load = model.loads[k];
        const auto name = [&] { return Named(load.name, "Load", k); };
        RequireFinite(load.position, [&] { return name() + "'s position"; });
        RequireFinite(load.value, [&] { return name() + "'s value"; });
        if (load.kind == LoadKind::Distributed) {
            RequireFinite(load.endPosition, [&] { return name() + "'s end position"; });
            RequireFinite(load.endValue, [&] { return name() + "'s end value"; });
        }
    }

    if (!(model.length > 0)) {
        Refuse("The beam length must be greater than zero; it is " + Text(model.length) + ".");
    }
    RequirePositiveProduct(model.E, model.Jz, "bending stiffness E·Jz", "E", "Jz", "");
    if (!(model.Z > 0)) {
        Refuse("The section modulus Z must be greater than zero; it is " + Text(model.Z) + ".");
    }
    for (std::size_t k = 0; k < model.supports.size(); ++k) {
        const Support& support = model.supports[k];
        RequireOnBeam(support.position, model.length,
                      [&] { return Named(support.name, "Support", k) + " lies off the beam"; });
    }
    for (std::size_t k = 0; k < model.loads.size(); ++k) {
        const Load& load = model.loads[k];
        const auto name = [&] { return Named(load.name, "Load", k); };
        RequireOnBeam(load.position, model.length, [&] { return name() + " lies off the beam"; });
        if (load.kind == LoadKind::Distributed) {
            RequireOnBeam(load.endPosition, model.length,
                          [&] { return name() + " ends off the beam"; });
        }
    }

    // G, Jp and Zp are range-checked only here; without torsion they may be zero or negative,
    // though they must still be finite.
    if (CarriesTorsion(model)) {
        const std::string where = " where a torsion moment acts";
        RequirePositiveProduct(model.G, model.Jp, "torsional stiffness G·Jp", "G", "Jp", where);
        if (!(model.Zp > 0)) {
            Refuse("The polar section modulus Zp must be greater than zero" + where + "; it is " +
                   Text(model.Zp) + ".");
        }
    }
}

}  // namespace korvane::host::world::analysis
