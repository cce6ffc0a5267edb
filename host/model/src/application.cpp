/*
 * Owns one drawing, its component host and the prompt-and-menu state, and keeps the event sinks
 * that tools register. Create builds the application first so that the drawing state can hold a
 * weak reference to it. It then creates the Drawing facade around that state and attaches the
 * facade back to the state. Close, which the destructor also runs, drops the sinks, releases the
 * tool events state and releases the cached components.
 */
#include "host/model/application.h"

#include <algorithm>

#include "component_host.h"
#include "drawing_state.h"
#include "host_model/host_error.h"

namespace korvane::host {

Application::Application(ComponentFactory factory)
    : components_(std::make_shared<ComponentHost>(std::move(factory))),
      toolEvents_(std::make_shared<ToolEventsState>()) {}

// The state holds only weak references to the application and to the facade, so neither keeps the
// other alive. Once the application is gone, DrawingState::ApplicationObject raises.
std::shared_ptr<Application> Application::Create(ComponentFactory factory) {
    std::shared_ptr<Application> application(new Application(std::move(factory)));
    auto state = std::make_shared<DrawingState>(application->components_,
                                                std::weak_ptr<IApplication>(application));
    application->drawing_ = std::make_shared<host::Drawing>(state);
    state->AttachFacade(application->drawing_);
    return application;
}

Application::~Application() {
    Close();
}

DrawingPtr Application::ActiveDrawing() {
    return drawing_;
}

// Each call takes the next cookie from the counter. The same tool may be added more than once and
// gets a new cookie each time.
std::int32_t Application::AddEventSink(ITool* tool, std::int32_t eventMask) {
    if (tool == nullptr) throw HostError("AddEventSink needs a tool");
    const std::int32_t cookie = nextCookie_++;
    sinks_.push_back(EventSink{cookie, eventMask, ComPtr<ITool>::Share(tool)});
    return cookie;
}

void Application::RemoveEventSink(std::int32_t cookie) {
    // A cookie of −1 is ignored without an error.
    if (cookie == -1) return;
    const auto it = std::find_if(sinks_.begin(), sinks_.end(),
                                 [cookie](const EventSink& s) { return s.cookie == cookie; });
    if (it == sinks_.end()) {
        throw HostError("there is no event sink with the cookie " + std::to_string(cookie));
    }
    // The tool's reference is dropped after the sink is gone: releasing it
    // may end the tool, whose destructor may call back.
    const ComPtr<ITool> tool = it->tool;
    sinks_.erase(it);
}

ToolEventsPtr Application::ToolEvents() {
    return toolEvents_;
}

void Application::Idle(std::int32_t flags) {
    idleCalls_.push_back(flags);
}

std::shared_ptr<host::Drawing> Application::ActiveHostDrawing() {
    return drawing_;
}

std::vector<EventSink> Application::EventSinks() const {
    return sinks_;
}

ToolEventsState& Application::PromptAndMenu() {
    return *toolEvents_;
}

ErrorLog& Application::Errors() {
    return components_->Errors();
}

ComPtr<IUnknown> Application::CreateComponent(const std::string& progId) {
    return components_->Create(progId);
}

void Application::Close() {
    // The sinks move into a local so that sinks_ is already empty when their tools are released as
    // Close returns. The clear then leaves the moved-from vector in a known, empty state.
    const std::vector<EventSink> sinks = std::move(sinks_);
    sinks_.clear();
    toolEvents_->Release();
    components_->ReleaseAll();
}

}  // namespace korvane::host
