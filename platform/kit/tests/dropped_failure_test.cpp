/*
 * Tests SkipOnFailure and CallIgnoringErrors. Each runs a callable, catches what it throws, and
 * records the failure as a Dropped entry in the UI event log instead of passing it on. The
 * fixture's Dropped helper flattens those entries into "during: text" strings. The tests check the
 * returned status, that later statements still run, the fallback text for throws that are not
 * exceptions, and that a successful run logs nothing.
 */
#include "platform/kit/dropped_failure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform_ui/event_log.h"
#include "platform_ui/platform_state.h"

namespace korvane::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DroppedFailure : public ::testing::Test {
  protected:
    // Resetting on construction and on destruction keeps entries from one test out of the next.
    DroppedFailure() { ui::ResetPlatform(); }
    ~DroppedFailure() override { ui::ResetPlatform(); }

    // "during: text" of every dropped entry, in order.
    static std::vector<std::string> Dropped() {
        std::vector<std::string> dropped;
        for (const ui::LogEntry& entry : ui::Log().OfKind(ui::LogKind::Dropped)) {
            dropped.push_back(entry.during + ": " + entry.text);
        }
        return dropped;
    }
};

TEST_F(DroppedFailure, SkippedStatementIsRecordedAndTheNextOneRuns) {
    std::vector<int> ran;
    EXPECT_FALSE(SkipOnFailure("first", [&] {
        ran.push_back(1);
        throw std::runtime_error("graphic 7 was deleted");
    }));
    EXPECT_TRUE(SkipOnFailure("second", [&] { ran.push_back(2); }));
    // Throwing an int rather than an exception checks the fixed text used when the thrown value
    // has no description.
    EXPECT_FALSE(SkipOnFailure("third", [] { throw 42; }));
    EXPECT_THAT(ran, ElementsAre(1, 2));
    EXPECT_THAT(Dropped(), ElementsAre("first: graphic 7 was deleted",
                                       "third: an error that carries no description"));
    // The module is named by its file, here the test program's.
    EXPECT_EQ(ui::Log().OfKind(ui::LogKind::Dropped)[0].source, "platform_kit_test");
}

TEST_F(DroppedFailure, IgnoringBoundaryReturnsSuccessAndKeepsTheTrace) {
    // The logic_error becomes a log entry while the call still reports kOk. A returned
    // kFalseResult passes through unchanged.
    EXPECT_EQ(CallIgnoringErrors("MouseDown", [] { throw std::logic_error("no view"); }), kOk);
    EXPECT_EQ(CallIgnoringErrors("Run", [] { return kFalseResult; }), kFalseResult);
    EXPECT_EQ(TakeErrorDescription(), "") << "a dropped failure is no error of the call";
    EXPECT_THAT(Dropped(), ElementsAre("MouseDown: no view"));
}

TEST_F(DroppedFailure, NothingIsRecordedWhenNothingFails) {
    EXPECT_TRUE(SkipOnFailure("fine", [] {}));
    EXPECT_EQ(CallIgnoringErrors("fine", [] {}), kOk);
    EXPECT_THAT(ui::Log().Entries(), IsEmpty());
}

}  // namespace
}  // namespace korvane::platform
