/*
 * Keeps log entries in the order they were added and passes each new entry, together with the form
 * it concerns, to at most one listener. Add is the common path, and AddError builds an Error entry
 * that names the form before calling Add.
 */
#include "platform_ui/event_log.h"

#include "platform_ui/form.h"

namespace korvane::ui {

std::string_view LogKindName(LogKind kind) {
    switch (kind) {
        case LogKind::FormShown:
            return "formShown";
        case LogKind::FormClosed:
            return "formClosed";
        case LogKind::Action:
            return "action";
        case LogKind::MessageBox:
            return "messageBox";
        case LogKind::Beep:
            return "beep";
        case LogKind::Clipboard:
            return "clipboard";
        case LogKind::Print:
            return "print";
        case LogKind::Error:
            return "error";
        case LogKind::Dropped:
            return "dropped";
    }
    // Reached only for a value outside the listed enumerators.
    return "error";
}

void EventLog::Add(LogEntry entry, const Form* form) {
    entries_.push_back(std::move(entry));
    // The listener is copied into a local and tested before the call, so an unset listener is
    // skipped. A listener that replaces itself while running keeps the running copy.
    if (auto listener = listener_) listener(entries_.back(), form);
}

void EventLog::AddError(std::string message, const Form* form) {
    LogEntry entry{.kind = LogKind::Error, .text = std::move(message)};
    // With no form, the entry's form field keeps its default.
    if (form != nullptr) entry.form = form->Name();
    Add(std::move(entry), form);
}

// Returns copies in log order; the log itself is unchanged.
std::vector<LogEntry> EventLog::OfKind(LogKind kind) const {
    std::vector<LogEntry> found;
    for (const LogEntry& entry : entries_) {
        if (entry.kind == kind) found.push_back(entry);
    }
    return found;
}

}  // namespace korvane::ui
