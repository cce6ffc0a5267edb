/*
 * Handles a click in pier mode. It picks the beam under the click and records the beam's length
 * and angle in the state. It then adds a roller pier graphic carrying the beam's ID, a pier size
 * and the beam's geometry, puts its single vertex at the picked point and ties it to the beam. It
 * returns false when no beam is under the click.
 */
#include "ostrel/pier_placement.h"

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "ostrel/beam_attachment.h"
#include "ostrel/beam_model.h"
#include "ostrel/beam_pick.h"
#include "ostrel/support_scheme.h"
#include "platform/kit/made_graphic.h"

namespace ostrel {

bool AddPierAt(const ClickContext& context, ToolState& state) {
    const std::optional<PickedBeam> picked = PickBeamAt(*context.view, state.click);
    if (!picked) return false;
    // The length must be stored before PierSizeOrDefault runs, since the default size scales with
    // it.
    state.beam.beamLength = picked->length;
    state.beamAngle = picked->angle;

    korvane::platform::MadeGraphic pier(context.graphics->Add(korvane::kKindGraphic, kPierProgId));
    WriteProperty(*pier, "BeamID", korvane::Variant(picked->beam->ID()));
    WriteProperty(*pier, "PierSize", state.PierSizeOrDefault());
    WriteProperty(*pier, "PierType", korvane::Variant(kRollerPier));
    WriteProperty(*pier, "LengthBeam", picked->length);
    WriteProperty(*pier, "AngleBeam", picked->angle);
    SetWorldVertex(*pier, 0, picked->at.point);
    AttachToBeam(context, *picked, pier, "Add Pier");
    return true;
}

}  // namespace ostrel
