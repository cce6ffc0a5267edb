/*
 * Checks the services around forms: message boxes and beeps recorded in the event log,
 * ResetPlatform clearing them, replacing or removing the user driver, the replaceable clock, the
 * JSON form of the log, and the log listener. Each test uses the UiTest fixture, so it starts from
 * a reset state with a ScriptedDriver installed unless it sets its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform_ui/beep.h"
#include "platform_ui/clock.h"
#include "platform_ui/event_log.h"
#include "platform_ui/form.h"
#include "platform_ui/headless/event_log_json.h"
#include "platform_ui/message_box.h"
#include "platform_ui/ui_error.h"
#include "platform_ui/user_driver.h"
#include "ui_fixture.h"

namespace korvane::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::UiTest;

using ServicesTest = UiTest;

// With the scripted driver and nothing queued, the box that offers only OK is answered OK.
TEST_F(ServicesTest, MessageBoxesAndBeepsAreRecordedInOrder) {
    EXPECT_EQ(
        ShowMessageBox("Selected object is not valid for this operation.", "Geometric Parameters"),
        MessageBoxAnswer::Ok);
    Beep();
    Beep();
    EXPECT_EQ(BeepCount(), 2);

    const auto& entries = Log().Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].kind, LogKind::MessageBox);
    EXPECT_EQ(entries[0].text, "Selected object is not valid for this operation.");
    EXPECT_EQ(entries[0].title, "Geometric Parameters");
    EXPECT_EQ(entries[0].answer, "OK");
    EXPECT_EQ(entries[1].kind, LogKind::Beep);
    EXPECT_EQ(entries[2].kind, LogKind::Beep);

    // ResetPlatform clears both the beep count and the log entries.
    ResetPlatform();
    EXPECT_EQ(BeepCount(), 0);
    EXPECT_TRUE(Log().Entries().empty());
}

// A driver that answers what it is told, offered or not.
class FixedAnswer : public UserDriver {
  public:
    explicit FixedAnswer(MessageBoxAnswer answer) : answer_(answer) {}
    // Hides every form at once without pressing any button.
    void RunModal(Form& form) override { form.Hide(); }
    // Gives the same answer to every box, whatever buttons the request offers.
    MessageBoxAnswer AnswerMessageBox(const MessageBoxRequest&) override { return answer_; }

  private:
    MessageBoxAnswer answer_;
};

TEST_F(ServicesTest, AnAnswerTheBoxDoesNotOfferIsAnErrorAndTheDefaultIsUsed) {
    SetUserDriver(std::make_shared<FixedAnswer>(MessageBoxAnswer::Yes));
    // The OK-only box cannot take Yes, so an error is logged and the box's default, OK, is
    // returned. The YesNo box does offer Yes and returns it with no error.
    EXPECT_EQ(ShowMessageBox("Incorrect load value.", "LoadType"), MessageBoxAnswer::Ok);
    EXPECT_EQ(ShowMessageBox("Go on?", "", MessageBoxButtons::YesNo), MessageBoxAnswer::Yes);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("the answer Yes is not a button")));
}

TEST_F(ServicesTest, WithoutADriverNoFormIsShownAndABoxTakesItsDefault) {
    // With no driver, CurrentDriver throws, yet forms and boxes still return. The form is hidden
    // without any click and the box returns its default, each with an error.
    SetUserDriver(nullptr);
    EXPECT_THROW(CurrentDriver(), UiError);
    Form form("Form1", "Beam Analysis");
    bool clicked = false;
    form.AddButton("CmdOK", "OK").SetDefault(true).OnClick([&] { clicked = true; });
    form.ShowModal();
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(clicked) << "no one is there to press OK";
    EXPECT_EQ(ShowMessageBox("Go on?", "", MessageBoxButtons::YesNo), MessageBoxAnswer::Yes);
    EXPECT_THAT(Errors(), ElementsAre("form Form1 cannot be shown: no user driver is set",
                                      HasSubstr("no user driver is set")));
}

TEST_F(ServicesTest, TheClockCanBeReplacedAndRestored) {
    // The replacement supplies every reading until an empty function restores the real clock.
    SetClockForTesting([] { return 43200.5f; });
    EXPECT_EQ(SecondsSinceMidnight(), 43200.5f);
    SetClockForTesting({});
    const float now = SecondsSinceMidnight();
    EXPECT_GE(now, 0.0f);
    // A real reading is a count of seconds in one day; the bound leaves one second of slack above
    // 86400.
    EXPECT_LT(now, 86401.0f);
}

TEST_F(ServicesTest, TheLogIsValidJsonWhateverTheTextBytes) {
    Form form("Form1", "Beam Geometric Parameters");
    // The degree sign as a single Windows-1252 byte, as a component may set it.
    form.AddLabel("Angle", "30.0\xB0");
    form.AddComboBox("Units").AddItem("in").AddItem("mm").SetText("mm");
    form.AddButton("CmdOk", "OK").SetDefault(true).OnClick([&] { form.Hide(); });
    form.ShowModal();
    ShowMessageBox("caf\xC3\xA9 \x80", "t");

    const std::string text = ToJson(Log()).dump();
    const auto json = nlohmann::json::parse(text);
    // Closing by OK with no script logs that click as an action between shown and closed.
    ASSERT_EQ(json.size(), 4u);  // shown, click OK, closed, message box
    EXPECT_EQ(json[0]["event"], "formShown");
    // Controls appear in the order they were added: label, combo box, button.
    EXPECT_EQ(json[0]["controls"][0]["caption"], "30.0\u00B0");
    EXPECT_EQ(json[0]["controls"][1]["list"], nlohmann::json::array({"in", "mm"}));
    // Setting the text "mm" selected the second entry, list index 1.
    EXPECT_EQ(json[0]["controls"][1]["listIndex"], 1);
    EXPECT_EQ(json[0]["controls"][2]["default"], true);
    EXPECT_EQ(json[1]["event"], "action");
    EXPECT_EQ(json[1]["control"], "CmdOk");
    EXPECT_EQ(json[2]["event"], "formClosed");
    EXPECT_EQ(json[3]["text"], "caf\u00E9 \u20AC");  // valid UTF-8 kept, 0x80 is the euro sign
}

TEST_F(ServicesTest, ADroppedFailureNamesItsSourceWhatAndWhy) {
    // A Dropped entry records a failure from another component: its source, the work it was doing
    // and the message. Its JSON holds just those fields and the event name.
    Log().Add(LogEntry{.kind = LogKind::Dropped,
                       .text = "graphic 7 was deleted",
                       .source = "Vantric",
                       .during = "erase a mark"});
    EXPECT_EQ(ToJson(Log()), (nlohmann::json::array({{{"event", "dropped"},
                                                      {"source", "Vantric"},
                                                      {"during", "erase a mark"},
                                                      {"text", "graphic 7 was deleted"}}})));
}

TEST_F(ServicesTest, TheListenerSeesEachEntryWithItsForm) {
    std::vector<std::string> seen;
    // The listener gets the form each entry belongs to, or null for an entry with none, such as a
    // beep.
    Log().SetListener([&](const LogEntry& entry, const Form* form) {
        seen.push_back(std::string(LogKindName(entry.kind)) + (form ? " " + form->Caption() : ""));
    });
    Form form("Form1", "Beam Analysis");
    form.AddButton("CmdOK", "OK").SetDefault(true).OnClick([&] { form.Hide(); });
    form.ShowModal();
    Beep();
    EXPECT_THAT(seen, ElementsAre("formShown Beam Analysis", "action Beam Analysis",
                                  "formClosed Beam Analysis", "beep"));
}

}  // namespace
}  // namespace korvane::ui
