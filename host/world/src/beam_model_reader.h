#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "beam_frame.h"
#include "host/world/analysis/beam_model.h"
#include "host_model/fwd.h"

namespace korvane::host::world {

// The analysis model that a beam graphic and the piers and loads tied to it
// describe.
struct BeamModelRead {
    analysis::BeamModel model;
    // The graphic ID of each support's pier, in the order of model.supports.
    std::vector<std::int32_t> pierIds;
    // Why the graphics make no model (a code outside its table, a value that
    // cannot be read, a distributed load without its end point), naming the
    // graphic; empty when they make one.
    std::string refusal;
};

// Reads the beam's properties and its members: the piers ("Pier_Beam") and
// loads ("Load_Beam") of the drawing's top level that are tied to the beam,
// in the drawing's order. Positions are "XLocPier" or "XLocLoad" times
// "BeamLength"; a linear distributed load reaches from there as far along
// the beam as its vertex 2 lies from its vertex 1, both projected on the
// beam. Each support and load is named after its graphic ("Pier 12", "Load
// 15"), so that a refusal of the analysis names the graphic too. Raises
// HostError only when the drawing itself cannot be searched.
BeamModelRead ReadBeamModel(const GraphicPtr& beam, const BeamFrame& frame);

}  // namespace korvane::host::world
