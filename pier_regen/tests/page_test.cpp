// The page "Pier Type" as the host opens it on piers: filled from one pier
// or blank for several, shown to the user, written back when accepted.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/tools/property_pages.h"
#include "host_model/graphic.h"
#include "host_model/properties.h"
#include "pier/deflection.h"
#include "pier/pier_page.h"
#include "pier_fixture.h"
#include "platform_ui/event_log.h"
#include "platform_ui/headless/event_log_json.h"
#include "platform_ui/headless/scripted_driver.h"

namespace pier::testing {
namespace {

using korvane::GraphicPtr;
using korvane::Variant;
using korvane::ui::ScriptAction;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

Variant Int16(int value) {
    return Variant(static_cast<std::int16_t>(value));
}

class PierPageTest : public PierFixture {
  protected:
    // Opens the page through the host with the user's actions.
    bool OpenPage(const std::vector<GraphicPtr>& piers, std::vector<ScriptAction> actions) {
        ScriptUser({korvane::ui::DialogScript{.form = "frmSample", .actions = std::move(actions)}});
        std::vector<korvane::host::GraphicId> ids;
        for (const GraphicPtr& pier : piers) ids.push_back(pier->ID());
        return pages.Open(ids).accepted;
    }

    // The controls of the page as it opened: value of the options, text of
    // the size box.
    std::map<std::string, std::string> Shown() const {
        const auto shown = korvane::ui::Log().OfKind(korvane::ui::LogKind::FormShown);
        std::map<std::string, std::string> controls;
        if (shown.empty()) return controls;
        const nlohmann::json form = korvane::ui::ToJson(shown.back());
        for (const auto& control : form["controls"]) {
            const std::string name = control["name"];
            if (control.contains("value")) controls[name] = std::to_string(int(control["value"]));
            if (control.contains("text")) controls[name] = control["text"];
        }
        return controls;
    }

    // Drives the method directly, as the host does, with the piers selected.
    bool PageControls(const GraphicPtr& pier, bool save) {
        korvane::Bool16 result = korvane::kFalse;
        EXPECT_EQ(method->PageControls(nullptr, pier, 0, korvane::ToBool16(save), &result),
                  korvane::kOk);
        return korvane::IsTrue(result);
    }
    void Select(const std::vector<GraphicPtr>& piers) {
        drawing->ClearSelection();
        for (const GraphicPtr& pier : piers) drawing->Select(pier->ID());
    }

    korvane::host::PropertyPages pages{application};
    korvane::ComPtr<Deflection> method = Deflection::Make();
};

TEST_F(PierPageTest, OnePierFillsThePageAndTakesItBack) {
    const GraphicPtr pier = AddPier(
        {0, 0}, {{"PierType", Int16(2)}, {"PierSize", Variant(1.5)}, {"TorsionFree", Int16(3)}});
    EXPECT_TRUE(
        OpenPage({pier}, {ScriptAction::ClickOn("Option1"), ScriptAction::Set("PierSize", "2,5 m"),
                          ScriptAction::ClickOn("TorsionFixed"), ScriptAction::ClickOn("CmdOK")}));
    const std::map<std::string, std::string> opened = {{"Option1", "0"},     {"Option2", "0"},
                                                       {"Option3", "1"},     {"PierSize", "1.5"},
                                                       {"TorsionFree", "1"}, {"TorsionFixed", "0"}};
    for (const auto& [control, value] : opened) EXPECT_EQ(Shown().at(control), value) << control;

    EXPECT_EQ(Read(pier, "PierType"), Int16(0));
    EXPECT_EQ(Read(pier, "PierSize"), Variant(2.5));
    EXPECT_EQ(Read(pier, "TorsionFree"), Int16(0));
    EXPECT_EQ(Pieces(pier).size(), 3u);  // rebuilt as a ground-bar pier
    EXPECT_EQ(CurrentPierPage(), nullptr);
    EXPECT_THAT(application->Errors().Entries(), IsEmpty());
}

TEST_F(PierPageTest, CancelChangesNothing) {
    const GraphicPtr pier = AddPier({0, 0}, {{"PierType", Int16(1)}});
    EXPECT_FALSE(
        OpenPage({pier}, {ScriptAction::ClickOn("Option3"), ScriptAction::Set("PierSize", "9"),
                          ScriptAction::ClickOn("CmdCancel")}));
    EXPECT_EQ(Read(pier, "PierType"), Int16(1));
    EXPECT_FALSE(Written(pier, "PierSize"));
    EXPECT_FALSE(Written(pier, "TorsionFree"));
    EXPECT_EQ(CurrentPierPage(), nullptr);

    // Esc is Cancel too.
    EXPECT_FALSE(OpenPage({pier}, {ScriptAction::ClickOn("Option3"), ScriptAction::Key(27)}));
    EXPECT_EQ(Read(pier, "PierType"), Int16(1));
}

// Sizes written from the user's text, or the size left as it was (0.3):
// nothing of 0.00001 or less is written, nor a text too large to read.
TEST_F(PierPageTest, SizeTextsOfOnePier) {
    struct Case {
        std::string text;
        double size;
    };
    const Case cases[] = {
        {"1,5 m", 1.5},
        {"abc", 0.3},
        {"0", 0.3},
        {"", 0.3},
        {"0.00001", 0.3},
        {"0.0000101", 0.0000101},
        {"1" + std::string(400, '0'), 0.3},
    };
    for (const Case& c : cases) {
        const GraphicPtr pier = AddPier({0, 0}, {{"PierSize", Variant(0.3)}});
        EXPECT_TRUE(OpenPage(
            {pier}, {ScriptAction::Set("PierSize", c.text), ScriptAction::ClickOn("CmdOK")}));
        EXPECT_EQ(Read(pier, "PierSize"), Variant(c.size)) << '"' << c.text << '"';
    }
}

// An untouched page writes back exactly what it showed, tiny sizes too.
TEST_F(PierPageTest, UntouchedPageKeepsTheSize) {
    for (const double size :
         {0.00005, 0.000012345678901234567, 0.1 + 0.2, 0.3, 123456.789, 1e20, 7.0}) {
        const GraphicPtr pier = AddPier(
            {0, 0},
            {{"PierType", Int16(0)}, {"PierSize", Variant(size)}, {"TorsionFree", Int16(1)}});
        EXPECT_TRUE(OpenPage({pier}, {ScriptAction::ClickOn("CmdOK")}));
        const std::string shown = Shown().at("PierSize");
        EXPECT_EQ(shown.find_first_of("eE"), std::string::npos) << shown;
        EXPECT_EQ(Read(pier, "PierSize"), Variant(size)) << shown;
        EXPECT_EQ(Read(pier, "PierType"), Int16(0));
        EXPECT_EQ(Read(pier, "TorsionFree"), Int16(1));
    }
}

struct SeveralCase {
    const char* name;
    std::vector<ScriptAction> actions;
    // What each pier reads afterwards; an empty value: never written.
    Variant type;
    Variant firstSize;
    Variant secondSize;
    Variant firstTorsion;
    Variant secondTorsion;
};

void PrintTo(const SeveralCase& c, std::ostream* os) {
    *os << c.name;
}

// The first pier was given all three values, the second only its type.
const SeveralCase kSeveral[] = {
    {"OnlyTheClamp", {ScriptAction::ClickOn("Option3")}, Int16(2), Variant(0.8), {}, Int16(1), {}},
    {"OnlyTheSize",
     {ScriptAction::Set("PierSize", "1.25")},
     {},
     Variant(1.25),
     Variant(1.25),
     Int16(1),
     {}},
    {"OnlyFixed",
     {ScriptAction::ClickOn("TorsionFixed")},
     {},
     Variant(0.8),
     {},
     Int16(0),
     Int16(0)},
    {"OnlyFree", {ScriptAction::ClickOn("TorsionFree")}, {}, Variant(0.8), {}, Int16(1), Int16(1)},
    {"SizeTooSmall",
     {ScriptAction::Set("PierSize", "0.00001")},
     {},
     Variant(0.8),
     {},
     Int16(1),
     {}},
    {"Nothing", {}, {}, Variant(0.8), {}, Int16(1), {}},
};

class SeveralPiers : public PierPageTest, public ::testing::WithParamInterface<SeveralCase> {};

TEST_P(SeveralPiers, BlankPageWritesOnlyWhatIsSet) {
    const SeveralCase& c = GetParam();
    const GraphicPtr first = AddPier(
        {0, 0}, {{"PierType", Int16(0)}, {"PierSize", Variant(0.8)}, {"TorsionFree", Int16(1)}});
    const GraphicPtr second = AddPier({5, 0}, {{"PierType", Int16(1)}});
    std::vector<ScriptAction> actions = c.actions;
    actions.push_back(ScriptAction::ClickOn("CmdOK"));
    EXPECT_TRUE(OpenPage({first, second}, actions));

    const nlohmann::json shown =
        korvane::ui::ToJson(korvane::ui::Log().OfKind(korvane::ui::LogKind::FormShown).at(0));
    for (const auto& control : shown["controls"]) {
        if (control.contains("value")) {
            EXPECT_EQ(control["value"], 0) << control["name"];
        }
        if (control["name"] == "PierSize") {
            EXPECT_EQ(control["text"], "");
        }
    }

    EXPECT_EQ(Read(first, "PierType"), c.type.IsEmpty() ? Int16(0) : c.type);
    EXPECT_EQ(Read(second, "PierType"), c.type.IsEmpty() ? Int16(1) : c.type);
    const auto expect = [&](const GraphicPtr& pier, const char* name, const Variant& value) {
        if (value.IsEmpty()) {
            EXPECT_FALSE(Written(pier, name)) << name;
        } else {
            EXPECT_EQ(Read(pier, name), value) << name;
        }
    };
    expect(first, "PierSize", c.firstSize);
    expect(second, "PierSize", c.secondSize);
    expect(first, "TorsionFree", c.firstTorsion);
    expect(second, "TorsionFree", c.secondTorsion);
    EXPECT_THAT(application->Errors().Entries(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pages, SeveralPiers, ::testing::ValuesIn(kSeveral),
                         [](const auto& row) { return std::string(row.param.name); });

// The page lives from the first call to PageDone: every pier written back
// in between gets the same values, and a page blanked for several piers
// writes type 0 into the one pier selected afterwards, whose type option it
// never turned on.
TEST_F(PierPageTest, OnePageFromFirstUseToPageDone) {
    const GraphicPtr first = AddPier({0, 0}, {{"PierType", Int16(2)}, {"PierSize", Variant(0.8)}});
    const GraphicPtr second = AddPier({5, 0}, {{"PierType", Int16(1)}});
    Select({first, second});
    EXPECT_TRUE(PageControls(first, false));
    PierPage* page = CurrentPierPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->DialogCanceled());

    ScriptUser({korvane::ui::DialogScript{
        .actions = {ScriptAction::Set("PierSize", "3"), ScriptAction::ClickOn("CmdOK")}}});
    korvane::Bool16 accepted = korvane::kFalse;
    EXPECT_EQ(method->PropertyPages(nullptr, 0, &accepted), korvane::kOk);
    EXPECT_EQ(accepted, korvane::kTrue);
    EXPECT_FALSE(page->DialogCanceled());

    Select({first});
    EXPECT_TRUE(PageControls(first, true));
    Select({first, second});
    EXPECT_TRUE(PageControls(second, true));
    EXPECT_EQ(CurrentPierPage(), page);
    EXPECT_EQ(Read(first, "PierType"), Int16(0));
    EXPECT_EQ(Read(first, "PierSize"), Variant(3.0));
    EXPECT_EQ(Read(first, "TorsionFree"), Int16(1));
    EXPECT_EQ(Read(second, "PierType"), Int16(1));
    EXPECT_EQ(Read(second, "PierSize"), Variant(3.0));
    EXPECT_FALSE(Written(second, "TorsionFree"));

    Variant done(1.0);
    EXPECT_EQ(method->PageDone(nullptr, 0, &done), korvane::kOk);
    EXPECT_TRUE(done.IsEmpty());
    EXPECT_EQ(CurrentPierPage(), nullptr);
    // A new page starts as the dialog was made.
    ScriptUser({korvane::ui::DialogScript{.actions = {ScriptAction::ClickOn("CmdCancel")}}});
    EXPECT_EQ(method->PropertyPages(nullptr, 0, &accepted), korvane::kOk);
    EXPECT_EQ(accepted, korvane::kFalse);
    EXPECT_EQ(CurrentPierPage()->SizeBox().Text(), "0.3");
}

// A type without an option leaves the options as they were; with none on,
// the pier is written back as type 0.
TEST_F(PierPageTest, TypeWithoutOptionIsWrittenBackAsZero) {
    const GraphicPtr pier = AddPier({0, 0}, {{"PierType", Int16(9)}});
    EXPECT_TRUE(OpenPage({pier}, {ScriptAction::ClickOn("CmdOK")}));
    EXPECT_EQ(Shown().at("Option1"), "0");
    EXPECT_EQ(Shown().at("Option2"), "0");
    EXPECT_EQ(Shown().at("Option3"), "0");
    EXPECT_EQ(Read(pier, "PierType"), Int16(0));
}

TEST_F(PierPageTest, FillErrorIsShownAndAnswered) {
    const GraphicPtr pier = AddPier({0, 0});
    pier->Properties()->Item("TorsionFree")->SetValue(Variant("loose"));
    Select({pier});
    EXPECT_FALSE(PageControls(pier, false));
    const auto boxes = korvane::ui::Log().OfKind(korvane::ui::LogKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_THAT(boxes[0].text, StartsWith("Error in PageControls: "));
    EXPECT_THAT(boxes[0].text, HasSubstr("string"));
    EXPECT_EQ(boxes[0].buttons, "OK");
    EXPECT_THAT(Dropped(), ElementsAre("fill the pier page"));
    // What was read before the failure is on the page.
    EXPECT_EQ(CurrentPierPage()->TypeOption(1).Value(), 1);
}

}  // namespace
}  // namespace pier::testing
