#include "tessil/pier_load.h"

#include <cmath>

#include "host_model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/ties.h"
#include "host_model/vertices.h"
#include "platform/com/server/error_boundary.h"
#include "platform/kit/dropped_failure.h"
#include "tessil/beam_line.h"
#include "tessil/beam_roles.h"
#include "tessil/member_placement.h"
#include "tessil/reposition_tied.h"
#include "tessil/tie_error.h"
#include "tessil/tie_record.h"

namespace tessil {

using korvane::Bool16;
using korvane::DrawingPtr;
using korvane::GraphicPtr;
using korvane::HResult;
using korvane::kFalse;
using korvane::kTrue;
using korvane::Variant;
using korvane::platform::CallIgnoringErrors;
using korvane::platform::CallReportingErrors;
using korvane::platform::SkipOnFailure;

namespace {

GraphicPtr RequireGraphic(korvane::IGraphics& graphics, std::int32_t id, const char* end) {
    GraphicPtr graphic = graphics.GraphicFromID(id);
    if (!graphic) {
        throw TieError(std::string("the ") + end + " of the tie, graphic " + std::to_string(id) +
                       ", does not exist");
    }
    return graphic;
}

// A beam with the pier or load tied to it.
struct BeamAndMember {
    GraphicPtr beam;
    GraphicPtr member;
    Role role;
};

// The roles of a new tie's ends, tested in this order: A pier on beam B,
// B pier on beam A, A load on beam B, B load on beam A.
BeamAndMember RolesOf(const GraphicPtr& a, const GraphicPtr& b) {
    const Role roleA = RoleOf(*a);
    const Role roleB = RoleOf(*b);
    for (const Role member : {Role::Pier, Role::Load}) {
        if (roleA == member && roleB == Role::Beam) return {b, a, member};
        if (roleB == member && roleA == Role::Beam) return {a, b, member};
    }
    throw TieError(Describe(*a) + " and " + Describe(*b) +
                   " are not a beam with a pier or a load, so they cannot be tied as a beam tie");
}

// The beam's "BeamLength", the length that positions are fractions of.
double BeamLength(korvane::IGraphic& beam) {
    const double length = beam.Properties()->Item("BeamLength")->Value().AsDouble();
    if (length == 0.0 || !std::isfinite(length)) {
        throw TieError("the beam " + Describe(beam) + " has a BeamLength of " +
                       Variant(length).ToText() +
                       "; positions along it need a finite length other than 0");
    }
    return length;
}

// The tied pier or load is gone (the host deletes a tie only with one of its
// graphics): redraw the beam so that it no longer shows it.
void RedrawBeamOfGoneMember(korvane::IGraphics& graphics, std::int32_t idSbj, std::int32_t idSbd) {
    const auto findTied = [&](const char* query) {
        const korvane::GraphicSetPtr found = graphics.Query(query);
        GraphicPtr tied;
        for (std::int32_t i = 0; i < found->Count() && !tied; ++i) {
            const GraphicPtr candidate = found->Item(i);
            const std::int32_t id = candidate->ID();
            if (id == idSbj || id == idSbd) tied = candidate;
        }
        found->Clear();
        return tied;
    };
    const GraphicPtr beam = findTied("Type=Beam_Geometry");
    if (!beam || IsHeld(*beam)) return;
    // A drawing with no pier (or no load) left at all has none that is
    // still tied: that is "not found", not a reason to leave the beam as it
    // was drawn.
    if (findTied("Type=Pier_Beam") || findTied("Type=Load_Beam")) return;
    beam->Regen();
    beam->Draw(nullptr);
}

}  // namespace

HResult PierLoad::AddTie(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                         const Variant& /*unused*/, Bool16* result) noexcept {
    *result = kFalse;
    return CallReportingErrors([&] {
        const korvane::GraphicsPtr graphics = pIDispDwg->Graphics();
        const BeamAndMember tied = RolesOf(RequireGraphic(*graphics, idSbj, "subject"),
                                           RequireGraphic(*graphics, idSbd, "subordinate"));
        const double beamLength = BeamLength(*tied.beam);
        const BeamEnds ends = ReadBeamEnds(tied.beam);
        const korvane::Point2 point = MemberPlacement::Read(tied.member, tied.role).Point();
        const double xLoc = DistanceAlong(ends, beamLength, point) / beamLength;
        if (!std::isfinite(xLoc)) {
            throw TieError("the position of " + Describe(*tied.member) + " along the beam " +
                           Describe(*tied.beam) + " is not a finite number");
        }

        // From here on the position is known: a failing statement is
        // skipped, and the tie is made whatever of it could be recorded.
        SkipOnFailure("write the position along the beam", [&] {
            tied.member->Properties()->Item(PositionProperty(tied.role))->SetValue(Variant(xLoc));
        });
        const Variant record = ToVariant(GrTieData{xLoc, BeamXYSum(ends)});
        const korvane::TiesPtr ties = pIDispDwg->Ties();
        SkipOnFailure("record the tie on the forward tie",
                      [&] { ties->Item(idSbj, idSbd)->AddParameter(MethodName(), 1.0, record); });
        SkipOnFailure("record the tie on the reverse tie",
                      [&] { ties->Item(idSbd, idSbj)->AddParameter(MethodName(), 1.0, record); });
        *result = kTrue;
    });
}

HResult PierLoad::CopyTie(const DrawingPtr& pIDispDwg, std::int32_t idSbjSrc, std::int32_t idSbdSrc,
                          std::int32_t idSbjTrg, std::int32_t idSbdTrg, Bool16* result) noexcept {
    *result = kFalse;
    return CallReportingErrors([&] {
        const korvane::GraphicsPtr graphics = pIDispDwg->Graphics();
        const GraphicPtr subject = RequireGraphic(*graphics, idSbjTrg, "copied subject");
        const GraphicPtr subordinate = RequireGraphic(*graphics, idSbdTrg, "copied subordinate");
        const korvane::TiesPtr ties = pIDispDwg->Ties();
        const Variant record = ties->Item(idSbjSrc, idSbdSrc)->Parameter(0)->Value();
        // Read before the new tie is made, so that a source without a
        // record leaves no tie behind.
        TieRecordFrom(record);
        ties->Add(MethodName(), subject, subordinate, 0, 0)->Parameter(0)->SetValue(record);
        *result = kTrue;
    });
}

HResult PierLoad::DeleteTie(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                            const GraphicPtr& /*pIDsipGr*/, Bool16* result) noexcept {
    *result = kTrue;
    return CallIgnoringErrors(
        "DeleteTie", [&] { RedrawBeamOfGoneMember(*pIDispDwg->Graphics(), idSbj, idSbd); });
}

HResult PierLoad::Description(std::string* description) noexcept {
    return CallReportingErrors([&] { *description = "Beam tie"; });
}

HResult PierLoad::UpdateTie(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                            Bool16* result) noexcept {
    *result = kFalse;
    return CallIgnoringErrors("UpdateTie", [&] {
        RepositionTied(pIDispDwg, pIDispDwg->Ties(), idSbj, idSbd, MethodName());
    });
}

}  // namespace tessil
