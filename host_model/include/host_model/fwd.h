#pragma once

// Forward declarations of the host's object model. Host objects are shared
// handles: a component may keep one only for the length of a call (a tool
// keeps its application and tool events from Initialize to its end).

#include <memory>

namespace korvane {

class IApplication;
class IDrawing;
class IGraphics;
class IGraphic;
class IVertices;
class IVertex;
class IProperties;
class IProperty;
class IGraphicSet;
class IPickList;
class IPickItem;
class IView;
class ITies;
class ITie;
class ITieParameter;
class ITieMethod;
class IUndoRecord;
class IToolEvents;
class IToolContext;
class ILayer;
class IRegenMethodInfo;

using ApplicationPtr = std::shared_ptr<IApplication>;
using DrawingPtr = std::shared_ptr<IDrawing>;
using GraphicsPtr = std::shared_ptr<IGraphics>;
using GraphicPtr = std::shared_ptr<IGraphic>;
using VerticesPtr = std::shared_ptr<IVertices>;
using VertexPtr = std::shared_ptr<IVertex>;
using PropertiesPtr = std::shared_ptr<IProperties>;
using PropertyPtr = std::shared_ptr<IProperty>;
using GraphicSetPtr = std::shared_ptr<IGraphicSet>;
using PickListPtr = std::shared_ptr<IPickList>;
using PickItemPtr = std::shared_ptr<IPickItem>;
using ViewPtr = std::shared_ptr<IView>;
using TiesPtr = std::shared_ptr<ITies>;
using TiePtr = std::shared_ptr<ITie>;
using TieParameterPtr = std::shared_ptr<ITieParameter>;
using TieMethodPtr = std::shared_ptr<ITieMethod>;
using UndoRecordPtr = std::shared_ptr<IUndoRecord>;
using ToolEventsPtr = std::shared_ptr<IToolEvents>;
using ToolContextPtr = std::shared_ptr<IToolContext>;
using LayerPtr = std::shared_ptr<ILayer>;
using RegenMethodInfoPtr = std::shared_ptr<IRegenMethodInfo>;

class ITool;

}  // namespace korvane
