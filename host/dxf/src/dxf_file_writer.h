#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host_model/geometry_types.h"

class DL_Dxf;
class DL_WriterA;

namespace korvane::host::dxf {

// What every entity carries: its layer and, when it has one, its colour as
// 0xRRGGBB.
struct EntityStyle {
    std::string layer;
    std::optional<std::int32_t> colour;
};

// One DXF file (AutoCAD 2000, ASCII) written through the DXF library: the
// header with the unit, the tables with the layers, the entities, and the
// objects other CAD programs expect, so that an independent reader's audit
// finds nothing to mend. Strings are in the Windows-1252 code page (see
// TextValue); coordinates are world coordinates, z 0.
class DxfFileWriter {
  public:
    // Opens the file; raises DxfError when it cannot be created. Errors name
    // the file as `named` (the file a temporary one stands in for).
    DxfFileWriter(const std::filesystem::path& file, const std::filesystem::path& named,
                  std::int32_t unitCode, const std::vector<std::string>& layers);
    ~DxfFileWriter();
    DxfFileWriter(const DxfFileWriter&) = delete;
    DxfFileWriter& operator=(const DxfFileWriter&) = delete;

    void Line(const EntityStyle& style, Point2 from, Point2 to);
    // An LWPOLYLINE; closed joins the last point back to the first.
    void Polyline(const EntityStyle& style, const std::vector<Point2>& points, bool closed);
    void Point(const EntityStyle& style, Point2 at);
    void Circle(const EntityStyle& style, Point2 centre, double radius);
    // Counter-clockwise from start to end, degrees.
    void Arc(const EntityStyle& style, Point2 centre, double radius, double startDegrees,
             double endDegrees);
    // majorAxis from the centre to the end of the major axis, ratio at most 1,
    // parameters in radians.
    void Ellipse(const EntityStyle& style, Point2 centre, Point2 majorAxis, double ratio,
                 double start, double end);
    // A cubic spline by its control points and knots, with the points it
    // passes through as fit points.
    void Spline(const EntityStyle& style, const std::vector<Point2>& controlPoints,
                const std::vector<double>& knots, const std::vector<Point2>& fitPoints);
    // A single-line text as TEXT, a text of several lines as MTEXT; the
    // anchor starts the first baseline, the angle is in radians.
    void Text(const EntityStyle& style, const std::string& text, Point2 anchor, double height,
              double angle);
    // A fill of the closed loops (the outer boundary and its holes): solid,
    // or the named pattern.
    void Hatch(const EntityStyle& style, const std::vector<std::vector<Point2>>& loops,
               const std::optional<std::string>& pattern);

    // Ends the file and checks that it was written whole; raises DxfError
    // naming it otherwise.
    void Finish();

  private:
    std::filesystem::path file_;
    std::filesystem::path named_;
    std::unique_ptr<DL_Dxf> dxf_;
    std::unique_ptr<DL_WriterA> out_;
};

// A layer name as the format allows it: characters it reserves become "_",
// an empty name "0".
std::string LayerName(const std::string& name);

}  // namespace korvane::host::dxf
