// Hostile and degenerate sessions, each the smallest file that shows the
// problem: the run ends with the status and the message expected, and
// nothing that is not a number reaches the report.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "runner_fixture.h"

namespace korvane::host::runner::testing {
namespace {

using ::testing::HasSubstr;

// A start step for the probe tool, spliced into the sessions that then click or move.
constexpr const char* kStartTool = R"({"do": "start", "progId": "ToolProbe.Marker"})";

// One row of the suite: the name becomes the test name, and the session is built afresh each time
// the test runs. The name must be unique and hold only letters, digits and underscores, because
// the suite's name generator hands it unchanged to gtest as the parameter name.
struct HostileCase {
    const char* name;
    std::function<std::string()> session;
    // 1: the session is refused before anything is written; 0: it runs, and
    // the message is among the report's errors.
    int exitCode;
    // Matched as a substring: of stderr when exitCode is 1, or of the report's error descriptions
    // when it is 0. The empty string matches anything, so a row with "" checks only the status and
    // the number rule.
    const char* message;
};

// Every error description of the report, one per line.
std::string ErrorTexts(const Json& report) {
    // Each description ends with a newline, so a message without a newline can only match inside
    // one description, never across two.
    std::string texts;
    for (const Json& error : report.at("errors")) {
        texts += error.at("description").get<std::string>() + "\n";
    }
    return texts;
}

class HostileSession : public RunnerFixture, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileSession, EndsWithItsStatusAndMessage) {
    // The session text goes to session.json in the fixture's folder, and the run writes its output
    // to folder/out.
    const ProgramRun run = RunSession(WriteSession(GetParam().session()));
    // ASSERT, so a wrong status stops the test here; stderr is printed to show why.
    ASSERT_EQ(run.exitCode, GetParam().exitCode) << run.err;
    if (GetParam().exitCode != 0) {
        EXPECT_THAT(run.err, HasSubstr(GetParam().message));
        // A refused session must not even create the output folder, let alone a partial report.
        EXPECT_FALSE(fs::exists(folder / "out"));
        return;
    }
    const std::string text = ReadText(folder / "out" / "report.json");
    EXPECT_THAT(ErrorTexts(Json::parse(text)), HasSubstr(GetParam().message));
    // Checked on the raw text, not the parsed JSON: the JSON library writes a non-finite double as
    // null, so the problem shows only in the text. Any literal null fails the case, whatever
    // produced it.
    for (const char* notANumber : {"NaN", "Infinity", "null"}) {
        EXPECT_THAT(text, ::testing::Not(HasSubstr(notANumber)));
    }
}

std::string Fixed(const char* text) {
    return text;
}

std::string Repeated(const std::string& text, int times) {
    std::string all;
    // A count of 0 or less gives the empty string.
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// Groups nested `depth` deep around one point.
std::string NestedGroups(int depth) {
    // Each group adds two levels, an object and its children list. Worked: at depth 120, the outer
    // object and "graphics" list (2), plus 240 for the groups, plus the point object and its "at"
    // list, make 244 levels, within 256. Depth 5000 makes 10004.
    return R"({"graphics": [)" + Repeated(R"({"kind": "group", "children": [)", depth) +
           R"({"kind": "point", "at": [0, 0]})" + Repeated("]}", depth) + "]}";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSession,
    ::testing::Values(
        HostileCase{"DraggedPastTheCoordinateRange",
                    [] {
                        // The first drag moves the line by 1e308. The second adds another 1e308,
                        // and 2e308 overflows a double to infinity, so step 2 is the one reported
                        // while the run still ends with status 0.
                        return Fixed(R"({"graphics": [{"kind": "line", "ref": "a",
                                                        "from": [0, 0], "to": [1, 0]}],
                                         "steps": [{"do": "drag", "graphic": "a", "by": [1e308, 0]},
                                                   {"do": "drag", "graphic": "a", "by": [1e308, 0]}]})");
                    },
                    0, "step 2 (drag): moving a graphic needs coordinates within"},
        HostileCase{"CopiedPastTheCoordinateRange",
                    [] {
                        // Both copies are taken from the same line "a"; the row expects the first
                        // to pass and the second, by -1e308, to be the one reported.
                        return Fixed(R"({"graphics": [{"kind": "line", "ref": "a",
                                                        "from": [0, 0], "to": [1, 0]}],
                                         "steps": [{"do": "copy", "graphic": "a", "by": [1e308, 0]},
                                                   {"do": "copy", "graphic": "a", "by": [-1e308, 0]}]})");
                    },
                    0, "step 2 (copy): copying needs coordinates within"},
        HostileCase{"ClickOffAnyScreen",
                    [] {
                        // The point is echoed in the expected text in E+308 form. Status 0: the
                        // mapping failure becomes an error of step 2 and the session goes on.
                        return std::string(R"({"steps": [)") + kStartTool +
                               R"(, {"do": "click", "at": [1e308, 1e308]}]})";
                    },
                    0,
                    "step 2 (click): View.WorldToScreen: the point (1E+308, 1E+308) lies too far"},
        HostileCase{"ViewCentredFarAway",
                    [] {
                        // With the view centred at x = 1e308 and 1 high, the origin lies about
                        // 1e308 view heights off-centre, so moving to [0, 0] fails in the same
                        // world-to-screen mapping.
                        return std::string(R"({"view": {"centre": [1e308, 0], "height": 1},
                                                "steps": [)") +
                               kStartTool + R"(, {"do": "move", "at": [0, 0]}]})";
                    },
                    0, "step 2 (move): View.WorldToScreen"},
        HostileCase{"CircleTooLargeForTheDrawing",
                    [] {
                        // Unlike the step failures above, this is refused with status 1 while the
                        // drawing is built, before anything is written.
                        return Fixed(R"({"graphics": [{"kind": "circle", "centre": [0, 0],
                                                        "radius": 1e308}]})");
                    },
                    1, "graphic 1 (circle): a circle needs coordinates within"},
        HostileCase{"DeepListInTheDescription",
                    [] {
                        // Worked: the text before the lists, {"description": , is 16 characters,
                        // so the k-th [ sits at column 16 + k. The enclosing object is level 1, so
                        // the 256th [, at column 272, opens level 257, the first past the limit.
                        return R"({"description": )" + Repeated("[", 100000) +
                               Repeated("]", 100000) + "}";
                    },
                    1, "session.json: line 1, column 272: too deeply nested"},
        HostileCase{"DeeplyNestedGroups", [] { return NestedGroups(5000); }, 1,
                    "too deeply nested: objects and lists nest at most 256 levels deep"},
        HostileCase{"GroupsNestedWithinTheLimit", [] { return NestedGroups(120); }, 0, ""},
        HostileCase{
            "KeyGivenTwice",
            [] {
                // Column 72 falls on the closing quote of the second "radius" key, so the
                // duplicate key is what is reported rather than the negative value it carries.
                return Fixed(
                    R"({"graphics": [{"kind": "circle", "centre": [0, 0], "radius": 1, "radius": -1}]})");
            },
            1, "session.json: line 1, column 72: the key \"radius\" is given twice"},
        HostileCase{"NegativeRadius",
                    [] {
                        return Fixed(R"({"graphics": [{"kind": "arc", "centre": [0, 0],
                                         "radius": -1, "start": 0, "end": 1}]})");
                    },
                    1, "graphic 1 (arc): \"radius\" must not be negative"},
        HostileCase{"NegativeWidth",
                    [] {
                        // "1.1" in the expected text is the first child of graphic 1: nested
                        // graphics are numbered by their path.
                        return Fixed(R"({"graphics": [{"kind": "group", "children": [
                                         {"kind": "curve", "through": [[0, 0], [1, 1]],
                                          "cosmeticWidth": -0.5}]}]})");
                    },
                    1, "graphic 1.1 (curve): \"cosmeticWidth\" must not be negative"},
        HostileCase{"NumberTooLarge",
                    [] { return Fixed(R"({"graphics": [{"kind": "point", "at": [1e400, 0]}]})"); },
                    1, "session.json: line 1, column 44: the number 1e400 is out of range"},
        HostileCase{"PropertyWithoutName",
                    [] {
                        // An empty key is refused as a property name, here on a graphic and in the
                        // next row on the drawing; the message names the owner.
                        return Fixed(R"({"graphics": [{"kind": "point", "at": [0, 0],
                                                        "properties": {"": 1}}]})");
                    },
                    1, "graphic 1 (point): a property needs a name"},
        HostileCase{"DrawingPropertyWithoutName",
                    [] { return Fixed(R"({"drawing": {"properties": {"": 1}}})"); }, 1,
                    "drawing: a property needs a name"},
        HostileCase{"EmptyFile", [] { return std::string(); }, 1,
                    "session.json: line 1, column 1: not valid JSON"},
        HostileCase{"CurveThroughAFarPoint",
                    [] {
                        // All four points are finite, so the non-finite numbers the message names
                        // arise while the closed curve is built through them, not from the input.
                        return Fixed(R"({"graphics": [{"kind": "curve", "closed": true,
                                         "through": [[0, 0], [1, 1], [2, 0], [0, -1e300]]}]})");
                    },
                    1, "graphic 1 (curve): Vertices.Add needs finite numbers"}),
    [](const auto& row) { return std::string(row.param.name); });

// What is refused only once the drawing is built (an unknown start command,
// a curve through one point) still leaves an earlier run's output alone.
TEST_F(RunnerFixture, RefusedSessionLeavesTheEarlierOutputAlone) {
    // The output folder is filled first with a report and a form picture, as an earlier run would
    // have left them.
    const fs::path out = folder / "out";
    fs::create_directories(out / "forms");
    std::ofstream(out / "report.json") << "{}";
    std::ofstream(out / "forms" / "001-Form1.png") << "picture";
    // One session names a command no tool declares, the other a curve through a single point; each
    // must end with status 1.
    for (const char* session : {R"({"steps": [{"do": "start", "command": "AddOns|Nope"}]})",
                                R"({"graphics": [{"kind": "curve", "through": [[0, 0]]}]})"}) {
        const ProgramRun run = RunSession(WriteSession(session));
        EXPECT_EQ(run.exitCode, 1) << session;
        // Both files must still hold exactly what was written above, after each of the two runs.
        EXPECT_EQ(ReadText(out / "report.json"), "{}");
        EXPECT_EQ(ReadText(out / "forms" / "001-Form1.png"), "picture");
    }
}

}  // namespace
}  // namespace korvane::host::runner::testing
