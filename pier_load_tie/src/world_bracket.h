#pragma once

#include <utility>

#include "host_model/bool16.h"
#include "host_model/vertices.h"
#include "platform/kit/dropped_failure.h"

namespace tessil {

// Vertices read and written in world units: SetUseWorld(true) for the
// bracket's life, false again however it ends.
class WorldBracket {
  public:
    explicit WorldBracket(korvane::VerticesPtr vertices) : vertices_(std::move(vertices)) {
        vertices_->SetUseWorld(korvane::kTrue);
    }
    // A graphic that went away meanwhile has nothing left to close.
    ~WorldBracket() {
        korvane::platform::SkipOnFailure("close the world bracket",
                                         [&] { vertices_->SetUseWorld(korvane::kFalse); });
    }
    WorldBracket(const WorldBracket&) = delete;
    WorldBracket& operator=(const WorldBracket&) = delete;

    korvane::IVertices* operator->() const { return vertices_.get(); }

  private:
    korvane::VerticesPtr vertices_;
};

}  // namespace tessil
