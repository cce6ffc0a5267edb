#pragma once

#include <cstddef>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform_ui/message_box.h"
#include "platform_ui/user_driver.h"

namespace korvane::ui {

// One step of a user in a dialog.
struct ScriptAction {
    enum class Verb { SetText, Choose, Click, Key, Answer };

    Verb verb = Verb::Click;
    std::string control{};
    // SetText: the text typed. Choose: the entry chosen, when no index.
    // Answer: the message box text expected, when given.
    std::string text{};
    std::optional<int> index{};  // Choose by list position
    int keyCode = 0;             // Key
    MessageBoxAnswer answer = MessageBoxAnswer::Ok;
    bool checkText = false;  // Answer: compare the box's text with text

    static ScriptAction Set(std::string control, std::string text);
    static ScriptAction Choose(std::string control, std::string entry);
    static ScriptAction ChooseIndex(std::string control, int index);
    static ScriptAction ClickOn(std::string control);
    static ScriptAction Key(int keyCode);
    static ScriptAction Answer(MessageBoxAnswer answer);
    static ScriptAction Answer(MessageBoxAnswer answer, std::string expectedText);
};

// The script of one dialog, for the next form that opens. When form or
// caption are given, the form that opens must have that name or caption.
struct DialogScript {
    std::optional<std::string> form{};
    std::optional<std::string> caption{};
    std::vector<ScriptAction> actions{};
};

// The answer to the next message box that opens while no dialog script is
// running.
struct MessageBoxScript {
    MessageBoxAnswer answer = MessageBoxAnswer::Ok;
    std::optional<std::string> text{};
};

using ScriptEntry = std::variant<DialogScript, MessageBoxScript>;

// Reads the queue of scripts from its JSON form (see docs/user-interface.md):
//   [{"form": "Form1", "actions": [{"set": "LoadLeft", "text": "5"},
//                                   {"choose": "Units", "entry": "mm"},
//                                   {"click": "CmdOk"}, {"key": "Esc"},
//                                   {"answer": "OK"}]},
//    {"messageBox": "OK"}]
// UiError naming the entry, the action and the field for malformed input.
std::vector<ScriptEntry> ParseScripts(const nlohmann::json& scripts);

// The headless user. Each form that opens takes the next dialog script of the
// queue and the driver performs its actions in order while the form is shown.
// A form with no script, or one left shown when its script ends, is closed by
// pressing its OK button; a form still shown after that is hidden. Problems
// (a script for another form, a refused action, a failing handler, a form
// that will not close, actions left after the form closed) are recorded as
// errors in the log and never stop the session or hang it.
//
// Message boxes take their answer from the next action of the running dialog
// script when that is an "answer", from the next queue entry when no dialog
// script runs and that entry is a message box script, and are answered OK
// otherwise.
class ScriptedDriver : public UserDriver {
  public:
    ScriptedDriver() = default;
    explicit ScriptedDriver(std::vector<ScriptEntry> scripts);

    void Enqueue(ScriptEntry script);
    // Scripts not consumed yet.
    std::size_t Pending() const { return queue_.size(); }

    void RunModal(Form& form) override;
    MessageBoxAnswer AnswerMessageBox(const MessageBoxRequest& request) override;

  private:
    struct Running {
        Form* form;
        const DialogScript* script;
        std::size_t next;
        std::size_t number;
    };

    void Perform(Form& form, const ScriptAction& action, std::size_t number, std::size_t index);
    void CloseByOk(Form& form);

    std::deque<ScriptEntry> queue_;
    std::vector<Running*> running_;
    std::size_t consumed_ = 0;
};

}  // namespace korvane::ui
