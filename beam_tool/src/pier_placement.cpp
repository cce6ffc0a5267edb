#include "ostrel/pier_placement.h"

#include "host_model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/ties.h"
#include "host_model/view.h"
#include "ostrel/beam_model.h"
#include "ostrel/beam_pick.h"
#include "ostrel/support_scheme.h"
#include "platform/kit/made_graphic.h"

namespace ostrel {

bool AddPierAt(const ClickContext& context, ToolState& state) {
    const std::optional<PickedBeam> picked = PickBeamAt(*context.view, state.click);
    if (!picked) return false;
    state.beam.beamLength = picked->length;
    state.beamAngle = picked->angle;
    const korvane::TiesPtr ties = context.drawing->Ties();

    korvane::platform::MadeGraphic pier(context.graphics->Add(korvane::kKindGraphic, kPierProgId));
    WriteProperty(*pier, "BeamID", korvane::Variant(picked->beam->ID()));
    WriteProperty(*pier, "PierSize", state.PierSizeOrDefault());
    WriteProperty(*pier, "PierType", korvane::Variant(kRollerPier));
    WriteProperty(*pier, "LengthBeam", picked->length);
    WriteProperty(*pier, "AngleBeam", picked->angle);
    SetWorldVertex(*pier, 0, picked->at.point);
    pier->Regen();
    pier->Draw(nullptr);
    ties->Add(kPierLoadTieProgId, picked->beam, pier.Get(), 0, 0);
    picked->beam->Regen();
    context.view->Refresh();

    const korvane::UndoRecordPtr undo = context.drawing->AddUndoRecord("Add Pier");
    undo->AddGraphic(pier.Get());
    undo->Close();
    pier.Keep();
    return true;
}

}  // namespace ostrel
