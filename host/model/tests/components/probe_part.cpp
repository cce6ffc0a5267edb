#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "platform/com/server/error_boundary.h"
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
    return CallReportingErrors([&] {
        *names = {"Size"};
        *types = {static_cast<std::int16_t>(Variant::Type::Double)};
        *ids = {1};
        *defaults = {Variant(1.5)};
        *count = 1;
    });
}

HResult ProbePart::GetPageInfo(const GraphicPtr&, std::int32_t* stockPages,
                               std::vector<std::string>*, std::int32_t* count) noexcept {
    *stockPages = 0;
    *count = 0;
    return kOk;
}

HResult ProbePart::GetWizardInfo(std::vector<std::string>*, std::int32_t* count) noexcept {
    *count = 0;
    return kOk;
}

HResult ProbePart::GetEnumNames(std::int32_t, std::vector<std::string>*, std::vector<Variant>*,
                                std::int32_t* count) noexcept {
    *count = 0;
    return kOk;
}

HResult ProbePart::PageControls(const RegenMethodInfoPtr&, const GraphicPtr&, std::int32_t, Bool16,
                                Bool16* result) noexcept {
    *result = kFalse;
    return kOk;
}

HResult ProbePart::PageDone(const RegenMethodInfoPtr&, std::int32_t, Variant*) noexcept {
    return kOk;
}

HResult ProbePart::PropertyPages(const RegenMethodInfoPtr&, std::int32_t, Bool16* result) noexcept {
    *result = kFalse;
    return kOk;
}

HResult ProbePart::Wizard(const RegenMethodInfoPtr&, std::int32_t, Bool16* result) noexcept {
    *result = kFalse;
    return kOk;
}

HResult ProbePart::OnGeometryChanged(const GraphicPtr&, std::int32_t, const Variant&,
                                     const Variant&, Variant*) noexcept {
    return kOk;
}

HResult ProbePart::OnGeometryChanging(const GraphicPtr&, std::int32_t, const Variant&,
                                      const Variant&, Bool16* allow) noexcept {
    *allow = kTrue;
    return kOk;
}

// A new part gets its vertex 0; a copy already has it.
HResult ProbePart::OnNewGraphic(const GraphicPtr& graphic, Bool16 copy, Bool16* result) noexcept {
    *result = kFalse;
    return CallIgnoringErrors([&] {
        if (!IsTrue(copy)) graphic->Vertices()->Add(0, 0, 0, kTrue);
        *result = kTrue;
    });
}

HResult ProbePart::OnCopyGraphic(const GraphicPtr&, const GraphicPtr&, Bool16* result) noexcept {
    *result = kTrue;
    return kOk;
}

HResult ProbePart::OnPropertyChanged(const GraphicPtr&, std::int32_t, const Variant&,
                                     const Variant&, Variant*) noexcept {
    return kOk;
}

// A part cannot be of negative size.
HResult ProbePart::OnPropertyChanging(const GraphicPtr&, std::int32_t propId, const Variant&,
                                      const Variant& valueNew, Bool16* allow) noexcept {
    *allow = kTrue;
    return CallReportingErrors([&] { *allow = ToBool16(propId != 1 || valueNew.AsDouble() >= 0); });
}

HResult ProbePart::OnPropertyGet(const GraphicPtr&, std::int32_t, Variant*) noexcept {
    return kOk;
}

HResult ProbePart::Regen(const GraphicPtr& graphic, Variant*) noexcept {
    return CallReportingErrors([&] {
        if (!IsTrue(graphic->RegenLocked())) {
            const double size = graphic->Properties()->Item("Size")->Value().AsDouble();
            const VertexPtr origin = graphic->Vertices()->Item(0);
            const double x = origin->X();
            const double y = origin->Y();
            const GraphicsPtr children = graphic->Graphics();
            children->Clear(128);
            children->AddCircle(x, y, 0, x + size, y, 0)->SetChildFlag(kTrue);
        }
        graphic->RegenDone();
    });
}

HResult ProbePart::Draw(const GraphicPtr&, const ViewPtr&, const Placement&,
                        Bool16* result) noexcept {
    *result = kFalse;
    return kOk;
}

}  // namespace korvane::host_probe
