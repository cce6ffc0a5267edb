/*
 * Implements the fixture's helpers: a view whose picks find nothing, a scripted dialog user, a
 * beam regen method that records the IDs of rebuilt graphics, and the ToolTest setup that wires
 * these into a host application. The constructor resets the platform and installs the user driver
 * first. It then creates the application, whose component factory hands out only the shared
 * BeamRegen for kBeamProgId. After that it builds the drawing, view, context and initialized tool
 * in order, since each needs the one before. Tests drive the tool through ClickAt, Move, Command
 * and AddSection, and read results back by graphic ID through Record and Property.
 */
#include "tool_fixture.h"

#include "host_model/graphics.h"
#include "host_model/vertices.h"
#include "platform_ui/platform_state.h"
#include "platform_ui/user_actions.h"
#include "vantric/section_fill.h"

namespace vantric::testing {

using korvane::HResult;
using korvane::kOk;

namespace {

// A pick list with a Count of 0 whose Item answers null for any index.
class EmptyPickList final : public korvane::IPickList {
  public:
    std::int32_t Count() override { return 0; }
    korvane::PickItemPtr Item(std::int32_t) override { return nullptr; }
};

}  // namespace

// Each pick method returns a new empty list whatever the point, radius or rectangle, so clicks in
// tests pick no existing graphic.
korvane::PickListPtr TestView::PickAt(double, double, double) {
    return std::make_shared<EmptyPickList>();
}
korvane::PickListPtr TestView::PickCircle(double, double, double) {
    return std::make_shared<EmptyPickList>();
}
korvane::PickListPtr TestView::PickRect(double, double, double, double) {
    return std::make_shared<EmptyPickList>();
}

// Handles one modal showing. It snapshots the form as opened and runs at most one queued step. It
// then presses OK if the form is still visible and OK is usable, and snapshots the form again as
// closed. With no step queued, the dialog is simply accepted.
void DialogUser::RunModal(korvane::ui::Form& form) {
    opened.push_back(korvane::ui::TakeSnapshot(form));
    if (!steps_.empty()) {
        Step step = std::move(steps_.front());
        steps_.pop_front();
        // A throwing step is caught and its text recorded, so the form is still closed below and
        // the test carries on.
        try {
            step(form);
        } catch (const std::exception& e) {
            failures.push_back(e.what());
        }
    }
    // The step may already have closed the form with a button of its own choosing; OK is clicked
    // only when it did not.
    if (form.Visible()) {
        if (korvane::ui::Control* ok = form.OkButton(); ok != nullptr && ok->Usable()) {
            korvane::ui::Click(*ok);
        }
    }
    // The closing snapshot comes before the final Hide, so it shows the form as the step and OK
    // left it.
    closed.push_back(korvane::ui::TakeSnapshot(form));
    // Hides the form if neither the step nor OK closed it, for instance when OK was not usable, so
    // the form is not left shown.
    if (form.Visible()) form.Hide();
}

// Records each message box's text and answers Ok, so no box waits on a person.
korvane::ui::MessageBoxAnswer DialogUser::AnswerMessageBox(
    const korvane::ui::MessageBoxRequest& request) {
    messages.push_back(request.text);
    return korvane::ui::MessageBoxAnswer::Ok;
}

HResult BeamRegen::Description(std::string* description) noexcept {
    *description = "Beam_Geometry";
    return kOk;
}
// Declares four Double properties with IDs 1 to 4 in the same order as the names. BeamLength
// defaults to 10.0, which matches the 10-unit beam that AddBeam draws; the others default to 1.0.
HResult BeamRegen::GetPropertyInfo(std::vector<std::string>* names,
                                   std::vector<std::int16_t>* types, std::vector<std::int32_t>* ids,
                                   std::vector<korvane::Variant>* defaults,
                                   std::int32_t* count) noexcept {
    // All four properties share this type code, cast to the 16-bit form the interface takes.
    const auto doubleType = static_cast<std::int16_t>(korvane::Variant::Type::Double);
    *names = {"BeamLength", "Jz", "Z", "SectionArea"};
    *types = {doubleType, doubleType, doubleType, doubleType};
    *ids = {1, 2, 3, 4};
    *defaults = {korvane::Variant(10.0), korvane::Variant(1.0), korvane::Variant(1.0),
                 korvane::Variant(1.0)};
    *count = 4;
    return kOk;
}
// The ID is recorded inside CallReportingErrors, and that call's result is returned as the
// HResult.
HResult BeamRegen::Regen(const korvane::GraphicPtr& graphic, korvane::Variant*) noexcept {
    return korvane::platform::CallReportingErrors([&] { regens.push_back(graphic->ID()); });
}

// Five points, with the first repeated at the end to close the loop: (x0,y0), (x1,y0), (x1,y1),
// (x0,y1), then (x0,y0) again; the contour's second member is left empty.
geometry::Contour Rectangle(double x0, double y0, double x1, double y1) {
    return geometry::Contour{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}, {}};
}

// ResetPlatform comes first so no platform state from an earlier test carries over, and the user
// driver is set before the tool can open any dialog.
ToolTest::ToolTest() {
    korvane::ui::ResetPlatform();
    korvane::ui::SetUserDriver(user);
    // The lambda holds its own counted reference to beams, so each request for kBeamProgId shares
    // the same BeamRegen whose regens the tests read.
    korvane::ComPtr<BeamRegen> beamMethod = beams;
    application = korvane::host::Application::Create(
        [beamMethod](const std::string& progId) -> korvane::ComPtr<korvane::IUnknown> {
            // Any other ProgID throws a HostError that names it, so a request for an unexpected
            // component fails at once.
            if (progId != kBeamProgId) {
                throw korvane::HostError("no component \"" + progId + "\" in this test");
            }
            return korvane::ComPtr<korvane::IUnknown>::Share(beamMethod.Get());
        });
    drawing = application->ActiveHostDrawing();
    view = std::make_shared<TestView>(drawing, kViewScale);
    drawing->SetActiveView(view);
    context = std::make_shared<TestToolContext>(application);
    tool = BeamParameters::Make();
    korvane::Bool16 result = korvane::kFalse;
    tool->Initialize(context, &result);
}

// Closes the application, then resets the platform so the next test starts as this one did.
ToolTest::~ToolTest() {
    application->Close();
    korvane::ui::ResetPlatform();
}

void ToolTest::Run() {
    tool->Run(context);
}

// Passes the host's cancel flag in and returns it as the tool left it, so tests can tell whether
// the tool claimed the click.
korvane::Bool16 ToolTest::ClickAt(double x, double y, std::int32_t button,
                                  korvane::Bool16 hostCancel) {
    korvane::Bool16 cancel = hostCancel;
    tool->MouseDown(drawing, view, 0, button, 0, x, y, &cancel);
    return cancel;
}

void ToolTest::Move(double x, double y) {
    korvane::Bool16 cancel = korvane::kFalse;
    tool->MouseMove(drawing, view, 0, 0, 0, x, y, &cancel);
}

void ToolTest::Command(std::int32_t index) {
    tool->DoLMCommand(index);
}

// The session's drawing, graphics and view are filled in only when no click has set them yet. A
// section can therefore be added without a click, while sections added after a click keep that
// click's drawing.
void ToolTest::AddSection(const std::vector<geometry::Contour>& contours) {
    SectionSession& session = Session();
    if (!session.drawing) {
        session.drawing = drawing;
        session.graphics = drawing->Graphics();
        session.view = view;
    }
    // The section built from the contours and the session's user axis is handed straight to
    // ShowAddedSection; in the tests this is what opens the results dialog.
    tool->ShowAddedSection(session.sections.AddWithFill(contours, 0, session.userAxis));
}

// A two-vertex beam from (0,0,0) to (10,0,0), length 10, created under kBeamProgId so that its
// regen method is the fixture's BeamRegen.
korvane::GraphicPtr ToolTest::AddBeam() {
    korvane::GraphicPtr beam = drawing->Graphics()->Add(korvane::kKindNone, kBeamProgId);
    beam->Vertices()->Add(0, 0, 0, korvane::kTrue);
    beam->Vertices()->Add(10, 0, 0, korvane::kTrue);
    return beam;
}

// Returns null once the graphic is gone from the store; Exists relies on this.
const korvane::host::GraphicRecord* ToolTest::Record(std::int32_t id) const {
    return drawing->Store().Find(id);
}

// A missing graphic or a missing property both give an empty Variant rather than an error.
korvane::Variant ToolTest::Property(std::int32_t id, const std::string& name) const {
    const korvane::host::GraphicRecord* record = Record(id);
    if (record == nullptr) return {};
    const korvane::host::PropertyEntry* entry = record->properties.Find(name);
    return entry == nullptr ? korvane::Variant() : entry->Current();
}

// Reads BrushColor from the fill graphic of the section at this list index, as a 32-bit integer.
std::int32_t ToolTest::FillColour(std::int32_t section) const {
    return Property(tool->Session().sections.At(section).FillGraphicId, "BrushColor").AsInt32();
}

}  // namespace vantric::testing
