/*
 * Runs PropertyPages end to end against the probe module. Each test adds graphics of the probe's
 * page class and scripts what the headless user does in the "ProbePage" dialog. It then opens the
 * pages and checks the stored Size, the rebuilt child circle, the selection, the page's journal
 * and the UI event log. Script must be called before Open, because the driver set at that moment
 * plays the user in the dialog.
 */
#include "host/tools/property_pages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/vertices.h"
#include "loaded_tools.h"
#include "platform_ui/event_log.h"
#include "platform_ui/headless/event_log_json.h"
#include "platform_ui/headless/scripted_driver.h"
#include "platform_ui/user_driver.h"

namespace korvane::host::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class PropertyPageRoundTrip : public LoadedTools {
  protected:
    // Sets vertex 0 and calls Regen, so the probe's child circle exists before a page opens;
    // ChildRadius reads that child.
    GraphicId AddProbe(double x, double y) {
        const GraphicPtr probe = drawing->Graphics()->Add(kKindNone, kPage);
        probe->Vertices()->Item(0)->SetX(x);
        probe->Vertices()->Item(0)->SetY(y);
        probe->Regen();
        return probe->ID();
    }
    double Size(GraphicId id) {
        return drawing->Store().Find(id)->properties.Find("Size")->Current().AsDouble();
    }
    // Takes the radius as the x distance from centre to axis point, which assumes the axis point
    // lies on the x axis through the centre; a graphic without children throws from at(0).
    double ChildRadius(GraphicId id) {
        const GraphicRecord* record = drawing->Store().Find(id);
        const GraphicRecord* circle = drawing->Store().Find(record->children.at(0));
        return circle->circle->axisPoint.x - circle->circle->centre.x;
    }
    // Replaces the user driver; its single DialogScript applies only to the form named
    // "ProbePage".
    void Script(std::vector<ui::ScriptAction> actions) {
        ui::SetUserDriver(std::make_shared<ui::ScriptedDriver>(std::vector<ui::ScriptEntry>{
            ui::DialogScript{.form = "ProbePage", .actions = std::move(actions)}}));
    }

    // Initialised after the LoadedTools constructor has made the application, because members are
    // built after the base.
    PropertyPages pages{application};
};

TEST_F(PropertyPageRoundTrip, AcceptedPageIsWrittenBackAndTheGraphicRebuilt) {
    const GraphicId probe = AddProbe(4, 5);
    // Size 2.5 and then OK: the page saves, so the property and the rebuilt circle both read 2.5.
    Script({ui::ScriptAction::Set("Size", "2.5"), ui::ScriptAction::ClickOn("CmdOK")});

    const PropertyPageResult result = pages.Open({probe});
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.page, 0);
    EXPECT_THAT(result.pageNames, ElementsAre("Probe Page"));
    EXPECT_EQ(result.stockPages, 3);
    EXPECT_EQ(Size(probe), 2.5);
    EXPECT_EQ(ChildRadius(probe), 2.5);
    EXPECT_THAT(drawing->SelectedIds(), ElementsAre(probe));
    // The journal holds one fill when the page opens and one save on OK, each naming the graphic
    // id.
    const std::string save = "PageControls save " + std::to_string(probe);
    EXPECT_THAT(Journal("Page"), ElementsAre("PageControls fill " + std::to_string(probe), save));

    // The page showed the graphic's value and was closed by the user.
    const auto shown = ui::Log().OfKind(ui::LogKind::FormShown);
    ASSERT_EQ(shown.size(), 1u);
    // Control 1 shows "1", the Size a new probe starts with, as the cancelled test confirms.
    EXPECT_EQ(ui::ToJson(shown[0])["controls"][1]["text"], "1");
    EXPECT_EQ(ui::Log().OfKind(ui::LogKind::FormClosed).size(), 1u);
    EXPECT_THAT(ErrorTexts(), IsEmpty());
}

TEST_F(PropertyPageRoundTrip, CancelledPageChangesNothing) {
    const GraphicId probe = AddProbe(0, 0);
    Script({ui::ScriptAction::Set("Size", "7"), ui::ScriptAction::ClickOn("CmdCancel")});
    EXPECT_FALSE(pages.Open({probe}).accepted);
    // Cancel drops the typed 7, and the starting Size of 1 stays.
    EXPECT_EQ(Size(probe), 1.0);
    EXPECT_EQ(Journal("Page").size(), 1u);  // filled, never saved
}

TEST_F(PropertyPageRoundTrip, SeveralGraphicsAreEachWrittenBack) {
    const GraphicId first = AddProbe(0, 0);
    const GraphicId second = AddProbe(3, 0);
    Script({ui::ScriptAction::Set("Size", "4"), ui::ScriptAction::ClickOn("CmdOK")});
    EXPECT_TRUE(pages.Open({first, second}).accepted);
    EXPECT_EQ(Size(first), 4.0);
    EXPECT_EQ(Size(second), 4.0);
    // The second probe's circle was rebuilt, not just its property written.
    EXPECT_EQ(ChildRadius(second), 4.0);
    // The selection keeps the order in which the ids were passed.
    EXPECT_THAT(drawing->SelectedIds(), ElementsAre(first, second));
}

TEST_F(PropertyPageRoundTrip, FailingPageIsRecordedAndStillEnded) {
    const GraphicId probe = AddProbe(0, 0);
    Script({ui::ScriptAction::Set("Size", "not a number"), ui::ScriptAction::ClickOn("CmdOK")});
    // OK still reports accepted although saving failed: the bad text leaves Size at 1, and the one
    // error names the page's ProgID as its source.
    EXPECT_TRUE(pages.Open({probe}).accepted);
    EXPECT_EQ(Size(probe), 1.0);
    ASSERT_EQ(application->Errors().Entries().size(), 1u);
    EXPECT_EQ(application->Errors().Entries()[0].source, kPage);
    EXPECT_THAT(application->Errors().Entries()[0].description, HasSubstr("PageControls failed"));

    // PageDone ended the page: the next opening gets a fresh dialog.
    Script({});
    EXPECT_TRUE(pages.Open({probe}).accepted);
    EXPECT_EQ(ui::Log().OfKind(ui::LogKind::FormShown).size(), 2u);
}

TEST_F(PropertyPageRoundTrip, GraphicsWithoutThePageAreRefused) {
    const GraphicPtr line = drawing->Graphics()->Add(kKindGraphic, "");
    const GraphicId probe = AddProbe(0, 0);
    // Every refusal here happens before a dialog is shown, as the empty UI log at the end proves:
    // no ids, a graphic whose class has no page, a mix of both, an unknown id, and page 1 when the
    // probe has only page 0.
    EXPECT_THROW(pages.Open({}), HostError);
    try {
        pages.Open({line->ID()});
        FAIL() << "a plain graphic has no page";
    } catch (const HostError& e) {
        EXPECT_THAT(e.what(), HasSubstr("graphic " + std::to_string(line->ID())));
    }
    EXPECT_THROW(pages.Open({probe, line->ID()}), HostError);
    EXPECT_THROW(pages.Open({999}), HostError);
    EXPECT_THROW(pages.Open({probe}, 1), HostError);
    EXPECT_TRUE(ui::Log().Entries().empty());
}

}  // namespace
}  // namespace korvane::host::testing
