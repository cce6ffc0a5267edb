/*
 * Checks that TieRecordFrom reads back the GrTieData that ToVariant stores, either directly or as
 * element 0 of a list, and accepts integer fields as numbers. It also checks that malformed values
 * are refused with a TieError whose message names the fault. Each bad case is a named row; PrintTo
 * and the suite's name generator use that name.
 */
#include "tessil/tie_record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tessil/tie_error.h"

namespace tessil {
namespace {

using korvane::Record;
using korvane::Variant;

// ToVariant stores a record typed "GrTieData" with fields xLoc then BeamXYSum; in a list only
// element 0 is read, so the second record {0.5, 1.0} is ignored.
TEST(TieRecord, IsReadFromTheRecordOrFromElementZeroOfAList) {
    const GrTieData record{0.25, 20.0};
    const Variant stored = ToVariant(record);
    EXPECT_EQ(stored.AsRecord().typeName, "GrTieData");
    EXPECT_EQ(stored.AsRecord().fields[0].first, "xLoc");
    EXPECT_EQ(stored.AsRecord().fields[1].first, "BeamXYSum");

    EXPECT_EQ(TieRecordFrom(stored), record);
    EXPECT_EQ(TieRecordFrom(Variant(std::vector<Variant>{stored, ToVariant({0.5, 1.0})})), record);
    // Integer fields are numbers too.
    EXPECT_EQ(TieRecordFrom(Variant(Record{
                  "GrTieData", {{"xLoc", Variant(std::int32_t{1})}, {"BeamXYSum", Variant(3.0)}}})),
              (GrTieData{1.0, 3.0}));
}

// The problem text only has to appear somewhere in the error's message.
struct Unreadable {
    const char* name;
    Variant stored;
    const char* problem;
};

void PrintTo(const Unreadable& c, std::ostream* os) {
    *os << c.name;
}

class UnreadableRecord : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableRecord, IsRefusedNamingWhatIsWrong) {
    // Reaching FAIL means no error was raised; an exception other than TieError is not caught here
    // and fails the test.
    try {
        TieRecordFrom(GetParam().stored);
        FAIL() << "read a record from " << GetParam().name;
    } catch (const TieError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr(GetParam().problem));
    }
}

// Used to show that xLoc must be finite, not merely numeric.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    TieRecord, UnreadableRecord,
    ::testing::Values(
        Unreadable{"Number", Variant(0.5), "holds a value of type double, not a GrTieData"},
        Unreadable{"Nothing", Variant(), "holds a value of type empty"},
        Unreadable{"EmptyList", Variant(std::vector<Variant>{}), "is an empty list"},
        Unreadable{"OtherRecord", Variant(Record{"FollowData", {{"dx", Variant(1.0)}}}),
                   "a \"FollowData\" record, not GrTieData"},
        Unreadable{"MissingField", Variant(Record{"GrTieData", {{"xLoc", Variant(0.5)}}}),
                   "has no field \"BeamXYSum\""},
        Unreadable{
            "TextField",
            Variant(Record{"GrTieData", {{"xLoc", Variant("half")}, {"BeamXYSum", Variant(1.0)}}}),
            "\"xLoc\" is not a number"},
        Unreadable{
            "NotFinite",
            Variant(Record{"GrTieData", {{"xLoc", Variant(kNaN)}, {"BeamXYSum", Variant(1.0)}}}),
            "\"xLoc\" is not a finite number"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tessil
