/*
 * Forwards to the drawing state's undo log under the handle's serial. Adding a graphic after Close
 * throws from UndoLog::Add.
 */
#include "drawing_state.h"
#include "object_handles.h"

namespace korvane::host {

void UndoRecordHandle::AddGraphic(const GraphicPtr& graphic) {
    const GraphicId id = IdOf(graphic, "graphic of the undo step");
    State()->Undo().Add(serial_, id);
}

void UndoRecordHandle::Close() {
    State()->Undo().Close(serial_);
}

}  // namespace korvane::host
