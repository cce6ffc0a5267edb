#include "graphic_refs.h"

#include "json_fields.h"

namespace korvane::host::runner {

void RefKeys::Define(const std::string& key, const std::string& where) {
    if (key.empty()) throw SessionError(where + ": a reference key must not be empty");
    const auto [it, added] = owners_.emplace(key, where);
    if (!added) {
        throw SessionError(where + ": the reference " + Quote(key) + " is already used by " +
                           it->second);
    }
}

void RefKeys::Require(const GraphicRef& ref, const std::string& where) const {
    if (ref.by == GraphicRef::By::Key && owners_.count(ref.key) == 0) {
        throw SessionError(where + ": no graphic has the reference " + Quote(ref.key) +
                           " at this point");
    }
}

IdOf RefKeys::Checker(const std::string& where) const {
    return [this, where](const std::string& key) {
        Require(GraphicRef{GraphicRef::By::Key, key, 0, 0}, where);
        return 0;
    };
}

GraphicRef ParseRef(const Json& value, const std::string& where, const RefKeys& keys) {
    GraphicRef ref;
    if (value.is_string()) {
        ref.key = value.get<std::string>();
    } else if (value.is_number_integer()) {
        ref.by = GraphicRef::By::Id;
        const Json id{{"id", value}};
        ref.id = JsonFields(id, where).Integer("id", 0);
        if (ref.id < 1) throw SessionError(where + ": graphic IDs start at 1");
    } else if (value.is_object()) {
        const JsonFields fields(value, where);
        fields.OnlyFields({"type", "index"});
        ref.by = GraphicRef::By::TypeAndIndex;
        ref.key = fields.String("type");
        ref.index = fields.Integer("index", 0);
    } else {
        throw SessionError(where +
                           ": a graphic is named by its reference key, its ID or "
                           "{\"type\": TYPE, \"index\": N}");
    }
    keys.Require(ref, where);
    return ref;
}

std::vector<GraphicRef> ParseRefs(const JsonFields& fields, const RefKeys& keys,
                                  bool emptyAllowed) {
    if (fields.Has("graphic") == fields.Has("graphics")) {
        fields.Fail("give either \"graphic\" or \"graphics\"");
    }
    if (fields.Has("graphic")) return {ParseRef(fields.Required("graphic"), fields.Where(), keys)};
    const Json& list = fields.Required("graphics");
    if (!list.is_array()) fields.Fail("\"graphics\" must be a list");
    if (list.empty() && !emptyAllowed) fields.Fail("\"graphics\" must not be empty");
    std::vector<GraphicRef> refs;
    for (const Json& item : list) refs.push_back(ParseRef(item, fields.Where(), keys));
    return refs;
}

}  // namespace korvane::host::runner
