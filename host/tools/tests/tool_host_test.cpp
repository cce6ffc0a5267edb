/*
 * Exercises ToolHost over the probe module's classes: listing commands, starting tools, routing
 * mouse input and local-menu choices, cancelling, and sending drawing events and BeforeExit. Each
 * step is checked through the probe tools' journals, the application's prompt, menu, sinks and
 * status, and its error log. A started tool's event sink carries mouse events and Cancel. Starting
 * another tool sends RunTool to the previous one, and drawing events reach started tools even when
 * they have no sink. Tool failures become error entries while the host carries on.
 */
#include "host/tools/tool_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/ties.h"
#include "host_model/vertices.h"
#include "loaded_tools.h"

namespace korvane::host::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using ToolHosting = LoadedTools;

// An absent menu reads as no captions, so comparisons need no separate has_value check.
std::vector<std::string> Captions(const std::optional<LocalMenu>& menu) {
    return menu ? menu->captions : std::vector<std::string>{};
}

TEST_F(ToolHosting, ListsTheCommandsOfTheRegisteredToolsOnly) {
    const std::vector<ToolCommand>& commands = tools->Commands();
    ASSERT_EQ(commands.size(), 2u);  // the regen method of the module is no tool
    const ToolCommand& marker = tools->FindCommand(kMarkerCommand);
    EXPECT_EQ(marker.progId, kMarker);
    EXPECT_EQ(marker.index, 0);
    EXPECT_THAT(marker.menuCaptions, ElementsAre("&Marker", "Probe"));
    EXPECT_EQ(marker.toolTip, "Marker tool");
    EXPECT_TRUE(marker.enabled);

    try {
        tools->FindCommand("AddOns|Probe|Nothing");
        FAIL() << "an unknown command was found";
    } catch (const ToolHostError& e) {
        // The message quotes the missing command and lists the known ones, so a near miss can be
        // spotted.
        EXPECT_THAT(e.what(), AllOf(HasSubstr("\"AddOns|Probe|Nothing\""),
                                    HasSubstr("\"AddOns|Probe|Marker\"")));
    }
    // Listing asked each tool once and started none.
    EXPECT_THAT(Journal("Marker"), IsEmpty());
    EXPECT_THAT(tools->StartedTools(), IsEmpty());
}

TEST_F(ToolHosting, StartInitializesOnceAndRunToggles) {
    tools->StartCommand(kMarkerCommand);
    // The first start sends Initialize, then Run; the tool answers with a prompt, a three-item
    // local menu and one event sink.
    EXPECT_THAT(Journal("Marker"), ElementsAre("Initialize", "Run"));
    EXPECT_EQ(application->PromptAndMenu().Prompt(), "Click to mark");
    EXPECT_THAT(Captions(application->PromptAndMenu().Menu()),
                ElementsAre("&Mark", "Never", "Cancel"));
    EXPECT_EQ(application->EventSinks().size(), 1u);
    EXPECT_THAT(tools->RefreshStatus(), ElementsAre(ToolStatus{kMarker, true, true}));

    // The same tool again, by ProgID in another letter case: Run only.
    tools->StartTool("toolprobe.marker");
    EXPECT_THAT(Journal("Marker"), ElementsAre("Initialize", "Run", "Run"));
    // The second Run turns the tool off: the prompt is cleared, the menu withdrawn and the sink
    // removed, and the status's last flag goes from true to false.
    EXPECT_EQ(application->PromptAndMenu().Prompt(), "");
    EXPECT_FALSE(application->PromptAndMenu().Menu().has_value());
    EXPECT_TRUE(application->EventSinks().empty());
    tools->RefreshStatus();
    tools->RefreshStatus();  // unchanged: not kept again
    EXPECT_THAT(tools->StatusHistory(),
                ElementsAre(ToolStatus{kMarker, true, true}, ToolStatus{kMarker, true, false}));
    // The prompt history begins with the empty prompt from before the tool ran.
    EXPECT_THAT(application->PromptAndMenu().PromptHistory(), ElementsAre("", "Click to mark", ""));
    EXPECT_THAT(application->IdleCalls(), ElementsAre(0, 0));
}

TEST_F(ToolHosting, MouseEventsReachTheSinkInScreenCoordinates) {
    tools->StartCommand(kMarkerCommand);
    // In the 800 by 600 plain view, world (2, 3) is pixel (420, 270).
    const Point2 at = Screen(2, 3);

    // The right button reaches the sink, but the tool leaves it unhandled and adds nothing.
    const MouseResult right = tools->MouseDown(at.x, at.y, kRightButton);
    EXPECT_EQ(right.sinksReached, 1);
    EXPECT_FALSE(right.handled);
    EXPECT_EQ(drawing->Store().Size(), 0u);

    const MouseResult left = tools->MouseDown(at.x, at.y, kLeftButton);
    EXPECT_TRUE(left.handled);
    ASSERT_EQ(drawing->Store().TopLevel().size(), 1u);
    const GraphicRecord* mark = drawing->Store().Find(drawing->Store().TopLevel()[0]);
    EXPECT_EQ(mark->vertices.at(0), (VertexRecord{2, 3, 0, true}));
    EXPECT_EQ(application->PromptAndMenu().Prompt(), "Marked 2 3");

    // World (-1.5, 0) is pixel (385, 300).
    tools->MouseMove(Screen(-1.5, 0).x, Screen(-1.5, 0).y);
    EXPECT_EQ(application->PromptAndMenu().Prompt(), "At -1.5 0");
    // Each entry holds the button (2 for the right click, 1 for the left) and the world point 2 3,
    // so the pixel converted back exactly; the move is not journaled.
    EXPECT_THAT(Journal("Marker"),
                ElementsAre("Initialize", "Run", "MouseDown 2 2 3", "MouseDown 1 2 3"));

    // Without a sink nobody hears the mouse.
    tools->ChooseLocalMenuItem("Cancel");
    EXPECT_EQ(tools->MouseDown(at.x, at.y, kLeftButton).sinksReached, 0);
    EXPECT_THAT(ErrorTexts(), IsEmpty());
}

TEST_F(ToolHosting, LocalMenuItemsAreChosenByCaptionUnlessTheUserCouldNot) {
    EXPECT_FALSE(tools->ChooseLocalMenuItem("Cancel").Chosen());  // no menu yet
    tools->StartCommand(kMarkerCommand);

    // "&Mark" shows as "Mark"; the tool toggles its check and re-sends the menu.
    const MenuChoice mark = tools->ChooseLocalMenuItem("Mark");
    EXPECT_EQ(mark.index, 0);
    ASSERT_TRUE(application->PromptAndMenu().Menu().has_value());
    EXPECT_THAT(application->PromptAndMenu().Menu()->checked, ElementsAre(0, 0, 0));

    const MenuChoice never = tools->ChooseLocalMenuItem("Never");
    EXPECT_FALSE(never.Chosen());
    EXPECT_THAT(never.refusal, HasSubstr("\"Never\" is disabled"));
    const MenuChoice nope = tools->ChooseLocalMenuItem("Nope");
    EXPECT_THAT(nope.refusal, AllOf(HasSubstr("no item \"Nope\""), HasSubstr("\"&Mark\"")));

    EXPECT_EQ(tools->ChooseLocalMenuItem("Cancel").index, 2);
    EXPECT_FALSE(application->PromptAndMenu().Menu().has_value());
    EXPECT_THAT(tools->ChooseLocalMenuItem("Cancel").refusal, HasSubstr("no local menu"));

    // Refused choices never reach the tool: only the chosen indexes 0 and 2 are journaled.
    EXPECT_THAT(Journal("Marker"),
                ElementsAre("Initialize", "Run", "DoLMCommand 0", "DoLMCommand 2"));
    // There are four refusals: the two with no menu, the disabled item and the unknown caption.
    EXPECT_EQ(tools->Refusals().size(), 4u);
    ASSERT_EQ(application->PromptAndMenu().MenuHistory().size(), 3u);
    // The history holds the first menu, the one re-sent after Mark, and the empty one left by
    // Cancel, with count 0.
    EXPECT_EQ(application->PromptAndMenu().MenuHistory()[2].count, 0);
}

TEST_F(ToolHosting, StartingAnotherToolSendsRunToolAndFailuresAreRecorded) {
    tools->StartCommand(kMarkerCommand);
    // Starting Broken sends RunTool to the running Marker; Broken's failing Run becomes an error
    // entry under its ProgID instead of stopping the host.
    tools->StartCommand(kBrokenCommand);
    EXPECT_THAT(Journal("Marker"), ElementsAre("Initialize", "Run", "RunTool"));
    EXPECT_THAT(Journal("Broken"), ElementsAre("Initialize", "Run"));
    // StartedTools keeps the order in which tools were started.
    EXPECT_THAT(tools->StartedTools(), ElementsAre(kMarker, kBroken));
    EXPECT_THAT(ErrorTexts(), ElementsAre("ToolProbe.Broken: Run failed: Run broke on purpose"));

    // The broken tool subscribed before it failed: its mouse events fail too,
    // and the host goes on.
    const Point2 at = Screen(1, 1);
    EXPECT_EQ(tools->MouseDown(at.x, at.y, kLeftButton).sinksReached, 1);
    EXPECT_THAT(ErrorTexts(),
                Contains("ToolProbe.Broken: MouseDown failed: MouseDown broke on purpose"));
    // Marker is no longer running, while Broken still is.
    EXPECT_THAT(tools->RefreshStatus(),
                ElementsAre(ToolStatus{kMarker, true, false}, ToolStatus{kBroken, true, true}));

    // Back to the first: the broken one hears RunTool and stops.
    tools->StartCommand(kMarkerCommand);
    EXPECT_THAT(Journal("Broken"), ElementsAre("Initialize", "Run", "MouseDown 1 1 1", "RunTool"));
    // Marker was already initialised, so it gets Run alone; the one remaining sink is its new one.
    EXPECT_THAT(Journal("Marker"), ElementsAre("Initialize", "Run", "RunTool", "Run"));
    EXPECT_EQ(application->EventSinks().size(), 1u);
}

TEST_F(ToolHosting, TiesFollowWhatAToolChangedAsSoonAsItReturns) {
    // Adds the second probe module, which provides the part and tie classes.
    loader->RegisterModule(HOST_PROBE_MODULE);
    // Parts differ only in x; both keep the y that Add gave them.
    const auto part = [&](double x) {
        const GraphicPtr made = drawing->Graphics()->Add(kKindNone, "HostProbe.Part");
        made->Vertices()->Item(0)->SetX(x);
        return made;
    };
    const GraphicPtr subject = part(0);
    const GraphicPtr follower = part(3);
    drawing->Ties()->Add("HostProbe.Follow", subject, follower, 0, 0);
    tools->StartCommand(kMarkerCommand);

    // The tool drags the subject's vertex; the follower keeps its offset
    // before the next user step.
    const Point2 at = Screen(5, 5);
    EXPECT_TRUE(tools->MouseDown(at.x, at.y, kLeftButton, subject->ID()).handled);
    // No tie update is left waiting: the host applied them as soon as the tool returned.
    EXPECT_TRUE(drawing->PendingTieUpdates().empty());
    // The subject moved from x 0 to 5, and the follower, 3 to its right, went from x 3 to 8 and
    // took the same y of 5.
    EXPECT_NEAR(follower->Vertices()->Item(0)->X(), 8, 1e-9);
    EXPECT_NEAR(follower->Vertices()->Item(0)->Y(), 5, 1e-9);
    EXPECT_THAT(ErrorTexts(), IsEmpty());
}

TEST_F(ToolHosting, UnknownOrNonToolClassesCannotBeStarted) {
    try {
        tools->StartTool(kPage);
        FAIL() << "a regen method was started as a tool";
    } catch (const ToolHostError& e) {
        EXPECT_THAT(e.what(), HasSubstr("\"ToolProbe.Page\": it is not a tool"));
    }
    try {
        tools->StartTool("ToolProbe.Missing");
        FAIL() << "an unregistered ProgID was started";
    } catch (const ToolHostError& e) {
        EXPECT_THAT(e.what(), HasSubstr("\"ToolProbe.Missing\""));
    }
    // An unknown command fails the same way as an unknown ProgID.
    EXPECT_THROW(tools->StartCommand("AddOns|Nothing"), ToolHostError);
}

TEST_F(ToolHosting, CancelGoesToTheSinksWhileTheyExist) {
    tools->StartCommand(kMarkerCommand);
    // Cancel(false) only asks: the sink hears "Cancel ask" and stays. Cancel(true) journals
    // "Cancel do" and removes the sink, and with no sink left the count is 0.
    EXPECT_EQ(tools->Cancel(false), 1);
    EXPECT_EQ(application->EventSinks().size(), 1u);
    EXPECT_EQ(tools->Cancel(true), 1);
    EXPECT_TRUE(application->EventSinks().empty());
    EXPECT_EQ(tools->Cancel(true), 0);
    EXPECT_THAT(Journal("Marker"), ElementsAre("Initialize", "Run", "Cancel ask", "Cancel do"));
}

// One row: the event; its name, used both by DrawingEventName and DrawingEventFromName and as the
// test's suffix; and the journal entry each tool writes for it.
struct EventCase {
    DrawingEvent event;
    const char* name;
    const char* journal;
};

// Lets gtest print a row by its name instead of its raw bytes.
void PrintTo(const EventCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawingEvents : public LoadedTools, public ::testing::WithParamInterface<EventCase> {};

TEST_P(DrawingEvents, StopTheRunningToolAndReachToolsWithoutSinks) {
    // Broken is started first, so once Marker takes over there is a started tool with no sink,
    // which the event must still reach.
    tools->StartCommand(kBrokenCommand);
    tools->StartCommand(kMarkerCommand);  // the broken tool stops: no sink left
    ASSERT_EQ(application->EventSinks().size(), 1u);

    // The event returns false, stops the running Marker and removes its sink.
    EXPECT_FALSE(tools->SendDrawingEvent(GetParam().event));
    EXPECT_EQ(Journal("Marker").back(), GetParam().journal);
    EXPECT_EQ(Journal("Broken").back(), GetParam().journal);
    EXPECT_TRUE(application->EventSinks().empty());
    EXPECT_THAT(tools->RefreshStatus(), Contains(ToolStatus{kMarker, true, false}));

    EXPECT_EQ(DrawingEventName(GetParam().event), std::string(GetParam().name));
    EXPECT_EQ(DrawingEventFromName(GetParam().name), GetParam().event);
}

INSTANTIATE_TEST_SUITE_P(
    Events, DrawingEvents,
    ::testing::Values(EventCase{DrawingEvent::New, "new", "DrawingNew"},
                      EventCase{DrawingEvent::Open, "open", "DrawingOpen"},
                      EventCase{DrawingEvent::Activate, "activate", "DrawingActivate"},
                      EventCase{DrawingEvent::Deactivate, "deactivate", "DrawingDeactivate"},
                      EventCase{DrawingEvent::BeforeClose, "close", "DrawingBeforeClose"},
                      EventCase{DrawingEvent::BeforeSave, "save", "DrawingBeforeSave"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ToolHosting, BeforeExitReachesEveryToolStarted) {
    tools->StartCommand(kMarkerCommand);
    // The true argument shows in the journal as " as"; the event also stops Marker, so the next
    // start sends Run without Initialize.
    tools->SendDrawingEvent(DrawingEvent::BeforeSave, true);
    tools->StartCommand(kMarkerCommand);
    // BeforeExit returns false here, and afterwards no sink is left.
    EXPECT_FALSE(tools->BeforeExit());
    EXPECT_THAT(Journal("Marker"),
                ElementsAre("Initialize", "Run", "DrawingBeforeSave as", "Run", "BeforeExit"));
    EXPECT_TRUE(application->EventSinks().empty());
    // A name outside the six events gives nothing.
    EXPECT_FALSE(DrawingEventFromName("print").has_value());
}

}  // namespace
}  // namespace korvane::host::testing
