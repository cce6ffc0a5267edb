/*
 * Implements the probe counter class that the tests load as a module. Each object takes a serial
 * from a counter shared across the module and counts its own Increment calls. Fail and FailQuietly
 * throw inside the module, so tests can watch the error boundary turn exceptions into result
 * codes.
 */
#include "probe_counter.h"

#include <atomic>
#include <stdexcept>
#include <vector>

#include "platform/com/server/error_boundary.h"
#include "platform/kit/dropped_failure.h"

namespace korvane::probe {

namespace {
// Starts at zero each time the module is loaded.
std::atomic<std::int32_t> objectsMade{0};
}  // namespace

// Pre-increment gives the first object serial 1 and the second 2.
ProbeCounter::ProbeCounter() : serial_(++objectsMade) {}

HResult ProbeCounter::Increment(std::int32_t* value) noexcept {
    if (value == nullptr) return kPointer;
    *value = ++count_;
    return kOk;
}

HResult ProbeCounter::Serial(std::int32_t* serial) noexcept {
    if (serial == nullptr) return kPointer;
    *serial = serial_;
    return kOk;
}

HResult ProbeCounter::Fail(Failure how) noexcept {
    return platform::CallReportingErrors([how] {
        switch (how) {
            case Failure::StandardError:
                throw std::runtime_error("probe failed on purpose");
            case Failure::OutOfRange:
                // at(3) on an empty vector throws std::out_of_range; the cast makes this branch
                // return void like the others.
                return static_cast<void>(std::vector<int>().at(3));
            case Failure::NonStandard:
                throw 42;
        }
    });
}

HResult ProbeCounter::FailQuietly(std::int32_t* value) noexcept {
    if (value == nullptr) return kPointer;
    *value = -1;
    return platform::CallIgnoringErrors("FailQuietly", [value] {
        throw std::runtime_error("nobody hears this");
        *value = 7;
    });
}

HResult ProbeCounter::Name(std::string* name) noexcept {
    return platform::CallReportingErrors([name] { *name = "counter"; });
}

}  // namespace korvane::probe
