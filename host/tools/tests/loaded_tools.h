#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/model/application.h"
#include "host/model/drawing.h"
#include "host/tools/tool_host.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "plain_view.h"
#include "platform/com/component_loader.h"
#include "platform/com/registry.h"
#include "platform_ui/platform_state.h"

namespace korvane::host::testing {

// An application whose components come from the probe module, loaded and
// registered as the session runner does it, with a plain view and a tool
// host over every registered class.
class LoadedTools : public ::testing::Test {
  protected:
    static constexpr const char* kMarker = "ToolProbe.Marker";
    static constexpr const char* kBroken = "ToolProbe.Broken";
    static constexpr const char* kPage = "ToolProbe.Page";
    static constexpr const char* kMarkerCommand = "AddOns|Probe|Marker";
    static constexpr const char* kBrokenCommand = "AddOns|Probe|Broken";

    LoadedTools() {
        ui::ResetPlatform();
        platform::SystemRegistry().UseMemory();
        loader.emplace();
        loader->RegisterModulesIn(TOOL_PROBE_DIR);
        application = Application::Create(
            [this](const std::string& progId) { return loader->Create(progId); });
        drawing = application->ActiveHostDrawing();
        drawing->SetActiveView(std::make_shared<PlainView>());
        std::vector<std::string> candidates;
        for (const auto& entry : platform::SystemRegistry().Entries()) {
            candidates.push_back(entry.progId);
        }
        tools.emplace(application, candidates);
    }
    ~LoadedTools() override {
        // Every object of the module goes before the loader that loaded it.
        application->Close();
        tools.reset();
        drawing.reset();
        application.reset();
        loader.reset();
        platform::SystemRegistry().UseMemory();
        ui::ResetPlatform();
    }

    // The calls a probe tool received ("Initialize", "Run", ...), in order.
    std::vector<std::string> Journal(const std::string& tool) {
        const PropertyPtr journal = drawing->Properties()->Item("Journal." + tool);
        std::string text;
        try {
            text = journal->Value().AsString();
        } catch (const HostError&) {
            return {};
        }
        std::vector<std::string> entries;
        for (std::size_t start = 0, end; (end = text.find(';', start)) != std::string::npos;
             start = end + 1) {
            entries.push_back(text.substr(start, end - start));
        }
        return entries;
    }
    std::vector<std::string> ErrorTexts() {
        std::vector<std::string> texts;
        for (const auto& e : application->Errors().Entries()) {
            texts.push_back(e.source + ": " + e.description);
        }
        return texts;
    }
    // The screen point of a world point in the plain view.
    static Point2 Screen(double x, double y) { return PlainView().WorldToScreen(x, y); }

    std::optional<platform::ComponentLoader> loader;
    std::shared_ptr<Application> application;
    std::shared_ptr<Drawing> drawing;
    std::optional<ToolHost> tools;
};

}  // namespace korvane::host::testing
