#include "pier/rebuild_pier.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "each_child.h"
#include "host_model/application.h"
#include "host_model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/vertices.h"
#include "pier/pier_properties.h"
#include "pier/symbol_builder.h"
#include "platform/kit/dropped_failure.h"

namespace pier {

namespace {

using korvane::GraphicPtr;
using korvane::Point2;
using korvane::platform::SkipOnFailure;

// A beam angle of this size or less (radians) leaves the symbol upright.
constexpr double kSmallestTurn = 0.00001;

// Vertex 0 in world units. The world bracket is closed again whatever
// happens, so a failed read leaves the pier's vertices as they were.
Point2 WorldOrigin(const GraphicPtr& pier) {
    const korvane::VerticesPtr vertices = pier->Vertices();
    vertices->SetUseWorld(korvane::kTrue);
    struct Close {
        const korvane::VerticesPtr& vertices;
        ~Close() {
            SkipOnFailure("close the world bracket",
                          [&] { vertices->SetUseWorld(korvane::kFalse); });
        }
    } close{vertices};
    const korvane::VertexPtr vertex = vertices->Item(0);
    return {vertex->X(), vertex->Y()};
}

// The beam's angle when the pier's BeamID names a beam graphic of the
// drawing, else 0.
double BeamAngle(const GraphicPtr& pier) {
    std::int32_t beamId = -1;
    SkipOnFailure("read the pier's beam", [&] { beamId = ReadInt32(pier, kBeamId); });
    if (beamId < 1) return 0;
    GraphicPtr beam;
    SkipOnFailure("find the pier's beam", [&] {
        beam = pier->Application()->ActiveDrawing()->Graphics()->GraphicFromID(beamId);
    });
    if (!beam) return 0;
    std::string type;
    SkipOnFailure("find the pier's beam", [&] { type = beam->TypeName(); });
    if (type != kBeamProgId) return 0;
    double angle = 0;
    SkipOnFailure("read the beam's angle", [&] { angle = ReadFiniteDouble(pier, kAngleBeam); });
    return angle;
}

void TurnToBeam(const GraphicPtr& pier, Point2 origin) {
    const double angle = BeamAngle(pier);
    if (std::abs(angle) <= kSmallestTurn) return;
    ForEachChild(pier, "turn the symbol to the beam", [&](std::int32_t, const GraphicPtr& child) {
        child->Rotate(angle, 0, 0, 1, origin.x, origin.y, 0);
    });
}

// The rebuild up to the turn; false when a failure ended it early.
bool BuildAndTurn(const GraphicPtr& pier) {
    std::int16_t pierType = 0;
    Point2 origin;
    try {
        if (korvane::IsTrue(pier->RegenLocked())) return true;
        pierType = ReadInt16(pier, kPierType);
        origin = WorldOrigin(pier);
        pier->Graphics()->Clear(korvane::kClearKeepData);
    } catch (...) {
        korvane::platform::RecordDroppedFailure("rebuild the pier");
        return false;
    }
    if (!BuildPierSymbol(pier, pierType, origin)) return false;
    TurnToBeam(pier, origin);
    return true;
}

void MoveReferencePoint(const GraphicPtr& pier) {
    constexpr const char* kDuring = "move the reference point";
    korvane::VertexPtr reference;
    SkipOnFailure(kDuring, [&] { reference = pier->ReferencePoint(korvane::kFalse); });
    if (!reference) return;
    korvane::VertexPtr origin;
    SkipOnFailure(kDuring, [&] { origin = pier->Vertices()->Item(0); });
    if (!origin) return;
    SkipOnFailure(kDuring, [&] { reference->SetX(origin->X()); });
    SkipOnFailure(kDuring, [&] { reference->SetY(origin->Y()); });
}

}  // namespace

void RebuildPier(const GraphicPtr& pier) {
    const bool complete = BuildAndTurn(pier);
    SkipOnFailure("end the rebuild", [&] { pier->RegenDone(); });
    if (complete) MoveReferencePoint(pier);
}

}  // namespace pier
