#pragma once

#include <string>

namespace korvane {

// A drawing layer. Components only hand it on to Graphic.SetLayer.
class ILayer {
  public:
    virtual ~ILayer() = default;
    virtual std::string Name() = 0;
};

}  // namespace korvane
