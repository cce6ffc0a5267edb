#pragma once

#include <cstdint>
#include <string>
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

// The ties of one drawing, in creation order.
class TieStore {
  public:
    // Makes the forward and the reverse tie; returns the pair number.
    std::int64_t AddPair(const std::string& serverProgId, GraphicId subject, GraphicId subordinate);
    void RemovePair(std::int64_t pair);

    const TieRecord* Find(GraphicId subject, GraphicId subordinate) const;
    TieRecord* FindSerial(std::int64_t serial);
    const TieRecord* FindSerial(std::int64_t serial) const;
    const TieRecord* Forward(std::int64_t pair) const;
    // True when the two graphics are tied in either direction.
    bool Tied(GraphicId a, GraphicId b) const;

    // Serials of the ties whose subject is the graphic, in creation order.
    std::vector<std::int64_t> SubjectOf(GraphicId id) const;
    bool IsSubject(GraphicId id) const;
    // Pair numbers of the pairs with an end among the IDs.
    std::vector<std::int64_t> PairsTouching(const std::vector<GraphicId>& ids) const;

    const std::vector<TieRecord>& All() const { return ties_; }

  private:
    std::vector<TieRecord> ties_;
    std::int64_t nextSerial_ = 1;
    std::int64_t nextPair_ = 1;
};

}  // namespace korvane::host
