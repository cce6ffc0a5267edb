#pragma once

#include <cstdint>
#include <string_view>

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "platform/kit/dropped_failure.h"

namespace pier {

// Runs step(index, child) on each child of the graphic, from index 0 to the
// count taken before the first. A child that cannot be had, or whose step
// fails, is skipped (recorded as dropped during `during`) and the next one
// taken; without a count there is nothing to walk.
template <class Step>
void ForEachChild(const korvane::GraphicPtr& graphic, std::string_view during, Step&& step) {
    korvane::GraphicsPtr children;
    std::int32_t count = 0;
    if (!korvane::platform::SkipOnFailure(during, [&] {
            children = graphic->Graphics();
            count = children->Count();
        })) {
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        korvane::platform::SkipOnFailure(during, [&] { step(i, children->Item(i)); });
    }
}

}  // namespace pier
