#pragma once

#include <string>

#include "host_model/fwd.h"

namespace korvane {

// One open drawing. Every operation may raise HostError.
class IDrawing {
  public:
    virtual ~IDrawing() = default;

    virtual ApplicationPtr Application() = 0;
    // The drawing's top-level graphics.
    virtual GraphicsPtr Graphics() = 0;
    // Drawing properties: "TileMode" (1 model space, 0 paper space),
    // "LinearUnitName", "PaperLinearUnitName", ...
    virtual PropertiesPtr Properties() = 0;
    // The selected graphics; removing an item takes it out of the selection.
    virtual GraphicSetPtr Selection() = 0;
    virtual TiesPtr Ties() = 0;
    virtual LayerPtr ActiveLayer() = 0;
    virtual ViewPtr ActiveView() = 0;
    // Starts one undo step with the given name; the graphics added to it are
    // removed together by the host's undo once the record is closed.
    virtual UndoRecordPtr AddUndoRecord(const std::string& name) = 0;
};

// One step of the host's undo.
class IUndoRecord {
  public:
    virtual ~IUndoRecord() = default;
    virtual void AddGraphic(const GraphicPtr& graphic) = 0;
    virtual void Close() = 0;
};

}  // namespace korvane
