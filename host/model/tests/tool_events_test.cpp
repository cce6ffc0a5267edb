/*
 * Tests how the application keeps what tools send it: the prompt and its history, a local menu
 * with the tool that owns it, event sinks with their cookies, and idle calls. Each test drives the
 * fixture's application through its public calls and reads back what it recorded. Reference counts
 * on a FakeTool show when the host holds a tool and when it lets go.
 */
#include "host_model/tool_events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_tool.h"
#include "host_fixture.h"
#include "host_model/host_error.h"

namespace korvane::host::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using ToolEvents = HostFixture;

TEST_F(ToolEvents, PromptKeepsTheCurrentTextAndEveryCall) {
    const ToolEventsPtr events = application->ToolEvents();
    // An empty prompt goes into the history like any other text, so the history has three entries
    // and the first is empty.
    events->SetPrompt("");
    events->SetPrompt("Pick some closed graphic");
    EXPECT_EQ(application->PromptAndMenu().Prompt(), "Pick some closed graphic");
    events->SetPrompt("");
    EXPECT_EQ(application->PromptAndMenu().Prompt(), "");
    EXPECT_THAT(application->PromptAndMenu().PromptHistory(),
                ElementsAre("", "Pick some closed graphic", ""));
}

TEST_F(ToolEvents, LocalMenuIsKeptWithItsOwnerUntilRemoved) {
    const ComPtr<FakeTool> tool = Make<FakeTool>();
    // Counts are compared with this starting value, so only the references the host takes or drops
    // are checked.
    const auto before = tool->References();
    const std::vector<std::string> captions{"One Step Back", "Cancel"};
    const std::vector<std::string> prompts{"One Step Back", "Cancel"};
    const std::vector<Bool16> enabled{kFalse, kTrue};
    const std::vector<Bool16> checked{kFalse, kFalse};
    const ToolEventsPtr events = application->ToolEvents();

    // Two items with four arrays of two each. The last argument comes back as the menu's flag, and
    // setting the menu takes one reference on its owner.
    events->SetLocalMenu(tool.Get(), 2, &captions, &prompts, &enabled, &checked, -1);
    const auto& menu = application->PromptAndMenu().Menu();
    ASSERT_TRUE(menu.has_value());
    EXPECT_EQ(menu->owner, tool.Get());
    EXPECT_EQ(menu->captions, captions);
    EXPECT_EQ(menu->enabled, enabled);
    EXPECT_EQ(menu->flag, -1);
    EXPECT_EQ(tool->References(), before + 1);

    // A zero count with null arrays clears the menu and drops the owner's reference. The clearing
    // call is still kept, as the history's second entry, with count 0.
    events->SetLocalMenu(tool.Get(), 0, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_FALSE(application->PromptAndMenu().Menu().has_value());
    EXPECT_EQ(tool->References(), before);
    ASSERT_EQ(application->PromptAndMenu().MenuHistory().size(), 2u);
    EXPECT_EQ(application->PromptAndMenu().MenuHistory()[1].count, 0);

    // Arrays shorter than the count are refused, and change nothing.
    const std::vector<std::string> one{"Cancel"};
    EXPECT_THROW(events->SetLocalMenu(tool.Get(), 2, &one, &prompts, &enabled, &checked, -1),
                 HostError);
    EXPECT_THROW(events->SetLocalMenu(tool.Get(), 2, &captions, nullptr, &enabled, &checked, -1),
                 HostError);
    // The history still has two entries, so neither refused call was recorded.
    EXPECT_EQ(application->PromptAndMenu().MenuHistory().size(), 2u);
}

TEST_F(ToolEvents, EventSinksHoldTheToolUntilRemoved) {
    const ComPtr<FakeTool> tool = Make<FakeTool>();
    const auto before = tool->References();
    // Two sinks for one tool each take a reference and each get their own cookie.
    const std::int32_t cookie = application->AddEventSink(tool.Get(), 0x30041C7F);
    const std::int32_t second = application->AddEventSink(tool.Get(), 1);
    EXPECT_NE(cookie, -1);
    EXPECT_NE(cookie, second);
    EXPECT_EQ(tool->References(), before + 2);
    ASSERT_EQ(application->EventSinks().size(), 2u);
    EXPECT_EQ(application->EventSinks()[0].eventMask, 0x30041C7F);

    application->RemoveEventSink(cookie);
    application->RemoveEventSink(-1);  // no sink: ignored
    EXPECT_EQ(application->EventSinks().size(), 1u);
    // Removing a cookie a second time throws, and the message names that cookie.
    try {
        application->RemoveEventSink(cookie);
        FAIL() << "a removed cookie was accepted";
    } catch (const HostError& e) {
        EXPECT_THAT(e.what(), HasSubstr(std::to_string(cookie)));
    }
    EXPECT_THROW(application->AddEventSink(nullptr, 0), HostError);

    // Closing the application releases the sink that is left, which brings the count back to its
    // start.
    application->Close();
    EXPECT_EQ(tool->References(), before);
}

TEST_F(ToolEvents, IdleCallsAreKept) {
    // Idle values are kept in call order, zero included.
    application->Idle(0);
    application->Idle(3);
    EXPECT_THAT(application->IdleCalls(), ElementsAre(0, 3));
}

}  // namespace
}  // namespace korvane::host::testing
