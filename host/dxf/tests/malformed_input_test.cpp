/*
 * Feeds the importer files that cannot be read, most of them made by editing the lines of the
 * entities.dxf fixture, and checks how each is refused. Each must end the import with a DxfError
 * that names the file, the problem and, where the case knows one, the line counted from 1. The
 * drawing must keep just the line added before the import, its one layer "0" and its unit "in".
 * Missing files and folders are refused without a line. An overlong string is instead cut, with a
 * warning, and the rest of the file still imports.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "dxf_fixture.h"
#include "host/dxf/dxf_error.h"
#include "host/kinds/outlines.h"
#include "host_model/properties.h"

namespace korvane::host::dxf::testing {
namespace {

using ::testing::HasSubstr;

// entities.dxf, changed line by line. Lines are counted from 0 here; the
// messages count them from 1.
using Edit = std::function<void(std::vector<std::string>&)>;

// The index of the first line equal to `text` at or after `from`.
std::size_t Find(const std::vector<std::string>& lines, const std::string& text,
                 std::size_t from = 0) {
    const auto at = std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), text);
    // Throwing here turns a changed fixture into a failure that names the missing text, instead of
    // an index past the end.
    if (at == lines.end()) throw std::runtime_error("the fixture has no line \"" + text + "\"");
    return static_cast<std::size_t>(at - lines.begin());
}

// The first line of the LINE entity, the model space's first.
std::size_t FirstLine(const std::vector<std::string>& lines) {
    // Searching from ENTITIES keeps a "LINE" line in an earlier section from being taken.
    return Find(lines, "LINE", Find(lines, "ENTITIES"));
}

// One way of breaking the file, and the text the error message must contain.
struct MalformedCase {
    const char* name;
    // Makes the file's bytes from the fixture's lines; the line (from 1) the
    // message must name is returned, or nothing.
    std::function<std::string(std::vector<std::string>&, std::optional<std::int64_t>&)> make;
    // A substring of the message, not the whole message.
    const char* problem;
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

const MalformedCase kMalformedCases[] = {
    {"Empty", [](auto&, auto&) { return std::string(); }, "is empty: it is not a DXF file"},
    {"Binary",
     [](auto&, auto&) {
         // The sentinel of a binary file, with the NUL byte it holds.
         constexpr char kStart[] = "AutoCAD Binary DXF\r\n\x1a\0\x01\x02";
         // sizeof counts the terminating NUL, so subtracting 1 keeps everything before it,
         // including the embedded NUL and the bytes after it. Building the string from the array
         // alone would stop at that embedded NUL.
         return std::string(kStart, sizeof kStart - 1);
     },
     "is a binary DXF file; only ASCII DXF files can be read"},
    {"PlainText", [](auto&, auto&) { return std::string("Beam schedule\nB1 IPE 200\n"); },
     "is not a DXF file"},
    {"Json", [](auto&, auto&) { return std::string("{\"drawing\": {\"dxf\": \"plan.dxf\"}}\n"); },
     "is not a DXF file"},
    {"GroupCodesWithoutSection", [](auto&, auto&) { return std::string("0\nLINE\n10\n1.0\n"); },
     "is not a DXF file: it does not begin with a SECTION"},
    {"CutInsideAnEntity",
     [](std::vector<std::string>& lines, auto&) {
         // Keeps "LINE" and the 12 lines after it, so the file stops inside the entity; no line is
         // expected here.
         lines.resize(FirstLine(lines) + 13);
         return Joined(lines);
     },
     "is truncated: it ends at line"},
    {"CutAfterAGroupCode",
     [](std::vector<std::string>& lines, auto&) {
         const std::size_t code = Find(lines, " 10", FirstLine(lines));
         // Keeps the " 10" code line itself but not its value, so the last group code has nothing
         // after it.
         lines.resize(code + 1);
         return Joined(lines);
     },
     "has no value"},
    {"WithoutEndOfFile",
     [](std::vector<std::string>& lines, auto&) {
         // Drops the last two lines, the closing code and value, so that the file ends without its
         // EOF marker.
         lines.resize(lines.size() - 2);
         return Joined(lines);
     },
     "without the EOF marker"},
    {"BrokenGroupCode",
     [](std::vector<std::string>& lines, std::optional<std::int64_t>& line) {
         const std::size_t code = Find(lines, " 10", FirstLine(lines));
         // The letter O in place of a zero; code + 1 converts the 0-based index to the 1-based
         // line the message names.
         lines[code] = "1O";
         line = static_cast<std::int64_t>(code) + 1;
         return Joined(lines);
     },
     "\"1O\" is not a DXF group code"},
    {"UnknownGroupCode",
     [](std::vector<std::string>& lines, std::optional<std::int64_t>& line) {
         const std::size_t code = Find(lines, " 10", FirstLine(lines));
         // A string that parses as an integer but is not accepted as a group code.
         lines[code] = "185";
         line = static_cast<std::int64_t>(code) + 1;
         return Joined(lines);
     },
     "\"185\" is not a DXF group code"},
    {"CoordinateNotANumber",
     [](std::vector<std::string>& lines, std::optional<std::int64_t>& line) {
         // The value line follows its code; the comma and the trailing letter both keep it from
         // being a number.
         const std::size_t value = Find(lines, " 10", FirstLine(lines)) + 1;
         lines[value] = "1,5.2x";
         line = static_cast<std::int64_t>(value) + 1;
         return Joined(lines);
     },
     "\"1,5.2x\" is not a finite number (group code 10)"},
    {"CoordinateNotFinite",
     [](std::vector<std::string>& lines, std::optional<std::int64_t>& line) {
         const std::size_t value = Find(lines, " 20", FirstLine(lines)) + 1;
         // "nan" can parse as a floating-point value, so this case tests finiteness rather than
         // syntax.
         lines[value] = "nan";
         line = static_cast<std::int64_t>(value) + 1;
         return Joined(lines);
     },
     "\"nan\" is not a finite number (group code 20)"},
    {"FlagWithAFraction",
     [](std::vector<std::string>& lines, std::optional<std::int64_t>& line) {
         // The " 70" after LWPOLYLINE is taken as the polyline's flags, which must be whole.
         const std::size_t value =
             Find(lines, " 70", Find(lines, "LWPOLYLINE", FirstLine(lines))) + 1;
         lines[value] = "1.5";
         line = static_cast<std::int64_t>(value) + 1;
         return Joined(lines);
     },
     "\"1.5\" is not a whole number (group code 70)"},
    // The reading library would reserve room for every promised vertex and
    // then wait for them.
    {"VertexCountPromisesMore",
     [](std::vector<std::string>& lines, std::optional<std::int64_t>& line) {
         const std::size_t polyline = Find(lines, "LWPOLYLINE", FirstLine(lines));
         lines[Find(lines, " 90", polyline) + 1] = "999999999";
         // The expected line is the LWPOLYLINE name line, not the count, since the message points
         // at where the entity begins.
         line = static_cast<std::int64_t>(polyline) + 1;
         return Joined(lines);
     },
     "the LWPOLYLINE that begins here declares 999999999 vertices but holds 3"},
    // The library reads a polyline wherever it stands, a table included.
    {"VertexCountPromisesMoreOutsideTheEntities",
     [](std::vector<std::string>& lines, std::optional<std::int64_t>& line) {
         const std::size_t tables = Find(lines, "TABLES");
         lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(tables) + 1,
                      {"  0", "LWPOLYLINE", " 90", "999999999", " 10", "1.0", " 20", "2.0"});
         // After the insert, " 0" sits at index tables + 1 and "LWPOLYLINE" at tables + 2, which
         // is line tables + 3 when counted from 1.
         line = static_cast<std::int64_t>(tables) + 3;
         return Joined(lines);
     },
     "the LWPOLYLINE that begins here declares 999999999 vertices but holds 1"},
    {"SplineKnotCountPromisesFewer",
     [](std::vector<std::string>& lines, std::optional<std::int64_t>& line) {
         const std::size_t spline = Find(lines, "SPLINE", FirstLine(lines));
         // The fixture's spline holds 9 knots; declaring 2 is refused, not only declaring more.
         lines[Find(lines, " 72", spline) + 1] = "2";
         line = static_cast<std::int64_t>(spline) + 1;
         return Joined(lines);
     },
     "the SPLINE that begins here declares 2 knots but holds 9"},
    {"SectionNotClosed",
     [](std::vector<std::string>& lines, std::optional<std::int64_t>& line) {
         const std::size_t endsec = Find(lines, "ENDSEC", FirstLine(lines));
         // Erases the " 0" code line and the ENDSEC after it, so ENTITIES runs straight into the
         // next section.
         lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(endsec) - 1,
                     lines.begin() + static_cast<std::ptrdiff_t>(endsec) + 1);
         // After the erase, index endsec - 1 holds what followed the removed pair, so the search
         // finds the next SECTION line, where the open section is noticed.
         line = static_cast<std::int64_t>(Find(lines, "SECTION", endsec - 1)) + 1;
         return Joined(lines);
     },
     "the section ENTITIES is not closed by an ENDSEC"},
    {"NumberLongerThanALine",
     [](std::vector<std::string>& lines, std::optional<std::int64_t>& line) {
         const std::size_t value = Find(lines, " 10", FirstLine(lines)) + 1;
         // 2000 digits form a valid integer text; only the length is refused.
         lines[value] = std::string(2000, '1');
         line = static_cast<std::int64_t>(value) + 1;
         return Joined(lines);
     },
     "a value of 2000 characters is too long for a number"},
};

class MalformedFiles : public DxfTest, public ::testing::WithParamInterface<MalformedCase> {};

// Every file that cannot be read ends the import with an error naming the
// file and, where the fault sits on a line, that line; the drawing keeps
// exactly what it had.
TEST_P(MalformedFiles, AreRefusedNamingFileAndLineAndChangeNothing) {
    const MalformedCase& c = GetParam();
    // A graphic placed before the import, so the checks after it can show that the drawing neither
    // lost nor gained anything.
    const GraphicId before = kinds::AddLine(*drawing, {0, 0}, {1, 1});
    std::vector<std::string> lines = Lines(ReadText(Fixture("entities.dxf")));
    std::optional<std::int64_t> line;
    // make may both rewrite the lines and set the expected line.
    const std::filesystem::path file = WriteTemporary("broken.dxf", c.make(lines, line));
    try {
        ImportDxf(file, *drawing);
        // FAIL returns from the test, so the drawing checks below run only when the import threw.
        FAIL() << "the import took the file";
    } catch (const DxfError& error) {
        // The message starts with the file's path followed by ": ".
        EXPECT_THAT(error.what(), HasSubstr(file.string() + ": "));
        EXPECT_THAT(error.what(), HasSubstr(c.problem));
        EXPECT_EQ(error.File(), file);
        if (line) {
            EXPECT_EQ(error.Line(), line);
            // The line appears in the message as ": line N: ", between the path and the problem.
            EXPECT_THAT(error.what(), HasSubstr(": line " + std::to_string(*line) + ": "));
        }
    }
    EXPECT_EQ(drawing->Store().TopLevel(), std::vector<GraphicId>{before});
    // A size of 1 means no graphic was added, not even below the top level.
    EXPECT_EQ(drawing->Store().Size(), 1u);
    EXPECT_EQ(drawing->LayerNames(), std::vector<std::string>{"0"});
    // The unit check covers a failure after the header was read, which must not leave the unit
    // changed.
    EXPECT_EQ(drawing->Properties()->Item("LinearUnitName")->Value().AsString(), "in");
}

INSTANTIATE_TEST_SUITE_P(Import, MalformedFiles, ::testing::ValuesIn(kMalformedCases),
                         [](const ::testing::TestParamInfo<MalformedCase>& row) {
                             return std::string(row.param.name);
                         });

using MissingFiles = DxfTest;

TEST_F(MissingFiles, AreRefusedNamingTheFile) {
    const std::filesystem::path folder = TemporaryFile("plans");
    std::filesystem::create_directories(folder);
    struct Case {
        std::filesystem::path file;
        const char* problem;
    };
    // One path that does not exist and one that is a folder; both are refused before any line is
    // read.
    for (const Case& c : {Case{folder / "no-such-plan.dxf", "there is no such file"},
                          Case{folder, "is a folder, not a file"}}) {
        try {
            ImportDxf(c.file, *drawing);
            // ADD_FAILURE does not return, so the loop still tries the second case.
            ADD_FAILURE() << c.file << " was taken";
        } catch (const DxfError& error) {
            // Compared whole: with no line, the message is just the path, ": " and the problem.
            EXPECT_EQ(std::string(error.what()), c.file.string() + ": " + c.problem);
            EXPECT_EQ(error.Line(), std::nullopt);
        }
    }
    // The drawing is still empty after both refusals.
    EXPECT_EQ(drawing->Store().Size(), 0u);
}

// Long strings are cut to what the reading library takes, with a warning
// naming the line; the rest of the file reads as before.
TEST_F(MissingFiles, OverlongStringsAreCutWithAWarning) {
    std::vector<std::string> lines = Lines(ReadText(Fixture("entities.dxf")));
    // The text value as it stands in the fixture's raw lines.
    const std::size_t text = Find(lines, "Plate 10%%d");
    lines[text] = std::string(3000, 'A');
    const ImportResult result = ImportDxf(WriteTemporary("long-text.dxf", Joined(lines)), *drawing);
    // The warning counts lines from 1, hence text + 1, and names both the length found and the
    // length kept.
    EXPECT_THAT(result.warnings,
                ::testing::ElementsAre("line " + std::to_string(text + 1) +
                                       " holds 3000 characters; it was cut to 1000"));
    EXPECT_EQ(Property(OnLayer(result, "text"), "Text").AsString(), std::string(1000, 'A'));
    // The cut changes nothing else: all 19 graphics still come in.
    EXPECT_EQ(result.graphics.size(), 19u);
}

}  // namespace
}  // namespace korvane::host::dxf::testing
