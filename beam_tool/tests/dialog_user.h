#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform_ui/form.h"
#include "platform_ui/form_snapshot.h"
#include "platform_ui/message_box.h"
#include "platform_ui/user_driver.h"

namespace ostrel::testing {

// The user in front of the tool's dialogs. Each modal showing runs the next
// step given to it with the form shown; a form the step leaves open (or one
// with no step) is closed as the window's close box does, which accepts
// nothing. The forms are recorded as they opened and closed, and message
// boxes are answered OK and recorded.
class DialogUser final : public korvane::ui::UserDriver {
  public:
    using Step = std::function<void(korvane::ui::Form&)>;

    void Then(Step step) { steps_.push_back(std::move(step)); }
    // Steps that clicks its OK button, and one that clicks a control and
    // then OK.
    void ThenOk();
    void ThenClickAndOk(std::string control);

    void RunModal(korvane::ui::Form& form) override;
    korvane::ui::MessageBoxAnswer AnswerMessageBox(
        const korvane::ui::MessageBoxRequest& request) override;

    std::size_t StepsLeft() const { return steps_.size(); }

    std::vector<korvane::ui::FormSnapshot> opened;
    std::vector<korvane::ui::FormSnapshot> closed;
    std::vector<korvane::ui::MessageBoxRequest> messages;
    // Steps that threw, with the error's text.
    std::vector<std::string> failures;

  private:
    std::deque<Step> steps_;
};

}  // namespace ostrel::testing
