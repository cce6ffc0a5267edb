/*
 * Builds the analysis model from the beam graphic's properties and from the piers and loads tied
 * to it. Members come from a query of the drawing's top level, kept only where the drawing's ties
 * answer for the beam and member pair. A bad value or a code outside its table becomes a
 * ModelRefusal naming the graphic, and ReadBeamModel stores its text in `refusal`, so the first
 * failing member ends the reading and leaves the model partly filled. Failures while searching the
 * drawing happen before that try block and are not turned into refusals.
 */
#include "beam_model_reader.h"

#include <stdexcept>

#include "host/world/analysis/model_codes.h"
#include "host_model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "host_model/ties.h"
#include "host_model/vertices.h"
#include "symbol_pieces.h"

namespace korvane::host::world {

namespace {

using analysis::Load;
using analysis::LoadKind;
using analysis::Sense;
using analysis::Support;

// Ends the reading with a reason a user can act on.
class ModelRefusal : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

Variant Value(IGraphic& graphic, const char* name) {
    return graphic.Properties()->Item(name)->Value();
}

std::string Code(std::int16_t code) {
    return std::to_string(code);
}

bool IsTiedTo(ITies& ties, std::int32_t beamId, std::int32_t memberId) {
    try {
        // Ties.Item raises HostError when no tie joins the pair; only that error means "not tied",
        // and any other exception propagates.
        ties.Item(beamId, memberId);
        return true;
    } catch (const HostError&) {
        return false;  // not this beam's member
    }
}

// The graphics of the drawing's top level that answer `query` and are tied
// to the beam.
std::vector<GraphicPtr> TiedMembers(IDrawing& drawing, std::int32_t beamId, const char* query) {
    const GraphicSetPtr found = drawing.Graphics()->Query(query);
    const TiesPtr ties = drawing.Ties();
    std::vector<GraphicPtr> members;
    const std::int32_t count = found->Count();
    for (std::int32_t i = 0; i < count; ++i) {
        GraphicPtr member = found->Item(i);
        if (IsTiedTo(*ties, beamId, member->ID())) members.push_back(std::move(member));
    }
    // The query's set is cleared only after the tied members have been copied into `members`.
    found->Clear();
    return members;
}

Support ReadSupport(IGraphic& pier, const std::string& name, double length) {
    Support support;
    support.name = name;
    const std::int16_t type = Value(pier, "PierType").AsInt16();
    const auto kind = analysis::SupportKindFromPierType(type);
    if (!kind) {
        throw ModelRefusal(name + " has PierType " + Code(type) +
                           "; a pier is 0 (pin), 1 (roller) or 2 (clamp).");
    }
    support.kind = *kind;
    support.torsionFixed =
        analysis::TorsionFixedFromTorsionFree(Value(pier, "TorsionFree").AsInt16());
    // "XLocPier" is a fraction of the beam's length: 0.25 on a beam of length 10 puts the support
    // at 2.5.
    support.position = Value(pier, "XLocPier").AsDouble() * length;
    return support;
}

Sense ReadSense(IGraphic& load, const std::string& name) {
    const std::int16_t clockWise = Value(load, "ClockWise").AsInt16();
    const auto sense = analysis::SenseFromClockWise(clockWise);
    if (!sense) {
        throw ModelRefusal(name + " has ClockWise " + Code(clockWise) +
                           "; a moment turns 1 (clockwise) or -1 (counterclockwise).");
    }
    return *sense;
}

// How far along the beam a distributed load reaches from its point: from
// vertex 1 to vertex 2, both projected on the beam.
double DistributedExtent(const GraphicPtr& load, const std::string& name, const BeamFrame& frame) {
    // A distributed load needs vertex 2, which ForceDeflection adds only for "LoadType" 1.
    if (load->Vertices()->Count() < 3) {
        throw ModelRefusal(name +
                           " is a linear distributed load without its end point (vertex 2).");
    }
    // Written as a negated comparison so a NaN drawn length is refused too, before PositionOf
    // would divide by a zero squared length.
    if (!(frame.DrawnLength() > 0)) {
        throw ModelRefusal("The beam's ends coincide in the drawing, so the extent of " + name +
                           " along it is not known.");
    }
    // Both points are projected, so any offset across the beam does not count: on a beam from
    // (0,0) to (20,0) of length 10, vertex 1 at (10,0) and vertex 2 at (16,3) give 8 − 5 = 3.
    // Vertex 2 behind vertex 1 gives a negative extent.
    return frame.PositionOf(WorldVertex(load, 2)) - frame.PositionOf(WorldVertex(load, 1));
}

Load ReadLoad(const GraphicPtr& graphic, const std::string& name, const BeamFrame& frame) {
    IGraphic& load = *graphic;
    const std::int16_t type = Value(load, "LoadType").AsInt16();
    const auto kind = analysis::LoadKindFromLoadType(type);
    if (!kind) {
        throw ModelRefusal(name + " has LoadType " + Code(type) +
                           "; a load is 0 (point load), 1 (linear distributed load), 3 (moment) "
                           "or 4 (torsion moment).");
    }
    // "LoadLeft" is the magnitude of every kind; "LoadRight" is read only for a distributed load.
    const double position = Value(load, "XLocLoad").AsDouble() * frame.length;
    const double value = Value(load, "LoadLeft").AsDouble();
    Load read;
    switch (*kind) {
        case LoadKind::PointForce:
            read = Load::PointForce(position, value);
            break;
        case LoadKind::Distributed:
            read = Load::Distributed(position, position + DistributedExtent(graphic, name, frame),
                                     value, Value(load, "LoadRight").AsDouble());
            break;
        case LoadKind::Moment:
            // "ClockWise" is read only for the two moment kinds, so an out-of-table value on a
            // force does not refuse the model.
            read = Load::Moment(position, value, ReadSense(load, name));
            break;
        case LoadKind::TorsionMoment:
            read = Load::TorsionMoment(position, value, ReadSense(load, name));
            break;
    }
    read.name = name;
    return read;
}

// Reads one member; a value that cannot be read refuses the model, naming
// the member.
template <class Read>
auto ReadMember(const std::string& name, Read read) {
    try {
        return read();
    } catch (const HostError& e) {
        throw ModelRefusal(name + " cannot be read: " + e.what());
    }
}

void ReadBeamValues(IGraphic& beam, analysis::BeamModel& model) {
    try {
        model.length = Value(beam, "BeamLength").AsDouble();
        model.E = Value(beam, "E").AsDouble();
        model.Jz = Value(beam, "Jz").AsDouble();
        model.Z = Value(beam, "Z").AsDouble();
        model.G = Value(beam, "G").AsDouble();
        model.Jp = Value(beam, "Jp").AsDouble();
        model.Zp = Value(beam, "Zp").AsDouble();
        // Self weight per unit length is density times area; the declared defaults give 0.283 ×
        // 1.0 = 0.283.
        model.selfWeight =
            Value(beam, "MaterialDensity").AsDouble() * Value(beam, "SectionArea").AsDouble();
    } catch (const HostError& e) {
        throw ModelRefusal(std::string("The beam cannot be read: ") + e.what());
    }
}

}  // namespace

BeamModelRead ReadBeamModel(const GraphicPtr& beam, const BeamFrame& frame) {
    BeamModelRead read;
    const DrawingPtr drawing = beam->Drawing();
    const std::int32_t beamId = beam->ID();
    // These searches sit outside the try block, so their HostError reaches the caller rather than
    // becoming a refusal.
    const std::vector<GraphicPtr> piers = TiedMembers(*drawing, beamId, "Type=Pier_Beam");
    const std::vector<GraphicPtr> loads = TiedMembers(*drawing, beamId, "Type=Load_Beam");
    try {
        // The beam's values must be read first: ReadSupport scales each pier's position by
        // read.model.length.
        ReadBeamValues(*beam, read.model);
        for (const GraphicPtr& pier : piers) {
            const std::int32_t id = pier->ID();
            const std::string name = "Pier " + std::to_string(id);
            read.model.supports.push_back(
                ReadMember(name, [&] { return ReadSupport(*pier, name, read.model.length); }));
            // The ID is pushed only after its support was read, keeping pierIds index for index
            // with model.supports.
            read.pierIds.push_back(id);
        }
        for (const GraphicPtr& load : loads) {
            const std::string name = "Load " + std::to_string(load->ID());
            read.model.loads.push_back(
                ReadMember(name, [&] { return ReadLoad(load, name, frame); }));
        }
    } catch (const ModelRefusal& refusal) {
        // The model is left partly filled; callers check `refusal` before analysing it.
        read.refusal = refusal.what();
    }
    return read;
}

}  // namespace korvane::host::world
