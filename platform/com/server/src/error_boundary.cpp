#include "platform/com/server/error_boundary.h"

#include <exception>
#include <string>

namespace korvane::platform {

HResult ReportCurrentException() noexcept {
    try {
        try {
            throw;
        } catch (const std::exception& e) {
            SetErrorDescription(e.what());
        } catch (...) {
            SetErrorDescription("an error that carries no description");
        }
    } catch (...) {
        // Not even the description could be kept (out of memory): the
        // failure result still reaches the caller.
    }
    return kFail;
}

}  // namespace korvane::platform
