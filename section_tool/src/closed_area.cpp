#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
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

double SignWithin(double v) {
    if (std::abs(v) < kPlaneTolerance) return 0;
    return v < 0 ? -1 : 1;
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

// Hole candidates checked between looks at the clock.
constexpr std::size_t kCandidatesPerTimeCheck = 64;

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

// One run of the closed-area search: the click's view and graphics, the
// time limit counted from the click, and every graphic converted so far.
//
// The search asks the view only for what it needs: the graphics along the
// leftward ray, in strips that double in length up to the drawing's left
// edge, and the graphics along the boundary it walks. Each graphic is
// exploded and converted once per click, however often it is picked again,
// so a click costs what lies around the area, not what the drawing holds.
class AreaSearch {
  public:
    explicit AreaSearch(SectionSession& session)
        : session_(session),
          view_(session.View()),
          pickStart_(session.pickStartTime),
          marks_(MarkIds(session)) {
        const korvane::Extents extents = view_.ViewExtents();
        width_ = extents.Width();
        if (!std::isfinite(width_) || width_ <= 0) {
            throw SectionToolError("the view shows no width to step across");
        }
        const std::optional<korvane::Extents> drawing = view_.DrawingExtents();
        if (!drawing) Fail("the drawing has no graphics");
        drawing_ = *drawing;
        left_ = std::min(extents.minX, drawing_.minX) - Step();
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
    void CheckTime() const {
        if (TimeUp()) Fail(kTimeUp);
    }

    // The view's picks, without the tool's marks.
    PickListWithoutMarks PickAt(double x, double y, double aperture) const {
        return {*view_.PickAt(x, y, aperture), marks_};
    }
    PickListWithoutMarks PickCircle(Point centre, double radius) const {
        return {*view_.PickCircle(centre.x, centre.y, radius), marks_};
    }

    double Width() const { return width_; }
    // The pick step of the leftward searches.
    double Step() const { return width_ * kPickStepFraction; }
    // Left of this nothing can be met: a step past the drawing's left edge
    // (or the view's, should the view reach farther).
    double Left() const { return left_; }
    korvane::IView& View() const { return view_; }

    // The contours of the picked graphics; graphics that give no contour
    // are passed over.
    std::vector<Contour> ContoursOf(korvane::IPickList& picks) {
        std::vector<std::int32_t> ids;
        Convert(picks, ids);
        return Assembled(ids);
    }

    geometry::WalkOptions Walking() const {
        geometry::WalkOptions options;
        options.timeUp = [this] { return TimeUp(); };
        return options;
    }

    // The boundary loop that the ray from `start` towards -x meets first,
    // bounding the face that holds `start`; empty when there is none. Raises,
    // saying why, when time is up or the engine's walk gives up.
    std::optional<Contour> TraceLoop(Point start) {
        const std::optional<std::pair<std::vector<Contour>, geometry::LeftwardHit>> first =
            FirstHit(start);
        if (!first) return std::nullopt;
        const auto& [stepContours, hit] = *first;
        const std::vector<Point>& edgeContour = stepContours[hit.contour].points;

        // The walk is right once every graphic that meets its loop was in
        // the window it walked: a graphic elsewhere cannot change a step of
        // it. So the window starts with what meets the hit edge and takes in
        // what meets the loop, until the loop brings nothing new. A walk cut
        // short by the window's edge turns back there; each time the window
        // reaches twice as many rings of graphics further out, so that a
        // boundary of many separate pieces takes few walks.
        Window window;
        AddAlong(edgeContour[hit.edge], edgeContour[hit.edge + 1], window);
        int rings = 1;
        for (;;) {
            CheckTime();
            std::vector<Contour> contours = Assembled(window.ids);
            geometry::PrepareCircleContours(contours);
            const std::optional<geometry::LeftwardHit> windowHit =
                geometry::FindLeftwardHit(contours, start);
            if (!windowHit) return std::nullopt;
            geometry::WalkResult walked = geometry::WalkFace(contours, *windowHit, Walking());
            if (walked.end != geometry::WalkEnd::Closed) Fail(WalkFailure(walked.end));
            if (!Grow(walked.loop, window, rings)) return walked.loop;
            rings = std::min(2 * rings, kMostRings);
        }
    }

  private:
    // Graphics, by ID, in the order they joined.
    struct Window {
        std::vector<std::int32_t> ids;
        std::unordered_set<std::int32_t> members;
    };

    // Explodes and converts the picked graphics not converted yet, and
    // lists the IDs of all of them. The temporary chains are gone when this
    // returns.
    void Convert(korvane::IPickList& picks, std::vector<std::int32_t>& ids) {
        const std::int32_t count = picks.Count();
        TemporaryGraphicSet set(session_.graphics);
        for (std::int32_t i = 0; i < count; ++i) {
            const korvane::GraphicPtr graphic = picks.Item(i)->Graphic();
            const std::int32_t id = graphic->ID();
            ids.push_back(id);
            if (converted_.count(id) != 0) continue;
            if (++conversions_ % kConversionsPerTimeCheck == 0) CheckTime();
            const std::int32_t first = set.Count();
            ExplodeGraphic(graphic, set);
            std::vector<Contour>& contours = converted_[id];
            for (std::int32_t k = first; k < set.Count(); ++k) {
                Contour contour;
                if (ConvertGraphic(set.Item(k), contour) && contour.points.size() >= 2) {
                    contours.push_back(std::move(contour));
                }
            }
            // The chains are read: they need not stay in the drawing.
            if (set.Count() >= kChainsKeptAtOnce) set.Clear();
        }
        set.Clear();
    }

    // Adds to the window what meets the loop, then what meets those, and so
    // on, `rings` times; true when anything was new.
    bool Grow(const Contour& loop, Window& window, int rings) {
        std::size_t known = window.ids.size();
        for (std::size_t i = 0; i + 1 < loop.points.size(); ++i) {
            AddAlong(loop.points[i], loop.points[i + 1], window);
        }
        const bool grown = window.ids.size() > known;
        for (int ring = 1; ring < rings && window.ids.size() > known; ++ring) {
            const std::vector<std::int32_t> added(
                window.ids.begin() + static_cast<std::ptrdiff_t>(known), window.ids.end());
            known = window.ids.size();
            for (const std::int32_t id : added) {
                CheckTime();
                for (const Contour& contour : converted_.at(id)) {
                    for (std::size_t i = 0; i + 1 < contour.points.size(); ++i) {
                        AddAlong(contour.points[i], contour.points[i + 1], window);
                    }
                }
            }
        }
        return grown;
    }

    std::vector<Contour> Assembled(const std::vector<std::int32_t>& ids) const {
        std::vector<Contour> contours;
        for (std::int32_t id : ids) {
            const std::vector<Contour>& own = converted_.at(id);
            contours.insert(contours.end(), own.begin(), own.end());
        }
        return contours;
    }

    // Adds to the window the graphics that meet the segment from a to b or
    // come within the walk's tolerances of it; true when any was new. A
    // slanted segment is asked for in pieces, so that what is picked hugs it
    // rather than filling its box.
    bool AddAlong(Point a, Point b, Window& window) {
        const double dx = std::abs(b.x - a.x);
        const double dy = std::abs(b.y - a.y);
        const double longer = std::max(dx, dy);
        const int pieces =
            longer > 0 ? 1 + static_cast<int>(kMostSegmentPieces * std::min(dx, dy) / longer) : 1;
        bool grown = false;
        for (int k = 0; k < pieces; ++k) {
            const double t0 = static_cast<double>(k) / pieces;
            const double t1 = static_cast<double>(k + 1) / pieces;
            const Point p{a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0};
            const Point q{a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1};
            PickListWithoutMarks picks{*view_.PickRect(std::min(p.x, q.x) - kWindowMargin,
                                                       std::min(p.y, q.y) - kWindowMargin,
                                                       std::max(p.x, q.x) + kWindowMargin,
                                                       std::max(p.y, q.y) + kWindowMargin),
                                       marks_};
            std::vector<std::int32_t> ids;
            Convert(picks, ids);
            for (std::int32_t id : ids) {
                if (window.members.insert(id).second) {
                    window.ids.push_back(id);
                    grown = true;
                }
            }
        }
        return grown;
    }

    // The nearest crossing of the ray from `start` towards -x, with the
    // contours it was found among. The view is asked for the graphics in a
    // strip along the ray that grows leftwards, doubling its length each
    // time, until an edge crosses the ray within the ground covered or the
    // strip passes the drawing's left edge. Empty when nothing crosses the
    // ray: at once when the click lies left of, above or below the drawing.
    std::optional<std::pair<std::vector<Contour>, geometry::LeftwardHit>> FirstHit(Point start) {
        if (start.x <= drawing_.minX || start.y < drawing_.minY || start.y > drawing_.maxY) {
            return std::nullopt;
        }
        const double step = Step();
        std::vector<std::int32_t> seen;
        std::unordered_set<std::int32_t> members;
        // The strip from `covered` to the start has been asked for; right
        // of the drawing there is nothing to ask for.
        double covered = std::min(start.x, drawing_.maxX + step);
        double reach = step;
        for (;;) {
            CheckTime();
            const double from = std::max(covered - reach, left_);
            PickListWithoutMarks picks{
                *view_.PickRect(from, start.y - step, covered, start.y + step), marks_};
            std::vector<std::int32_t> ids;
            Convert(picks, ids);
            for (std::int32_t id : ids) {
                if (members.insert(id).second) seen.push_back(id);
            }
            std::vector<Contour> contours = Assembled(seen);
            const std::optional<geometry::LeftwardHit> hit =
                geometry::FindLeftwardHit(contours, start);
            // A crossing within the ground covered has none nearer in front
            // of it that was not picked.
            if (hit && (start.x - hit->distance >= from || from <= left_)) {
                return std::pair{std::move(contours), *hit};
            }
            if (from <= left_) return std::nullopt;
            covered = from;
            reach *= 2;
        }
    }

    // Graphics converted between checks of the clock.
    static constexpr std::int64_t kConversionsPerTimeCheck = 64;
    // Temporary chains kept in the drawing before they are cleared.
    static constexpr std::int32_t kChainsKeptAtOnce = 256;
    // A slanted boundary segment is picked in at most this many pieces more.
    static constexpr int kMostSegmentPieces = 15;
    // The window grows by at most this many rings of graphics at a time.
    static constexpr int kMostRings = 64;
    // Picks along the boundary reach this far past it: beyond every
    // tolerance within which the walk takes a graphic to meet the boundary.
    static constexpr double kWindowMargin = 100 * geometry::Epsilon;

    SectionSession& session_;
    korvane::IView& view_;
    float pickStart_;
    std::vector<std::int32_t> marks_;
    korvane::Extents drawing_;
    double left_ = 0;
    double width_ = 0;
    std::unordered_map<std::int32_t, std::vector<Contour>> converted_;
    std::int64_t conversions_ = 0;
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
        search.CheckTime();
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
            // Where the line rises by less than the tolerance its crossing is
            // not counted; the point the ray hit is left of the start all the
            // same, so the start always moves on, past what it met.
            const double crossing =
                std::min(geometry::LeftmostCrossing(*loop, p.x, p.y), loop->points.front().x);
            Point next = toWorld(crossing - kPastBoundary);
            next.x -= search.Width() * kDanglingStepFraction;
            start = {std::min(next.x, start.x - search.Step()), next.y};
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
        const double step = search.Step();
        while (reached.x >= search.Left() &&
               search.PickAt(reached.x, reached.y, step).Count() == 0) {
            search.CheckTime();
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
    std::size_t checked = 0;
    for (Contour& contour : search.ContoursOf(around)) {
        if (++checked % kCandidatesPerTimeCheck == 0) search.CheckTime();
        if (geometry::IsHoleCandidate(contour, area, outerIndex)) {
            candidates.push_back(std::move(contour));
        }
    }
    geometry::PrepareCircleContours(candidates);
    switch (geometry::SearchHoles(area, outerIndex, candidates, search.Walking())) {
        case geometry::HoleSearchEnd::TooManyHoles:
            Fail("more than " + std::to_string(geometry::AreaContourLimit) + " contours");
        case geometry::HoleSearchEnd::TimeUp:
            Fail(kTimeUp);
        case geometry::HoleSearchEnd::Done:
            break;
    }
    search.CheckTime();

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
