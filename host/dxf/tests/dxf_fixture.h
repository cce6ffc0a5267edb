#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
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

// A drawing of the stand-in host without components, and readers of what an
// import made.
class DxfTest : public ::testing::Test {
  protected:
    DxfTest()
        : application(Application::Create([](const std::string& progId) -> ComPtr<IUnknown> {
              throw HostError("no component \"" + progId + "\" in these tests");
          })),
          drawing(application->ActiveHostDrawing()) {}
    ~DxfTest() override { application->Close(); }

    ImportResult Import(const std::string& fixture) { return ImportDxf(Fixture(fixture), *drawing); }

    const GraphicRecord& Record(GraphicId id) const { return *drawing->Store().Find(id); }

    // The one graphic on the layer; fails the test when there is not one.
    const GraphicRecord& OnLayer(const ImportResult& result, const std::string& layer) const {
        const auto found = result.graphicsByLayer.find(layer);
        if (found == result.graphicsByLayer.end() || found->second.size() != 1) {
            ADD_FAILURE() << "layer \"" << layer << "\" does not hold one graphic";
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
        return Record(record.children.at(index));
    }

    // A property's value; an empty value when the graphic has none.
    Variant Property(const GraphicRecord& record, const std::string& name) const {
        const PropertyEntry* entry = record.properties.Find(name);
        return entry ? entry->Current() : Variant();
    }

    std::shared_ptr<Application> application;
    std::shared_ptr<Drawing> drawing;
};

}  // namespace korvane::host::dxf::testing
