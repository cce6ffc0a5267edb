#pragma once

#include <string>

namespace korvane {

// What the host hands a regen method as "this regen method" in its page
// and wizard calls.
class IRegenMethodInfo {
  public:
    virtual ~IRegenMethodInfo() = default;
    virtual std::string ProgID() = 0;
};

}  // namespace korvane
