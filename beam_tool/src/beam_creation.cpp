/*
 * Builds the beam, its scheme's piers and one load as guarded graphics, setting properties, world
 * vertices and ties step by step. The undo record is filled only once every graphic exists, and
 * Keep runs last. An exception at any point therefore leaves the guards to delete what was made.
 */
#include "ostrel/beam_creation.h"

#include <string>

#include "host_model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/ties.h"
#include "host_model/view.h"
#include "ostrel/beam_model.h"
#include "ostrel/support_scheme.h"
#include "platform/kit/made_graphic.h"

namespace ostrel {

namespace {

using korvane::Variant;
using korvane::platform::MadeGraphic;

// BeamAngle is written as 0 because this placement always lays the beam along +x; the other values
// come from the dialog's data and the state's unit names.
void WriteBeamProperties(korvane::IGraphic& beam, const ToolState& state) {
    const BeamData& data = state.beam;
    WriteProperty(beam, "BeamLength", data.beamLength);
    WriteProperty(beam, "Jz", data.momentOfInertia);
    WriteProperty(beam, "Z", data.sectionModulus);
    WriteProperty(beam, "E", data.elasticModulus);
    WriteProperty(beam, "ForceUnit", state.units.forceUnitName);
    WriteProperty(beam, "LineUnit", state.units.lineUnitName);
    WriteProperty(beam, "BeamMaterial", data.beamMaterial);
    WriteProperty(beam, "SectionArea", data.sectionArea);
    WriteProperty(beam, "MaterialDensity", data.materialDensity);
    WriteProperty(beam, "BeamAngle", 0.0);
    WriteProperty(beam, "Jp", data.polarInertia);
    WriteProperty(beam, "Zp", data.polarModulus);
    WriteProperty(beam, "G", data.shearModulus);
}

// Ties a pier or the load to the beam; the tie server records where along
// the beam it stands. The graphic names its beam once it is tied.
void TieToBeam(korvane::ITies& ties, const MadeGraphic& beam, const MadeGraphic& tied) {
    ties.Add(kPierLoadTieProgId, beam.Get(), tied.Get(), 0, 0);
    WriteProperty(*tied, "BeamID", Variant(beam->ID()));
}

}  // namespace

CreatedBeam CreateBeamAt(const ClickContext& context, const ToolState& state) {
    const korvane::Point3 snapped = context.view->ScreenToWorld3D(state.click.x, state.click.y, 0);
    const korvane::LayerPtr layer = context.drawing->ActiveLayer();
    const double length = state.beam.beamLength;

    MadeGraphic beam(context.graphics->Add(korvane::kKindNone, kBeamProgId));
    beam->SetLayer(layer);
    WriteBeamProperties(*beam, state);
    SetWorldVertex(*beam, 0, {snapped.x, snapped.y});
    // Pier and load points build on vertex 0 as read back from the graphic, not on the snapped
    // point.
    const korvane::Point2 start = WorldVertex(*beam, 0);
    // For length 120 and start (5, 2), vertex 1 is set at (125, 2).
    SetWorldVertex(*beam, 1, {start.x + length, start.y});
    const korvane::Point2 end = WorldVertex(*beam, 1);
    beam->Regen();
    beam->Draw(nullptr);
    const korvane::TiesPtr ties = context.drawing->Ties();

    const double pierSize = state.PierSizeOrDefault();
    const double loadOffset = state.LoadOffsetOrDefault();
    const SupportScheme& scheme = SchemeOf(state.beam.supportScheme);
    // The end of the beam is where its vertex 1 came to lie.
    const auto pointAt = [&](BeamFraction at) {
        // A support at the last fraction takes end exactly, so it meets vertex 1. The others lie
        // at start.x + length × step / steps: a half of 120 from x 5 gives 65.
        return at.step == at.steps ? end : korvane::Point2{start.x + at.Of(length), start.y};
    };

    // emplace_back gives each new pier to its guard before any property is written, so a failure
    // on that pier still deletes it.
    std::vector<MadeGraphic> piers;
    for (const Support& support : scheme.supports) {
        MadeGraphic& pier =
            piers.emplace_back(context.graphics->Add(korvane::kKindGraphic, kPierProgId));
        pier->SetLayer(layer);
        SetWorldVertex(*pier, 0, pointAt(support.at));
        WriteProperty(*pier, "PierSize", pierSize);
        WriteProperty(*pier, "PierType", Variant(support.pierType));
        WriteProperty(*pier, "LengthBeam", length);
        WriteProperty(*pier, "AngleBeam", 0.0);
        pier->Regen();
        pier->Draw(nullptr);
        TieToBeam(*ties, beam, pier);
    }

    MadeGraphic load(context.graphics->Add(korvane::kKindGraphic, kLoadProgId));
    load->SetLayer(layer);
    const korvane::Point2 point = pointAt(scheme.loadAt);
    // Vertex 1 is the load's point on the beam and vertex 0 its tail, loadOffset straight up: an
    // offset of 12 on (65, 2) puts the tail at (65, 14).
    SetWorldVertex(*load, 1, point);
    SetWorldVertex(*load, 0, {point.x, point.y + loadOffset});
    WriteProperty(*load, "ForceUnit", state.units.forceUnitName);
    WriteProperty(*load, "LineUnit", state.units.lineUnitName);
    // With length 120 the symbol is 12 and the text 3.6.
    WriteProperty(*load, "SizeNom", kLoadSymbolOfLength * length);
    WriteProperty(*load, "SizeText", kLoadTextOfLength * length);
    WriteProperty(*load, "X0Beam", start.x);
    WriteProperty(*load, "Y0Beam", start.y);
    WriteProperty(*load, "LengthBeam", length);
    WriteProperty(*load, "AngleBeam", 0.0);
    load->Regen();
    load->Draw(nullptr);
    TieToBeam(*ties, beam, load);

    // The record is opened only after every graphic and tie exists. It holds the beam, then the
    // piers in scheme order, then the load.
    const korvane::UndoRecordPtr undo = context.drawing->AddUndoRecord("Add Beam");
    undo->AddGraphic(beam.Get());
    for (const MadeGraphic& pier : piers) undo->AddGraphic(pier.Get());
    undo->AddGraphic(load.Get());
    undo->Close();

    // The IDs are read before any Keep, so a throw here still leaves everything to the guards.
    CreatedBeam created{beam->ID(), {}, load->ID()};
    for (const MadeGraphic& pier : piers) created.piers.push_back(pier->ID());
    // Done: from here on the graphics are the drawing's.
    beam.Keep();
    for (MadeGraphic& pier : piers) pier.Keep();
    load.Keep();
    return created;
}

}  // namespace ostrel
