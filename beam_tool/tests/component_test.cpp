#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fake_beam_components.h"
#include "host/model/application.h"
#include "host/tools/tool_host.h"
#include "host/view/view.h"
#include "host/world/beam_deflection.h"
#include "host/world/force_deflection.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/tool.h"
#include "ostrel/beam_model.h"
#include "platform/com/component_loader.h"
#include "platform/com/registry.h"
#include "platform_ui/headless/scripted_driver.h"
#include "platform_ui/platform_state.h"

namespace ostrel {
namespace {

constexpr const char* kCommand = "AddOns|Special Tools|Analyze|Beam Analysis";
constexpr const char* kToolProgId = "Ostrel.CreateBeam";

// The built module, registered, loaded by ProgID and run by its menu command
// in the stand-in host, as a session runs it; the user accepts every dialog
// as it opens. The beam model's other components are the test's own.
TEST(OstrelModule, PlacesABeamWhenRunByItsMenuCommand) {
    korvane::ui::ResetPlatform();
    // A user without a script closes every dialog with its OK button.
    korvane::ui::SetUserDriver(std::make_shared<korvane::ui::ScriptedDriver>());
    // Registration from here on goes to an in-memory registry, which the end of the test checks no
    // longer knows the tool's ProgID.
    korvane::platform::SystemRegistry().UseMemory();
    korvane::platform::ComponentLoader loader;
    loader.RegisterModule(OSTREL_MODULE);
    ASSERT_TRUE(korvane::platform::SystemRegistry().FindByProgId(kToolProgId));
    {
        const auto pierRegen = testing::FakePierRegen::Make();
        const auto pierLoadTie = testing::FakePierLoadTie::Make();
        const auto beams = korvane::host::world::BeamDeflection::Make();
        const auto loads = korvane::host::world::ForceDeflection::Make();
        // Wraps a component the test already holds in a new shared ComPtr, so the host gets the
        // test's own objects and the test keeps its references to them.
        const auto share = [](korvane::IUnknown* component) {
            return korvane::ComPtr<korvane::IUnknown>::Share(component);
        };
        const std::shared_ptr<korvane::host::Application> application =
            korvane::host::Application::Create([&](const std::string& progId) {
                if (progId == kBeamProgId) return share(beams.Get());
                if (progId == kLoadProgId) return share(loads.Get());
                if (progId == kPierProgId) return share(pierRegen.Get());
                if (progId == kPierLoadTieProgId) return share(pierLoadTie.Get());
                return loader.Create(progId);
            });
        const auto drawing = application->ActiveHostDrawing();
        const auto view = korvane::host::View::Create(drawing);
        drawing->SetActiveView(view);
        {
            korvane::host::ToolHost tools(application, {kToolProgId});
            ASSERT_EQ(tools.Commands().size(), 1u);
            EXPECT_EQ(tools.Commands()[0].commandName, kCommand);
            EXPECT_THAT(tools.Commands()[0].menuCaptions, ::testing::ElementsAre("&Beam Analysis"));
            EXPECT_EQ(tools.Commands()[0].toolTip, "Beam Analysis");

            tools.StartCommand(kCommand);
            EXPECT_EQ(application->PromptAndMenu().Prompt(), "Define the start point of the Beam");
            // The command is checked while the tool waits for its start point; after the click
            // below it is no longer checked.
            EXPECT_TRUE(tools.UpdateToolStatus(kToolProgId)->checked);

            // Host mouse events take screen coordinates, so the world point (-4, 0) is converted
            // through the view first.
            const korvane::Point2 at = view->WorldToScreen(-4, 0);
            // Exactly one sink receives the move.
            EXPECT_TRUE(tools.MouseMove(at.x, at.y).sinksReached == 1);
            EXPECT_TRUE(tools.MouseDown(at.x, at.y, korvane::kLeftButton).handled);
            EXPECT_FALSE(tools.UpdateToolStatus(kToolProgId)->checked);
            EXPECT_THAT(application->Errors().Entries(), ::testing::IsEmpty());
        }
        const korvane::GraphicsPtr graphics = drawing->Graphics();
        std::vector<std::string> types;
        for (std::int32_t i = 0; i < graphics->Count(); ++i) {
            types.push_back(graphics->Item(i)->TypeName());
        }
        // After the single click the drawing holds a beam, two piers and a load, in that order.
        EXPECT_THAT(types,
                    ::testing::ElementsAre(kBeamProgId, kPierProgId, kPierProgId, kLoadProgId));
        application->Close();
    }
    loader.UnregisterModule(OSTREL_MODULE);
    EXPECT_FALSE(korvane::platform::SystemRegistry().FindByProgId(kToolProgId));
    korvane::ui::ResetPlatform();
}

// The pictures a module hands out are its own embedded resources.
TEST(OstrelModule, PicturesComeFromTheModule) {
    korvane::platform::ComponentLoader loader;
    loader.RegisterModule(OSTREL_MODULE);
    {
        // Created straight from the loader, with no host or drawing.
        const korvane::ComPtr<korvane::ITool> tool = loader.CreateAs<korvane::ITool>(kToolProgId);
        ASSERT_TRUE(tool);
        korvane::Bitmap picture;
        tool->GetLMPicture(&picture);
        // The tool's picture is 17 by 16 pixels at 4 bits per pixel.
        EXPECT_EQ(picture.width, 17);
        EXPECT_EQ(picture.height, 16);
        EXPECT_EQ(picture.bitsPerPixel, 4);
    }
    loader.UnregisterModule(OSTREL_MODULE);
}

}  // namespace
}  // namespace ostrel
