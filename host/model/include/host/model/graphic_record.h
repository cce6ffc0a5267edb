#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/model/heap_optional.h"
#include "host/model/property_bag.h"
#include "host_model/geometry_types.h"

namespace korvane::host {

// Graphic IDs are 32-bit, start at 1 and are never reused in a drawing.
using GraphicId = std::int32_t;
// Not a graphic: the owner of the drawing's top-level collection.
inline constexpr GraphicId kNoGraphic = 0;

// The host's kind code of circles, ellipses and arcs made by AddCircle or by
// host-side set-up. Graphics.Add does not make them: they need geometry.
inline constexpr std::int32_t kKindCircle = 3;

// Kind code and type name of the data child that every parametric graphic
// carries at index 0 of its children: nothing drawable, kept by
// Graphics.Clear(kClearKeepData), ignored by pictures, picks and boundary
// readers.
inline constexpr std::int32_t kKindData = 28;
inline constexpr const char* kDataTypeName = "DATA";

struct VertexRecord {
    double x = 0;
    double y = 0;
    double z = 0;
    // A clear flag lifts the pen on the way to this vertex: it starts a new
    // piece of the outline.
    bool penDown = true;

    bool operator==(const VertexRecord&) const = default;
};

// A circle, ellipse or elliptic arc in the drawing plane:
//   p(t) = centre + a·cos t + ratio·perp(a)·sin t,   a = axisPoint - centre,
// where perp turns a vector a quarter turn counter-clockwise, for t from
// start to end (radians; a closed figure runs from 0 to 2π). The angles are
// parameters of that formula, which are the true angles for circles.
struct CircleGeometry {
    Point3 centre;
    Point3 axisPoint;
    double ratio = 1.0;
    double start = 0.0;
    double end = 6.283185307179586;

    // [cx, cy, cz, px, py, pz, ratio, start, end], as CircleDefinition gives it:
    // an elliptical arc reports start and end less the first axis's angle.
    std::array<double, 9> Definition() const;
    bool operator==(const CircleGeometry&) const = default;
};

// Everything the host keeps of one graphic.
struct GraphicRecord {
    GraphicId id = kNoGraphic;
    // kNoGraphic for a top-level graphic.
    GraphicId parent = kNoGraphic;
    std::int32_t kind = 0;
    // The kind's name ("GRAPHIC", "CIRCLE", "DATA", ...), or the regen ProgID
    // of a parametric graphic.
    std::string typeName;

    std::vector<GraphicId> children;
    std::vector<VertexRecord> vertices;
    // The members few graphics have are kept on the heap: a drawing holds
    // many small graphics, each of which would otherwise carry their size.
    HeapOptional<VertexRecord> referencePoint;
    // Set for circles, ellipses and arcs; vertex 0 is then the centre.
    HeapOptional<CircleGeometry> circle;
    PropertyBag properties;

    // Made by a regen method, whose ProgID typeName then is.
    bool parametric = false;
    bool closed = false;
    bool skip = false;
    bool childFlag = false;
    bool highlighted = false;
    // Few graphics have a name (see Name()).
    HeapOptional<std::string> name;
    std::string layer;
    // Empty for the identity.
    HeapOptional<Placement> placement;

    // Bookkeeping, not copied with the graphic.
    bool regenRunning = false;
    // True while the regen method is told of a property change of this
    // graphic; writes it makes then are not reported back to it.
    bool notifyingProperty = false;
    std::int32_t hostRegenLocks = 0;
    std::int32_t regenDoneCount = 0;
    // Calls of the regen method, whether or not it ended with RegenDone.
    std::int32_t regenCalls = 0;
    std::int32_t drawCount = 0;

    bool IsParametric() const { return parametric; }
    // Empty for plain graphics.
    const std::string& RegenProgId() const {
        static const std::string kNone;
        return parametric ? typeName : kNone;
    }
    Placement PlacementOrIdentity() const { return placement ? *placement : Placement{}; }
    // Empty for a graphic without a name.
    const std::string& Name() const {
        static const std::string kNone;
        return name ? *name : kNone;
    }
    void SetName(const std::string& text) {
        if (text.empty()) {
            name.reset();
        } else {
            name = text;
        }
    }
    // What Graphic.RegenLocked reports: true while the host holds a lock. A
    // regen method reads false during its own ordinary Regen call, so that
    // one that honours the lock still rebuilds.
    bool RegenLocked() const { return hostRegenLocks > 0; }
    // Graphic.Regen calls the regen method only when this is false: never
    // under a host lock, and never again while its own Regen runs.
    bool RegenBlocked() const { return regenRunning || hostRegenLocks > 0; }
};

}  // namespace korvane::host
