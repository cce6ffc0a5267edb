#pragma once

#include <nlohmann/json.hpp>

#include "platform_ui/event_log.h"
#include "platform_ui/form_snapshot.h"

namespace korvane::ui {

// JSON forms of the event log for reports (docs/user-interface.md, "Event
// log"). Texts that are not valid UTF-8 are read as Windows-1252, so that
// every report is valid JSON.
nlohmann::json ToJson(const ControlSnapshot& control);
nlohmann::json ToJson(const FormSnapshot& form);
nlohmann::json ToJson(const LogEntry& entry);
nlohmann::json ToJson(const EventLog& log);

}  // namespace korvane::ui
