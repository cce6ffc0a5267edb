#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "affine_map.h"
#include "component_host.h"
#include "host/model/drawing_observer.h"
#include "host/model/graphic_store.h"
#include "host/model/property_bag.h"
#include "host/model/tie_store.h"
#include "host/model/undo_log.h"
#include "host_model/fwd.h"

namespace korvane::host {

class Drawing;

// The working of one drawing, shared by the host-side Drawing and every
// object-model handle. Every operation checks its arguments first and
// raises HostError before changing anything. No reference into the store is
// held across a component call: a component may change the drawing, even
// delete the graphic it was called for.
class DrawingState : public std::enable_shared_from_this<DrawingState> {
  public:
    DrawingState(std::shared_ptr<ComponentHost> components,
                 std::weak_ptr<IApplication> application);
    void AttachFacade(std::weak_ptr<Drawing> facade) { facade_ = std::move(facade); }

    // Objects handed to components.
    DrawingPtr DrawingObject();
    ApplicationPtr ApplicationObject();
    GraphicPtr Handle(GraphicId id);
    ComponentHost& Components() { return *components_; }

    // Lookup: raises "graphic 12 was deleted" or "there is no graphic 12".
    GraphicRecord& Require(GraphicId id);
    void RequireOwner(GraphicId owner);
    const GraphicStore& Store() const { return store_; }
    const TieStore& Ties() const { return ties_; }
    UndoLog& Undo() { return undo_; }

    // Creation and deletion.
    GraphicId AddGraphic(GraphicId owner, std::int32_t kind, const std::string& regenProgId);
    GraphicId AddCircle(GraphicId owner, const Point3& centre, const Point3& onCircle);
    GraphicId AddPlain(GraphicId owner, std::int32_t kind, const std::string& typeName);
    void SetCircle(GraphicId id, const CircleGeometry& circle);
    void RegisterKind(std::int32_t kind, const std::string& typeName);
    // Deletes the graphic with its children; then its tie pairs are removed
    // and each pair's server gets DeleteTie.
    void Delete(GraphicId id);
    // Deletes the members of a collection; kClearKeepData keeps "DATA" ones.
    void Clear(GraphicId owner, std::int32_t flags);

    // Geometry. Index -1 is the reference point.
    static constexpr std::int32_t kReferencePoint = -1;
    // Moves the graphic with its children; raises, changing nothing, when a
    // coordinate would leave the drawing's range.
    void Transform(GraphicId id, const AffineMap& map);
    // What Transform checks, without the change; `what` names the operation
    // in the message.
    void RequireTransformable(GraphicId id, const AffineMap& map,
                              const char* what = "moving a graphic");
    std::int32_t AddVertex(GraphicId id, const VertexRecord& vertex);
    VertexRecord ReadVertex(GraphicId id, std::int32_t index);
    void WriteVertex(GraphicId id, std::int32_t index, const VertexRecord& vertex);
    void SetClosed(GraphicId id, bool closed);
    bool HasReferencePoint(GraphicId id, bool create);
    void SetPlacement(GraphicId id, const Placement& placement);

    // Attributes and display.
    void SetSkip(GraphicId id, bool skip);
    void SetName(GraphicId id, const std::string& name);
    void SetChildFlag(GraphicId id, bool on);
    void SetLayer(GraphicId id, const std::string& layer);
    void Highlight(GraphicId id, bool on);
    void Draw(GraphicId id, const ViewPtr& view);

    // Properties of a graphic, or of the drawing for kNoGraphic.
    Variant ReadProperty(GraphicId owner, const std::string& name);
    void WriteProperty(GraphicId owner, const std::string& name, const Variant& value);
    const PropertyBag& Properties(GraphicId owner);

    // Regen.
    void Regen(GraphicId id);
    void RegenDone(GraphicId id);
    void LockRegen(GraphicId id, bool lock);

    // "Type=NAME" over the members of a collection.
    std::vector<GraphicId> Query(GraphicId owner, const std::string& condition);

    // Selection, layers, view.
    const std::vector<GraphicId>& Selection() const { return selection_; }
    void Select(GraphicId id);
    void Deselect(GraphicId id);
    const std::vector<std::string>& Layers() const { return layers_; }
    const std::string& ActiveLayer() const { return activeLayer_; }
    void AddLayer(const std::string& name);
    void SetActiveLayer(const std::string& name);
    void RequireLayer(const std::string& name) const;
    void SetActiveView(ViewPtr view) { activeView_ = std::move(view); }
    ViewPtr ActiveView();

    // Ties. AddTie returns the forward tie's serial.
    std::int64_t AddTie(const std::string& serverProgId, GraphicId subject, GraphicId subordinate);
    TieRecord& RequireTie(std::int64_t serial);
    std::int64_t RequireTie(GraphicId subject, GraphicId subordinate);
    void FlushTieUpdates();
    const std::vector<GraphicId>& PendingTieUpdates() const { return pendingTieUpdates_; }
    // Marks the graphic for an update of the ties whose subject it is, once.
    void MarkTieUpdate(GraphicId id);

    // User-level operations.
    std::vector<GraphicId> Copy(const std::vector<GraphicId>& ids, const Point3& offset);
    std::optional<std::string> UndoLastStep();

    void AddObserver(DrawingObserver& observer);
    void RemoveObserver(DrawingObserver& observer);

  private:
    GraphicId Insert(GraphicRecord record);
    void Changed(GraphicId id, GraphicChange change);
    void NotifyAdded(GraphicId id);
    void NotifyObservers(const std::function<void(DrawingObserver&)>& notify);
    PropertyBag& MutableProperties(GraphicId owner);

    void DeclareRegenProperties(GraphicId id, const std::string& progId);
    void NotifyNewGraphic(GraphicId id, const std::string& progId, bool copy);
    void CallDeleteTie(const TieRecord& forward, const std::vector<GraphicId>& removed);
    void CallCopyTie(const TieRecord& forward, GraphicId subjectCopy, GraphicId subordinateCopy);
    GraphicId CopyRecord(GraphicId sourceId, GraphicId owner,
                         std::map<GraphicId, GraphicId>& copies);

    std::shared_ptr<ComponentHost> components_;
    std::weak_ptr<IApplication> application_;
    std::weak_ptr<Drawing> facade_;

    GraphicStore store_;
    TieStore ties_;
    UndoLog undo_;
    PropertyBag properties_;
    std::map<std::int32_t, std::string> kinds_;
    std::vector<GraphicId> selection_;
    std::vector<std::string> layers_;
    std::string activeLayer_;
    ViewPtr activeView_;
    std::vector<DrawingObserver*> observers_;
    std::vector<GraphicId> pendingTieUpdates_;
};

}  // namespace korvane::host
