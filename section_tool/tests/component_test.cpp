#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host_model/tool.h"
#include "platform/com/component_loader.h"
#include "platform/com/registry.h"

namespace vantric {
namespace {

// The built module, registered and created by ProgID as the host does.
TEST(VantricModule, CreatesTheToolByProgId) {
    korvane::platform::ComponentLoader loader;
    loader.RegisterModule(VANTRIC_MODULE);
    const auto entry = korvane::platform::SystemRegistry().FindByProgId("Vantric.BeamParameters");
    ASSERT_TRUE(entry.has_value());
    {
        const korvane::ComPtr<korvane::ITool> tool =
            loader.CreateAs<korvane::ITool>("Vantric.BeamParameters");
        ASSERT_TRUE(tool);
        std::string description;
        EXPECT_EQ(tool->Description(&description), korvane::kOk);
        EXPECT_EQ(description, "Quillora");
        // The pictures are the module's own resources.
        korvane::Bitmap picture;
        tool->GetLMPicture(&picture);
        EXPECT_EQ(picture.width, 96);
        EXPECT_EQ(picture.height, 45);
        EXPECT_EQ(picture.bitsPerPixel, 4);
        korvane::Bool16 canCancel = korvane::kFalse;
        EXPECT_EQ(tool->Cancel(korvane::kTrue, &canCancel), korvane::kOk);
        EXPECT_EQ(canCancel, korvane::kTrue);
    }
    loader.UnregisterModule(VANTRIC_MODULE);
    EXPECT_FALSE(korvane::platform::SystemRegistry().FindByProgId("Vantric.BeamParameters"));
}

}  // namespace
}  // namespace vantric
