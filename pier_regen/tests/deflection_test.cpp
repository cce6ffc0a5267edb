// The regen-method interface of the pier: what it declares and answers, and
// what it does to a new pier and a copy.

#include "pier/deflection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/model/application.h"
#include "host/tools/property_pages.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "pier_fixture.h"
#include "platform/com/component_loader.h"
#include "platform/com/registry.h"
#include "platform_ui/event_log.h"
#include "platform_ui/platform_state.h"

namespace pier::testing {
namespace {

using korvane::Variant;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks the eight declared properties and the empty ninth entry the host reads.
TEST(PierProperties, EightPropertiesInNineEntries) {
    struct Row {
        const char* name;
        std::int16_t type;
        Variant value;
    };
    const Row expected[] = {
        {"PierType", 2, Variant(std::int16_t{1})},
        {"PierSize", 5, Variant(0.3)},
        {"BeamID", 3, Variant(std::int32_t{-1})},
        {"GrDirty", 2, Variant(std::int16_t{0})},
        {"XLocPier", 5, Variant(0.0)},
        {"LengthBeam", 5, Variant(1.0)},
        {"AngleBeam", 5, Variant(0.0)},
        {"TorsionFree", 2, Variant(std::int16_t{0})},
    };
    const korvane::ComPtr<Deflection> method = Deflection::Make();
    std::vector<std::string> names;
    std::vector<std::int16_t> types;
    std::vector<std::int32_t> ids;
    std::vector<Variant> defaults;
    std::int32_t count = -1;
    ASSERT_EQ(method->GetPropertyInfo(&names, &types, &ids, &defaults, &count), korvane::kOk);
    EXPECT_EQ(count, 8);
    // All four arrays hold nine entries, while count reports only eight.
    ASSERT_EQ(names.size(), 9u);
    ASSERT_EQ(types.size(), 9u);
    ASSERT_EQ(ids.size(), 9u);
    ASSERT_EQ(defaults.size(), 9u);
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(names[i], expected[i].name);
        EXPECT_EQ(types[i], expected[i].type);
        // Ids are expected to be 1-based positions in the table.
        EXPECT_EQ(ids[i], static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(defaults[i], expected[i].value);
        EXPECT_EQ(defaults[i].type(), expected[i].value.type());
    }
    // The extra entry has an empty name and an empty default.
    EXPECT_EQ(names[8], "");
    EXPECT_TRUE(defaults[8].IsEmpty());
}

TEST(PierRegenMethod, AnswersWhatItOffers) {
    const korvane::ComPtr<Deflection> method = Deflection::Make();
    std::string text;
    EXPECT_EQ(method->Description(&text), korvane::kOk);
    EXPECT_EQ(text, "Pier_Beam");
    EXPECT_EQ(method->ClassID(&text), korvane::kOk);
    EXPECT_EQ(korvane::Guid::Parse(text), Deflection::kClsid);
    EXPECT_EQ(text.front(), '{');

    // The stale entry must be replaced, not appended to.
    std::vector<std::string> names{"stale"};
    std::int32_t stock = 0;
    std::int32_t count = -1;
    EXPECT_EQ(method->GetPageInfo(nullptr, &stock, &names, &count), korvane::kOk);
    EXPECT_THAT(names, ElementsAre("Pier Type", ""));
    EXPECT_EQ(stock, 35);
    EXPECT_EQ(count, 1);

    EXPECT_EQ(method->GetWizardInfo(&names, &count), korvane::kOk);
    EXPECT_THAT(names, ElementsAre(""));
    EXPECT_EQ(count, 0);
    std::vector<Variant> values;
    // Enum names, Wizard and Draw are offered but answer nothing: no enum values and false
    // answers.
    EXPECT_EQ(method->GetEnumNames(1, &names, &values, &count), korvane::kOk);
    EXPECT_EQ(count, 0);

    korvane::Bool16 answer = korvane::kTrue;
    EXPECT_EQ(method->Wizard(nullptr, 0, &answer), korvane::kOk);
    EXPECT_EQ(answer, korvane::kFalse);
    answer = korvane::kTrue;
    EXPECT_EQ(method->Draw(nullptr, nullptr, {}, &answer), korvane::kOk);
    EXPECT_EQ(answer, korvane::kFalse);
}

class NewPier : public PierFixture {};

TEST_F(NewPier, GetsVertexZeroAtTheOriginAndLimitedVertices) {
    const korvane::GraphicPtr pier =
        drawing->Graphics()->Add(korvane::kKindGraphic, Deflection::kProgId);
    // OnNewGraphic left exactly one vertex, at the origin with the pen down.
    ASSERT_EQ(Record(pier).vertices.size(), 1u);
    EXPECT_EQ(Record(pier).vertices[0], (korvane::host::VertexRecord{0, 0, 0, true}));
    EXPECT_EQ(Read(pier, "LimitVertices"), Variant::FromBool16(korvane::kTrue));
    // What it has not been told reads as declared.
    EXPECT_EQ(Read(pier, "PierType"), Variant(std::int16_t{1}));
    EXPECT_EQ(Read(pier, "BeamID"), Variant(std::int32_t{-1}));
    EXPECT_TRUE(application->Errors().Entries().empty());

    // Queries by the method's type name find piers.
    const korvane::GraphicSetPtr piers = drawing->Graphics()->Query("Type=Pier_Beam");
    ASSERT_EQ(piers->Count(), 1);
    EXPECT_EQ(piers->Item(0)->ID(), pier->ID());
}

TEST_F(NewPier, CopyKeepsTheVerticesItWasCopiedWith) {
    const korvane::GraphicPtr pier = AddPier({2, 3}, {{"PierType", Variant(std::int16_t{0})}});
    // The copy is offset by 5 in x, so the pier at x = 2 lands at 7, and it keeps its single
    // vertex.
    const korvane::host::GraphicId copy = drawing->UserCopy({pier->ID()}, 5, 0, 0).at(0);
    const korvane::host::GraphicRecord& record = *drawing->Store().Find(copy);
    ASSERT_EQ(record.vertices.size(), 1u);
    EXPECT_EQ(record.vertices[0].x, 7.0);
    // Type 0 without torsion gives a dot, a triangle and a ground bar, so there are three pieces.
    EXPECT_EQ(record.children.size(), 4u);  // the data child and the symbol's three pieces
    EXPECT_TRUE(application->Errors().Entries().empty());
}

TEST_F(NewPier, RefusedVertexMakesItFalse) {
    const korvane::GraphicPtr pier = AddPier({0, 0});
    // With the pier deleted, the host refuses the vertex that OnNewGraphic adds.
    pier->Delete(-1);
    const korvane::ComPtr<Deflection> method = Deflection::Make();
    korvane::Bool16 result = korvane::kTrue;
    EXPECT_EQ(method->OnNewGraphic(pier, korvane::kFalse, &result), korvane::kOk);
    EXPECT_EQ(result, korvane::kFalse);
    // The failure is recorded once under its label while the HResult stays kOk.
    EXPECT_THAT(Dropped(), ElementsAre("prepare a new pier"));
    // A copy asks nothing of the graphic.
    EXPECT_EQ(method->OnNewGraphic(pier, korvane::kTrue, &result), korvane::kOk);
    EXPECT_EQ(result, korvane::kTrue);
}

// The built module, registered and created by its ProgID as the host does:
// its piers get their symbols and its page is shown by the host.
TEST(PierModule, ServesPiersAndTheirPageInTheHost) {
    korvane::ui::ResetPlatform();
    korvane::platform::ComponentLoader loader;
    // Loads the built module, so the host creates piers by their ProgID.
    loader.RegisterModule(PIER_MODULE);
    ASSERT_TRUE(korvane::platform::SystemRegistry().FindByProgId("Pier.Deflection"));
    {
        const auto application = korvane::host::Application::Create(
            [&](const std::string& progId) { return loader.Create(progId); });
        const auto drawing = application->ActiveHostDrawing();
        const korvane::GraphicPtr pier =
            drawing->Graphics()->Add(korvane::kKindGraphic, "Pier.Deflection");
        // The default type 1 without torsion gives a dot, a triangle and two wheels, four pieces
        // in all.
        pier->Regen();
        EXPECT_EQ(drawing->Store().Find(pier->ID())->children.size(), 5u);  // data and a roller

        // The scripted user picks Option3, which is type 2, and confirms with OK.
        ScriptUser(
            {korvane::ui::DialogScript{.form = "frmSample",
                                       .actions = {korvane::ui::ScriptAction::ClickOn("Option3"),
                                                   korvane::ui::ScriptAction::ClickOn("CmdOK")}}});
        korvane::host::PropertyPages pages(application);
        EXPECT_TRUE(pages.Open({pier->ID()}).accepted);
        EXPECT_EQ(pier->Properties()->Item("PierType")->Value(), Variant(std::int16_t{2}));
        // Type 2 with torsion 0 rebuilds as a single upright bar next to the data child.
        EXPECT_EQ(drawing->Store().Find(pier->ID())->children.size(), 2u);  // data and a bar
        const auto shown = korvane::ui::Log().OfKind(korvane::ui::LogKind::FormShown);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].form, "frmSample");
        EXPECT_THAT(application->Errors().Entries(), IsEmpty());
        application->Close();
    }
    // Unregistering and resetting the platform keep later tests from seeing this module or its UI
    // state.
    loader.UnregisterModule(PIER_MODULE);
    korvane::ui::ResetPlatform();
}

}  // namespace
}  // namespace pier::testing
