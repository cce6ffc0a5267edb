/*
 * End-to-end tests of the korvane program through RunnerFixture. One test runs the probe session
 * from the test data and checks the stdout summary, the pictures written and most of report.json:
 * prompts, local menus, step results, errors, the form shown and the final drawing. Others check a
 * failure a component dropped, the list-commands output, and the usage message with status 2 for
 * wrong arguments. A suite of malformed sessions must each fail with status 1, a message naming
 * the place, and no report.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runner_fixture.h"

namespace korvane::host::runner::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The texts of the report entries of one kind ("prompts", ...) recorded
// during a step.
std::vector<std::string> TextsAt(const Json& entries, int step, const char* field) {
    std::vector<std::string> texts;
    for (const Json& entry : entries) {
        // Entries without a "step" count as step 0. Each matching entry must have the field, or at
        // throws and the test fails with an exception.
        if (entry.value("step", 0) == step) texts.push_back(entry.at(field).get<std::string>());
    }
    return texts;
}

Json PropertyOf(const Json& graphic, const std::string& name) {
    for (const Json& property : graphic.at("properties")) {
        if (property.at("name") == name) return property;
    }
    // A missing property comes back as JSON null, so the comparisons below fail with a readable
    // value instead of throwing.
    return nullptr;
}

using Runner = RunnerFixture;

TEST_F(Runner, SessionDrivesToolsAndReportsWhatHappened) {
    const ProgramRun run = RunSession(fs::path(TEST_DATA_DIR) / "probe_session.json");
    // ASSERT, because every later check reads what this run wrote.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The summary counts agree with the report checked below: 18 steps and 3 errors.
    EXPECT_THAT(run.out, AllOf(HasSubstr("18 steps run, 1 could not be carried out"),
                               HasSubstr("tools started: ToolProbe.Marker, ToolProbe.Broken"),
                               HasSubstr("forms shown: 1 (ProbePage)"), HasSubstr("errors: 3")));
    EXPECT_TRUE(fs::file_size(folder / "out" / "drawing.png") > 0);
    EXPECT_TRUE(fs::exists(folder / "out" / "drawing.svg"));
    EXPECT_TRUE(fs::exists(folder / "out" / "snapshots" / "011-middle.png"));
    Json report = Report();

    // Prompts and menus, each attributed to the step that set it.
    EXPECT_THAT(TextsAt(report["prompts"], 1, "text"), ElementsAre("", "Click to mark"));
    EXPECT_THAT(TextsAt(report["prompts"], 2, "text"), ElementsAre("At 1 1"));
    EXPECT_THAT(TextsAt(report["prompts"], 3, "text"), ElementsAre("", "Marked 2 3"));
    Json& menus = report["localMenus"];
    // Shown, re-sent by "Mark", removed when the broken tool starts, the broken
    // tool's own, removed by the save.
    ASSERT_EQ(menus.size(), 5u);
    EXPECT_EQ(menus[0]["tool"], "ToolProbe.Marker");
    // The item is compared whole, so its disabled, unchecked state is part of the expectation.
    EXPECT_EQ(menus[0]["items"][1], (Json{{"caption", "Never"},
                                          {"prompt", "Never chosen"},
                                          {"enabled", false},
                                          {"checked", false}}));
    // menus[1] is the menu re-sent at step 5, whose first item now reads unchecked.
    EXPECT_EQ(menus[1]["step"], 5);
    EXPECT_EQ(menus[1]["items"][0]["checked"], false);
    EXPECT_EQ(menus[2]["step"], 14);
    EXPECT_EQ(menus[2]["count"], 0);
    EXPECT_EQ(menus[3]["tool"], "ToolProbe.Broken");
    EXPECT_EQ(menus[4]["step"], 17);

    Json& steps = report["steps"];
    // report["steps"] is indexed from 0 while "step" fields count from 1. For example, steps[15]
    // is step 16, the drag that failed because its graphic was deleted and that errors[2] names as
    // "step 16 (drag)".
    ASSERT_EQ(steps.size(), 18u);
    EXPECT_EQ(steps[2]["result"]["handled"], true);
    EXPECT_EQ(steps[3]["result"]["handled"], false);
    EXPECT_EQ(steps[4]["result"]["index"], 0);
    EXPECT_THAT(steps[5]["result"]["refused"].get<std::string>(), HasSubstr("is disabled"));
    EXPECT_EQ(steps[6]["result"]["accepted"], true);
    EXPECT_EQ(steps[11]["result"]["undone"], "Copy");
    EXPECT_THAT(steps[15]["result"]["failed"].get<std::string>(), HasSubstr("was deleted"));
    EXPECT_THAT(TextsAt(report["toolStatus"], 1, "tool"), ElementsAre("ToolProbe.Marker"));

    // Component failures are reported at their step; the session went on.
    Json& errors = report["errors"];
    // Two errors come from components, at steps 14 and 15, and one from the runner itself, at step
    // 16.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0]["step"], 14);
    EXPECT_EQ(errors[0]["source"], "ToolProbe.Broken");
    EXPECT_EQ(errors[0]["description"], "Run failed: Run broke on purpose");
    EXPECT_EQ(errors[1]["step"], 15);
    EXPECT_EQ(errors[2]["source"], "runner");
    EXPECT_THAT(errors[2]["description"].get<std::string>(), HasSubstr("step 16 (drag)"));

    // The page's form: shown with the graphic's value, pictured, closed.
    ASSERT_EQ(report["forms"].size(), 1u);
    EXPECT_EQ(report["forms"][0]["form"], "ProbePage");
    EXPECT_EQ(report["forms"][0]["step"], 7);
    // The picture field is a path relative to the out folder.
    EXPECT_TRUE(fs::file_size(folder / "out" / report["forms"][0]["picture"].get<std::string>()) >
                0);
    EXPECT_EQ(report["unusedDialogScripts"], 0);

    // The final drawing, children and all.
    Json& drawing = report["drawing"];
    EXPECT_THAT(drawing["properties"],
                Contains(Json{{"name", "LinearUnitName"}, {"type", "string"}, {"value", "mm"}}));
    EXPECT_THAT(drawing["properties"],
                Contains(Json{{"name", "Scale"}, {"type", "double"}, {"value", 2.0}}));
    // Five graphics remain because the copy was undone at step 12 (steps[11] reports "undone":
    // "Copy"), and the mark of step 3 is last.
    ASSERT_EQ(drawing["graphics"].size(), 5u);  // the copy was undone; the mark stays
    Json& plate = drawing["graphics"][0];
    EXPECT_EQ(plate["name"], "Plate");
    EXPECT_EQ(plate["closed"], true);
    EXPECT_EQ(PropertyOf(plate, "PenColor"),
              (Json{{"name", "PenColor"}, {"type", "32-bit integer"}, {"value", 255}}));
    // Compared whole, so penDown and z are part of the expected vertex.
    EXPECT_EQ(plate["vertices"][5], (Json{{"x", 1.0}, {"y", 1.0}, {"z", 0.0}, {"penDown", false}}));
    EXPECT_EQ(drawing["graphics"][1]["skip"], true);
    Json& probe = drawing["graphics"][2];
    EXPECT_EQ(probe["regenMethod"], "ToolProbe.Page");
    EXPECT_EQ(PropertyOf(probe, "Size")["value"], 2.5);
    EXPECT_EQ(probe["children"][0]["circle"]["axisPoint"]["x"], 10.5);
    Json& data = drawing["graphics"][3]["children"][1];
    EXPECT_EQ(data["type"], "DATA");
    EXPECT_EQ(PropertyOf(data, "Plate"),
              (Json{{"name", "Plate"}, {"type", "32-bit integer"}, {"value", plate["id"]}}));
    const Json& mark = drawing["graphics"].back();  // made by the click of step 3
    EXPECT_EQ(mark.at("type"), "GRAPHIC");
    ASSERT_EQ(mark.at("vertices").size(), 1u);
    // The mark's single vertex matches step 3's prompt "Marked 2 3"; it is compared within 1e-9
    // rather than exactly.
    EXPECT_NEAR(mark.at("vertices").at(0).at("x").get<double>(), 2, 1e-9);
    EXPECT_NEAR(mark.at("vertices").at(0).at("y").get<double>(), 3, 1e-9);
    // The selection is written as a list of ids, here only that of graphic 1.
    EXPECT_EQ(drawing["selection"], Json::array({drawing["graphics"][1]["id"]}));
}

TEST_F(Runner, ReportsTheFailuresThatComponentsDropped) {
    const ProgramRun run = RunSession(WriteSession(R"({"steps": [
        {"do": "start", "progId": "ToolProbe.Broken"},
        {"do": "move", "at": [1, 1]}]})"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out,
                AllOf(HasSubstr("failures dropped by components: 1"),
                      HasSubstr("[step 2] ToolProbe, MouseMove: MouseMove broke on purpose")));
    Json report = Report();
    ASSERT_EQ(report["droppedFailures"].size(), 1u);
    const Json& dropped = report["droppedFailures"][0];
    EXPECT_EQ(dropped["step"], 2);
    EXPECT_EQ(dropped["event"], "dropped");
    EXPECT_EQ(dropped["source"], "ToolProbe");
    EXPECT_EQ(dropped["during"], "MouseMove");
    EXPECT_EQ(dropped["text"], "MouseMove broke on purpose");
    // The same entry also appears, field for field, in the userInterface log.
    EXPECT_THAT(report["userInterface"], Contains(dropped));
    // Dropping is what the tool promised: no error.
    EXPECT_THAT(TextsAt(report["errors"], 2, "description"), IsEmpty());
}

TEST_F(Runner, ListsTheCommandsOfItsComponents) {
    // list-commands needs only the components. Each command is printed with its tool's progId in
    // parentheses, one per line, in the order shown.
    const ProgramRun run = Korvane({"list-commands", "--components", TOOL_PROBE_DIR});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "AddOns|Probe|Marker  (ToolProbe.Marker)\nAddOns|Probe|Broken  (ToolProbe.Broken)\n");
}

TEST_F(Runner, WrongUseShowsHowToUseIt) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"run", "a.json"}, {"run", "--out"}, {"fly"}, {"--nope"}}) {
        const ProgramRun run = Korvane(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_THAT(run.err, HasSubstr("usage: korvane run SESSION.json --out DIR"));
    }
}

struct MalformedCase {
    const char* name;
    const char* session;  // null: the session file does not exist
    const char* message;
};

// gtest finds this PrintTo by argument-dependent lookup and prints the case name instead of the
// struct's bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class MalformedSession : public RunnerFixture,
                         public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedSession, FailsNamingThePlaceBeforeAnyStep) {
    // For a null session nothing is written, so missing.json does not exist in the fresh folder.
    const fs::path file =
        GetParam().session != nullptr ? WriteSession(GetParam().session) : folder / "missing.json";
    const ProgramRun run = RunSession(file);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr(GetParam().message));
    // Every message carries the program's "korvane: " prefix.
    EXPECT_THAT(run.err, HasSubstr("korvane: "));
    // Only report.json is checked to be absent, not the out folder itself.
    EXPECT_FALSE(fs::exists(folder / "out" / "report.json"));
}

// In BadJson, column 13 is the } that tries to close the open list. ImpossibleGeometry gives only
// the prefix "graphic 1 (curve): ", so any reason after it passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedSession,
    ::testing::Values(
        MalformedCase{"MissingFile", nullptr, "missing.json: there is no such session file"},
        MalformedCase{"BadJson", R"({"steps": [ })",
                      "session.json: line 1, column 13: not valid JSON"},
        MalformedCase{"NotAnObject", R"([])", "session: must be a JSON object"},
        MalformedCase{"UnknownTopLevelField", R"({"step": []})", "unknown field \"step\""},
        MalformedCase{"UnknownStep", R"({"steps": [{"do": "start", "progId": "ToolProbe.Marker"},
                                                    {"do": "jump"}]})",
                      "step 2: unknown step kind \"jump\""},
        MalformedCase{"StepWithoutKind", R"({"steps": [{"at": [1, 2]}]})",
                      "step 1: \"do\" is missing"},
        MalformedCase{"MissingField", R"({"steps": [{"do": "click"}]})",
                      "step 1 (click): \"at\" is missing"},
        MalformedCase{"WrongFieldType", R"({"steps": [{"do": "click", "at": [1]}]})",
                      "step 1 (click): \"at\" must be a point [x, y]"},
        MalformedCase{"MisspeltField", R"({"graphics": [{"kind": "circle", "center": [0, 0],
                                                           "radius": 1}]})",
                      "graphic 1 (circle): unknown field \"center\""},
        MalformedCase{"UnknownGraphicKind",
                      R"({"graphics": [{"kind": "line", "from": [0, 0], "to": [1, 0]},
                                       {"kind": "group", "children": [{"kind": "blob"}]}]})",
                      "graphic 2.1: unknown graphic kind \"blob\""},
        MalformedCase{"ImpossibleGeometry",
                      R"({"graphics": [{"kind": "curve", "through": [[0, 0]]}]})",
                      "graphic 1 (curve): "},
        MalformedCase{"UnregisteredRegenMethod",
                      R"({"graphics": [{"kind": "parametric", "progId": "Nope.Regen"}]})",
                      "graphic 1 (parametric): no component is registered as \"Nope.Regen\""},
        MalformedCase{"UnknownCommand", R"({"steps": [{"do": "start", "command": "AddOns|Nope"}]})",
                      "step 1 (start): no tool declares the command \"AddOns|Nope\""},
        MalformedCase{"UnknownProgId", R"({"steps": [{"do": "start", "progId": "Nope.Tool"}]})",
                      "step 1 (start): no component is registered as \"Nope.Tool\""},
        MalformedCase{"ClassThatIsNoTool",
                      R"({"steps": [{"do": "start", "progId": "ToolProbe.Page"}]})",
                      "step 1 (start): \"ToolProbe.Page\" is registered but is not a tool"},
        MalformedCase{"UndefinedReference", R"({"steps": [{"do": "delete", "graphic": "x"}]})",
                      "step 1 (delete): no graphic has the reference \"x\""},
        MalformedCase{"ReferenceUsedTwice",
                      R"({"graphics": [{"kind": "point", "ref": "a", "at": [0, 0]},
                                       {"kind": "point", "ref": "a", "at": [1, 0]}]})",
                      "graphic 2 (point): the reference \"a\" is already used by graphic 1"},
        MalformedCase{"BadPropertyValue",
                      R"({"graphics": [{"kind": "point", "at": [0, 0],
                                        "properties": {"PenColor": [1]}}]})",
                      "graphic 1 (point): the value of \"PenColor\" must be a number"},
        MalformedCase{"IdOfUnknownGraphic",
                      R"({"graphics": [{"kind": "point", "at": [0, 0],
                                        "properties": {"BeamID": {"idOf": "beam"}}}]})",
                      "graphic 1 (point): no graphic has the reference \"beam\""},
        MalformedCase{"BadDialogScript",
                      R"({"dialogs": [{"form": "ProbePage", "actions": [{"set": "Size"}]}]})",
                      "dialogs: script 1, action 1"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvane::host::runner::testing
