/*
 * Turns the JSON forms that name a graphic into GraphicRef values and checks them against the
 * reference keys a session has defined so far. ReadRef sorts a value by its JSON type: a string is
 * a key, an integer an ID, an object holding "dxf" a DXF handle or a layer and index, and any
 * other object a type and index. ParseRef adds RefKeys::Require, which rejects keys not yet
 * defined and DXF names in a session that imports no DXF drawing, and keeps each DXF use for
 * checking after the import. Each failure throws SessionError with the caller's place in front.
 */
#include "graphic_refs.h"

#include <cctype>

#include "json_fields.h"

namespace korvane::host::runner {

namespace {

// A 64-bit handle has at most 16 hexadecimal digits.
constexpr std::size_t kMostHandleDigits = 16;

// The handle as the import keys it: upper case without leading zeros, so
// that "2f" and "002F" name the entity the file writes as "2F".
std::string HandleKey(const std::string& handle, const std::string& where) {
    std::string key;
    // Leading zeros are dropped while the key is still empty, and the digits after them are kept,
    // so "002f" becomes "2F" and "000" leaves the key empty.
    for (const char c : handle) {
        if (std::isxdigit(static_cast<unsigned char>(c)) == 0) {
            throw SessionError(where + ": the DXF handle " + Quote(handle) +
                               " is not a hexadecimal number");
        }
        if (key.empty() && c == '0') continue;
        key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // This check comes after the loop so that a non-hex character is reported first. Length is
    // counted after the zeros are stripped, so the nineteen digits "0000000000000000001" pass as
    // "1".
    if (handle.empty() || key.size() > kMostHandleDigits) {
        throw SessionError(where + ": the DXF handle " + Quote(handle) + " must have 1 to " +
                           std::to_string(kMostHandleDigits) + " hexadecimal digits");
    }
    // An all-zero handle leaves the key empty, and "0" is returned so that "0" and "000" share one
    // key.
    return key.empty() ? "0" : key;
}

GraphicRef ReadDxfRef(const Json& value, const std::string& where) {
    const JsonFields outer(value, where);
    // Only "dxf" may stand in the outer object, so {"dxf": "2F", "index": 1} fails rather than
    // having its index ignored.
    outer.OnlyFields({"dxf"});
    const Json& named = outer.Required("dxf");
    GraphicRef ref;
    if (named.is_string()) {
        ref.by = GraphicRef::By::DxfHandle;
        ref.key = HandleKey(named.get<std::string>(), where);
        return ref;
    }
    if (!named.is_object()) {
        throw SessionError(where +
                           ": a DXF graphic is named by its handle, {\"dxf\": \"2F\"}, or by its "
                           "layer and index, {\"dxf\": {\"layer\": \"Plate\", \"index\": 0}}");
    }
    const JsonFields fields(named, where);
    // The inner object requires "layer", because String raises when it is missing, and "index"
    // defaults to 0.
    fields.OnlyFields({"layer", "index"});
    ref.by = GraphicRef::By::DxfLayerAndIndex;
    ref.key = fields.String("layer");
    ref.index = fields.Integer("index", 0);
    return ref;
}

}  // namespace

void RefKeys::Define(const std::string& key, const std::string& where) {
    if (key.empty()) throw SessionError(where + ": a reference key must not be empty");
    // emplace keeps the first definer's place, so a second definition of the same key fails with a
    // message naming where the key was first used.
    const auto [it, added] = owners_.emplace(key, where);
    if (!added) {
        throw SessionError(where + ": the reference " + Quote(key) + " is already used by " +
                           it->second);
    }
}

void RefKeys::Require(const GraphicRef& ref, const std::string& where) {
    // A key counts only if Define ran before this call, which enforces definition order. IDs and
    // type-and-index references are not checked here.
    if (ref.by == GraphicRef::By::Key && owners_.count(ref.key) == 0) {
        throw SessionError(where + ": no graphic has the reference " + Quote(ref.key) +
                           " at this point");
    }
    // DXF references cannot be resolved until the file is imported, so they are queued in order.
    // AllowDxf must have been called before Require sees one.
    if (ref.NamesDxf()) {
        if (!dxfAllowed_) {
            throw SessionError(where + ": " + ref.Describe() +
                               " is named, but the session imports no DXF drawing "
                               "(\"drawing\": {\"dxf\": FILE})");
        }
        dxfUses_.push_back(DxfRefUse{ref, where});
    }
}

IdOf RefKeys::Checker(const std::string& where) {
    // The lambda captures this, so the RefKeys must outlive the returned IdOf. It yields 0, which
    // no graphic has because IDs start at 1, so it can only check references.
    return [this, where](const Json& ref) {
        ParseRef(ref, where, *this);
        return 0;
    };
}

GraphicRef ReadRef(const Json& value, const std::string& where) {
    GraphicRef ref;
    if (value.is_string()) {
        ref.key = value.get<std::string>();
    } else if (value.is_number_integer()) {
        ref.by = GraphicRef::By::Id;
        // The integer is wrapped as {"id": value} so that Integer's int32 range check applies:
        // 5000000000 fails as "must be a whole number".
        const Json id{{"id", value}};
        ref.id = JsonFields(id, where).Integer("id", 0);
        if (ref.id < 1) throw SessionError(where + ": graphic IDs start at 1");
    } else if (value.is_object() && value.contains("dxf")) {
        ref = ReadDxfRef(value, where);
    } else if (value.is_object()) {
        const JsonFields fields(value, where);
        fields.OnlyFields({"type", "index"});
        ref.by = GraphicRef::By::TypeAndIndex;
        ref.key = fields.String("type");
        ref.index = fields.Integer("index", 0);
    } else {
        throw SessionError(where +
                           ": a graphic is named by its reference key, its ID, "
                           "{\"type\": TYPE, \"index\": N} or {\"dxf\": HANDLE}");
    }
    return ref;
}

GraphicRef ParseRef(const Json& value, const std::string& where, RefKeys& keys) {
    GraphicRef ref = ReadRef(value, where);
    keys.Require(ref, where);
    return ref;
}

std::vector<GraphicRef> ParseRefs(const JsonFields& fields, RefKeys& keys, bool emptyAllowed) {
    // The two Has results are equal when both fields or neither field is given, and either case
    // fails.
    if (fields.Has("graphic") == fields.Has("graphics")) {
        fields.Fail("give either \"graphic\" or \"graphics\"");
    }
    // A single "graphic" still returns a one-element vector, so callers handle one shape.
    if (fields.Has("graphic")) return {ParseRef(fields.Required("graphic"), fields.Where(), keys)};
    const Json& list = fields.Required("graphics");
    if (!list.is_array()) fields.Fail("\"graphics\" must be a list");
    // An empty list passes only when the caller allows it. Each item is checked in order against
    // the keys defined at this point.
    if (list.empty() && !emptyAllowed) fields.Fail("\"graphics\" must not be empty");
    std::vector<GraphicRef> refs;
    for (const Json& item : list) refs.push_back(ParseRef(item, fields.Where(), keys));
    return refs;
}

}  // namespace korvane::host::runner
