#pragma once

#include <cstdint>

#include "host_model/fwd.h"

namespace korvane {

// The running host. Every operation may raise HostError.
class IApplication {
  public:
    virtual ~IApplication() = default;

    virtual DrawingPtr ActiveDrawing() = 0;

    // Subscribes a tool to the host's tool events (mouse, local menu, Cancel,
    // drawing events). The host holds a reference to the tool while the sink
    // exists. Returns the cookie that removes it again.
    virtual std::int32_t AddEventSink(ITool* tool, std::int32_t eventMask) = 0;
    // Removes a sink; the cookie -1 (no sink) is ignored silently.
    virtual void RemoveEventSink(std::int32_t cookie) = 0;

    // The prompt line and the local menu.
    virtual ToolEventsPtr ToolEvents() = 0;

    // Lets the host finish what it has pending for the tools (redraws of
    // graphics taken out of the selection, ...). A tool calls it with 0 when
    // it starts or stops.
    virtual void Idle(std::int32_t flags) = 0;
};

// What the host hands a tool in Initialize and Run: an object whose member
// "Application" is the application.
class IToolContext {
  public:
    virtual ~IToolContext() = default;
    virtual ApplicationPtr Application() = 0;
};

}  // namespace korvane
