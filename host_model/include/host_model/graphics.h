#pragma once

#include <cstdint>
#include <string>

#include "host_model/fwd.h"

namespace korvane {

// Graphic kind codes understood by Graphics.Add.
inline constexpr std::int32_t kKindNone = -1;     // the kind follows from the regen ProgID
inline constexpr std::int32_t kKindGroup = 7;     // a group ("GRAPHIC" with children)
inline constexpr std::int32_t kKindGraphic = 11;  // a plain vertex graphic ("GRAPHIC")
// A plain text ("TEXT"): its anchor is vertex 0, its text the property
// "Text"; it is made without vertices.
inline constexpr std::int32_t kKindText = 20;

// Graphics.Clear flag: children of type "DATA" stay.
inline constexpr std::int32_t kClearKeepData = 128;

// An ordered collection of graphics: the drawing's top level, or the
// children of one graphic. Every operation may raise HostError.
class IGraphics {
  public:
    virtual ~IGraphics() = default;

    virtual std::int32_t Count() = 0;
    // 0-based; raises when the index is out of range.
    virtual GraphicPtr Item(std::int32_t index) = 0;

    // Adds a graphic of the given kind. With a regen ProgID the graphic is a
    // parametric graphic of that regen method: its properties are declared by
    // the method, and the method is told of the new graphic.
    virtual GraphicPtr Add(std::int32_t kind, const std::string& regenProgId) = 0;
    // Adds a circle by its centre and a point on it.
    virtual GraphicPtr AddCircle(double cx, double cy, double cz, double px, double py,
                                 double pz) = 0;

    // The graphic with this ID anywhere in the drawing, or null.
    virtual GraphicPtr GraphicFromID(std::int32_t id) = 0;
    // The graphic that owns this collection, or null for the drawing's top
    // level.
    virtual GraphicPtr Parent() = 0;
    // "Type=NAME": the graphics whose regen method's Description is NAME.
    virtual GraphicSetPtr Query(const std::string& condition) = 0;
    // Deletes the graphics of the collection (see kClearKeepData).
    virtual void Clear(std::int32_t flags) = 0;
};

// A set of graphics handed out by the host (a query result, a temporary
// set, the selection).
class IGraphicSet {
  public:
    virtual ~IGraphicSet() = default;

    virtual std::int32_t Count() = 0;
    virtual GraphicPtr Item(std::int32_t index) = 0;
    virtual void Add(const GraphicPtr& graphic) = 0;
    // Takes one graphic out of the set (out of the selection, for the
    // selection set) and returns it.
    virtual GraphicPtr Remove(std::int32_t index) = 0;
    // Empties the set. Graphics that were made only for a temporary set are
    // deleted with it.
    virtual void Clear() = 0;
};

}  // namespace korvane
