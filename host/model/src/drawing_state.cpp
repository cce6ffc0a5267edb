/*
 * Holds the drawing's model: the graphic store, tie pairs, undo log, selection, layers, graphic
 * kinds, drawing properties and observers. Changes go through Insert, Delete and Changed, which
 * notify observers. Geometry and property changes made outside a component call also queue the
 * graphic for a tie update, which the drawing facade flushes later. A regen graphic is created
 * together with a data child that is always its first member. Deleting removes the related tie
 * pairs before observers and tie servers hear of it.
 */
#include "drawing_state.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "coordinate_range.h"
#include "host/model/drawing.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "object_handles.h"

namespace korvane::host {

namespace {

std::string Id(GraphicId id) {
    return std::to_string(id);
}

// Only spaces and tabs are trimmed, so " Type " becomes "Type" and an all-blank text becomes
// empty.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Compares character by character with std::tolower. The cast to unsigned char keeps negative char
// values out of tolower.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// A new drawing knows three kinds and has one layer, "0", which is active. It also declares three
// drawing-level properties with their codes and defaults.
DrawingState::DrawingState(std::shared_ptr<ComponentHost> components,
                           std::weak_ptr<IApplication> application)
    : components_(std::move(components)), application_(std::move(application)) {
    kinds_ = {{kKindGroup, "GRAPHIC"}, {kKindGraphic, "GRAPHIC"}, {kKindText, "TEXT"}};
    layers_ = {"0"};
    activeLayer_ = "0";
    properties_.Declare("TileMode", static_cast<std::int16_t>(Variant::Type::Int32), 1,
                        Variant(std::int32_t{1}));
    properties_.Declare("LinearUnitName", static_cast<std::int16_t>(Variant::Type::String), 2,
                        Variant("in"));
    properties_.Declare("PaperLinearUnitName", static_cast<std::int16_t>(Variant::Type::String), 3,
                        Variant("in"));
}

// The facade is held weakly, so this raises once the drawing object has been destroyed.
DrawingPtr DrawingState::DrawingObject() {
    DrawingPtr drawing = facade_.lock();
    if (!drawing) throw HostError("the drawing is closed");
    return drawing;
}

ApplicationPtr DrawingState::ApplicationObject() {
    ApplicationPtr application = application_.lock();
    if (!application) throw HostError("the application is closed");
    return application;
}

// The handle holds the state weakly, so handles that callers keep do not keep the drawing alive.
GraphicPtr DrawingState::Handle(GraphicId id) {
    return std::make_shared<GraphicHandle>(weak_from_this(), id);
}

// Raises separately for an ID that was deleted and for one the store never had.
GraphicRecord& DrawingState::Require(GraphicId id) {
    if (GraphicRecord* record = store_.FindMutable(id)) return *record;
    if (store_.WasDeleted(id)) throw HostError("graphic " + Id(id) + " was deleted");
    throw HostError("there is no graphic " + Id(id));
}

// kNoGraphic stands for the drawing's top level and needs no check.
void DrawingState::RequireOwner(GraphicId owner) {
    if (owner != kNoGraphic) Require(owner);
}

// A record with no layer goes on the active layer. The owner is read before the record is moved,
// and observers hear of the addition before the owner's Children change.
GraphicId DrawingState::Insert(GraphicRecord record) {
    if (record.layer.empty()) record.layer = activeLayer_;
    const GraphicId owner = record.parent;
    const GraphicId id = store_.Insert(std::move(record)).id;
    NotifyAdded(id);
    if (owner != kNoGraphic) Changed(owner, GraphicChange::Children);
    return id;
}

// Without a ProgID, the kind must be registered and gives the type name. With a ProgID, the
// graphic becomes parametric and its type name is the ProgID.
GraphicId DrawingState::AddGraphic(GraphicId owner, std::int32_t kind,
                                   const std::string& regenProgId) {
    RequireOwner(owner);
    if (regenProgId.empty()) {
        if (kind == kKindNone) {
            throw HostError("Graphics.Add needs a graphic kind or a regen ProgID");
        }
        const auto it = kinds_.find(kind);
        if (it == kinds_.end()) {
            throw HostError("graphic kind " + std::to_string(kind) + " is not known to this host" +
                            (kind == kKindCircle ? " (circles are made with AddCircle)" : ""));
        }
        GraphicRecord record;
        record.parent = owner;
        record.kind = kind;
        record.typeName = it->second;
        return Insert(std::move(record));
    }
    // A regen graphic accepts only these three kinds, and a missing kind becomes kKindGraphic.
    if (kind != kKindNone && kind != kKindGraphic && kind != kKindGroup) {
        throw HostError("a graphic of regen method \"" + regenProgId +
                        "\" is of kind 11 or 7 or of no kind (-1), got " + std::to_string(kind));
    }
    // Made (and cached) before the graphic exists, so that a ProgID that
    // cannot be created leaves nothing behind.
    components_->RegenMethod(regenProgId);
    GraphicRecord record;
    record.parent = owner;
    record.kind = kind == kKindNone ? kKindGraphic : kind;
    record.typeName = regenProgId;
    record.parametric = true;
    const GraphicId id = Insert(std::move(record));
    // The data child comes first, so that the regen method finds it at
    // index 0 from its first call on and builds its pieces after it.
    AddPlain(id, kKindData, kDataTypeName);
    DeclareRegenProperties(id, regenProgId);
    NotifyNewGraphic(id, regenProgId, false);
    return id;
}

// The coordinates are checked before the owner, so bad input leaves nothing behind. The centre is
// the only vertex of the new record.
GraphicId DrawingState::AddCircle(GraphicId owner, const Point3& centre, const Point3& onCircle) {
    RequireCoordinates({centre.x, centre.y, centre.z, onCircle.x, onCircle.y, onCircle.z},
                       "AddCircle");
    RequireOwner(owner);
    GraphicRecord record;
    record.parent = owner;
    record.kind = kKindCircle;
    record.typeName = "CIRCLE";
    record.vertices = {VertexRecord{centre.x, centre.y, centre.z, true}};
    record.circle = CircleGeometry{centre, onCircle};
    return Insert(std::move(record));
}

GraphicId DrawingState::AddPlain(GraphicId owner, std::int32_t kind, const std::string& typeName) {
    if (typeName.empty()) throw HostError("a graphic needs a type name");
    RequireOwner(owner);
    GraphicRecord record;
    record.parent = owner;
    record.kind = kind;
    record.typeName = typeName;
    return Insert(std::move(record));
}

// Every number is checked before the record is touched, so a rejected circle changes nothing. The
// vertices are rebuilt from the new geometry, and the Geometry change may queue a tie update.
void DrawingState::SetCircle(GraphicId id, const CircleGeometry& circle) {
    RequireCoordinates({circle.centre.x, circle.centre.y, circle.centre.z, circle.axisPoint.x,
                        circle.axisPoint.y, circle.axisPoint.z},
                       "a circle");
    RequireFinite({circle.ratio, circle.start, circle.end}, "a circle");
    GraphicRecord& record = Require(id);
    record.circle = circle;
    record.vertices = CircleVertices(record);
    Changed(id, GraphicChange::Geometry);
}

// Registering an existing kind again replaces its type name.
void DrawingState::RegisterKind(std::int32_t kind, const std::string& typeName) {
    if (kind == kKindNone || typeName.empty()) {
        throw HostError("a graphic kind needs a code other than -1 and a type name");
    }
    kinds_[kind] = typeName;
}

// removed holds every ID that the store erased for this graphic. Each of them is dropped from the
// selection and from the pending tie updates, so that neither refers to a deleted graphic.
void DrawingState::Delete(GraphicId id) {
    const GraphicId owner = Require(id).parent;
    const std::vector<GraphicId> removed = store_.Erase(id);
    const auto wasRemoved = [&removed](GraphicId x) {
        return std::find(removed.begin(), removed.end(), x) != removed.end();
    };
    std::erase_if(selection_, wasRemoved);
    std::erase_if(pendingTieUpdates_, wasRemoved);

    // The pairs go before any server hears of the delete: the graphic and its
    // ties are gone together.
    const std::vector<std::int64_t> touching = ties_.PairsTouching(removed);
    std::vector<TieRecord> pairs;
    // Each pair's forward record is copied before the pairs are removed, so that the tie servers
    // can still be told what the tie joined.
    for (std::int64_t pair : touching) pairs.push_back(*ties_.Forward(pair));
    ties_.RemovePairs(touching);
    NotifyObservers([&](DrawingObserver& o) {
        for (GraphicId x : removed) o.GraphicDeleted(x);
    });
    // The owner hears of the change only if it still exists.
    if (owner != kNoGraphic && store_.Contains(owner)) Changed(owner, GraphicChange::Children);
    // Tie servers are called last, after the store, the tie table and the observers already
    // reflect the delete.
    for (const TieRecord& forward : pairs) CallDeleteTie(forward, removed);
}

void DrawingState::Clear(GraphicId owner, std::int32_t flags) {
    RequireOwner(owner);
    // Works on a snapshot of the members, and each one is looked up again, because an earlier
    // Delete may already have removed it. kClearKeepData spares the data child.
    const std::vector<GraphicId> members = store_.Members(owner);
    for (GraphicId id : members) {
        const GraphicRecord* record = store_.Find(id);
        if (record == nullptr) continue;
        if ((flags & kClearKeepData) != 0 && record->typeName == kDataTypeName) continue;
        Delete(id);
    }
}

// The error names either the drawing or the graphic, depending on the owner.
Variant DrawingState::ReadProperty(GraphicId owner, const std::string& name) {
    const PropertyEntry* entry = Properties(owner).Find(name);
    if (entry == nullptr) {
        throw HostError(
            (owner == kNoGraphic ? std::string("the drawing") : "graphic " + Id(owner)) +
            " has no property \"" + name + "\"");
    }
    return entry->Current();
}

const PropertyBag& DrawingState::Properties(GraphicId owner) {
    return MutableProperties(owner);
}

// kNoGraphic selects the drawing's own bag. Any other ID must name a live graphic.
PropertyBag& DrawingState::MutableProperties(GraphicId owner) {
    return owner == kNoGraphic ? properties_ : Require(owner).properties;
}

std::vector<GraphicId> DrawingState::Query(GraphicId owner, const std::string& condition) {
    RequireOwner(owner);
    // Only "Type=NAME" is understood. The key is matched without regard to case and both sides are
    // trimmed, so " type = Foo " looks for "Foo".
    const auto equals = condition.find('=');
    if (equals == std::string::npos ||
        !EqualsIgnoringCase(Trimmed(condition.substr(0, equals)), "Type")) {
        throw HostError("the query \"" + condition + "\" is not understood; use \"Type=NAME\"");
    }
    const std::string typeName = Trimmed(condition.substr(equals + 1));
    // Members are kept in creation order, which is ID order: the graphics
    // found are sorted by ID to give them in the collection's order.
    std::vector<GraphicId> found;
    for (const auto& [progId, ids] : store_.ParametricByProgId()) {
        // A regen method that cannot be made is logged and skipped, so one broken ProgID does not
        // fail the whole query.
        try {
            if (components_->RegenMethod(progId).description != typeName) continue;
        } catch (const HostError& e) {
            components_->Errors().Record(progId, e.what());
            continue;
        }
        for (GraphicId id : ids) {
            // Only direct members of the owner are counted, not deeper descendants.
            if (store_.Find(id)->parent == owner) found.push_back(id);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

void DrawingState::Select(GraphicId id) {
    Require(id);
    // Selecting a graphic that is already selected does nothing and sends no notification.
    if (std::find(selection_.begin(), selection_.end(), id) != selection_.end()) return;
    selection_.push_back(id);
    Changed(id, GraphicChange::Selection);
}

// An ID that is not selected is ignored. Observers are told only while the graphic still exists.
void DrawingState::Deselect(GraphicId id) {
    const auto it = std::find(selection_.begin(), selection_.end(), id);
    if (it == selection_.end()) return;
    selection_.erase(it);
    if (store_.Contains(id)) Changed(id, GraphicChange::Selection);
}

void DrawingState::AddLayer(const std::string& name) {
    if (name.empty()) throw HostError("a layer needs a name");
    // Layer names must be unique. The comparison is exact, so "A" and "a" are different layers.
    if (std::find(layers_.begin(), layers_.end(), name) != layers_.end()) {
        throw HostError("the layer \"" + name + "\" exists already");
    }
    layers_.push_back(name);
}

void DrawingState::SetActiveLayer(const std::string& name) {
    RequireLayer(name);
    activeLayer_ = name;
}

void DrawingState::RequireLayer(const std::string& name) const {
    if (std::find(layers_.begin(), layers_.end(), name) == layers_.end()) {
        throw HostError("the drawing has no layer \"" + name + "\"");
    }
}

ViewPtr DrawingState::ActiveView() {
    if (!activeView_) throw HostError("the drawing has no active view");
    return activeView_;
}

std::optional<std::string> DrawingState::UndoLastStep() {
    std::optional<UndoStep> step = undo_.TakeLastClosed();
    if (!step) return std::nullopt;
    // The step's graphics are deleted newest first. Any that are already gone, for example removed
    // together with an owner, are skipped.
    for (auto it = step->graphics.rbegin(); it != step->graphics.rend(); ++it) {
        if (store_.Contains(*it)) Delete(*it);
    }
    return step->name;
}

// Only subjects of a tie are queued, and each is queued at most once, in the order of its first
// change.
void DrawingState::MarkTieUpdate(GraphicId id) {
    if (ties_.IsSubject(id) && std::find(pendingTieUpdates_.begin(), pendingTieUpdates_.end(),
                                         id) == pendingTieUpdates_.end()) {
        pendingTieUpdates_.push_back(id);
    }
}

void DrawingState::Changed(GraphicId id, GraphicChange change) {
    // Only geometry and property changes can need a tie update. Changes made during a component
    // call are not queued, so a tie server's or regen method's own edits do not trigger further
    // updates.
    const bool tracked = change == GraphicChange::Geometry || change == GraphicChange::Properties;
    if (tracked && !components_->InComponentCall()) MarkTieUpdate(id);
    NotifyObservers([&](DrawingObserver& o) { o.GraphicChanged(id, change); });
}

void DrawingState::NotifyAdded(GraphicId id) {
    NotifyObservers([&](DrawingObserver& o) { o.GraphicAdded(id); });
}

void DrawingState::NotifyObservers(const std::function<void(DrawingObserver&)>& notify) {
    // A copy, so that an observer may remove itself; one removed meanwhile
    // is not called.
    const std::vector<DrawingObserver*> observers = observers_;
    for (DrawingObserver* o : observers) {
        if (std::find(observers_.begin(), observers_.end(), o) != observers_.end()) notify(*o);
    }
}

// Adding the same observer twice has no effect. Only its address is stored, so it must be removed
// before it is destroyed.
void DrawingState::AddObserver(DrawingObserver& observer) {
    if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end()) {
        observers_.push_back(&observer);
    }
}

void DrawingState::RemoveObserver(DrawingObserver& observer) {
    // Removes the observer's address if it was registered; otherwise does nothing.
    std::erase(observers_, &observer);
}

}  // namespace korvane::host
