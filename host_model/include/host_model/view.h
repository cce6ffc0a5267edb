#pragma once

#include <cstdint>
#include <optional>

#include "host_model/fwd.h"
#include "host_model/geometry_types.h"

namespace korvane {

// A window onto a drawing: a world rectangle shown on a screen of pixels.
// Screen y grows downwards. Every operation may raise HostError.
class IView {
  public:
    virtual ~IView() = default;

    virtual DrawingPtr Drawing() = 0;

    virtual Point2 ScreenToWorld(double x, double y) = 0;
    // The world point for (x, y, z), snapped when the view's snap is on.
    virtual Point3 ScreenToWorld3D(double x, double y, double z) = 0;
    virtual Point2 WorldToScreen(double x, double y) = 0;
    // The world size that pick tolerances and marker sizes follow: the world
    // height of the view.
    virtual double Scale() = 0;
    // The world rectangle the view shows.
    virtual Extents ViewExtents() = 0;
    // The box around every graphic of the view's drawing, on screen or not;
    // nothing for a drawing without geometry.
    virtual std::optional<Extents> DrawingExtents() = 0;
    // Conversion between world coordinates and the view's drawing plane (the
    // identity in a plan view).
    virtual Point3 WorldToPlane(const Point3& world) = 0;
    virtual Point3 PlaneToWorld(const Point3& plane) = 0;
    virtual void Refresh() = 0;

    // Graphics whose outline passes within the aperture (world units; 0 for
    // the host's default of a few pixels) of the point, newest first.
    virtual PickListPtr PickAt(double x, double y, double aperture) = 0;
    // Graphics with any part inside the circle.
    virtual PickListPtr PickCircle(double cx, double cy, double radius) = 0;
    // Graphics that lie within or cross the rectangle.
    virtual PickListPtr PickRect(double x1, double y1, double x2, double y2) = 0;
};

class IPickList {
  public:
    virtual ~IPickList() = default;
    virtual std::int32_t Count() = 0;
    virtual PickItemPtr Item(std::int32_t index) = 0;
};

class IPickItem {
  public:
    virtual ~IPickItem() = default;
    virtual GraphicPtr Graphic() = 0;
};

}  // namespace korvane
