/*
 * Classifies graphics by their type name and reads the few beam facts the tie server needs: the
 * position property for a member, a description for messages, the beam's two end vertices in world
 * units, and whether the beam is held.
 */
#include "tessil/beam_roles.h"

#include "host_model/graphic.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "world_bracket.h"

namespace tessil {

using korvane::Point2;

Role RoleOf(korvane::IGraphic& graphic) {
    const std::string type = graphic.TypeName();
    if (type == kBeamType) return Role::Beam;
    if (type == kPierType) return Role::Pier;
    if (type == kLoadType) return Role::Load;
    return Role::Other;
}

const char* PositionProperty(Role member) {
    // Any role other than Pier gets "XLocLoad", so only Pier or Load should be passed.
    return member == Role::Pier ? "XLocPier" : "XLocLoad";
}

std::string Describe(korvane::IGraphic& graphic) {
    return "graphic " + std::to_string(graphic.ID()) + " (" + graphic.TypeName() + ")";
}

BeamEnds ReadBeamEnds(const korvane::GraphicPtr& beam) {
    // The bracket keeps world units switched on only while the two end vertices are read.
    const WorldBracket vertices(beam->Vertices());
    const korvane::VertexPtr start = vertices->Item(0);
    const korvane::VertexPtr end = vertices->Item(1);
    return BeamEnds{Point2{start->X(), start->Y()}, Point2{end->X(), end->Y()}};
}

bool IsHeld(korvane::IGraphic& beam) {
    return beam.Properties()->Item("Parameter")->Value().AsDouble() == korvane::kTrue;
}

}  // namespace tessil
