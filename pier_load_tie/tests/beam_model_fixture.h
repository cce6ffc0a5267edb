#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/model/application.h"
#include "host/model/drawing.h"
#include "host/model/drawing_observer.h"
#include "host/view/view.h"
#include "host_model/geometry_types.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "platform/kit/declared_properties.h"
#include "platform/kit/regen_method_base.h"
#include "tessil/beam_roles.h"
#include "tessil/pier_load.h"
#include "tessil/tie_record.h"

namespace tessil::testing {

using korvane::GraphicPtr;
using korvane::Point2;

// A regen method standing in for the beam, pier and load methods: it answers
// queries by its type name, declares the properties the tie server reads and
// writes, and records each rebuild.
class FakeModelMethod final : public korvane::platform::RegenMethodBase<FakeModelMethod> {
  public:
    FakeModelMethod(std::string typeName, std::vector<korvane::platform::DeclaredProperty> table)
        : typeName_(std::move(typeName)), table_(std::move(table)) {}

    // The IDs of the graphics rebuilt, in order.
    std::vector<std::int32_t> regens;

    korvane::HResult Description(std::string* description) noexcept override;
    korvane::HResult GetPropertyInfo(std::vector<std::string>* names,
                                     std::vector<std::int16_t>* types,
                                     std::vector<std::int32_t>* ids,
                                     std::vector<korvane::Variant>* defaults,
                                     std::int32_t* count) noexcept override;
    korvane::HResult Regen(const GraphicPtr& graphic, korvane::Variant* result) noexcept override;

  private:
    std::string typeName_;
    std::vector<korvane::platform::DeclaredProperty> table_;
};

// Records Graphic.Draw calls.
class DrawnGraphics final : public korvane::host::DrawingObserver {
  public:
    std::vector<std::int32_t> drawn;
    void GraphicDrawn(korvane::host::GraphicId id, const korvane::ViewPtr&) override {
        drawn.push_back(id);
    }
};

// A drawing of the stand-in host whose beams, piers and loads are made by
// fake regen methods under the real ProgIDs, tied through the real server,
// with an active view.
class BeamModel : public ::testing::Test {
  protected:
    BeamModel();
    ~BeamModel() override;

    // A beam from start to end whose "BeamLength" is its measured length
    // unless given.
    GraphicPtr AddBeam(Point2 start, Point2 end, std::optional<double> beamLength = {});
    GraphicPtr AddPier(Point2 at);
    // A load with its point (vertex 1) and tail (vertex 0), and vertex 2
    // when given.
    GraphicPtr AddLoad(Point2 point, Point2 tail, std::optional<Point2> farEnd = {});
    korvane::TiePtr Tie(const GraphicPtr& subject, const GraphicPtr& subordinate);

    // The record on the tie from a to b.
    GrTieData Record(const GraphicPtr& a, const GraphicPtr& b);
    korvane::Variant StoredValue(const GraphicPtr& a, const GraphicPtr& b);
    static double Number(const GraphicPtr& graphic, const std::string& name);
    static void Write(const GraphicPtr& graphic, const std::string& name,
                      const korvane::Variant& value);
    // "during: text" of every failure the server went on past.
    static std::vector<std::string> Dropped();

    korvane::ComPtr<FakeModelMethod> beams;
    korvane::ComPtr<FakeModelMethod> piers;
    korvane::ComPtr<FakeModelMethod> loads;
    korvane::ComPtr<PierLoad> server = PierLoad::Make();
    std::shared_ptr<korvane::host::Application> application;
    std::shared_ptr<korvane::host::Drawing> drawing;
    std::shared_ptr<korvane::host::View> view;
    korvane::GraphicsPtr graphics;
    DrawnGraphics draws;
};

// Vertex index of the graphic.
Point2 At(const GraphicPtr& graphic, std::int32_t index);
void ExpectNear(Point2 actual, Point2 expected, const char* what);

}  // namespace tessil::testing
