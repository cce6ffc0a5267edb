/*
 * Helpers for the DXF tests: fixture paths under the folder given by KORVANE_DXF_FIXTURES, scratch
 * files private to each test, line splitting, and point and geometry comparisons with an absolute
 * tolerance. DxfTest builds an application whose component factory throws for every prog id, so
 * imports run against a drawing that can make no components. Its readers turn graphic ids into
 * records through that drawing's store, so they work only while the fixture lives; the destructor
 * closes the application. OnLayer reports a failure and returns an empty record rather than
 * aborting, so the checks after it still run and fail on empty data.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/dxf/dxf_import.h"
#include "host/model/application.h"
#include "host/model/drawing.h"
#include "host_model/host_error.h"

namespace korvane::host::dxf::testing {

// The fixtures written by fixtures/make_fixtures.py.
inline std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(KORVANE_DXF_FIXTURES) / name;
}

// Read in binary mode, so line ends such as "\r\n" reach the caller unchanged.
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// A file of this test's own in the test's temporary folder, which starts
// empty in every run.
inline std::filesystem::path TemporaryFile(const std::string& name) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterized tests have names like "Leg/BlockReferences" and "Plain", so each '/' is
    // replaced to keep the folder one level deep.
    std::string folder = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : folder) {
        if (c == '/') c = '_';
    }
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / folder;
    // Remembers which test last cleared its folder: the first call in a test removes what an
    // earlier run left, and later calls in the same test keep the files already made.
    static const ::testing::TestInfo* cleared = nullptr;
    if (cleared != test) {
        std::filesystem::remove_all(path);
        cleared = test;
    }
    std::filesystem::create_directories(path);
    return path / name;
}

inline std::filesystem::path WriteTemporary(const std::string& name, const std::string& text) {
    const std::filesystem::path file = TemporaryFile(name);
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete when its path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

// The lines of a text without their line ends, and back.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops only '\n'; a trailing "\r" stays in the line, and a last line without a line
    // end is still returned.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
inline std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    // Every line gets a "\n", so Joined(Lines("a\nb")) is "a\nb\n".
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

inline void ExpectNear(Point2 actual, Point2 expected, double tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

inline void ExpectPoints(const std::vector<Point2>& actual, const std::vector<Point2>& expected,
                         double tolerance = 1e-12) {
    // An ASSERT here returns from this helper only; the test goes on after it.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        ExpectNear(actual[i], expected[i], tolerance, "point " + std::to_string(i));
    }
}

// The same circle, ellipse or arc: every element of its definition.
inline void ExpectSameGeometry(const HeapOptional<CircleGeometry>& actual,
                               const CircleGeometry& expected) {
    ASSERT_TRUE(actual.has_value());
    const auto a = actual->Definition();
    const auto e = expected.Definition();
    // Compares the definitions element by element, each within 1e-12.
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], e[i], 1e-12) << "element " << i;
}

// A drawing of the stand-in host without components, and readers of what an
// import made.
class DxfTest : public ::testing::Test {
  protected:
    DxfTest()
        : application(Application::Create([](const std::string& progId) -> ComPtr<IUnknown> {
              // Any attempt to create a component fails with this HostError, so an import that
              // needs one shows up as an error.
              throw HostError("no component \"" + progId + "\" in these tests");
          })),
          drawing(application->ActiveHostDrawing()) {}
    ~DxfTest() override { application->Close(); }

    ImportResult Import(const std::string& fixture) {
        return ImportDxf(Fixture(fixture), *drawing);
    }

    // The id must name a record in the drawing's store; the pointer Find returns is dereferenced
    // unchecked.
    const GraphicRecord& Record(GraphicId id) const { return *drawing->Store().Find(id); }

    // The one graphic on the layer; fails the test when there is not one.
    const GraphicRecord& OnLayer(const ImportResult& result, const std::string& layer) const {
        const auto found = result.graphicsByLayer.find(layer);
        if (found == result.graphicsByLayer.end() || found->second.size() != 1) {
            ADD_FAILURE() << "layer \"" << layer << "\" does not hold one graphic";
            // A static default record gives the caller a valid reference, so its later checks fail
            // on empty fields instead of crashing.
            static const GraphicRecord kNone;
            return kNone;
        }
        return Record(found->second.front());
    }

    std::vector<Point2> Points(const GraphicRecord& record) const {
        std::vector<Point2> points;
        for (const VertexRecord& v : record.vertices) points.push_back({v.x, v.y});
        return points;
    }

    const GraphicRecord& Child(const GraphicRecord& record, std::size_t index) const {
        // at() throws std::out_of_range for an index past the children, which fails the test.
        return Record(record.children.at(index));
    }

    // A property's value; an empty value when the graphic has none.
    Variant Property(const GraphicRecord& record, const std::string& name) const {
        const PropertyEntry* entry = record.properties.Find(name);
        // Tests check the missing case with IsEmpty() on the returned Variant.
        return entry ? entry->Current() : Variant();
    }

    std::shared_ptr<Application> application;
    std::shared_ptr<Drawing> drawing;
};

}  // namespace korvane::host::dxf::testing
