#include "platform/kit/dropped_failure.h"

#include <exception>
#include <string>

#include "platform/com/server/this_module.h"
#include "platform_ui/event_log.h"

namespace korvane::platform {

namespace {

// The file name of the module without its extension ("Vantric"), which
// names the component in the log.
const std::string& ModuleName() {
    static const std::string name = [] {
        try {
            return ThisModulePath().stem().string();
        } catch (const std::exception&) {
            return std::string("component");
        }
    }();
    return name;
}

std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an error that carries no description";
    }
}

}  // namespace

void RecordDroppedFailure(std::string_view during, std::string_view why) noexcept {
    try {
        ui::Log().Add(ui::LogEntry{.kind = ui::LogKind::Dropped,
                                   .text = std::string(why),
                                   .source = ModuleName(),
                                   .during = std::string(during)});
    } catch (...) {
        // Not even the record could be made (out of memory): the failure is
        // dropped as the behaviour says, only without its trace.
    }
}

void RecordDroppedFailure(std::string_view during) noexcept {
    std::string why;
    try {
        why = CurrentExceptionText();
    } catch (...) {
        // Out of memory while copying the description: recorded without it.
    }
    RecordDroppedFailure(during, why);
}

}  // namespace korvane::platform
