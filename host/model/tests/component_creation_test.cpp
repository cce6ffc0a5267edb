/*
 * Tests how the host makes components by ProgID through the fixture's component table. A component
 * is made once per ProgID and then reused. An unknown or wrong-kind ProgID raises and adds
 * nothing, and closing the application gives back the references the host took.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "host_model/host_error.h"
#include "host_model/ties.h"

namespace korvane::host::testing {
namespace {

using ::testing::HasSubstr;

using ComponentCreation = HostFixture;

TEST_F(ComponentCreation, MakesEachRegenMethodAndTieServerOncePerProgId) {
    const GraphicPtr beam = AddBeam(0, 0, 10, 0);
    AddBeam(0, 5, 10, 5);
    Tie(beam, AddPier(1, 0));
    Tie(beam, AddPier(2, 0));

    // Two beams, two piers and two ties, yet each ProgID appears once in the table's Created
    // counts.
    EXPECT_EQ(components.Created(kBeam), 1);
    EXPECT_EQ(components.Created(kPier), 1);
    EXPECT_EQ(components.Created(kTieServer), 1);
    EXPECT_EQ(server->initializeCalls, 1);
    EXPECT_EQ(server->MethodName(), kTieServer);
}

TEST_F(ComponentCreation, UnknownProgIdRaisesNamingItAndMakesNothing) {
    try {
        graphics->Add(kKindGraphic, "No.Such");
        FAIL() << "Graphics.Add with an unknown ProgID succeeded";
    } catch (const HostError& e) {
        EXPECT_THAT(e.what(), HasSubstr("No.Such"));
    }
    EXPECT_EQ(graphics->Count(), 0);

    const GraphicPtr a = AddLine(0, 0, 1, 0);
    const GraphicPtr b = AddLine(0, 1, 1, 1);
    // The failed tie leaves the tie count at 0, as the failed graphic left the graphics count at
    // 0.
    EXPECT_THROW(drawing->Ties()->Add("No.Server", a, b, 0, 0), HostError);
    EXPECT_EQ(drawing->Ties()->Count(), 0);
}

TEST_F(ComponentCreation, ComponentOfTheWrongKindRaises) {
    // A tie server is not a regen method, and a regen method is no server.
    try {
        graphics->Add(kKindGraphic, kTieServer);
        FAIL() << "a tie server was accepted as a regen method";
    } catch (const HostError& e) {
        EXPECT_THAT(e.what(), HasSubstr("is not a regen method"));
    }
    EXPECT_THROW(drawing->Ties()->Add(kBeam, AddLine(0, 0, 1, 0), AddLine(0, 1, 1, 1), 0, 0),
                 HostError);
}

TEST_F(ComponentCreation, CloseReleasesEveryCachedComponent) {
    // This baseline is taken before the tie makes the host take its own reference to the server.
    const auto before = server->References();
    Tie(AddBeam(0, 1, 10, 1), AddPier(1, 1));
    EXPECT_GT(server->References(), before);
    application->Close();
    EXPECT_EQ(server->References(), before);
    EXPECT_EQ(beams->References(), before);
    EXPECT_EQ(piers->References(), before);
}

}  // namespace
}  // namespace korvane::host::testing
