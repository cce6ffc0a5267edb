#pragma once

// Every call that enters a component module runs inside an error boundary,
// so that no exception leaves the module. This one reports the failure; the
// component kit's CallIgnoringErrors (platform/kit/dropped_failure.h) is the
// boundary of operations that promise success whatever fails.

#include <type_traits>

#include "host_model/com.h"

namespace korvane::platform {

// Runs the body of an operation: its result, or kOk for a body that
// returns nothing.
template <class Body>
HResult ResultOf(Body& body) {
    if constexpr (std::is_void_v<std::invoke_result_t<Body&>>) {
        body();
        return kOk;
    } else {
        return body();
    }
}

// Called inside a catch handler: leaves the caught exception's message as
// the error description and returns kFail.
HResult ReportCurrentException() noexcept;

// For operations that report failure: runs body (returning HResult, or void
// for kOk); an exception becomes kFail with its message as the error
// description.
template <class Body>
HResult CallReportingErrors(Body&& body) noexcept {
    try {
        return ResultOf(body);
    } catch (...) {
        return ReportCurrentException();
    }
}

}  // namespace korvane::platform
