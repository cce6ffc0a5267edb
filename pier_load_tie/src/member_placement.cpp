/*
 * Reads where a pier or load sits and later moves it as one piece. Read opens a world-unit bracket
 * and remembers the graphic, which vertex is its point, and the positions of a load's tail and
 * optional far end. MoveTo takes the displacement from that remembered point, not from the
 * vertices as they are then. It writes every remembered vertex shifted by that displacement.
 */
#include "tessil/member_placement.h"

#include "host_model/graphic.h"
#include "host_model/vertices.h"
#include "world_bracket.h"

namespace tessil {

using korvane::Point2;

namespace {

constexpr std::int32_t kPierPoint = 0;
constexpr std::int32_t kLoadTail = 0;
constexpr std::int32_t kLoadPoint = 1;
constexpr std::int32_t kLoadFarEnd = 2;

Point2 ReadPoint(const WorldBracket& vertices, std::int32_t index) {
    const korvane::VertexPtr vertex = vertices->Item(index);
    return Point2{vertex->X(), vertex->Y()};
}

void WritePoint(const WorldBracket& vertices, std::int32_t index, Point2 at) {
    const korvane::VertexPtr vertex = vertices->Item(index);
    vertex->SetX(at.x);
    vertex->SetY(at.y);
}

}  // namespace

MemberPlacement::MemberPlacement(korvane::GraphicPtr member, std::int32_t pointIndex, Point2 point,
                                 std::vector<std::pair<std::int32_t, Point2>> others)
    : member_(std::move(member)),
      pointIndex_(pointIndex),
      point_(point),
      others_(std::move(others)) {}

MemberPlacement MemberPlacement::Read(const korvane::GraphicPtr& member, Role role) {
    const WorldBracket vertices(member->Vertices());
    if (role == Role::Pier) {
        return MemberPlacement(member, kPierPoint, ReadPoint(vertices, kPierPoint), {});
    }
    std::vector<std::pair<std::int32_t, Point2>> others{
        {kLoadTail, ReadPoint(vertices, kLoadTail)}};
    // Vertex 2 is carried along only when the load has more than two vertices; a two-vertex load
    // moves just its tail with the point.
    if (vertices->Count() > kLoadFarEnd) {
        others.emplace_back(kLoadFarEnd, ReadPoint(vertices, kLoadFarEnd));
    }
    return MemberPlacement(member, kLoadPoint, ReadPoint(vertices, kLoadPoint), std::move(others));
}

void MemberPlacement::MoveTo(Point2 to) const {
    // Example: a point remembered at (2,3) moved to (5,3) gives dx = 3, so a tail remembered at
    // (2,6) is written at (5,6).
    const double dx = to.x - point_.x;
    const double dy = to.y - point_.y;
    const WorldBracket vertices(member_->Vertices());
    WritePoint(vertices, pointIndex_, to);
    for (const auto& [index, at] : others_) {
        WritePoint(vertices, index, Point2{at.x + dx, at.y + dy});
    }
}

}  // namespace tessil
