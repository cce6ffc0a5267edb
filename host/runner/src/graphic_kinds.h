#pragma once

// The kinds of graphic a session can describe, one row each. A row is a type
// that gives the kind's name as sessions spell it ("kind"), every field it
// takes, and Build, which reads the fields and makes the graphic with the
// host's builder of that kind (docs/graphic-kinds.md). To add a kind, write
// its row here and in graphic_kinds.cpp and list it in GraphicKinds.

#include <array>
#include <cstddef>
#include <string_view>

#include "host/kinds/graphic_options.h"
#include "host/model/graphic_record.h"
#include "host/runner/session.h"
#include "kind_table.h"
#include "property_values.h"

namespace korvane::host {
class Drawing;
}  // namespace korvane::host

namespace korvane::host::runner {

class GraphicBuilder;
class JsonFields;

// What a row builds with: the graphic as the session describes it, its
// fields (which name it in every message), its owner (kNoGraphic at the top
// level) and the builder of the whole drawing.
struct GraphicBuild {
    const GraphicSpec& spec;
    const JsonFields& fields;
    GraphicId owner;
    GraphicBuilder& builder;

    Drawing& Target() const;
    // The name, skip flag, properties and owner every kind takes.
    kinds::GraphicOptions Options() const;
    // {"idOf": KEY} in property values: the ID of a graphic made before.
    IdOf IdResolver() const;
};

// The fields every kind takes, and a kind's own after them.
inline constexpr std::array<std::string_view, 6> kCommonGraphicFields{
    "kind", "ref", "name", "skip", "properties", "children"};

template <std::size_t N>
constexpr std::array<std::string_view, kCommonGraphicFields.size() + N> WithCommonFields(
    const std::string_view (&own)[N]) {
    std::array<std::string_view, kCommonGraphicFields.size() + N> all{};
    for (std::size_t i = 0; i < kCommonGraphicFields.size(); ++i) all[i] = kCommonGraphicFields[i];
    for (std::size_t i = 0; i < N; ++i) all[kCommonGraphicFields.size() + i] = own[i];
    return all;
}

namespace graphics {

struct Line {
    static constexpr std::string_view kName = "line";
    static constexpr auto kFields = WithCommonFields({"from", "to"});
    static GraphicId Build(const GraphicBuild& build);
};

struct Outline {
    static constexpr std::string_view kName = "outline";
    static constexpr auto kFields = WithCommonFields({"pieces", "vertices", "closed"});
    static GraphicId Build(const GraphicBuild& build);
};

struct Circle {
    static constexpr std::string_view kName = "circle";
    static constexpr auto kFields =
        WithCommonFields({"centre", "radius", "brushStyle", "cosmeticWidth"});
    static GraphicId Build(const GraphicBuild& build);
};

struct Ellipse {
    static constexpr std::string_view kName = "ellipse";
    static constexpr auto kFields =
        WithCommonFields({"centre", "radius", "ratio", "angle", "brushStyle", "cosmeticWidth"});
    static GraphicId Build(const GraphicBuild& build);
};

// A circular arc, or an elliptical one when "ratio" is given.
struct Arc {
    static constexpr std::string_view kName = "arc";
    static constexpr auto kFields = WithCommonFields(
        {"centre", "radius", "start", "end", "ratio", "angle", "brushStyle", "cosmeticWidth"});
    static GraphicId Build(const GraphicBuild& build);
};

struct Curve {
    static constexpr std::string_view kName = "curve";
    static constexpr auto kFields = WithCommonFields({"through", "closed", "cosmeticWidth"});
    static GraphicId Build(const GraphicBuild& build);
};

struct Polyline {
    static constexpr std::string_view kName = "polyline";
    static constexpr auto kFields =
        WithCommonFields({"pieces", "vertices", "closed", "cosmeticWidth"});
    static GraphicId Build(const GraphicBuild& build);
};

// Glyph outlines, or a plain text when "outline" is false.
struct Text {
    static constexpr std::string_view kName = "text";
    static constexpr auto kFields =
        WithCommonFields({"text", "at", "height", "angle", "outline", "textMode"});
    static GraphicId Build(const GraphicBuild& build);
};

struct Group {
    static constexpr std::string_view kName = "group";
    static constexpr auto kFields = kCommonGraphicFields;
    static GraphicId Build(const GraphicBuild& build);
};

struct Region {
    static constexpr std::string_view kName = "region";
    static constexpr auto kFields = WithCommonFields({"outer", "holes"});
    static GraphicId Build(const GraphicBuild& build);
};

struct DoubleLine {
    static constexpr std::string_view kName = "doubleLine";
    static constexpr auto kFields = WithCommonFields({"path", "closed", "width", "openings"});
    static GraphicId Build(const GraphicBuild& build);
};

struct Wall {
    static constexpr std::string_view kName = "wall";
    static constexpr auto kFields = DoubleLine::kFields;
    static GraphicId Build(const GraphicBuild& build);
};

struct Point {
    static constexpr std::string_view kName = "point";
    static constexpr auto kFields = WithCommonFields({"at"});
    static GraphicId Build(const GraphicBuild& build);
};

struct Dimension {
    static constexpr std::string_view kName = "dimension";
    static constexpr auto kFields = WithCommonFields({"dimension", "points"});
    static GraphicId Build(const GraphicBuild& build);
};

struct IntProp {
    static constexpr std::string_view kName = "intProp";
    static constexpr auto kFields = WithCommonFields({"vertices", "closed", "info", "width"});
    static GraphicId Build(const GraphicBuild& build);
};

struct Placeholder {
    static constexpr std::string_view kName = "placeholder";
    static constexpr auto kFields = WithCommonFields({"type", "footprint", "closed"});
    static GraphicId Build(const GraphicBuild& build);
};

// A "DATA" child: properties only.
struct Data {
    static constexpr std::string_view kName = "data";
    static constexpr std::array<std::string_view, 3> kFields{"kind", "ref", "properties"};
    static GraphicId Build(const GraphicBuild& build);
};

// A graphic of a regen method, made as a component makes one. kNoGraphic
// when the host could not make it (recorded; the set-up goes on without it).
struct Parametric {
    static constexpr std::string_view kName = "parametric";
    static constexpr auto kFields = WithCommonFields({"progId", "vertices", "regen"});
    static GraphicId Build(const GraphicBuild& build);
};

}  // namespace graphics

// Every kind of graphic a session can describe.
using GraphicKinds =
    KindTable<graphics::Line, graphics::Outline, graphics::Circle, graphics::Ellipse, graphics::Arc,
              graphics::Curve, graphics::Polyline, graphics::Text, graphics::Group,
              graphics::Region, graphics::DoubleLine, graphics::Wall, graphics::Point,
              graphics::Dimension, graphics::IntProp, graphics::Placeholder, graphics::Data,
              graphics::Parametric>;

}  // namespace korvane::host::runner
