#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host_model/geometry_types.h"

// The content of a DXF file as the import uses it, free of host types:
// what the reading library reported, gathered per entity. Coordinates are
// the file's own: world coordinates for lines, points, ellipses and
// splines, the entity's object coordinate system for the rest (see
// Entity::mirrored).

namespace korvane::host::dxf {

// A polyline vertex; the bulge shapes the segment to the next vertex: the
// tangent of a quarter of the arc's included angle, positive
// counter-clockwise, 0 straight.
struct BulgeVertex {
    Point2 at;
    double bulge = 0;
};

struct LineEntity {
    Point2 from;
    Point2 to;
};

struct PointEntity {
    Point2 at;
};

// LWPOLYLINE and POLYLINE.
struct PolylineEntity {
    std::vector<BulgeVertex> vertices;
    bool closed = false;
};

struct CircleEntity {
    Point2 centre;
    double radius = 0;
};

// Angles in degrees, counter-clockwise from start to end.
struct ArcEntity {
    Point2 centre;
    double radius = 0;
    double startDegrees = 0;
    double endDegrees = 0;
};

// p(t) = centre + majorAxis·cos t + ratio·perp(majorAxis)·sin t for t from
// start to end (radians), perp a quarter turn counter-clockwise.
struct EllipseEntity {
    Point2 centre;
    Point2 majorAxis;
    double ratio = 1;
    double start = 0;
    double end = 0;
};

struct SplineEntity {
    std::int32_t degree = 3;
    std::vector<double> knots;
    std::vector<Point2> controlPoints;
    // One per control point; empty or all 1 for a non-rational spline.
    std::vector<double> weights;
    std::vector<Point2> fitPoints;
    bool closed = false;
};

// TEXT, MTEXT and ATTRIB, as plain text. The anchor is the start of the
// first baseline; the angle is in radians.
struct TextEntity {
    std::string text;
    Point2 anchor;
    double height = 1;
    double angle = 0;
};

struct InsertEntity {
    std::string block;
    Point2 at;
    double scaleX = 1;
    double scaleY = 1;
    double rotationDegrees = 0;
    std::int32_t columns = 1;
    std::int32_t rows = 1;
    double columnSpacing = 0;
    double rowSpacing = 0;
};

// A boundary path of a hatch as the file gives it: its edges in order.
struct HatchLineEdge {
    Point2 from;
    Point2 to;
};
// Counter-clockwise from start to end (radians), as drawn.
struct HatchArcEdge {
    Point2 centre;
    double radius = 0;
    double start = 0;
    double end = 0;
    bool counterClockwise = true;
};
struct HatchEllipseEdge {
    EllipseEntity ellipse;
    bool counterClockwise = true;
};
using HatchEdge = std::variant<HatchLineEdge, HatchArcEdge, HatchEllipseEdge, SplineEntity>;

struct HatchLoop {
    // A polyline path (closed by definition) ...
    std::vector<BulgeVertex> polyline;
    // ... or a chain of edges.
    std::vector<HatchEdge> edges;
};

struct HatchEntity {
    std::vector<HatchLoop> loops;
    bool solid = false;
    std::string pattern;
};

using EntityGeometry =
    std::variant<LineEntity, PointEntity, PolylineEntity, CircleEntity, ArcEntity, EllipseEntity,
                 SplineEntity, TextEntity, InsertEntity, HatchEntity>;

struct Entity {
    // The DXF type name ("LINE", "LWPOLYLINE", ...).
    std::string type;
    // Upper-case hexadecimal; empty when the file gives none.
    std::string handle;
    std::string layer;
    // The entity's true colour as 0xRRGGBB, when the file gives one.
    std::optional<std::int32_t> trueColour;
    // The entity's standard colour number (1 to 255), when it has one.
    std::optional<std::int32_t> colourNumber;
    // The object coordinate system looks down the plan's -z axis: its x axis
    // is the world's -x. Set only for entities whose coordinates are object
    // coordinates.
    bool mirrored = false;
    EntityGeometry geometry;
    // Texts of ATTRIB entities that follow a block reference; their
    // coordinates are those of the reference's own container.
    std::vector<Entity> attributes;
};

struct Block {
    std::string name;
    Point2 base;
    std::vector<Entity> entities;
    // Entities the reading library passes over, by type, counted again at
    // each reference.
    std::map<std::string, std::int32_t> unread;
    // An external reference: its entities live in another file.
    bool external = false;
};

struct DxfDocument {
    std::vector<std::string> layers;
    std::map<std::string, Block> blocks;
    // The model space, in file order.
    std::vector<Entity> entities;
    // The header's $INSUNITS.
    std::optional<std::int32_t> unitCode;
    // Model-space entities the reading library passes over, by type.
    std::map<std::string, std::int32_t> unread;
    // Entities of the model space that were not taken, by type, with the
    // reason in warnings.
    std::map<std::string, std::int32_t> skipped;
    std::vector<std::string> warnings;
};

}  // namespace korvane::host::dxf
