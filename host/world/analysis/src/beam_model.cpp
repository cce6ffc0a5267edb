/*
 * Builds each kind of load from its plain arguments, filling every field in declaration order with
 * an empty name. The kinds without a second end repeat their position and value as end position
 * and end value. Forces and distributed loads are given Clockwise as a sense they do not use.
 */
#include "host/world/analysis/beam_model.h"

namespace korvane::host::world::analysis {

Load Load::PointForce(double position, double force) {
    return {LoadKind::PointForce, position, force, position, force, Sense::Clockwise, {}};
}

Load Load::Distributed(double position, double endPosition, double value, double endValue) {
    return {LoadKind::Distributed, position, value, endPosition, endValue, Sense::Clockwise, {}};
}

Load Load::Moment(double position, double moment, Sense sense) {
    return {LoadKind::Moment, position, moment, position, moment, sense, {}};
}

Load Load::TorsionMoment(double position, double moment, Sense sense) {
    return {LoadKind::TorsionMoment, position, moment, position, moment, sense, {}};
}

}  // namespace korvane::host::world::analysis
