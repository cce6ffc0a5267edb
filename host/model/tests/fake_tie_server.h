/*
 * Gives tests a tie server double that logs each AddTie, CopyTie, DeleteTie, UpdateTie and
 * Initialize call in public vectors and counters, and whose behaviour is steered by public fields
 * set before the host calls it. AddTie and CopyTie write tie parameters into the drawing they are
 * handed, so a test can read them back through the host's own ties; DeleteTie only observes the
 * drawing. Each logging method records its arguments before it looks at the failure fields, so a
 * call that is refused or fails still shows up in the logs.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host_model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/smart_tie_server.h"
#include "host_model/ties.h"
#include "platform/com/server/error_boundary.h"
#include "platform/kit/tie_server_base.h"

namespace korvane::host::testing {

// One DeleteTie call as the server saw it; subject and subordinate are the graphic IDs the host
// passed.
struct DeleteNotice {
    std::int32_t subject;
    std::int32_t subordinate;
    // The graphic argument's ID, 0 when none was given.
    std::int32_t graphic;
    // What the server saw of the drawing during the call.
    bool subjectExists;
    bool subordinateExists;
    // False when Ties()->Item raised HostError for the pair, that is, when the tie was already
    // gone at the time of the call.
    bool tieExists;
};

// A tie server that records the host's calls; the operations it does not
// record answer as the kit's defaults. By default AddTie stores the
// record {xLoc, BeamXYSum} on the forward tie and a one-element list of it
// on the reverse tie, and CopyTie makes the new tie itself and copies the
// forward record onto it, as a real server does.
class FakeTieServer final : public platform::TieServerBase<FakeTieServer> {
  public:
    // Builds the record AddTie writes, named GrTieData, with the given xLoc and BeamXYSum fixed at
    // 12.0; AddTie passes 0.5, so tests can compare against TieRecordValue(0.5).
    static Record TieRecordValue(double xLoc) {
        return Record{"GrTieData", {{"xLoc", xLoc}, {"BeamXYSum", 12.0}}};
    }

    // Behaviour.
    std::string failAddWith;
    // When true, AddTie logs the call and returns kOk with *result left kFalse and nothing
    // written; it is checked before failAddWith, so it wins when both are set.
    bool refuseAddQuietly = false;
    // When non-empty, CopyTie throws a HostError with this text after logging, before it reads the
    // source tie or makes the target.
    std::string failCopyWith;
    // Called by UpdateTie after logging, with the drawing and the pair, so a test can change the
    // drawing while the host is updating a tie.
    std::function<void(const DrawingPtr&, std::int32_t, std::int32_t)> onUpdate;

    // What the host called.
    int initializeCalls = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> added;
    std::vector<std::pair<std::int32_t, std::int32_t>> updated;
    std::vector<DeleteNotice> deleted;
    // Each entry is source subject, source subordinate, target subject, target subordinate, in
    // CopyTie's argument order.
    std::vector<std::array<std::int32_t, 4>> copied;

    // Reads the current reference count without changing it: the AddRef is undone by Release,
    // whose return value is the count after that release.
    std::uint32_t References() {
        AddRef();
        return Release();
    }

    // Both tie directions must already exist, since Ties()->Item raises HostError for a missing
    // pair, as DeleteTie relies on; that error, like the one from failAddWith, is thrown inside
    // CallReportingErrors, and *result is set to kFalse before the wrapper so every early exit
    // reports kFalse.
    HResult AddTie(const DrawingPtr& drawing, std::int32_t sbj, std::int32_t sbd, const Variant&,
                   Bool16* result) noexcept override {
        *result = kFalse;
        return platform::CallReportingErrors([&] {
            added.emplace_back(sbj, sbd);
            if (refuseAddQuietly) return kOk;
            if (!failAddWith.empty()) throw HostError(failAddWith);
            const TiesPtr ties = drawing->Ties();
            ties->Item(sbj, sbd)->AddParameter(MethodName(), 1.0, TieRecordValue(0.5));
            ties->Item(sbd, sbj)->AddParameter(MethodName(), 1.0,
                                               std::vector<Variant>{TieRecordValue(0.5)});
            *result = kTrue;
            return kOk;
        });
    }
    HResult CopyTie(const DrawingPtr& drawing, std::int32_t sbjSrc, std::int32_t sbdSrc,
                    std::int32_t sbjTrg, std::int32_t sbdTrg, Bool16* result) noexcept override {
        *result = kFalse;
        return platform::CallReportingErrors([&] {
            copied.push_back({sbjSrc, sbdSrc, sbjTrg, sbdTrg});
            if (!failCopyWith.empty()) throw HostError(failCopyWith);
            const TiesPtr ties = drawing->Ties();
            // The source record comes from parameter 0 of the source tie, so that tie and that
            // parameter must exist.
            const Variant record = ties->Item(sbjSrc, sbdSrc)->Parameter(0)->Value();
            const GraphicsPtr graphics = drawing->Graphics();
            // The target tie is created here from graphic IDs; GraphicFromID returns nullptr for
            // an unknown ID, and that is passed on to Add as it is.
            const TiePtr tie = ties->Add(MethodName(), graphics->GraphicFromID(sbjTrg),
                                         graphics->GraphicFromID(sbdTrg), 0, 0);
            tie->Parameter(0)->SetValue(record);
            *result = kTrue;
            return kOk;
        });
    }
    HResult DeleteTie(const DrawingPtr& drawing, std::int32_t sbj, std::int32_t sbd,
                      const GraphicPtr& graphic, Bool16* result) noexcept override {
        *result = kTrue;
        return platform::CallReportingErrors([&] {
            const GraphicsPtr graphics = drawing->Graphics();
            // Probes the drawing instead of trusting the arguments: Item raising HostError is the
            // only sign that the tie is gone.
            bool tieExists = true;
            try {
                drawing->Ties()->Item(sbj, sbd);
            } catch (const HostError&) {
                tieExists = false;
            }
            deleted.push_back({sbj, sbd, graphic ? graphic->ID() : 0,
                               graphics->GraphicFromID(sbj) != nullptr,
                               graphics->GraphicFromID(sbd) != nullptr, tieExists});
            return kOk;
        });
    }
    HResult Description(std::string* description) noexcept override {
        *description = "Test tie";
        return kOk;
    }
    // Counts the call, then keeps the kit's default behaviour, including whatever it writes to
    // *result.
    HResult Initialize(const TieMethodPtr& tieMethod, Bool16* result) noexcept override {
        ++initializeCalls;
        return TieServerBase::Initialize(tieMethod, result);
    }
    HResult UpdateTie(const DrawingPtr& drawing, std::int32_t sbj, std::int32_t sbd,
                      Bool16* result) noexcept override {
        *result = kFalse;
        return platform::CallReportingErrors([&] {
            updated.emplace_back(sbj, sbd);
            if (onUpdate) onUpdate(drawing, sbj, sbd);
            return kOk;
        });
    }
};

}  // namespace korvane::host::testing
