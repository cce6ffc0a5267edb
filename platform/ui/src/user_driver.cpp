#include "platform_ui/user_driver.h"

#include "platform_state_internal.h"
#include "platform_ui/scripted_driver.h"

namespace korvane::ui {

UserDriver::~UserDriver() = default;

std::shared_ptr<UserDriver> CurrentDriverHandle() {
    std::shared_ptr<UserDriver>& driver = State().driver;
    if (!driver) driver = std::make_shared<ScriptedDriver>();
    return driver;
}

UserDriver& CurrentDriver() {
    return *CurrentDriverHandle();
}

void SetUserDriver(std::shared_ptr<UserDriver> driver) {
    State().driver = std::move(driver);
}

}  // namespace korvane::ui
