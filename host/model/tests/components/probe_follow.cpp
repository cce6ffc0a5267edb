#include "host_model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "host_model/ties.h"
#include "host_model/vertices.h"
#include "platform/com/server/error_boundary.h"
#include "platform/kit/dropped_failure.h"
#include "probe_classes.h"

namespace korvane::host_probe {

using platform::CallIgnoringErrors;
using platform::CallReportingErrors;

namespace {

GraphicPtr Part(const DrawingPtr& drawing, std::int32_t id) {
    const GraphicPtr graphic = drawing->Graphics()->GraphicFromID(id);
    if (!graphic || graphic->TypeName() != kPartProgId) {
        throw HostError("graphic " + std::to_string(id) + " is not a probe part");
    }
    return graphic;
}

Record Offset(const GraphicPtr& subject, const GraphicPtr& subordinate) {
    const VertexPtr a = subject->Vertices()->Item(0);
    const VertexPtr b = subordinate->Vertices()->Item(0);
    return Record{"FollowData", {{"dx", b->X() - a->X()}, {"dy", b->Y() - a->Y()}}};
}

}  // namespace

// Both ties keep the subordinate's offset from the subject: the forward tie
// as a record, the reverse tie as a one-element list of it.
HResult ProbeFollow::AddTie(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                            const Variant&, Bool16* result) noexcept {
    *result = kFalse;
    return CallReportingErrors([&] {
        const Record offset = Offset(Part(pIDispDwg, idSbj), Part(pIDispDwg, idSbd));
        const TiesPtr ties = pIDispDwg->Ties();
        ties->Item(idSbj, idSbd)->AddParameter(MethodName(), 1.0, offset);
        ties->Item(idSbd, idSbj)->AddParameter(MethodName(), 1.0, std::vector<Variant>{offset});
        *result = kTrue;
    });
}

HResult ProbeFollow::CopyTie(const DrawingPtr& pIDispDwg, std::int32_t idSbjSrc,
                             std::int32_t idSbdSrc, std::int32_t idSbjTrg, std::int32_t idSbdTrg,
                             Bool16* result) noexcept {
    *result = kFalse;
    return CallReportingErrors([&] {
        const TiesPtr ties = pIDispDwg->Ties();
        const Variant offset = ties->Item(idSbjSrc, idSbdSrc)->Parameter(0)->Value();
        const TiePtr tie =
            ties->Add(MethodName(), Part(pIDispDwg, idSbjTrg), Part(pIDispDwg, idSbdTrg), 0, 0);
        tie->Parameter(0)->SetValue(offset);
        *result = kTrue;
    });
}

// The part that is left is marked.
HResult ProbeFollow::DeleteTie(const DrawingPtr&, std::int32_t, std::int32_t,
                               const GraphicPtr& pIDsipGr, Bool16* result) noexcept {
    *result = kTrue;
    return CallIgnoringErrors("DeleteTie", [&] {
        if (pIDsipGr) pIDsipGr->Properties()->Item("Untied")->SetValue(Variant::FromBool(true));
    });
}

HResult ProbeFollow::Description(std::string* description) noexcept {
    *description = "Follow tie";
    return kOk;
}

// The subordinate keeps its offset from the subject and is rebuilt. Only
// the forward tie (subject to subordinate as made) carries the offset as a
// record; a change on the other side leaves the parts where they are.
HResult ProbeFollow::UpdateTie(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                               Bool16* result) noexcept {
    *result = kFalse;
    return CallIgnoringErrors("UpdateTie", [&] {
        const Variant stored = pIDispDwg->Ties()->Item(idSbj, idSbd)->Parameter(0)->Value();
        if (stored.type() != Variant::Type::Record) return;
        const GraphicPtr subject = Part(pIDispDwg, idSbj);
        const GraphicPtr subordinate = Part(pIDispDwg, idSbd);
        const VertexPtr a = subject->Vertices()->Item(0);
        const VertexPtr b = subordinate->Vertices()->Item(0);
        b->SetX(a->X() + stored.AsRecord().Field("dx").AsDouble());
        b->SetY(a->Y() + stored.AsRecord().Field("dy").AsDouble());
        subordinate->Regen();
    });
}

}  // namespace korvane::host_probe
