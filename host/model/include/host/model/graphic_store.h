#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/model/graphic_record.h"

namespace korvane::host {

// The graphics of one drawing: records by ID, the top-level order and each
// graphic's ordered children. It checks nothing and calls no component; the
// drawing does both. Readers (renderer, pick index, reports) use the const
// part.
class GraphicStore {
  public:
    // Null when there is no graphic with this ID (never made, or deleted).
    const GraphicRecord* Find(GraphicId id) const;
    GraphicRecord* FindMutable(GraphicId id);
    bool Contains(GraphicId id) const { return Find(id) != nullptr; }

    // The ordered members of a collection: the top level for kNoGraphic,
    // else the children of that graphic (empty when it does not exist).
    const std::vector<GraphicId>& Members(GraphicId owner) const;
    const std::vector<GraphicId>& TopLevel() const { return topLevel_; }
    // Every graphic in ascending ID order, children included.
    std::vector<const GraphicRecord*> Records() const;
    std::size_t Size() const { return size_; }
    // The parametric graphics by regen ProgID, anywhere in the drawing, so
    // that queries by type cost what they find rather than the drawing.
    const std::map<std::string, std::set<GraphicId>>& ParametricByProgId() const {
        return parametric_;
    }

    // True for an ID that was handed out and has since been deleted.
    bool WasDeleted(GraphicId id) const { return id > 0 && id < nextId_ && !Contains(id); }
    GraphicId NextId() const { return nextId_; }

    // Gives the record the next ID and appends it to its owner's members.
    // Raises HostError when the owner does not exist or IDs are exhausted.
    GraphicRecord& Insert(GraphicRecord record);
    // The graphic and its descendants, the graphic first, depth first.
    std::vector<GraphicId> Subtree(GraphicId id) const;
    // Removes the graphic with its descendants from the store and from its
    // owner's members; returns the removed IDs in Subtree order.
    std::vector<GraphicId> Erase(GraphicId id);

  private:
    std::vector<GraphicId>& MutableMembers(GraphicId owner);

    // By ID less one; null once deleted. IDs are dense and never reused, so
    // a slot is all a graphic costs beyond its record, and finding one is an
    // index.
    std::vector<std::unique_ptr<GraphicRecord>> records_;
    std::size_t size_ = 0;
    std::map<std::string, std::set<GraphicId>> parametric_;
    std::vector<GraphicId> topLevel_;
    GraphicId nextId_ = 1;
};

}  // namespace korvane::host
