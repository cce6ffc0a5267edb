#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "host/runner/session.h"

namespace korvane::host::runner {

// Writes one JSON document to a stream piece by piece, laid out exactly as
// Json::dump(2) lays out the same document, so that a report too large to
// hold as one tree (every vertex of a large drawing) is written as it is
// made. Strings that are not valid UTF-8 are written with replacement
// characters, as the report always has been.
class JsonStream {
  public:
    // depth: how deep in an enclosing document the first value stands, for
    // a part written on its own and put in place later (see Splice).
    explicit JsonStream(std::ostream& out, int depth = 0);

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // Names the next value within an object.
    void Key(std::string_view key);
    // A whole value at the current place.
    void Value(const Json& value);
    // A value already written by a JsonStream of this depth, copied as it is.
    void Splice(std::istream& written);

  private:
    struct Level {
        bool object = false;
        bool empty = true;
    };

    // What goes before a value or a key: the separator and the indentation
    // within an array or before a key, nothing after a key.
    void BeforeItem();
    void End(char close);
    void Indent(std::size_t depth);

    std::ostream& out_;
    int baseDepth_ = 0;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

}  // namespace korvane::host::runner
