/*
 * Converts form snapshots and event log entries to JSON for reports. Every text goes through
 * ToUtf8 so the output stays valid JSON. Which keys a control gets depends on its kind, and
 * optional flags and strings are added only when set or non-empty. A log entry always carries its
 * event name, and its other keys depend on its kind. Shown and closed forms reuse the form
 * conversion for their controls. The whole log becomes one array in log order.
 */
#include "platform_ui/headless/event_log_json.h"

#include "text_encoding.h"

namespace korvane::ui {

nlohmann::json ToJson(const ControlSnapshot& c) {
    using K = ControlKind;
    nlohmann::json j = {{"kind", KindName(c.kind)},
                        {"name", ToUtf8(c.name)},
                        {"enabled", c.enabled},
                        {"visible", c.visible}};
    // Labels, frames and buttons add their caption, and option buttons and check boxes add their
    // caption plus value. Text boxes add their text, while combos and lists add text, list and
    // selected index. Picture boxes, lines and shapes add nothing here.
    switch (c.kind) {
        case K::Label:
        case K::Frame:
        case K::CommandButton:
            j["caption"] = ToUtf8(c.caption);
            break;
        case K::OptionButton:
        case K::CheckBox:
            j["caption"] = ToUtf8(c.caption);
            j["value"] = c.value;
            break;
        case K::TextBox:
            j["text"] = ToUtf8(c.text);
            break;
        case K::ComboBox:
        case K::ListBox: {
            j["text"] = ToUtf8(c.text);
            nlohmann::json list = nlohmann::json::array();
            for (const std::string& entry : c.list) list.push_back(ToUtf8(entry));
            j["list"] = std::move(list);
            j["listIndex"] = c.listIndex;
            break;
        }
        case K::PictureBox:
        case K::Line:
        case K::Shape:
            break;
    }
    // Flags are written only when true and strings only when non-empty, so a missing key means
    // false or empty.
    if (c.isDefault) j["default"] = true;
    if (c.isCancel) j["cancel"] = true;
    if (!c.toolTip.empty()) j["toolTip"] = ToUtf8(c.toolTip);
    if (!c.tag.empty()) j["tag"] = ToUtf8(c.tag);
    if (!c.container.empty()) j["container"] = ToUtf8(c.container);
    return j;
}

nlohmann::json ToJson(const FormSnapshot& form) {
    nlohmann::json controls = nlohmann::json::array();
    for (const ControlSnapshot& control : form.controls) controls.push_back(ToJson(control));
    return {{"form", ToUtf8(form.name)},
            {"caption", ToUtf8(form.caption)},
            {"controls", std::move(controls)}};
}

nlohmann::json ToJson(const LogEntry& e) {
    nlohmann::json j = {{"event", LogKindName(e.kind)}};
    // Skips empty values, so an entry with no form name or control has no such key at all.
    auto put = [&j](const char* key, const std::string& value) {
        if (!value.empty()) j[key] = ToUtf8(value);
    };
    put("form", e.form);
    switch (e.kind) {
        case LogKind::FormShown:
        case LogKind::FormClosed:
            if (e.snapshot) {
                j["caption"] = ToUtf8(e.snapshot->caption);
                // Builds the whole form object but takes only its controls. The form name comes
                // from the entry's own form field, already put above.
                j["controls"] = ToJson(*e.snapshot)["controls"];
            }
            break;
        case LogKind::Action:
            put("action", e.action);
            put("control", e.control);
            // A click carries no value. Every other action gets a "value" key, written even when
            // empty.
            if (e.action != "click") j["value"] = ToUtf8(e.value);
            break;
        case LogKind::MessageBox:
            j["text"] = ToUtf8(e.text);
            j["title"] = ToUtf8(e.title);
            j["buttons"] = e.buttons;
            j["answer"] = e.answer;
            break;
        case LogKind::Beep:
            break;
        case LogKind::Clipboard:
        case LogKind::Print:
            j["value"] = ToUtf8(e.value);
            break;
        case LogKind::Error:
            j["text"] = ToUtf8(e.text);
            break;
        case LogKind::Dropped:
            j["source"] = ToUtf8(e.source);
            j["during"] = ToUtf8(e.during);
            j["text"] = ToUtf8(e.text);
            break;
    }
    return j;
}

nlohmann::json ToJson(const EventLog& log) {
    nlohmann::json entries = nlohmann::json::array();
    for (const LogEntry& entry : log.Entries()) entries.push_back(ToJson(entry));
    return entries;
}

}  // namespace korvane::ui
