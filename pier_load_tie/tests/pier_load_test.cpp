#include "tessil/pier_load.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "beam_model_fixture.h"
#include "host/model/application.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/smart_tie_server.h"
#include "host_model/ties.h"
#include "host_model/vertices.h"
#include "platform/com/component_loader.h"
#include "platform/com/registry.h"

namespace tessil::testing {
namespace {

using korvane::Bool16;
using korvane::kFalse;
using korvane::kOk;
using korvane::kTrue;
using korvane::Variant;
using ::testing::HasSubstr;

TEST_F(BeamModel, TheServerHoldsNoReferenceBetweenCalls) {
    const long before = drawing.use_count();
    const GraphicPtr beam = AddBeam({0, 0}, {10, 0});
    const GraphicPtr pier = AddPier({5, 0});
    Tie(beam, pier);
    drawing->UserMoveVertex(pier->ID(), 0, 6, 1);
    drawing->UserMove(beam->ID(), 1, 1, 0);
    drawing->UserCopy({beam->ID(), pier->ID()}, 0, 5, 0);
    drawing->Undo();
    drawing->UserDelete(pier->ID());
    EXPECT_EQ(drawing.use_count(), before);
    EXPECT_THAT(Dropped(), ::testing::IsEmpty());
}

TEST_F(BeamModel, UpdateTieAnswersFalseAndAddTieNamesAMissingGraphic) {
    const GraphicPtr beam = AddBeam({0, 0}, {10, 0});
    const GraphicPtr pier = AddPier({5, 1});
    Tie(beam, pier);

    Bool16 result = kTrue;
    EXPECT_EQ(server->UpdateTie(drawing, pier->ID(), beam->ID(), &result), kOk);
    EXPECT_EQ(result, kFalse);
    ExpectNear(At(pier, 0), {5, 0}, "pier point");
    // No such tie: still false, and the failure is recorded, not raised.
    result = kTrue;
    EXPECT_EQ(server->UpdateTie(drawing, pier->ID(), 99, &result), kOk);
    EXPECT_EQ(result, kFalse);
    EXPECT_THAT(Dropped(), ::testing::ElementsAre(HasSubstr("UpdateTie: there is no tie")));

    result = kTrue;
    EXPECT_NE(server->AddTie(drawing, beam->ID(), 99, Variant(), &result), kOk);
    EXPECT_EQ(result, kFalse);
    EXPECT_THAT(korvane::TakeErrorDescription(),
                HasSubstr("the subordinate of the tie, graphic 99, does not exist"));

    std::string description;
    EXPECT_EQ(server->Description(&description), kOk);
    EXPECT_EQ(description, "Beam tie");
}

// The module as the host meets it: registered from its file, created by its
// ProgID, keeping a load on a beam of the stand-in world's own regen methods
// (with the stand-in pier).
class LoadedModule : public ::testing::Test {
  protected:
    LoadedModule() {
        korvane::platform::SystemRegistry().UseMemory();
        loader.emplace();
        for (const char* module :
             {TESSIL_MODULE, BEAM_MODULE, FORCE_MODULE, STAND_IN_PIER_MODULE}) {
            loader->RegisterModule(module);
        }
        application = korvane::host::Application::Create(
            [this](const std::string& progId) { return loader->Create(progId); });
        drawing = application->ActiveHostDrawing();
    }
    ~LoadedModule() override {
        application->Close();
        drawing.reset();
        application.reset();
        loader.reset();
        korvane::platform::SystemRegistry().UseMemory();
    }

    std::optional<korvane::platform::ComponentLoader> loader;
    std::shared_ptr<korvane::host::Application> application;
    std::shared_ptr<korvane::host::Drawing> drawing;
};

TEST_F(LoadedModule, KeepsALoadOnItsBeam) {
    const auto server = loader->CreateAs<korvane::IKorvaneSmartTieServer>(PierLoad::kProgId);
    ASSERT_TRUE(server);
    std::string description;
    server->Description(&description);
    EXPECT_EQ(description, "Beam tie");

    const korvane::GraphicsPtr graphics = drawing->Graphics();
    const GraphicPtr beam = graphics->Add(korvane::kKindNone, kBeamType);  // (0, 0) to (10, 0)
    const GraphicPtr load = graphics->Add(korvane::kKindGraphic, kLoadType);
    load->Move(4, 0, 0);
    drawing->Ties()->Add(PierLoad::kProgId, beam, load, 0, 0);
    EXPECT_DOUBLE_EQ(load->Properties()->Item("XLocLoad")->Value().AsDouble(), 0.4);

    drawing->UserMove(load->ID(), 1, 2, 0);
    EXPECT_DOUBLE_EQ(load->Properties()->Item("XLocLoad")->Value().AsDouble(), 0.5);
    ExpectNear(At(load, 1), {5, 0}, "load point");
    ExpectNear(At(load, 0), {5, 1}, "tail");
    EXPECT_GT(load->Graphics()->Count(), 0) << "the load was regenerated";
    EXPECT_THAT(application->Errors().Entries(), ::testing::IsEmpty());
}

struct MemberChange {
    const char* name;
    // What the user changes, given the beam, its two piers and its load.
    void (*change)(korvane::host::Drawing&, const GraphicPtr& beam, const GraphicPtr& left,
                   const GraphicPtr& right, const GraphicPtr& load);
    // The largest bending moment that the beam's analysis gives afterwards.
    double moment;
};

class ChangedMember : public LoadedModule, public ::testing::WithParamInterface<MemberChange> {};

// Whatever the user changes of a beam's piers or load, the beam is analysed
// again: the tie server rebuilds it after the member, the host after a
// property of the beam itself.
TEST_P(ChangedMember, TheBeamIsAnalysedAgain) {
    const korvane::GraphicsPtr graphics = drawing->Graphics();
    const GraphicPtr beam = graphics->Add(korvane::kKindNone, kBeamType);  // (0, 0) to (10, 0)
    beam->Properties()->Item("MaterialDensity")->SetValue(Variant(0.0));
    const auto addPier = [&](double x, std::int16_t type) {
        const GraphicPtr pier = graphics->Add(korvane::kKindGraphic, kPierType);
        pier->Vertices()->Add(x, 0, 0, kTrue);
        pier->Properties()->Item("PierType")->SetValue(Variant(type));
        drawing->Ties()->Add(PierLoad::kProgId, beam, pier, 0, 0);
        return pier;
    };
    const GraphicPtr left = addPier(0, 0);
    const GraphicPtr right = addPier(10, 1);
    const GraphicPtr load = graphics->Add(korvane::kKindGraphic, kLoadType);
    load->Move(5, 0, 0);
    load->Properties()->Item("LoadLeft")->SetValue(Variant(10.0));
    drawing->Ties()->Add(PierLoad::kProgId, beam, load, 0, 0);
    beam->Regen();
    const auto moment = [&] {
        return std::abs(beam->Properties()->Item("MaxMoment")->Value().AsDouble());
    };
    ASSERT_DOUBLE_EQ(moment(), 25);  // P·L/4

    GetParam().change(*drawing, beam, left, right, load);
    EXPECT_NEAR(moment(), GetParam().moment, 1e-9);
    EXPECT_THAT(application->Errors().Entries(), ::testing::IsEmpty());
}

// A load of 10 at mid-span of a simple span of 10, unless changed.
const MemberChange kMemberChanges[] = {
    // P·a·b/L with the load at 2.
    {"LoadDragged",
     [](korvane::host::Drawing& d, const GraphicPtr&, const GraphicPtr&, const GraphicPtr&,
        const GraphicPtr& load) { d.UserMove(load->ID(), -3, 0, 0); },
     16},
    // The span shortened to 8 under the load at 5.
    {"PierDragged",
     [](korvane::host::Drawing& d, const GraphicPtr&, const GraphicPtr&, const GraphicPtr& right,
        const GraphicPtr&) { d.UserMove(right->ID(), -2, 0, 0); },
     18.75},
    {"LoadValueSet",
     [](korvane::host::Drawing& d, const GraphicPtr&, const GraphicPtr&, const GraphicPtr&,
        const GraphicPtr& load) { d.UserSetProperty(load->ID(), "LoadLeft", Variant(20.0)); },
     50},
    // A propped cantilever: 3·P·L/16 at the clamp.
    {"PierTypeSet",
     [](korvane::host::Drawing& d, const GraphicPtr&, const GraphicPtr& left, const GraphicPtr&,
        const GraphicPtr&) { d.UserSetProperty(left->ID(), "PierType", Variant(std::int16_t{2})); },
     18.75},
    // The fractions stay: a span of 8 with the load at 4, P·L/4.
    {"BeamLengthSet",
     [](korvane::host::Drawing& d, const GraphicPtr& beam, const GraphicPtr&, const GraphicPtr&,
        const GraphicPtr&) { d.UserSetProperty(beam->ID(), "BeamLength", Variant(8.0)); },
     20},
};

INSTANTIATE_TEST_SUITE_P(Beams, ChangedMember, ::testing::ValuesIn(kMemberChanges),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tessil::testing
