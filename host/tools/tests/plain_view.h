#pragma once

#include "host_model/host_error.h"
#include "host_model/view.h"

namespace korvane::host::testing {

// A view of 800 by 600 pixels, ten pixels to the world unit, centred on the
// world origin; enough for tools that convert clicks. It cannot pick.
class PlainView final : public IView {
  public:
    static constexpr double kPixelsPerUnit = 10;

    DrawingPtr Drawing() override { throw HostError("the plain view has no drawing"); }
    Point2 ScreenToWorld(double x, double y) override {
        return {(x - 400) / kPixelsPerUnit, (300 - y) / kPixelsPerUnit};
    }
    Point3 ScreenToWorld3D(double x, double y, double z) override { return {x, y, z}; }
    Point2 WorldToScreen(double x, double y) override {
        return {400 + x * kPixelsPerUnit, 300 - y * kPixelsPerUnit};
    }
    double Scale() override { return 600 / kPixelsPerUnit; }
    Extents ViewExtents() override { return {-40, -30, 40, 30}; }
    std::optional<Extents> DrawingExtents() override { return std::nullopt; }
    Point3 WorldToPlane(const Point3& world) override { return world; }
    Point3 PlaneToWorld(const Point3& plane) override { return plane; }
    void Refresh() override {}
    PickListPtr PickAt(double, double, double) override { throw HostError("no picks"); }
    PickListPtr PickCircle(double, double, double) override { throw HostError("no picks"); }
    PickListPtr PickRect(double, double, double, double) override { throw HostError("no picks"); }
};

}  // namespace korvane::host::testing
