#include "host/model/tie_store.h"

#include <algorithm>

namespace korvane::host {

std::int64_t TieStore::AddPair(const std::string& serverProgId, GraphicId subject,
                               GraphicId subordinate) {
    const std::int64_t pair = nextPair_++;
    ties_.push_back(TieRecord{nextSerial_++, pair, true, subject, subordinate, serverProgId, {}});
    ties_.push_back(TieRecord{nextSerial_++, pair, false, subordinate, subject, serverProgId, {}});
    return pair;
}

void TieStore::RemovePair(std::int64_t pair) {
    std::erase_if(ties_, [pair](const TieRecord& tie) { return tie.pair == pair; });
}

const TieRecord* TieStore::Find(GraphicId subject, GraphicId subordinate) const {
    for (const TieRecord& tie : ties_) {
        if (tie.subject == subject && tie.subordinate == subordinate) return &tie;
    }
    return nullptr;
}

TieRecord* TieStore::FindSerial(std::int64_t serial) {
    return const_cast<TieRecord*>(std::as_const(*this).FindSerial(serial));
}

const TieRecord* TieStore::FindSerial(std::int64_t serial) const {
    for (const TieRecord& tie : ties_) {
        if (tie.serial == serial) return &tie;
    }
    return nullptr;
}

const TieRecord* TieStore::Forward(std::int64_t pair) const {
    for (const TieRecord& tie : ties_) {
        if (tie.pair == pair && tie.forward) return &tie;
    }
    return nullptr;
}

bool TieStore::Tied(GraphicId a, GraphicId b) const {
    return Find(a, b) != nullptr || Find(b, a) != nullptr;
}

std::vector<std::int64_t> TieStore::SubjectOf(GraphicId id) const {
    std::vector<std::int64_t> serials;
    for (const TieRecord& tie : ties_) {
        if (tie.subject == id) serials.push_back(tie.serial);
    }
    return serials;
}

bool TieStore::IsSubject(GraphicId id) const {
    return std::any_of(ties_.begin(), ties_.end(),
                       [id](const TieRecord& tie) { return tie.subject == id; });
}

std::vector<std::int64_t> TieStore::PairsTouching(const std::vector<GraphicId>& ids) const {
    std::vector<std::int64_t> pairs;
    for (const TieRecord& tie : ties_) {
        if (!tie.forward) continue;
        const bool touches = std::find(ids.begin(), ids.end(), tie.subject) != ids.end() ||
                             std::find(ids.begin(), ids.end(), tie.subordinate) != ids.end();
        if (touches) pairs.push_back(tie.pair);
    }
    return pairs;
}

}  // namespace korvane::host
