#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host_model/geometry_types.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/view.h"
#include "platform/kit/dropped_failure.h"
#include "platform_ui/beep.h"
#include "platform_ui/clock.h"
#include "vantric/convert_graphic.h"
#include "vantric/explode_graphics.h"
#include "vantric/geometry/circle_contact_points.h"
#include "vantric/geometry/contour_predicates.h"
#include "vantric/geometry/hole_search.h"
#include "vantric/geometry/loop_tracer.h"
#include "vantric/geometry/remove_spikes.h"
#include "vantric/geometry/tolerance.h"
#include "vantric/pick_messages.h"
#include "vantric/section_picks.h"
#include "vantric/section_tool_error.h"
#include "vantric/temporary_graphic_set.h"

namespace vantric {
namespace {

using geometry::Box;
using geometry::Contour;
using geometry::Point;

// The search gives up this long after the click.
constexpr double kTimeLimitSeconds = 30;
constexpr double kSecondsPerDay = 86400;
// Coordinates closer than this count as equal when the click is mapped to
// the view's drawing plane.
constexpr double kPlaneTolerance = 0.001;
// A start point moved past a boundary keeps this distance from it.
constexpr double kPastBoundary = 0.001;
// Steps of the leftward searches, as fractions of the view's width.
constexpr double kPickStepFraction = 1.0 / 1000;
constexpr double kDanglingStepFraction = 1.0 / 500;
// The first window reaches a little past the hit edge's ends, the grown one a
// little past the box of what the first held.
constexpr double kFirstWindowReach = 1.1;
constexpr double kGrownWindowReach = 1.01;

double SignWithin(double v) {
    if (std::abs(v) < kPlaneTolerance) return 0;
    return v < 0 ? -1 : 1;
}

// The box of the contours' vertices; empty for contours without vertices.
std::optional<Box> BoxOf(const std::vector<Contour>& contours) {
    std::optional<Box> box;
    for (const Contour& c : contours) {
        const std::optional<Box> own = Bounds(c);
        if (own) box = box ? box->United(*own) : *own;
    }
    return box;
}

// The picked graphics less the tool's own marks (section fills, centroid
// points and the relative axis line), which are no boundary of their own.
class PickListWithoutMarks final : public korvane::IPickList {
  public:
    PickListWithoutMarks(korvane::IPickList& picks, const std::vector<std::int32_t>& marks) {
        const std::int32_t count = picks.Count();
        for (std::int32_t i = 0; i < count; ++i) {
            korvane::PickItemPtr item = picks.Item(i);
            if (!marks.empty() &&
                std::find(marks.begin(), marks.end(), item->Graphic()->ID()) != marks.end()) {
                continue;
            }
            items_.push_back(std::move(item));
        }
    }
    std::int32_t Count() override { return static_cast<std::int32_t>(items_.size()); }
    korvane::PickItemPtr Item(std::int32_t index) override {
        if (index < 0 || index >= Count()) {
            throw SectionToolError("pick item " + std::to_string(index) + " of " +
                                   std::to_string(Count()));
        }
        return items_[static_cast<std::size_t>(index)];
    }

  private:
    std::vector<korvane::PickItemPtr> items_;
};

std::vector<std::int32_t> MarkIds(const SectionSession& session) {
    std::vector<std::int32_t> ids = session.sections.MarkIds();
    if (session.axisLine) ids.push_back(*session.axisLine);
    return ids;
}

// Ends the search; the reason is what the pick records for the user.
[[noreturn]] void Fail(const std::string& why) {
    throw SectionToolError(why);
}

constexpr const char* kTimeUp = "the search ran out of its 30 seconds";

// Where a boundary traced out and back turns: the open end of a line that
// does not close. The trace repeats its vertices in reverse around the turn,
// so the turning vertex is the one whose neighbours coincide.
std::optional<Point> OpenEnd(const Contour& trace) {
    const std::vector<Point>& p = trace.points;
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        if (geometry::Coincide(p[i - 1], p[i + 1])) return p[i];
    }
    return std::nullopt;
}

// What the engine's boundary walk met when it did not close its loop.
std::string WalkFailure(geometry::WalkEnd end) {
    using geometry::WalkEnd;
    switch (end) {
        case WalkEnd::Closed:
            return "the boundary walk closed its loop";
        case WalkEnd::TooLong:
            return "the boundary loop reached " + std::to_string(geometry::LoopGiveUpCount) +
                   " vertices";
        case WalkEnd::Circling:
            return "the boundary walk came back to its checkpoint without closing";
        case WalkEnd::TooManyBranches:
            return "more than " + std::to_string(geometry::BranchTableSize) +
                   " contours meet at a vertex of the boundary";
        case WalkEnd::TooManyCrossings:
            return "more than " + std::to_string(geometry::CrossingTableSize) +
                   " crossings along one edge of the boundary";
        case WalkEnd::DeadEnd:
            return "the boundary walk found no way on from a vertex";
        case WalkEnd::TimeUp:
            return kTimeUp;
    }
    return "the boundary walk gave up";
}

// One run of the closed-area search: the click's view and graphics, and
// the time limit counted from the click.
class AreaSearch {
  public:
    explicit AreaSearch(SectionSession& session)
        : session_(session),
          view_(session.View()),
          pickStart_(session.pickStartTime),
          marks_(MarkIds(session)) {
        const korvane::Extents extents = view_.ViewExtents();
        left_ = extents.minX;
        width_ = extents.Width();
        if (!std::isfinite(width_) || width_ <= 0) {
            throw SectionToolError("the view shows no width to step across");
        }
    }

    // True once more than the limit has passed since the click. The clock
    // counts seconds since midnight, so a search that runs past midnight
    // sees it wrap to 0 and adds the day back.
    bool TimeUp() const {
        double elapsed = static_cast<double>(korvane::ui::SecondsSinceMidnight()) -
                         static_cast<double>(pickStart_);
        if (elapsed < 0) elapsed += kSecondsPerDay;
        return elapsed > kTimeLimitSeconds;
    }

    // The view's picks, without the tool's marks.
    PickListWithoutMarks PickAt(double x, double y, double aperture) const {
        return {*view_.PickAt(x, y, aperture), marks_};
    }
    PickListWithoutMarks PickCircle(Point centre, double radius) const {
        return {*view_.PickCircle(centre.x, centre.y, radius), marks_};
    }

    double Width() const { return width_; }
    double Left() const { return left_; }
    korvane::IView& View() const { return view_; }

    // The contours of the picked graphics, exploded into simple chains and
    // converted; graphics that give no contour are passed over. The
    // temporary chains are gone when this returns.
    std::vector<Contour> ContoursOf(korvane::IPickList& picks) const {
        std::vector<Contour> contours;
        if (picks.Count() == 0) return contours;
        TemporaryGraphicSet set(session_.graphics);
        ExplodeGraphics(picks, set);
        contours.reserve(static_cast<std::size_t>(set.Count()));
        for (std::int32_t i = 0; i < set.Count(); ++i) {
            Contour contour;
            if (ConvertGraphic(set.Item(i), contour) && contour.points.size() >= 2) {
                contours.push_back(std::move(contour));
            }
        }
        set.Clear();
        return contours;
    }

    geometry::WalkOptions Walking() const {
        geometry::WalkOptions options;
        options.timeUp = [this] { return TimeUp(); };
        return options;
    }

    // The boundary loop that the ray from `start` towards -x meets first,
    // bounding the face that holds `start`; empty when there is none. Raises,
    // saying why, when time is up or the engine's walk gives up.
    std::optional<Contour> TraceLoop(Point start) const {
        const std::optional<std::pair<std::vector<Contour>, geometry::LeftwardHit>> first =
            FirstHit(start);
        if (!first) return std::nullopt;
        const auto& [stepContours, hit] = *first;
        const std::vector<Point>& edgeContour = stepContours[hit.contour].points;
        const Point a = edgeContour[hit.edge];
        const Point b = edgeContour[hit.edge + 1];

        Point centre{(a.x + b.x) / 2, (a.y + b.y) / 2};
        double radius = kFirstWindowReach * std::hypot(b.x - a.x, b.y - a.y) / 2;
        PickListWithoutMarks near = PickCircle(centre, radius);
        std::vector<Contour> window = ContoursOf(near);
        if (const std::optional<Box> box = BoxOf(window)) {
            centre = box->Centre();
            radius = kGrownWindowReach * box->HalfDiagonal();
        }
        // The walk is right once its loop lies inside the window: every graphic
        // that meets the loop then has a part in the window and was picked.
        // Otherwise the window grows to the loop and the walk runs again.
        std::int32_t picked = -1;
        for (;;) {
            if (TimeUp()) Fail(kTimeUp);
            PickListWithoutMarks picks = PickCircle(centre, radius);
            const std::int32_t count = picks.Count();
            window = ContoursOf(picks);
            geometry::PrepareCircleContours(window);
            const std::optional<geometry::LeftwardHit> windowHit =
                geometry::FindLeftwardHit(window, start);
            if (!windowHit) return std::nullopt;
            geometry::WalkResult walked = geometry::WalkFace(window, *windowHit, Walking());
            if (walked.end != geometry::WalkEnd::Closed) Fail(WalkFailure(walked.end));
            const Box loopBox = *Bounds(walked.loop);
            if (count == picked || Inside(loopBox, centre, radius)) return walked.loop;
            picked = count;
            const Box grown = loopBox.United(
                {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius});
            centre = grown.Centre();
            radius = std::max(2 * radius, kGrownWindowReach * grown.HalfDiagonal());
        }
    }

  private:
    static bool Inside(const Box& box, Point centre, double radius) {
        const double dx = std::max(std::abs(box.minX - centre.x), std::abs(box.maxX - centre.x));
        const double dy = std::max(std::abs(box.minY - centre.y), std::abs(box.maxY - centre.y));
        return std::hypot(dx, dy) < radius;
    }

    // Steps from `start` towards -x, asking the view for the graphics at each
    // step, until an edge of what was found crosses the ray within the ground
    // covered so far. Empty past the view's left edge; raises when time is
    // up.
    std::optional<std::pair<std::vector<Contour>, geometry::LeftwardHit>> FirstHit(
        Point start) const {
        const double step = width_ * kPickStepFraction;
        for (double x = start.x;; x -= step) {
            if (TimeUp()) Fail(kTimeUp);
            if (x < left_ - step) return std::nullopt;
            PickListWithoutMarks picks = PickAt(x, start.y, step);
            if (picks.Count() == 0) continue;
            std::vector<Contour> contours = ContoursOf(picks);
            const std::optional<geometry::LeftwardHit> hit =
                geometry::FindLeftwardHit(contours, start);
            // A crossing farther left than the ground covered may have a
            // nearer one, not picked yet, in front of it.
            if (hit && start.x - hit->distance >= x - step) {
                return std::pair{std::move(contours), *hit};
            }
        }
    }

    SectionSession& session_;
    korvane::IView& view_;
    float pickStart_;
    std::vector<std::int32_t> marks_;
    double left_ = 0;
    double width_ = 0;
};

void CheckContourCount(const std::vector<Contour>& area) {
    if (static_cast<std::int32_t>(area.size()) - 1 >= geometry::AreaContourLimit) {
        Fail("more than " + std::to_string(geometry::AreaContourLimit) + " contours");
    }
}

AddedSection SearchClosedArea(SectionSession& session, double x, double y) {
    AreaSearch search(session);
    korvane::IView& view = search.View();

    // The click in the view's drawing plane, where the contours are compared
    // with it.
    const korvane::Point3 s = view.WorldToPlane({x, y, 0});
    const korvane::Point3 w = view.PlaneToWorld({s.x + 1, s.y, s.z});
    const double sz = std::abs(w.y - y) < kPlaneTolerance ? 0 : s.z;
    const Point p{s.x + SignWithin(w.y - y) * sz, s.y + SignWithin(w.x - x) * sz};
    const auto toWorld = [&](double planeX) {
        const korvane::Point3 world = view.PlaneToWorld({planeX, p.y, sz});
        return Point{world.x, world.y};
    };

    // Outward walk: islands met on the way out from the click are holes;
    // the first loop around the click is the outer boundary.
    std::vector<Contour> area;
    std::int32_t outerIndex = -1;
    Point start{x, y};
    // The open end of the last line met that did not close: when no boundary
    // is found around the click, this is why.
    std::optional<Point> openEnd;
    while (outerIndex < 0) {
        if (search.TimeUp()) Fail(kTimeUp);
        std::optional<Contour> loop = search.TraceLoop(start);
        if (!loop) {
            if (openEnd) {
                Fail("the boundary stops at an open end near " + PointText(openEnd->x, openEnd->y));
            }
            Fail("no boundary around " + PointText(x, y));
        }
        if (!geometry::IsProperLoop(*loop) || !geometry::EnclosesArea(*loop)) {
            // A dangling line, traced out and back: start again left of it.
            if (const std::optional<Point> end = OpenEnd(*loop)) openEnd = end;
            const double crossing = geometry::LeftmostCrossing(*loop, p.x, p.y);
            start = toWorld(crossing - kPastBoundary);
            start.x -= search.Width() * kDanglingStepFraction;
            continue;
        }
        area.push_back(std::move(*loop));
        CheckContourCount(area);
        const Contour& found = area.back();
        if (geometry::PointInContour(found, p.x, p.y) == 1) {
            outerIndex = static_cast<std::int32_t>(area.size()) - 1;
            break;
        }
        // Not around the click: an island between the click and the outer
        // boundary, a hole of the area. Past it: step left from its leftmost
        // crossing until the view finds a graphic there (normally the
        // island's own boundary at once), and start two steps further left.
        Point reached = toWorld(geometry::LeftmostCrossing(found, p.x, p.y));
        const double step = search.Width() * kPickStepFraction;
        while (reached.x >= search.Left() &&
               search.PickAt(reached.x, reached.y, step).Count() == 0) {
            reached.x -= step;
        }
        start = {reached.x - 2 * step, reached.y};
    }

    // Holes: the graphics around the outer boundary that lie strictly inside
    // it and inside no island found so far.
    const Box box = *Bounds(area[static_cast<std::size_t>(outerIndex)]);
    PickListWithoutMarks around = search.PickCircle(box.Centre(), box.HalfDiagonal());
    if (around.Count() == 0) Fail("no graphics around the outer boundary");
    std::vector<Contour> candidates;
    for (Contour& contour : search.ContoursOf(around)) {
        if (geometry::IsHoleCandidate(contour, area, outerIndex)) {
            candidates.push_back(std::move(contour));
        }
    }
    geometry::PrepareCircleContours(candidates);
    if (geometry::SearchHoles(area, outerIndex, candidates, search.Walking()) ==
        geometry::HoleSearchEnd::TooManyHoles) {
        Fail("more than " + std::to_string(geometry::AreaContourLimit) + " contours");
    }
    if (search.TimeUp()) Fail(kTimeUp);

    geometry::RemoveSpikes(area);
    const AddedSection added = session.sections.AddWithFill(area, outerIndex, session.userAxis);
    view.Refresh();
    return added;
}

}  // namespace

std::optional<AddedSection> FindClosedArea(SectionSession& session, double x, double y) {
    try {
        return SearchClosedArea(session, x, y);
    } catch (...) {
        // Every failure ends alike: nothing added, the temporary chains gone
        // with their sets, and the user told. The tool stays in its pick mode;
        // the reason goes to the log.
        korvane::platform::RecordDroppedFailure("closed-area pick");
        korvane::ui::Beep();
        ShowPickMessage(kCannotPerformOperation);
        return std::nullopt;
    }
}

}  // namespace vantric
