/*
 * Tests MadeGraphic, a guard that deletes a newly added graphic when it goes out of scope unless
 * Keep was called. Each fixture builds a host application whose creation callback throws HostError
 * for any progId, then takes its active drawing. Make adds a graphic to that drawing, and Exists
 * looks the graphic up by ID in the drawing's store. The destructor closes the application before
 * resetting the platform state. The tests cover scope exit by normal return and by exception,
 * Keep, reassignment, Discard and moves. They also cover a delete that fails, which is logged as
 * Dropped rather than thrown.
 */
#include "platform/kit/made_graphic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "host/model/application.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "platform_ui/event_log.h"
#include "platform_ui/platform_state.h"

namespace korvane::platform {
namespace {

class MadeGraphicTest : public ::testing::Test {
  protected:
    MadeGraphicTest() { ui::ResetPlatform(); }
    ~MadeGraphicTest() override {
        application->Close();
        ui::ResetPlatform();
    }

    GraphicPtr Make() { return drawing->Graphics()->Add(kKindGraphic, ""); }
    bool Exists(std::int32_t id) const { return drawing->Store().Contains(id); }

    std::shared_ptr<host::Application> application = host::Application::Create(
        [](const std::string& progId) -> ComPtr<IUnknown> { throw HostError(progId); });
    std::shared_ptr<host::Drawing> drawing = application->ActiveHostDrawing();
};

TEST_F(MadeGraphicTest, AGraphicNotKeptIsDeletedWhateverEndsTheOperation) {
    std::int32_t returned = 0;
    {
        MadeGraphic made(Make());
        returned = made->ID();
    }
    std::int32_t raised = 0;
    try {
        MadeGraphic made(Make());
        raised = made->ID();
        // The exception leaves the block through the guard's destructor, which must still delete
        // the graphic.
        throw std::runtime_error("the operation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(Exists(returned));
    EXPECT_FALSE(Exists(raised));
    EXPECT_TRUE(ui::Log().Entries().empty());
}

TEST_F(MadeGraphicTest, AKeptGraphicStays) {
    std::int32_t id = 0;
    GraphicPtr kept;
    {
        MadeGraphic made(Make());
        id = made->ID();
        kept = made.Keep();
        // After Keep the guard is empty and converts to false, so its destructor deletes nothing.
        EXPECT_FALSE(made);
    }
    EXPECT_TRUE(Exists(id));
    EXPECT_EQ(kept->ID(), id);
}

TEST_F(MadeGraphicTest, DiscardAndReassignmentDeleteAtOnce) {
    MadeGraphic made(Make());
    const std::int32_t first = made->ID();
    // Assigning a new guard deletes the old graphic at once, not when made finally goes out of
    // scope.
    made = MadeGraphic(Make());
    EXPECT_FALSE(Exists(first));
    const std::int32_t second = made->ID();
    made.Discard();
    EXPECT_FALSE(Exists(second));
    EXPECT_FALSE(made);

    // A moved guard hands its graphic on whole.
    MadeGraphic from(Make());
    const std::int32_t third = from->ID();
    MadeGraphic to(std::move(from));
    EXPECT_TRUE(Exists(third));
    EXPECT_EQ(to->ID(), third);
}

TEST_F(MadeGraphicTest, AGraphicThatCannotBeDeletedIsRecordedNotRaised) {
    {
        MadeGraphic made(Make());
        // Deleting the graphic here makes the guard's own delete fail at scope exit. That failure
        // must reach the log as Dropped and must not escape the destructor.
        made->Delete(-1);  // gone already: the guard's delete fails
    }
    const std::vector<ui::LogEntry> dropped = ui::Log().OfKind(ui::LogKind::Dropped);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].during, "delete a graphic that a failed operation made");
    EXPECT_FALSE(dropped[0].text.empty());
}

}  // namespace
}  // namespace korvane::platform
