/*
 * Test fixture giving each test a fresh application, its active drawing, the drawing's top-level
 * graphics collection and a view set as the drawing's active view. Graphics are built by adding
 * kinds and vertices through the graphics collections rather than by setting drawing state
 * directly. The pick helpers turn a view's pick list into graphic IDs in list order, so tests can
 * compare whole results with matchers.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "host/model/application.h"
#include "host/model/drawing.h"
#include "host/view/view.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"

namespace korvane::host::testing {

// A drawing with a view of 800 x 600 pixels, 60 world units high (0.1 per
// pixel), centred on the origin. Graphics are made through the object
// model, as components make them.
class ViewFixture : public ::testing::Test {
  protected:
    ViewFixture() {
        // Any request to create a component throws, so a test that reaches one fails with a
        // HostError naming it.
        application = Application::Create([](const std::string& progId) -> ComPtr<IUnknown> {
            throw HostError("no component \"" + progId + "\" in view tests");
        });
        drawing = application->ActiveHostDrawing();
        graphics = drawing->Graphics();
        // 60 world units over 600 pixels is 0.1 per pixel, and 800 pixels wide makes the window
        // run from -40 to 40 in x.
        view = View::Create(drawing, ViewWindow{{0, 0}, 60, 800, 600});
        drawing->SetActiveView(view);
    }
    ~ViewFixture() override {
        // The null check lets a test close and reset the application itself without a second close
        // here.
        if (application) application->Close();
    }

    static GraphicPtr AddChain(const GraphicsPtr& into, std::initializer_list<Point2> points) {
        GraphicPtr g = into->Add(kKindGraphic, "");
        for (const Point2& p : points) g->Vertices()->Add(p.x, p.y, 0, kTrue);
        return g;
    }
    GraphicPtr AddLine(double x0, double y0, double x1, double y1) {
        return AddChain(graphics, {{x0, y0}, {x1, y1}});
    }
    // With no owner given, the graphic goes to the top level; passing an ID nests it under that
    // graphic.
    GraphicPtr AddOfType(const std::string& type, GraphicId owner = kNoGraphic) {
        return drawing->Graphic(drawing->AddGraphicOfType(owner, kKindGraphic, type));
    }
    static void Set(const GraphicPtr& g, const std::string& name, const Variant& value) {
        g->Properties()->Item(name)->SetValue(value);
    }

    // IDs keep the order of the pick list, so ElementsAre also checks that order.
    static std::vector<std::int32_t> Ids(const PickListPtr& list) {
        std::vector<std::int32_t> ids;
        for (std::int32_t i = 0; i < list->Count(); ++i)
            ids.push_back(list->Item(i)->Graphic()->ID());
        return ids;
    }
    std::vector<std::int32_t> At(double x, double y, double aperture) {
        return Ids(view->PickAt(x, y, aperture));
    }
    std::vector<std::int32_t> Circle(double x, double y, double r) {
        return Ids(view->PickCircle(x, y, r));
    }
    std::vector<std::int32_t> Rect(double x1, double y1, double x2, double y2) {
        return Ids(view->PickRect(x1, y1, x2, y2));
    }

    std::shared_ptr<Application> application;
    std::shared_ptr<Drawing> drawing;
    GraphicsPtr graphics;
    std::shared_ptr<View> view;
};

}  // namespace korvane::host::testing
