#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

#include "vantric/geometry/contour.h"
#include "vantric/geometry/point.h"

namespace vantric::geometry {

// Fixed limits of the boundary walk.
inline constexpr std::size_t LoopStorageSize = 5001;     // vertices 0 ... 5000
inline constexpr std::size_t LoopGiveUpCount = 2000;     // a loop this long is given up
inline constexpr std::size_t LoopCheckpointIndex = 100;  // the vertex a circling walk returns to
inline constexpr std::size_t BranchTableSize = 101;      // continuations offered at one vertex
inline constexpr std::size_t CrossingTableSize = 101;    // crossings met along one hole edge

// Where the leftward ray from a start point first meets a contour: edge
// `edge` (vertex edge to edge + 1) of contour `contour`, at `point`, whose
// crossing with the ray lies `distance` left of the start.
struct LeftwardHit {
    std::size_t contour = 0;
    std::size_t edge = 0;
    Point point;
    double distance = 0;
};

// The nearest crossing left of `start` of the horizontal line through it
// with an edge that has one end strictly below the line and the other on it
// or above. So a vertex on the line, or a hair off it, is hit once, on one of
// its two edges; a vertex that only touches the line and a horizontal edge
// along it are not hit. A crossing within Epsilon of a vertex is that vertex.
// Empty when no edge is crossed.
std::optional<LeftwardHit> FindLeftwardHit(std::span<const Contour> contours, Point start);

// Why a walk ended.
enum class WalkEnd {
    Closed,            // back at the first vertex: the loop is complete
    TooLong,           // the loop reached LoopGiveUpCount vertices
    Circling,          // came back to the checkpoint without closing
    TooManyBranches,   // more than BranchTableSize contours meet at a vertex
    TooManyCrossings,  // more than CrossingTableSize crossings along one edge
    DeadEnd,           // no way on from a vertex
    TimeUp,            // the caller's time limit ran out
};

struct WalkOptions {
    // Whether crossings along an edge are limited to CrossingTableSize (the
    // hole tracer) or unlimited.
    bool limitCrossings = false;
    // Asked once per vertex reached; true ends the walk with TimeUp.
    std::function<bool()> timeUp;
};

struct WalkResult {
    WalkEnd end = WalkEnd::DeadEnd;
    // For Closed: the loop from the hit point round and back to it, the
    // first vertex repeated at the end. Otherwise empty.
    Contour loop;
};

// Walks the boundary of the face of the planar arrangement of `contours`
// that lies right of the hit point, i.e. the face containing the start point
// of the ray that made `hit`.
//
// The contours need not be cut at their intersections: along each edge the
// walk stops at the nearest point where another edge crosses, touches or
// ends on it, and at every vertex reached each contour through it (at a
// vertex or inside an edge) offers its continuation with the smaller turning
// angle. The walk keeps the face on its right: seen from the heading it takes
// the smallest counter-clockwise turning angle, the rightmost turn, and so
// goes round the face clockwise. Going straight back along the incoming edge
// (a turn of +Pi) is the largest angle, taken only at a dead end such as the
// free end of a dangling line, which the walk then runs back along; turns
// within 0.01 of -Pi are the same back-tracking seen with rounding, taken
// only when nothing else is offered.
//
// The walk starts as if it had arrived along the ray, heading towards -x, so
// that at the hit point the first edge counter-clockwise from +x is taken:
// inside an edge that is the edge's upward direction.
WalkResult WalkFace(std::span<const Contour> contours, const LeftwardHit& hit,
                    const WalkOptions& options);

}  // namespace vantric::geometry
