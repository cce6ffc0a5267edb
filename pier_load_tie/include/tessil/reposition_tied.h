#pragma once

#include <cstdint>
#include <string>

#include "host_model/fwd.h"

namespace tessil {

// Brings the two ends of the tie from idSbj to idSbd back together after
// idSbj changed. Four cases, by the subject's and subordinate's roles:
//
// - pier or load moved (subject pier or load, subordinate beam): its point
//   is dropped perpendicularly onto the beam segment (clamped to the ends),
//   a load's other vertices follow by the same displacement; the new
//   fraction goes to "XLocPier"/"XLocLoad" when the beam is longer than
//   kShortestBeam; member and beam are regenerated and the record on the
//   reverse tie refreshed.
// - beam moved under a pier or a load (subject beam): the member is put back
//   at the recorded fraction along the beam's new position (a load
//   translated whole), regenerated, and the record on this tie refreshed
//   when the beam's fingerprint changed.
//
// Any other pair is left alone. A beam whose "Parameter" is -1 is never
// regenerated. Errors: before the fraction is written an error ends the
// update (raised to the caller); after it, a failing statement is skipped
// and recorded as dropped. A beam of length 0 ends the member cases before
// anything moves. Refreshing the view never stops an update.
void RepositionTied(const korvane::DrawingPtr& drawing, const korvane::TiesPtr& ties,
                    std::int32_t idSbj, std::int32_t idSbd, const std::string& tieMethodName);

// A beam no longer than this keeps the fraction it had: dividing by its
// length would say nothing about where along it a point lies.
inline constexpr double kShortestBeam = 0.0001;

}  // namespace tessil
