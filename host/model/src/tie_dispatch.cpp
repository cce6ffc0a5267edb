/*
 * Implements DrawingState's side of ties. AddTie records a subject–subordinate pair in ties_
 * before asking the server to accept it, and removes the pair again on any failure.
 * FlushTieUpdates sends UpdateTie for the ties of graphics queued in pendingTieUpdates_.
 * CallDeleteTie and CallCopyTie report deletes and copies to the servers. A tie is known by the
 * serial of its pair's forward record, and failures of the host's own calls are logged, not
 * thrown.
 */
#include <algorithm>

#include "drawing_state.h"
#include "host_model/host_error.h"

// How the drawing keeps its ties and calls their servers.

namespace korvane::host {

namespace {

std::string Id(GraphicId id) {
    return std::to_string(id);
}

// Also reused by RequireTie, which cuts the leading "the " for "there is no tie from graphic 3 to
// graphic 5".
std::string TieName(GraphicId subject, GraphicId subordinate) {
    return "the tie from graphic " + Id(subject) + " to graphic " + Id(subordinate);
}

}  // namespace

std::int64_t DrawingState::AddTie(const std::string& serverProgId, GraphicId subject,
                                  GraphicId subordinate) {
    // Both graphics must exist, differ and not be tied already before any server is called.
    Require(subject);
    Require(subordinate);
    if (subject == subordinate) {
        throw HostError("graphic " + Id(subject) + " cannot be tied to itself");
    }
    if (ties_.Tied(subject, subordinate)) {
        throw HostError("graphics " + Id(subject) + " and " + Id(subordinate) +
                        " are tied already");
    }
    // TieServer and DrawingObject run before the pair is recorded, so a throw from them leaves
    // nothing to undo.
    const ComPtr<IKorvaneSmartTieServer> server = components_->TieServer(serverProgId);
    const DrawingPtr drawing = DrawingObject();

    // The pair is recorded before AddTie is called, so every failure below must remove it again.
    const std::int64_t pair = ties_.AddPair(serverProgId, subject, subordinate);
    const std::int64_t serial = ties_.Forward(pair)->serial;
    Bool16 added = kFalse;
    const ComponentResult r = components_->Call(
        [&] { return server->AddTie(drawing, subject, subordinate, Variant(), &added); });

    std::string problem;
    // A successful call that reports false is also a refusal; its text comes from r.Describe.
    if (r.Failed() || !IsTrue(added)) {
        problem = r.Describe();
    } else if (!store_.Contains(subject) || !store_.Contains(subordinate) ||
               ties_.FindSerial(serial) == nullptr) {
        problem = "one of the graphics was deleted meanwhile";
    }
    if (problem.empty()) return serial;
    // The failure is both logged against the server and raised to the caller.
    ties_.RemovePair(pair);
    const std::string description = "the tie server \"" + serverProgId + "\" refused " +
                                    TieName(subject, subordinate) + ": " + problem;
    components_->Errors().Record(serverProgId, description);
    throw HostError(description);
}

TieRecord& DrawingState::RequireTie(std::int64_t serial) {
    TieRecord* tie = ties_.FindSerial(serial);
    if (tie == nullptr) {
        throw HostError("the tie no longer exists: one of its graphics was deleted");
    }
    return *tie;
}

std::int64_t DrawingState::RequireTie(GraphicId subject, GraphicId subordinate) {
    const TieRecord* tie = ties_.Find(subject, subordinate);
    if (tie == nullptr) throw HostError("there is no " + TieName(subject, subordinate).substr(4));
    return tie->serial;
}

namespace {

// The server of a tie for a call the host makes on its own account; a
// server that cannot be had is logged, and the call is left out.
ComPtr<IKorvaneSmartTieServer> ServerFor(ComponentHost& components, const std::string& progId,
                                         const std::string& call) {
    try {
        return components.TieServer(progId);
    } catch (const HostError& e) {
        components.Errors().Record(progId, call + " was not called: " + e.what());
        return {};
    }
}

}  // namespace

void DrawingState::FlushTieUpdates() {
    while (!pendingTieUpdates_.empty()) {
        // std::exchange takes the queue and leaves it empty. Graphics queued during these calls
        // are handled in the next round, until a round queues nothing.
        const std::vector<GraphicId> changed = std::exchange(pendingTieUpdates_, {});
        const DrawingPtr drawing = DrawingObject();
        for (GraphicId id : changed) {
            // Only ties whose subject is the changed graphic get UpdateTie.
            for (std::int64_t serial : ties_.SubjectOf(id)) {
                // An earlier update may have deleted graphics and their ties.
                const TieRecord* tie = ties_.FindSerial(serial);
                // A tie or subject deleted by an earlier update in this round is skipped.
                if (tie == nullptr || !store_.Contains(id)) continue;
                const std::string progId = tie->serverProgId;
                const GraphicId subordinate = tie->subordinate;
                const std::string what = "UpdateTie of " + TieName(id, subordinate);
                const auto server = ServerFor(*components_, progId, what);
                if (!server) continue;
                Bool16 result = kFalse;
                const ComponentResult r = components_->Call(
                    [&] { return server->UpdateTie(drawing, id, subordinate, &result); });
                components_->Check(r, progId, what);
            }
        }
    }
}

void DrawingState::CallDeleteTie(const TieRecord& forward, const std::vector<GraphicId>& removed) {
    const auto gone = [&removed](GraphicId id) {
        return std::find(removed.begin(), removed.end(), id) != removed.end();
    };
    // The end that is left; null when both ends went in the same delete.
    GraphicPtr survivor;
    // The subject is preferred when both ends survive. When neither survives, survivor stays null.
    if (!gone(forward.subject) && store_.Contains(forward.subject)) {
        survivor = Handle(forward.subject);
    } else if (!gone(forward.subordinate) && store_.Contains(forward.subordinate)) {
        survivor = Handle(forward.subordinate);
    }
    const std::string what = "DeleteTie of " + TieName(forward.subject, forward.subordinate);
    const auto server = ServerFor(*components_, forward.serverProgId, what);
    if (!server) return;
    // Reads facade_ directly rather than calling DrawingObject, and skips the call once the
    // drawing object has expired.
    const DrawingPtr drawing = facade_.lock();
    if (!drawing) return;
    Bool16 result = kFalse;
    const ComponentResult r = components_->Call([&] {
        return server->DeleteTie(drawing, forward.subject, forward.subordinate, survivor, &result);
    });
    components_->Check(r, forward.serverProgId, what);
}

void DrawingState::CallCopyTie(const TieRecord& forward, GraphicId subjectCopy,
                               GraphicId subordinateCopy) {
    const std::string what = "CopyTie of " + TieName(forward.subject, forward.subordinate) +
                             " to the copies " + Id(subjectCopy) + " and " + Id(subordinateCopy);
    const auto server = ServerFor(*components_, forward.serverProgId, what);
    if (!server) return;
    const DrawingPtr drawing = DrawingObject();
    Bool16 copied = kFalse;
    const ComponentResult r = components_->Call([&] {
        return server->CopyTie(drawing, forward.subject, forward.subordinate, subjectCopy,
                               subordinateCopy, &copied);
    });
    // A failed call or a false result is only recorded; the copies stay.
    if (r.Failed() || !IsTrue(copied)) {
        components_->Errors().Record(forward.serverProgId, what + " failed: " + r.Describe());
    }
}

}  // namespace korvane::host
