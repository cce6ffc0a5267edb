#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "graphic_names.h"
#include "host/model/drawing.h"
#include "host/model/error_log.h"
#include "host/runner/session.h"
#include "property_values.h"

namespace korvane::host::runner {

// Builds a session's graphics and ties into a drawing, each graphic by the
// row of its kind (graphic_kinds.h). Malformed fields and impossible geometry
// raise SessionError naming the graphic; so does a regen method or tie
// server that no module registered. A registered component that fails is
// recorded in the error log and the set-up goes on without that graphic or
// tie.
class GraphicBuilder {
  public:
    using IsRegisteredFn = std::function<bool(const std::string& progId)>;

    GraphicBuilder(Drawing& drawing, ErrorLog& errors, IsRegisteredFn isRegistered,
                   GraphicNames& names);

    // Each graphic's description is let go once it is built, so that a large
    // drawing's description and the drawing are not held side by side.
    void Build(std::vector<GraphicSpec> graphics);
    void Tie(const TieSpec& tie);

    // For the kinds' rows.
    Drawing& Target() const { return drawing_; }
    ErrorLog& Errors() const { return errors_; }
    bool IsRegistered(const std::string& progId) const { return isRegistered_(progId); }
    // {"idOf": REF} in the property values of the graphic at `where`.
    IdOf IdResolver(const std::string& where) const;

  private:
    void BuildOne(const GraphicSpec& spec, GraphicId owner);
    GraphicId Resolve(const GraphicRef& ref, const std::string& where) const;

    Drawing& drawing_;
    ErrorLog& errors_;
    IsRegisteredFn isRegistered_;
    GraphicNames& names_;
};

// The graphic a reference names in the drawing as it is now; raises
// HostError saying why there is none.
GraphicId ResolveGraphic(const Drawing& drawing, const GraphicNames& names, const GraphicRef& ref);

}  // namespace korvane::host::runner
