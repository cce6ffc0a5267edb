/*
 * Implements the host's regen-method interface for the pier component. Property names come from
 * the PierProperties table. The page methods share one PierPage: PageControls and PropertyPages
 * open it, creating it if needed, and PageDone closes and destroys it. Regen hands the work to
 * RebuildPier. Most methods return failures as their HResult through CallReportingErrors.
 * OnNewGraphic and Regen use CallIgnoringErrors, which records a labelled dropped failure and
 * still returns success, as the tests show.
 */
#include "pier/deflection.h"

#include "host_model/graphic.h"
#include "host_model/vertices.h"
#include "pier/page_controls.h"
#include "pier/pier_page.h"
#include "pier/pier_properties.h"
#include "pier/rebuild_pier.h"
#include "platform/com/server/error_boundary.h"
#include "platform/kit/declared_properties.h"
#include "platform/kit/dropped_failure.h"

namespace pier {

namespace {

using korvane::Bool16;
using korvane::HResult;
using korvane::platform::CallIgnoringErrors;
using korvane::platform::CallReportingErrors;

// The host reads property, page and wizard names from arrays one entry
// longer than what they declare.
constexpr std::size_t kPropertySlots = 9;
// One page name, "Pier Type", plus the empty trailing entry, so the host receives {"Pier Type",
// ""}.
constexpr std::size_t kPageSlots = 2;
// No wizards are declared, so this array holds only the empty trailing entry.
constexpr std::size_t kWizardSlots = 1;
// The host's stock pages shown with the pier's own page.
constexpr std::int32_t kStockPages = 35;

}  // namespace

// The host's type queries also match this text: in the tests, "Type=Pier_Beam" finds piers.
HResult Deflection::Description(std::string* description) noexcept {
    return CallReportingErrors([&] { *description = "Pier_Beam"; });
}

HResult Deflection::ClassID(std::string* classId) noexcept {
    // The class ID is written in braced form; the tests check that it starts with '{' and parses
    // back to kClsid.
    return CallReportingErrors([&] { *classId = kClsid.ToString(); });
}

HResult Deflection::GetPropertyInfo(std::vector<std::string>* names,
                                    std::vector<std::int16_t>* types,
                                    std::vector<std::int32_t>* ids,
                                    std::vector<korvane::Variant>* defaults,
                                    std::int32_t* count) noexcept {
    // Fills names, types, ids and defaults from the eight-entry table and sets count to 8. The ids
    // run from 1 to 8 in table order.
    const HResult filled =
        korvane::platform::FillPropertyInfo(PierProperties(), names, types, ids, defaults, count);
    if (korvane::Failed(filled)) return filled;
    // Growing the arrays to nine adds one empty name and one empty default after the eight
    // declared entries.
    const HResult sized = CallReportingErrors([&] {
        names->resize(kPropertySlots);
        types->resize(kPropertySlots);
        ids->resize(kPropertySlots);
        defaults->resize(kPropertySlots);
    });
    // If the resize fails, count is zeroed so the host is told of no entries.
    if (korvane::Failed(sized)) *count = 0;
    return sized;
}

HResult Deflection::GetPageInfo(const korvane::GraphicPtr&, std::int32_t* stockPages,
                                std::vector<std::string>* names, std::int32_t* count) noexcept {
    *stockPages = 0;
    *count = 0;
    // The outputs were zeroed first, so a failure here leaves the host seeing no pages and no
    // stock pages.
    return CallReportingErrors([&] {
        // assign replaces whatever the vector held before, such as a "stale" entry passed in.
        names->assign(kPageSlots, std::string());
        names->front() = "Pier Type";
        *stockPages = kStockPages;
        *count = 1;
    });
}

HResult Deflection::GetWizardInfo(std::vector<std::string>* names, std::int32_t* count) noexcept {
    *count = 0;
    // count stays 0, so the host reads no wizard names.
    return CallReportingErrors([&] { names->assign(kWizardSlots, std::string()); });
}

HResult Deflection::PageControls(const korvane::RegenMethodInfoPtr&,
                                 const korvane::GraphicPtr& graphic, std::int32_t, Bool16 save,
                                 Bool16* result) noexcept {
    *result = korvane::kFalse;
    // result starts false, so an exception from the page leaves the answer false.
    return CallReportingErrors([&] {
        PierPage& page = OpenPierPage();
        // With save set, the page is written back and the answer is always true. Otherwise the
        // answer is whether filling succeeded.
        if (korvane::IsTrue(save)) {
            WriteBackPierPage(page, graphic);
            *result = korvane::kTrue;
        } else {
            *result = korvane::ToBool16(FillPierPage(page, graphic));
        }
    });
}

HResult Deflection::PropertyPages(const korvane::RegenMethodInfoPtr&, std::int32_t,
                                  Bool16* result) noexcept {
    *result = korvane::kFalse;
    // The answer is true only when the user closed the dialog with OK.
    return CallReportingErrors([&] { *result = korvane::ToBool16(OpenPierPage().ShowModal()); });
}

HResult Deflection::PageDone(const korvane::RegenMethodInfoPtr&, std::int32_t,
                             korvane::Variant* result) noexcept {
    *result = korvane::Variant();
    // The page is destroyed here, so the next OpenPierPage builds a new one.
    return CallReportingErrors([] { ClosePierPage(); });
}

HResult Deflection::OnNewGraphic(const korvane::GraphicPtr& graphic, Bool16 copy,
                                 Bool16* result) noexcept {
    *result = korvane::kTrue;
    // A copy keeps the vertices it was copied with, so nothing is added to it.
    if (korvane::IsTrue(copy)) return korvane::kOk;
    // A failure inside is recorded as "prepare a new pier" and the HResult stays kOk. The answer
    // shows the failure because it is set false first and restored only after both steps succeed.
    return CallIgnoringErrors("prepare a new pier", [&] {
        *result = korvane::kFalse;
        // Vertex 0 is added at the origin with the pen down.
        graphic->Vertices()->Add(0, 0, 0, korvane::kTrue);
        WriteProperty(graphic, "LimitVertices", korvane::Variant::FromBool16(korvane::kTrue));
        *result = korvane::kTrue;
    });
}

HResult Deflection::Regen(const korvane::GraphicPtr& graphic, korvane::Variant* result) noexcept {
    *result = korvane::Variant();
    // The result is always an empty Variant. A failed rebuild is recorded, never returned.
    return CallIgnoringErrors("rebuild the pier", [&] { RebuildPier(graphic); });
}

}  // namespace pier
