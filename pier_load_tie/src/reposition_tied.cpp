#include "tessil/reposition_tied.h"

#include <cmath>
#include <string_view>

#include "host_model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/layer.h"
#include "host_model/properties.h"
#include "host_model/ties.h"
#include "host_model/view.h"
#include "platform/kit/dropped_failure.h"
#include "tessil/beam_line.h"
#include "tessil/beam_roles.h"
#include "tessil/member_placement.h"
#include "tessil/tie_error.h"
#include "tessil/tie_record.h"

namespace tessil {

using korvane::GraphicPtr;
using korvane::TiePtr;
using korvane::Variant;

namespace {

// The beam's fingerprint changes by more than this only when the beam
// really moved; smaller changes are rounding in the host's arithmetic.
constexpr double kFingerprintTolerance = 0.0001;

// One statement of an update: once the position is written its failure is
// skipped (and recorded), before that it ends the update.
template <class Statement>
void Run(bool skipFailure, std::string_view during, Statement&& statement) {
    if (skipFailure) {
        korvane::platform::SkipOnFailure(during, statement);
    } else {
        statement();
    }
}

// A refresh only repaints; a drawing without a view (or a view that fails)
// must not keep the model from being updated.
void RefreshView(const korvane::DrawingPtr& drawing) {
    korvane::platform::SkipOnFailure("refresh the view", [&] { drawing->ActiveView()->Refresh(); });
}

struct TiedEnds {
    const korvane::DrawingPtr& drawing;
    const korvane::TiesPtr& ties;
    std::int32_t idSbj;
    std::int32_t idSbd;
    const std::string& methodName;
    TiePtr forward;
    GrTieData stored;
};

// A pier or load was dragged: drop its point back onto the beam segment.
void MemberMoved(const TiedEnds& tie, const GraphicPtr& member, Role role, const GraphicPtr& beam) {
    const BeamEnds ends = ReadBeamEnds(beam);
    const double length = MeasuredLength(ends);
    if (length == 0.0 || !std::isfinite(length)) {
        throw TieError("the beam " + Describe(*beam) +
                       " has no usable length: its ends coincide or lie too far apart");
    }
    const MemberPlacement placement = MemberPlacement::Read(member, role);
    const Projection foot = ProjectOntoSegment(ends, length, placement.Point());
    placement.MoveTo(foot.point);

    const bool written = length > kShortestBeam;
    double xLoc = tie.stored.xLoc;
    if (written) {
        xLoc = foot.t / length;
        korvane::platform::SkipOnFailure("write the position along the beam", [&] {
            member->Properties()->Item(PositionProperty(role))->SetValue(Variant(xLoc));
        });
    }
    Run(written, "regenerate the pier or load", [&] { member->Regen(); });
    Run(written, "regenerate the beam", [&] {
        if (!IsHeld(*beam)) beam->Regen();
    });
    RefreshView(tie.drawing);
    Run(written, "store the tie record", [&] {
        tie.ties->Item(tie.idSbd, tie.idSbj)
            ->Parameter(0)
            ->SetValue(ToVariant(GrTieData{xLoc, BeamXYSum(ends)}));
    });
}

// The beam moved (or changed) under a pier or load: carry the member along
// to its recorded fraction of the beam, so that the drawing keeps showing
// the position that its "XLocPier"/"XLocLoad" describe.
void BeamMoved(const TiedEnds& tie, const GraphicPtr& beam, const GraphicPtr& member, Role role) {
    RefreshView(tie.drawing);
    const BeamEnds ends = ReadBeamEnds(beam);
    const double sum = BeamXYSum(ends);
    MemberPlacement::Read(member, role).MoveTo(PointAtFraction(ends, tie.stored.xLoc));
    const auto refreshRecord = [&] {
        if (std::abs(sum - tie.stored.BeamXYSum) > kFingerprintTolerance) {
            tie.forward->AddParameter(tie.methodName, 1.0,
                                      ToVariant(GrTieData{tie.stored.xLoc, sum}));
        }
    };
    if (role == Role::Pier) {
        refreshRecord();
        member->Regen();
        member->Draw(nullptr);
    } else {
        member->Regen();
        refreshRecord();
    }
}

}  // namespace

void RepositionTied(const korvane::DrawingPtr& drawing, const korvane::TiesPtr& ties,
                    std::int32_t idSbj, std::int32_t idSbd, const std::string& tieMethodName) {
    const TiePtr forward = ties->Item(idSbj, idSbd);
    const GrTieData stored = TieRecordFrom(forward->Parameter(0)->Value());
    const GraphicPtr subject = forward->Subject();
    const GraphicPtr subordinate = forward->Subordinate();
    const korvane::LayerPtr layer = drawing->ActiveLayer();
    subject->SetLayer(layer);
    subordinate->SetLayer(layer);

    const TiedEnds tie{drawing, ties, idSbj, idSbd, tieMethodName, forward, stored};
    const Role subjectRole = RoleOf(*subject);
    const Role subordinateRole = RoleOf(*subordinate);
    const bool subjectIsMember = subjectRole == Role::Pier || subjectRole == Role::Load;
    const bool subordinateIsMember = subordinateRole == Role::Pier || subordinateRole == Role::Load;
    if (subjectIsMember && subordinateRole == Role::Beam) {
        MemberMoved(tie, subject, subjectRole, subordinate);
    } else if (subjectRole == Role::Beam && subordinateIsMember) {
        BeamMoved(tie, subject, subordinate, subordinateRole);
    }
}

}  // namespace tessil
