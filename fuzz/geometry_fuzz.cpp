// The geometry engine's public functions under arbitrary figures: the input
// picks a function and gives it contours whose coordinates are small grid
// values (so that vertices coincide and edges cross and touch), arbitrary
// numbers or raw bit patterns (infinities, NaN, subnormals). Each call must
// end with its result or a GeometryError; what the engine promises of a
// result is checked, and a crash or undefined behaviour is a finding.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "vantric/geometry/angle.h"
#include "vantric/geometry/circle_contact_points.h"
#include "vantric/geometry/contour.h"
#include "vantric/geometry/contour_predicates.h"
#include "vantric/geometry/geometry_error.h"
#include "vantric/geometry/hole_loop_tracer.h"
#include "vantric/geometry/hole_search.h"
#include "vantric/geometry/line_intersection.h"
#include "vantric/geometry/loop_tracer.h"
#include "vantric/geometry/point_on_segment.h"
#include "vantric/geometry/remove_spikes.h"
#include "vantric/geometry/section_parameters.h"
#include "vantric/geometry/strip_integral.h"

namespace {

using namespace vantric::geometry;

// A broken promise of the engine: abort, so that libFuzzer keeps the input.
void Require(bool promise) {
    if (!promise) std::abort();
}

// Half the draws fall on a quarter-unit grid: -80..80 divided by 4 gives -20 to 20 in steps of
// 0.25 (for example 7 becomes 1.75). A quarter are arbitrary doubles from the provider, and a
// quarter are raw 64-bit patterns, which can be infinities, NaN or subnormals.
double Coordinate(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
        case 1:  // a quarter-unit grid, where figures meet
            return in.ConsumeIntegralInRange(-80, 80) / 4.0;
        case 2:
            return in.ConsumeFloatingPoint<double>();
        default: {
            const auto bits = in.ConsumeIntegral<std::uint64_t>();
            double value = 0;
            // Copying the bytes with memcpy, rather than casting a pointer, reinterprets the
            // integer's bits as a double without breaking aliasing rules.
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
    }
}

Point PointFrom(FuzzedDataProvider& in) {
    // x is drawn before y, so the same input bytes always give the same point.
    const double x = Coordinate(in);
    return {x, Coordinate(in)};
}

// Up to six contours of up to 40 vertices, most of them closed, some made
// from a circle.
std::vector<Contour> ContoursFrom(FuzzedDataProvider& in) {
    // There is at least one contour, so contours.front() in the callers always exists, though it
    // may have no points.
    std::vector<Contour> contours(in.ConsumeIntegralInRange<std::size_t>(1, 6));
    for (Contour& contour : contours) {
        const auto count = in.ConsumeIntegralInRange<std::size_t>(0, 40);
        for (std::size_t i = 0; i < count; ++i) contour.points.push_back(PointFrom(in));
        // Three draws in four close the contour by repeating its first point, so a contour has at
        // most 41 points; an empty one stays empty.
        if (!contour.points.empty() && in.ConsumeIntegralInRange(0, 3) != 0) {
            contour.points.push_back(contour.points.front());
        }
        // One contour in eight also gets a circle, and its radius comes from Coordinate, so it may
        // be negative, zero, infinite or NaN.
        if (in.ConsumeIntegralInRange(0, 7) == 0) {
            const Point centre = PointFrom(in);
            contour.circle = Circle{centre, Coordinate(in)};
        }
    }
    return contours;
}

// Ends a walk after this many vertices, as the tool's time limit would.
WalkOptions Limited(bool limitCrossings) {
    WalkOptions options;
    options.limitCrossings = limitCrossings;
    // The counter lives in the lambda, so each Limited call starts a fresh count, and the 20,001st
    // call reports time up.
    options.timeUp = [asked = 0]() mutable { return ++asked > 20000; };
    return options;
}

bool Finite(const SectionParameters& p) {
    // Returns false at the first field that is infinite or NaN.
    for (const double v : {p.Area, p.OuterArea, p.HolesArea, p.xc, p.yc, p.Jxc, p.Jyc, p.Jxyc, p.Jp,
                           p.Zxc, p.Zyc, p.Zpc, p.kx, p.ky, p.Angle, p.Jaxis, p.Zaxis}) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

void Call(FuzzedDataProvider& in) {
    // Values 0 to 8 pick the cases below; 9 falls to the default, the circle tolerance.
    switch (in.ConsumeIntegralInRange(0, 9)) {
        case 0: {
            const double s = Coordinate(in);
            const double angle = AngleFromSinCos(s, Coordinate(in));
            Require(angle >= 0 && angle < TwoPi);
            break;
        }
        case 1: {
            const Point heading = PointFrom(in);
            const Point from = PointFrom(in);
            const double angle = TurningAngle(heading, from, PointFrom(in));
            // Allows (-Pi, Pi] with 1e-9 slack for rounding, or exactly TwoPi as a separate
            // result.
            Require(angle == TwoPi || (angle > -Pi - 1e-9 && angle <= Pi + 1e-9));
            break;
        }
        case 2: {
            const std::vector<Contour> contours = ContoursFrom(in);
            const ContourIntegrals integrals = IntegrateContour(contours.front(), PointFrom(in));
            // Integrating the first contour must give a finite, positive area, or throw
            // GeometryError.
            Require(std::isfinite(integrals.Area) && integrals.Area > 0);
            break;
        }
        case 3: {
            const std::vector<Contour> contours = ContoursFrom(in);
            // -1, or an index past the contours drawn, tests how the engine handles an outer
            // contour that is not there.
            const auto outer = in.ConsumeIntegralInRange<std::int32_t>(-1, 6);
            UserAxis axis;
            if (in.ConsumeBool()) axis = {Coordinate(in), Coordinate(in), Coordinate(in), 0};
            Require(Finite(ComputeSectionParameters(contours, outer, axis)));
            break;
        }
        case 4: {
            const std::vector<Contour> contours = ContoursFrom(in);
            const Point p = PointFrom(in);
            const Contour& contour = contours.front();
            const int inside = PointInContour(contour, p.x, p.y);
            const int strictly = PointStrictlyInContour(contour, p.x, p.y);
            Require(strictly == 0 || inside != 0);
            // These results are dropped; only a crash or undefined behaviour counts here.
            // EnclosesArea runs only on contours IsProperLoop accepts.
            LeftmostCrossing(contour, p.x, p.y);
            if (IsProperLoop(contour)) EnclosesArea(contour);
            break;
        }
        case 5: {
            const std::vector<Contour> contours = ContoursFrom(in);
            const Point start = PointFrom(in);
            const std::optional<LeftwardHit> hit = FindLeftwardHit(contours, start);
            if (!hit) break;
            // edge + 1 < size makes sure both ends of the hit edge are real vertices.
            Require(hit->contour < contours.size() &&
                    hit->edge + 1 < contours[hit->contour].points.size());
            const WalkResult walked = WalkFace(contours, *hit, Limited(false));
            // Only a walk that ends Closed promises a closed loop that fits LoopStorageSize.
            if (walked.end == WalkEnd::Closed) {
                Require(IsClosed(walked.loop) && walked.loop.points.size() <= LoopStorageSize);
            }
            break;
        }
        case 6: {
            std::vector<Contour> area = ContoursFrom(in);
            std::vector<Contour> candidates = ContoursFrom(in);
            std::vector<Contour> holes;
            for (const Contour& c : candidates) {
                if (IsHoleCandidate(c, area, 0)) holes.push_back(c);
            }
            PrepareCircleContours(holes);
            const std::size_t before = area.size();
            const HoleSearchEnd end = SearchHoles(area, 0, holes, Limited(true));
            // The search only adds to the area, and it may report TooManyHoles only once the area
            // has reached AreaContourLimit.
            Require(area.size() >= before);
            Require(end != HoleSearchEnd::TooManyHoles ||
                    area.size() >= static_cast<std::size_t>(AreaContourLimit));
            break;
        }
        case 7: {
            std::vector<Contour> contours = ContoursFrom(in);
            RemoveSpikes(contours);
            PrepareCircleContours(contours);
            const Point p = PointFrom(in);
            Contour loop;
            // The loop is checked only when the trace reports success.
            if (TraceHoleLoop(contours, p.x, p.y, loop, Limited(true))) Require(IsClosed(loop));
            break;
        }
        case 8: {
            const Point a1 = PointFrom(in);
            const Point a2 = PointFrom(in);
            const Point b1 = PointFrom(in);
            const Point b2 = PointFrom(in);
            IntersectLines(a1, a2, b1, b2);
            const bool inclusive = PointOnSegmentInclusive(a1, a2, b1);
            // A point on the end-exclusive segment must also be on the inclusive one.
            Require(inclusive || !PointOnSegmentEndExclusive(a1, a2, b1));
            break;
        }
        default: {
            const double radius = Coordinate(in);
            // Only the handling of the radius is tested; the tolerance itself is not checked.
            CircleContactTolerance(radius);
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    try {
        // Any exception other than GeometryError leaves this function, and libFuzzer reports it as
        // a finding.
        Call(in);
    } catch (const GeometryError&) {
        // Refused with a reason: what the engine promises for bad input.
    }
    return 0;
}
