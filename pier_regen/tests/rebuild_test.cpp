// What a pier's rebuild does around its symbol: the turn to the beam, the
// regen lock, the reference point, and where a failure ends it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/regen_method.h"
#include "host_model/vertices.h"
#include "pier/deflection.h"
#include "pier_fixture.h"
#include "platform_ui/event_log.h"

namespace pier::testing {
namespace {

using korvane::GraphicPtr;
using korvane::Variant;
using korvane::host::GraphicRecord;
using ::testing::Contains;
using ::testing::IsEmpty;

constexpr korvane::Point2 kAt{4, -2};

// Every point of every piece: polygon vertices, circle centres and the
// points circles were made through.
std::vector<korvane::Point2> Points(const std::vector<const GraphicRecord*>& pieces) {
    std::vector<korvane::Point2> points;
    for (const GraphicRecord* piece : pieces) {
        if (piece->circle) {
            points.push_back({piece->circle->centre.x, piece->circle->centre.y});
            points.push_back({piece->circle->axisPoint.x, piece->circle->axisPoint.y});
        } else {
            for (const auto& v : piece->vertices) points.push_back({v.x, v.y});
        }
    }
    return points;
}

enum class Carrier { NoBeamId, IdZero, DeletedBeam, NotABeam, Beam };

struct TurnCase {
    const char* name;
    Carrier carrier;
    double angle;
    bool turned;
};

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

const TurnCase kTurns[] = {
    {"Beam30Degrees", Carrier::Beam, 0.5235987755982988, true},
    {"BeamTurnedBackwards", Carrier::Beam, -2.5, true},
    {"BeamJustPastTheSmallestTurn", Carrier::Beam, 0.0000101, true},
    {"BeamAtTheSmallestTurn", Carrier::Beam, 0.00001, false},
    {"BeamAtMinusTheSmallestTurn", Carrier::Beam, -0.00001, false},
    {"NoBeamId", Carrier::NoBeamId, 0.5, false},
    {"BeamIdZero", Carrier::IdZero, 0.5, false},
    {"BeamDeleted", Carrier::DeletedBeam, 0.5, false},
    {"CarrierIsNotABeam", Carrier::NotABeam, 0.5, false},
};

class Turn : public PierFixture, public ::testing::WithParamInterface<TurnCase> {
  protected:
    // The BeamID the carrier gives the pier, or nothing for the default -1.
    std::optional<std::int32_t> CarrierId(Carrier carrier) {
        switch (carrier) {
            case Carrier::NoBeamId:
                return std::nullopt;
            case Carrier::IdZero:
                return 0;
            case Carrier::DeletedBeam: {
                const GraphicPtr beam = AddBeam();
                const std::int32_t id = beam->ID();
                beam->Delete(-1);
                return id;
            }
            case Carrier::NotABeam:
                return drawing->Graphics()->Add(korvane::kKindGraphic, "")->ID();
            case Carrier::Beam:
                return AddBeam()->ID();
        }
        return std::nullopt;
    }
};

// A turned symbol is the upright one turned about vertex 0; an unturned one
// is the upright one.
TEST_P(Turn, SymbolTurnsAboutVertexZeroOnlyUnderABeam) {
    const TurnCase& c = GetParam();
    for (const std::int16_t type : {std::int16_t{0}, std::int16_t{1}, std::int16_t{2}}) {
        SCOPED_TRACE("type " + std::to_string(type));
        const PropertyList symbol = {{"PierType", Variant(type)},
                                     {"PierSize", Variant(1.5)},
                                     {"TorsionFree", Variant(std::int16_t{1})}};
        const GraphicPtr upright = AddPier(kAt, symbol);
        PropertyList turning = symbol;
        turning.emplace_back("AngleBeam", Variant(c.angle));
        if (const auto id = CarrierId(c.carrier)) turning.emplace_back("BeamID", Variant(*id));
        const GraphicPtr pier = AddPier(kAt, turning);

        const std::vector<korvane::Point2> expected = Points(Pieces(upright));
        const std::vector<korvane::Point2> actual = Points(Pieces(pier));
        ASSERT_EQ(actual.size(), expected.size());
        const double angle = c.turned ? c.angle : 0.0;
        for (std::size_t i = 0; i < actual.size(); ++i) {
            const double dx = expected[i].x - kAt.x;
            const double dy = expected[i].y - kAt.y;
            EXPECT_NEAR(actual[i].x, kAt.x + dx * std::cos(angle) - dy * std::sin(angle), 1e-12)
                << "point " << i;
            EXPECT_NEAR(actual[i].y, kAt.y + dx * std::sin(angle) + dy * std::cos(angle), 1e-12)
                << "point " << i;
        }
    }
    EXPECT_THAT(Dropped(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Carriers, Turn, ::testing::ValuesIn(kTurns),
                         [](const auto& row) { return std::string(row.param.name); });

class Rebuilding : public PierFixture {
  protected:
    GraphicPtr ClampWithReferencePoint() {
        const GraphicPtr pier = AddPier({1, 1}, {{"PierType", Variant(std::int16_t{2})}});
        pier->ReferencePoint(korvane::kTrue);
        pier->Vertices()->Item(0)->SetX(7);
        pier->Vertices()->Item(0)->SetY(8);
        return pier;
    }
    static korvane::Point2 Reference(const GraphicRecord& record) {
        return {record.referencePoint->x, record.referencePoint->y};
    }
};

TEST_F(Rebuilding, ReferencePointFollowsVertexZero) {
    const GraphicPtr pier = ClampWithReferencePoint();
    pier->Regen();
    EXPECT_EQ(Reference(Record(pier)), (korvane::Point2{7, 8}));
    EXPECT_EQ(Record(pier).regenDoneCount, 2);
    // A pier without a reference point does not get one.
    EXPECT_FALSE(Record(AddPier({0, 0})).referencePoint.has_value());
}

// Under the host's regen lock the symbol stays as it is, and the rebuild is
// still ended and the reference point moved.
TEST_F(Rebuilding, LockedPierKeepsItsSymbol) {
    const GraphicPtr pier = ClampWithReferencePoint();
    const std::vector<korvane::host::GraphicId> before = Record(pier).children;
    pier->Properties()->Item("PierType")->SetValue(Variant(std::int16_t{0}));
    drawing->LockRegen(pier->ID());
    const korvane::ComPtr<Deflection> method = Deflection::Make();
    Variant result;
    EXPECT_EQ(method->Regen(pier, &result), korvane::kOk);
    EXPECT_EQ(Record(pier).children, before);
    EXPECT_EQ(Record(pier).regenDoneCount, 2);
    EXPECT_EQ(Reference(Record(pier)), (korvane::Point2{7, 8}));
}

// A failure before the pieces are made, or reading the size, ends the
// rebuild: it is still ended, what was made stays, the reference point
// stays, and the failure is recorded.
TEST_F(Rebuilding, EarlyFailureEndsTheRebuild) {
    struct Case {
        const char* name;
        const char* property;
        Variant value;
        // The old symbol is removed before the size is read.
        bool symbolRemoved;
        const char* during;
    };
    const Case cases[] = {
        {"type not a number", "PierType", Variant("pin"), false, "rebuild the pier"},
        {"type out of range", "PierType", Variant(70000.0), false, "rebuild the pier"},
        {"size not a number", "PierSize", Variant("big"), true, "read the pier's size"},
        {"size infinite", "PierSize", Variant(std::numeric_limits<double>::infinity()), true,
         "read the pier's size"},
        {"size NaN", "PierSize", Variant(std::nan("")), true, "read the pier's size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        korvane::ui::Log().Clear();
        const GraphicPtr pier = ClampWithReferencePoint();
        ASSERT_EQ(Pieces(pier).size(), 1u);
        pier->Properties()->Item(c.property)->SetValue(c.value);
        pier->Regen();
        EXPECT_EQ(Pieces(pier).empty(), c.symbolRemoved);
        EXPECT_EQ(Record(pier).regenDoneCount, 2);
        EXPECT_EQ(Reference(Record(pier)), (korvane::Point2{1, 1}));
        EXPECT_THAT(Dropped(), Contains(c.during));
    }
    EXPECT_TRUE(application->Errors().Entries().empty());
}

// Past the size, what cannot be read is taken as its default and the
// symbol is still made: torsion as fixed, the beam's angle as none.
TEST_F(Rebuilding, UnreadableTorsionOrAngleIsSkipped) {
    const GraphicPtr beam = AddBeam();
    const GraphicPtr pier = AddPier(kAt, {{"PierType", Variant(std::int16_t{2})},
                                          {"TorsionFree", Variant("free")},
                                          {"BeamID", Variant(beam->ID())},
                                          {"AngleBeam", Variant("steep")}});
    ASSERT_EQ(Pieces(pier).size(), 1u);  // the upright bar of a fixed clamp
    EXPECT_EQ(Pieces(pier)[0]->vertices.at(0).x, kAt.x + 0.3 * 1.5 / 6);
    EXPECT_THAT(Dropped(), Contains("read the pier's torsion"));
    EXPECT_THAT(Dropped(), Contains("read the beam's angle"));
}

}  // namespace
}  // namespace pier::testing
