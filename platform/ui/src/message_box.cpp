/*
 * Models message boxes. It maps each button set to the answers it offers, gives both kinds of
 * value their names for the log, and reads answer names without regard to case. ShowMessageBox
 * asks the current user driver for an answer. It keeps the default answer when the driver picks a
 * button that is not offered or throws a std::exception. It then logs a MessageBox entry, followed
 * by an Error entry if something went wrong.
 */
#include "platform_ui/message_box.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform_state_internal.h"
#include "platform_ui/event_log.h"

namespace korvane::ui {

namespace {

using A = MessageBoxAnswer;
using B = MessageBoxButtons;

// The order matters: DefaultAnswer takes the first entry when OK is not offered.
std::vector<A> ButtonsOf(B buttons) {
    switch (buttons) {
        case B::Ok:
            return {A::Ok};
        case B::OkCancel:
            return {A::Ok, A::Cancel};
        case B::AbortRetryIgnore:
            return {A::Abort, A::Retry, A::Ignore};
        case B::YesNoCancel:
            return {A::Yes, A::No, A::Cancel};
        case B::YesNo:
            return {A::Yes, A::No};
        case B::RetryCancel:
            return {A::Retry, A::Cancel};
    }
    // Reached only for a value outside the listed enumerators.
    return {A::Ok};
}

constexpr std::array<std::pair<A, std::string_view>, 7> kAnswerNames = {{{A::Ok, "OK"},
                                                                         {A::Cancel, "Cancel"},
                                                                         {A::Abort, "Abort"},
                                                                         {A::Retry, "Retry"},
                                                                         {A::Ignore, "Ignore"},
                                                                         {A::Yes, "Yes"},
                                                                         {A::No, "No"}}};

bool EqualNoCase(std::string_view a, std::string_view b) {
    // Each char is cast to unsigned char before tolower, as tolower requires for bytes above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string_view ButtonsName(MessageBoxButtons buttons) {
    switch (buttons) {
        case B::Ok:
            return "OK";
        case B::OkCancel:
            return "OKCancel";
        case B::AbortRetryIgnore:
            return "AbortRetryIgnore";
        case B::YesNoCancel:
            return "YesNoCancel";
        case B::YesNo:
            return "YesNo";
        case B::RetryCancel:
            return "RetryCancel";
    }
    return "OK";
}

std::string_view AnswerName(MessageBoxAnswer answer) {
    for (const auto& [value, name] : kAnswerNames) {
        if (value == answer) return name;
    }
    return "OK";
}

// For example, "yes" and "YES" both give Yes; an unknown name gives nullopt.
std::optional<MessageBoxAnswer> AnswerFromName(std::string_view name) {
    for (const auto& [value, known] : kAnswerNames) {
        if (EqualNoCase(name, known)) return value;
    }
    return std::nullopt;
}

bool Offers(MessageBoxButtons buttons, MessageBoxAnswer answer) {
    std::vector<A> offered = ButtonsOf(buttons);
    return std::find(offered.begin(), offered.end(), answer) != offered.end();
}

MessageBoxAnswer DefaultAnswer(MessageBoxButtons buttons) {
    // OK if it is offered, otherwise the first button: YesNo gives Yes, AbortRetryIgnore gives
    // Abort, and RetryCancel gives Retry.
    return Offers(buttons, A::Ok) ? A::Ok : ButtonsOf(buttons).front();
}

MessageBoxAnswer ShowMessageBox(std::string text, std::string title, MessageBoxButtons buttons) {
    MessageBoxRequest request{std::move(text), std::move(title), buttons};
    // The answer starts as the default, so every failure path still returns one of the offered
    // buttons.
    MessageBoxAnswer answer = DefaultAnswer(buttons);
    std::string problem;
    try {
        MessageBoxAnswer given = CurrentDriver().AnswerMessageBox(request);
        if (Offers(buttons, given)) {
            answer = given;
        } else {
            // The message also names the fallback answer that was used instead.
            problem = "the answer " + std::string(AnswerName(given)) +
                      " is not a button of the message box \"" + request.text + "\" (" +
                      std::string(ButtonsName(buttons)) + "); answered " +
                      std::string(AnswerName(answer));
        }
    } catch (const std::exception& error) {
        problem = "the user driver failed to answer the message box \"" + request.text +
                  "\": " + error.what();
    }
    // The MessageBox entry always records the final answer and comes before any Error entry about
    // the same box.
    Log().Add(LogEntry{.kind = LogKind::MessageBox,
                       .text = request.text,
                       .title = request.title,
                       .buttons = std::string(ButtonsName(buttons)),
                       .answer = std::string(AnswerName(answer))});
    if (!problem.empty()) Log().AddError(problem);
    return answer;
}

}  // namespace korvane::ui
