/*
 * Gives callers a drawing object that forwards to the shared DrawingState. Each accessor builds a
 * fresh handle over that state, with kNoGraphic standing for the drawing's top level. The User
 * methods act as a person working in the drawing would. Each makes its change and then flushes the
 * pending tie updates, so that tie servers have moved the tied graphics before the call returns.
 */
#include "host/model/drawing.h"

#include "drawing_state.h"
#include "host_model/host_error.h"
#include "object_handles.h"

namespace korvane::host {

Drawing::Drawing(std::shared_ptr<DrawingState> state) : state_(std::move(state)) {}

Drawing::~Drawing() = default;

ApplicationPtr Drawing::Application() {
    return state_->ApplicationObject();
}

// kNoGraphic asks for the drawing's top-level collection rather than for a graphic's children.
GraphicsPtr Drawing::Graphics() {
    return std::make_shared<GraphicsHandle>(state_, kNoGraphic);
}

PropertiesPtr Drawing::Properties() {
    return std::make_shared<PropertiesHandle>(state_, kNoGraphic);
}

GraphicSetPtr Drawing::Selection() {
    return GraphicSetHandle::ForSelection(state_);
}

TiesPtr Drawing::Ties() {
    return std::make_shared<TiesHandle>(state_);
}

LayerPtr Drawing::ActiveLayer() {
    return std::make_shared<LayerHandle>(state_->ActiveLayer());
}

ViewPtr Drawing::ActiveView() {
    return state_->ActiveView();
}

// Opens a new undo step and wraps its serial. The step stays open, and so cannot be undone, until
// it is closed.
UndoRecordPtr Drawing::AddUndoRecord(const std::string& name) {
    return std::make_shared<UndoRecordHandle>(state_, state_->Undo().Open(name));
}

const GraphicStore& Drawing::Store() const {
    return state_->Store();
}

const TieStore& Drawing::TieTable() const {
    return state_->Ties();
}

const UndoLog& Drawing::UndoSteps() const {
    return state_->Undo();
}

void Drawing::AddObserver(DrawingObserver& observer) {
    state_->AddObserver(observer);
}

void Drawing::RemoveObserver(DrawingObserver& observer) {
    state_->RemoveObserver(observer);
}

// Require raises for an unknown or deleted ID before any handle is made.
GraphicPtr Drawing::Graphic(GraphicId id) {
    state_->Require(id);
    return state_->Handle(id);
}

GraphicId Drawing::AddGraphicOfType(GraphicId owner, std::int32_t kind,
                                    const std::string& typeName) {
    return state_->AddPlain(owner, kind, typeName);
}

void Drawing::SetCircle(GraphicId id, const CircleGeometry& circle) {
    state_->SetCircle(id, circle);
}

void Drawing::ReserveVertices(GraphicId id, std::size_t count) {
    state_->Require(id).vertices.reserve(count);
}

void Drawing::RegisterKind(std::int32_t kind, const std::string& typeName) {
    state_->RegisterKind(kind, typeName);
}

void Drawing::SetActiveView(ViewPtr view) {
    state_->SetActiveView(std::move(view));
}

void Drawing::AddLayer(const std::string& name) {
    state_->AddLayer(name);
}

void Drawing::SetActiveLayer(const std::string& name) {
    state_->SetActiveLayer(name);
}

const std::vector<std::string>& Drawing::LayerNames() const {
    return state_->Layers();
}

const std::string& Drawing::ActiveLayerName() const {
    return state_->ActiveLayer();
}

void Drawing::Select(GraphicId id) {
    state_->Select(id);
}

void Drawing::ClearSelection() {
    // Works on a copy because Deselect erases from the same vector that the loop would otherwise
    // be walking.
    const std::vector<GraphicId> ids = state_->Selection();
    for (GraphicId id : ids) state_->Deselect(id);
}

const std::vector<GraphicId>& Drawing::SelectedIds() const {
    return state_->Selection();
}

void Drawing::LockRegen(GraphicId id) {
    state_->LockRegen(id, true);
}

void Drawing::UnlockRegen(GraphicId id) {
    state_->LockRegen(id, false);
}

void Drawing::FlushTieUpdates() {
    state_->FlushTieUpdates();
}

std::vector<GraphicId> Drawing::PendingTieUpdates() const {
    return state_->PendingTieUpdates();
}

void Drawing::MarkTieUpdate(GraphicId id) {
    state_->MarkTieUpdate(id);
}

void Drawing::UserMove(GraphicId id, double dx, double dy, double dz) {
    Graphic(id)->Move(dx, dy, dz);
    FlushTieUpdates();
}

void Drawing::UserMoveVertex(GraphicId id, std::int32_t index, double x, double y) {
    // One change, so that a tie server hears of the drag once.
    VertexRecord moved = state_->ReadVertex(id, index);
    moved.x = x;
    moved.y = y;
    state_->WriteVertex(id, index, moved);
    FlushAndRebuild(id);
}

void Drawing::UserSetProperty(GraphicId id, const std::string& name, const Variant& value) {
    state_->WriteProperty(id, name, value);
    FlushAndRebuild(id);
}

// The ties first, so that the graphic is rebuilt with its tied graphics
// already where the tie servers put them; a graphic that a tie server
// rebuilt meanwhile is not rebuilt twice.
void Drawing::FlushAndRebuild(GraphicId id) {
    // regenCalls is read before the flush. If it is unchanged afterwards, no tie server rebuilt
    // the graphic in the meantime.
    const std::int32_t rebuilt = state_->Store().Find(id)->regenCalls;
    FlushTieUpdates();
    const GraphicRecord* record = state_->Store().Find(id);
    // The graphic may have been deleted during the flush, and only parametric graphics are
    // rebuilt.
    if (record != nullptr && record->IsParametric() && record->regenCalls == rebuilt) {
        state_->Regen(id);
    }
}

void Drawing::UserDelete(GraphicId id) {
    // Deleting a subject of a tie queues no update for it, since Delete drops it from the pending
    // list. The flush serves the other graphics that are still pending.
    state_->Delete(id);
    FlushTieUpdates();
}

std::vector<GraphicId> Drawing::UserCopy(const std::vector<GraphicId>& ids, double dx, double dy,
                                         double dz) {
    std::vector<GraphicId> copies = state_->Copy(ids, {dx, dy, dz});
    FlushTieUpdates();
    return copies;
}

// Returns the name of the undone step, or nothing when no closed step is left. Either way, pending
// tie updates are flushed.
std::optional<std::string> Drawing::Undo() {
    std::optional<std::string> step = state_->UndoLastStep();
    FlushTieUpdates();
    return step;
}

}  // namespace korvane::host
