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
#include <sstream>
#include <string>
#include <vector>

// A session run by the korvane program with the tool as its only component:
// an angle picked as a closed graphic and switched to millimetres, a disc
// picked by closed area and a click inside a channel that does not close.
// What the user is shown of it: the summary, results.csv, the report's
// "sections" and the pictures of each form as it opened and as it closed.

namespace vantric {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using ::testing::DoubleNear;
using ::testing::HasSubstr;

std::string ReadText(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

// One run for the whole suite: the program is started once.
class SessionResults : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder = new fs::path(fs::temp_directory_path() /
                              ("vantric-session-" + std::to_string(::getpid())));
        fs::remove_all(*folder);
        fs::create_directories(*folder / "components");
        fs::create_symlink(VANTRIC_MODULE,
                           *folder / "components" / fs::path(VANTRIC_MODULE).filename());
        const std::string command =
            std::string("'") + KORVANE_PROGRAM + "' run '" + TEST_DATA_DIR +
            "/two_picks_session.json' --out '" + (*folder / "out").string() + "' --components '" +
            (*folder / "components").string() + "' >'" + (*folder / "summary").string() + "'";
        const int status = std::system(command.c_str());
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        summary = new std::string(ReadText(*folder / "summary"));
    }
    static void TearDownTestSuite() {
        fs::remove_all(*folder);
        delete folder;
        delete summary;
    }
    void SetUp() override { ASSERT_EQ(exitCode, 0) << *summary; }

    static fs::path Out() { return *folder / "out"; }
    static Json Report() { return Json::parse(ReadText(Out() / "report.json")); }

    static inline fs::path* folder = nullptr;
    static inline std::string* summary = nullptr;
    static inline int exitCode = -1;
};

TEST_F(SessionResults, SummaryShowsEachDialogsValuesAndWhyThePickFailed) {
    const std::string& s = *summary;
    // The message box keeps its own text; the reason follows it.
    EXPECT_THAT(s, HasSubstr("    [step 6] Geometric Parameters: \"Operation can not be "
                             "performed with these objects.\"\n"
                             "      why: closed-area pick: the boundary stops at an open end "
                             "near (24, 2)\n"));
    // The first dialog as it was closed: in millimetres, the angle's
    // principal moments 10 and 2.5 in^4 beside its polar moment.
    EXPECT_THAT(s, HasSubstr("    [step 2] Form1: section 1 of 1, in mm\n"
                             "      xc       = 3.8100 *10^1 mm       yc       = 2.5400 *10^1 mm"
                             "       Angle    = -26.6\u00B0\n"
                             "      A(Full)  = 3.8710 *10^3 mm^2     A(Holes) = 0.0 *10^0 mm^2\n"));
    EXPECT_THAT(s, HasSubstr("      Jp       = 5.2029 *10^6 mm^4     I1       = 4.1623 *10^6 mm^4"
                             "     I2       = 1.0406 *10^6 mm^4\n"));
    EXPECT_THAT(s, HasSubstr("    [step 4] Form1: section 2 of 2, in in\n"));
    EXPECT_THAT(s, HasSubstr("I1       = 7.8253 *10^-1 in^4"));
    // The failure went with its message box; none is left to list apart.
    EXPECT_THAT(s, HasSubstr("failures dropped by components: 1 (1 given above with its "
                             "message box)\n"));
    EXPECT_THAT(s, HasSubstr((Out() / "results.csv").generic_string()));
}

TEST_F(SessionResults, ResultsFileHasARowPerDialogInTheDrawingsUnit) {
    std::istringstream csv(ReadText(Out() / "results.csv"));
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(csv, line);) lines.push_back(Fields(line));
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::string>& header = lines[0];
    std::vector<std::map<std::string, std::string>> rows;
    for (std::size_t r = 1; r < lines.size(); ++r) {
        ASSERT_EQ(lines[r].size(), header.size()) << r;
        auto& row = rows.emplace_back();
        for (std::size_t c = 0; c < header.size(); ++c) row[header[c]] = lines[r][c];
    }
    const auto number = [](const std::string& text) { return std::stod(text); };

    // The first dialog was shown in mm; its row is in inches all the same.
    EXPECT_EQ(rows[0]["dialog unit"], "mm");
    EXPECT_EQ(rows[0]["drawing unit"], "in");
    EXPECT_THAT(number(rows[0]["A(Full) (in^2)"]), DoubleNear(6, 1e-9));
    EXPECT_THAT(number(rows[0]["xc (in)"]), DoubleNear(1.5, 1e-9));
    EXPECT_THAT(number(rows[0]["Jxyc (in^4)"]), DoubleNear(-3, 1e-6));
    EXPECT_THAT(number(rows[0]["I1 (in^4)"]), DoubleNear(10, 1e-4));
    EXPECT_THAT(number(rows[0]["I2 (in^4)"]), DoubleNear(2.5, 1e-4));
    EXPECT_THAT(number(rows[0]["Angle (deg)"]), DoubleNear(-26.565, 1e-3));
    // No user axis: no axis values.
    EXPECT_EQ(rows[0]["Jaxis (in^4)"], "");

    EXPECT_EQ(rows[1]["when"], "step 4");
    EXPECT_EQ(rows[1]["sections"], "2");
    EXPECT_EQ(rows[1]["dialog unit"], "in");
    EXPECT_THAT(number(rows[1]["A(Full) (in^2)"]), DoubleNear(3.1416, 0.01));
}

TEST_F(SessionResults, ReportGivesTheValuesInBothUnits) {
    const Json sections = Report().at("sections");
    ASSERT_EQ(sections.size(), 2u);
    const Json& first = sections[0];
    EXPECT_EQ(first["unit"], "mm");
    EXPECT_EQ(first["drawingUnit"], "in");
    EXPECT_EQ(first["sections"], Json::array({1}));
    const Json& area = first["values"]["AreaFull"];
    EXPECT_EQ(area["text"], "3.8710");
    EXPECT_EQ(area["unitLabel"], "*10^3 mm^2");
    EXPECT_DOUBLE_EQ(area["dialog"].get<double>(), area["world"].get<double>() * 25.4 * 25.4);
    const Json& i1 = first["values"]["I1"];
    EXPECT_NEAR(i1["dialog"].get<double>() / i1["world"].get<double>(), std::pow(25.4, 4), 1e-6);
    EXPECT_TRUE(first["values"]["Jaxis"]["world"].is_null());
}

TEST_F(SessionResults, EachFormIsPicturedAsItOpenedAndAsItClosed) {
    const Json forms = Report().at("forms");
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[0]["picture"], "forms/001-Form1.png");
    EXPECT_EQ(forms[0]["closedPicture"], "forms/001-Form1-closed.png");
    EXPECT_EQ(forms[1]["closedPicture"], "forms/002-Form1-closed.png");
    for (const Json& form : forms) {
        EXPECT_TRUE(fs::exists(Out() / form["picture"].get<std::string>()));
        EXPECT_TRUE(fs::exists(Out() / form["closedPicture"].get<std::string>()));
    }
    // The script switched the first dialog to millimetres: its closing
    // picture shows other values than its opening one.
    EXPECT_NE(ReadText(Out() / "forms/001-Form1.png"),
              ReadText(Out() / "forms/001-Form1-closed.png"));
}

}  // namespace
}  // namespace vantric
