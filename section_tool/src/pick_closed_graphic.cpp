#include <optional>
#include <string>
#include <vector>

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/vertices.h"
#include "host_model/view.h"
#include "platform/kit/dropped_failure.h"
#include "platform/kit/made_graphic.h"
#include "vantric/boundary_types.h"
#include "vantric/geometry/contour.h"
#include "vantric/geometry/contour_predicates.h"
#include "vantric/geometry/geometry_error.h"
#include "vantric/pick_messages.h"
#include "vantric/section_fill.h"
#include "vantric/section_marks.h"
#include "vantric/section_picks.h"
#include "vantric/split_at_pen_up.h"
#include "vantric/temporary_graphic_set.h"
#include "vertex_chain.h"

namespace vantric {

using geometry::Contour;

namespace {

// What a dropped failure of this pick was doing.
constexpr const char* kPickName = "closed-graphic pick";

// A polyline bounds one figure only when it is one piece: every vertex after
// the first drawn with the pen down.
bool IsOnePiece(korvane::IGraphic& polyline) {
    const korvane::VerticesPtr vertices = polyline.Vertices();
    const std::int32_t count = vertices->Count();
    for (std::int32_t i = 1; i < count; ++i) {
        if (!korvane::IsTrue(vertices->Item(i)->PenDown())) return false;
    }
    return true;
}

// Why the graphic cannot bound a figure, or nothing when it can.
std::optional<std::string> WhyNoBoundary(korvane::IGraphic& graphic) {
    const std::string type = graphic.TypeName();
    const std::string which = type + " " + std::to_string(graphic.ID());
    if (IsSectionFill(graphic)) return which + " is the fill of a section already picked";
    if (IsRefusedByPick(type)) return "a " + type + " never bounds a figure";
    if (korvane::IsTrue(graphic.Skip())) return which + " is kept out of boundary searches";
    if (!korvane::IsTrue(graphic.Closed())) return which + " is not closed";
    if (type == kTypePolyline && !IsOnePiece(graphic)) {
        return which + " has more than one piece";
    }
    return std::nullopt;
}

// The newest graphic at the click other than the tool's own lines (the
// relative axis line, the main axes), which may cross the outline the user
// clicks; null when there is none.
korvane::GraphicPtr FirstPicked(SectionSession& session, double x, double y) {
    const std::optional<std::int32_t>& mainAxes = session.sections.MainAxes();
    const auto isToolLine = [&](std::int32_t id) {
        return (session.axisLine && id == *session.axisLine) || (mainAxes && id == *mainAxes);
    };
    const korvane::PickListPtr picks = session.View().PickAt(x, y, 0);
    const std::int32_t count = picks->Count();
    for (std::int32_t i = 0; i < count; ++i) {
        korvane::GraphicPtr graphic = picks->Item(i)->Graphic();
        if (!isToolLine(graphic->ID())) return graphic;
    }
    return nullptr;
}

// One contour per piece of the fill, in vertex order, through a temporary
// set that is emptied before anything else happens.
std::vector<Contour> ContoursOfFill(SectionSession& session, korvane::IGraphic& fill) {
    std::vector<Contour> contours;
    TemporaryGraphicSet pieces(session.graphics);
    SplitAtPenUp(fill, pieces);
    for (std::int32_t i = 0; i < pieces.Count(); ++i) {
        Contour& contour = contours.emplace_back();
        for (const ChainVertex& vertex : ReadVertexChain(*pieces.Item(i))) {
            contour.points.push_back({vertex.x, vertex.y});
        }
    }
    pieces.Clear();
    return contours;
}

// The first contour whose first vertex lies inside none of the others; the
// first contour when every one lies inside another.
std::int32_t OuterContourIndex(const std::vector<Contour>& contours) {
    for (std::size_t i = 0; i < contours.size(); ++i) {
        if (contours[i].points.empty()) continue;
        const auto [x, y] = contours[i].points[0];
        bool inside = false;
        for (std::size_t j = 0; j < contours.size() && !inside; ++j) {
            inside = j != i && geometry::PointInContour(contours[j], x, y) == 1;
        }
        if (!inside) return static_cast<std::int32_t>(i);
    }
    return 0;
}

}  // namespace

std::optional<AddedSection> PickClosedGraphic(SectionSession& session, double x, double y) {
    const korvane::GraphicPtr picked = FirstPicked(session, x, y);
    if (!picked) {
        korvane::platform::RecordDroppedFailure(kPickName, "nothing to pick at " + PointText(x, y));
        ShowPickMessage(kNothingSelected);
        return std::nullopt;
    }
    if (const std::optional<std::string> why = WhyNoBoundary(*picked)) {
        korvane::platform::RecordDroppedFailure(kPickName, *why);
        ShowPickMessage(kNotValidForOperation);
        return std::nullopt;
    }

    // The fill is a graphic of its own: the user's graphic is only read, and
    // stepping back or stopping the tool deletes nothing the user drew.
    korvane::platform::MadeGraphic fill;
    try {
        fill = MakeFillOfGraphic(session, picked);
    } catch (const geometry::GeometryError&) {
        // A circle or arc without a figure (radius or ratio 0): nothing made.
        korvane::platform::RecordDroppedFailure(kPickName);
        ShowPickMessage(kCannotPerformOperation);
        return std::nullopt;
    }
    const std::vector<Contour> contours = ContoursOfFill(session, *fill);

    // A figure that cannot be computed leaves no fill behind: the drawing
    // holds exactly one fill per stored section.
    try {
        if (contours.empty()) throw geometry::GeometryError("the picked graphic has no outline");
        return session.sections.Add(contours, OuterContourIndex(contours), session.userAxis, fill);
    } catch (...) {
        korvane::platform::RecordDroppedFailure(kPickName);
        fill.Discard();
        ShowPickMessage(kCannotPerformOperation);
        return std::nullopt;
    }
}

}  // namespace vantric
