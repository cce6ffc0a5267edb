/*
 * Traces one closed loop through a set of contours. FindLeftwardHit finds the nearest edge
 * crossing left of a start point. WalkFace then walks from that hit along edges, stopping at every
 * meeting with another edge and taking the branch with the smallest turning angle, until it comes
 * back to the hit. FaceWalker keeps per-contour boxes for pruning and a shared end reason,
 * result_, which NextStop and ChooseBranch set on failure and Walk reports. The walk also gives up
 * on length, on circling, or when the caller's timer says so.
 */
#include "vantric/geometry/loop_tracer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "level_crossing.h"
#include "vantric/geometry/angle.h"
#include "vantric/geometry/geometry_error.h"
#include "vantric/geometry/line_intersection.h"
#include "vantric/geometry/point_on_segment.h"
#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {
namespace {

// Turns this close to -Pi are a reversal seen with rounding, and this close
// to -TwoPi no turn at all; both are skipped at a vertex.
constexpr double BackTrackingBand = 0.01;
// Points within this distance across a line count as lying on it, matching
// the point-on-segment tests.
constexpr double OnLineTolerance = 10 * Epsilon;

double Distance(Point p, Point q) {
    return std::hypot(q.x - p.x, q.y - p.y);
}

// Travelling along edge `edge` of contour `contour` towards vertex edge + 1
// (forward) or vertex edge (backward).
struct Travel {
    std::size_t contour = 0;
    std::size_t edge = 0;
    bool forward = true;
};

class FaceWalker {
  public:
    // boxes_ is indexed like contours_; a contour whose Bounds is empty is skipped by both
    // searches below.
    FaceWalker(std::span<const Contour> contours, const WalkOptions& options)
        : contours_(contours), options_(options) {
        boxes_.reserve(contours.size());
        for (const Contour& contour : contours) boxes_.push_back(Bounds(contour));
    }

    WalkResult Walk(const LeftwardHit& hit) {
        std::vector<Point> loop{hit.point};
        Point here = hit.point;
        // The hit lies on a ray pointing left from the start, so the first turn is measured as if
        // arriving heading in -x; this first choice does not set reversals aside, as nothing has
        // been walked yet.
        Point heading{-1, 0};
        std::optional<Travel> travel = ChooseBranch(here, heading, false, result_);
        if (!travel) return Ended();
        for (;;) {
            const Point target = Target(*travel);
            const std::optional<Point> stop = NextStop(here, target, *travel, hit.point);
            if (!stop) return Ended();
            const Point next = *stop;
            // A zero-length step keeps the previous heading, so the next turning angle still has a
            // direction to measure from.
            if (!Coincide(next, here)) {
                heading = {next.x - here.x, next.y - here.y};
            }
            here = next;
            loop.push_back(here);
            const std::size_t count = loop.size();
            // Snapping the last point to the exact first closes the loop even when the walk came
            // back only within tolerance.
            if (Coincide(here, hit.point) && count > 1) {
                loop.back() = loop.front();
                WalkResult closed;
                closed.end = WalkEnd::Closed;
                closed.loop.points = std::move(loop);
                return closed;
            }
            if (count >= LoopGiveUpCount) return Ended(WalkEnd::TooLong);
            // Coming back to an early point other than the hit means the walk circles without
            // reaching it; this is checked only once that point has been passed.
            if (count > LoopCheckpointIndex + 1 && Coincide(here, loop[LoopCheckpointIndex])) {
                return Ended(WalkEnd::Circling);
            }
            if (options_.timeUp && options_.timeUp()) return Ended(WalkEnd::TimeUp);
            // From here on a near-reversal is only a fallback and a near-full turn is dropped.
            travel = ChooseBranch(here, heading, true, result_);
            if (!travel) return Ended();
        }
    }

  private:
    WalkResult Ended(WalkEnd end) {
        WalkResult ended;
        ended.end = end;
        return ended;
    }
    // Reports what NextStop or ChooseBranch stored in result_, or DeadEnd if neither stored
    // anything.
    WalkResult Ended() { return Ended(result_); }

    Point Vertex(std::size_t contour, std::size_t index) const {
        return contours_[contour].points[index];
    }

    Point Target(const Travel& travel) const {
        return Vertex(travel.contour, travel.forward ? travel.edge + 1 : travel.edge);
    }

    // The nearest point after `here` on the way to `target` where another
    // edge crosses, touches or ends on the way, or where the walk started;
    // `target` when there is none. Empty (with result_ set) when the
    // crossing table overflows.
    std::optional<Point> NextStop(Point here, Point target, const Travel& travel, Point first) {
        const double length = Distance(here, target);
        // A step shorter than Epsilon has no direction to search along, so it goes straight to the
        // target.
        if (length < Epsilon) return target;
        const double ux = (target.x - here.x) / length;
        const double uy = (target.y - here.y) / length;
        // Grown so that edges touching the way within the on-line tolerance survive the box
        // pruning.
        const Box way = SegmentBounds(here, target).Grown(OnLineTolerance);
        double best = length;
        Point stop = target;
        std::size_t crossings = 0;
        const auto consider = [&](Point q, double along) {
            if (along < Epsilon) return true;  // where the walk stands now
            // Every candidate ahead counts towards the table, nearest or not, and only when
            // limitCrossings is set.
            if (options_.limitCrossings && ++crossings > CrossingTableSize) {
                result_ = WalkEnd::TooManyCrossings;
                return false;
            }
            if (along < best) {
                best = along;
                stop = q;
            }
            return true;
        };
        // Stopping at the first point lets the loop close there even when no vertex falls on it;
        // skipped while standing on it, or the walk could not leave.
        if (!Coincide(here, first) && PointOnSegmentInclusive(here, target, first)) {
            best = Distance(here, first);
            stop = first;
        }
        for (std::size_t k = 0; k < contours_.size(); ++k) {
            if (!boxes_[k] || !boxes_[k]->Overlaps(way)) continue;
            const std::vector<Point>& points = contours_[k].points;
            for (std::size_t j = 0; j + 1 < points.size(); ++j) {
                // The edge being walked never stops itself.
                if (k == travel.contour && j == travel.edge) continue;
                const Point a = points[j];
                const Point b = points[j + 1];
                if (!SegmentBounds(a, b).Overlaps(way)) continue;
                // s is each end's signed distance across the way and t its distance along it; e.g.
                // here (0,0), target (10,0), edge (5,-2) to (5,2) gives s -2 and 2, t 5 and 5, so
                // the edge straddles the way and stops it at (5,0), 5 along.
                const double s1 = (a.y - here.y) * ux - (a.x - here.x) * uy;
                const double s2 = (b.y - here.y) * ux - (b.x - here.x) * uy;
                const double t1 = (a.x - here.x) * ux + (a.y - here.y) * uy;
                const double t2 = (b.x - here.x) * ux + (b.y - here.y) * uy;
                // Edges wholly on one side beyond Epsilon, wholly past the target or wholly behind
                // here cannot stop the walk.
                if ((s1 > Epsilon && s2 > Epsilon) || (s1 < -Epsilon && s2 < -Epsilon)) continue;
                if (t1 > length + Epsilon && t2 > length + Epsilon) continue;
                if (t1 < -Epsilon && t2 < -Epsilon) continue;
                if (std::abs(s1 - s2) < Epsilon) {
                    // Parallel: only an edge lying along the way stops it, at
                    // its ends.
                    if (std::abs(s1) > OnLineTolerance) continue;
                    for (const auto& [q, t] : {std::pair{a, t1}, std::pair{b, t2}}) {
                        if (t <= length + Epsilon && !consider(q, t)) return std::nullopt;
                    }
                    continue;
                }
                // Both inclusive tests keep crossings at edge ends and at the target; one at here
                // is then dropped by consider.
                const std::optional<Point> x = IntersectLines(here, target, a, b);
                if (!x || !PointOnSegmentInclusive(here, target, *x) ||
                    !PointOnSegmentInclusive(a, b, *x)) {
                    continue;
                }
                if (!consider(*x, Distance(here, *x))) return std::nullopt;
            }
        }
        return stop;
    }

    // The continuation at `here` with the smallest turning angle from
    // `heading`, each contour through `here` offering its better direction.
    std::optional<Travel> ChooseBranch(Point here, Point heading, bool skipBackTracking,
                                       WalkEnd& failure) {
        const Box spot = SegmentBounds(here, here).Grown(OnLineTolerance);
        std::size_t entries = 0;
        double smallest = TwoPi;
        std::optional<Travel> chosen;
        // A way straight back whose angle rounding put just above -Pi rather
        // than at Pi: taken, as the reversal is, when nothing else is offered.
        std::optional<Travel> reversal;
        for (std::size_t contour = 0; contour < contours_.size(); ++contour) {
            if (!boxes_[contour] || !boxes_[contour]->Overlaps(spot)) continue;
            const std::vector<Point>& points = contours_[contour].points;
            double contourBest = TwoPi;
            std::optional<Travel> contourChoice;
            bool passes = false;
            const auto offer = [&](Travel travel) {
                passes = true;
                const double angle = TurningAngle(heading, here, Target(travel));
                if (angle >= TwoPi) return;  // no direction: a zero-length edge
                if (skipBackTracking && std::abs(angle + Pi) < BackTrackingBand) {
                    if (!reversal) reversal = travel;
                    return;
                }
                if (skipBackTracking && std::abs(angle + TwoPi) < BackTrackingBand) return;
                if (angle < contourBest) {
                    contourBest = angle;
                    contourChoice = travel;
                }
            };
            for (std::size_t j = 0; j + 1 < points.size(); ++j) {
                const Point a = points[j];
                const Point b = points[j + 1];
                if (!SegmentBounds(a, b).Grown(OnLineTolerance).Overlaps(spot)) continue;
                // At an edge's start the way on leaves forward, at its end backward; a point
                // inside an edge offers both directions along it.
                const bool atA = Coincide(here, a);
                const bool atB = Coincide(here, b);
                if (atA) offer({contour, j, true});
                if (atB) offer({contour, j, false});
                if (!atA && !atB && PointOnSegmentInclusive(a, b, here)) {
                    offer({contour, j, true});
                    offer({contour, j, false});
                }
            }
            if (!passes) continue;
            // The table counts contours passing through here, not the directions they offer.
            if (++entries > BranchTableSize) {
                failure = WalkEnd::TooManyBranches;
                return std::nullopt;
            }
            // Strict comparisons keep the first of equal angles: the lower contour index, and
            // within a contour the earlier edge.
            if (contourChoice && contourBest < smallest) {
                smallest = contourBest;
                chosen = contourChoice;
            }
        }
        // The reversal is the last resort; with none either, the walk ends at a dead end.
        if (!chosen) chosen = reversal;
        if (!chosen) failure = WalkEnd::DeadEnd;
        return chosen;
    }

    std::span<const Contour> contours_;
    // Held by reference, so the options must outlive the walker, as they do inside WalkFace.
    const WalkOptions& options_;
    std::vector<std::optional<Box>> boxes_;
    WalkEnd result_ = WalkEnd::DeadEnd;
};

}  // namespace

// Nearest crossing strictly left of start of any edge with the horizontal line through start, by
// the half-open rule of CrossesLevel; e.g. start (10,0) and edge (2,-1) to (4,1) cross at x 3,
// distance 7. Ties keep the first found; empty when nothing lies to the left.
std::optional<LeftwardHit> FindLeftwardHit(std::span<const Contour> contours, Point start) {
    std::optional<LeftwardHit> best;
    for (std::size_t k = 0; k < contours.size(); ++k) {
        const std::vector<Point>& points = contours[k].points;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const Point a = points[i];
            const Point b = points[i + 1];
            // Edges lying wholly at or right of start cannot give a crossing left of it.
            if (std::min(a.x, b.x) >= start.x || !CrossesLevel(a, b, start.y)) continue;
            const double x = LevelCrossingX(a, b, start.y);
            if (!std::isfinite(x)) {
                throw GeometryError("the crossing of an edge with the leftward ray overflows");
            }
            if (x >= start.x) continue;
            // A crossing at a vertex starts the walk on the vertex itself, so
            // that the loop is made of the drawn vertices alone.
            Point hit{x, start.y};
            if (Coincide(hit, a)) hit = a;
            if (Coincide(hit, b)) hit = b;
            const double distance = start.x - x;
            if (!best || distance < best->distance) {
                best = LeftwardHit{k, i, hit, distance};
            }
        }
    }
    return best;
}

// A fresh walker per call, so result_ starts at DeadEnd and the options live for the whole walk.
WalkResult WalkFace(std::span<const Contour> contours, const LeftwardHit& hit,
                    const WalkOptions& options) {
    FaceWalker walker(contours, options);
    return walker.Walk(hit);
}

}  // namespace vantric::geometry
