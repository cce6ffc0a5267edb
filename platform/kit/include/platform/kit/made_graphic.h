#pragma once

#include <utility>

#include "host_model/fwd.h"
#include "host_model/graphic.h"

namespace korvane::platform {

// A graphic that an operation made and that belongs to the drawing only
// once the operation keeps it. Until then the guard deletes it when it goes
// out of scope, whether the operation returns early or raises, so a failed
// operation leaves nothing half-made behind. A failing delete is recorded as
// a dropped failure; the operation's own outcome is what its caller sees.
class MadeGraphic {
  public:
    MadeGraphic() = default;
    explicit MadeGraphic(GraphicPtr graphic) noexcept : graphic_(std::move(graphic)) {}
    ~MadeGraphic() { Discard(); }
    MadeGraphic(MadeGraphic&& other) noexcept : graphic_(std::move(other.graphic_)) {}
    // Discards the graphic held so far, then takes the other's.
    MadeGraphic& operator=(MadeGraphic&& other) noexcept;
    MadeGraphic(const MadeGraphic&) = delete;
    MadeGraphic& operator=(const MadeGraphic&) = delete;

    explicit operator bool() const { return graphic_ != nullptr; }
    IGraphic* operator->() const { return graphic_.get(); }
    IGraphic& operator*() const { return *graphic_; }
    const GraphicPtr& Get() const { return graphic_; }

    // The operation succeeded: the graphic stays in the drawing and the
    // guard lets go of it.
    GraphicPtr Keep() noexcept;
    // Deletes the graphic now rather than at the end of the scope.
    void Discard() noexcept;

  private:
    GraphicPtr graphic_;
};

}  // namespace korvane::platform
