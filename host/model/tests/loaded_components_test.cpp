/*
 * Drives the host against components that a real module serves: the module is registered into an
 * in-memory system registry, and the application's factory lambda creates each ProgID through the
 * component loader. The fixture builds registry, loader, application, drawing and graphics
 * collection in that order and tears them down in reverse, closing the application first. The
 * tests check a regen method's declared properties and rebuilt children, a tie server's records,
 * following and error text, and copy, delete and undo reaching the server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "host/model/application.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "host_model/ties.h"
#include "host_model/vertices.h"
#include "platform/com/component_loader.h"
#include "platform/com/registry.h"

// The host driven through components that a real module serves: created by
// ProgID through the component loader, called across the module boundary.

namespace korvane::host {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kPart = "HostProbe.Part";
constexpr const char* kFollow = "HostProbe.Follow";

class LoadedComponents : public ::testing::Test {
  protected:
    LoadedComponents() {
        // The registry is switched to memory before the loader registers the module, so the
        // registration lands there.
        platform::SystemRegistry().UseMemory();
        loader.emplace();
        loader->RegisterModule(HOST_PROBE_MODULE);
        application = Application::Create(
            [this](const std::string& progId) { return loader->Create(progId); });
        drawing = application->ActiveHostDrawing();
        graphics = drawing->Graphics();
    }
    ~LoadedComponents() override {
        // Every object of the module goes before the loader that loaded it.
        application->Close();
        // The handles are dropped from the innermost object outward, and loader last, after every
        // object it produced is gone.
        graphics.reset();
        drawing.reset();
        application.reset();
        loader.reset();
        platform::SystemRegistry().UseMemory();
    }

    // The part is placed by its vertex 0 and then regenerated, so its children are built from that
    // point before any test reads them.
    GraphicPtr AddPart(double x, double y) {
        const GraphicPtr part = graphics->Add(kKindNone, kPart);
        part->Vertices()->Item(0)->SetX(x);
        part->Vertices()->Item(0)->SetY(y);
        part->Regen();
        return part;
    }
    // The part's circle follows its data child.
    std::vector<double> Circle(const GraphicPtr& part) {
        // Item 1 is read because item 0 is the data child; the first three values are the centre,
        // as (2, 3, 0) for a part added at (2, 3).
        return part->Graphics()->Item(1)->CircleDefinition();
    }

    std::optional<platform::ComponentLoader> loader;
    std::shared_ptr<Application> application;
    std::shared_ptr<Drawing> drawing;
    GraphicsPtr graphics;
};

TEST_F(LoadedComponents, RegenMethodDeclaresBuildsAndIsFoundByItsTypeName) {
    const GraphicPtr part = AddPart(2, 3);
    EXPECT_EQ(part->TypeName(), kPart);
    EXPECT_EQ(part->Properties()->Item("Size")->Value(), Variant(1.5));
    ASSERT_EQ(part->Graphics()->Count(), 2);
    // With the default Size of 1.5, the second point lies at x = 2 + 1.5 = 3.5; the last element
    // is not checked.
    EXPECT_THAT(Circle(part), ElementsAre(2, 3, 0, 3.5, 3, 0, 1, 0, ::testing::_));

    part->Properties()->Item("Size")->SetValue(Variant(2.0));
    // The refused negative value is not stored, so the rebuild uses 2.0 and puts the second point
    // at x = 2 + 2 = 4.
    EXPECT_THROW(part->Properties()->Item("Size")->SetValue(Variant(-1.0)), HostError);
    part->Regen();
    EXPECT_EQ(part->Graphics()->Count(), 2);
    EXPECT_EQ(Circle(part)[3], 4.0);

    // A plain graphic is added first so the query has something it must not match.
    graphics->Add(kKindGraphic, "");
    const GraphicSetPtr parts = graphics->Query("Type=Probe_Part");
    ASSERT_EQ(parts->Count(), 1);
    EXPECT_EQ(parts->Item(0)->ID(), part->ID());

    try {
        graphics->Add(kKindNone, "HostProbe.Missing");
        FAIL() << "an unregistered ProgID was created";
    } catch (const HostError& e) {
        EXPECT_THAT(e.what(), HasSubstr("HostProbe.Missing"));
    }
}

TEST_F(LoadedComponents, TieServerKeepsRecordsFollowsAndReportsErrors) {
    const GraphicPtr lead = AddPart(0, 0);
    const GraphicPtr follower = AddPart(5, 1);
    const TiePtr tie = drawing->Ties()->Add(kFollow, lead, follower, 0, 0);
    // The offset is the follower's point minus the lead's: (5 - 0, 1 - 0).
    const Record offset{"FollowData", {{"dx", 5.0}, {"dy", 1.0}}};
    EXPECT_EQ(tie->Parameter(0)->Value(), Variant(offset));
    // Looked up the other way round, the reverse tie holds the same record as a one-element list.
    EXPECT_EQ(drawing->Ties()->Item(follower->ID(), lead->ID())->Parameter(0)->Value(),
              Variant(std::vector<Variant>{offset}));

    // The user drags the lead: the server moves and rebuilds the follower.
    drawing->UserMove(lead->ID(), 10, 10, 0);
    // The lead ends at (10, 10), and the follower keeps the offset: 10 + 5 and 10 + 1.
    EXPECT_EQ(follower->Vertices()->Item(0)->X(), 15.0);
    EXPECT_EQ(follower->Vertices()->Item(0)->Y(), 11.0);
    EXPECT_EQ(Circle(follower)[0], 15.0);
    EXPECT_TRUE(drawing->PendingTieUpdates().empty());

    // The module's own description reaches the caller of Ties.Add.
    const GraphicPtr plain = graphics->Add(kKindGraphic, "");
    try {
        drawing->Ties()->Add(kFollow, lead, plain, 0, 0);
        FAIL() << "a tie to a plain graphic was made";
    } catch (const HostError& e) {
        EXPECT_THAT(e.what(), HasSubstr("is not a probe part"));
    }
    // The refused tie added nothing: the two ties are the forward and reverse ties of the first
    // pair.
    EXPECT_EQ(drawing->Ties()->Count(), 2);
}

TEST_F(LoadedComponents, CopyDeleteAndUndoReachTheServer) {
    const GraphicPtr lead = AddPart(0, 0);
    const GraphicPtr follower = AddPart(2, 0);
    drawing->Ties()->Add(kFollow, lead, follower, 0, 0);

    // copies[0] is the lead's copy and copies[1] the follower's; the copied tie keeps dx = 2 - 0.
    const std::vector<GraphicId> copies = drawing->UserCopy({lead->ID(), follower->ID()}, 0, 5, 0);
    const TiePtr copied = drawing->Ties()->Item(copies[0], copies[1]);
    EXPECT_EQ(copied->Parameter(0)->Value().AsRecord().Field("dx").AsDouble(), 2.0);
    EXPECT_EQ(drawing->Graphic(copies[0])->Vertices()->Count(), 1);  // no second vertex 0

    // Undoing the copy deletes the copies through the ordinary delete.
    ASSERT_EQ(drawing->Undo(), "Copy");
    // Only the original pair's two ties remain after the copies are deleted.
    EXPECT_EQ(drawing->Ties()->Count(), 2);

    // Deleting the follower removes both ties of the pair, and the server marks the lead through
    // its "Untied" property.
    follower->Delete(-1);
    EXPECT_EQ(drawing->Ties()->Count(), 0);
    EXPECT_EQ(lead->Properties()->Item("Untied")->Value(), Variant::FromBool(true));
    EXPECT_TRUE(application->Errors().Entries().empty());
}

}  // namespace
}  // namespace korvane::host
