/*
 * Tests the local menu that the running tool shows: its six items with their captions, prompts,
 * enabled and checked states, and how commands and added sections change them. Each test first
 * calls Run, then sends commands with Command and reads the newest menu and prompt that the host
 * recorded, through Events. Item indexes follow the caption order: 0 One Step Back, 1 By Closed
 * Graphic, 2 By Closed Area, 3 Relative Axis, 4 Show Parameters Page, 5 Cancel. One Step Back and
 * Show Parameters Page are enabled only while a section exists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tool_fixture.h"
#include "vantric/section_marks.h"

namespace vantric::testing {
namespace {

using korvane::kFalse;
using korvane::kTrue;
using ::testing::ElementsAre;

using LocalMenuOfTheTool = ToolTest;

TEST_F(LocalMenuOfTheTool, RunShowsTheSixItems) {
    Run();
    ASSERT_TRUE(Events().Menu().has_value());
    const korvane::host::LocalMenu& menu = *Events().Menu();
    EXPECT_EQ(menu.owner, static_cast<korvane::ITool*>(tool.Get()));
    EXPECT_EQ(menu.count, 6);
    EXPECT_EQ(menu.flag, -1);
    EXPECT_THAT(menu.captions, ElementsAre("One Step Back", "By Closed Graphic", "By Closed Area",
                                           "Relative Axis", "Show Parameters Page", "Cancel"));
    EXPECT_THAT(menu.prompts,
                ElementsAre("One Step Back", "Set Geometric Parameters Mode",
                            "Set Geometric Parameters Mode", "Define Parameters relative axis",
                            "Show Parameters Page", "Cancel"));
    // With no section yet, step back and the parameters page are disabled, and the tool starts in
    // the closed-graphic mode.
    EXPECT_THAT(menu.enabled, ElementsAre(kFalse, kTrue, kTrue, kTrue, kFalse, kTrue));
    EXPECT_THAT(menu.checked, ElementsAre(kFalse, kTrue, kFalse, kFalse, kFalse, kFalse));
}

TEST_F(LocalMenuOfTheTool, ModeItemsActAsOneSwitch) {
    struct Step {
        std::int32_t command;
        bool byGraphic;
        const char* prompt;
    };
    Run();
    // Either mode item flips the mode whichever is checked: starting in the closed-graphic mode,
    // two picks of each item give area, graphic, area, graphic.
    for (const Step& step : {Step{LocalMenu::kByClosedGraphic, false, "Pick inside closed area"},
                             Step{LocalMenu::kByClosedGraphic, true, "Pick some closed graphic"},
                             Step{LocalMenu::kByClosedArea, false, "Pick inside closed area"},
                             Step{LocalMenu::kByClosedArea, true, "Pick some closed graphic"}}) {
        // The prompt count is taken before the command so only the prompts it produced are
        // compared.
        const auto prompts = Events().PromptHistory().size();
        Command(step.command);
        const korvane::host::LocalMenu& menu = *Events().Menu();
        EXPECT_EQ(menu.checked[1], korvane::ToBool16(step.byGraphic));
        EXPECT_EQ(menu.checked[2], korvane::ToBool16(!step.byGraphic));
        EXPECT_EQ(Events().Prompt(), step.prompt);
        // The prompt line is cleared before each new text.
        EXPECT_THAT(std::vector<std::string>(
                        Events().PromptHistory().begin() + static_cast<std::ptrdiff_t>(prompts),
                        Events().PromptHistory().end()),
                    ElementsAre("", step.prompt));
    }
    // The loop ends in the graphic mode, so this command switches to the area mode, and a mouse
    // move keeps that prompt.
    Command(LocalMenu::kByClosedGraphic);
    Move(1, 1);
    EXPECT_EQ(Events().Prompt(), "Pick inside closed area");
}

TEST_F(LocalMenuOfTheTool, AddedSectionRebuildsTheMenu) {
    Run();
    // Both the mode and the relative axis are changed so the rebuild can be seen resetting them.
    Command(LocalMenu::kByClosedArea);
    Command(LocalMenu::kRelativeAxis);
    const auto menus = Events().MenuHistory().size();
    AddSquare(0, 0, 1);
    // Removed, then shown again with the checks back at their start.
    ASSERT_EQ(Events().MenuHistory().size(), menus + 2);
    EXPECT_EQ(Events().MenuHistory()[menus].count, 0);
    const korvane::host::LocalMenu& menu = *Events().Menu();
    // With a section present, all six items are enabled.
    EXPECT_THAT(menu.enabled, ElementsAre(kTrue, kTrue, kTrue, kTrue, kTrue, kTrue));
    EXPECT_THAT(menu.checked, ElementsAre(kFalse, kTrue, kFalse, kFalse, kFalse, kFalse));
}

TEST_F(LocalMenuOfTheTool, StepBackAndParametersPageNeedSections) {
    Run();
    // Without sections, both commands do nothing: no form opens and the menu keeps its start
    // state.
    Command(LocalMenu::kShowParametersPage);
    Command(LocalMenu::kOneStepBack);
    EXPECT_TRUE(user->opened.empty());
    EXPECT_THAT(Events().Menu()->enabled, ElementsAre(kFalse, kTrue, kTrue, kTrue, kFalse, kTrue));
}

TEST_F(LocalMenuOfTheTool, OneStepBackRemovesTheNewestSection) {
    Run();
    AddSquare(0, 0, 1);
    AddSquare(3, 0, 2);
    // The records are copied so their graphic ids can still be checked after removal.
    const SectionRecord first = Session().sections.At(0);
    const SectionRecord second = Session().sections.At(1);

    // Only the newest section goes, together with its fill and marker; the first section's
    // graphics stay.
    Command(LocalMenu::kOneStepBack);
    EXPECT_EQ(Session().sections.Count(), 1);
    EXPECT_FALSE(Exists(second.FillGraphicId));
    EXPECT_FALSE(Exists(second.MarkerGraphicId));
    EXPECT_TRUE(Exists(first.FillGraphicId));
    EXPECT_TRUE(Exists(first.MarkerGraphicId));
    EXPECT_THAT(Events().Menu()->enabled, ElementsAre(kTrue, kTrue, kTrue, kTrue, kTrue, kTrue));

    // The parameters page now shows the first section alone, its fill yellow.
    Command(LocalMenu::kShowParametersPage);
    // The parameters page is the third form opened in this test.
    ASSERT_EQ(user->opened.size(), 3u);
    EXPECT_EQ(user->opened[2].Find("AreaFull")->caption, "1.0000");
    // The caption 5.0000 with *10^-1 in reads as 0.5 in, the centre of the unit square at the
    // origin.
    EXPECT_EQ(user->opened[2].Find("xc")->caption, "5.0000");
    EXPECT_EQ(user->opened[2].Find("Stxc")->caption, "*10^-1 in");
    EXPECT_THAT(user->opened[2].Find("SectionNumber")->list, ElementsAre("1"));
    EXPECT_EQ(FillColour(0), kYellow);

    // Removing the last section leaves the store empty, and the menu returns to its start state.
    Command(LocalMenu::kOneStepBack);
    EXPECT_EQ(Session().sections.Count(), 0);
    EXPECT_EQ(drawing->Store().Size(), 0u);
    EXPECT_THAT(Events().Menu()->enabled, ElementsAre(kFalse, kTrue, kTrue, kTrue, kFalse, kTrue));
}

}  // namespace
}  // namespace vantric::testing
