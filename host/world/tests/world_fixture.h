#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fake_regen_method.h"
#include "fake_tie_server.h"
#include "host/model/application.h"
#include "host/world/beam_deflection.h"
#include "host/world/force_deflection.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "platform/com/component_loader.h"
#include "platform/com/registry.h"

namespace korvane::host::world::testing {

struct Point {
    double x;
    double y;
};

// The beam and load regen methods as the host meets them: loaded from their
// modules, created by ProgID through Graphics.Add. Piers are made by a fake
// regen method under the pier's ProgID and tied by a fake tie server, which
// records the ties but moves nothing: a test writes "XLocPier" and
// "XLocLoad" itself.
class WorldFixture : public ::testing::Test {
  protected:
    static constexpr const char* kPierProgId = "Pier.Deflection";
    static constexpr const char* kTieProgId = "Tessil.PierLoad";

    WorldFixture() {
        platform::SystemRegistry().UseMemory();
        loader.emplace();
        loader->RegisterModule(BEAM_MODULE);
        loader->RegisterModule(FORCE_MODULE);
        application = Application::Create([this](const std::string& progId) -> ComPtr<IUnknown> {
            if (progId == kPierProgId) return piers.As<IUnknown>();
            if (progId == kTieProgId) return ties.As<IUnknown>();
            return loader->Create(progId);
        });
        drawing = application->ActiveHostDrawing();
        graphics = drawing->Graphics();
        piers->onRegen = [](const GraphicPtr& pier) { pier->RegenDone(); };
    }
    ~WorldFixture() override {
        // Every object of the modules goes before the loader that loaded them.
        application->Close();
        graphics.reset();
        drawing.reset();
        application.reset();
        loader.reset();
        platform::SystemRegistry().UseMemory();
    }

    static Variant Read(const GraphicPtr& graphic, const std::string& name) {
        return graphic->Properties()->Item(name)->Value();
    }
    static void Write(const GraphicPtr& graphic, const std::string& name, const Variant& value) {
        graphic->Properties()->Item(name)->SetValue(value);
    }
    static Point At(const GraphicPtr& graphic, std::int32_t index) {
        const VertexPtr v = graphic->Vertices()->Item(index);
        return {v->X(), v->Y()};
    }
    static void Place(const GraphicPtr& graphic, std::int32_t index, Point p) {
        const VertexPtr v = graphic->Vertices()->Item(index);
        v->SetX(p.x);
        v->SetY(p.y);
    }
    // The distance of p from the line through a and b.
    static double Offset(Point p, Point a, Point b) {
        return std::abs((p.y - a.y) * (b.x - a.x) - (p.x - a.x) * (b.y - a.y)) /
               std::hypot(b.x - a.x, b.y - a.y);
    }

  public:
    // A pier at `at`, tied to the beam, standing at fraction xLoc of it.
    GraphicPtr AddPier(const GraphicPtr& beam, Point at, double xLoc, std::int16_t pierType) {
        GraphicPtr pier = graphics->Add(kKindGraphic, kPierProgId);
        pier->Vertices()->Add(at.x, at.y, 0, kTrue);
        Write(pier, "PierType", Variant(pierType));
        Write(pier, "XLocPier", Variant(xLoc));
        Write(pier, "BeamID", Variant(beam->ID()));
        drawing->Ties()->Add(kTieProgId, beam, pier, 0, 0);
        return pier;
    }

  protected:
    std::optional<platform::ComponentLoader> loader;
    ComPtr<host::testing::FakeRegenMethod> piers = host::testing::FakeRegenMethod::Make(
        "Pier_Beam", std::vector<host::testing::DeclaredProperty>{
                         {"PierType", Variant::Type::Int16, 1, Variant(std::int16_t{1})},
                         {"BeamID", Variant::Type::Int32, 2, Variant(std::int32_t{-1})},
                         {"XLocPier", Variant::Type::Double, 3, Variant(0.0)},
                         {"TorsionFree", Variant::Type::Int16, 4, Variant(std::int16_t{0})}});
    ComPtr<host::testing::FakeTieServer> ties = host::testing::FakeTieServer::Make();
    std::shared_ptr<Application> application;
    std::shared_ptr<Drawing> drawing;
    GraphicsPtr graphics;

  private:
};

}  // namespace korvane::host::world::testing
