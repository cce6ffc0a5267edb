#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/model/drawing.h"
#include "host/view/view_window.h"
#include "host_model/view.h"

namespace korvane::host {

class PickIndex;

// A plan view of one drawing: the object model's View for the components,
// and the host-side controls of its window. It keeps its own spatial index
// of the drawing's graphics, which follows every change to the drawing.
//
// The view holds its drawing weakly (the drawing holds its active view), so
// every operation raises HostError once the drawing is gone.
class View final : public IView {
  public:
    // Starts with `window` (the default window shows ten world units across
    // its height, centred on the origin). Not yet the drawing's active view:
    // the caller sets that with Drawing::SetActiveView.
    static std::shared_ptr<View> Create(const std::shared_ptr<host::Drawing>& drawing,
                                        const ViewWindow& window = ViewWindow{});
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    DrawingPtr Drawing() override;
    Point2 ScreenToWorld(double x, double y) override;
    // Takes a world point (as ScreenToWorld gives it) and returns it snapped
    // to the grid when the snap is on; z is kept.
    Point3 ScreenToWorld3D(double x, double y, double z) override;
    Point2 WorldToScreen(double x, double y) override;
    // The world height of the window.
    double Scale() override;
    Extents ViewExtents() override;
    // The box around every graphic's outline.
    std::optional<Extents> DrawingExtents() override;
    // A plan view: the drawing plane is the world's x-y plane.
    Point3 WorldToPlane(const Point3& world) override;
    Point3 PlaneToWorld(const Point3& plane) override;
    void Refresh() override;

    // The aperture is in world units; 0 asks for kDefaultAperturePixels
    // converted at the current scale. Negative or non-finite arguments
    // raise HostError.
    PickListPtr PickAt(double x, double y, double aperture) override;
    PickListPtr PickCircle(double cx, double cy, double radius) override;
    // The corners may be given in any order.
    PickListPtr PickRect(double x1, double y1, double x2, double y2) override;

    // Host side. Setters raise HostError for values that make no window
    // (see ViewWindow::Validate) and leave the view as it was.
    const ViewWindow& Window() const { return window_; }
    void SetWindow(const ViewWindow& window);
    void SetCentre(double x, double y);
    // The world height of the window.
    void SetScale(double worldHeight);
    void SetScreenSize(int width, int height);
    // Snap of ScreenToWorld3D to a square grid of this spacing (world
    // units); nothing turns it off.
    void SetSnap(std::optional<double> gridSpacing);
    std::optional<double> Snap() const { return snap_; }
    // Shows the whole drawing with a margin (FitWindow); an empty drawing
    // gets the default window's centre and height.
    void FitToDrawing();
    // How often a component asked for the view to be redrawn.
    std::int32_t RefreshCount() const { return refreshCount_; }

    // The pick aperture for 0: a few pixels, so that a click lands on a line
    // that looks hit.
    static constexpr double kDefaultAperturePixels = 4.0;

  private:
    View(const std::shared_ptr<host::Drawing>& drawing, const ViewWindow& window);
    std::shared_ptr<host::Drawing> Lock() const;
    PickListPtr ListOf(std::shared_ptr<host::Drawing> drawing, std::vector<GraphicId> ids);

    std::weak_ptr<host::Drawing> drawing_;
    std::unique_ptr<PickIndex> index_;
    ViewWindow window_;
    std::optional<double> snap_;
    std::int32_t refreshCount_ = 0;
};

}  // namespace korvane::host
