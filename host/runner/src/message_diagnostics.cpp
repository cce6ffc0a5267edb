#include "message_diagnostics.h"

#include <string>

namespace korvane::host::runner {

namespace {

// Both recorded during the same step, or the same phase.
bool SameTime(const Json& a, const Json& b) {
    return a.value("step", 0) == b.value("step", 0) &&
           a.value("phase", std::string()) == b.value("phase", std::string());
}

}  // namespace

bool DiagnosticMatcher::Next(Json& entry, std::size_t position) {
    const std::string event = entry.value("event", std::string());
    if (event == "dropped") {
        reason_ = entry;
        reasonPosition_ = position;
        return false;
    }
    if (event == "beep") return false;
    // Anything else ends the wait of the last failure, a message box after
    // taking it.
    const std::optional<Json> failure = std::move(reason_);
    reason_.reset();
    if (event != "messageBox" || !failure || !SameTime(*failure, entry)) return false;
    entry["diagnostic"] = Json{{"source", failure->at("source")},
                               {"during", failure->at("during")},
                               {"text", failure->at("text")}};
    attached_.insert(reasonPosition_);
    return true;
}

std::set<std::size_t> AttachDiagnostics(Json& userInterface) {
    DiagnosticMatcher matcher;
    for (std::size_t i = 0; i < userInterface.size(); ++i) matcher.Next(userInterface[i], i);
    return matcher.Attached();
}

}  // namespace korvane::host::runner
