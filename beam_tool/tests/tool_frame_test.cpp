/*
 * Checks the frame of the beam tool: what it declares to the host, the mode dialog, how a run
 * starts listening, and how each host call ends it. It also checks which units and symbol sizes a
 * run reads from the drawing, and the preview graphics that follow the pointer. The BeamToolTest
 * fixture answers dialogs with steps queued by user->Then, Run starts a run, MoveTo and ClickAt
 * send mouse events, and State exposes what the tool read. EventCookie is -1 whenever no event
 * sink is registered, which is how the tests tell a listening run from an ended one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "beam_tool_fixture.h"
#include "host_model/graphic.h"
#include "host_model/properties.h"
#include "ostrel/beam_model.h"
#include "ostrel/previews.h"
#include "ostrel/support_scheme.h"
#include "platform_ui/clipboard.h"
#include "platform_ui/user_actions.h"

namespace ostrel::testing {
namespace {

using korvane::ui::Click;
using korvane::ui::Form;
using ::testing::ElementsAre;

TEST_F(BeamToolTest, DeclaresItsMenuCommandDescriptionAndPictures) {
    korvane::ToolInfo info;
    korvane::Bool16 result = korvane::kFalse;
    // GetToolInfo fills one entry per command and reports success through result.
    tool->GetToolInfo(&info, &result);
    EXPECT_EQ(result, korvane::kTrue);
    EXPECT_THAT(info.commandNames, ElementsAre("AddOns|Special Tools|Analyze|Beam Analysis"));
    EXPECT_THAT(info.menuCaptions, ElementsAre(ElementsAre("&Beam Analysis")));
    EXPECT_THAT(info.toolTips, ElementsAre("Beam Analysis"));
    EXPECT_THAT(info.statusPrompts, ElementsAre(""));
    EXPECT_THAT(info.enabled, ElementsAre(korvane::kTrue));
    EXPECT_THAT(info.wantsUpdates, ElementsAre(korvane::kFalse));

    std::string description;
    tool->Description(&description);
    EXPECT_EQ(description, "BeamCalculation");

    // Every picture must be 4 bits per pixel; the lambda returns width and height for matching.
    const auto sizeOf = [](const korvane::Bitmap& picture) {
        EXPECT_EQ(picture.bitsPerPixel, 4);
        return std::vector<std::int32_t>{picture.width, picture.height};
    };
    korvane::Bitmap picture;
    // Both flags false give the 16×15 picture and both true the 24×23 one; the local-menu picture
    // is 17×16.
    tool->GetPicture(korvane::kFalse, korvane::kFalse, &picture);
    EXPECT_THAT(sizeOf(picture), ElementsAre(16, 15));
    tool->GetPicture(korvane::kTrue, korvane::kTrue, &picture);
    EXPECT_THAT(sizeOf(picture), ElementsAre(24, 23));
    tool->GetLMPicture(&picture);
    EXPECT_THAT(sizeOf(picture), ElementsAre(17, 16));
    // With these flags CopyBitmap puts the 24-wide picture on the clipboard.
    tool->CopyBitmap(korvane::kTrue, korvane::kFalse, &result);
    EXPECT_EQ(result, korvane::kTrue);
    ASSERT_TRUE(korvane::ui::GetBitmapFromClipboard());
    EXPECT_EQ(korvane::ui::GetBitmapFromClipboard()->width, 24);
}

TEST_F(BeamToolTest, ModeDialogWithoutABeamOffersOnlyANewBeam) {
    user->Then([](Form& f) {
        EXPECT_EQ(f.Name(), "Form1");
        EXPECT_EQ(f.Caption(), "Beam Analysis");
        EXPECT_EQ(f["Label1"].Caption(), "Select Option");
        EXPECT_EQ(f["AddNewBeam"].Caption(), "Add New Beam");
        EXPECT_EQ(f["AddPier"].Caption(), "Add Pier");
        EXPECT_EQ(f["AddLoad"].Caption(), "Add Load");
        EXPECT_TRUE(f["AddNewBeam"].Checked());
        EXPECT_TRUE(f["AddNewBeam"].Enabled());
        EXPECT_FALSE(f["AddPier"].Enabled());
        EXPECT_FALSE(f["AddLoad"].Enabled());
        // A disabled option cannot be clicked: the UI throws UiError.
        EXPECT_THROW(Click(f["AddLoad"]), korvane::ui::UiError);
        Click(f["CmdCancel"]);
    });
    Run();
    EXPECT_THAT(user->failures, ::testing::IsEmpty());
    EXPECT_EQ(tool->EventCookie(), -1);
    // The prompt is cleared, set to Select option while the dialog is up, and cleared again when
    // it is cancelled.
    EXPECT_THAT(Events().PromptHistory(), ElementsAre("", "Select option", ""));
    EXPECT_EQ(user->opened.size(), 1u);
}

TEST_F(BeamToolTest, ModeDialogWithABeamPreselectsAddLoad) {
    // With a beam in the drawing every option is enabled and Add Load is checked first.
    AddBeam({0, 0}, 10);
    user->Then([](Form& f) {
        EXPECT_TRUE(f["AddLoad"].Checked());
        EXPECT_FALSE(f["AddNewBeam"].Checked());
        for (const char* option : {"AddNewBeam", "AddPier", "AddLoad"}) {
            EXPECT_TRUE(f[option].Enabled()) << option;
        }
        Click(f["CmdCancel"]);
    });
    Run();
    EXPECT_THAT(user->failures, ::testing::IsEmpty());
    EXPECT_TRUE(State().beamExists);
}

// The option clicked in the mode dialog, with the placement mode and prompt the run must then
// show.
struct ListeningCase {
    const char* option;
    PlacementMode mode;
    const char* prompt;
};

void PrintTo(const ListeningCase& c, std::ostream* os) {
    *os << c.option;
}

class ListeningRun : public BeamToolTest, public ::testing::WithParamInterface<ListeningCase> {};

TEST_P(ListeningRun, ListensWithTheCancelMenuAndThePromptOfItsMode) {
    // The beam enables the pier and load options.
    AddBeam({0, 0}, 10);
    user->ThenClickAndOk(GetParam().option);
    user->ThenOk();  // the beam-data dialog, for a new beam
    Run();
    EXPECT_EQ(State().mode, GetParam().mode);
    ASSERT_NE(tool->EventCookie(), -1);
    ASSERT_EQ(application->EventSinks().size(), 1u);
    EXPECT_EQ(application->EventSinks()[0].eventMask, 805575807);
    // The local menu holds one entry, Cancel, enabled and unchecked, with flag -1.
    ASSERT_TRUE(Events().Menu());
    EXPECT_EQ(Events().Menu()->count, 1);
    EXPECT_THAT(Events().Menu()->captions, ElementsAre("Cancel"));
    EXPECT_THAT(Events().Menu()->prompts, ElementsAre("Cancel"));
    EXPECT_THAT(Events().Menu()->enabled, ElementsAre(korvane::kTrue));
    EXPECT_THAT(Events().Menu()->checked, ElementsAre(korvane::kFalse));
    EXPECT_EQ(Events().Menu()->flag, -1);
    EXPECT_EQ(Events().Prompt(), GetParam().prompt);
    korvane::Bool16 enabled = 0, checked = 0, result = 0;
    // While listening, UpdateToolStatus reports the tool as checked.
    tool->UpdateToolStatus(context, &enabled, &checked, &result);
    EXPECT_EQ(checked, korvane::kTrue);
}

INSTANTIATE_TEST_SUITE_P(Modes, ListeningRun,
                         ::testing::Values(ListeningCase{"AddNewBeam", PlacementMode::AddNewBeam,
                                                         "Define the start point of the Beam"},
                                           ListeningCase{"AddPier", PlacementMode::AddNewPier,
                                                         "Click the point on the Beam for Pier"},
                                           ListeningCase{"AddLoad", PlacementMode::AddNewLoad,
                                                         "Click the point on the Beam for Load"}),
                         [](const auto& row) { return std::string(row.param.option); });

TEST_F(BeamToolTest, NewBeamAsksForItsDataWithItsOwnPrompt) {
    user->ThenClickAndOk("AddNewBeam");
    std::string promptDuringDialog;
    // The second queued step answers the beam-data dialog and records the prompt shown while it is
    // open.
    user->Then([&](Form& f) {
        promptDuringDialog = Events().Prompt();
        Click(f["CmdCancel"]);
    });
    Run();
    EXPECT_EQ(promptDuringDialog, "Define Beam Parameters");
    EXPECT_EQ(tool->EventCookie(), -1);
    // Cancelling the beam-data dialog ends the run, clears the prompt and makes no beam.
    EXPECT_EQ(Events().Prompt(), "");
    EXPECT_EQ(GraphicCount(), 0u);
}

TEST_F(BeamToolTest, RunWhileListeningEndsTheRun) {
    PlaceBeam({0, 0});  // a finished run leaves its menu entry
    // The beam placed first enables Add Pier for the second run.
    user->ThenClickAndOk("AddPier");
    Run();
    MoveTo({2, 0});
    ASSERT_TRUE(tool->PreviewGraphics().Of(PlacementMode::AddNewPier));
    const std::size_t shown = user->opened.size();
    const std::size_t graphics = GraphicCount();

    // A second Run while listening opens no dialog; it only ends the run.
    Run();
    EXPECT_EQ(user->opened.size(), shown);
    EXPECT_EQ(tool->EventCookie(), -1);
    EXPECT_EQ(Events().Prompt(), "");
    EXPECT_FALSE(Events().Menu());
    EXPECT_FALSE(tool->PreviewGraphics().Of(PlacementMode::AddNewPier));
    // One graphic fewer: the preview is deleted and the beam stays.
    EXPECT_EQ(GraphicCount(), graphics - 1);
}

TEST_F(BeamToolTest, RightClickNeitherPlacesNorEndsTheRun) {
    user->ThenClickAndOk("AddNewBeam");
    user->ThenOk();
    Run();
    // The right button returns kFalse and leaves the run listening with nothing placed; the left
    // click then returns kTrue and places the beam.
    EXPECT_EQ(ClickAt({1, 1}, korvane::kRightButton), korvane::kFalse);
    EXPECT_NE(tool->EventCookie(), -1);
    EXPECT_EQ(GraphicCount(), 0u);
    EXPECT_EQ(ClickAt({1, 1}), korvane::kTrue);
    EXPECT_EQ(OfType(kBeamProgId).size(), 1u);
}

TEST_F(BeamToolTest, OneLeftClickPlacesAndEndsTheRun) {
    PlaceBeam({1, 1});
    EXPECT_EQ(tool->EventCookie(), -1);
    EXPECT_EQ(Events().Prompt(), "");
    EXPECT_TRUE(application->EventSinks().empty());
    EXPECT_FALSE(tool->PreviewGraphics().Of(PlacementMode::AddNewBeam));
    // The menu entry stays until the next stop.
    EXPECT_TRUE(Events().Menu());
    const std::size_t graphics = GraphicCount();
    // Once the run has ended, a further click places nothing.
    ClickAt({3, 3});
    EXPECT_EQ(GraphicCount(), graphics);
}

// How each call that stops the tool ends a listening run: the run always
// ends and its preview goes; the prompt and the local menu go as the call
// does it.
struct StopCase {
    const char* name;
    // stop makes one host call on the tool; clearsPrompt and removesMenu say what that call must
    // also do.
    std::function<void(CreateBeam&, const korvane::ToolContextPtr&, const korvane::DrawingPtr&)>
        stop;
    bool clearsPrompt;
    bool removesMenu;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class StopPath : public BeamToolTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopPath, EndsTheRunAndDeletesThePreview) {
    user->ThenClickAndOk("AddNewBeam");
    user->ThenOk();
    Run();
    MoveTo({1, 1});
    // The preview made by MoveTo is the only graphic, so a count of 0 afterwards shows it deleted.
    ASSERT_EQ(GraphicCount(), 1u);
    GetParam().stop(*tool.Get(), context, drawing);
    EXPECT_EQ(tool->EventCookie(), -1);
    EXPECT_TRUE(application->EventSinks().empty());
    EXPECT_EQ(GraphicCount(), 0u);
    EXPECT_EQ(Events().Prompt().empty(), GetParam().clearsPrompt);
    EXPECT_EQ(!Events().Menu().has_value(), GetParam().removesMenu);
    EXPECT_THAT(Dropped(), ::testing::IsEmpty());
}

// Every call ends the run and deletes the preview. Only BeforeExit keeps the prompt, and
// BeforeExit, DrawingBeforeSave and CancelDoIt keep the local menu.
INSTANTIATE_TEST_SUITE_P(
    Calls, StopPath,
    ::testing::Values(
        StopCase{"RunTool", [](CreateBeam& target, auto& c, auto&) { target.RunTool(c); }, true,
                 true},
        StopCase{"DrawingNew", [](CreateBeam& target, auto&, auto& d) { target.DrawingNew(d); },
                 true, true},
        StopCase{"DrawingOpen", [](CreateBeam& target, auto&, auto& d) { target.DrawingOpen(d); },
                 true, true},
        StopCase{"DrawingActivate",
                 [](CreateBeam& target, auto&, auto& d) { target.DrawingActivate(d); }, true, true},
        StopCase{"DrawingDeactivate",
                 [](CreateBeam& target, auto&, auto& d) { target.DrawingDeactivate(d); }, true,
                 true},
        StopCase{"DrawingBeforeClose",
                 [](CreateBeam& target, auto&, auto& d) { target.DrawingBeforeClose(d); }, true,
                 true},
        StopCase{"DrawingBeforeSave",
                 [](CreateBeam& target, auto&, auto& d) {
                     korvane::Bool16 cancel = korvane::kFalse;
                     target.DrawingBeforeSave(d, korvane::kFalse, &cancel);
                     // Stopping the run for a save does not cancel the save.
                     EXPECT_EQ(cancel, korvane::kFalse);
                 },
                 true, false},
        StopCase{"BeforeExit",
                 [](CreateBeam& target, auto&, auto&) {
                     korvane::Bool16 cancel = korvane::kFalse;
                     // Called with no application; the run still ends.
                     target.BeforeExit(nullptr, &cancel);
                 },
                 false, false},
        StopCase{"CancelDoIt",
                 [](CreateBeam& target, auto&, auto&) {
                     korvane::Bool16 canCancel = korvane::kFalse;
                     target.Cancel(korvane::kTrue, &canCancel);
                     EXPECT_EQ(canCancel, korvane::kTrue);
                 },
                 true, false},
        StopCase{"LocalMenuCancel", [](CreateBeam& target, auto&, auto&) { target.DoLMCommand(0); },
                 true, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BeamToolTest, CancelWithoutDoItAndOtherMenuCommandsKeepTheRun) {
    user->ThenClickAndOk("AddNewBeam");
    user->ThenOk();
    Run();
    korvane::Bool16 canCancel = korvane::kFalse;
    // With kFalse, Cancel only answers that the tool can cancel, and the run goes on.
    tool->Cancel(korvane::kFalse, &canCancel);
    EXPECT_EQ(canCancel, korvane::kTrue);
    // Command 1 has no entry in the one-entry menu and leaves the run going.
    tool->DoLMCommand(1);
    EXPECT_NE(tool->EventCookie(), -1);
}

// Drawing units set before successive runs, each cancelled at its dialog, and the line unit the
// last run must hold.
struct UnitCase {
    const char* name;
    std::vector<std::string> drawingUnits;
    std::string lineUnitName;
    std::string lineUnitAbbrev;
};

void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << c.name;
}

class RunUnits : public BeamToolTest, public ::testing::WithParamInterface<UnitCase> {};

// Each run reads the drawing's unit; one the tool does not know keeps the
// line unit of the run before (none before the first).
TEST_P(RunUnits, FollowTheDrawing) {
    for (const std::string& unit : GetParam().drawingUnits) {
        SetDrawingUnit(unit);
        user->Then([](Form& f) { Click(f["CmdCancel"]); });
        Run();
    }
    EXPECT_EQ(State().units.lineUnitName, GetParam().lineUnitName);
    EXPECT_EQ(State().units.lineUnitAbbrev, GetParam().lineUnitAbbrev);
    // No case sets a force unit, and every case expects Pound, lb.
    EXPECT_EQ(State().units.forceUnitName, "Pound");
    EXPECT_EQ(State().units.forceUnitAbbrev, "lb");
}

// The inch sign maps to Inch. The unknown mi leaves empty names on a first run and keeps
// Centimeter after a cm run.
INSTANTIATE_TEST_SUITE_P(
    Drawings, RunUnits,
    ::testing::Values(UnitCase{"Millimetre", {"mm"}, "Millimeter", "mm"},
                      UnitCase{"InchSign", {"\""}, "Inch", "in"},
                      UnitCase{"UnknownOnTheFirstRun", {"mi"}, "", ""},
                      UnitCase{"UnknownAfterCentimetres", {"cm", "mi"}, "Centimeter", "cm"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BeamToolTest, PaperSpaceUsesThePaperUnit) {
    // TileMode 0 makes the run take the paper unit ft over the model unit mm.
    drawing->Properties()->Item("TileMode")->SetValue(korvane::Variant(std::int32_t{0}));
    drawing->Properties()->Item("PaperLinearUnitName")->SetValue("ft");
    SetDrawingUnit("mm");
    user->Then([](Form& f) { Click(f["CmdCancel"]); });
    Run();
    EXPECT_EQ(State().units.lineUnitName, "Foot");
}

// Drawing content built by setUp, and the beam presence, beam length, pier size and load tail
// offset the run must read from it.
struct SurveyCase {
    const char* name;
    std::function<void(BeamToolTest&)> setUp;
    bool beamExists;
    double beamLength;
    double pierSize;
    double loadOffset;
};

void PrintTo(const SurveyCase& c, std::ostream* os) {
    *os << c.name;
}

class SymbolSizes : public BeamToolTest, public ::testing::WithParamInterface<SurveyCase> {};

TEST_P(SymbolSizes, FollowTheDrawingsBeamModel) {
    GetParam().setUp(*this);
    user->Then([](Form& f) { Click(f["CmdCancel"]); });
    Run();
    EXPECT_EQ(State().beamExists, GetParam().beamExists);
    EXPECT_DOUBLE_EQ(State().beam.beamLength, GetParam().beamLength);
    EXPECT_DOUBLE_EQ(State().pierSize, GetParam().pierSize);
    EXPECT_DOUBLE_EQ(State().loadOffset, GetParam().loadOffset);
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, SymbolSizes,
    ::testing::Values(SurveyCase{"NoBeam",
                                 [](BeamToolTest& test) {
                                     // A pier alone counts as no beam, and all sizes stay 0.
                                     test.AddPier({0, 0}, 2);
                                 },
                                 false, 0, 0, 0},
                      SurveyCase{"BeamAlone",
                                 [](BeamToolTest& test) {
                                     // A length of 20 gives pier size 0.03 × 20 = 0.6 and tail
                                     // offset 2.
                                     test.AddBeam({0, 0}, 20);
                                 },
                                 true, 20, 0.6, 2},
                      SurveyCase{"PiersOfSizeZeroFollowTheFirstBeam",
                                 [](BeamToolTest& test) {
                                     test.AddBeam({0, 0}, 20);
                                     test.AddBeam({0, 5}, 50);
                                     // Size 0 falls back to the first beam's length 20, not the
                                     // later 50.
                                     test.AddPier({0, 0}, 0);
                                 },
                                 true, 20, 0.6, 2},
                      SurveyCase{"LastPierAndLoadWin",
                                 [](BeamToolTest& test) {
                                     // The last pier (size 2) and the last load (tail 3, from
                                     // (8,0) to (8,3)) set the sizes, not the earlier 1.5 and 5.
                                     test.AddBeam({0, 0}, 20);
                                     test.AddPier({0, 0}, 1.5);
                                     test.AddLoad({4, 0}, {4, 5});
                                     test.AddPier({20, 0}, 2);
                                     test.AddLoad({8, 0}, {8, 3});
                                 },
                                 true, 20, 2, 3},
                      // A distributed load's tail is measured from the line through its
                      // two points on the beam, not from its first point.
                      SurveyCase{"DistributedLoadFromItsLine",
                                 [](BeamToolTest& test) {
                                     test.AddBeam({0, 0}, 20);
                                     // 2.5 is the second point's distance from the beam line y =
                                     // 0, whereas its distance from (4,0) would be about 2.69.
                                     test.AddLoad({4, 0}, {3, 2.5}, 1);
                                 },
                                 true, 20, 0.6, 2.5}),
    [](const auto& row) { return std::string(row.param.name); });

// The previews' shapes, relative to the point that follows the pointer.
TEST(PreviewShapes, LoadArrowAndPierTriangle) {
    // An arrow of length 2: a shaft from the point to (0,2), back to the point, then a head 0.4 up
    // and 0.25 to either side; it is not filled.
    const PreviewShape arrow = LoadArrowShape(2);
    EXPECT_FALSE(arrow.filled);
    EXPECT_THAT(arrow.vertices, ElementsAre(PreviewVertex{0, 0}, PreviewVertex{0, 2},
                                            PreviewVertex{0, 0}, PreviewVertex{-0.25, 0.4, false},
                                            PreviewVertex{0.25, 0.4}, PreviewVertex{0, 0}));
    const PreviewShape triangle = PierTriangleShape(3);
    EXPECT_TRUE(triangle.filled);
    // A triangle of size 3: apex at the point, base 3 below, half-width 3 times the tangent of the
    // fixed angle the previews share.
    const double half = 3 * std::tan(0.5235987755983333);
    EXPECT_THAT(triangle.vertices, ElementsAre(PreviewVertex{0, 0}, PreviewVertex{-half, -3},
                                               PreviewVertex{half, -3}));
}

TEST(PreviewShapes, BeamHangsItsSupportsOutwardAtTheEnds) {
    // The beam line runs 0 to 12, with a clamp 0.25 deep and ±0.5 high at each end and a roller
    // triangle 1 high at 4 and at 8, each 12 divided into thirds.
    const PreviewShape beam = BeamShape(12, SchemeOf(6), 1);
    const double half = std::tan(0.5235987755983333);
    EXPECT_TRUE(beam.filled);
    EXPECT_THAT(
        beam.vertices,
        ElementsAre(PreviewVertex{0, 0}, PreviewVertex{12, 0},
                    // clamp at the start, opening left
                    PreviewVertex{0, 0}, PreviewVertex{0, 0.5}, PreviewVertex{-0.25, 0.5},
                    PreviewVertex{-0.25, -0.5}, PreviewVertex{0, -0.5}, PreviewVertex{0, 0},
                    // rollers at the thirds
                    PreviewVertex{4, 0}, PreviewVertex{4 - half, -1}, PreviewVertex{4 + half, -1},
                    PreviewVertex{4, 0}, PreviewVertex{8, 0}, PreviewVertex{8 - half, -1},
                    PreviewVertex{8 + half, -1}, PreviewVertex{8, 0},
                    // clamp at the end, opening right
                    PreviewVertex{12, 0}, PreviewVertex{12, 0.5}, PreviewVertex{12.25, 0.5},
                    PreviewVertex{12.25, -0.5}, PreviewVertex{12, -0.5}, PreviewVertex{12, 0}));
}

TEST_F(BeamToolTest, PreviewFollowsThePointerHighlighted) {
    AddBeam({0, 4}, 20);  // pier size 0.6 from the beam
    user->ThenClickAndOk("AddPier");
    Run();
    // The triangle's apex sits on the pointer and is not projected onto the beam; its base is 0.6
    // below, at y 0.4.
    MoveTo({2, 1});
    const korvane::GraphicPtr preview = tool->PreviewGraphics().Of(PlacementMode::AddNewPier);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->TypeName(), "GRAPHIC");
    EXPECT_EQ(Property(preview, "BrushStyle").AsString(), "Solid");
    EXPECT_TRUE(korvane::IsTrue(preview->Closed()));
    const double half = 0.6 * std::tan(0.5235987755983333);
    EXPECT_EQ(Vertex(preview, 0).x, 2);
    EXPECT_EQ(Vertex(preview, 0).y, 1);
    EXPECT_DOUBLE_EQ(Vertex(preview, 1).x, 2 - half);
    EXPECT_DOUBLE_EQ(Vertex(preview, 1).y, 0.4);
    EXPECT_TRUE(drawing->Store().Find(preview->ID())->highlighted);

    // Moving again reuses the same graphic and moves its vertices, so only one GRAPHIC exists.
    MoveTo({5.5, -2});
    EXPECT_EQ(tool->PreviewGraphics().Of(PlacementMode::AddNewPier), preview);
    EXPECT_EQ(Vertex(preview, 0).x, 5.5);
    EXPECT_EQ(Vertex(preview, 0).y, -2);
    EXPECT_DOUBLE_EQ(Vertex(preview, 2).x, 5.5 + half);
    EXPECT_EQ(OfType("GRAPHIC").size(), 1u);
}

TEST_F(BeamToolTest, PreviewSnapsAsTheViewSnaps) {
    view->SetSnap(1.0);
    user->ThenClickAndOk("AddNewBeam");
    user->ThenOk();
    Run();
    // With snap 1 the pointer (2.3,0.8) lands on (2,1), and the preview's far end lies 10 along,
    // at x 12.
    MoveTo({2.3, 0.8});
    const korvane::GraphicPtr preview = tool->PreviewGraphics().Of(PlacementMode::AddNewBeam);
    ASSERT_TRUE(preview);
    EXPECT_EQ(Vertex(preview, 0).x, 2);
    EXPECT_EQ(Vertex(preview, 0).y, 1);
    EXPECT_EQ(Vertex(preview, 1).x, 12);
}

TEST_F(BeamToolTest, MouseEventsWithoutADrawingOrViewAreRefused) {
    user->ThenClickAndOk("AddNewBeam");
    user->ThenOk();
    Run();
    korvane::Bool16 cancel = korvane::kFalse;
    // A move with no drawing and a press with no view both return kOk, each leaves one dropped
    // report, and nothing is drawn; Run with no context also returns kOk.
    EXPECT_EQ(tool->MouseMove(nullptr, view, 0, 0, 0, 1, 1, &cancel), korvane::kOk);
    EXPECT_EQ(tool->MouseDown(drawing, nullptr, 0, 1, 0, 1, 1, &cancel), korvane::kOk);
    EXPECT_EQ(Dropped().size(), 2u);
    EXPECT_EQ(GraphicCount(), 0u);
    EXPECT_EQ(tool->Run(nullptr), korvane::kOk);
}

TEST_F(BeamToolTest, NoPreviewWhileTheToolIsIdle) {
    // No run has started, so a move draws nothing.
    MoveTo({1, 1});
    EXPECT_EQ(GraphicCount(), 0u);
}

}  // namespace
}  // namespace ostrel::testing
