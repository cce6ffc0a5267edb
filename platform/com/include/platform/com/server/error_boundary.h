#pragma once

// Every call that enters a component module runs inside one of these, so
// that no exception leaves the module.

#include <type_traits>

#include "host_model/com.h"

namespace korvane::platform {

// Called inside a catch handler: leaves the caught exception's message as
// the error description and returns kFail.
HResult ReportCurrentException() noexcept;

// For operations that report failure: runs body (returning HResult, or void
// for kOk); an exception becomes kFail with its message as the error
// description.
template <class Body>
HResult CallReportingErrors(Body&& body) noexcept {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body&>>) {
            body();
            return kOk;
        } else {
            return body();
        }
    } catch (...) {
        return ReportCurrentException();
    }
}

// For operations that promise success whatever fails inside: runs body; an
// exception is dropped and kOk returned. Set the out values to their
// defaults before the work that can fail.
template <class Body>
HResult CallIgnoringErrors(Body&& body) noexcept {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body&>>) {
            body();
            return kOk;
        } else {
            return body();
        }
    } catch (...) {
        return kOk;
    }
}

}  // namespace korvane::platform
