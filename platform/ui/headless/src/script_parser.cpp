/*
 * Turns a JSON array of dialog scripts into ScriptEntry values for the scripted driver, and
 * rejects anything malformed with a UiError whose message begins with where the fault is.
 * ParseScripts walks the array and hands each element to ParseEntry, which builds either a message
 * box script or a dialog script; each action of a dialog script goes through ParseAction. Every
 * helper receives a "where" text such as "script 2, action 3", counted from 1, so the first bad
 * field stops parsing and names its position. Unknown fields are refused rather than ignored.
 */
#include <cctype>
#include <set>

#include "platform_ui/headless/scripted_driver.h"
#include "platform_ui/ui_error.h"
#include "platform_ui/user_actions.h"

namespace korvane::ui {

namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw UiError(where + ": " + what);
}

// Checks every field of the object against the allowed set; the error lists the allowed keys in
// the set's sorted order, so {"set", "text"} reads "expected set, text".
void OnlyKeys(const json& object, const std::set<std::string>& allowed, const std::string& where) {
    for (const auto& item : object.items()) {
        if (!allowed.contains(item.key())) {
            std::string list;
            for (const std::string& key : allowed) list += (list.empty() ? "" : ", ") + key;
            Fail(where, "unknown field \"" + item.key() + "\"; expected " + list);
        }
    }
}

// A missing key and a value that is not a string are separate errors; an empty string is accepted.
std::string String(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) Fail(where, std::string("\"") + key + "\" is missing");
    const json& value = object.at(key);
    if (!value.is_string()) Fail(where, std::string("\"") + key + "\" must be a string");
    return value.get<std::string>();
}

// Only strings that AnswerFromName knows are accepted; anything else, numbers included, falls
// through to the error, which shows the value as JSON.
MessageBoxAnswer Answer(const json& value, const std::string& where) {
    if (value.is_string()) {
        if (auto answer = AnswerFromName(value.get<std::string>())) return *answer;
    }
    Fail(where,
         "a message box answer is one of \"OK\", \"Cancel\", \"Yes\", \"No\", \"Abort\", "
         "\"Retry\", \"Ignore\", not " +
             value.dump());
}

// A key is an integer from 0 to 255, a one-character string taken as its byte value, or a name
// matched without regard to case.
int KeyCode(const json& value, const std::string& where) {
    if (value.is_number_integer()) {
        const auto code = value.get<long long>();
        if (code >= 0 && code <= 255) return static_cast<int>(code);
    } else if (value.is_string()) {
        std::string name = value.get<std::string>();
        // The one-character case comes before lowercasing, so "A" gives 65 and "a" gives 97.
        if (name.size() == 1) return static_cast<unsigned char>(name[0]);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name == "esc" || name == "escape") return kKeyEscape;
        if (name == "enter" || name == "return") return kKeyEnter;
    }
    Fail(where, "a key is \"Esc\", \"Enter\", one character or a character code 0 to 255, not " +
                    value.dump());
}

ScriptAction ParseAction(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "an action must be a JSON object");
    // The verb is the one key from this set that the object has; its other keys are checked only
    // after the verb is known, against that verb's own fields.
    const std::set<std::string> verbs = {"set", "choose", "click", "key", "answer"};
    std::string verb;
    for (const auto& item : j.items()) {
        if (verbs.contains(item.key())) {
            // Two verbs in one object, e.g. {"click": "OK", "key": "Esc"}, are refused rather than
            // one being chosen.
            if (!verb.empty()) Fail(where, "both \"" + verb + "\" and \"" + item.key() + "\"");
            verb = item.key();
        }
    }
    if (verb.empty()) {
        Fail(where,
             "no action; expected one of \"set\", \"choose\", \"click\", \"key\", \"answer\"");
    }
    if (verb == "set") {
        OnlyKeys(j, {"set", "text"}, where);
        return ScriptAction::Set(String(j, "set", where), String(j, "text", where));
    }
    if (verb == "choose") {
        OnlyKeys(j, {"choose", "entry", "index"}, where);
        const std::string control = String(j, "choose", where);
        // Equal means both are present or both are absent, and either way is refused.
        if (j.contains("entry") == j.contains("index")) {
            Fail(where, "\"choose\" needs exactly one of \"entry\" and \"index\"");
        }
        if (j.contains("entry")) return ScriptAction::Choose(control, String(j, "entry", where));
        const json& index = j.at("index");
        // The range is checked on the 64-bit value before get<int>, so the conversion below cannot
        // overflow.
        if (!index.is_number_integer() || index.get<long long>() < 0 ||
            index.get<long long>() > 1'000'000) {
            Fail(where, "\"index\" must be a list position from 0, not " + index.dump());
        }
        return ScriptAction::ChooseIndex(control, index.get<int>());
    }
    if (verb == "click") {
        OnlyKeys(j, {"click"}, where);
        return ScriptAction::ClickOn(String(j, "click", where));
    }
    if (verb == "key") {
        OnlyKeys(j, {"key"}, where);
        return ScriptAction::Key(KeyCode(j.at("key"), where));
    }
    // Any verb left at this point is "answer"; "text" is optional and, when given, is the message
    // box text the answer expects.
    OnlyKeys(j, {"answer", "text"}, where);
    const MessageBoxAnswer answer = Answer(j.at("answer"), where);
    if (j.contains("text")) return ScriptAction::Answer(answer, String(j, "text", where));
    return ScriptAction::Answer(answer);
}

ScriptEntry ParseEntry(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "a script must be a JSON object");
    // The presence of "messageBox" alone decides the kind; form, caption or actions next to it
    // then count as unknown fields.
    if (j.contains("messageBox")) {
        OnlyKeys(j, {"messageBox", "text"}, where);
        MessageBoxScript box{Answer(j.at("messageBox"), where), std::nullopt};
        if (j.contains("text")) box.text = String(j, "text", where);
        return box;
    }
    // Every field is optional: {} is a dialog script that matches any form and has no actions.
    OnlyKeys(j, {"form", "caption", "actions"}, where);
    DialogScript script;
    if (j.contains("form")) script.form = String(j, "form", where);
    if (j.contains("caption")) script.caption = String(j, "caption", where);
    if (j.contains("actions")) {
        const json& actions = j.at("actions");
        if (!actions.is_array()) Fail(where, "\"actions\" must be an array");
        for (std::size_t i = 0; i < actions.size(); ++i) {
            // Actions are numbered from 1 in array order for their error location.
            script.actions.push_back(
                ParseAction(actions[i], where + ", action " + std::to_string(i + 1)));
        }
    }
    return script;
}

}  // namespace

ScriptAction ScriptAction::Set(std::string control, std::string text) {
    return {.verb = Verb::SetText, .control = std::move(control), .text = std::move(text)};
}

// The entry name shares the text field with Set; index stays empty, which is how a choice by name
// is told apart from ChooseIndex.
ScriptAction ScriptAction::Choose(std::string control, std::string entry) {
    return {.verb = Verb::Choose, .control = std::move(control), .text = std::move(entry)};
}

ScriptAction ScriptAction::ChooseIndex(std::string control, int index) {
    return {.verb = Verb::Choose, .control = std::move(control), .index = index};
}

ScriptAction ScriptAction::ClickOn(std::string control) {
    return {.verb = Verb::Click, .control = std::move(control)};
}

ScriptAction ScriptAction::Key(int keyCode) {
    return {.verb = Verb::Key, .keyCode = keyCode};
}

ScriptAction ScriptAction::Answer(MessageBoxAnswer answer) {
    return {.verb = Verb::Answer, .answer = answer};
}

// Only this overload sets checkText, so the driver compares the box text just when the script gave
// one.
ScriptAction ScriptAction::Answer(MessageBoxAnswer answer, std::string expectedText) {
    return {
        .verb = Verb::Answer, .text = std::move(expectedText), .answer = answer, .checkText = true};
}

// The top level must be an array; an empty array gives no entries.
std::vector<ScriptEntry> ParseScripts(const nlohmann::json& scripts) {
    if (!scripts.is_array()) throw UiError("dialog scripts: expected a JSON array of scripts");
    std::vector<ScriptEntry> entries;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        entries.push_back(ParseEntry(scripts[i], "script " + std::to_string(i + 1)));
    }
    return entries;
}

}  // namespace korvane::ui
