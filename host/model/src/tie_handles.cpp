/*
 * Implements the tie handles. TiesHandle creates and finds ties through DrawingState, and
 * TieHandle reaches its tie by serial and edits its parameter list in place. TieParameterHandle
 * finds its parameter by name on each call. Every tie operation goes through RequireTie, so once a
 * tie is removed with one of its graphics, the next use of any handle to it raises HostError.
 */
#include <algorithm>

#include "drawing_state.h"
#include "host_model/host_error.h"
#include "object_handles.h"

namespace korvane::host {

TiePtr TiesHandle::Add(const std::string& tieServerProgId, const GraphicPtr& subject,
                       const GraphicPtr& subordinate, std::int32_t /*flags1*/,
                       std::int32_t /*flags2*/) {
    // Null graphics are rejected before the state is locked; flags1 and flags2 are not passed on.
    const GraphicId subjectId = IdOf(subject, "subject of the tie");
    const GraphicId subordinateId = IdOf(subordinate, "subordinate of the tie");
    const auto state = State();
    return std::make_shared<TieHandle>(WeakState(),
                                       state->AddTie(tieServerProgId, subjectId, subordinateId));
}

TiePtr TiesHandle::Item(std::int32_t subjectId, std::int32_t subordinateId) {
    // RequireTie raises when the pair is not tied; otherwise the handle keeps only the serial.
    return std::make_shared<TieHandle>(WeakState(), State()->RequireTie(subjectId, subordinateId));
}

std::int32_t TiesHandle::Count() {
    return static_cast<std::int32_t>(State()->Ties().All().size());
}

GraphicPtr TieHandle::Subject() {
    const auto state = State();
    return state->Handle(state->RequireTie(serial_).subject);
}

GraphicPtr TieHandle::Subordinate() {
    const auto state = State();
    return state->Handle(state->RequireTie(serial_).subordinate);
}

TieParameterPtr TieHandle::AddParameter(const std::string& tieMethodName, double weight,
                                        const Variant& value) {
    auto& parameters = State()->RequireTie(serial_).parameters;
    const auto it = std::find_if(parameters.begin(), parameters.end(),
                                 [&](const auto& p) { return p.name == tieMethodName; });
    // Adding a name already present replaces its weight and value in place and keeps its position,
    // so adding "dist" twice leaves one parameter.
    if (it == parameters.end()) {
        parameters.push_back(TieParameterRecord{tieMethodName, weight, value});
    } else {
        *it = TieParameterRecord{tieMethodName, weight, value};
    }
    // The handle holds the name, so it still reaches the parameter after a later replacement.
    return std::make_shared<TieParameterHandle>(WeakState(), serial_, tieMethodName);
}

TieParameterPtr TieHandle::Parameter(std::int32_t index) {
    const auto& parameters = State()->RequireTie(serial_).parameters;
    if (index < 0 || static_cast<std::size_t>(index) >= parameters.size()) {
        throw HostError("the tie has no parameter " + std::to_string(index) + " (it has " +
                        std::to_string(parameters.size()) + ")");
    }
    // The handle keeps the parameter's name, not its index, so later additions do not change what
    // it refers to.
    return std::make_shared<TieParameterHandle>(WeakState(), serial_,
                                                parameters[static_cast<std::size_t>(index)].name);
}

std::int32_t TieHandle::ParameterCount() {
    return static_cast<std::int32_t>(State()->RequireTie(serial_).parameters.size());
}

namespace {

// Linear search by name; raises when no parameter has that name.
TieParameterRecord& RequireParameter(TieRecord& tie, const std::string& name) {
    for (TieParameterRecord& parameter : tie.parameters) {
        if (parameter.name == name) return parameter;
    }
    throw HostError("the tie has no parameter \"" + name + "\" any more");
}

}  // namespace

Variant TieParameterHandle::Value() {
    return RequireParameter(State()->RequireTie(serial_), name_).value;
}

void TieParameterHandle::SetValue(const Variant& value) {
    // Only the value changes; the weight set by AddParameter stays.
    RequireParameter(State()->RequireTie(serial_), name_).value = value;
}

}  // namespace korvane::host
