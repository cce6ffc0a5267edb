#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host_model/geometry_types.h"

namespace korvane::host::runner {

// Sessions keep the order of object fields (properties are written in the
// order given).
using Json = nlohmann::ordered_json;

// Malformed session input. The message names the place (the step or graphic
// with its number, counted from 1, and its kind) and what is wrong:
// "step 3 (click): "at" is missing".
class SessionError : public std::runtime_error {
  public:
    explicit SessionError(const std::string& message);
    ~SessionError() override;
    SessionError(const SessionError&) = default;
    SessionError& operator=(const SessionError&) = default;
};

// A graphic named in a step, a tie or an "idOf" value: by the reference key
// a graphic or a copy step gave it, by its ID, as the graphic of a type at a
// position among the drawing's top-level graphics of that type (negative
// positions count from the end: -1 is the newest), or as a graphic the
// session's DXF drawing became: by its entity's handle, or by its layer and
// its position among that layer's imported graphics in file order.
struct GraphicRef {
    enum class By { Key, Id, TypeAndIndex, DxfHandle, DxfLayerAndIndex };
    By by = By::Key;
    // Key: the reference; TypeAndIndex: the type name; DxfHandle: the handle
    // (upper case, no leading zeros, as the import keys them);
    // DxfLayerAndIndex: the layer.
    std::string key;
    std::int32_t id = 0;
    std::int32_t index = 0;

    bool NamesDxf() const { return by == By::DxfHandle || by == By::DxfLayerAndIndex; }

    std::string Describe() const;
};

// One graphic of the drawing as the session describes it. The kind's own
// fields stay in JSON and are read when the graphic is built, with label in
// every message.
struct GraphicSpec {
    std::string label;  // "graphic 3 (circle)", "graphic 2.1 (point)"
    std::string kind;
    std::optional<std::string> ref;
    // The graphic's fields but its children, as compact JSON text: a large
    // drawing's description takes a tenth of the memory as text that it
    // takes as a tree.
    std::string fields;
    std::vector<GraphicSpec> children;
};

struct TieSpec {
    std::string label;  // "tie 1"
    std::string method;
    GraphicRef subject;
    GraphicRef subordinate;
};

// The view: fitted to the drawing unless a centre or height is given.
struct ViewSpec {
    std::optional<Point2> centre;
    std::optional<double> height;
    int screenWidth = 800;
    int screenHeight = 600;
    std::optional<double> snap;

    bool Fit() const { return !centre && !height; }
};

}  // namespace korvane::host::runner
