/*
 * Tests how the tool writes a section's values into a beam's properties. Each test adds beams,
 * starts the tool with Run, and queues the user's form actions with user->Then before adding a
 * section, so those actions run on the form that adding it opens. The checks then read the beam's
 * properties, the beams regenerated and the failures reported to the user.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host_model/graphic.h"
#include "host_model/properties.h"
#include "platform_ui/user_actions.h"
#include "tool_fixture.h"

namespace vantric::testing {
namespace {

using korvane::ui::ChooseEntry;
using korvane::ui::Click;
using korvane::ui::Form;

using BeamImport = ToolTest;

TEST_F(BeamImport, WritesCentroidalValuesWithoutAnAxis) {
    const korvane::GraphicPtr beam = AddBeam();
    Run();
    user->Then([](Form& form) { Click(form["ImportToBeam"]); });
    AddSection({Rectangle(0, 0, 2, 4)});
    // A 2 by 4 rectangle about its centroid gives Jz = 2 * 4^3 / 12 = 32/3, and Z divides that by
    // the farthest fibre, 2 from the centroid, giving 16/3.
    EXPECT_NEAR(Property(beam->ID(), "Jz").AsDouble(), 32.0 / 3, 1e-4);
    EXPECT_NEAR(Property(beam->ID(), "Z").AsDouble(), 16.0 / 3, 1e-4);
    EXPECT_NEAR(Property(beam->ID(), "SectionArea").AsDouble(), 8, 1e-9);
    EXPECT_THAT(beams->regens, ::testing::ElementsAre(beam->ID()));
}

TEST_F(BeamImport, WritesAxisValuesInWorldUnitsWhateverTheDisplay) {
    const korvane::GraphicPtr beam = AddBeam();
    Run();
    // An axis 1 below the rectangle: the centroid lies 3 from it and the
    // farthest vertex 5.
    Session().userAxis = {0, -1, 10, -1};
    user->Then([](Form& form) {
        // Millimetres change only the display: the expected values below carry no unit factor.
        ChooseEntry(form["Units"], "mm");
        Click(form["ImportToBeam"]);
    });
    AddSection({Rectangle(0, 0, 2, 4)});
    // Parallel axes: the centroidal 32/3 plus area 8 times the squared distance 3, so 32/3 + 72; Z
    // divides this by the farthest vertex's distance, 5.
    const double jaxis = 32.0 / 3 + 8 * 9;
    EXPECT_NEAR(Property(beam->ID(), "Jz").AsDouble(), jaxis, 1e-4);
    EXPECT_NEAR(Property(beam->ID(), "Z").AsDouble(), jaxis / 5, 1e-4);
    EXPECT_NEAR(Property(beam->ID(), "SectionArea").AsDouble(), 8, 1e-9);
}

TEST_F(BeamImport, NoBeamDisablesTheImport) {
    Run();
    AddSquare(0, 0, 1);
    const auto& form = user->opened.at(0);
    EXPECT_FALSE(form.Find("ImportToBeam")->enabled);
    EXPECT_FALSE(form.Find("BeamNumber")->enabled);
}

TEST_F(BeamImport, BeamThatNoLongerExistsChangesNothing) {
    const korvane::GraphicPtr gone = AddBeam();
    const korvane::GraphicPtr other = AddBeam();
    const std::int32_t goneId = gone->ID();
    Run();
    user->Then([&](Form& form) {
        EXPECT_THAT(form["BeamNumber"].List(), ::testing::ElementsAre("1", "2"));
        // The beam is deleted while the form is open, after its list already named it, so the
        // import must find it gone.
        drawing->UserDelete(goneId);
        Click(form["ImportToBeam"]);
    });
    AddSquare(0, 0, 3);
    // The other beam keeps 1.0, not the square's 9, and nothing is regenerated or reported.
    EXPECT_DOUBLE_EQ(Property(other->ID(), "SectionArea").AsDouble(), 1.0);
    EXPECT_TRUE(beams->regens.empty());
    EXPECT_TRUE(user->failures.empty());
}

TEST_F(BeamImport, ChosenBeamIsSelectedUntilOk) {
    const korvane::GraphicPtr first = AddBeam();
    const korvane::GraphicPtr second = AddBeam();
    const korvane::GraphicPtr third = AddBeam();
    Run();
    user->Then([&](Form& form) {
        ChooseEntry(form["BeamNumber"], "1");
        ChooseEntry(form["BeamNumber"], "3");
        // Moving the choice from 1 to 3 sets the old beam's flag to 0, leaves the never-chosen
        // beam empty and marks the new one.
        EXPECT_EQ(Property(first->ID(), "Selected").AsInt32(), 0);
        EXPECT_TRUE(Property(second->ID(), "Selected").IsEmpty());
        EXPECT_EQ(Property(third->ID(), "Selected"), korvane::Variant(std::int16_t{1}));
        // Importing goes to the chosen beam.
        Click(form["ImportToBeam"]);
        Click(form["CmdOk"]);
    });
    AddSquare(0, 0, 3);
    EXPECT_EQ(Property(first->ID(), "Selected").AsInt32(), 0);
    EXPECT_EQ(Property(third->ID(), "Selected").AsInt32(), 0);
    // Ok sets both chosen beams' flags to 0, and the import reached only the third beam: a 3 by 3
    // square gives 9, while the first keeps 1.0.
    EXPECT_NEAR(Property(third->ID(), "SectionArea").AsDouble(), 9, 1e-9);
    EXPECT_DOUBLE_EQ(Property(first->ID(), "SectionArea").AsDouble(), 1.0);
    EXPECT_TRUE(user->failures.empty());
}

TEST_F(BeamImport, OkClearsEverySelectedBeam) {
    const korvane::GraphicPtr first = AddBeam();
    const korvane::GraphicPtr second = AddBeam();
    // Both marked by earlier showings or by hand.
    first->Properties()->Item("Selected")->SetValue(korvane::Variant(std::int16_t{1}));
    second->Properties()->Item("Selected")->SetValue(korvane::Variant(std::int16_t{1}));
    // Clearing a flag must redraw that beam, so its draw count has to grow.
    const auto drawsBefore = Record(second->ID())->drawCount;
    Run();
    user->Then([](Form& form) { Click(form["CmdOk"]); });
    AddSquare(0, 0, 1);
    EXPECT_EQ(Property(first->ID(), "Selected").AsInt32(), 0);
    EXPECT_EQ(Property(second->ID(), "Selected").AsInt32(), 0);
    EXPECT_GT(Record(second->ID())->drawCount, drawsBefore);
}

TEST_F(BeamImport, BeamNumberTextIsReadStrictly) {
    const korvane::GraphicPtr beam = AddBeam();
    Run();
    user->Then([](Form& form) {
        // None of these names the one beam: empty, not a number, 0, out of range, or a leading
        // space.
        for (const char* text : {"", "x", "0", "2", " 1"}) {
            form["BeamNumber"].SetText(text);
            form["BeamNumber"].RaiseClick();
            form["ImportToBeam"].RaiseClick();
        }
    });
    AddSquare(0, 0, 3);
    EXPECT_DOUBLE_EQ(Property(beam->ID(), "SectionArea").AsDouble(), 1.0);
    EXPECT_TRUE(Property(beam->ID(), "Selected").IsEmpty());
    EXPECT_TRUE(beams->regens.empty());
}

}  // namespace
}  // namespace vantric::testing
