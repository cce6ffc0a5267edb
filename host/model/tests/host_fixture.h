/*
 * Builds, for each test, one application whose component factory holds a beam and a pier regen
 * method double and a FakeTieServer, and exposes the active drawing and its top-level graphics.
 * Helpers add lines, beams, piers and ties and read or write properties by name, so tests stay
 * short. The doubles are fixture members, so a test can steer the server or inspect its logs and
 * those of the regen methods.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "component_table.h"
#include "fake_regen_method.h"
#include "fake_tie_server.h"
#include "host/model/application.h"
#include "host/model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"

namespace korvane::host::testing {

// An application whose factory knows a beam and a pier regen method and a
// tie server, all test doubles.
class HostFixture : public ::testing::Test {
  protected:
    static constexpr const char* kBeam = "Test.Beam";
    static constexpr const char* kPier = "Test.Pier";
    static constexpr const char* kTieServer = "Test.Tie";

    // The three components are registered before Application::Create so its factory can make them;
    // the doubles are built as members before this body runs.
    HostFixture() {
        components.Register(kBeam, beams);
        components.Register(kPier, piers);
        components.Register(kTieServer, server);
        application = Application::Create(components.Factory());
        drawing = application->ActiveHostDrawing();
        graphics = drawing->Graphics();
    }
    // Closes the application first; the members are then destroyed in reverse order, so graphics,
    // drawing and application go before components and the doubles.
    ~HostFixture() override { application->Close(); }

    GraphicPtr AddLine(double x0, double y0, double x1, double y1) {
        GraphicPtr line = graphics->Add(kKindGraphic, "");
        line->Vertices()->Add(x0, y0, 0, kTrue);
        line->Vertices()->Add(x1, y1, 0, kTrue);
        return line;
    }
    // Passing kKindNone with the beam's name leaves the kind to the component, unlike AddPier,
    // which passes kKindGraphic.
    GraphicPtr AddBeam(double x0, double y0, double x1, double y1) {
        GraphicPtr beam = graphics->Add(kKindNone, kBeam);
        beam->Vertices()->Add(x0, y0, 0, kTrue);
        beam->Vertices()->Add(x1, y1, 0, kTrue);
        return beam;
    }
    GraphicPtr AddPier(double x, double y) {
        GraphicPtr pier = graphics->Add(kKindGraphic, kPier);
        pier->Vertices()->Add(x, y, 0, kTrue);
        return pier;
    }
    // The tie is made by the FakeTieServer registered as kTieServer, so its calls land in server's
    // logs.
    TiePtr Tie(const GraphicPtr& subject, const GraphicPtr& subordinate) {
        return drawing->Ties()->Add(kTieServer, subject, subordinate, 0, 0);
    }
    // Read and Write go through the graphic's Properties collection, the same route as any client
    // of the model.
    Variant Read(const GraphicPtr& graphic, const std::string& name) {
        return graphic->Properties()->Item(name)->Value();
    }
    void Write(const GraphicPtr& graphic, const std::string& name, const Variant& value) {
        graphic->Properties()->Item(name)->SetValue(value);
    }

    ComPtr<FakeRegenMethod> beams = FakeRegenMethod::Make(
        "Test_Beam", std::vector<DeclaredProperty>{
                         {"BeamLength", Variant::Type::Double, 1, Variant(10.0)},
                         {"Parameter", Variant::Type::Int16, 2, Variant(std::int16_t{0})}});
    ComPtr<FakeRegenMethod> piers = FakeRegenMethod::Make(
        "Test_Pier", std::vector<DeclaredProperty>{
                         {"PierType", Variant::Type::Int16, 1, Variant(std::int32_t{1})},
                         {"PierSize", Variant::Type::Double, 2, Variant(0.3)},
                         {"BeamID", Variant::Type::Int32, 3, Variant(-1.0)},
                         {"XLocPier", Variant::Type::Double, 5, Variant(0.0)}});
    ComPtr<FakeTieServer> server = FakeTieServer::Make();
    ComponentTable components;
    std::shared_ptr<Application> application;
    std::shared_ptr<Drawing> drawing;
    GraphicsPtr graphics;
};

}  // namespace korvane::host::testing
