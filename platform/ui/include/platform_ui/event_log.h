#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform_ui/form_snapshot.h"

namespace korvane::ui {

class Form;

enum class LogKind {
    FormShown,   // form, snapshot
    FormClosed,  // form, snapshot
    Action,      // form, control, action ("set", "choose", "click", "key"), value
    MessageBox,  // text, title, buttons, answer
    Beep,
    Clipboard,  // value: the clipboard format put on it
    Print,      // form, value: the file written
    Error,      // form (when one is concerned), text
    // A failure that a component dropped where its behaviour goes on past
    // it: source (the module), during (what it was doing), text.
    Dropped,
};

// "formShown", "formClosed", "action", "messageBox", "beep", "clipboard",
// "print", "error", "dropped": the "event" field of the JSON form.
std::string_view LogKindName(LogKind kind);

struct LogEntry {
    LogKind kind = LogKind::Error;
    std::string form{};
    std::string control{};
    std::string action{};
    std::string value{};
    std::string text{};
    std::string title{};
    std::string buttons{};
    std::string answer{};
    std::string source{};
    std::string during{};
    std::optional<FormSnapshot> snapshot{};
};

// Everything the user interface did, in order: the record the session
// runner reports from. One log per process (see Log()).
class EventLog {
  public:
    // Called for every entry as it is added; form is the form concerned, or
    // null, and is only valid during the call (for example to draw a picture
    // of a form as it is shown).
    using Listener = std::function<void(const LogEntry& entry, const Form* form)>;

    void Add(LogEntry entry, const Form* form = nullptr);
    void AddError(std::string message, const Form* form = nullptr);
    const std::vector<LogEntry>& Entries() const { return entries_; }
    // The entries of one kind, in order.
    std::vector<LogEntry> OfKind(LogKind kind) const;
    void Clear() { entries_.clear(); }
    void SetListener(Listener listener) { listener_ = std::move(listener); }

  private:
    std::vector<LogEntry> entries_;
    Listener listener_;
};

// The process's event log.
EventLog& Log();

}  // namespace korvane::ui
