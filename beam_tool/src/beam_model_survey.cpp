/*
 * Scans the drawing's graphics for the beam model. The first beam graphic gives the beam length,
 * and piers and loads are examined only when a beam exists, the last of each type setting pierSize
 * and loadOffset. A size or offset below kSizeEpsilon, including one never found, is replaced by a
 * fixed fraction of the beam length.
 */
#include "ostrel/beam_model_survey.h"

#include <cmath>
#include <string>

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/vertices.h"
#include "ostrel/beam_model.h"
#include "ostrel/load_dialog.h"
#include "ostrel/tool_state.h"

namespace ostrel {

namespace {

double Distance(korvane::Point2 a, korvane::Point2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// How far a load's tail stands off the beam.
double TailDistance(korvane::IGraphic& load) {
    const korvane::Point2 tail = WorldVertex(load, 0);
    const korvane::Point2 point = WorldVertex(load, 1);
    // A distributed load has a second point on the beam once it has been
    // rebuilt; until then its tail is measured from its first point.
    if (ReadInt16(load, "LoadType") == kDistributedLoad && load.Vertices()->Count() > 2) {
        const korvane::Point2 end = WorldVertex(load, 2);
        const double d = Distance(end, point);
        // A segment of near-zero length has no direction, so the plain point-to-point distance is
        // used instead.
        if (d > kSizeEpsilon) {
            // This is the perpendicular distance from tail to the line through point and end: the
            // cross product over the segment length. Point (0,0), end (10,0) and tail (3,4) give
            // |4·10 − 3·0| / 10 = 4.
            return std::fabs((tail.y - point.y) * (end.x - point.x) -
                             (tail.x - point.x) * (end.y - point.y)) /
                   d;
        }
    }
    return Distance(tail, point);
}

}  // namespace

BeamModelSurvey SurveyBeamModel(korvane::IGraphics& graphics) {
    BeamModelSurvey survey;
    const std::int32_t count = graphics.Count();
    for (std::int32_t i = 0; i < count; ++i) {
        const korvane::GraphicPtr graphic = graphics.Item(i);
        if (graphic->TypeName() == kBeamProgId) {
            survey.beamExists = true;
            survey.beamLength = ReadDouble(*graphic, "BeamLength");
            break;
        }
    }
    if (!survey.beamExists) return survey;

    for (std::int32_t i = 0; i < count; ++i) {
        const korvane::GraphicPtr graphic = graphics.Item(i);
        const std::string type = graphic->TypeName();
        if (type == kPierProgId) {
            survey.pierSize = ReadDouble(*graphic, "PierSize");
        } else if (type == kLoadProgId) {
            survey.loadOffset = TailDistance(*graphic);
        }
    }
    if (std::fabs(survey.pierSize) < kSizeEpsilon) {
        survey.pierSize = kPierSizeOfLength * survey.beamLength;
    }
    if (std::fabs(survey.loadOffset) < kSizeEpsilon) {
        survey.loadOffset = kLoadOffsetOfLength * survey.beamLength;
    }
    return survey;
}

}  // namespace ostrel
