#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "host_model/fwd.h"
#include "host_model/geometry_types.h"
#include "tessil/beam_roles.h"

namespace tessil {

// Where a pier or a load sits, read in world units: its point (a pier's
// vertex 0, a load's vertex 1) and, for a load, the vertices that move with
// the point so that the symbol keeps its shape: the tail (vertex 0) and
// vertex 2 when the load has one (a distributed load).
class MemberPlacement {
  public:
    static MemberPlacement Read(const korvane::GraphicPtr& member, Role role);

    korvane::Point2 Point() const { return point_; }

    // Puts the point at `to` and moves the load's other vertices by the same
    // displacement. Each vertex is set whatever the displacement, so that
    // the host sees the member placed.
    void MoveTo(korvane::Point2 to) const;

  private:
    MemberPlacement(korvane::GraphicPtr member, std::int32_t pointIndex, korvane::Point2 point,
                    std::vector<std::pair<std::int32_t, korvane::Point2>> others);

    korvane::GraphicPtr member_;
    std::int32_t pointIndex_;
    korvane::Point2 point_;
    std::vector<std::pair<std::int32_t, korvane::Point2>> others_;
};

}  // namespace tessil
