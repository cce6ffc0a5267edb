#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/model/drawing.h"
#include "host/model/error_log.h"
#include "host/model/tool_events_state.h"
#include "host_model/application.h"
#include "host_model/com.h"
#include "host_model/tool.h"

namespace korvane::host {

class ComponentHost;

// Creates a component object by ProgID; raises HostError (or an error
// derived from it) naming the ProgID when it cannot.
using ComponentFactory = std::function<ComPtr<IUnknown>(const std::string& progId)>;

// A tool subscribed to the host's events.
struct EventSink {
    std::int32_t cookie = 0;
    std::int32_t eventMask = 0;
    ComPtr<ITool> tool;
};

// The stand-in host application with one drawing. Regen methods and tie
// servers are created through the factory once per ProgID and kept until
// Close. Tools and components may hold references to the application: the
// owner calls Close when the session ends, which breaks every such cycle.
class Application final : public IApplication, public std::enable_shared_from_this<Application> {
  public:
    static std::shared_ptr<Application> Create(ComponentFactory factory);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    DrawingPtr ActiveDrawing() override;
    // Raises HostError for a null tool.
    std::int32_t AddEventSink(ITool* tool, std::int32_t eventMask) override;
    // -1 is ignored; an unknown cookie raises HostError.
    void RemoveEventSink(std::int32_t cookie) override;
    ToolEventsPtr ToolEvents() override;
    void Idle(std::int32_t flags) override;

    // Host side.
    std::shared_ptr<host::Drawing> ActiveHostDrawing();
    // Copies, so that a caller delivering an event holds its own reference
    // to the tool while the tool may remove its sink.
    std::vector<EventSink> EventSinks() const;
    ToolEventsState& PromptAndMenu();
    const std::vector<std::int32_t>& IdleCalls() const { return idleCalls_; }
    ErrorLog& Errors();
    // Creates any component (a tool, ...) through the application's factory.
    ComPtr<IUnknown> CreateComponent(const std::string& progId);
    // Drops every event sink, the local menu's tool and every cached
    // component. The drawing stays readable.
    void Close();

  private:
    explicit Application(ComponentFactory factory);

    std::shared_ptr<ComponentHost> components_;
    std::shared_ptr<host::Drawing> drawing_;
    std::shared_ptr<ToolEventsState> toolEvents_;
    std::vector<EventSink> sinks_;
    std::int32_t nextCookie_ = 1;
    std::vector<std::int32_t> idleCalls_;
};

}  // namespace korvane::host
