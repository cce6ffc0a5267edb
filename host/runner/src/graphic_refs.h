#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/runner/session.h"
#include "property_values.h"

namespace korvane::host::runner {

class JsonFields;

// The reference keys of a session in the order they become defined, so that
// a step or tie can only name a graphic that exists by then.
class RefKeys {
  public:
    // Raises SessionError for an empty key or one already defined.
    void Define(const std::string& key, const std::string& where);
    // Raises SessionError when ref names a key not defined yet.
    void Require(const GraphicRef& ref, const std::string& where) const;
    // For {"idOf": KEY} in property values: the key must be defined.
    IdOf Checker(const std::string& where) const;

  private:
    std::map<std::string, std::string> owners_;
};

// One graphic named in a session: a reference key, an ID or
// {"type": TYPE, "index": N}.
GraphicRef ParseRef(const Json& value, const std::string& where, const RefKeys& keys);
// "graphic": one, or "graphics": a list; exactly one of the two.
std::vector<GraphicRef> ParseRefs(const JsonFields& fields, const RefKeys& keys, bool emptyAllowed);

}  // namespace korvane::host::runner
