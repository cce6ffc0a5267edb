#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/runner/session.h"
#include "property_values.h"

namespace korvane::host::runner {

class JsonFields;

// A reference to a graphic of the session's DXF drawing and the place that
// made it, checked against the file once it is imported.
struct DxfRefUse {
    GraphicRef ref;
    std::string where;
};

// The reference keys of a session in the order they become defined, so that
// a step or tie can only name a graphic that exists by then.
class RefKeys {
  public:
    // Raises SessionError for an empty key or one already defined.
    void Define(const std::string& key, const std::string& where);
    // The session imports a DXF drawing: references may name its graphics.
    void AllowDxf() { dxfAllowed_ = true; }
    // Raises SessionError when ref names a key not defined yet, or a graphic
    // of a DXF drawing the session does not import. References to the DXF
    // drawing are kept (DxfUses).
    void Require(const GraphicRef& ref, const std::string& where);
    // For {"idOf": REF} in property values: the reference must be one a step
    // could use here.
    IdOf Checker(const std::string& where);
    const std::vector<DxfRefUse>& DxfUses() const { return dxfUses_; }

  private:
    std::map<std::string, std::string> owners_;
    bool dxfAllowed_ = false;
    std::vector<DxfRefUse> dxfUses_;
};

// One graphic named in a session: a reference key, an ID,
// {"type": TYPE, "index": N}, {"dxf": HANDLE} or
// {"dxf": {"layer": LAYER, "index": N}}. ReadRef checks the form alone;
// ParseRef also requires the reference of keys.
GraphicRef ReadRef(const Json& value, const std::string& where);
GraphicRef ParseRef(const Json& value, const std::string& where, RefKeys& keys);
// "graphic": one, or "graphics": a list; exactly one of the two.
std::vector<GraphicRef> ParseRefs(const JsonFields& fields, RefKeys& keys, bool emptyAllowed);

}  // namespace korvane::host::runner
