/*
 * TieStore keeps ties in pairs. Each AddPair appends a forward record (subject to subordinate) and
 * a reverse record (subordinate to subject) to ties_, and both share one pair number. Three
 * indexes sit beside the vector: positions_ maps a serial to its slot, serialByEnds_ maps ordered
 * ends to a serial, and subjectSerials_ groups serials by subject. Lookups go from ends to serial
 * to slot, so any change to the vector must also renumber positions_, which RemovePairs does
 * through Index. Pair numbers only grow and erasing keeps order, so ties_ stays sorted by pair,
 * and Forward's binary search depends on that.
 */
#include "host/model/tie_store.h"

#include <algorithm>

namespace korvane::host {

std::int64_t TieStore::AddPair(const std::string& serverProgId, GraphicId subject,
                               GraphicId subordinate) {
    const std::int64_t pair = nextPair_++;
    // Remembers where the new records start, so the loop below indexes only the two just appended.
    const std::size_t first = ties_.size();
    ties_.push_back(TieRecord{nextSerial_++, pair, true, subject, subordinate, serverProgId, {}});
    ties_.push_back(TieRecord{nextSerial_++, pair, false, subordinate, subject, serverProgId, {}});
    for (std::size_t i = first; i < ties_.size(); ++i) {
        const TieRecord& tie = ties_[i];
        positions_[tie.serial] = i;
        // If the same ordered ends are already tied, this overwrites the entry, so Find returns
        // the newer tie.
        serialByEnds_[{tie.subject, tie.subordinate}] = tie.serial;
        subjectSerials_[tie.subject].insert(tie.serial);
    }
    return pair;
}

void TieStore::RemovePair(std::int64_t pair) {
    RemovePairs({pair});
}

void TieStore::RemovePairs(const std::vector<std::int64_t>& pairs) {
    if (pairs.empty()) return;
    // The set drops duplicate pair numbers. A number no record carries matches nothing and leaves
    // the store unchanged.
    const std::set<std::int64_t> removed(pairs.begin(), pairs.end());
    std::size_t firstRemoved = ties_.size();
    for (std::size_t i = 0; i < ties_.size(); ++i) {
        const TieRecord& tie = ties_[i];
        if (removed.count(tie.pair) == 0) continue;
        // Slots before the first removed record keep their positions. For example, with six
        // records and the pair in slots 2 and 3 removed, Index(2) renumbers the old slots 4 and 5
        // as 2 and 3.
        firstRemoved = std::min(firstRemoved, i);
        positions_.erase(tie.serial);
        serialByEnds_.erase({tie.subject, tie.subordinate});
        const auto subject = subjectSerials_.find(tie.subject);
        // AddPair put every serial into its subject's set, so the find succeeds. An emptied set is
        // dropped so that IsSubject turns false.
        subject->second.erase(tie.serial);
        if (subject->second.empty()) subjectSerials_.erase(subject);
    }
    // Erasing comes after the loop because the loop reads the records it unindexes.
    std::erase_if(ties_, [&removed](const TieRecord& tie) { return removed.count(tie.pair) != 0; });
    // When nothing matched, firstRemoved is still the size and Index does no work.
    Index(firstRemoved);
}

void TieStore::Index(std::size_t from) {
    for (std::size_t i = from; i < ties_.size(); ++i) positions_[ties_[i].serial] = i;
}

const TieRecord* TieStore::Find(GraphicId subject, GraphicId subordinate) const {
    const auto it = serialByEnds_.find({subject, subordinate});
    return it == serialByEnds_.end() ? nullptr : FindSerial(it->second);
}

TieRecord* TieStore::FindSerial(std::int64_t serial) {
    // Shares the const lookup. The pointer points into ties_, so a later AddPair or RemovePairs
    // can invalidate it.
    return const_cast<TieRecord*>(std::as_const(*this).FindSerial(serial));
}

const TieRecord* TieStore::FindSerial(std::int64_t serial) const {
    const auto it = positions_.find(serial);
    return it == positions_.end() ? nullptr : &ties_[it->second];
}

// The forward tie is made first, so its serial is the smaller of the pair's.
const TieRecord* TieStore::Forward(std::int64_t pair) const {
    const auto byPair = [](const TieRecord& tie, std::int64_t p) { return tie.pair < p; };
    // Finds the first record of the pair, which is the forward one when the pair exists. An
    // unknown pair gives null.
    const auto it = std::lower_bound(ties_.begin(), ties_.end(), pair, byPair);
    return it != ties_.end() && it->pair == pair && it->forward ? &*it : nullptr;
}

bool TieStore::Tied(GraphicId a, GraphicId b) const {
    // A tie counts in either direction, so Tied(a, b) equals Tied(b, a).
    return Find(a, b) != nullptr || Find(b, a) != nullptr;
}

std::vector<std::int64_t> TieStore::SubjectOf(GraphicId id) const {
    const auto it = subjectSerials_.find(id);
    if (it == subjectSerials_.end()) return {};
    return {it->second.begin(), it->second.end()};
}

bool TieStore::IsSubject(GraphicId id) const {
    return subjectSerials_.contains(id);
}

std::vector<std::int64_t> TieStore::PairsTouching(const std::vector<GraphicId>& ids) const {
    std::set<std::int64_t> pairs;
    for (GraphicId id : ids) {
        // A pair's forward and reverse records have different subjects, so passing both ends would
        // reach the pair twice. The set keeps it once and returns the pairs sorted.
        for (std::int64_t serial : SubjectOf(id)) pairs.insert(FindSerial(serial)->pair);
    }
    return {pairs.begin(), pairs.end()};
}

}  // namespace korvane::host
