#pragma once

#include "host/model/graphic_record.h"
#include "host_model/fwd.h"

namespace korvane::host {

enum class GraphicChange {
    Geometry,     // vertices, reference point, circle geometry, placement
    Properties,   // a named property was written
    Attributes,   // closed, skip, name, layer, child flag
    Children,     // a child was added or removed
    Selection,    // selected or taken out of the selection
    Regenerated,  // its regen method finished a rebuild (RegenDone)
};

// Follows a drawing without polling (pick index, renderer). Each call comes
// after the change is made. An observer reads the drawing's store but must
// not change the drawing from inside a notification.
class DrawingObserver {
  public:
    virtual ~DrawingObserver() = default;

    virtual void GraphicAdded(GraphicId /*id*/) {}
    virtual void GraphicChanged(GraphicId /*id*/, GraphicChange /*change*/) {}
    // The record is already gone.
    virtual void GraphicDeleted(GraphicId /*id*/) {}
    virtual void GraphicHighlighted(GraphicId /*id*/, bool /*on*/) {}
    // Graphic.Draw: view is null for "every view".
    virtual void GraphicDrawn(GraphicId /*id*/, const ViewPtr& /*view*/) {}
};

}  // namespace korvane::host
