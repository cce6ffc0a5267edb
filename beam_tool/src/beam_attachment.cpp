/*
 * Runs the closing host calls in a fixed order and calls Keep only after the undo record is
 * closed, so a throw at any earlier step leaves the guard to delete the graphic.
 */
#include "ostrel/beam_attachment.h"

#include "host_model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/ties.h"
#include "host_model/view.h"
#include "ostrel/beam_model.h"

namespace ostrel {

void AttachToBeam(const ClickContext& context, const PickedBeam& picked,
                  korvane::platform::MadeGraphic& graphic, const char* undoName) {
    const korvane::TiesPtr ties = context.drawing->Ties();
    graphic->Regen();
    graphic->Draw(nullptr);
    // The beam is regenerated after the tie exists, then the view refreshed.
    ties->Add(kPierLoadTieProgId, picked.beam, graphic.Get(), 0, 0);
    picked.beam->Regen();
    context.view->Refresh();

    const korvane::UndoRecordPtr undo = context.drawing->AddUndoRecord(undoName);
    undo->AddGraphic(graphic.Get());
    undo->Close();
    graphic.Keep();
}

}  // namespace ostrel
