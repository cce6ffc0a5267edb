/*
 * Implements the object-model handle for one graphic. A handle holds only a weak reference to the
 * drawing's state and the graphic's ID. Each method first obtains the state, which raises once the
 * drawing is closed. It then either looks up the record through Require, which raises for a
 * deleted or unknown graphic, or delegates to a DrawingState operation that checks its own
 * arguments. Handles for properties, vertices and member graphics are created fresh on each call,
 * with the same weak state and ID.
 */
#include <cmath>

#include "coordinate_range.h"
#include "drawing_state.h"
#include "host_model/host_error.h"
#include "object_handles.h"

namespace korvane::host {

// Locking the weak reference is how every handle learns that the drawing is gone.
std::shared_ptr<DrawingState> StateRef::State() const {
    std::shared_ptr<DrawingState> state = state_.lock();
    if (!state) throw HostError("the drawing is closed");
    return state;
}

// Turns a handle argument into its ID. A null handle raises with the role named in the message,
// and ID itself raises for a deleted graphic.
GraphicId IdOf(const GraphicPtr& graphic, const char* role) {
    if (!graphic) throw HostError(std::string("no graphic was given as the ") + role);
    return graphic->ID();
}

std::int32_t GraphicHandle::ID() {
    // The existence check makes a handle to a deleted graphic raise instead of returning a dead
    // ID.
    State()->Require(id_);
    return id_;
}

std::string GraphicHandle::TypeName() {
    return State()->Require(id_).typeName;
}

DrawingPtr GraphicHandle::Drawing() {
    // The state is kept in a local so that it stays alive across both calls.
    const auto state = State();
    state->Require(id_);
    return state->DrawingObject();
}

ApplicationPtr GraphicHandle::Application() {
    const auto state = State();
    state->Require(id_);
    return state->ApplicationObject();
}

PropertiesPtr GraphicHandle::Properties() {
    State()->Require(id_);
    // The new handle is created only after the check; it shares the weak state and checks again
    // each time it is used.
    return std::make_shared<PropertiesHandle>(WeakState(), id_);
}

VerticesPtr GraphicHandle::Vertices() {
    State()->Require(id_);
    return std::make_shared<VerticesHandle>(WeakState(), id_);
}

GraphicsPtr GraphicHandle::Graphics() {
    State()->Require(id_);
    return std::make_shared<GraphicsHandle>(WeakState(), id_);
}

void GraphicHandle::Move(double dx, double dy, double dz) {
    // Only the deltas are checked here. Transform then checks the moved coordinates against the
    // range.
    RequireFinite({dx, dy, dz}, "Move");
    State()->Transform(id_, AffineMap::Translation(dx, dy, dz));
}

void GraphicHandle::Rotate(double angle, double ax, double ay, double az, double cx, double cy,
                           double cz) {
    RequireFinite({angle, ax, ay, az, cx, cy, cz}, "Rotate");
    State()->Transform(id_, AffineMap::Rotation(angle, {ax, ay, az}, {cx, cy, cz}));
}

void GraphicHandle::Scale(double sx, double sy, double sz, std::optional<Point3> centre) {
    RequireFinite({sx, sy, sz}, "Scale");
    const auto state = State();
    const GraphicRecord& record = state->Require(id_);
    // The scaling centre is chosen in this order: the given centre, which must be in range;
    // otherwise the first vertex; otherwise a default-constructed Point3. For example, without a
    // centre, a figure whose first vertex is (2,3,0) keeps that vertex in place.
    Point3 about;
    if (centre) {
        RequireCoordinates({centre->x, centre->y, centre->z}, "Scale");
        about = *centre;
    } else if (!record.vertices.empty()) {
        const VertexRecord& first = record.vertices.front();
        about = {first.x, first.y, first.z};
    }
    state->Transform(id_, AffineMap::Scaling(sx, sy, sz, about));
}

void GraphicHandle::Regen() {
    State()->Regen(id_);
}

void GraphicHandle::Draw(const ViewPtr& view) {
    State()->Draw(id_, view);
}

void GraphicHandle::Highlight(Bool16 on) {
    State()->Highlight(id_, IsTrue(on));
}

// Every flag deletes the same way: the stand-in keeps no deleted graphics.
void GraphicHandle::Delete(std::int32_t /*flags*/) {
    State()->Delete(id_);
}

void GraphicHandle::SetLayer(const LayerPtr& layer) {
    // A null layer raises here. The layer's name is checked by DrawingState::SetLayer.
    if (!layer) throw HostError("SetLayer needs a layer");
    State()->SetLayer(id_, layer->Name());
}

Bool16 GraphicHandle::RegenLocked() {
    return ToBool16(State()->Require(id_).RegenLocked());
}

void GraphicHandle::RegenDone() {
    State()->RegenDone(id_);
}

VertexPtr GraphicHandle::ReferencePoint(Bool16 create) {
    // Returns null when there is no reference point and create is false. Otherwise it returns a
    // vertex handle on index -1.
    if (!State()->HasReferencePoint(id_, IsTrue(create))) return nullptr;
    return std::make_shared<VertexHandle>(WeakState(), id_, DrawingState::kReferencePoint);
}

void GraphicHandle::SetChildFlag(Bool16 on) {
    State()->SetChildFlag(id_, IsTrue(on));
}

Bool16 GraphicHandle::Closed() {
    return ToBool16(State()->Require(id_).closed);
}

void GraphicHandle::SetClosed(Bool16 closed) {
    State()->SetClosed(id_, IsTrue(closed));
}

Bool16 GraphicHandle::Skip() {
    return ToBool16(State()->Require(id_).skip);
}

void GraphicHandle::SetSkip(Bool16 skip) {
    State()->SetSkip(id_, IsTrue(skip));
}

std::string GraphicHandle::Name() {
    return State()->Require(id_).Name();
}

void GraphicHandle::SetName(const std::string& name) {
    State()->SetName(id_, name);
}

Placement GraphicHandle::GetPlacement() {
    return State()->Require(id_).PlacementOrIdentity();
}

void GraphicHandle::SetPlacement(const Placement& placement) {
    State()->SetPlacement(id_, placement);
}

std::vector<double> GraphicHandle::CircleDefinition() {
    const GraphicRecord& record = State()->Require(id_);
    // Only records with circle geometry have a definition. Its nine values are copied into a
    // vector.
    if (!record.circle) {
        throw HostError("graphic " + std::to_string(id_) + " is a " + record.typeName +
                        ", not a circle, ellipse or arc: it has no circle definition");
    }
    const auto definition = record.circle->Definition();
    return {definition.begin(), definition.end()};
}

}  // namespace korvane::host
