#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/model/graphic_record.h"
#include "host_model/variant.h"

namespace korvane::host {

struct TieParameterRecord {
    std::string name;
    double weight = 0.0;
    // Kept exactly as given: a record, a list of records, anything.
    Variant value;
};

// One direction of a tied pair. Ties.Add makes the forward tie (subject to
// subordinate as given) and the reverse tie together; they share a pair
// number and are removed together.
struct TieRecord {
    std::int64_t serial = 0;
    std::int64_t pair = 0;
    bool forward = true;
    GraphicId subject = kNoGraphic;
    GraphicId subordinate = kNoGraphic;
    std::string serverProgId;
    std::vector<TieParameterRecord> parameters;
};

// The ties of one drawing, in creation order. Lookups by serial, by ends
// and by subject go through indexes, so that updating the ties of a graphic
// costs what it finds, not the number of ties in the drawing.
class TieStore {
  public:
    // Makes the forward and the reverse tie; returns the pair number.
    std::int64_t AddPair(const std::string& serverProgId, GraphicId subject, GraphicId subordinate);
    void RemovePair(std::int64_t pair);
    // Removes several pairs at once, at the cost of one.
    void RemovePairs(const std::vector<std::int64_t>& pairs);

    const TieRecord* Find(GraphicId subject, GraphicId subordinate) const;
    TieRecord* FindSerial(std::int64_t serial);
    const TieRecord* FindSerial(std::int64_t serial) const;
    const TieRecord* Forward(std::int64_t pair) const;
    // True when the two graphics are tied in either direction.
    bool Tied(GraphicId a, GraphicId b) const;

    // Serials of the ties whose subject is the graphic, in creation order.
    std::vector<std::int64_t> SubjectOf(GraphicId id) const;
    bool IsSubject(GraphicId id) const;
    // Pair numbers of the pairs with an end among the IDs, in creation
    // order.
    std::vector<std::int64_t> PairsTouching(const std::vector<GraphicId>& ids) const;

    const std::vector<TieRecord>& All() const { return ties_; }

  private:
    void Index(std::size_t from);

    std::vector<TieRecord> ties_;
    // Position in ties_ of each serial; rebuilt from the first removed
    // position after a removal.
    std::unordered_map<std::int64_t, std::size_t> positions_;
    std::map<std::pair<GraphicId, GraphicId>, std::int64_t> serialByEnds_;
    // Each graphic's ties as subject; every pair has a tie from each end,
    // so these also give the pairs that touch a graphic.
    std::unordered_map<GraphicId, std::set<std::int64_t>> subjectSerials_;
    std::int64_t nextSerial_ = 1;
    std::int64_t nextPair_ = 1;
};

}  // namespace korvane::host
