#include "beam_diagrams.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "diagram_scale.h"
#include "host_model/graphic.h"
#include "host_model/vertices.h"
#include "symbol_pieces.h"

namespace korvane::host::world {

namespace {

using analysis::BeamResponse;
using analysis::BeamResults;
using analysis::Extreme;
using analysis::Segment;

// A diagram is sampled at about this many evenly spaced points along the
// whole beam, at least once and at most kMostPerSegment times in every
// segment: the polynomials are exact, the samples only need to look smooth.
constexpr double kSamplesAlongBeam = 200;
constexpr int kMostPerSegment = 32;
constexpr double kTextHeight = 0.03;
// Labels stand this far (fractions of D) off what they label.
constexpr double kLabelGap = 0.02;
constexpr double kShapePenWidth = 0.004;
constexpr double kMomentPenWidth = 0.002;
constexpr double kMarkArm = 0.05;
constexpr double kMarkPenWidth = 0.005;

using Quantity = double BeamResponse::*;

// The drawn points of one quantity: each segment from its start to its end,
// the extreme's position included where it falls, at offset base +
// value·scale off the beam. Segments are drawn one by one, so a jump
// between two segments shows as a step.
std::vector<Point2> DiagramPoints(const BeamFrame& frame, const BeamResults& results,
                                  Quantity quantity, const Extreme& extreme, double scale,
                                  double base) {
    std::vector<Point2> points;
    const auto add = [&](const Segment& segment, double x) {
        const Point2 p = frame.At(x, base + segment.At(x).*quantity * scale);
        if (points.empty() || !(points.back() == p)) points.push_back(p);
    };
    for (const Segment& segment : results.segments) {
        const double span = segment.end - segment.start;
        const int steps =
            std::clamp(static_cast<int>(std::ceil(kSamplesAlongBeam * span / frame.length)), 1,
                       kMostPerSegment);
        for (int i = 0; i <= steps; ++i) {
            const double x = i == steps ? segment.end : segment.start + span * i / steps;
            if (i > 0 && extreme.position > x - span / steps && extreme.position < x) {
                add(segment, extreme.position);
            }
            add(segment, x);
        }
    }
    return points;
}

// A label off the point at offset `at` from the beam at x, on the side
// away from the diagram's base.
Point2 LabelAnchor(const BeamFrame& frame, double x, double at, double base, double size) {
    const double away = at < base ? -(kLabelGap + kTextHeight) : kLabelGap;
    return frame.At(x, at + away * size);
}

void AddLabel(const GraphicPtr& beam, Point2 at, const std::string& text, std::int32_t colour,
              double size) {
    SetPenColour(AddTextPiece(beam, at, text, kTextHeight * size), colour);
}

}  // namespace

double DrawBeamDiagrams(const GraphicPtr& beam, const BeamFrame& frame, const BeamResults& results,
                        const BeamUnits& units) {
    const double size = frame.DrawingSize();
    const double height = kDiagramHeight * size;
    const double beyondEnd = frame.length * (1 + kLabelGap);

    const Extreme& deflection = results.deflection;
    const double scale = ReadableScale(deflection.value, height);
    const GraphicPtr shape = AddPolylinePiece(
        beam, DiagramPoints(frame, results, &BeamResponse::deflection, deflection, scale, 0), false,
        kShapePenWidth * size);
    SetPenColour(shape, kDeflectionColour);
    AddLabel(beam, frame.At(beyondEnd, 0), ScaleText(scale), kDeflectionColour, size);
    AddLabel(beam, LabelAnchor(frame, deflection.position, deflection.value * scale, 0, size),
             DeflectionText(deflection, units), kDeflectionColour, size);

    // Sagging (positive) moments are drawn away from the beam, on the side
    // the beam is in tension.
    const Extreme& moment = results.moment;
    const double baseline = -kMomentBaseline * size;
    const double momentScale = moment.value != 0 ? -height / std::abs(moment.value) : 0;
    std::vector<Point2> outline = {frame.At(0, baseline)};
    const std::vector<Point2> curve =
        DiagramPoints(frame, results, &BeamResponse::moment, moment, momentScale, baseline);
    outline.insert(outline.end(), curve.begin(), curve.end());
    outline.push_back(frame.At(frame.length, baseline));
    SetPenColour(AddPolylinePiece(beam, outline, true, kMomentPenWidth * size), kMomentColour);
    AddLabel(
        beam,
        LabelAnchor(frame, moment.position, baseline + moment.value * momentScale, baseline, size),
        MomentText(moment, units), kMomentColour, size);
    AddLabel(beam, frame.At(beyondEnd, baseline), StressText(results, units), kMomentColour, size);
    return scale;
}

void DrawRefusalMark(const GraphicPtr& beam, const BeamFrame& frame, const std::string& text) {
    const double size = frame.DrawingSize();
    const Point2 middle{(frame.start.x + frame.end.x) / 2, (frame.start.y + frame.end.y) / 2};
    const double arm = kMarkArm * size;
    const GraphicPtr cross =
        AddPolylinePiece(beam, {{middle.x - arm, middle.y - arm}, {middle.x + arm, middle.y + arm}},
                         false, kMarkPenWidth * size);
    const VerticesPtr vertices = cross->Vertices();
    vertices->Add(middle.x - arm, middle.y + arm, 0, kFalse);
    vertices->Add(middle.x + arm, middle.y - arm, 0, kTrue);
    SetPenColour(cross, kRefusalColour);
    AddLabel(beam, {middle.x + arm, middle.y + arm + kLabelGap * size}, text, kRefusalColour, size);
}

}  // namespace korvane::host::world
