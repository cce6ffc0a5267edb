// The support symbols as a pier's rebuild leaves them in the drawing: each
// piece's kind, vertices (pen flags included), circle, brush, pen and child
// flag, for every type and torsion.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "pier_fixture.h"

namespace pier::testing {
namespace {

using korvane::Variant;
using korvane::host::GraphicRecord;

// The symbols below are of size 6 at (10, 20), in the symbol's own
// coordinates. With the triangle slope tan(3.14159265 / 6):
constexpr double kSlope = 3.4641016103513644;  // 6 * slope, the triangle's half base
constexpr double kBarEnd = 4.964101610351364;  // 6 / 4 + 6 * slope
constexpr double kDrop = 1.111111111111111;    // 6 / 2.7 / 2, also the clamp's half gap
constexpr korvane::Point2 kAt{10, 20};
constexpr double kSize = 6;

struct Vertex {
    double x;
    double y;
    bool penDown = true;
};

enum class Pen { Default, Red02, Red03 };

struct Piece {
    const char* type;
    // Polygons: every vertex, the closing one included. Circles: the centre,
    // then the point the circle was made through.
    std::vector<Vertex> vertices;
    bool closed = false;
    bool solid = false;
    Pen pen = Pen::Default;
};

Piece Circle(Vertex centre, Vertex through, bool solid) {
    return {"CIRCLE", {centre, through}, false, solid};
}
Piece Closed(std::vector<Vertex> vertices, bool solid) {
    vertices.push_back(vertices.front());
    return {"GRAPHIC", std::move(vertices), true, solid};
}
Piece Open(std::vector<Vertex> vertices, Pen pen) {
    return {"GRAPHIC", std::move(vertices), false, false, pen};
}

const Piece kDot = Circle({0, 0}, {1.2, 0}, true);
const Piece kTriangle = Closed({{0, 0}, {kSlope, -6}, {-kSlope, -6}}, false);
const Piece kGroundBar =
    Closed({{kBarEnd, -6}, {kBarEnd, -7.5}, {-kBarEnd, -7.5}, {-kBarEnd, -6}}, true);
const Piece kRightWheel = Circle({kSlope - 1.5, -7}, {kSlope - 0.5, -7}, false);
const Piece kLeftWheel = Circle({1.5 - kSlope, -7}, {2.5 - kSlope, -7}, false);

// Free to twist: the marks above the beam line, then everything dropped by
// kDrop and child 1, the dot (child 0 is the host's data child), halved
// about its centre; the triangle keeps its size under it.
const Piece kHalvedDot = Circle({0, -kDrop}, {0.6, -kDrop}, true);
const Piece kDroppedTriangle =
    Closed({{0, -kDrop}, {kSlope, -6 - kDrop}, {-kSlope, -6 - kDrop}}, false);
const Piece kDroppedGroundBar = Closed({{kBarEnd, -6 - kDrop},
                                        {kBarEnd, -7.5 - kDrop},
                                        {-kBarEnd, -7.5 - kDrop},
                                        {-kBarEnd, -6 - kDrop}},
                                       true);
const Piece kDroppedRightWheel =
    Circle({kSlope - 1.5, -7 - kDrop}, {kSlope - 0.5, -7 - kDrop}, false);
const Piece kDroppedLeftWheel =
    Circle({1.5 - kSlope, -7 - kDrop}, {2.5 - kSlope, -7 - kDrop}, false);
const Piece kDroppedMarks =
    Open({{-2.4, -kDrop}, {2.4, -kDrop}, {2.4, kDrop, false}, {-2.4, kDrop}}, Pen::Red02);

const Piece kUprightBar = Closed({{1.5, 4.5}, {1.5, -4.5}, {-1.5, -4.5}, {-1.5, 4.5}}, true);
const std::vector<Piece> kSplitBar = {
    Closed({{1.7, 4.5}, {-1.7, 4.5}, {-1.7, kDrop}, {1.7, kDrop}}, true),
    Open({{-1.7, kDrop}, {1.7, kDrop}}, Pen::Red03),
    Closed({{1.7, -4.5}, {-1.7, -4.5}, {-1.7, -kDrop}, {1.7, -kDrop}}, true),
    Open({{-1.7, -kDrop}, {1.7, -kDrop}}, Pen::Red03),
};

struct SymbolCase {
    const char* name;
    std::int16_t pierType;
    std::int16_t torsionFree;
    std::vector<Piece> pieces;
};

void PrintTo(const SymbolCase& c, std::ostream* os) {
    *os << c.name;
}

// Types 0 and 1 draw the torsion marks only for torsion exactly 1; type 2
// splits its bar for any torsion but 0.
const SymbolCase kSymbols[] = {
    {"GroundBarFixed", 0, 0, {kDot, kTriangle, kGroundBar}},
    {"GroundBarFree", 0, 1, {kHalvedDot, kDroppedTriangle, kDroppedGroundBar, kDroppedMarks}},
    {"GroundBarTorsion2", 0, 2, {kDot, kTriangle, kGroundBar}},
    {"WheelsFixed", 1, 0, {kDot, kTriangle, kRightWheel, kLeftWheel}},
    {"WheelsFree",
     1,
     1,
     {kHalvedDot, kDroppedTriangle, kDroppedRightWheel, kDroppedLeftWheel, kDroppedMarks}},
    {"WheelsTorsion2", 1, 2, {kDot, kTriangle, kRightWheel, kLeftWheel}},
    {"UprightBarFixed", 2, 0, {kUprightBar}},
    {"UprightBarFree", 2, 1, kSplitBar},
    {"UprightBarTorsion2", 2, 2, kSplitBar},
};

class Symbols : public PierFixture, public ::testing::WithParamInterface<SymbolCase> {
  protected:
    void ExpectPiece(const GraphicRecord& child, const Piece& piece, std::size_t index) {
        SCOPED_TRACE("piece " + std::to_string(index));
        EXPECT_EQ(child.typeName, piece.type);
        EXPECT_TRUE(child.childFlag);
        EXPECT_EQ(child.closed, piece.closed);
        EXPECT_TRUE(child.children.empty());
        if (child.circle) {
            ASSERT_EQ(piece.vertices.size(), 2u);
            ExpectAt(child.circle->centre.x, child.circle->centre.y, piece.vertices[0]);
            ExpectAt(child.circle->axisPoint.x, child.circle->axisPoint.y, piece.vertices[1]);
        } else {
            ASSERT_EQ(child.vertices.size(), piece.vertices.size());
            for (std::size_t i = 0; i < piece.vertices.size(); ++i) {
                ExpectAt(child.vertices[i].x, child.vertices[i].y, piece.vertices[i]);
                EXPECT_EQ(child.vertices[i].penDown, piece.vertices[i].penDown) << "vertex " << i;
                EXPECT_EQ(child.vertices[i].z, 0.0);
            }
        }
        const auto* brush = child.properties.Find("BrushStyle");
        EXPECT_EQ(brush != nullptr, piece.solid);
        if (brush != nullptr) {
            EXPECT_EQ(brush->Current(), Variant("Solid"));
        }
        const auto* colour = child.properties.Find("PenColor");
        const auto* width = child.properties.Find("PenWidth");
        if (piece.pen == Pen::Default) {
            EXPECT_EQ(colour, nullptr);
            EXPECT_EQ(width, nullptr);
        } else {
            ASSERT_NE(colour, nullptr);
            ASSERT_NE(width, nullptr);
            EXPECT_EQ(colour->Current(), Variant(std::int32_t{255}));
            EXPECT_EQ(width->Current(), Variant(piece.pen == Pen::Red02 ? 0.02 : 0.03));
        }
    }

    static void ExpectAt(double x, double y, const Vertex& local) {
        EXPECT_NEAR(x, kAt.x + local.x, 1e-12);
        EXPECT_NEAR(y, kAt.y + local.y, 1e-12);
    }
};

TEST_P(Symbols, PiecesAreMadeInOrderWithTheirGeometryBrushAndPen) {
    const SymbolCase& c = GetParam();
    const korvane::GraphicPtr pier = AddPier(kAt, {{"PierType", Variant(c.pierType)},
                                                   {"PierSize", Variant(kSize)},
                                                   {"TorsionFree", Variant(c.torsionFree)}});
    const std::vector<const GraphicRecord*> children = Pieces(pier);
    ASSERT_EQ(children.size(), c.pieces.size());
    for (std::size_t i = 0; i < children.size(); ++i) ExpectPiece(*children[i], c.pieces[i], i);

    // Rebuilding again replaces the pieces rather than adding to them.
    pier->Regen();
    EXPECT_EQ(Pieces(pier).size(), c.pieces.size());
    EXPECT_EQ(Record(pier).regenDoneCount, 2);
    EXPECT_THAT(Dropped(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(AllTypes, Symbols, ::testing::ValuesIn(kSymbols),
                         [](const auto& row) { return std::string(row.param.name); });

class Rebuild : public PierFixture {};

// The constants and the order of operations of the symbols are kept, so
// that vertices agree bit for bit with symbols drawn before: at this size
// S * 1.5 / 6 is not S / 4, and the rounded pi gives another slope than the
// library's.
TEST_F(Rebuild, SymbolConstantsAreKeptBitForBit) {
    const double size = 1.4302060167127721;
    ASSERT_NE(size * 1.5 / 6, size / 4);
    const double slope = std::tan(3.14159265 / 6);
    ASSERT_NE(slope, std::tan(std::acos(-1.0) / 6));

    const korvane::GraphicPtr bar =
        AddPier({0, 0}, {{"PierType", Variant(std::int16_t{2})}, {"PierSize", Variant(size)}});
    const GraphicRecord& upright = *Pieces(bar).at(0);
    EXPECT_EQ(upright.vertices.at(0).x, size * 1.5 / 6);
    EXPECT_EQ(upright.vertices.at(0).y, size * 1.5 / 2);

    const korvane::GraphicPtr triangle =
        AddPier({0, 0}, {{"PierType", Variant(std::int16_t{0})}, {"PierSize", Variant(size)}});
    const std::vector<const GraphicRecord*> pieces = Pieces(triangle);
    EXPECT_EQ(pieces.at(1)->vertices.at(1).x, size * slope);
    EXPECT_EQ(pieces.at(2)->vertices.at(0).x, size / 4 + size * slope);
    EXPECT_EQ(pieces.at(2)->vertices.at(1).y, -size - size / 4);
}

TEST_F(Rebuild, TypeWithoutSymbolLeavesNoChildren) {
    const korvane::GraphicPtr pier = AddPier({1, 1}, {{"PierType", Variant(std::int16_t{2})}});
    ASSERT_EQ(Pieces(pier).size(), 1u);
    for (const std::int16_t type : {std::int16_t{3}, std::int16_t{-1}, std::int16_t{200}}) {
        pier->Properties()->Item("PierType")->SetValue(Variant(type));
        pier->Regen();
        EXPECT_TRUE(Pieces(pier).empty()) << type;
    }
    EXPECT_EQ(Record(pier).regenDoneCount, 4);
}

TEST_F(Rebuild, SizeZeroDegeneratesToThePoint) {
    for (const std::int16_t type : {std::int16_t{0}, std::int16_t{1}, std::int16_t{2}}) {
        for (const std::int16_t torsion : {std::int16_t{0}, std::int16_t{1}}) {
            const korvane::GraphicPtr pier = AddPier({3, 4}, {{"PierType", Variant(type)},
                                                              {"PierSize", Variant(0.0)},
                                                              {"TorsionFree", Variant(torsion)}});
            SCOPED_TRACE("type " + std::to_string(type) + ", torsion " + std::to_string(torsion));
            EXPECT_FALSE(Pieces(pier).empty());
            for (const GraphicRecord* child : Pieces(pier)) {
                for (const auto& v : child->vertices) {
                    EXPECT_EQ(v.x, 3.0);
                    EXPECT_EQ(v.y, 4.0);
                }
                if (child->circle) {
                    EXPECT_EQ(child->circle->axisPoint.x, 3.0);
                }
            }
            EXPECT_EQ(Record(pier).regenDoneCount, 1);
        }
    }
    EXPECT_THAT(Dropped(), ::testing::IsEmpty());
}

// Host data children survive every rebuild where they are and are never
// moved or shrunk: the torsion pass steps over them. With a second one after
// the host's, child 1 is data, so no piece is halved.
TEST_F(Rebuild, HostDataChildrenStayAndAreSteppedOverForTorsion) {
    const korvane::GraphicPtr pier = AddPier(kAt, {{"PierType", Variant(std::int16_t{0})},
                                                   {"PierSize", Variant(kSize)},
                                                   {"TorsionFree", Variant(std::int16_t{1})}});
    const korvane::host::GraphicId hostData = Record(pier).children.at(0);
    const korvane::host::GraphicId data =
        drawing->AddGraphicOfType(pier->ID(), korvane::kKindGraphic, "DATA");
    drawing->Graphic(data)->Vertices()->Add(5, 5, 0, korvane::kTrue);
    pier->Regen();
    pier->Regen();

    const std::vector<const GraphicRecord*> children = Pieces(pier);
    ASSERT_EQ(children.size(), 5u);
    EXPECT_EQ(Record(pier).children.at(0), hostData);
    EXPECT_EQ(children[0]->id, data);
    EXPECT_EQ(children[0]->vertices.at(0).x, 5.0);
    EXPECT_EQ(children[0]->vertices.at(0).y, 5.0);
    // The dot and the triangle are dropped whole.
    const auto& dot = *children[1]->circle;
    EXPECT_NEAR(dot.centre.y, kAt.y - kDrop, 1e-12);
    EXPECT_NEAR(dot.axisPoint.x - dot.centre.x, 1.2, 1e-12);
    EXPECT_NEAR(children[2]->vertices.at(1).x, kAt.x + kSlope, 1e-12);
    EXPECT_NEAR(children[2]->vertices.at(1).y, kAt.y - 6 - kDrop, 1e-12);
}

}  // namespace
}  // namespace pier::testing
