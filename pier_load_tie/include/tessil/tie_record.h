#pragma once

#include "host_model/variant.h"

namespace tessil {

// The record kept as the parameter of both ties of a tied pair (beam and
// pier, or beam and load).
struct GrTieData {
    // Where the pier or load point lies along the beam, as a fraction of the
    // beam's length: 0 at beam vertex 0, 1 at vertex 1. Not clamped.
    double xLoc = 0.0;
    // |x0 + y0 + x1 + y1| over the beam's ends when the record was written: a
    // cheap fingerprint by which a later update notices that the beam moved.
    // A move that keeps the sum, such as (+1, -1), goes unnoticed by it.
    double BeamXYSum = 0.0;

    bool operator==(const GrTieData&) const = default;
};

inline constexpr const char* kTieRecordType = "GrTieData";

// The record as a tie parameter's value: a "GrTieData" record with the fields
// "xLoc" and "BeamXYSum", in that order.
korvane::Variant ToVariant(const GrTieData& record);

// Reads a tie parameter's value: either the record itself or a list whose
// element 0 is the record (the host may keep either). Raises TieError naming
// what the value holds instead, or a field that is missing or not a finite
// number.
GrTieData TieRecordFrom(const korvane::Variant& stored);

}  // namespace tessil
