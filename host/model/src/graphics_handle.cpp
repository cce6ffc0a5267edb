/*
 * Implements the collection handles over a drawing's graphics. GraphicsHandle reads the members of
 * one owner from the store on every call. GraphicSetHandle either keeps its own list of IDs or, in
 * selection mode, reads and edits the drawing's live selection. Each method first resolves the
 * state through State(), so it works on the current store rather than on a snapshot. ItemOf gives
 * both classes one bounds check and one error text.
 */
#include "drawing_state.h"
#include "host_model/host_error.h"
#include "object_handles.h"

namespace korvane::host {

namespace {

// Checks index against ids and wraps the chosen ID in a handle from the state. For a list of 3,
// index 3 or -1 raises HostError naming the collection and "holds 3".
GraphicPtr ItemOf(DrawingState& state, const std::vector<GraphicId>& ids, std::int32_t index,
                  const std::string& collection) {
    // The negative test comes before the cast, so -1 is rejected instead of wrapping to a huge
    // size_t.
    if (index < 0 || static_cast<std::size_t>(index) >= ids.size()) {
        throw HostError("index " + std::to_string(index) + " is out of range: " + collection +
                        " holds " + std::to_string(ids.size()));
    }
    return state.Handle(ids[static_cast<std::size_t>(index)]);
}

// Names the collection for error text: kNoGraphic gives "the drawing", and owner 7 gives "the
// child list of graphic 7".
std::string CollectionName(GraphicId owner) {
    return owner == kNoGraphic ? "the drawing"
                               : "the child list of graphic " + std::to_string(owner);
}

}  // namespace

// Count, Item, GraphicFromID and Parent call RequireOwner before reading the store; Add,
// AddCircle, Query and Clear pass owner_ straight to the state call.
std::int32_t GraphicsHandle::Count() {
    const auto state = State();
    state->RequireOwner(owner_);
    return static_cast<std::int32_t>(state->Store().Members(owner_).size());
}

GraphicPtr GraphicsHandle::Item(std::int32_t index) {
    const auto state = State();
    state->RequireOwner(owner_);
    return ItemOf(*state, state->Store().Members(owner_), index, CollectionName(owner_));
}

GraphicPtr GraphicsHandle::Add(std::int32_t kind, const std::string& regenProgId) {
    const auto state = State();
    return state->Handle(state->AddGraphic(owner_, kind, regenProgId));
}

GraphicPtr GraphicsHandle::AddCircle(double cx, double cy, double cz, double px, double py,
                                     double pz) {
    const auto state = State();
    return state->Handle(state->AddCircle(owner_, {cx, cy, cz}, {px, py, pz}));
}

GraphicPtr GraphicsHandle::GraphicFromID(std::int32_t id) {
    const auto state = State();
    state->RequireOwner(owner_);
    // An ID that is not in the store gives null, not an error. The test is made against the whole
    // store, not only owner_'s members.
    if (!state->Store().Contains(id)) return nullptr;
    return state->Handle(id);
}

GraphicPtr GraphicsHandle::Parent() {
    const auto state = State();
    state->RequireOwner(owner_);
    // The top level has no parent graphic, so it gives null there.
    return owner_ == kNoGraphic ? nullptr : state->Handle(owner_);
}

GraphicSetPtr GraphicsHandle::Query(const std::string& condition) {
    const auto state = State();
    // The set holds the IDs the query returned at this moment; later changes to the drawing do not
    // update it.
    return std::make_shared<GraphicSetHandle>(WeakState(), state->Query(owner_, condition));
}

void GraphicsHandle::Clear(std::int32_t flags) {
    State()->Clear(owner_, flags);
}

std::shared_ptr<GraphicSetHandle> GraphicSetHandle::ForSelection(
    std::weak_ptr<DrawingState> state) {
    // Starts with an empty list; ids_ stays unused while selection_ is set, because Ids reads the
    // selection instead.
    auto set = std::make_shared<GraphicSetHandle>(std::move(state), std::vector<GraphicId>{});
    set->selection_ = true;
    return set;
}

std::vector<GraphicId> GraphicSetHandle::Ids() {
    // In selection mode each call takes a fresh copy of the drawing's selection, so Count and Item
    // see selections made elsewhere.
    return selection_ ? State()->Selection() : ids_;
}

std::int32_t GraphicSetHandle::Count() {
    return static_cast<std::int32_t>(Ids().size());
}

GraphicPtr GraphicSetHandle::Item(std::int32_t index) {
    const auto state = State();
    return ItemOf(*state, Ids(), index, selection_ ? "the selection" : "the set");
}

void GraphicSetHandle::Add(const GraphicPtr& graphic) {
    const GraphicId id = IdOf(graphic, "graphic to add to the set");
    if (selection_) {
        // In selection mode, adding selects the graphic in the drawing. A plain set appends the ID
        // without checking for duplicates.
        State()->Select(id);
    } else {
        ids_.push_back(id);
    }
}

GraphicPtr GraphicSetHandle::Remove(std::int32_t index) {
    const auto state = State();
    // The IDs are copied once, so the entry checked by ItemOf is the one removed. ItemOf throws on
    // a bad index before Deselect or erase runs.
    const std::vector<GraphicId> ids = Ids();
    GraphicPtr graphic = ItemOf(*state, ids, index, selection_ ? "the selection" : "the set");
    if (selection_) {
        state->Deselect(ids[static_cast<std::size_t>(index)]);
    } else {
        ids_.erase(ids_.begin() + index);
    }
    return graphic;
}

void GraphicSetHandle::Clear() {
    if (!selection_) {
        ids_.clear();
        return;
    }
    const auto state = State();
    // The selection is copied first, because Deselect changes the list being walked.
    const std::vector<GraphicId> ids = state->Selection();
    for (GraphicId id : ids) state->Deselect(id);
}

}  // namespace korvane::host
