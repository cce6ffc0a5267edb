#pragma once

#include <memory>

#include "platform_ui/message_box.h"

namespace korvane::ui {

class Form;

// The user in front of the screen. A headless driver follows a script; a
// window-system backend would be another driver. Both act on forms only
// through user_actions.h, so that every driver obeys the same rules.
class UserDriver {
  public:
    virtual ~UserDriver();
    // Form::ShowModal calls this with the form shown; the driver acts until
    // the form is hidden and then returns. It must return even if the form
    // never hides; ShowModal then hides it and records an error.
    virtual void RunModal(Form& form) = 0;
    virtual MessageBoxAnswer AnswerMessageBox(const MessageBoxRequest& request) = 0;
};

// The process's current driver. Until one is set (and after setting null) it
// is a scripted driver without scripts, which closes every form by OK.
UserDriver& CurrentDriver();
void SetUserDriver(std::shared_ptr<UserDriver> driver);

}  // namespace korvane::ui
