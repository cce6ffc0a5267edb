#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialog_user.h"
#include "fake_beam_components.h"
#include "host/model/application.h"
#include "host/model/drawing.h"
#include "host/view/view.h"
#include "host_model/geometry_types.h"
#include "host_model/variant.h"
#include "ostrel/create_beam.h"
#include "platform_ui/event_log.h"

namespace ostrel::testing {

// The stand-in host with one drawing in inches, a view whose pixels are
// 1/16 of a world unit (so that world points convert to the screen and back
// exactly) and whose Scale is 32 (the beam pick tolerance is then 0.8), the
// stand-in world's beam and load regen methods, the fake pier regen method
// and tie server, an initialized CreateBeam tool and a DialogUser.
class BeamToolTest : public ::testing::Test {
  public:
    static constexpr double kViewHeight = 32;

    BeamToolTest();
    ~BeamToolTest() override;

    // Set-up; public, so that tables of cases can set up drawings.
    // The drawing's unit text ("mm", "mi", ...) in model space.
    void SetDrawingUnit(const std::string& text);
    // A beam as the tool makes one, "BeamLength" long in the direction of
    // "BeamAngle" (radians), with the given units.
    korvane::GraphicPtr AddBeam(korvane::Point2 start, double length, double angle = 0,
                                const std::string& lineUnit = "Inch",
                                const std::string& forceUnit = "Pound");
    // A pier of that size at vertex 0 = at.
    korvane::GraphicPtr AddPier(korvane::Point2 at, double size);
    // A load of that type with its point and tail; rebuilt, so that a
    // distributed load has its vertex 2.
    korvane::GraphicPtr AddLoad(korvane::Point2 point, korvane::Point2 tail,
                                std::int16_t loadType = 0);

    // What the user does.
    void Run();
    // Mouse events at world points; the tool gets the screen point.
    korvane::Bool16 ClickAt(korvane::Point2 at, std::int32_t button = korvane::kLeftButton);
    void MoveTo(korvane::Point2 at);
    // Runs the tool for a new beam: "Add New Beam", the beam-data dialog
    // (the step, or OK unchanged), a move and a click at the point.
    void PlaceBeam(korvane::Point2 at, DialogUser::Step beamData = nullptr);
    // Runs the tool for a pier or a load: the mode dialog's option, then
    // (for a load) the load dialog step, and a click at the point.
    void PlacePier(korvane::Point2 at);
    void PlaceLoad(korvane::Point2 at, DialogUser::Step loadData);

    // Reading the drawing.
    std::vector<korvane::GraphicPtr> OfType(const std::string& typeName) const;
    korvane::GraphicPtr OnlyOfType(const std::string& typeName) const;
    static korvane::Variant Property(const korvane::GraphicPtr& graphic, const std::string& name);
    // Expects the value with its type (a double, a 16-bit code, ...).
    static void ExpectProperty(const korvane::GraphicPtr& graphic, const std::string& name,
                               const korvane::Variant& expected);
    static korvane::Point2 Vertex(const korvane::GraphicPtr& graphic, std::int32_t index);
    static std::vector<std::string> PropertyNames(const korvane::GraphicPtr& graphic);
    // Top-level graphics (children of regenerated graphics not counted).
    std::size_t GraphicCount() const;
    const korvane::host::ToolEventsState& Events() { return application->PromptAndMenu(); }
    static std::vector<korvane::ui::LogEntry> Dropped();
    static int Beeps();

    const ToolState& State() const { return tool->State(); }

    std::shared_ptr<DialogUser> user = std::make_shared<DialogUser>();
    korvane::ComPtr<FakePierRegen> pierMethod = FakePierRegen::Make();
    korvane::ComPtr<FakePierLoadTie> tieServer = FakePierLoadTie::Make();
    std::shared_ptr<korvane::host::Application> application;
    std::shared_ptr<korvane::host::Drawing> drawing;
    std::shared_ptr<korvane::host::View> view;
    korvane::ToolContextPtr context;
    korvane::ComPtr<CreateBeam> tool;
};

}  // namespace ostrel::testing
