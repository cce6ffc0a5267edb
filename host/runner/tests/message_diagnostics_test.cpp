#include "message_diagnostics.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// Which failure a message box is given as the reason it was shown: the one
// recorded just before it in the same step, with only beeps between.

namespace korvane::host::runner {
namespace {

struct DiagnosticCase {
    const char* name;
    Json log;
    // Per message box of the log, in order: the text of its diagnostic, or
    // "" for none.
    std::vector<std::string> reasons;
};

void PrintTo(const DiagnosticCase& c, std::ostream* os) {
    *os << c.name;
}

Json Dropped(int step, const char* text) {
    return {{"event", "dropped"},
            {"step", step},
            {"source", "Vantric"},
            {"during", "closed-area pick"},
            {"text", text}};
}

Json Box(int step) {
    return {{"event", "messageBox"}, {"step", step}, {"text", "Operation can not be performed."}};
}

Json Beep(int step) {
    return {{"event", "beep"}, {"step", step}};
}

class MessageDiagnostics : public ::testing::TestWithParam<DiagnosticCase> {};

TEST_P(MessageDiagnostics, GoWithTheFailureJustBeforeTheirBox) {
    Json log = GetParam().log;
    const std::set<std::size_t> given = AttachDiagnostics(log);
    std::vector<std::string> reasons;
    std::size_t attached = 0;
    for (const Json& entry : log) {
        if (entry["event"] != "messageBox") continue;
        reasons.push_back(
            entry.contains("diagnostic") ? entry["diagnostic"]["text"].get<std::string>() : "");
        if (entry.contains("diagnostic")) ++attached;
    }
    EXPECT_EQ(reasons, GetParam().reasons);
    // Each failure given to a box is reported as such, once.
    EXPECT_EQ(given.size(), attached);
    for (std::size_t i : given) EXPECT_EQ(log[i]["event"], "dropped");
}

INSTANTIATE_TEST_SUITE_P(
    Logs, MessageDiagnostics,
    ::testing::Values(
        DiagnosticCase{"BeepBetween",
                       Json::array({Dropped(3, "no boundary"), Beep(3), Box(3)}),
                       {"no boundary"}},
        DiagnosticCase{"LatestFailure",
                       Json::array({Dropped(3, "first"), Dropped(3, "second"), Box(3)}),
                       {"second"}},
        DiagnosticCase{"EarlierStep", Json::array({Dropped(2, "old"), Box(3)}), {""}},
        DiagnosticCase{
            "OtherEventBetween",
            Json::array({Dropped(3, "why"), Json{{"event", "formShown"}, {"step", 3}}, Box(3)}),
            {""}},
        DiagnosticCase{
            "OneFailureOneBox", Json::array({Dropped(3, "why"), Box(3), Box(3)}), {"why", ""}},
        DiagnosticCase{"NoFailure", Json::array({Beep(1), Box(1)}), {""}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvane::host::runner
