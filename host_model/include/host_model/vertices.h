#pragma once

#include <cstdint>

#include "host_model/bool16.h"
#include "host_model/fwd.h"

namespace korvane {

// The vertices of one graphic. Coordinates are world units between
// SetUseWorld(true) and SetUseWorld(false), drawing coordinates otherwise
// (the two agree in plan drawings).
class IVertices {
  public:
    virtual ~IVertices() = default;

    virtual std::int32_t Count() = 0;
    virtual VertexPtr Item(std::int32_t index) = 0;
    // A vertex whose pen-down flag is clear starts a new piece of the
    // outline (the pen is lifted on the way to it).
    virtual VertexPtr Add(double x, double y, double z, Bool16 penDown) = 0;
    // Closes the figure: repeats the first vertex at the end unless the last
    // one already coincides with it, and sets the closed flag.
    virtual void CloseFigure() = 0;
    virtual void SetUseWorld(Bool16 useWorld) = 0;
};

class IVertex {
  public:
    virtual ~IVertex() = default;

    virtual double X() = 0;
    virtual double Y() = 0;
    virtual double Z() = 0;
    virtual void SetX(double x) = 0;
    virtual void SetY(double y) = 0;
    virtual void SetZ(double z) = 0;
    virtual Bool16 PenDown() = 0;
    virtual void SetPenDown(Bool16 penDown) = 0;
};

}  // namespace korvane
