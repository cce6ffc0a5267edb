/*
 * Handles a click in load mode. It picks the beam under the click and copies that beam's length,
 * angle and line and force units into the tool state. It then asks for the load values in a modal
 * dialog and adds a load graphic that carries those values, the units and the beam's geometry.
 * Finally it places the graphic's head and tail and ties it to the beam. It returns false, and
 * adds nothing, when no beam is under the click or the dialog gives no values.
 */
#include "ostrel/load_placement.h"

#include <cmath>

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "ostrel/beam_attachment.h"
#include "ostrel/beam_model.h"
#include "ostrel/beam_pick.h"
#include "ostrel/load_dialog.h"
#include "platform/kit/made_graphic.h"

namespace ostrel {

bool AddLoadAt(const ClickContext& context, ToolState& state) {
    const std::optional<PickedBeam> picked = PickBeamAt(*context.view, state.click);
    if (!picked) return false;
    const double length = picked->length;
    // The length is kept in the state as well as locally, because LoadOffsetOrDefault below scales
    // its default offset by state.beam.beamLength.
    state.beam.beamLength = length;
    state.beamAngle = picked->angle;
    // The units must be set before the dialog is built, since LoadDataDialog takes state.units and
    // the load is later stamped with the same unit names.
    state.units.SetLineUnit(ReadString(*picked->beam, "LineUnit"));
    state.units.SetForceUnit(ReadString(*picked->beam, "ForceUnit"));

    const std::optional<LoadValues> values = LoadDataDialog(state.units).ShowModal();
    if (!values) return false;

    korvane::platform::MadeGraphic load(context.graphics->Add(korvane::kKindGraphic, kLoadProgId));
    WriteProperty(*load, "LoadType", korvane::Variant(values->loadType));
    WriteProperty(*load, "LoadLeft", values->left);
    WriteProperty(*load, "LoadRight", values->right);
    WriteProperty(*load, "ClockWise", korvane::Variant(values->clockWise));
    WriteProperty(*load, "ForceUnit", state.units.forceUnitName);
    WriteProperty(*load, "LineUnit", state.units.lineUnitName);
    // Both sizes scale with the beam: in the tests a beam 10 long gets SizeNom 1 and SizeText 0.3.
    WriteProperty(*load, "SizeNom", kLoadSymbolOfLength * length);
    WriteProperty(*load, "SizeText", kLoadTextOfLength * length);
    // The distance along the beam; the tie server turns it into a part of
    // the beam's length when the tie is made.
    WriteProperty(*load, "XLocLoad", picked->at.along);
    WriteProperty(*load, "BeamID", korvane::Variant(picked->beam->ID()));
    WriteProperty(*load, "X0Beam", picked->start.x);
    WriteProperty(*load, "Y0Beam", picked->start.y);
    WriteProperty(*load, "LengthBeam", length);
    WriteProperty(*load, "AngleBeam", picked->angle);

    // The tail stands off on the beam's left, along its normal.
    const korvane::Point2 point = picked->at.point;
    const double offset = state.LoadOffsetOrDefault();
    // Vertex 1 is the head on the beam, and vertex 0 is the tail, moved by the offset along the
    // normal (-sin, cos). For angle 0, point (7, 3) and offset 1, the tail is at (7, 4).
    SetWorldVertex(*load, 1, point);
    SetWorldVertex(
        *load, 0,
        {point.x - offset * std::sin(picked->angle), point.y + offset * std::cos(picked->angle)});
    AttachToBeam(context, *picked, load, "Add Load");
    return true;
}

}  // namespace ostrel
