#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/model/application.h"
#include "host/model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/layer.h"
#include "host_model/properties.h"
#include "host_model/view.h"
#include "platform/kit/regen_method_base.h"
#include "platform_ui/clock.h"
#include "platform_ui/form.h"
#include "platform_ui/form_snapshot.h"
#include "platform_ui/user_actions.h"
#include "platform_ui/user_driver.h"
#include "vantric/beam_parameters_tool.h"
#include "vantric/geometry/contour.h"
#include "vantric/section_marks.h"

namespace vantric::testing {

// A plan view whose screen is the world: screen (x, y) is world (x, y), and
// its Scale is fixed, so marker sizes are easy to predict. It holds its
// drawing weakly, since the drawing holds its active view.
class TestView final : public korvane::IView {
  public:
    explicit TestView(korvane::DrawingPtr drawing, double scale)
        : drawing_(std::move(drawing)), scale_(scale) {}

    korvane::DrawingPtr Drawing() override { return drawing_.lock(); }
    korvane::Point2 ScreenToWorld(double x, double y) override { return {x, y}; }
    korvane::Point3 ScreenToWorld3D(double x, double y, double z) override { return {x, y, z}; }
    korvane::Point2 WorldToScreen(double x, double y) override { return {x, y}; }
    double Scale() override { return scale_; }
    korvane::Extents ViewExtents() override { return {0, 0, scale_, scale_}; }
    // Picks nothing, so shows no graphic.
    std::optional<korvane::Extents> DrawingExtents() override { return std::nullopt; }
    korvane::Point3 WorldToPlane(const korvane::Point3& world) override { return world; }
    korvane::Point3 PlaneToWorld(const korvane::Point3& plane) override { return plane; }
    void Refresh() override { ++refreshes; }
    korvane::PickListPtr PickAt(double, double, double) override;
    korvane::PickListPtr PickCircle(double, double, double) override;
    korvane::PickListPtr PickRect(double, double, double, double) override;

    int refreshes = 0;

  private:
    std::weak_ptr<korvane::IDrawing> drawing_;
    double scale_;
};

class TestToolContext final : public korvane::IToolContext {
  public:
    explicit TestToolContext(korvane::ApplicationPtr application)
        : application_(std::move(application)) {}
    korvane::ApplicationPtr Application() override { return application_; }

  private:
    korvane::ApplicationPtr application_;
};

// The user in front of the results dialog: each modal showing runs the next
// step given to it (with the form shown), then closes the form with "OK" if
// the step left it open. Each showing's form is recorded as it opened.
class DialogUser final : public korvane::ui::UserDriver {
  public:
    using Step = std::function<void(korvane::ui::Form&)>;

    void Then(Step step) { steps_.push_back(std::move(step)); }
    void RunModal(korvane::ui::Form& form) override;
    korvane::ui::MessageBoxAnswer AnswerMessageBox(
        const korvane::ui::MessageBoxRequest& request) override;

    std::vector<korvane::ui::FormSnapshot> opened;
    std::vector<korvane::ui::FormSnapshot> closed;
    std::vector<std::string> messages;
    // Steps that threw, with the error's text: a failing step is a test
    // failure, not a reason to leave the form open.
    std::vector<std::string> failures;

  private:
    std::deque<Step> steps_;
};

// A beam regen method: answers the query "Type=Beam_Geometry", declares the
// section properties a beam carries and counts its rebuilds.
class BeamRegen final : public korvane::platform::RegenMethodBase<BeamRegen> {
  public:
    korvane::HResult Description(std::string* description) noexcept override;
    korvane::HResult GetPropertyInfo(std::vector<std::string>* names,
                                     std::vector<std::int16_t>* types,
                                     std::vector<std::int32_t>* ids,
                                     std::vector<korvane::Variant>* defaults,
                                     std::int32_t* count) noexcept override;
    korvane::HResult Regen(const korvane::GraphicPtr& graphic, korvane::Variant*) noexcept override;

    std::vector<std::int32_t> regens;
};

// A closed axis-aligned rectangle contour, counter-clockwise.
geometry::Contour Rectangle(double x0, double y0, double x1, double y1);

// The stand-in host with one drawing, a test view of Scale 70 (section
// points then have the size 1), the beam regen method "Test.Beam", an
// initialized BeamParameters tool and a DialogUser.
class ToolTest : public ::testing::Test {
  protected:
    static constexpr double kViewScale = 70;
    static constexpr const char* kBeamProgId = "Test.Beam";

    ToolTest();
    ~ToolTest() override;

    void Run();
    korvane::Bool16 ClickAt(double x, double y, std::int32_t button = korvane::kLeftButton,
                            korvane::Bool16 hostCancel = korvane::kFalse);
    void Move(double x, double y);
    void Command(std::int32_t index);

    // Stores a section of the contours (the first the outer one) with a fill
    // made from them, as the closed-area pick does, and has the tool show
    // it. The session first takes the drawing and view as a click gives
    // them.
    void AddSection(const std::vector<geometry::Contour>& contours);
    void AddSquare(double x0, double y0, double side) {
        AddSection({Rectangle(x0, y0, x0 + side, y0 + side)});
    }

    korvane::GraphicPtr AddBeam();

    SectionSession& Session() { return tool->Session(); }
    korvane::host::ToolEventsState& Events() { return application->PromptAndMenu(); }
    const korvane::host::GraphicRecord* Record(std::int32_t id) const;
    bool Exists(std::int32_t id) const { return Record(id) != nullptr; }
    korvane::Variant Property(std::int32_t id, const std::string& name) const;
    std::int32_t FillColour(std::int32_t section) const;

    korvane::ComPtr<BeamRegen> beams = BeamRegen::Make();
    std::shared_ptr<korvane::host::Application> application;
    std::shared_ptr<korvane::host::Drawing> drawing;
    std::shared_ptr<TestView> view;
    korvane::ToolContextPtr context;
    korvane::ComPtr<BeamParameters> tool;
    std::shared_ptr<DialogUser> user = std::make_shared<DialogUser>();
};

}  // namespace vantric::testing
