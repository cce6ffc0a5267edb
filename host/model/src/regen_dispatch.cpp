/*
 * Implements DrawingState's side of the regen protocol. It reads a graphic's property declarations
 * from its regen method, tells the method of new graphics, passes property writes through its
 * changing and changed notifications, and runs Regen. Every component call goes through
 * components_->Call and Check. Failures are recorded in the error log rather than thrown, except a
 * refused property change. FlagScope holds a record flag set for the length of one component call,
 * which is how WriteProperty and Regen tell re-entrant calls apart.
 */
#include <algorithm>

#include "drawing_state.h"
#include "host_model/host_error.h"

// How the drawing calls the regen methods of its parametric graphics.

namespace korvane::host {

namespace {

std::string Id(GraphicId id) {
    return std::to_string(id);
}

// Text of a value for error messages. A value with no text form gives its type name instead, as in
// "a <type> value".
std::string Describe(const Variant& value) {
    try {
        return "\"" + value.ToText() + "\"";
    } catch (const HostError&) {
        return std::string("a ") + Variant::TypeName(value.type()) + " value";
    }
}

// A declared default keeps the declared type when it converts to it, so that
// an unwritten property reads with the type its regen method gave it.
Variant AsDeclaredType(const Variant& value, std::int16_t type) {
    return value.ConvertedTo(static_cast<Variant::Type>(type));
}

// Clears a graphic's flag when the call it guards ends, if the graphic
// still exists then.
class FlagScope {
  public:
    // Sets the flag at once. The record must exist at this point, because FindMutable's result is
    // used unchecked; both callers call Require on the same ID first.
    FlagScope(GraphicStore& store, GraphicId id, bool GraphicRecord::*flag)
        : store_(store), id_(id), flag_(flag) {
        store_.FindMutable(id_)->*flag_ = true;
    }
    ~FlagScope() {
        // Looks the record up again, because the component call may have deleted the graphic.
        if (GraphicRecord* record = store_.FindMutable(id_)) record->*flag_ = false;
    }
    // Not copyable, so the flag is cleared only once.
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

  private:
    GraphicStore& store_;
    GraphicId id_;
    bool GraphicRecord::*flag_;
};

}  // namespace

void DrawingState::DeclareRegenProperties(GraphicId id, const std::string& progId) {
    // A failing RegenMethod lookup raises HostError out of this method, unlike the lookups further
    // down, which are caught and logged.
    const ComPtr<IRegenMethod> method = components_->RegenMethod(progId).method;
    std::vector<std::string> names;
    std::vector<std::int16_t> types;
    std::vector<std::int32_t> ids;
    std::vector<Variant> defaults;
    std::int32_t count = 0;
    const ComponentResult r = components_->Call(
        [&] { return method->GetPropertyInfo(&names, &types, &ids, &defaults, &count); });
    // When Check rejects the call, nothing is declared.
    if (!components_->Check(r, progId, "GetPropertyInfo for graphic " + Id(id))) return;

    // Only as many entries as every array holds can be used. With names 3, types 3, ids 2,
    // defaults 3 and count 3, given is 2: an error is recorded and two properties are declared. A
    // negative count declares none.
    const std::size_t given = std::min({names.size(), types.size(), ids.size(), defaults.size()});
    std::size_t declared = count < 0 ? 0 : static_cast<std::size_t>(count);
    if (declared > given) {
        components_->Errors().Record(progId, "GetPropertyInfo declared " + std::to_string(count) +
                                                 " properties but filled only " +
                                                 std::to_string(given));
        declared = given;
    }
    // The record is fetched only after the component call; if the graphic is gone by then, the
    // declarations are dropped.
    GraphicRecord* record = store_.FindMutable(id);
    if (record == nullptr) return;
    for (std::size_t i = 0; i < declared; ++i) {
        // Entries without a name are skipped, since a property needs one.
        if (names[i].empty()) continue;
        Variant value = defaults[i];
        try {
            // If the conversion fails, the unconverted default is kept and the error is recorded.
            value = AsDeclaredType(defaults[i], types[i]);
        } catch (const HostError& e) {
            components_->Errors().Record(
                progId, "the default of \"" + names[i] + "\" does not fit its type: " + e.what());
        }
        record->properties.Declare(names[i], types[i], ids[i], std::move(value));
    }
}

// Every failure, including a false result, is only recorded; the new graphic stays.
void DrawingState::NotifyNewGraphic(GraphicId id, const std::string& progId, bool copy) {
    ComPtr<IRegenMethod> method;
    try {
        method = components_->RegenMethod(progId).method;
    } catch (const HostError& e) {
        components_->Errors().Record(progId, e.what());
        return;
    }
    Bool16 result = kFalse;
    const GraphicPtr graphic = Handle(id);
    const ComponentResult r =
        components_->Call([&] { return method->OnNewGraphic(graphic, ToBool16(copy), &result); });
    const std::string what = "OnNewGraphic on graphic " + Id(id);
    if (components_->Check(r, progId, what) && !IsTrue(result)) {
        components_->Errors().Record(progId, what + " reported false");
    }
}

void DrawingState::WriteProperty(GraphicId owner, const std::string& name, const Variant& value) {
    if (name.empty()) throw HostError("a property needs a name");
    if (owner == kNoGraphic) {
        properties_.Write(name, value);
        return;
    }
    GraphicRecord& record = Require(owner);
    // The plain path covers undeclared names, non-parametric graphics and writes made during a
    // notification.
    const PropertyEntry* entry = record.properties.Find(name);
    // Only declared properties concern the regen method; its own writes made
    // while it hears of a change are not reported back to it.
    if (!record.IsParametric() || entry == nullptr || !entry->declared ||
        record.notifyingProperty) {
        record.properties.Write(name, value);
        Changed(owner, GraphicChange::Properties);
        return;
    }
    // Name, ID and old value are copied before any component call, and the record is fetched anew
    // with Require after each step.
    const std::string progId = record.RegenProgId();
    const std::int32_t propId = entry->declaredId;
    const Variant old = entry->Current();
    ComPtr<IRegenMethod> method;
    try {
        method = components_->RegenMethod(progId).method;
    } catch (const HostError& e) {
        components_->Errors().Record(progId, e.what());
    }
    // When no method could be had, the write goes ahead exactly as for a plain property.
    if (!method) {
        Require(owner).properties.Write(name, value);
        Changed(owner, GraphicChange::Properties);
        return;
    }

    const GraphicPtr graphic = Handle(owner);
    // While this flag is set, property writes the component makes on this graphic take the plain
    // path above.
    FlagScope notifying(store_, owner, &GraphicRecord::notifyingProperty);
    Bool16 allow = kTrue;
    const ComponentResult changing = components_->Call(
        [&] { return method->OnPropertyChanging(graphic, propId, old, value, &allow); });
    // A failing notification is logged and the change goes ahead: a user's
    // data is not held hostage by a broken component.
    if (components_->Check(changing, progId,
                           "OnPropertyChanging of \"" + name + "\" on graphic " + Id(owner)) &&
        !IsTrue(allow)) {
        // A refusal counts only from a call that succeeded and set allow to false. The value is
        // then not written, and the caller gets HostError.
        throw HostError("the regen method \"" + progId + "\" refused " + Describe(value) +
                        " for the property \"" + name + "\" of graphic " + Id(owner));
    }
    // Require raises here if OnPropertyChanging deleted the graphic.
    Require(owner).properties.Write(name, value);
    Changed(owner, GraphicChange::Properties);
    Variant result;
    const ComponentResult changed = components_->Call(
        [&] { return method->OnPropertyChanged(graphic, propId, old, value, &result); });
    // The value stays written whatever OnPropertyChanged returns; its result is only checked and
    // logged.
    components_->Check(changed, progId,
                       "OnPropertyChanged of \"" + name + "\" on graphic " + Id(owner));
}

void DrawingState::Regen(GraphicId id) {
    const GraphicRecord& record = Require(id);
    // Plain graphics have nothing to rebuild; a graphic under a host lock,
    // or one whose own Regen is running, is not rebuilt now.
    if (!record.IsParametric() || record.RegenBlocked()) return;
    const std::string progId = record.RegenProgId();
    ComPtr<IRegenMethod> method;
    try {
        method = components_->RegenMethod(progId).method;
    } catch (const HostError& e) {
        components_->Errors().Record(progId, e.what());
        return;
    }
    const GraphicPtr graphic = Handle(id);
    // regenCalls counts attempts, including ones whose lookup succeeded but whose call then fails.
    ++Require(id).regenCalls;
    ComponentResult r;
    {
        FlagScope running(store_, id, &GraphicRecord::regenRunning);
        Variant result;
        r = components_->Call([&] { return method->Regen(graphic, &result); });
    }
    components_->Check(r, progId, "Regen of graphic " + Id(id));
}

void DrawingState::RegenDone(GraphicId id) {
    ++Require(id).regenDoneCount;
    Changed(id, GraphicChange::Regenerated);
}

// Locks nest: after two locks and one release, one lock is still held. Releasing at zero raises
// rather than wrapping the counter.
void DrawingState::LockRegen(GraphicId id, bool lock) {
    GraphicRecord& record = Require(id);
    if (lock) {
        ++record.hostRegenLocks;
        return;
    }
    if (record.hostRegenLocks == 0) {
        throw HostError("graphic " + Id(id) + " holds no regen lock to release");
    }
    --record.hostRegenLocks;
}

}  // namespace korvane::host
