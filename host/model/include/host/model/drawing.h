#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/model/drawing_observer.h"
#include "host/model/graphic_record.h"
#include "host/model/graphic_store.h"
#include "host/model/tie_store.h"
#include "host/model/undo_log.h"
#include "host_model/drawing.h"

namespace korvane::host {

class DrawingState;

// One drawing of the stand-in host: the object model's Drawing for the
// components, and the host-side operations that the tool host, the session
// runner, the renderer and the tests use. Made by the Application.
class Drawing final : public IDrawing {
  public:
    explicit Drawing(std::shared_ptr<DrawingState> state);
    ~Drawing() override;
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    ApplicationPtr Application() override;
    GraphicsPtr Graphics() override;
    PropertiesPtr Properties() override;
    GraphicSetPtr Selection() override;
    TiesPtr Ties() override;
    LayerPtr ActiveLayer() override;
    // Raises HostError while no view is set (SetActiveView).
    ViewPtr ActiveView() override;
    UndoRecordPtr AddUndoRecord(const std::string& name) override;

    // Reading: the graphics, the ties, the undo steps. Observers are told of
    // every change after it is made; the caller keeps an observer alive
    // until it removes it.
    const GraphicStore& Store() const;
    const TieStore& TieTable() const;
    const UndoLog& UndoSteps() const;
    void AddObserver(DrawingObserver& observer);
    void RemoveObserver(DrawingObserver& observer);
    // The object-model handle of a graphic; raises HostError when it does
    // not exist.
    GraphicPtr Graphic(GraphicId id);

    // Set-up.
    // A plain graphic of any type name ("DATA", "ARC", "KRV50Polyline", ...)
    // under the owner (kNoGraphic: top level); no regen method is involved.
    GraphicId AddGraphicOfType(GraphicId owner, std::int32_t kind, const std::string& typeName);
    // Gives a graphic circle, ellipse or arc geometry; vertex 0 becomes its
    // centre.
    void SetCircle(GraphicId id, const CircleGeometry& circle);
    // Room for the vertices a builder is about to add, so that the list holds
    // just those rather than growing by doubling; a drawing keeps many small
    // graphics. Raises HostError when the graphic does not exist.
    void ReserveVertices(GraphicId id, std::size_t count);
    // Lets Graphics.Add make plain graphics of another kind code.
    void RegisterKind(std::int32_t kind, const std::string& typeName);
    void SetActiveView(ViewPtr view);
    // Layers: "0" exists from the start and is active.
    void AddLayer(const std::string& name);
    void SetActiveLayer(const std::string& name);
    const std::vector<std::string>& LayerNames() const;
    const std::string& ActiveLayerName() const;
    void Select(GraphicId id);
    void ClearSelection();
    const std::vector<GraphicId>& SelectedIds() const;
    // While a graphic holds a host lock, RegenLocked reads true and
    // Graphic.Regen does not call its regen method. Locks count.
    void LockRegen(GraphicId id);
    void UnlockRegen(GraphicId id);
    // Idle calls: the flags of every IApplication::Idle call are kept by the
    // application.

    // Tie updates. A change to a graphic that is the subject of ties (moved,
    // a vertex set or added, a property written) while no regen method or
    // tie server call runs marks it; FlushTieUpdates then calls UpdateTie
    // once per tie whose subject it is, in marking order. The tool host and
    // the session runner flush after each user step and tool callback.
    void FlushTieUpdates();
    std::vector<GraphicId> PendingTieUpdates() const;
    // Marks a graphic that the user changed through a component (a property
    // page written back into it), whose writes the marking above does not
    // see.
    void MarkTieUpdate(GraphicId id);

    // What a user does by hand; each flushes the tie updates it causes. A
    // parametric graphic whose vertex or property the user set is rebuilt
    // after that unless a tie server rebuilt it meanwhile, so that it shows
    // the change even when no tie server regenerates it (a beam whose E
    // changed, a beam stretched by its end).
    void UserMove(GraphicId id, double dx, double dy, double dz);
    void UserMoveVertex(GraphicId id, std::int32_t index, double x, double y);
    void UserSetProperty(GraphicId id, const std::string& name, const Variant& value);
    void UserDelete(GraphicId id);
    // Copies the graphics (with their children) into their own collections,
    // moved by the offset, and records the copies as the closed undo step
    // "Copy". Regen methods get OnNewGraphic(copy, true) and OnCopyGraphic;
    // each tie pair with both ends copied gets CopyTie, whose server makes
    // the new tie. Returns the copies' IDs in the order of ids.
    std::vector<GraphicId> UserCopy(const std::vector<GraphicId>& ids, double dx, double dy,
                                    double dz);
    // Undoes the newest closed undo step: deletes what it added that still
    // exists, newest first, each through the ordinary delete (DeleteTie and
    // all). Returns the step's name, or nothing when there is no step.
    std::optional<std::string> Undo();

  private:
    void FlushAndRebuild(GraphicId id);

    std::shared_ptr<DrawingState> state_;
};

}  // namespace korvane::host
