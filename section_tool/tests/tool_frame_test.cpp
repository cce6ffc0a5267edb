/*
 * Checks the BeamParameters tool's frame through the ToolTest fixture: what it declares to the
 * host, its pictures and clipboard copy, and how Run switches it on and off. It also covers which
 * clicks it claims, the three-click relative-axis sequence, and how every stop path removes its
 * marks and its hookup to the host. Each test gets a newly built fixture and calls Run to make the
 * tool active. It then drives the tool with clicks, moves, local-menu commands or AddSquare.
 * Outcomes are read from the drawing's store, the host's prompt and menu history, the event sinks
 * and the DialogUser's snapshots. These tests treat an EventCookie of -1 as the tool being off.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host_model/graphics.h"
#include "platform_ui/clipboard.h"
#include "platform_ui/dib.h"
#include "platform_ui/event_log.h"
#include "tool_fixture.h"
#include "vantric/section_list.h"

namespace vantric::testing {
namespace {

using korvane::Bool16;
using korvane::kFalse;
using korvane::kTrue;
using ::testing::ElementsAre;

using ToolFrame = ToolTest;

// All per-command lists hold one entry each, since the tool declares a single command;
// menuCaptions alone has two levels.
TEST_F(ToolFrame, DeclaresOneMenuCommand) {
    korvane::ToolInfo info;
    Bool16 result = kFalse;
    tool->GetToolInfo(&info, &result);
    EXPECT_EQ(result, kTrue);
    EXPECT_THAT(info.commandNames,
                ElementsAre("AddOns|Special Tools|Analyze|Beam Geometric Parameters"));
    ASSERT_EQ(info.menuCaptions.size(), 2u);
    EXPECT_THAT(info.menuCaptions[0], ElementsAre("&Beam Geometric Parameters"));
    EXPECT_THAT(info.menuCaptions[1], ElementsAre("Special Tools"));
    EXPECT_THAT(info.statusPrompts, ElementsAre(""));
    EXPECT_THAT(info.toolTips, ElementsAre("Beam Geometric Parameters"));
    EXPECT_THAT(info.enabled, ElementsAre(kTrue));
    EXPECT_THAT(info.wantsUpdates, ElementsAre(kFalse));

    std::string description;
    tool->Description(&description);
    EXPECT_EQ(description, "Quillora");
    // allowsUndo starts as kTrue so the check shows that the tool actively clears it.
    Bool16 allowsUndo = kTrue;
    tool->UpdateUndo(&allowsUndo);
    EXPECT_EQ(allowsUndo, kFalse);
}

// Four bits per pixel give 2^4 = 16 palette entries, which is what each of the three pictures must
// carry.
TEST_F(ToolFrame, PicturesAreFourBitBitmapsOfTheirSizes) {
    struct Expected {
        korvane::Bitmap bitmap;
        std::int32_t width;
        std::int32_t height;
    };
    korvane::Bitmap small, large, menu;
    tool->GetPicture(kFalse, kFalse, &small);
    tool->GetPicture(kTrue, kFalse, &large);
    tool->GetLMPicture(&menu);
    for (const Expected& e :
         {Expected{small, 16, 15}, Expected{large, 24, 23}, Expected{menu, 96, 45}}) {
        EXPECT_EQ(e.bitmap.width, e.width);
        EXPECT_EQ(e.bitmap.height, e.height);
        EXPECT_EQ(e.bitmap.bitsPerPixel, 4);
        EXPECT_EQ(e.bitmap.palette.size(), 16u);
    }
}

// The clipboard DIB, once decoded, must equal the large picture fetched on its own, so the copy is
// the 24 x 23 button bitmap.
TEST_F(ToolFrame, CopyBitmapPutsTheButtonPictureOnTheClipboard) {
    Bool16 result = kFalse;
    tool->CopyBitmap(kTrue, kFalse, &result);
    EXPECT_EQ(result, kTrue);
    korvane::Bitmap large;
    tool->GetPicture(kTrue, kFalse, &large);
    const auto data = korvane::ui::GetClipboardData(korvane::ui::kClipboardDib);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(korvane::ui::DecodeDib(*data), large);
}

TEST_F(ToolFrame, RunTogglesTheTool) {
    // checked starts as kTrue so the test sees UpdateToolStatus clear it while the tool is
    // inactive.
    Bool16 enabled = kFalse, checked = kTrue, result = kFalse;
    tool->UpdateToolStatus(context, &enabled, &checked, &result);
    EXPECT_EQ(enabled, kTrue);
    EXPECT_EQ(checked, kFalse);
    EXPECT_EQ(result, kTrue);

    // The first Run adds one event sink under the tool's cookie and a six-item local menu, and
    // sets the prompt to empty and then to the pick prompt.
    Run();
    ASSERT_EQ(application->EventSinks().size(), 1u);
    EXPECT_EQ(application->EventSinks()[0].eventMask, 0x30041C7F);
    EXPECT_EQ(application->EventSinks()[0].cookie, tool->EventCookie());
    ASSERT_TRUE(Events().Menu().has_value());
    EXPECT_EQ(Events().Menu()->count, 6);
    EXPECT_THAT(Events().PromptHistory(), ElementsAre("", "Pick some closed graphic"));
    EXPECT_THAT(application->IdleCalls(), ElementsAre(0));
    tool->UpdateToolStatus(context, &enabled, &checked, &result);
    EXPECT_EQ(checked, kTrue);

    // The second Run undoes the first. It removes the sink, withdraws the menu with a last entry
    // of 0 items, empties the prompt and resets the cookie to -1, while the tool stays enabled.
    Run();
    EXPECT_TRUE(application->EventSinks().empty());
    EXPECT_FALSE(Events().Menu().has_value());
    EXPECT_EQ(Events().MenuHistory().back().count, 0);
    EXPECT_EQ(Events().Prompt(), "");
    EXPECT_EQ(tool->EventCookie(), -1);
    tool->UpdateToolStatus(context, &enabled, &checked, &result);
    EXPECT_EQ(checked, kFalse);
    EXPECT_EQ(enabled, kTrue);
}

TEST_F(ToolFrame, RunTakesEveryGraphicOutOfTheSelection) {
    const korvane::GraphicPtr a = AddBeam();
    const korvane::GraphicPtr b = AddBeam();
    drawing->Select(a->ID());
    drawing->Select(b->ID());
    // drawCount must rise by exactly one, so Run redraws a deselected graphic once.
    const auto drawsBefore = Record(a->ID())->drawCount;
    Run();
    EXPECT_TRUE(drawing->SelectedIds().empty());
    EXPECT_EQ(Record(a->ID())->drawCount, drawsBefore + 1);
}

TEST_F(ToolFrame, ClicksOtherThanActiveLeftOnesAreTheHosts) {
    // Inactive: the cancel flag stays as the host passed it.
    EXPECT_EQ(ClickAt(1, 1, korvane::kLeftButton, kTrue), kTrue);
    EXPECT_EQ(ClickAt(1, 1, korvane::kLeftButton, kFalse), kFalse);
    EXPECT_TRUE(Events().PromptHistory().empty());

    // Once the tool is running, a right click returns kFalse even though the host passed kTrue,
    // and adds no prompt.
    Run();
    const auto prompts = Events().PromptHistory().size();
    EXPECT_EQ(ClickAt(1, 1, korvane::kRightButton, kTrue), kFalse);
    EXPECT_EQ(Events().PromptHistory().size(), prompts);

    // A left click is claimed (kTrue) and issues the pick prompt again.
    EXPECT_EQ(ClickAt(1, 1), kTrue);
    EXPECT_EQ(Events().Prompt(), "Pick some closed graphic");
}

TEST_F(ToolFrame, ClickKeepsTheDrawingViewLayerAndTime) {
    drawing->AddLayer("Sections");
    drawing->SetActiveLayer("Sections");
    drawing->Properties()->Item("TileMode")->SetValue(korvane::Variant(std::int32_t{0}));
    // A fixed clock lets pickStartTime be compared exactly with 3600.5.
    korvane::ui::SetClockForTesting([] { return 3600.5f; });
    Run();
    // A right click, although not claimed, still captures the session's drawing, view, tile mode,
    // layer and time.
    ClickAt(2, 3, korvane::kRightButton);
    EXPECT_EQ(Session().drawing, drawing);
    EXPECT_EQ(Session().view, view);
    EXPECT_EQ(Session().tileMode, 0);
    ASSERT_TRUE(Session().activeLayer);
    EXPECT_EQ(Session().activeLayer->Name(), "Sections");
    EXPECT_EQ(Session().pickStartTime, 3600.5f);

    // New marks go to the layer of the click.
    AddSquare(0, 0, 1);
    EXPECT_EQ(Record(Session().sections.At(0).FillGraphicId)->layer, "Sections");
    EXPECT_EQ(Record(Session().sections.At(0).MarkerGraphicId)->layer, "Sections");
}

// A click the tool cannot take stops the tool, with the reason, naming what
// it could not read, in the log that the session report shows.
TEST_F(ToolFrame, ClickOnADrawingWithAnUnreadableTileModeStopsWithTheReason) {
    // A string TileMode cannot be read as an integer, so the click that captures the session
    // fails.
    drawing->Properties()->Item("TileMode")->SetValue(korvane::Variant(std::string("x")));
    Run();
    ClickAt(2, 3);
    std::vector<std::string> reasons;
    // Only Dropped entries are collected, each formatted as "during: text".
    for (const auto& entry : korvane::ui::Log().OfKind(korvane::ui::LogKind::Dropped)) {
        reasons.push_back(entry.during + ": " + entry.text);
    }
    EXPECT_THAT(reasons, ElementsAre("take the click: the drawing property \"TileMode\": cannot "
                                     "convert a string value to a 32-bit integer"));
    EXPECT_EQ(Events().Prompt(), "");
}

TEST_F(ToolFrame, RelativeAxisTakesThreeClicks) {
    Run();
    // AxisState goes 0 while waiting for the first point, 1 while waiting for the second, -1 once
    // the axis is set, and back to 0 after the third click.
    Command(LocalMenu::kRelativeAxis);
    EXPECT_EQ(Events().Prompt(), "Pick first point of Axis");
    EXPECT_EQ(tool->AxisState(), 0);

    // The first click creates the axis line with both vertices at the click point (1, 2).
    ClickAt(1, 2);
    ASSERT_TRUE(tool->AxisLine().Exists());
    const std::int32_t line = tool->AxisLine().Graphic()->ID();
    EXPECT_EQ(Property(line, "PenColor").AsInt32(), 255);
    ASSERT_EQ(Record(line)->vertices.size(), 2u);
    EXPECT_EQ(Record(line)->vertices[0], (korvane::host::VertexRecord{1, 2, 0, true}));
    EXPECT_EQ(Record(line)->vertices[1], (korvane::host::VertexRecord{1, 2, 0, true}));
    EXPECT_EQ(Events().Prompt(), "Pick second point of Axis");
    EXPECT_EQ(tool->AxisState(), 1);

    // The free end follows the cursor, highlighted.
    Move(5, 6);
    EXPECT_EQ(Record(line)->vertices[1], (korvane::host::VertexRecord{5, 6, 0, true}));
    EXPECT_TRUE(Record(line)->highlighted);
    EXPECT_EQ(Events().Prompt(), "Pick second point of Axis");

    // The second click fixes the free end at (7, 8) and stores the axis (1,2)-(7,8) in the
    // session.
    ClickAt(7, 8);
    EXPECT_EQ(Record(line)->vertices[1], (korvane::host::VertexRecord{7, 8, 0, true}));
    EXPECT_EQ(tool->AxisState(), -1);
    EXPECT_EQ(Events().Prompt(), "Pick some closed graphic");
    EXPECT_EQ(Session().userAxis.x1, 1);
    EXPECT_EQ(Session().userAxis.y1, 2);
    EXPECT_EQ(Session().userAxis.x2, 7);
    EXPECT_EQ(Session().userAxis.y2, 8);
    // With the axis set, moving the cursor no longer brings back an axis prompt.
    Move(9, 9);
    EXPECT_EQ(Events().Prompt(), "Pick some closed graphic");

    // The third click picks the figure; the line and the axis go.
    ClickAt(3, 3);
    EXPECT_FALSE(Exists(line));
    EXPECT_FALSE(tool->AxisLine().Exists());
    EXPECT_EQ(Events().Prompt(), "Pick first point of Axis");
    EXPECT_EQ(tool->AxisState(), 0);
    EXPECT_FALSE(Session().HasUserAxis());
}

TEST_F(ToolFrame, SectionPickedAboutTheAxisTurnsTheAxisOff) {
    Run();
    Command(LocalMenu::kRelativeAxis);
    // These two clicks set the axis along the line y = -1, from x = 0 to x = 10.
    ClickAt(0, -1);
    ClickAt(10, -1);
    // The figure the third click picks: a 2 x 2 square whose centroid lies
    // 2 above the axis, so Jaxis = Jxc + A * 2^2 = 4/3 + 16.
    AddSquare(0, 0, 2);
    ASSERT_EQ(user->opened.size(), 1u);
    // The value 17.333 is shown as the mantissa 1.7333, with *10^1 moved into the units caption.
    EXPECT_EQ(user->opened[0].Find("Jaxis")->caption, "1.7333");
    EXPECT_EQ(user->opened[0].Find("StJaxis")->caption, "*10^1 in^4");
    // Picking about the axis also switches the relative-axis option off, so the next move prompts
    // for a closed graphic rather than for an axis point.
    EXPECT_FALSE(tool->Menu().RelativeAxisOn());
    Move(1, 1);
    EXPECT_EQ(Events().Prompt(), "Pick some closed graphic");
}

TEST_F(ToolFrame, TurningTheAxisOffMidwayDeletesTheLine) {
    Run();
    Command(LocalMenu::kRelativeAxis);
    ClickAt(1, 1);
    const std::int32_t line = tool->AxisLine().Graphic()->ID();
    // Issuing the command again after only the first point deletes the half-drawn line and sets
    // the state to -1 without storing an axis.
    Command(LocalMenu::kRelativeAxis);
    EXPECT_FALSE(Exists(line));
    EXPECT_EQ(tool->AxisState(), -1);
    EXPECT_FALSE(Session().HasUserAxis());
    EXPECT_EQ(Events().Prompt(), "Pick some closed graphic");
    EXPECT_FALSE(tool->Menu().RelativeAxisOn());
}

TEST_F(ToolFrame, EveryStopEventStopsTheTool) {
    // Each stop path runs on a tool that is running and holds one section, and each must remove
    // the sink, the menu, the prompt and that section's fill.
    const std::vector<std::pair<const char*, std::function<void()>>> stops = {
        {"RunTool", [&] { tool->RunTool(context); }},
        {"BeforeExit",
         [&] {
             Bool16 cancel = kFalse;
             tool->BeforeExit(application, &cancel);
         }},
        {"DrawingNew", [&] { tool->DrawingNew(drawing); }},
        {"DrawingOpen", [&] { tool->DrawingOpen(drawing); }},
        {"DrawingActivate", [&] { tool->DrawingActivate(drawing); }},
        {"DrawingDeactivate", [&] { tool->DrawingDeactivate(drawing); }},
        {"DrawingBeforeClose", [&] { tool->DrawingBeforeClose(drawing); }},
        {"DrawingBeforeSave",
         [&] {
             Bool16 cancel = kFalse;
             tool->DrawingBeforeSave(drawing, kFalse, &cancel);
         }},
        {"Cancel",
         [&] {
             // Cancel with kTrue must both report that it can cancel and stop the tool.
             Bool16 canCancel = kFalse;
             tool->Cancel(kTrue, &canCancel);
             EXPECT_EQ(canCancel, kTrue);
         }},
        {"LocalMenuCancel", [&] { Command(LocalMenu::kCancel); }},
    };
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        // Run reactivates the tool after the previous case's stop, so every case starts active.
        Run();
        AddSquare(0, 0, 1);
        const std::int32_t fill = Session().sections.At(0).FillGraphicId;
        stop();
        EXPECT_EQ(tool->EventCookie(), -1);
        EXPECT_TRUE(application->EventSinks().empty());
        EXPECT_FALSE(Events().Menu().has_value());
        EXPECT_EQ(Events().Prompt(), "");
        EXPECT_FALSE(Exists(fill));
    }
}

TEST_F(ToolFrame, CancelWithoutDoItKeepsTheToolRunning) {
    Run();
    Bool16 canCancel = kFalse;
    // With kFalse, Cancel only answers canCancel; the cookie stays set, so the tool keeps running.
    tool->Cancel(kFalse, &canCancel);
    EXPECT_EQ(canCancel, kTrue);
    EXPECT_NE(tool->EventCookie(), -1);
}

TEST_F(ToolFrame, StoppingAnInactiveToolLeavesTheHostAlone) {
    // Neither StopTool nor Cancel on a tool that never ran changes the host's prompt or menu.
    tool->StopTool();
    Bool16 canCancel = kFalse;
    tool->Cancel(kTrue, &canCancel);
    EXPECT_TRUE(Events().PromptHistory().empty());
    EXPECT_TRUE(Events().MenuHistory().empty());
}

TEST_F(ToolFrame, StopToolErasesEveryMarkAndTheAxisLine) {
    Run();
    AddSquare(0, 0, 2);
    // The queued step runs in the dialog opened by the second square and clicks AddToPrevious.
    // This joins the two sections and yields the all-sections marker; the first square's dialog
    // was simply accepted.
    user->Then([](korvane::ui::Form& form) { korvane::ui::Click(form["AddToPrevious"]); });
    AddSquare(4, 0, 2);
    ASSERT_TRUE(Session().sections.AllSectionsMarker().has_value());
    const std::int32_t allSections = *Session().sections.AllSectionsMarker();
    Command(LocalMenu::kRelativeAxis);
    ClickAt(1, 1);
    const std::int32_t line = tool->AxisLine().Graphic()->ID();
    // Together with the axis line, these cover every kind of mark the stop has to erase.
    std::vector<std::int32_t> marks = {allSections, line};
    for (const SectionRecord& s : Session().sections.Records()) {
        marks.push_back(s.FillGraphicId);
        marks.push_back(s.MarkerGraphicId);
    }

    Command(LocalMenu::kCancel);
    for (std::int32_t id : marks) EXPECT_FALSE(Exists(id)) << "graphic " << id;
    EXPECT_FALSE(Session().sections.AllSectionsMarker().has_value());
    // The store ends empty, so nothing beyond the listed marks was left behind.
    EXPECT_EQ(drawing->Store().Size(), 0u);
}

TEST_F(ToolFrame, StopToolSkipsAMarkTheUserDeleted) {
    Run();
    AddSquare(0, 0, 1);
    AddSquare(3, 0, 1);
    const SectionRecord first = Session().sections.At(0);
    const SectionRecord second = Session().sections.At(1);
    // The user removes the first fill before the stop; the stop must still erase the remaining
    // marks and unhook from the host.
    drawing->UserDelete(first.FillGraphicId);

    Command(LocalMenu::kCancel);
    EXPECT_FALSE(Exists(first.MarkerGraphicId));
    EXPECT_FALSE(Exists(second.FillGraphicId));
    EXPECT_FALSE(Exists(second.MarkerGraphicId));
    EXPECT_TRUE(application->EventSinks().empty());
    EXPECT_FALSE(Events().Menu().has_value());
    EXPECT_EQ(Events().Prompt(), "");
}

// A second Run turns the tool off and empties the list; the marks of the
// run go with it rather than staying in the drawing with no owner.
TEST_F(ToolFrame, SecondRunErasesTheMarksBeforeEmptyingTheList) {
    Run();
    AddSquare(0, 0, 1);
    AddSquare(3, 0, 1);
    Command(LocalMenu::kRelativeAxis);
    ClickAt(1, 1);
    // Two sections plus a half-drawn axis line leave graphics in the store before the second Run.
    ASSERT_GT(drawing->Store().Size(), 0u);

    Run();
    EXPECT_EQ(drawing->Store().Size(), 0u);
    EXPECT_TRUE(Session().sections.Empty());
    EXPECT_FALSE(tool->AxisLine().Exists());
    EXPECT_EQ(tool->EventCookie(), -1);
}

TEST_F(ToolFrame, RunAfterAStopStartsAnEmptyList) {
    Run();
    AddSquare(0, 0, 1);
    Command(LocalMenu::kCancel);
    EXPECT_EQ(Session().sections.Count(), 1);  // kept until the next Run
    Run();
    EXPECT_EQ(Session().sections.Count(), 0);
    EXPECT_NE(tool->EventCookie(), -1);
    // In a fresh run with an empty list, the first and fifth of the six menu items start disabled.
    EXPECT_THAT(Events().Menu()->enabled, ElementsAre(kFalse, kTrue, kTrue, kTrue, kFalse, kTrue));
}

}  // namespace
}  // namespace vantric::testing
