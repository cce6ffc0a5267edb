/*
 * Maps positions along a beam onto the drawn line between its two vertices and back, and picks the
 * size its drawings are scaled by; ReadBeamFrame reads the ends and "BeamLength" once, and the
 * methods use only those three values.
 */
#include "beam_frame.h"

#include <cmath>

#include "host_model/graphic.h"
#include "host_model/properties.h"
#include "symbol_pieces.h"

namespace korvane::host::world {

double BeamFrame::DrawnLength() const {
    return std::hypot(end.x - start.x, end.y - start.y);
}

Point2 BeamFrame::At(double x, double offset) const {
    const double drawn = DrawnLength();
    // A beam whose ends coincide has no direction: offsets go up the page.
    const Point2 normal =
        drawn > 0 ? Point2{-(end.y - start.y) / drawn, (end.x - start.x) / drawn} : Point2{0, 1};
    // Example: ends (0,0) and (20,0), length 10; At(5, 2) gives t = 0.5 and (10, 2), the left
    // normal being (0, 1).
    const double t = length != 0 ? x / length : 0;
    return {start.x + (end.x - start.x) * t + normal.x * offset,
            start.y + (end.y - start.y) * t + normal.y * offset};
}

double BeamFrame::PositionOf(Point2 p) const {
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    // The projection as a fraction of the squared drawn length, times length: p = (10, 5) on that
    // beam gives 200 / 400 × 10 = 5.
    return ((p.x - start.x) * dx + (p.y - start.y) * dy) / (dx * dx + dy * dy) * length;
}

double BeamFrame::DrawingSize() const {
    const double drawn = DrawnLength();
    if (drawn > 0 && std::isfinite(drawn)) return drawn;
    if (std::isfinite(length) && length != 0) return std::abs(length);
    return 1;
}

BeamFrame ReadBeamFrame(const GraphicPtr& beam) {
    return {WorldVertex(beam, 0), WorldVertex(beam, 1),
            beam->Properties()->Item("BeamLength")->Value().AsDouble()};
}

}  // namespace korvane::host::world
