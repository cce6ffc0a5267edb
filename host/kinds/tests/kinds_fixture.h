/*
 * A shared gtest fixture for the kinds tests. It creates an application whose component factory
 * always throws, takes its active drawing, and closes the application after each test. Its static
 * readers get children, Info, vertices with pen flags, pen-up pieces and shoelace areas only
 * through the object model.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/kinds/graphic_options.h"
#include "host/model/application.h"
#include "host/model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"

namespace korvane::host::kinds::testing {

// A vertex as read back: its coordinates and whether the pen is down.
struct VertexSeen {
    double x = 0;
    double y = 0;
    bool penDown = true;
};

// A drawing without components, and readers that walk graphics through the
// object model the way the boundary readers do.
class KindsFixture : public ::testing::Test {
  protected:
    KindsFixture()
        : application(Application::Create([](const std::string& progId) -> ComPtr<IUnknown> {
              // Any component lookup throws a HostError that names the progId.
              throw HostError("no component \"" + progId + "\" in these tests");
          })),
          drawing(application->ActiveHostDrawing()) {}
    // Closing in the destructor still runs when an assertion ends the test early.
    ~KindsFixture() override { application->Close(); }

    GraphicPtr G(GraphicId id) { return drawing->Graphic(id); }

    static GraphicPtr Child(const GraphicPtr& graphic, std::int32_t index) {
        return graphic->Graphics()->Item(index);
    }
    static std::int32_t ChildCount(const GraphicPtr& graphic) {
        return graphic->Graphics()->Count();
    }
    static std::string Info(const GraphicPtr& graphic) {
        return graphic->Properties()->Item("Info")->Value().AsString();
    }
    static std::vector<VertexSeen> Vertices(const GraphicPtr& graphic) {
        const VerticesPtr vertices = graphic->Vertices();
        std::vector<VertexSeen> seen;
        for (std::int32_t i = 0; i < vertices->Count(); ++i) {
            const VertexPtr v = vertices->Item(i);
            seen.push_back({v->X(), v->Y(), IsTrue(v->PenDown())});
        }
        return seen;
    }

    // The pieces as the pen-state splitter cuts them: a piece starts one
    // vertex before the first pen-down vertex after a pen-up run.
    static std::vector<Piece> SplitAtPenUp(const GraphicPtr& graphic) {
        const std::vector<VertexSeen> v = Vertices(graphic);
        std::vector<Piece> pieces;
        // Starts at 1 because a piece begins at the vertex before a pen-down one; leading pen-up
        // vertices are skipped. Example: flags down ×4, up, down ×3 give the pieces 0..3 and 4..7.
        std::size_t k = 1;
        while (k < v.size() && !v[k].penDown) ++k;
        while (k < v.size()) {
            // The vertex before a run is the run's starting point, whatever its own pen flag.
            Piece piece = {{v[k - 1].x, v[k - 1].y}};
            while (k < v.size() && v[k].penDown) {
                piece.push_back({v[k].x, v[k].y});
                ++k;
            }
            pieces.push_back(piece);
            while (k < v.size() && !v[k].penDown) ++k;
        }
        return pieces;
    }

    static bool IsClosedChain(const Piece& piece) {
        // At least four points, because even a closed triangle repeats its first point.
        return piece.size() >= 4 && piece.front() == piece.back();
    }

    // Signed area of a closed chain (shoelace).
    static double Area(const Piece& piece) {
        // Sums the cross products of successive points, which is positive for counter-clockwise
        // chains. The last edge counts only if the chain repeats its first point.
        double twice = 0;
        for (std::size_t i = 1; i < piece.size(); ++i) {
            twice += piece[i - 1].x * piece[i].y - piece[i].x * piece[i - 1].y;
        }
        return twice / 2;
    }

    std::shared_ptr<Application> application;
    std::shared_ptr<Drawing> drawing;
};

}  // namespace korvane::host::kinds::testing
