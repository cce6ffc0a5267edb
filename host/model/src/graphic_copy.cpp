/*
 * Copies a set of graphics as a user would, in fixed stages. Before anything is copied, Copy
 * checks that every moved copy would stay within the drawing's range. It then clones each distinct
 * source and its whole subtree through CopyRecord, which fills a map from source IDs to copy IDs,
 * and moves the top copies. Next it notifies the regen method of each parametric copy in creation
 * order, calls the tie servers for ties whose two ends were both copied, and records the surviving
 * top copies as one undo step. Because components may delete graphics during these calls, each
 * stage checks the store again before it uses an ID.
 */
#include <algorithm>

#include "coordinate_range.h"
#include "drawing_state.h"
#include "host_model/host_error.h"

// Copying graphics as a user does: the copies, their regen methods' copy
// notifications, the ties between copied graphics and the undo step.

namespace korvane::host {

// Clones one record, then its children recursively under the new copy, and records every
// source-to-copy pair in copies. The source must exist, because the result of Find is used without
// a null check.
GraphicId DrawingState::CopyRecord(GraphicId sourceId, GraphicId owner,
                                   std::map<GraphicId, GraphicId>& copies) {
    const GraphicRecord& source = *store_.Find(sourceId);
    GraphicRecord copy;
    copy.parent = owner;
    copy.kind = source.kind;
    copy.typeName = source.typeName;
    copy.parametric = source.parametric;
    copy.vertices = source.vertices;
    copy.referencePoint = source.referencePoint;
    copy.circle = source.circle;
    copy.properties = source.properties;
    copy.closed = source.closed;
    copy.skip = source.skip;
    copy.childFlag = source.childFlag;
    copy.name = source.name;
    copy.layer = source.layer;
    copy.placement = source.placement;
    const std::vector<GraphicId> children = source.children;

    // Insert assigns the next ID and appends the copy to owner's members, so a top copy joins its
    // original's collection after the existing members.
    const GraphicId id = Insert(std::move(copy));
    copies[sourceId] = id;
    // Children are copied after their parent, depth first, so their IDs are higher. For example,
    // copying 5 with childless children 6 and 7, when the next ID is 20, gives 5→20, 6→21 and
    // 7→22.
    for (GraphicId child : children) CopyRecord(child, id, copies);
    return id;
}

std::vector<GraphicId> DrawingState::Copy(const std::vector<GraphicId>& ids, const Point3& offset) {
    // The offset must be finite before a translation is built from it and used for the range
    // check.
    RequireFinite({offset.x, offset.y, offset.z}, "copying");
    const AffineMap move = AffineMap::Translation(offset.x, offset.y, offset.z);
    // Every copy must land within the drawing's range before the first is made.
    for (GraphicId id : ids) RequireTransformable(id, move, "copying");
    // Duplicate IDs in the request are dropped in first-seen order, so a graphic listed twice is
    // copied only once.
    std::vector<GraphicId> sources;
    for (GraphicId id : ids) {
        if (std::find(sources.begin(), sources.end(), id) == sources.end()) sources.push_back(id);
    }

    std::map<GraphicId, GraphicId> copies;
    std::vector<GraphicId> tops;
    // Each top copy is placed in the same collection as its source.
    for (GraphicId id : sources) tops.push_back(CopyRecord(id, store_.Find(id)->parent, copies));
    // The moves happen only after every copy exists. The range check above has already passed for
    // each of them.
    for (GraphicId top : tops) Transform(top, move);

    // In the order the copies were made (their IDs ascend).
    std::vector<std::pair<GraphicId, GraphicId>> made(copies.begin(), copies.end());
    // copies is keyed by source ID. Without this sort, notifications would follow the order of the
    // sources rather than the order in which the copies were created.
    std::sort(made.begin(), made.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [sourceId, copyId] : made) {
        const GraphicRecord* copy = store_.Find(copyId);
        // Only parametric copies have a regen method to notify. A copy that an earlier component
        // call deleted is skipped.
        if (copy == nullptr || !copy->IsParametric()) continue;
        const std::string progId = copy->RegenProgId();
        // The new-graphic notification, flagged as a copy, goes out before OnCopyGraphic. That
        // component may delete either graphic, so both are checked again on the next line.
        NotifyNewGraphic(copyId, progId, true);
        if (!store_.Contains(copyId) || !store_.Contains(sourceId)) continue;
        ComPtr<IRegenMethod> method;
        try {
            // If the regen method cannot be obtained, the failure is logged under its prog ID and
            // the loop moves on to the next copy instead of abandoning the whole operation.
            method = components_->RegenMethod(progId).method;
        } catch (const HostError& e) {
            components_->Errors().Record(progId, e.what());
            continue;
        }
        // Fresh handles are passed instead of record references, because the component call may
        // change the store.
        const GraphicPtr copyHandle = Handle(copyId);
        const GraphicPtr sourceHandle = Handle(sourceId);
        Bool16 result = kFalse;
        const ComponentResult r = components_->Call(
            [&] { return method->OnCopyGraphic(copyHandle, sourceHandle, &result); });
        // The call's outcome is checked with a message that names both graphics, for example
        // "OnCopyGraphic of graphic 5 to graphic 20".
        components_->Check(r, progId,
                           "OnCopyGraphic of graphic " + std::to_string(sourceId) + " to graphic " +
                               std::to_string(copyId));
    }

    // Pairs with both ends copied, gathered before any server makes a tie.
    std::vector<std::pair<TieRecord, std::pair<GraphicId, GraphicId>>> pairs;
    // copies includes children, so a tie between descendants of two different top copies is also
    // found.
    std::vector<GraphicId> copiedSources;
    for (const auto& [sourceId, copyId] : copies) copiedSources.push_back(sourceId);
    for (std::int64_t pair : ties_.PairsTouching(copiedSources)) {
        const TieRecord& forward = *ties_.Forward(pair);
        const auto subject = copies.find(forward.subject);
        const auto subordinate = copies.find(forward.subordinate);
        // A tie with only one end among the copies is not copied.
        if (subject == copies.end() || subordinate == copies.end()) continue;
        // The forward record is held by value, so ties created by later servers cannot affect what
        // is stored here.
        pairs.push_back({forward, {subject->second, subordinate->second}});
    }
    for (const auto& [forward, targets] : pairs) {
        // An earlier CopyTie server may already have deleted one of the target copies.
        if (store_.Contains(targets.first) && store_.Contains(targets.second)) {
            CallCopyTie(forward, targets.first, targets.second);
        }
    }

    // The undo step lists only the top copies that survived the component calls.
    const std::int64_t step = undo_.Open("Copy");
    for (GraphicId top : tops) {
        if (store_.Contains(top)) undo_.Add(step, top);
    }
    undo_.Close(step);
    // Returns every top copy made, including any that a component later deleted.
    return tops;
}

}  // namespace korvane::host
