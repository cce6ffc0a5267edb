/*
 * Builds a session's graphics and ties into a drawing and resolves references to graphics. Build
 * walks the top-level specs. BuildOne parses a spec's stored field text, calls the matching kind's
 * Build through GraphicKinds::Find, records the reference key in the shared GraphicNames, and then
 * builds the children under the new graphic. Kind and host errors during building become a
 * SessionError carrying the graphic's label. A tie that cannot be made is written to the error log
 * instead. ResolveGraphic turns a GraphicRef into a live ID by key, ID, type and position, or DXF
 * import.
 */
#include "graphic_builder.h"

#include <utility>

#include "graphic_kinds.h"
#include "graphic_refs.h"
#include "host/kinds/kind_error.h"
#include "host_model/graphic.h"
#include "host_model/host_error.h"
#include "host_model/ties.h"
#include "json_fields.h"
#include "session_dxf.h"

namespace korvane::host::runner {

IdOf GraphicBuilder::IdResolver(const std::string& where) const {
    // The lambda captures this and a copy of where, so it must not outlive the builder. A
    // reference that cannot be resolved becomes a SessionError prefixed with where.
    return [this, where](const Json& ref) {
        try {
            return ResolveGraphic(drawing_, names_, ReadRef(ref, where));
        } catch (const HostError& e) {
            throw SessionError(where + ": " + e.what());
        }
    };
}

GraphicBuilder::GraphicBuilder(Drawing& drawing, ErrorLog& errors, IsRegisteredFn isRegistered,
                               GraphicNames& names)
    : drawing_(drawing), errors_(errors), isRegistered_(std::move(isRegistered)), names_(names) {}

void GraphicBuilder::Build(std::vector<GraphicSpec> graphics) {
    for (GraphicSpec& spec : graphics) {
        BuildOne(spec, kNoGraphic);
        // Build owns the specs through its by-value parameter. Clearing each one as soon as it is
        // built frees its field text and its children.
        spec = GraphicSpec{};
    }
}

void GraphicBuilder::BuildOne(const GraphicSpec& spec, GraphicId owner) {
    // Fields are stored as compact text and parsed only here, one graphic at a time.
    const Json own = Json::parse(spec.fields);
    const JsonFields fields(own, spec.label);
    GraphicId id = kNoGraphic;
    try {
        const bool known = GraphicKinds::Find(spec.kind, [&]<class Kind>(std::type_identity<Kind>) {
            // Fields that the kind does not list are refused before anything is built.
            fields.OnlyFields(Kind::kFields);
            id = Kind::Build(GraphicBuild{spec, fields, owner, *this});
        });
        if (!known) fields.Fail("unknown graphic kind " + Quote(spec.kind));
    } catch (const kinds::KindError& e) {
        throw SessionError(spec.label + ": " + e.what());
    } catch (const HostError& e) {
        // The host refused what the session describes (a coordinate out of
        // its range, a number that overflowed on the way).
        throw SessionError(spec.label + ": " + e.what());
    }
    // A graphic that a failing component did not let be made has no key
    // and no children.
    if (id == kNoGraphic) return;
    // If a key is given again, the later graphic's ID replaces the earlier one.
    if (spec.ref) names_.keys[*spec.ref] = id;
    // Children are built only after their owner has an ID and a recorded key, so a child's idOf
    // can name its owner by key.
    for (const GraphicSpec& child : spec.children) BuildOne(child, id);
}

GraphicId GraphicBuilder::Resolve(const GraphicRef& ref, const std::string& where) const {
    try {
        return ResolveGraphic(drawing_, names_, ref);
    } catch (const HostError& e) {
        // This stays a HostError, so Tie's catch records it and the session goes on.
        throw HostError(where + ": " + e.what());
    }
}

void GraphicBuilder::Tie(const TieSpec& tie) {
    // An unregistered tie server is a session error. Any failure after this check is only logged.
    if (!isRegistered_(tie.method)) {
        throw SessionError(tie.label + ": no component is registered as " + Quote(tie.method));
    }
    try {
        const GraphicPtr subject = drawing_.Graphic(Resolve(tie.subject, tie.label));
        const GraphicPtr subordinate = drawing_.Graphic(Resolve(tie.subordinate, tie.label));
        drawing_.Ties()->Add(tie.method, subject, subordinate, 0, 0);
    } catch (const HostError& e) {
        errors_.Record("host", tie.label + " could not be made: " + e.what());
    }
}

GraphicId ResolveGraphic(const Drawing& drawing, const GraphicNames& names, const GraphicRef& ref) {
    const GraphicStore& store = drawing.Store();
    switch (ref.by) {
        case GraphicRef::By::Key: {
            const auto it = names.keys.find(ref.key);
            // A key that was never recorded and a key whose graphic was deleted give different
            // messages.
            if (it == names.keys.end()) throw HostError(ref.Describe() + " was never made");
            if (!store.Contains(it->second)) {
                throw HostError(ref.Describe() + " (ID " + std::to_string(it->second) +
                                ") was deleted");
            }
            return it->second;
        }
        case GraphicRef::By::Id:
            if (!store.Contains(ref.id)) {
                // The store can tell a deleted ID from one that never existed.
                throw HostError(ref.Describe() +
                                (store.WasDeleted(ref.id) ? " was deleted" : " does not exist"));
            }
            return ref.id;
        case GraphicRef::By::TypeAndIndex: {
            std::vector<GraphicId> ofType;
            // Only top-level graphics are counted, in store order, so a child of the type is never
            // chosen.
            for (GraphicId id : store.TopLevel()) {
                if (store.Find(id)->typeName == ref.key) ofType.push_back(id);
            }
            const auto count = static_cast<std::int32_t>(ofType.size());
            // Negative positions count from the end. With three graphics of the type, -1 gives
            // position 2, while -4 gives -1 and is refused.
            const std::int32_t index = ref.index < 0 ? count + ref.index : ref.index;
            if (index < 0 || index >= count) {
                throw HostError("there is no " + ref.Describe() + ": the drawing has " +
                                std::to_string(count) + " top-level graphic(s) of that type");
            }
            return ofType[static_cast<std::size_t>(index)];
        }
        case GraphicRef::By::DxfHandle:
        case GraphicRef::By::DxfLayerAndIndex: {
            if (names.dxf == nullptr) throw HostError("the session imports no DXF drawing");
            // Positions on a layer are those of the import: deleting one
            // imported graphic moves none of the others.
            const GraphicId id = names.dxf->Find(ref);
            if (!store.Contains(id)) {
                throw HostError(ref.Describe() + " (ID " + std::to_string(id) + ") was deleted");
            }
            return id;
        }
    }
    // Reached only for a By value outside the cases above.
    throw HostError("unknown graphic reference");
}

}  // namespace korvane::host::runner
