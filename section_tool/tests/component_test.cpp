#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/model/application.h"
#include "host/tools/tool_host.h"
#include "host_model/tool.h"
#include "platform/com/component_loader.h"
#include "platform/com/registry.h"
#include "platform_ui/platform_state.h"
#include "tool_fixture.h"

namespace vantric {
namespace {

// The menu path the module must announce; StartCommand starts the tool by the same string.
constexpr const char* kCommand = "AddOns|Special Tools|Analyze|Beam Geometric Parameters";

// The built module, registered, loaded by ProgID and run by its menu command
// in the stand-in host, as a session runs it.
TEST(VantricModule, RunsInTheHostByItsMenuCommand) {
    korvane::ui::ResetPlatform();
    korvane::platform::ComponentLoader loader;
    loader.RegisterModule(VANTRIC_MODULE);
    ASSERT_TRUE(korvane::platform::SystemRegistry().FindByProgId("Vantric.BeamParameters"));
    {
        const std::shared_ptr<korvane::host::Application> application =
            korvane::host::Application::Create(
                [&](const std::string& progId) { return loader.Create(progId); });
        const auto drawing = application->ActiveHostDrawing();
        drawing->SetActiveView(std::make_shared<testing::TestView>(drawing, 70));
        {
            korvane::host::ToolHost tools(application, {"Vantric.BeamParameters"});
            ASSERT_EQ(tools.Commands().size(), 1u);
            EXPECT_EQ(tools.Commands()[0].commandName, kCommand);
            EXPECT_EQ(tools.Commands()[0].toolTip, "Beam Geometric Parameters");

            tools.StartCommand(kCommand);
            const korvane::host::ToolEventsState& events = application->PromptAndMenu();
            EXPECT_EQ(events.Prompt(), "Pick some closed graphic");
            EXPECT_EQ(tools.UpdateToolStatus("Vantric.BeamParameters")->checked, true);

            // After Relative Axis, the first left click is handled and draws the red axis line; a
            // right click after it is not handled.
            EXPECT_TRUE(tools.ChooseLocalMenuItem("Relative Axis").Chosen());
            EXPECT_TRUE(tools.MouseDown(1, 2, korvane::kLeftButton).handled);
            EXPECT_EQ(events.Prompt(), "Pick second point of Axis");
            EXPECT_EQ(drawing->Store().Size(), 1u);  // the red axis line
            EXPECT_FALSE(tools.MouseDown(1, 2, korvane::kRightButton).handled);

            // Cancel must undo it all: no prompt or menu, no axis line, the command unchecked and
            // no error logged.
            EXPECT_TRUE(tools.ChooseLocalMenuItem("Cancel").Chosen());
            EXPECT_EQ(events.Prompt(), "");
            EXPECT_FALSE(events.Menu().has_value());
            EXPECT_EQ(drawing->Store().Size(), 0u);
            EXPECT_EQ(tools.UpdateToolStatus("Vantric.BeamParameters")->checked, false);
            EXPECT_TRUE(application->Errors().Entries().empty());
        }
        application->Close();
    }
    // The module is unregistered only after the application and tool host are gone, and its ProgID
    // must then be unknown.
    loader.UnregisterModule(VANTRIC_MODULE);
    EXPECT_FALSE(korvane::platform::SystemRegistry().FindByProgId("Vantric.BeamParameters"));
}

// The pictures a module hands out are its own embedded resources.
TEST(VantricModule, PicturesComeFromTheModule) {
    korvane::platform::ComponentLoader loader;
    loader.RegisterModule(VANTRIC_MODULE);
    {
        const korvane::ComPtr<korvane::ITool> tool =
            loader.CreateAs<korvane::ITool>("Vantric.BeamParameters");
        ASSERT_TRUE(tool);
        std::string description;
        EXPECT_EQ(tool->Description(&description), korvane::kOk);
        EXPECT_EQ(description, "Quillora");
        korvane::Bitmap picture;
        tool->GetLMPicture(&picture);
        // The picture is 96 by 45 at 4 bits per pixel, read from the module's own resources.
        EXPECT_EQ(picture.width, 96);
        EXPECT_EQ(picture.height, 45);
        EXPECT_EQ(picture.bitsPerPixel, 4);
    }
    loader.UnregisterModule(VANTRIC_MODULE);
}

}  // namespace
}  // namespace vantric
