#include "message_diagnostics.h"

#include <limits>
#include <string>

namespace korvane::host::runner {

namespace {

constexpr std::size_t kNoReason = std::numeric_limits<std::size_t>::max();

// Both recorded during the same step, or the same phase.
bool SameTime(const Json& a, const Json& b) {
    return a.value("step", 0) == b.value("step", 0) &&
           a.value("phase", std::string()) == b.value("phase", std::string());
}

}  // namespace

std::set<std::size_t> AttachDiagnostics(Json& userInterface) {
    std::set<std::size_t> attached;
    // The failure recorded last, while nothing but beeps followed it.
    std::size_t reason = kNoReason;
    for (std::size_t i = 0; i < userInterface.size(); ++i) {
        Json& entry = userInterface[i];
        const std::string event = entry.value("event", std::string());
        if (event == "dropped") {
            reason = i;
        } else if (event == "messageBox" && reason != kNoReason &&
                   SameTime(userInterface[reason], entry)) {
            const Json& failure = userInterface[reason];
            entry["diagnostic"] = Json{{"source", failure.at("source")},
                                       {"during", failure.at("during")},
                                       {"text", failure.at("text")}};
            attached.insert(reason);
            reason = kNoReason;
        } else if (event != "beep") {
            reason = kNoReason;
        }
    }
    return attached;
}

}  // namespace korvane::host::runner
