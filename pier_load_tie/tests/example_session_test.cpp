/*
 * Runs the korvane program on the example session in a per-process temporary folder whose
 * components directory links the four built modules. It reads out/report.json, requires no errors
 * and no dropped failures, and indexes the beams by ID. Each pier and force graphic is then
 * matched to its beam through BeamID. Its point must lie at start + xLoc * (end - start) within
 * 1e-9, with xLoc between 0 and 1. Exactly four such members must be found.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

// The example session examples/ties.json replayed by the korvane program,
// with the stand-in pier regen method in place of the pier component: at the
// end every pier and load lies on its beam at the fraction it records.

namespace tessil {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class ExampleSession : public ::testing::Test {
  protected:
    ExampleSession() {
        // The process ID in the name keeps concurrent runs apart; remove_all clears leftovers from
        // an earlier run with the same ID.
        folder = fs::temp_directory_path() / ("tessil-example-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "components");
        for (const char* module :
             {TESSIL_MODULE, BEAM_MODULE, FORCE_MODULE, STAND_IN_PIER_MODULE}) {
            // Symbolic links let the program load the built modules from the components folder
            // without copying them.
            fs::create_symlink(module, folder / "components" / fs::path(module).filename());
        }
    }
    ~ExampleSession() override { fs::remove_all(folder); }

    fs::path folder;
};

std::map<std::string, Json> PropertiesOf(const Json& graphic) {
    std::map<std::string, Json> properties;
    for (const Json& p : graphic["properties"]) properties[p["name"]] = p["value"];
    return properties;
}

TEST_F(ExampleSession, LeavesEveryPierAndLoadOnItsBeam) {
    // Each path is wrapped in single quotes for the shell, and the program's own output is
    // discarded.
    const std::string command = std::string("'") + KORVANE_PROGRAM + "' run '" + EXAMPLE_SESSION +
                                "' --out '" + (folder / "out").string() + "' --components '" +
                                (folder / "components").string() + "' >/dev/null";
    const int status = std::system(command.c_str());
    // The program must exit normally with status 0; the command is printed on failure.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    const Json report = Json::parse(std::ifstream(folder / "out" / "report.json"));
    EXPECT_EQ(report["errors"], Json::array());
    EXPECT_EQ(report["droppedFailures"], Json::array());

    std::map<std::int64_t, Json> beams;
    for (const Json& graphic : report["drawing"]["graphics"]) {
        // Beams are keyed by ID so that each member finds its beam through BeamID.
        if (graphic["type"] == "Beam.Deflection") beams[graphic["id"]] = graphic;
    }
    int members = 0;
    for (const Json& graphic : report["drawing"]["graphics"]) {
        const bool pier = graphic["type"] == "Pier.Deflection";
        if (!pier && graphic["type"] != "Force.Deflection") continue;
        ++members;
        const auto properties = PropertiesOf(graphic);
        const Json& beam = beams.at(properties.at("BeamID"));
        const Json& start = beam["vertices"][0];
        const Json& end = beam["vertices"][1];
        // A pier's point is vertex 0; a load's point is vertex 1, after its tail.
        const Json& point = graphic["vertices"][pier ? 0 : 1];
        const double xLoc = properties.at(pier ? "XLocPier" : "XLocLoad");
        EXPECT_GE(xLoc, 0.0);
        EXPECT_LE(xLoc, 1.0);
        // Linear interpolation along the beam: xLoc 0.25 on (0, 0) to (10, 0) gives x = 2.5.
        const double x =
            start["x"].get<double>() + xLoc * (end["x"].get<double>() - start["x"].get<double>());
        const double y =
            start["y"].get<double>() + xLoc * (end["y"].get<double>() - start["y"].get<double>());
        EXPECT_NEAR(point["x"].get<double>(), x, 1e-9) << graphic["id"];
        EXPECT_NEAR(point["y"].get<double>(), y, 1e-9) << graphic["id"];
    }
    EXPECT_EQ(members, 4);
}

}  // namespace
}  // namespace tessil
