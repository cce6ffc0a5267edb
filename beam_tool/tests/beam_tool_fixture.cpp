/*
 * Fixture for CreateBeam tool tests. It builds a host Application whose component factory serves
 * four prog ids, creates and activates one view on the active drawing, and initializes the tool
 * with a context that hands back that application. Adding helpers create beams, piers and loads
 * directly as graphics. Placing helpers queue dialog steps on the shared DialogUser, call the
 * tool's Run, and send mouse events at world points converted to screen coordinates. Query helpers
 * read graphics, properties and platform logs back for assertions.
 */
#include "beam_tool_fixture.h"

#include <cmath>

#include "host/world/beam_deflection.h"
#include "host/world/force_deflection.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "ostrel/beam_model.h"
#include "platform_ui/beep.h"
#include "platform_ui/platform_state.h"
#include "platform_ui/user_actions.h"

namespace ostrel::testing {

namespace {

// The context the tool is initialized and run with. It only returns the application it was built
// with.
class TestToolContext final : public korvane::IToolContext {
  public:
    explicit TestToolContext(korvane::ApplicationPtr application)
        : application_(std::move(application)) {}
    korvane::ApplicationPtr Application() override { return application_; }

  private:
    korvane::ApplicationPtr application_;
};

}  // namespace

BeamToolTest::BeamToolTest() {
    korvane::ui::ResetPlatform();
    korvane::ui::SetUserDriver(user);
    // The factory lambda captures these ComPtrs by value, so every request for a prog id returns
    // the same component instance.
    const auto share = [](korvane::IUnknown* component) {
        return korvane::ComPtr<korvane::IUnknown>::Share(component);
    };
    const korvane::ComPtr<korvane::IUnknown> beams =
        share(korvane::host::world::BeamDeflection::Make().Get());
    const korvane::ComPtr<korvane::IUnknown> loads =
        share(korvane::host::world::ForceDeflection::Make().Get());
    const korvane::ComPtr<korvane::IUnknown> pierRegen = share(pierMethod.Get());
    const korvane::ComPtr<korvane::IUnknown> pierLoadTie = share(tieServer.Get());
    application = korvane::host::Application::Create(
        [=](const std::string& progId) -> korvane::ComPtr<korvane::IUnknown> {
            if (progId == kBeamProgId) return beams;
            if (progId == kLoadProgId) return loads;
            if (progId == kPierProgId) return pierRegen;
            if (progId == kPierLoadTieProgId) return pierLoadTie;
            // Any prog id outside the four listed throws a HostError naming it, so an unexpected
            // component request fails the test loudly.
            throw korvane::HostError("no component \"" + progId + "\" in this test");
        });
    drawing = application->ActiveHostDrawing();
    view = korvane::host::View::Create(drawing, {{5, 0}, kViewHeight, 512, 512});
    // The view is made active before the tool is initialized, so the tool sees the finished
    // drawing setup.
    drawing->SetActiveView(view);
    context = std::make_shared<TestToolContext>(application);
    tool = CreateBeam::Make();
    korvane::Bool16 result = korvane::kFalse;
    // The result flag Initialize writes is not checked.
    tool->Initialize(context, &result);
}

BeamToolTest::~BeamToolTest() {
    // The tool is released before the application closes and the platform is reset.
    tool.Reset();
    application->Close();
    korvane::ui::ResetPlatform();
}

void BeamToolTest::SetDrawingUnit(const std::string& text) {
    drawing->Properties()->Item("LinearUnitName")->SetValue(text);
}

// The end vertex is start + length × (cos, sin) of angle, so the angle is in radians. For example,
// start (0, 0), length 10 and angle 0 give (10, 0). The properties are written before the vertices
// and Regen runs last.
korvane::GraphicPtr BeamToolTest::AddBeam(korvane::Point2 start, double length, double angle,
                                          const std::string& lineUnit,
                                          const std::string& forceUnit) {
    const korvane::GraphicPtr beam = drawing->Graphics()->Add(korvane::kKindNone, kBeamProgId);
    WriteProperty(*beam, "BeamLength", length);
    WriteProperty(*beam, "BeamAngle", angle);
    WriteProperty(*beam, "LineUnit", lineUnit);
    WriteProperty(*beam, "ForceUnit", forceUnit);
    SetWorldVertex(*beam, 0, start);
    SetWorldVertex(*beam, 1,
                   {start.x + length * std::cos(angle), start.y + length * std::sin(angle)});
    beam->Regen();
    return beam;
}

korvane::GraphicPtr BeamToolTest::AddPier(korvane::Point2 at, double size) {
    // Unlike AddBeam and AddLoad, this adds no Regen call after setting the vertex.
    const korvane::GraphicPtr pier = drawing->Graphics()->Add(korvane::kKindGraphic, kPierProgId);
    WriteProperty(*pier, "PierSize", size);
    SetWorldVertex(*pier, 0, at);
    return pier;
}

korvane::GraphicPtr BeamToolTest::AddLoad(korvane::Point2 point, korvane::Point2 tail,
                                          std::int16_t loadType) {
    const korvane::GraphicPtr load = drawing->Graphics()->Add(korvane::kKindGraphic, kLoadProgId);
    WriteProperty(*load, "LoadType", korvane::Variant(loadType));
    // Vertex 1 is the load's point and vertex 0 its tail.
    SetWorldVertex(*load, 1, point);
    SetWorldVertex(*load, 0, tail);
    load->Regen();
    return load;
}

void BeamToolTest::Run() {
    tool->Run(context);
}

// Converts the world point through the view and sends a MouseDown with the given button. It
// returns the cancel flag the tool wrote.
korvane::Bool16 BeamToolTest::ClickAt(korvane::Point2 at, std::int32_t button) {
    const korvane::Point2 screen = view->WorldToScreen(at.x, at.y);
    korvane::Bool16 cancel = korvane::kFalse;
    tool->MouseDown(drawing, view, 0, button, 0, screen.x, screen.y, &cancel);
    return cancel;
}

void BeamToolTest::MoveTo(korvane::Point2 at) {
    const korvane::Point2 screen = view->WorldToScreen(at.x, at.y);
    korvane::Bool16 cancel = korvane::kFalse;
    tool->MouseMove(drawing, view, 0, 0, 0, screen.x, screen.y, &cancel);
}

void BeamToolTest::PlaceBeam(korvane::Point2 at, DialogUser::Step beamData) {
    // Steps are consumed in queue order. The click-and-OK on the first dialog and the beam-data
    // step, or a plain OK, must both be queued before Run shows those dialogs. The move and click
    // then place the beam.
    user->ThenClickAndOk("AddNewBeam");
    if (beamData) {
        user->Then(std::move(beamData));
    } else {
        user->ThenOk();
    }
    Run();
    MoveTo(at);
    ClickAt(at);
}

void BeamToolTest::PlacePier(korvane::Point2 at) {
    user->ThenClickAndOk("AddPier");
    Run();
    ClickAt(at);
}

// The load step is queued after Run, because the load dialog opens on the placing click rather
// than during Run.
void BeamToolTest::PlaceLoad(korvane::Point2 at, DialogUser::Step loadData) {
    user->ThenClickAndOk("AddLoad");
    Run();
    user->Then(std::move(loadData));
    ClickAt(at);
}

std::vector<korvane::GraphicPtr> BeamToolTest::OfType(const std::string& typeName) const {
    std::vector<korvane::GraphicPtr> found;
    const korvane::GraphicsPtr graphics = drawing->Graphics();
    for (std::int32_t i = 0; i < graphics->Count(); ++i) {
        korvane::GraphicPtr graphic = graphics->Item(i);
        if (graphic->TypeName() == typeName) found.push_back(std::move(graphic));
    }
    return found;
}

// When the count is not exactly 1, this records a non-fatal failure giving the count and returns
// nullptr.
korvane::GraphicPtr BeamToolTest::OnlyOfType(const std::string& typeName) const {
    const std::vector<korvane::GraphicPtr> found = OfType(typeName);
    if (found.size() != 1) {
        ADD_FAILURE() << found.size() << " graphics of type " << typeName << ", not 1";
        return nullptr;
    }
    return found.front();
}

std::size_t BeamToolTest::GraphicCount() const {
    return static_cast<std::size_t>(drawing->Graphics()->Count());
}

korvane::Variant BeamToolTest::Property(const korvane::GraphicPtr& graphic,
                                        const std::string& name) {
    return graphic->Properties()->Item(name)->Value();
}

// The variant's type is compared as well as its value, so a number stored with a different variant
// type fails.
void BeamToolTest::ExpectProperty(const korvane::GraphicPtr& graphic, const std::string& name,
                                  const korvane::Variant& expected) {
    const korvane::Variant value = Property(graphic, name);
    EXPECT_EQ(value.type(), expected.type()) << name;
    EXPECT_EQ(value, expected) << name << " is " << value.ToText();
}

korvane::Point2 BeamToolTest::Vertex(const korvane::GraphicPtr& graphic, std::int32_t index) {
    return WorldVertex(*graphic, index);
}

std::vector<std::string> BeamToolTest::PropertyNames(const korvane::GraphicPtr& graphic) {
    const korvane::PropertiesPtr properties = graphic->Properties();
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < properties->Count(); ++i) names.push_back(properties->NameAt(i));
    return names;
}

// Returns the platform log entries of the Dropped kind.
std::vector<korvane::ui::LogEntry> BeamToolTest::Dropped() {
    return korvane::ui::Log().OfKind(korvane::ui::LogKind::Dropped);
}

// Counts beeps recorded by the platform since the last reset.
int BeamToolTest::Beeps() {
    return korvane::ui::BeepCount();
}

}  // namespace ostrel::testing
