#pragma once

// The one way a component goes on past a failure. Where a behaviour says
// that a failing statement is skipped, or an operation promises success
// whatever fails inside, the failure is dropped, but never silently: each one
// is recorded in the user-interface event log as a "dropped" entry with the
// module's name, what the component was doing and the failure's message, so
// that a session report shows why something did not happen.

#include <string_view>

#include "host_model/com.h"
#include "platform/com/server/error_boundary.h"

namespace korvane::platform {

// Called inside a catch handler: records the exception being handled as
// dropped while doing `during` ("clear the prompt", "closed-area pick").
void RecordDroppedFailure(std::string_view during) noexcept;

// Records a failure the component found itself, without an exception: why
// an operation it gave up on did not happen ("nothing to pick at (2, 3)").
void RecordDroppedFailure(std::string_view during, std::string_view why) noexcept;

// Runs one statement whose failure the behaviour skips: an exception is
// recorded and the caller goes on with its next statement. True when the
// statement ran through.
template <class Statement>
bool SkipOnFailure(std::string_view during, Statement&& statement) noexcept {
    try {
        statement();
        return true;
    } catch (...) {
        RecordDroppedFailure(during);
        return false;
    }
}

// The boundary of a host-facing operation that promises success whatever
// fails inside: runs body (returning HResult, or void for kOk); an exception
// is recorded as dropped during `operation` and kOk returned. Set the out
// values to their defaults before the work that can fail.
template <class Body>
HResult CallIgnoringErrors(std::string_view operation, Body&& body) noexcept {
    try {
        return ResultOf(body);
    } catch (...) {
        RecordDroppedFailure(operation);
        return kOk;
    }
}

}  // namespace korvane::platform
