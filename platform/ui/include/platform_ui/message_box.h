#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane::ui {

enum class MessageBoxButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

// The button the user pressed, with the desktop's customary numbers.
enum class MessageBoxAnswer {
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7
};

std::string_view ButtonsName(MessageBoxButtons buttons);  // "OK", "OKCancel", ...
std::string_view AnswerName(MessageBoxAnswer answer);     // "OK", "Cancel", "Yes", ...
// Case-insensitive; nullopt for an unknown name.
std::optional<MessageBoxAnswer> AnswerFromName(std::string_view name);
bool Offers(MessageBoxButtons buttons, MessageBoxAnswer answer);
// The answer given when no one says otherwise: OK when offered, else the
// first button.
MessageBoxAnswer DefaultAnswer(MessageBoxButtons buttons);

struct MessageBoxRequest {
    std::string text{};
    std::string title{};
    MessageBoxButtons buttons = MessageBoxButtons::Ok;
};

// Shows a modal message box and returns the button pressed. The current
// user driver answers it; an answer the box does not offer is recorded as an
// error and replaced by the default answer. The box and its answer are
// logged.
MessageBoxAnswer ShowMessageBox(std::string text, std::string title = {},
                                MessageBoxButtons buttons = MessageBoxButtons::Ok);

}  // namespace korvane::ui
