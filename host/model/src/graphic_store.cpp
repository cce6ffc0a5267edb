/*
 * Keeps graphic records in a vector indexed by ID minus one. A deleted record leaves a null slot,
 * so lookup stays direct and IDs from the only-increasing counter are not reused. Each record
 * lists its children's IDs, top-level graphics are listed separately, and parametric records are
 * also grouped by regen prog ID. Insert assigns the next ID and links the record into its owner's
 * members. Subtree walks a graphic's descendants depth first, and Erase unlinks a graphic and
 * clears the slots of its whole subtree.
 */
#include "host/model/graphic_store.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "host_model/host_error.h"

namespace korvane::host {

namespace {
// The empty list returned for an owner that does not exist.
const std::vector<GraphicId> kNoMembers;
}

const GraphicRecord* GraphicStore::Find(GraphicId id) const {
    // An ID below 1, an ID beyond the last slot, or the ID of a deleted slot all give null.
    if (id < 1 || static_cast<std::size_t>(id) > records_.size()) return nullptr;
    return records_[static_cast<std::size_t>(id) - 1].get();
}

GraphicRecord* GraphicStore::FindMutable(GraphicId id) {
    // Reuses the const lookup so that the bounds rules live in one place.
    return const_cast<GraphicRecord*>(std::as_const(*this).Find(id));
}

std::vector<const GraphicRecord*> GraphicStore::Records() const {
    std::vector<const GraphicRecord*> all;
    // size_ counts only live records, so it is the exact size of the result.
    all.reserve(size_);
    for (const auto& record : records_) {
        if (record) all.push_back(record.get());
    }
    return all;
}

const std::vector<GraphicId>& GraphicStore::Members(GraphicId owner) const {
    // kNoGraphic stands for the drawing's top level.
    if (owner == kNoGraphic) return topLevel_;
    const GraphicRecord* record = Find(owner);
    return record == nullptr ? kNoMembers : record->children;
}

std::vector<GraphicId>& GraphicStore::MutableMembers(GraphicId owner) {
    if (owner == kNoGraphic) return topLevel_;
    GraphicRecord* record = FindMutable(owner);
    // Unlike Members, this raises for a missing owner. Inserting under an unknown or deleted owner
    // therefore fails before an ID is consumed.
    if (record == nullptr) throw HostError("there is no graphic " + std::to_string(owner));
    return record->children;
}

GraphicRecord& GraphicStore::Insert(GraphicRecord record) {
    // The limit is checked before an ID is taken, so the counter never wraps.
    if (nextId_ == std::numeric_limits<GraphicId>::max()) {
        throw HostError("the drawing has used up its graphic IDs");
    }
    std::vector<GraphicId>& members = MutableMembers(record.parent);
    record.id = nextId_++;
    members.push_back(record.id);
    const GraphicId id = record.id;
    // Parametric records are also indexed under their regen prog ID. Erase removes them from that
    // index.
    if (record.IsParametric()) parametric_[record.RegenProgId()].insert(id);
    // Appending keeps slot id-1 for this record, because IDs are handed out in the same order the
    // slots are added.
    records_.push_back(std::make_unique<GraphicRecord>(std::move(record)));
    ++size_;
    return *records_.back();
}

std::vector<GraphicId> GraphicStore::Subtree(GraphicId id) const {
    std::vector<GraphicId> ids;
    if (!Contains(id)) return ids;
    std::vector<GraphicId> stack{id};
    while (!stack.empty()) {
        const GraphicId next = stack.back();
        stack.pop_back();
        ids.push_back(next);
        const auto& children = Find(next)->children;
        // Children are pushed in reverse so that they pop in order. For example, 5 with children 6
        // and 7, where 6 has child 8, yields 5, 6, 8, 7.
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return ids;
}

std::vector<GraphicId> GraphicStore::Erase(GraphicId id) {
    std::vector<GraphicId> ids = Subtree(id);
    // An unknown or deleted id returns an empty list and changes nothing.
    if (ids.empty()) return ids;
    std::vector<GraphicId>& members = MutableMembers(Find(id)->parent);
    // The graphics deleted most often (temporary chains, previews, marks)
    // are the newest, near the end of their collection: search from there.
    const auto member = std::find(members.rbegin(), members.rend(), id);
    // std::next(member).base() turns the reverse iterator into a forward one that points at the
    // same element.
    if (member != members.rend()) members.erase(std::next(member).base());
    for (GraphicId removed : ids) {
        std::unique_ptr<GraphicRecord>& record = records_[static_cast<std::size_t>(removed) - 1];
        if (record->IsParametric()) {
            const auto group = parametric_.find(record->RegenProgId());
            // The group exists because Insert added this ID to it. An emptied group is dropped.
            group->second.erase(removed);
            if (group->second.empty()) parametric_.erase(group);
        }
        // The slot is reset rather than removed, so every other ID keeps its index.
        record.reset();
        --size_;
    }
    return ids;
}

}  // namespace korvane::host
