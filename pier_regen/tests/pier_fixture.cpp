/*
 * Sets up each test's host world and the helpers that build and inspect it. The constructor resets
 * the headless platform, then creates an application whose component factory serves the pier's
 * Deflection and an inert beam method; the destructor closes the pier page and the application,
 * then resets the platform again. AddPier and AddBeam place graphics in the active drawing.
 * Record, Pieces, Written and Dropped read the host's stored records and the event log directly,
 * not through the component. ScriptUser installs a scripted driver that answers the dialogs that
 * follow.
 */
#include "pier_fixture.h"

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "pier/deflection.h"
#include "pier/pier_page.h"
#include "pier/pier_properties.h"
#include "platform_ui/event_log.h"
#include "platform_ui/platform_state.h"
#include "platform_ui/user_driver.h"

namespace pier::testing {

namespace {

using korvane::ComPtr;
using korvane::IUnknown;

// The beam's own regen method is not under test: it only has to be there.
class BeamStand final : public korvane::platform::RegenMethodBase<BeamStand> {};

}  // namespace

PierFixture::PierFixture() {
    korvane::ui::ResetPlatform();
    // Any progId other than the two served makes the factory throw a HostError naming it.
    application = korvane::host::Application::Create([](const std::string& progId) {
        if (progId == Deflection::kProgId) return Deflection::Make().As<IUnknown>();
        if (progId == "Beam.Deflection") return BeamStand::Make().As<IUnknown>();
        throw korvane::HostError("no component " + progId);
    });
    drawing = application->ActiveHostDrawing();
}

PierFixture::~PierFixture() {
    // The pier page is closed while the application still exists, before Close.
    ClosePierPage();
    application->Close();
    // Resetting again keeps one test's log and user driver from reaching the next.
    korvane::ui::ResetPlatform();
}

korvane::GraphicPtr PierFixture::AddPier(korvane::Point2 at, const PropertyList& properties) {
    const korvane::GraphicPtr pier = drawing->Graphics()->Add(korvane::kKindGraphic, kPierProgId);
    const korvane::VertexPtr origin = pier->Vertices()->Item(0);
    origin->SetX(at.x);
    origin->SetY(at.y);
    for (const auto& [name, value] : properties) {
        pier->Properties()->Item(name)->SetValue(value);
    }
    // Regen runs once, after every property is written, so the first symbol already reflects all
    // of them.
    pier->Regen();
    return pier;
}

korvane::GraphicPtr PierFixture::AddBeam() {
    return drawing->Graphics()->Add(korvane::kKindNone, "Beam.Deflection");
}

const korvane::host::GraphicRecord& PierFixture::Record(const korvane::GraphicPtr& graphic) const {
    return *drawing->Store().Find(graphic->ID());
}

std::vector<const korvane::host::GraphicRecord*> PierFixture::Pieces(
    const korvane::GraphicPtr& graphic) const {
    const std::vector<korvane::host::GraphicId>& children = Record(graphic).children;
    EXPECT_FALSE(children.empty());
    std::vector<const korvane::host::GraphicRecord*> pieces;
    // Index 0 is the host's data child, checked below, so the pieces start at 1.
    for (std::size_t i = 1; i < children.size(); ++i) {
        pieces.push_back(drawing->Store().Find(children[i]));
    }
    // With no children, front() would be undefined, so the data-child check is skipped.
    if (!children.empty()) {
        EXPECT_EQ(drawing->Store().Find(children.front())->typeName, korvane::host::kDataTypeName);
    }
    return pieces;
}

korvane::Variant PierFixture::Read(const korvane::GraphicPtr& graphic,
                                   const std::string& name) const {
    return graphic->Properties()->Item(name)->Value();
}

bool PierFixture::Written(const korvane::GraphicPtr& graphic, const std::string& name) const {
    const korvane::host::PropertyEntry* entry = Record(graphic).properties.Find(name);
    // An entry with no value counts as unwritten, the same as a missing entry.
    return entry != nullptr && entry->value.has_value();
}

std::vector<std::string> PierFixture::Dropped() const {
    std::vector<std::string> during;
    for (const korvane::ui::LogEntry& entry :
         korvane::ui::Log().OfKind(korvane::ui::LogKind::Dropped)) {
        during.push_back(entry.during);
    }
    return during;
}

void ScriptUser(std::vector<korvane::ui::ScriptEntry> scripts) {
    korvane::ui::SetUserDriver(std::make_shared<korvane::ui::ScriptedDriver>(std::move(scripts)));
}

}  // namespace pier::testing
