/*
 * VerticesHandle and VertexHandle address vertices by graphic id and index and keep no copy. Each
 * call reaches the store through State(), so reads show the store as it is at that moment. Writes
 * go through Update, which reads the whole record, changes one field and writes it back.
 */
#include "drawing_state.h"
#include "host_model/host_error.h"
#include "object_handles.h"

namespace korvane::host {

std::int32_t VerticesHandle::Count() {
    return static_cast<std::int32_t>(State()->Require(id_).vertices.size());
}

VertexPtr VerticesHandle::Item(std::int32_t index) {
    const std::size_t count = State()->Require(id_).vertices.size();
    // For a graphic with 3 vertices, index 3 or -1 throws and reports the count.
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        throw HostError("graphic " + std::to_string(id_) + " has no vertex " +
                        std::to_string(index) + " (it has " + std::to_string(count) + ")");
    }
    return std::make_shared<VertexHandle>(WeakState(), id_, index);
}

VertexPtr VerticesHandle::Add(double x, double y, double z, Bool16 penDown) {
    // The new vertex's handle uses the index that AddVertex returns.
    const std::int32_t index = State()->AddVertex(id_, VertexRecord{x, y, z, IsTrue(penDown)});
    return std::make_shared<VertexHandle>(WeakState(), id_, index);
}

void VerticesHandle::CloseFigure() {
    State()->SetClosed(id_, true);
}

// World and drawing coordinates coincide in plan drawings: the flag only
// has to be accepted.
void VerticesHandle::SetUseWorld(Bool16 /*useWorld*/) {
    State()->Require(id_);
}

double VertexHandle::X() {
    return State()->ReadVertex(id_, index_).x;
}
double VertexHandle::Y() {
    return State()->ReadVertex(id_, index_).y;
}
double VertexHandle::Z() {
    return State()->ReadVertex(id_, index_).z;
}

template <class Change>
void VertexHandle::Update(Change&& change) {
    // Holds the state once so the read and the write go to the same state.
    const auto state = State();
    // Copies the whole record so that the fields the change leaves alone are written back as they
    // were.
    VertexRecord vertex = state->ReadVertex(id_, index_);
    change(vertex);
    state->WriteVertex(id_, index_, vertex);
}

void VertexHandle::SetX(double x) {
    Update([x](VertexRecord& v) { v.x = x; });
}
void VertexHandle::SetY(double y) {
    Update([y](VertexRecord& v) { v.y = y; });
}
void VertexHandle::SetZ(double z) {
    Update([z](VertexRecord& v) { v.z = z; });
}

Bool16 VertexHandle::PenDown() {
    return ToBool16(State()->ReadVertex(id_, index_).penDown);
}

void VertexHandle::SetPenDown(Bool16 penDown) {
    Update([penDown](VertexRecord& v) { v.penDown = IsTrue(penDown); });
}

}  // namespace korvane::host
