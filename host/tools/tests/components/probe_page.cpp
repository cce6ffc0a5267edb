/*
 * Implements the probe regen method. Its graphics carry one double "Size" and a vertex 0, and
 * Regen redraws each as a child circle of that radius. The property page is one shared dialog that
 * Page() builds on first use. PropertyPages shows it modally, and PageControls copies Size between
 * the graphic and the text box in either direction, journaling each copy. PageDone unloads and
 * drops the dialog, so the next use builds a fresh one.
 */
#include <memory>

#include "host_model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "host_model/regen_method_info.h"
#include "host_model/vertices.h"
#include "platform/com/server/error_boundary.h"
#include "platform_ui/form.h"
#include "probe_classes.h"

namespace korvane::tool_probe {

namespace {

// The page's one dialog, made on first use and ended by PageDone.
std::unique_ptr<ui::Form> page;
// Set by OK, cleared by Cancel and at the start of each PropertyPages call; its value when the
// modal dialog returns becomes the page's result.
bool accepted = false;

// Builds the form only while page is empty and reuses it until PageDone resets it; each button
// records the choice in accepted and hides the form.
ui::Form& Page() {
    if (!page) {
        page = std::make_unique<ui::Form>("ProbePage", "Probe Page");
        page->AddLabel("Label1", "Size");
        page->AddTextBox("Size", "");
        page->NewRow();
        page->AddButton("CmdOK", "OK").SetDefault(true).OnClick([] {
            accepted = true;
            page->Hide();
        });
        page->AddButton("CmdCancel", "Cancel").SetCancel(true).OnClick([] {
            accepted = false;
            page->Hide();
        });
    }
    return *page;
}

// Appends entry and ";" to the drawing's Journal.Page. Reading a property that does not exist yet
// throws HostError, which leaves the text empty, so the first fill of graphic 7 gives
// "PageControls fill 7;".
void Journal(const GraphicPtr& graphic, const std::string& entry) {
    const PropertyPtr journal = graphic->Drawing()->Properties()->Item("Journal.Page");
    std::string text;
    try {
        text = journal->Value().AsString();
    } catch (const HostError&) {
        // The first entry.
    }
    journal->SetValue(Variant(text + entry + ";"));
}

}  // namespace

HResult ProbePage::Description(std::string* description) noexcept {
    *description = "Probe_Page";
    return kOk;
}

HResult ProbePage::ClassID(std::string* classId) noexcept {
    *classId = kPageClsid.ToString();
    return kOk;
}

// The four vectors are parallel, one entry each, and count matches their length.
HResult ProbePage::GetPropertyInfo(std::vector<std::string>* names,
                                   std::vector<std::int16_t>* types, std::vector<std::int32_t>* ids,
                                   std::vector<Variant>* defaults, std::int32_t* count) noexcept {
    *names = {"Size"};
    *types = {static_cast<std::int16_t>(Variant::Type::Double)};
    *ids = {1};
    *defaults = {Variant(1.0)};
    *count = 1;
    return kOk;
}

HResult ProbePage::GetPageInfo(const GraphicPtr&, std::int32_t* stockPages,
                               std::vector<std::string>* names, std::int32_t* count) noexcept {
    *names = {"Probe Page", ""};
    *stockPages = 3;
    *count = 1;
    return kOk;
}

HResult ProbePage::PageControls(const RegenMethodInfoPtr& thisRegenMethod,
                                const GraphicPtr& graphic, std::int32_t pageNumber,
                                Bool16 saveProperties, Bool16* result) noexcept {
    *result = kFalse;
    return platform::CallReportingErrors([&] {
        // Rejects a call for another regen method or any page but 0; the throw becomes the
        // returned error and result stays false.
        if (thisRegenMethod->ProgID() != kPageProgId || pageNumber != 0) {
            throw HostError("PageControls was given another method or page");
        }
        const PropertyPtr size = graphic->Properties()->Item("Size");
        // Saving parses the text box with std::stod, which throws on text that isn't a number, so
        // Size is not written and nothing is journaled.
        if (IsTrue(saveProperties)) {
            size->SetValue(Variant(std::stod(Page()["Size"].Text())));
            Journal(graphic, "PageControls save " + std::to_string(graphic->ID()));
        } else {
            // Filling puts the graphic's current Size into the text box, building the form first
            // if PageDone has dropped it.
            Page()["Size"].SetText(size->Value().ToText());
            Journal(graphic, "PageControls fill " + std::to_string(graphic->ID()));
        }
        *result = kTrue;
    });
}

// Unloads and destroys the dialog, so the next use starts with an empty text box; if no dialog
// exists, only the reset runs.
HResult ProbePage::PageDone(const RegenMethodInfoPtr&, std::int32_t, Variant* result) noexcept {
    *result = Variant();
    if (page) page->Unload();
    page.reset();
    return kOk;
}

HResult ProbePage::PropertyPages(const RegenMethodInfoPtr&, std::int32_t, Bool16* result) noexcept {
    *result = kFalse;
    return platform::CallReportingErrors([&] {
        // Cleared first, so closing the dialog any way but OK returns false.
        accepted = false;
        Page().ShowModal();
        *result = ToBool16(accepted);
    });
}

HResult ProbePage::OnNewGraphic(const GraphicPtr& graphic, Bool16 copy, Bool16* result) noexcept {
    *result = kFalse;
    return platform::CallReportingErrors([&] {
        // Only a fresh graphic gets a vertex, placed at the origin, which Regen reads as the
        // circle's centre; a copy gets none added here.
        if (!IsTrue(copy)) graphic->Vertices()->Add(0, 0, 0, kTrue);
        *result = kTrue;
    });
}

HResult ProbePage::Regen(const GraphicPtr& graphic, Variant* result) noexcept {
    *result = Variant();
    return platform::CallReportingErrors([&] {
        // For example, Size 2 with vertex 0 at (1, 1) gives a circle centred at (1, 1) through (3,
        // 1), radius 2.
        const double size = graphic->Properties()->Item("Size")->Value().AsDouble();
        const VertexPtr origin = graphic->Vertices()->Item(0);
        const double x = origin->X();
        const double y = origin->Y();
        // Clearing before adding keeps repeated regens from stacking circles.
        graphic->Graphics()->Clear(0);
        graphic->Graphics()->AddCircle(x, y, 0, x + size, y, 0)->SetChildFlag(kTrue);
        graphic->RegenDone();
    });
}

}  // namespace korvane::tool_probe
