/*
 * Regen method of the probe part. It declares one Double property, Size (id 1, default 1.5), gives
 * each new part vertex 0, refuses a negative Size, and on regen redraws a circle around vertex 0.
 * Each operation runs inside CallReportingErrors or CallIgnoringErrors, and the outputs are set to
 * a default first.
 */
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "platform/com/server/error_boundary.h"
#include "platform/kit/dropped_failure.h"
#include "probe_classes.h"

namespace korvane::host_probe {

using platform::CallIgnoringErrors;
using platform::CallReportingErrors;

HResult ProbePart::Description(std::string* description) noexcept {
    *description = "Probe_Part";
    return kOk;
}

HResult ProbePart::ClassID(std::string* classId) noexcept {
    return CallReportingErrors([&] { *classId = kPartClsid.ToString(); });
}

HResult ProbePart::GetPropertyInfo(std::vector<std::string>* names,
                                   std::vector<std::int16_t>* types, std::vector<std::int32_t>* ids,
                                   std::vector<Variant>* defaults, std::int32_t* count) noexcept {
    *count = 0;
    // The count is set to 0 beforehand, so a failure inside reports no properties.
    return CallReportingErrors([&] {
        *names = {"Size"};
        *types = {static_cast<std::int16_t>(Variant::Type::Double)};
        *ids = {1};
        *defaults = {Variant(1.5)};
        *count = 1;
    });
}

// A new part gets its vertex 0; a copy already has it.
HResult ProbePart::OnNewGraphic(const GraphicPtr& graphic, Bool16 copy, Bool16* result) noexcept {
    *result = kFalse;
    return CallIgnoringErrors("OnNewGraphic", [&] {
        // A copy brings its vertex 0 with it. Adding one here would give it a second vertex.
        if (!IsTrue(copy)) graphic->Vertices()->Add(0, 0, 0, kTrue);
        *result = kTrue;
    });
}

// A part cannot be of negative size.
HResult ProbePart::OnPropertyChanging(const GraphicPtr&, std::int32_t propId, const Variant&,
                                      const Variant& valueNew, Bool16* allow) noexcept {
    *allow = kTrue;
    // Other properties are always allowed. A Size of -0.5 is refused and 0 is allowed.
    return CallReportingErrors([&] { *allow = ToBool16(propId != 1 || valueNew.AsDouble() >= 0); });
}

HResult ProbePart::Regen(const GraphicPtr& graphic, Variant*) noexcept {
    return CallReportingErrors([&] {
        // A locked graphic keeps its children, but RegenDone below runs in both cases.
        if (!IsTrue(graphic->RegenLocked())) {
            const double size = graphic->Properties()->Item("Size")->Value().AsDouble();
            const VertexPtr origin = graphic->Vertices()->Item(0);
            const double x = origin->X();
            const double y = origin->Y();
            const GraphicsPtr children = graphic->Graphics();
            children->Clear(128);
            // The second point lies on the circle. With the origin at (2, 3) and Size 1.5, the
            // circle passes through (3.5, 3).
            children->AddCircle(x, y, 0, x + size, y, 0)->SetChildFlag(kTrue);
        }
        graphic->RegenDone();
    });
}

}  // namespace korvane::host_probe
