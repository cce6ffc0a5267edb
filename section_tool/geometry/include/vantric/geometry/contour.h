#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantric::geometry {

// One closed or open polyline of a plane figure. A closed contour repeats its
// first vertex as its last one; nothing in the engine adds a closing edge of
// its own. Vertex indices run from 0 to PointCount - 1, and X and Y hold at
// least PointCount values. The 16-bit booleans are -1 for true and 0 for
// false.
struct Contour {
    std::int32_t PointCount = 0;
    std::vector<double> X;
    std::vector<double> Y;
    std::int16_t Closed = 0;  // first and last vertex coincide within Epsilon
    double SumX = 0;          // sums of the vertex coordinates
    double SumY = 0;
    std::string Kind;  // "External" (outer contour), "Internal" (hole) or empty
    double MaxX = 0;   // bounding box
    double MaxY = 0;
    double MinX = 0;
    double MinY = 0;
    std::int16_t Used = 0;   // marker of the closed-area search
    std::string SourceType;  // host type name of the graphic it came from
    double Radius = 0;       // for contours made from circles
    double CenterX = 0;
    double CenterY = 0;
};

// A contour of the given vertices with PointCount, Closed, the sums and the
// bounding box filled in. Throws GeometryError when the arrays differ in
// length or hold more vertices than a 32-bit count.
Contour MakeContour(std::vector<double> x, std::vector<double> y);

// Recomputes Closed, SumX, SumY and the bounding box from the first
// PointCount vertices. The box starts from vertex 0, so a contour anywhere in
// the plane gets its true box; a contour without vertices gets an empty box
// (all four values 0) and Closed false. Throws GeometryError when PointCount
// is negative or exceeds the coordinate arrays.
void UpdateDerivedFields(Contour& contour);

}  // namespace vantric::geometry
