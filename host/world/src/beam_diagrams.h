#pragma once

#include <string>

#include "beam_frame.h"
#include "host/world/analysis/beam_results.h"
#include "host_model/fwd.h"
#include "result_texts.h"

// What a beam shows of its analysis, drawn as its children. Sizes follow
// the beam's drawing size D (its drawn length): each diagram's tallest
// ordinate is 0.1·D, labels are 0.03·D high.

namespace korvane::host::world {

// Host colours (red + 256·green + 65536·blue) of what is drawn.
inline constexpr std::int32_t kDeflectionColour = 0xC00000;  // blue
inline constexpr std::int32_t kMomentColour = 0x008000;      // green
inline constexpr std::int32_t kRefusalColour = 0x0000FF;     // red

// The tallest ordinate of a diagram, and how far below the beam the
// baseline of the moment diagram lies, as fractions of D.
inline constexpr double kDiagramHeight = 0.1;
inline constexpr double kMomentBaseline = 0.25;

// Draws the deflected shape, enlarged by the largest readable scale that
// keeps it within the diagram height and labelled with that scale beside the
// beam's end and its largest deflection; and the bending-moment diagram
// below the beam, sagging moments on the tension side (away from the beam),
// labelled with its largest moment and the stresses. Returns the scale of
// the deflected shape.
double DrawBeamDiagrams(const GraphicPtr& beam, const BeamFrame& frame,
                        const analysis::BeamResults& results, const BeamUnits& units);

// A beam that was not analysed: a red cross on its middle and the text
// beside it.
void DrawRefusalMark(const GraphicPtr& beam, const BeamFrame& frame, const std::string& text);

}  // namespace korvane::host::world
