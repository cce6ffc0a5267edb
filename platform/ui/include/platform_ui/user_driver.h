#pragma once

#include <memory>

#include "platform_ui/message_box.h"

namespace korvane::ui {

class Form;

// The user in front of the screen, as the user-interface backend brings
// them: the headless backend's driver follows a script
// (platform_ui/headless/scripted_driver.h); a window-system backend would be
// another driver. Every driver acts on forms only through user_actions.h, so
// that every driver obeys the same rules.
class UserDriver {
  public:
    virtual ~UserDriver();
    // Form::ShowModal calls this with the form shown; the driver acts until
    // the form is hidden and then returns. It must return even if the form
    // never hides; ShowModal then hides it and records an error.
    virtual void RunModal(Form& form) = 0;
    virtual MessageBoxAnswer AnswerMessageBox(const MessageBoxRequest& request) = 0;
};

// The process's current driver, which the host sets. Until one is set (and
// after setting null or ResetPlatform) there is none: CurrentDriver raises
// UiError, a form cannot be shown and a message box takes its default
// answer, each recorded as an error in the log.
UserDriver& CurrentDriver();
void SetUserDriver(std::shared_ptr<UserDriver> driver);

}  // namespace korvane::ui
