#pragma once

#include "host_model/fwd.h"

namespace vantric {

// The graphic whose vertices draw a vertex-based graphic's outline: the
// computed polyline (the first child of type "GRAPHIC") of a curve or
// polyline, child 0 of a text drawn as outlines, and the graphic itself for
// every other type. SectionToolError when a curve or polyline has no
// computed polyline; HostError when an outline text has no child.
korvane::GraphicPtr OutlineSource(const korvane::GraphicPtr& graphic);

// True for a "TEXT" whose "TextMode" is that of glyph outlines.
bool IsOutlineText(korvane::IGraphic& graphic);

}  // namespace vantric
