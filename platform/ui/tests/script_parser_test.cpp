/*
 * Checks that ParseScripts turns a JSON array of script entries into DialogScript and
 * MessageBoxScript variants, and that malformed input throws a UiError whose message names the
 * entry, the action and what is wrong. One test parses a full example and checks each field it
 * yields. A parameterised suite feeds one bad document per case and matches a substring of the
 * error text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform_ui/headless/scripted_driver.h"
#include "platform_ui/ui_error.h"
#include "platform_ui/user_actions.h"

namespace korvane::ui {
namespace {

using ::testing::HasSubstr;
using Verb = ScriptAction::Verb;

TEST(ScriptParserTest, ReadsEveryActionAndBothKindsOfEntry) {
    // The middle entry is an empty object, which still parses as a DialogScript with no form and
    // no actions; only the entry holding "messageBox" becomes a MessageBoxScript.
    const auto scripts = ParseScripts(nlohmann::json::parse(R"([
        {"form": "LoadData", "caption": "Load Type", "actions": [
            {"set": "LoadLeft", "text": "5"},
            {"choose": "Units", "entry": "mm"},
            {"choose": "ForceUnits", "index": 1},
            {"click": "CmdOK"},
            {"key": "Esc"}, {"key": "enter"}, {"key": "a"}, {"key": 8},
            {"answer": "ok", "text": "Incorrect load value. Please, change the entered data."},
            {"answer": "No"}
        ]},
        {},
        {"messageBox": "Cancel", "text": "Save?"}
    ])"));
    ASSERT_EQ(scripts.size(), 3u);
    const auto& dialog = std::get<DialogScript>(scripts[0]);
    EXPECT_EQ(dialog.form, "LoadData");
    EXPECT_EQ(dialog.caption, "Load Type");
    const auto& a = dialog.actions;
    // Ten actions: one set, two choose, one click, four key and two answer.
    ASSERT_EQ(a.size(), 10u);
    EXPECT_EQ(a[0].verb, Verb::SetText);
    EXPECT_EQ(a[0].control, "LoadLeft");
    EXPECT_EQ(a[0].text, "5");
    EXPECT_EQ(a[1].verb, Verb::Choose);
    EXPECT_EQ(a[1].text, "mm");
    // Choosing by entry stores the text and leaves index empty; choosing by index, next, fills
    // index instead.
    EXPECT_FALSE(a[1].index.has_value());
    EXPECT_EQ(a[2].index, 1);
    EXPECT_EQ(a[3].verb, Verb::Click);
    // Both "Esc" and lower-case "enter" map to the named constants, a one-character string maps to
    // its character code, and a number is taken as the code itself.
    EXPECT_EQ(a[4].keyCode, kKeyEscape);
    EXPECT_EQ(a[5].keyCode, kKeyEnter);
    EXPECT_EQ(a[6].keyCode, 'a');
    EXPECT_EQ(a[7].keyCode, 8);
    // Answer names are read as "ok" and "No" alike. Giving "text" sets checkText, and leaving it
    // out clears it.
    EXPECT_EQ(a[8].answer, MessageBoxAnswer::Ok);
    EXPECT_TRUE(a[8].checkText);
    EXPECT_EQ(a[9].answer, MessageBoxAnswer::No);
    EXPECT_FALSE(a[9].checkText);

    const auto& unscripted = std::get<DialogScript>(scripts[1]);
    EXPECT_FALSE(unscripted.form.has_value());
    EXPECT_TRUE(unscripted.actions.empty());
    const auto& box = std::get<MessageBoxScript>(scripts[2]);
    EXPECT_EQ(box.answer, MessageBoxAnswer::Cancel);
    EXPECT_EQ(box.text, "Save?");
}

// One malformed case: the test name, the JSON document, and a substring that the UiError message
// must contain.
struct Malformed {
    const char* name;
    const char* json;
    const char* message;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const Malformed& c, std::ostream* os) {
    *os << c.name;
}

class MalformedScriptTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedScriptTest, NamesWhereAndWhat) {
    try {
        ParseScripts(nlohmann::json::parse(GetParam().json));
        // Reached only when parsing returned without throwing; an exception other than UiError is
        // not caught here and also fails the test.
        FAIL() << "no error";
    } catch (const UiError& error) {
        EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
    }
}

// Script and action numbers in the messages count from 1, as NoVerb shows: the second action of
// the second entry is reported as "script 2, action 2". The last argument turns each row's name
// into its test name.
INSTANTIATE_TEST_SUITE_P(
    Scripts, MalformedScriptTest,
    ::testing::Values(
        Malformed{"NotAnArray", R"({"form": "Form1"})", "expected a JSON array"},
        Malformed{"EntryNotObject", R"([1])", "script 1: a script must be a JSON object"},
        Malformed{"UnknownEntryField", R"([{"from": "Form1"}])",
                  "script 1: unknown field \"from\""},
        Malformed{"ActionsNotArray", R"([{"actions": {}}])", "\"actions\" must be an array"},
        Malformed{"NoVerb", R"([{}, {"actions": [{"click": "A"}, {"press": "B"}]}])",
                  "script 2, action 2: no action"},
        Malformed{"TwoVerbs", R"([{"actions": [{"click": "A", "set": "B"}]}])", "action 1: both"},
        Malformed{"SetWithoutText", R"([{"actions": [{"set": "LoadLeft"}]}])",
                  "\"text\" is missing"},
        Malformed{"TextNotString", R"([{"actions": [{"set": "LoadLeft", "text": 5}]}])",
                  "\"text\" must be a string"},
        Malformed{"ChooseBoth", R"([{"actions": [{"choose": "U", "entry": "a", "index": 0}]}])",
                  "exactly one of \"entry\" and \"index\""},
        Malformed{"NegativeIndex", R"([{"actions": [{"choose": "U", "index": -1}]}])",
                  "\"index\" must be a list position"},
        Malformed{"UnknownKey", R"([{"actions": [{"key": "F5"}]}])", "a key is \"Esc\""},
        Malformed{"KeyCodeTooBig", R"([{"actions": [{"key": 300}]}])", "a key is"},
        Malformed{"UnknownAnswer", R"([{"messageBox": "Maybe"}])",
                  "a message box answer is one of"},
        Malformed{"TypoInAction", R"([{"actions": [{"click": "CmdOK", "txt": "x"}]}])",
                  "unknown field \"txt\""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvane::ui
