#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host_model/bool16.h"
#include "host_model/fwd.h"
#include "host_model/geometry_types.h"

namespace korvane {

// One graphic of a drawing. Every operation may raise HostError, in
// particular on a graphic that has been deleted.
class IGraphic {
  public:
    virtual ~IGraphic() = default;

    // Stable, unique in the drawing, never reused.
    virtual std::int32_t ID() = 0;
    // The kind's name ("GRAPHIC", "CIRCLE", "KRV50Polyline", ...) or, for a
    // parametric graphic, its regen ProgID ("Pier.Deflection").
    virtual std::string TypeName() = 0;

    virtual DrawingPtr Drawing() = 0;
    virtual ApplicationPtr Application() = 0;
    virtual PropertiesPtr Properties() = 0;
    virtual VerticesPtr Vertices() = 0;
    // The child graphics.
    virtual GraphicsPtr Graphics() = 0;

    virtual void Move(double dx, double dy, double dz) = 0;
    // Turns by angle (radians, counter-clockwise about the axis) about the
    // axis (ax, ay, az) through the centre (cx, cy, cz).
    virtual void Rotate(double angle, double ax, double ay, double az, double cx, double cy,
                        double cz) = 0;
    // Scales about the centre; without a centre, about the graphic's first
    // vertex (world origin when it has none).
    virtual void Scale(double sx, double sy, double sz, std::optional<Point3> centre) = 0;

    // Asks the graphic's regen method to rebuild it.
    virtual void Regen() = 0;
    // Redraws the graphic in the given view, or in every view when null.
    virtual void Draw(const ViewPtr& view) = 0;
    virtual void Highlight(Bool16 on) = 0;
    // Deletes the graphic with its children. Flags are the host's; -1 is the
    // ordinary delete.
    virtual void Delete(std::int32_t flags) = 0;
    virtual void SetLayer(const LayerPtr& layer) = 0;

    // Regen bookkeeping for regen methods: whether the graphic may not be
    // rebuilt now, the end of a rebuild, the reference point vertex (created
    // on request) and the flag that marks a piece as a child of its owner.
    virtual Bool16 RegenLocked() = 0;
    virtual void RegenDone() = 0;
    virtual VertexPtr ReferencePoint(Bool16 create) = 0;
    virtual void SetChildFlag(Bool16 on) = 0;

    // Closed flag: setting it repeats the first vertex at the end unless the
    // last vertex already coincides with it.
    virtual Bool16 Closed() = 0;
    virtual void SetClosed(Bool16 closed) = 0;
    // Skip flag: a true value excludes the graphic from boundary searches.
    virtual Bool16 Skip() = 0;
    virtual void SetSkip(Bool16 skip) = 0;
    virtual std::string Name() = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual Placement GetPlacement() = 0;
    virtual void SetPlacement(const Placement& placement) = 0;

    // Circles, ellipses and arcs: [cx, cy, cz, px, py, pz, ratio, start,
    // end], the centre, a point on the first axis, the ratio of the second
    // axis to the first, and for arcs the start and end angles (radians,
    // measured from the first axis). Raises for other graphics.
    virtual std::vector<double> CircleDefinition() = 0;
};

}  // namespace korvane
