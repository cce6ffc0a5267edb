#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform_ui/event_log.h"
#include "platform_ui/printer.h"
#include "platform_ui/user_driver.h"

namespace korvane::ui {

// The one set of process-wide user-interface state. It lives in this shared
// library so that the host and every component module see the same log,
// clipboard, driver and printer.
struct PlatformState {
    std::shared_ptr<UserDriver> driver;
    std::shared_ptr<Printer> printer;
    EventLog log;
    std::map<std::uint32_t, std::vector<std::uint8_t>> clipboard;
    int beeps = 0;
    std::function<float()> clock;
};

PlatformState& State();

// The current driver, shared so that it outlives a modal showing even when a
// handler replaces it meanwhile; null while none is set.
std::shared_ptr<UserDriver> CurrentDriverHandle();

}  // namespace korvane::ui
