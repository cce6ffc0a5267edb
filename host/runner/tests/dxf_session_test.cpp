/*
 * Runs the korvane program on sessions that import a DXF drawing and checks its console text, its
 * report and the files it writes. DxfSession keeps each session file and its drawing in a folder
 * of the test's own and runs the program with its output in folder/out; the tests then read that
 * run's report through Report. ReadBack imports a written file into a fresh Application to count
 * graphics per layer. AuditedByEzdxf, when the build found a Python with ezdxf, has an outside
 * reader check the same file. The parametrised suites cover export targets and malformed drawings
 * or sessions, each checked for its message and for what the run leaves in the output folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <set>

#include "host/dxf/dxf_import.h"
#include "host/model/application.h"
#include "host_model/host_error.h"
#include "runner_fixture.h"

// Sessions over a DXF drawing: the import before the session's graphics,
// graphics named by handle and by layer, the export of the final drawing,
// and the DXF files that end a run before it writes anything.

namespace korvane::host::runner::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The example drawing: a plate (handle 33, layer "Plate") with six bolt
// holes (34 to 39, "Bolt holes"), the labels 3A and 4B ("Labels") and an
// I-section of twelve lines and four arcs (3B to 4A, "I-section"), in
// millimetres.
const fs::path kPlan = fs::path(EXAMPLES_DIR) / "dxf" / "plan.dxf";

// Looks the property up by name in the graphic's "properties" array. A name that is not there
// gives JSON null rather than throwing, so a comparison with an expected value fails as a mismatch
// instead of ending the test.
Json PropertyValueOf(const Json& graphic, const std::string& name) {
    for (const Json& property : graphic.at("properties")) {
        if (property.at("name") == name) return property.at("value");
    }
    return nullptr;
}

// Scans the final drawing's graphics for the one whose "id" equals id. The pointer refers into
// report, so report must outlive it. Null means no graphic has that ID, for instance one a step
// deleted.
const Json* GraphicWithId(const Json& report, const Json& id) {
    for (const Json& graphic : report.at("drawing").at("graphics")) {
        if (graphic.at("id") == id) return &graphic;
    }
    return nullptr;
}

// A DXF file read back by the DXF library into a drawing of its own.
struct ReadBack {
    // The component factory throws a HostError for every ProgID asked of it, so the read-back runs
    // with no component available.
    explicit ReadBack(const fs::path& file)
        : application(Application::Create([](const std::string& progId) -> ComPtr<IUnknown> {
              throw HostError("no component " + progId + " here");
          })),
          result(dxf::ImportDxf(file, *application->ActiveHostDrawing())) {}
    // Closes the application the import drew into. Copying is deleted, so only one ReadBack ever
    // closes a given application.
    ~ReadBack() { application->Close(); }
    ReadBack(const ReadBack&) = delete;
    ReadBack& operator=(const ReadBack&) = delete;

    // Counts the graphics the import put on a layer. A layer absent from graphicsByLayer counts 0,
    // which is how a test checks that Labels is left empty.
    std::size_t OnLayer(const std::string& layer) const {
        const auto found = result.graphicsByLayer.find(layer);
        return found == result.graphicsByLayer.end() ? 0 : found->second.size();
    }

    // Declared before result because members initialise in declaration order, and result's
    // initialiser reads this application's active drawing.
    std::shared_ptr<Application> application;
    dxf::ImportResult result;
};

// The audit of an independent DXF reader and the entity types it finds per
// layer; nothing when no Python with ezdxf was found at configure time.
struct Audit {
    // The audit's errors and its own repairs, as the reader printed them; callers expect both
    // empty. typesByLayer uses a multiset so repeated types keep their count, e.g. four ARC
    // entries on I-section.
    Json errors;
    Json fixes;
    std::map<std::string, std::multiset<std::string>> typesByLayer;
};

// Without KORVANE_EZDXF_PYTHON it returns nothing, and callers skip the rest of their test.
// Otherwise it runs the reader script on the file through a shell, gathers all of its standard
// output and parses it as one JSON object holding "audit" and "entities".
std::optional<Audit> AuditedByEzdxf(const fs::path& file) {
#ifndef KORVANE_EZDXF_PYTHON
    (void)file;
    return std::nullopt;
#else
    const std::string command = ShellQuoted(KORVANE_EZDXF_PYTHON) + " " +
                                ShellQuoted(KORVANE_DXF_READER_SCRIPT) + " " +
                                ShellQuoted(file.string());
    // pclose is the deleter, so the pipe is closed on the normal return and also when parse or
    // at() throws.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("the reader could not be started");
    std::string output;
    // fgets reads at most 4095 characters per call, so a long line arrives in pieces that are
    // appended here in order.
    for (char buffer[4096]; std::fgets(buffer, sizeof buffer, pipe.get());) output += buffer;
    const Json read = Json::parse(output);
    Audit audit{read.at("audit").at("errors"), read.at("audit").at("fixes"), {}};
    for (const Json& entity : read.at("entities")) {
        // The layer name becomes the map key; a layer is created on its first entity.
        audit.typesByLayer[entity.at("layer")].insert(entity.at("type").get<std::string>());
    }
    return audit;
#endif
}

// Sessions in a folder of their own, with their DXF drawing below it, so
// that the drawing is found against the session file and not the current
// folder.
class DxfSession : public RunnerFixture {
  protected:
    // Creates sessions/drawings up front, so that Drawing and PlanDrawing can write into it and a
    // session can name drawings/plan.dxf relative to its own file.
    DxfSession() { fs::create_directories(sessions / "drawings"); }

    // Each call overwrites the same session.json, so a test holds one session at a time.
    fs::path Session(const std::string& text) {
        const fs::path file = sessions / "session.json";
        std::ofstream(file) << text;
        return file;
    }
    // Binary mode writes the bytes exactly as given, with no line-end translation, which the
    // Binary and Truncated cases rely on.
    void Drawing(const std::string& bytes) {
        std::ofstream(sessions / "drawings" / "plan.dxf", std::ios::binary) << bytes;
    }
    // copy_file with default options throws if the target exists, so a test calls this at most
    // once.
    void PlanDrawing() { fs::copy_file(kPlan, sessions / "drawings" / "plan.dxf"); }

    // Runs the program with folder/out as the output folder and TOOL_PROBE_DIR as the component
    // folder unless another is given. extra goes after the fixed arguments, e.g. {"--dxf", path}.
    ProgramRun Run(const fs::path& session, const std::vector<std::string>& extra = {},
                   const std::string& components = TOOL_PROBE_DIR) {
        std::vector<std::string> arguments{"run",          session.string(),
                                           "--out",        (folder / "out").string(),
                                           "--components", components};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return Korvane(arguments);
    }

    // Uses the base fixture's folder, which exists by now because base classes are constructed
    // before this member.
    fs::path sessions = folder / "sessions";
};

TEST_F(DxfSession, ImportsTheDrawingFirstAndNamesItsGraphicsByHandleAndByLayer) {
    PlanDrawing();
    // Handles are spelt several ways: "3a", "3A" and "004B" name entities 3A and 4B, as the
    // results below show. Handles therefore match as numbers, not as text. A layer index of -1
    // counts from the end, so LastHole is hole 39, the last of the six.
    const ProgramRun run = Run(Session(R"({
        "drawing": {"dxf": "drawings/plan.dxf", "properties": {"LinearUnitName": "cm"}},
        "graphics": [{"kind": "point", "ref": "tag", "at": [0, -50], "properties": {
            "Plate": {"idOf": {"dxf": "33"}},
            "LastHole": {"idOf": {"dxf": {"layer": "Bolt holes", "index": -1}}}}}],
        "steps": [
            {"do": "setProperty", "graphic": {"dxf": "33"}, "name": "PenColor", "value": 255},
            {"do": "drag", "graphic": {"dxf": {"layer": "Bolt holes", "index": 0}}, "by": [0, 5]},
            {"do": "delete", "graphic": {"dxf": "3a"}},
            {"do": "select", "graphics": [{"dxf": "004B"},
                                          {"dxf": {"layer": "I-section", "index": -1}}]},
            {"do": "drag", "graphic": {"dxf": "3A"}, "by": [1, 1]},
            {"do": "drag", "graphic": {"dxf": {"layer": "Labels", "index": 1}}, "by": [1, 1]}]})"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // "26 set up" is the 25 imported graphics plus the session's point. The import line still says
    // mm even though the session's properties later set LinearUnitName to cm.
    EXPECT_THAT(run.out,
                AllOf(HasSubstr("6 steps run, 1 could not be carried out"),
                      HasSubstr("graphics: 26 set up"),
                      HasSubstr("  DXF import: " + (sessions / "drawings/plan.dxf").string() +
                                ": 25 graphics, unit mm; skipped: none; warnings: 0\n")));
    const Json report = Report();
    const Json& imported = report.at("dxf").at("import");
    EXPECT_EQ(imported.at("unit"), "mm");
    EXPECT_THAT(imported.at("skipped"), IsEmpty());
    EXPECT_THAT(imported.at("warnings"), IsEmpty());
    EXPECT_FALSE(report.at("dxf").contains("export"));
    // The graphics made, in the file's order, with their entities' handles.
    std::map<std::string, Json> handles;
    for (const Json& graphic : imported.at("graphics"))
        handles[graphic.at("handle")] = graphic.at("id");
    ASSERT_EQ(handles.size(), 25u);
    EXPECT_EQ(imported.at("graphics").front().at("handle"), "33");
    EXPECT_EQ(imported.at("graphics").back().at("handle"), "4B");

    // The file's graphics come before the session's, which can name them.
    const Json& graphics = report.at("drawing").at("graphics");
    // 25 = 25 imported + 1 point − 1 deleted label.
    ASSERT_EQ(graphics.size(), 25u);  // the label 3A was deleted
    const Json& tag = graphics.back();
    // The test expects the session's point, made after the import, to have an ID above that of 4B,
    // the last imported graphic.
    EXPECT_GT(tag.at("id"), handles.at("4B"));
    EXPECT_EQ(PropertyValueOf(tag, "Plate"), handles.at("33"));
    EXPECT_EQ(PropertyValueOf(tag, "LastHole"), handles.at("39"));
    const Json* plate = GraphicWithId(report, handles.at("33"));
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->at("type"), "KRV50Polyline");
    EXPECT_EQ(plate->at("layer"), "Plate");
    EXPECT_EQ(PropertyValueOf(*plate, "PenColor"), 255);
    const Json* hole = GraphicWithId(report, handles.at("34"));
    ASSERT_NE(hole, nullptr);
    // Hole 34 is index 0 on Bolt holes, which step 2 dragged by [0, 5]. Its centre y of 55
    // therefore means it was 50 before the drag.
    EXPECT_NEAR(hole->at("circle").at("centre").at("y").get<double>(), 55, 1e-12);

    // The session's own properties are written over the file's unit.
    EXPECT_THAT(report.at("drawing").at("properties"),
                Contains(Json{{"name", "LinearUnitName"}, {"type", "string"}, {"value", "cm"}}));

    const Json& steps = report.at("steps");
    // steps is indexed from 0, so steps[2] is the session's step 3, the delete given as "3a".
    EXPECT_EQ(steps[2].at("result").at("deleted"), Json::array({handles.at("3A")}));
    EXPECT_EQ(steps[3].at("result").at("selected"),
              Json::array({handles.at("4B"), handles.at("4A")}));
    // A deleted graphic stays named and is reported gone; positions on a
    // layer are those of the file, so the other label keeps index 1.
    EXPECT_THAT(
        steps[4].at("result").at("failed").get<std::string>(),
        HasSubstr("the DXF entity \"3A\" (ID " + handles.at("3A").dump() + ") was deleted"));
    // Index 1 on Labels still resolves to 4B after 3A is deleted, because positions stay as the
    // import made them.
    EXPECT_EQ(steps[5].at("result").at("graphic"), handles.at("4B"));
}

TEST_F(DxfSession, ReportsTheEntitiesItSkippedAndWhy) {
    fs::copy_file(fs::path(KORVANE_DXF_FIXTURES) / "unsupported.dxf",
                  sessions / "drawings" / "plan.dxf");
    const ProgramRun run = Run(Session(R"({"drawing": {"dxf": "drawings/plan.dxf"}})"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Two graphics were made, and each skipped entity type is named once, in sorted order here.
    // The report below counts the skips per type instead.
    EXPECT_THAT(run.out, HasSubstr(": 2 graphics, unit mm; skipped: 3DFACE, 3DSOLID, DIMENSION, "
                                   "IMAGE, LEADER, LINE, MESH, RAY, XLINE; warnings: 1\n"));
    const Json imported = Report().at("dxf").at("import");
    EXPECT_EQ(imported.at("skipped").at("3DSOLID"), 1);
    // LINE is among the skipped types only because this one lies in paper space; that is also the
    // source of the single warning.
    EXPECT_EQ(imported.at("skipped").at("LINE"), 1);  // the one in paper space
    ASSERT_EQ(imported.at("warnings").size(), 1u);
    EXPECT_THAT(imported.at("warnings")[0].get<std::string>(), HasSubstr("paper-space"));
}

// One export target: where the session field and the command line ask for the DXF, which file the
// run must write, and which it must not. A null field leaves that source out.
struct ExportCase {
    const char* name;
    // The session's "export", or null.
    const char* sessionField;
    // --dxf, against the test's folder, or null.
    const char* commandLine;
    // The file written, against the test's folder.
    const char* written;
    // A file not written, or null.
    const char* notWritten;
};

// Lets gtest print the case's name in failure messages instead of the struct's raw bytes.
void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.name;
}

class DxfExport : public DxfSession, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(DxfExport, WritesTheFinalDrawingThatReadersReadBack) {
    PlanDrawing();
    const ExportCase& c = GetParam();
    // The JSON object is left open here. The closing brace is added when the run starts, after the
    // optional "export" field is appended.
    std::string session = R"({
        "drawing": {"dxf": "drawings/plan.dxf"},
        "graphics": [{"kind": "circle", "centre": [150, -60], "radius": 10}],
        "steps": [{"do": "delete", "graphics": [{"dxf": "3A"}, {"dxf": "4B"}]}])";
    if (c.sessionField != nullptr) {
        session += R"(, "export": {"dxf": ")" + std::string(c.sessionField) + "\"}";
    }
    std::vector<std::string> extra;
    // The --dxf path is made against the test folder. In the second case it wins over the session
    // field, whose out/result.dxf must not appear.
    if (c.commandLine != nullptr) extra = {"--dxf", (folder / c.commandLine).string()};
    const ProgramRun run = Run(Session(session + "}"), extra);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const fs::path written = folder / c.written;
    // 24 entities: 25 imported, minus labels 3A and 4B, plus the session's circle. There are 4
    // layers because Labels is left empty. The second substring is the written file's line in the
    // run's list of files.
    EXPECT_THAT(run.out, AllOf(HasSubstr("  DXF export: " + written.generic_string() +
                                         ": 24 entities on 4 layers; warnings: 0\n"),
                               HasSubstr(" " + written.generic_string() + "\n")));
    if (c.notWritten != nullptr) {
        EXPECT_FALSE(fs::exists(folder / c.notWritten));
    }
    const Json exported = Report().at("dxf").at("export");
    EXPECT_EQ(exported.at("file"), written.generic_string());
    // 1 + 6 + 16 + 1 = 24; the session's circle lands on layer "0".
    EXPECT_EQ(exported.at("entitiesByLayer"),
              (Json{{"0", 1}, {"Bolt holes", 6}, {"I-section", 16}, {"Plate", 1}}));

    // The session's circle joins the file's graphics; the deleted labels
    // are gone.
    const ReadBack read(written);
    EXPECT_EQ(read.result.graphics.size(), 24u);
    EXPECT_EQ(read.result.unitName, "mm");
    EXPECT_EQ(read.OnLayer("Plate"), 1u);
    EXPECT_EQ(read.OnLayer("Bolt holes"), 6u);
    EXPECT_EQ(read.OnLayer("I-section"), 16u);
    EXPECT_EQ(read.OnLayer("0"), 1u);
    EXPECT_EQ(read.OnLayer("Labels"), 0u);

    // GTEST_SKIP marks the test skipped rather than failed; every check above it has already run.
    std::optional<Audit> audit = AuditedByEzdxf(written);
    if (!audit) GTEST_SKIP() << "no Python with ezdxf was found when the tests were configured";
    EXPECT_THAT(audit->errors, IsEmpty());
    EXPECT_THAT(audit->fixes, IsEmpty());
    // Multiset equality checks both the type and the count: layer "0" holds exactly one CIRCLE,
    // the session's.
    EXPECT_EQ(audit->typesByLayer["0"], (std::multiset<std::string>{"CIRCLE"}));
    // The I-section's twelve lines and four arcs come back as LINE and ARC entities, not merged
    // into other types.
    EXPECT_EQ(audit->typesByLayer["I-section"].count("ARC"), 4u);
    EXPECT_EQ(audit->typesByLayer["I-section"].count("LINE"), 12u);
}

// The lambda names each instance after its case, so a failure reads as
// .../DxfExport.WritesTheFinalDrawingThatReadersReadBack/SessionFieldInTheOutputFolder.
INSTANTIATE_TEST_SUITE_P(
    Targets, DxfExport,
    ::testing::Values(ExportCase{"SessionFieldInTheOutputFolder", "dxf/result.dxf", nullptr,
                                 "out/dxf/result.dxf", nullptr},
                      ExportCase{"CommandLineInPlaceOfTheSessionField", "result.dxf", "cli.dxf",
                                 "cli.dxf", "out/result.dxf"},
                      // The output folder does not exist before the run.
                      ExportCase{"CommandLineIntoTheOutputFolder", nullptr, "out/dxf/cli.dxf",
                                 "out/dxf/cli.dxf", nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DxfSession, ExportThatCannotBeWrittenFailsTheRunOnceTheReportIsWritten) {
    PlanDrawing();
    // A folder where the export would go: the file cannot take its place.
    fs::create_directories(folder / "out" / "result.dxf");
    // Because a directory sits at the export path, the write can only fail after the session has
    // run. The run exits 1, records one error in phase "exit" from "runner", and leaves the
    // directory as it was.
    const ProgramRun run = Run(
        Session(R"({"drawing": {"dxf": "drawings/plan.dxf"}, "export": {"dxf": "result.dxf"}})"));
    EXPECT_EQ(run.exitCode, 1);
    const std::string file = (folder / "out" / "result.dxf").generic_string();
    EXPECT_THAT(run.err, HasSubstr("korvane: " + file + ": "));
    EXPECT_THAT(run.out, AllOf(HasSubstr("  DXF export: " + file + ": failed (see the errors)\n"),
                               HasSubstr("errors: 1"), Not(HasSubstr(" " + file + "\n"))));
    const Json report = Report();
    EXPECT_THAT(report.at("dxf").at("export").at("failed").get<std::string>(),
                HasSubstr(file + ": "));
    ASSERT_EQ(report.at("errors").size(), 1u);
    EXPECT_EQ(report.at("errors")[0].at("phase"), "exit");
    EXPECT_EQ(report.at("errors")[0].at("source"), "runner");
    EXPECT_TRUE(fs::is_directory(folder / "out" / "result.dxf"));
}

struct BadDxfCase {
    const char* name;
    // The bytes of drawings/plan.dxf made from the example's text; null
    // leaves the file missing.
    std::function<std::string(const std::string& plan)> drawing;
    std::string session;
    // Arguments that begin with "FOLDER/" are rewritten against the test folder before the run.
    std::vector<std::string> extra;
    // What the message says, each in full.
    std::vector<std::string> message;
};

void PrintTo(const BadDxfCase& c, std::ostream* os) {
    *os << c.name;
}

// Rebuilds text line by line, putting line in place of the line at index (from 0). Every line ends
// in "\n" afterwards. A trailing "\r" stays on each line except the replaced one. An index past
// the end changes nothing.
std::string WithLine(const std::string& text, std::size_t index, const std::string& line) {
    std::istringstream in(text);
    std::string result;
    std::size_t i = 0;
    for (std::string current; std::getline(in, current); ++i) {
        result += (i == index ? line : current) + "\n";
    }
    return result;
}

// The index, from 0, of the first line of text equal to `line` after the
// line equal to `after`.
std::size_t LineIndex(const std::string& text, const std::string& line, const std::string& after) {
    std::istringstream in(text);
    bool seen = false;
    std::size_t i = 0;
    for (std::string current; std::getline(in, current); ++i) {
        // Strips a trailing "\r" so a file with CRLF line ends still compares equal to " 10" and
        // "CIRCLE".
        if (!current.empty() && current.back() == '\r') current.pop_back();
        // The match is tested before seen is updated, so the `after` line itself is never
        // returned; the result is the first match after the first `after`.
        if (seen && current == line) return i;
        seen = seen || current == after;
    }
    // Throws when the text has no such line, failing the case that depends on it.
    throw std::runtime_error("no line " + line);
}

const std::string kImportsPlan = R"({"drawing": {"dxf": "drawings/plan.dxf"}})";

std::string PlanWithSteps(const std::string& steps) {
    return R"({"drawing": {"dxf": "drawings/plan.dxf"}, "steps": )" + steps + "}";
}

// Writes the example unchanged, for cases whose fault lies in the session or the arguments rather
// than the file.
const std::function<std::string(const std::string&)> kPlanAsItIs = [](const std::string& plan) {
    return plan;
};

class BadDxf : public DxfSession, public ::testing::WithParamInterface<BadDxfCase> {};

TEST_P(BadDxf, EndsTheRunNamingTheFileBeforeAnythingIsWritten) {
    const BadDxfCase& c = GetParam();
    // A null drawing function tests false, so MissingFile and DxfNamedWithoutADrawing leave
    // drawings/plan.dxf absent.
    if (c.drawing) Drawing(c.drawing(ReadText(kPlan)));
    // A folder of an earlier run, whose pictures a run would clear.
    const fs::path earlier = folder / "out" / "forms" / "001-Form1.png";
    fs::create_directories(earlier.parent_path());
    // A marker from an earlier run. If it survives, the run did not clear the output folder.
    std::ofstream(earlier) << "earlier";

    std::vector<std::string> extra = c.extra;
    for (std::string& argument : extra) {
        // rfind with position 0 tests only the prefix, and substr(7) drops the seven characters of
        // "FOLDER/".
        if (argument.rfind("FOLDER/", 0) == 0) argument = (folder / argument.substr(7)).string();
    }
    const ProgramRun run = Run(Session(c.session), extra);
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_THAT(run.err, HasSubstr("korvane: "));
    for (const std::string& part : c.message) EXPECT_THAT(run.err, HasSubstr(part));
    // An empty standard output shows the run stopped before its summary.
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_TRUE(fs::exists(earlier));
    // The output folder must hold exactly the forms folder and the marker. The recursive iterator
    // yields a directory before its contents, which this expected order relies on.
    EXPECT_EQ(std::vector<fs::path>(fs::recursive_directory_iterator(folder / "out"), {}),
              (std::vector<fs::path>{folder / "out" / "forms", earlier}));
    // The command-line export target must not have been created either.
    EXPECT_FALSE(fs::exists(folder / "cli.dxf"));
}

// The line, from 1, of the first circle's x coordinate in the example.
std::size_t CircleXLine() {
    return LineIndex(ReadText(kPlan), " 10", "CIRCLE") + 2;
}

// Each message part is checked as a substring of standard error. The file is named by the
// session's relative path, drawings/plan.dxf. Truncated keeps the first half of the example's
// bytes, so the file ends partway through.
const BadDxfCase kBadDxfCases[] = {
    {"MissingFile", nullptr, kImportsPlan, {}, {"drawings/plan.dxf: there is no such file"}},
    {"NotDxf",
     [](const std::string&) { return std::string("Beam schedule\nB1 IPE 200\n"); },
     kImportsPlan,
     {},
     {"drawings/plan.dxf: is not a DXF file"}},
    {"Binary",
     [](const std::string&) {
         constexpr char kStart[] = "AutoCAD Binary DXF\r\n\x1a\0\x01\x02";
         // sizeof kStart − 1 drops only the array's terminating null. The length-taking
         // constructor keeps the embedded zero byte that a C-string constructor would stop at.
         return std::string(kStart, sizeof kStart - 1);
     },
     kImportsPlan,
     {},
     {"drawings/plan.dxf: is a binary DXF file"}},
    {"Truncated",
     [](const std::string& plan) { return plan.substr(0, plan.size() / 2); },
     kImportsPlan,
     {},
     {"drawings/plan.dxf: is truncated: it ends at line"}},
    {"CoordinateThatIsNoNumber",
     [](const std::string& plan) { return WithLine(plan, CircleXLine() - 1, "5O.0"); },
     kImportsPlan,
     {},
     {"drawings/plan.dxf: line " + std::to_string(CircleXLine()) +
      ": \"5O.0\" is not a finite number (group code 10)"}},
    {"HandleTheFileLacks",
     kPlanAsItIs,
     PlanWithSteps(R"([{"do": "snapshot"}, {"do": "delete", "graphic": {"dxf": "2F"}}])"),
     {},
     {"korvane: step 2 (delete): ",
      "drawings/plan.dxf: no graphic was imported from an entity with the handle \"2F\"\n"}},
    {"LayerIndexTheFileLacks",
     kPlanAsItIs,
     PlanWithSteps(R"([{"do": "select", "graphic": {"dxf": {"layer": "Plate", "index": 1}}}])"),
     {},
     {"korvane: step 1 (select): ",
      "drawings/plan.dxf: no graphic was imported at index 1 on the layer \"Plate\" (it has 1)"}},
    {"IdOfAHandleTheFileLacks",
     kPlanAsItIs,
     R"({"drawing": {"dxf": "drawings/plan.dxf"},
         "graphics": [{"kind": "point", "at": [0, 0],
                       "properties": {"Of": {"idOf": {"dxf": "AA"}}}}]})",
     {},
     {"korvane: graphic 1 (point): ", "with the handle \"AA\""}},
    {"NotAHandle",
     kPlanAsItIs,
     PlanWithSteps(R"([{"do": "delete", "graphic": {"dxf": "3G"}}])"),
     {},
     {"korvane: step 1 (delete): the DXF handle \"3G\" is not a hexadecimal number"}},
    {"DxfNamedWithoutADrawing",
     nullptr,
     R"({"steps": [{"do": "delete", "graphic": {"dxf": "33"}}]})",
     {},
     {"korvane: step 1 (delete): the DXF entity \"33\" is named, but the session imports no "
      "DXF drawing"}},
    {"ExportOutsideTheOutputFolder",
     kPlanAsItIs,
     R"({"drawing": {"dxf": "drawings/plan.dxf"}, "export": {"dxf": "../cli.dxf"}})",
     {},
     {"korvane: export: \"dxf\" must be a file in the output folder"}},
    {"ExportOverTheReport",
     kPlanAsItIs,
     R"({"drawing": {"dxf": "drawings/plan.dxf"}, "export": {"dxf": "report.json"}})",
     {},
     {"korvane: export: ", "/out/report.json is written by the run itself"}},
    {"ExportOverThePicture",
     kPlanAsItIs,
     kImportsPlan,
     {"--dxf", "FOLDER/out/../out/drawing.png"},
     {"/out/drawing.png is written by the run itself"}},
    {"ExportToAFolderThatIsMissing",
     kPlanAsItIs,
     kImportsPlan,
     {"--dxf", "FOLDER/none/cli.dxf"},
     {"none/cli.dxf: the folder ", "none does not exist"}},
};

// Each instance is named after its case, so a failure names the bad input it was given.
INSTANTIATE_TEST_SUITE_P(Cases, BadDxf, ::testing::ValuesIn(kBadDxfCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The plate and the I-section of the example drawing as a session draws
// them with its own graphics: the same kinds the import makes.
Json DrawnPlan() {
    // Builds a [x, y] pair, the way sessions write points.
    const auto point = [](double x, double y) { return Json::array({x, y}); };
    Json graphics = Json::array();
    // The plate: a closed 300 by 200 polyline with one corner at the origin.
    graphics.push_back(
        {{"kind", "polyline"},
         {"closed", true},
         {"vertices", Json::array({point(0, 0), point(300, 0), point(300, 200), point(0, 200)})}});
    // Six holes of radius 11, at x 50, 150, 250 and y 50, 150, with x as the outer loop.
    for (const double x : {50.0, 150.0, 250.0}) {
        for (const double y : {50.0, 150.0}) {
            graphics.push_back({{"kind", "circle"}, {"centre", point(x, y)}, {"radius", 11}});
        }
    }
    // Twelve lines outlining an I. The flanges are 100 wide (x 400 to 500) and 8.5 thick. The web
    // runs from x 447.2 to 452.8, so it is 5.6 thick. Each line stops 12 short of the web, e.g.
    // 452.8 + 12 = 464.8, leaving room for the arcs.
    const double lines[][4] = {{400, 0, 500, 0},           {500, 0, 500, 8.5},
                               {500, 8.5, 464.8, 8.5},     {452.8, 20.5, 452.8, 179.5},
                               {464.8, 191.5, 500, 191.5}, {500, 191.5, 500, 200},
                               {500, 200, 400, 200},       {400, 200, 400, 191.5},
                               {400, 191.5, 435.2, 191.5}, {447.2, 179.5, 447.2, 20.5},
                               {435.2, 8.5, 400, 8.5},     {400, 8.5, 400, 0}};
    for (const auto& line : lines) {
        graphics.push_back(
            {{"kind", "line"}, {"from", point(line[0], line[1])}, {"to", point(line[2], line[3])}});
    }
    // The arcs are listed in degrees and written in radians, e.g. 270° to 360° becomes 3π/2 to 2π.
    constexpr double kDegree = std::numbers::pi / 180;
    // Fillets of radius 12: the first, centred at (435.2, 20.5) from 270° to 360°, joins (435.2,
    // 8.5) on the bottom flange to (447.2, 20.5) on the web.
    const double arcs[][4] = {{435.2, 20.5, 270, 360},
                              {464.8, 20.5, 180, 270},
                              {435.2, 179.5, 0, 90},
                              {464.8, 179.5, 90, 180}};
    for (const auto& arc : arcs) {
        graphics.push_back({{"kind", "arc"},
                            {"centre", point(arc[0], arc[1])},
                            {"radius", 12},
                            {"start", arc[2] * kDegree},
                            {"end", arc[3] * kDegree}});
    }
    return graphics;
}

// Picks the plate around its holes and the I-section by closed area, and
// imports the I-section's values into a beam.
Json PickingSession(Json drawing, Json graphics) {
    // A beam of length 500 lies below the plan at y −80, to receive the I-section's values.
    graphics.push_back(Json::parse(R"({"kind": "parametric", "progId": "Beam.Deflection",
        "vertices": [[0, -80], [500, -80]], "properties": {"BeamLength": 500}})"));
    // The click at (100, 100) lies inside the plate and clear of every hole. The click at (450,
    // 100) lies in the web, between 447.2 and 452.8.
    Json session = Json::parse(R"({
        "dialogs": [
            {"form": "Form1", "actions": [{"click": "CmdOk"}]},
            {"form": "Form1", "actions": [{"click": "ImportToBeam"}, {"click": "CmdOk"}]}],
        "steps": [
            {"do": "start", "command": "AddOns|Special Tools|Analyze|Beam Geometric Parameters"},
            {"do": "menu", "caption": "By Closed Area"},
            {"do": "click", "at": [100, 100]},
            {"do": "menu", "caption": "By Closed Area"},
            {"do": "click", "at": [450, 100]}]})");
    // The caller chooses the drawing: either the DXF import with no graphics, or a unit of mm with
    // DrawnPlan's graphics. Everything else is the same for both.
    session["drawing"] = std::move(drawing);
    session["graphics"] = std::move(graphics);
    return session;
}

// The values the results dialogs showed, each dialog's labels by name.
std::vector<std::map<std::string, std::string>> ShownValues(const Json& report) {
    std::vector<std::map<std::string, std::string>> shown;
    for (const Json& entry : report.at("userInterface")) {
        if (entry.at("event") != "formShown") continue;
        std::map<std::string, std::string>& labels = shown.emplace_back();
        for (const Json& control : entry.at("controls")) {
            // Unnamed labels are skipped, so that static captions do not all collide under the key
            // "".
            if (control.at("kind") == "label" && control.at("name") != "") {
                labels[control.at("name")] = control.at("caption");
            }
        }
    }
    return shown;
}

// The graphics of one type in the final drawing.
std::vector<Json> OfType(const Json& report, const std::string& type) {
    std::vector<Json> found;
    for (const Json& graphic : report.at("drawing").at("graphics")) {
        if (graphic.at("type") == type) found.push_back(graphic);
    }
    return found;
}

// Runs the session with every component of the build.
class DxfSectionSession : public DxfSession {
  protected:
    // Each comparison run writes its own session file. Run and report failures use EXPECT, not
    // ASSERT, so the report is still read. It is returned by value, so the first report survives
    // the second run writing to the same output folder.
    Json Picked(const Json& session, const std::string& name) {
        const fs::path file = sessions / (name + ".json");
        std::ofstream(file) << session.dump(2);
        const ProgramRun run = Run(file, {}, COMPONENTS_DIR);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        Json report = Report();
        EXPECT_THAT(report.at("errors"), IsEmpty()) << name;
        EXPECT_THAT(report.at("messageBoxes"), IsEmpty()) << name;
        return report;
    }
};

TEST_F(DxfSectionSession, SectionsPickedInTheImportedDrawingEqualTheDrawnOnes) {
    PlanDrawing();
    const Json imported =
        Picked(PickingSession({{"dxf", "drawings/plan.dxf"}}, Json::array()), "imported");
    const Json drawn =
        Picked(PickingSession({{"properties", {{"LinearUnitName", "mm"}}}}, DrawnPlan()), "drawn");

    // Every value of both results dialogs, as shown.
    const auto shown = ShownValues(imported);
    ASSERT_EQ(shown.size(), 2u);
    // Comparing all of each dialog's labels shows the imported and the drawn plan give the same
    // figures, text for text.
    EXPECT_EQ(shown, ShownValues(drawn));
    EXPECT_EQ(shown[1].at("xc"), "4.5000");  // the I-section's centre, 450 mm

    // What the tool wrote into the beam, to the last digits.
    const Json beam = OfType(imported, "Beam.Deflection").at(0);
    const Json drawnBeam = OfType(drawn, "Beam.Deflection").at(0);
    for (const char* name : {"SectionArea", "Jz", "Z"}) {
        const double value = PropertyValueOf(beam, name).get<double>();
        // The tolerance is relative: 1e-12 of the imported value.
        EXPECT_NEAR(value, PropertyValueOf(drawnBeam, name).get<double>(), 1e-12 * value) << name;
    }

    // The section fills and centroids, vertex by vertex.
    const std::vector<Json> marks = OfType(imported, "GRAPHIC");
    const std::vector<Json> drawnMarks = OfType(drawn, "GRAPHIC");
    ASSERT_EQ(marks.size(), drawnMarks.size());
    for (std::size_t m = 0; m < marks.size(); ++m) {
        const Json& vertices = marks[m].at("vertices");
        ASSERT_EQ(vertices.size(), drawnMarks[m].at("vertices").size()) << "mark " << m;
        for (std::size_t v = 0; v < vertices.size(); ++v) {
            for (const char* axis : {"x", "y"}) {
                EXPECT_NEAR(vertices[v].at(axis).get<double>(),
                            drawnMarks[m].at("vertices")[v].at(axis).get<double>(), 1e-9)
                    << "mark " << m << ", vertex " << v;
            }
        }
    }
}

TEST_F(DxfSectionSession, ExampleShowsTheImportedDrawingAndExportsItsSections) {
    const ProgramRun run =
        Run(fs::path(EXAMPLES_DIR) / "dxf" / "plan-sections.json", {}, COMPONENTS_DIR);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path out = folder / "out";
    EXPECT_THAT(run.out, AllOf(HasSubstr("25 graphics, unit mm"), HasSubstr("errors: 0"),
                               HasSubstr("forms shown: 3")));
    EXPECT_GT(fs::file_size(out / "drawing.png"), 0u);
    const Json report = Report();
    EXPECT_THAT(report.at("errors"), IsEmpty());
    EXPECT_THAT(report.at("messageBoxes"), IsEmpty());
    // The I-section's values in the beam: those of the rolled section it is
    // drawn after, 2848 mm² and 1943 cm⁴ in the tables.
    const Json beam = OfType(report, "Beam.Deflection").at(0);
    // The tolerances are 2 mm² and 1e4 mm⁴; since 1 cm⁴ = 1e4 mm⁴, 1943 cm⁴ is 1943e4 mm⁴.
    EXPECT_NEAR(PropertyValueOf(beam, "SectionArea").get<double>(), 2848, 2);
    EXPECT_NEAR(PropertyValueOf(beam, "Jz").get<double>(), 1943e4, 1e4);

    // Three sections, each a fill with its centroid, on layers of their own.
    const ReadBack read(out / "plan-sections.dxf");
    // Each of the three sections appears as one graphic on Sections and one on Centroids.
    EXPECT_EQ(read.OnLayer("Sections"), 3u);
    EXPECT_EQ(read.OnLayer("Centroids"), 3u);
    // The beam has no piers: its line, and the cross and reason of a beam that
    // cannot be analysed.
    EXPECT_EQ(read.OnLayer("Beams"), 4u);
    // The imported holes and I-section are exported unchanged: 6 and 16, the same counts as in the
    // import.
    EXPECT_EQ(read.OnLayer("Bolt holes"), 6u);
    EXPECT_EQ(read.OnLayer("I-section"), 16u);
    std::optional<Audit> audit = AuditedByEzdxf(out / "plan-sections.dxf");
    if (!audit) GTEST_SKIP() << "no Python with ezdxf was found when the tests were configured";
    EXPECT_THAT(audit->errors, IsEmpty());
    EXPECT_THAT(audit->fixes, IsEmpty());
    // The reader sees each of the three section fills as a HATCH entity.
    EXPECT_EQ(audit->typesByLayer["Sections"],
              (std::multiset<std::string>{"HATCH", "HATCH", "HATCH"}));
}

}  // namespace
}  // namespace korvane::host::runner::testing
