/*
 * Keeps the process-wide user driver: CurrentDriver returns a plain reference and throws UiError
 * when none is set, while CurrentDriverHandle returns shared ownership, or null.
 */
#include "platform_ui/user_driver.h"

#include "platform_state_internal.h"
#include "platform_ui/ui_error.h"

namespace korvane::ui {

UserDriver::~UserDriver() = default;

std::shared_ptr<UserDriver> CurrentDriverHandle() {
    return State().driver;
}

UserDriver& CurrentDriver() {
    const std::shared_ptr<UserDriver>& driver = State().driver;
    if (!driver) throw UiError("no user driver is set");
    return *driver;
}

void SetUserDriver(std::shared_ptr<UserDriver> driver) {
    State().driver = std::move(driver);
}

}  // namespace korvane::ui
