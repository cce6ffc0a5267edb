// The session reader under arbitrary text: the JSON reading, the session's
// structure, and the set-up of a session that reads (drawing properties,
// graphics, ties and the view, in a host without components). Every input
// must end in a SessionError or a built drawing; another exception, a crash,
// a leak or undefined behaviour is a finding.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "graphic_builder.h"
#include "host/model/application.h"
#include "host/runner/session.h"
#include "host/view/view.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "property_values.h"
#include "session_file.h"
#include "session_json.h"

namespace {

using namespace korvane::host;
using namespace korvane::host::runner;

// Closes the application however the set-up ends, as the runner does.
struct Closing {
    Application& application;
    ~Closing() { application.Close(); }
};

// Sets the session up as the runner does before its first step.
void SetUp(const Session& session) {
    const std::shared_ptr<Application> application =
        Application::Create([](const std::string& progId) -> korvane::ComPtr<korvane::IUnknown> {
            throw korvane::HostError("no component \"" + progId + "\"");
        });
    const Closing closing{*application};
    const std::shared_ptr<Drawing> drawing = application->ActiveHostDrawing();
    // The runner reports the host's refusal of a drawing property or of the
    // view as a session error; the builder names the graphic itself, so a
    // host error from it is a finding.
    bool refused = false;
    try {
        const korvane::PropertiesPtr properties = drawing->Properties();
        for (const auto& [name, value] : session.drawingProperties) {
            properties->Item(name)->SetValue(PropertyValue(value, std::nullopt, "drawing", name));
        }
    } catch (const korvane::HostError&) {
        refused = true;
    }
    if (!refused) {
        // No DXF drawing is read: a reference to one of its graphics is refused
        // like any reference to a graphic that is not there.
        GraphicNames names;
        GraphicBuilder builder(
            *drawing, application->Errors(), [](const std::string&) { return false; }, names);
        builder.Build(session.graphics);
        for (const TieSpec& tie : session.ties) builder.Tie(tie);
        drawing->FlushTieUpdates();
        try {
            ViewWindow window;
            window.screenWidth = session.view.screenWidth;
            window.screenHeight = session.view.screenHeight;
            const std::shared_ptr<View> view = View::Create(drawing, window);
            view->FitToDrawing();
            if (session.view.centre) {
                view->SetCentre(session.view.centre->x, session.view.centre->y);
            }
            if (session.view.height) view->SetScale(*session.view.height);
            view->SetSnap(session.view.snap);
        } catch (const korvane::HostError&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        SetUp(ParseSession(ParseSessionJson(text, "fuzz.json")));
    } catch (const SessionError&) {
        // Refused with a message: what bad input must get.
    }
    return 0;
}
