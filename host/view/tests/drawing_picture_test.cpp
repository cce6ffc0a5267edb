#include "host/view/drawing_picture.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "view_fixture.h"

namespace korvane::host::testing {
namespace {

namespace fs = std::filesystem;

struct Pixel {
    int red;
    int green;
    int blue;
    bool operator==(const Pixel&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.red << ", " << p.green << ", " << p.blue << ")";
}

constexpr Pixel kWhite{255, 255, 255};
constexpr Pixel kBlack{0, 0, 0};

// A PNG read back, to look at its pixels.
class Png {
  public:
    explicit Png(const fs::path& file)
        : surface_(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy) {}
    bool Ok() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
    int Width() const { return cairo_image_surface_get_width(surface_.get()); }
    int Height() const { return cairo_image_surface_get_height(surface_.get()); }
    Pixel At(int x, int y) const {
        cairo_surface_flush(surface_.get());
        const unsigned char* data = cairo_image_surface_get_data(surface_.get());
        const int stride = cairo_image_surface_get_stride(surface_.get());
        std::uint32_t word = 0;
        std::memcpy(&word, data + y * stride + x * 4, 4);
        return {static_cast<int>((word >> 16) & 0xFF), static_cast<int>((word >> 8) & 0xFF),
                static_cast<int>(word & 0xFF)};
    }

  private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

// The fixture's view: 0.1 world units per pixel, origin at pixel (400, 300).
class DrawingPictures : public ViewFixture {
  protected:
    DrawingPictures() {
        folder = fs::path(::testing::TempDir()) /
                 ("drawing_pictures_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(folder);
    }
    ~DrawingPictures() override { fs::remove_all(folder); }

    Png Render(const std::string& name = "drawing.png") {
        const fs::path file = folder / name;
        WriteDrawingPng(*drawing, view->Window(), file);
        return Png(file);
    }
    static std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

    fs::path folder;
};

TEST_F(DrawingPictures, PngHasTheScreenSizeAndAWhiteBackground) {
    view->SetScreenSize(320, 200);  // still 60 high: 0.3 per pixel
    AddLine(-5, 0.15, 5, 0.15);     // through the middle of pixel row 99
    const Png png = Render();
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.Width(), 320);
    EXPECT_EQ(png.Height(), 200);
    EXPECT_EQ(png.At(2, 2), kWhite);
    EXPECT_EQ(png.At(160, 99), kBlack);  // the default pen
    EXPECT_GT(fs::file_size(folder / "drawing.png"), 0u);
}

TEST_F(DrawingPictures, DrawPenColourAndWidth) {
    const GraphicPtr red = AddLine(-20, 10, 20, 10);
    Set(red, "PenColor", Variant(Rgb(255, 0, 0)));
    Set(red, "PenWidth", Variant(1.0));  // ten pixels
    const GraphicPtr thin = AddLine(-20, -10, 20, -10);
    Set(thin, "PenColor", Variant(Rgb(0, 0, 255)));
    const Png png = Render();
    // y = 10 is pixel row 200; the pen reaches five pixels either side.
    EXPECT_EQ(png.At(400, 196), (Pixel{255, 0, 0}));
    EXPECT_EQ(png.At(400, 204), (Pixel{255, 0, 0}));
    EXPECT_EQ(png.At(400, 208), kWhite);
    // A hairline covers about one pixel row around row 400.
    EXPECT_EQ(png.At(400, 397), kWhite);
    EXPECT_EQ(png.At(400, 403), kWhite);
}

TEST_F(DrawingPictures, FillAContainerAsAnOutlineWithHoles) {
    // As a section fill is made: a container whose closed children are the
    // outer outline and its hole, with the brush on the container.
    const GraphicPtr fill = graphics->Add(kKindGraphic, "");
    AddChain(fill->Graphics(), {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}})->SetClosed(kTrue);
    AddChain(fill->Graphics(), {{-4, -4}, {4, -4}, {4, 4}, {-4, 4}})->SetClosed(kTrue);
    Set(fill, "PenColor", Variant(0));
    Set(fill, "PenWidth", Variant(0.01));
    Set(fill, "BrushColor", Variant(Rgb(0, 255, 0)));
    const GraphicPtr solid = AddChain(graphics, {{20, -5}, {30, -5}, {30, 5}});
    solid->SetClosed(kTrue);
    Set(solid, "PenColor", Variant(Rgb(255, 0, 255)));
    Set(solid, "BrushStyle", Variant("Solid"));
    const GraphicPtr none = AddChain(graphics, {{-30, -5}, {-20, -5}, {-20, 5}});
    none->SetClosed(kTrue);
    Set(none, "BrushColor", Variant(Rgb(255, 0, 0)));
    Set(none, "BrushStyle", Variant("None"));

    const Png png = Render();
    EXPECT_EQ(png.At(400 + 70, 300), (Pixel{0, 255, 0}));  // x = 7: in the ring
    EXPECT_EQ(png.At(400, 300), kWhite);                   // the hole
    // The outer outline at x = -10 lies between two pixel columns: its
    // hairline half covers column 299, outside the fill.
    EXPECT_EQ(png.At(400 - 101, 300).red, png.At(400 - 101, 300).green);
    EXPECT_LT(png.At(400 - 101, 300).red, 160);
    // A solid brush without a colour fills with the pen colour.
    EXPECT_EQ(png.At(400 + 280, 300 + 20), (Pixel{255, 0, 255}));
    EXPECT_EQ(png.At(400 - 220, 300 + 20), kWhite);
}

TEST_F(DrawingPictures, EmphasiseHighlightedGraphicsAndDrawMarkersAndTexts) {
    const GraphicPtr line = AddLine(-20, 10, 20, 10);
    line->Highlight(kTrue);
    const GraphicPtr marker = graphics->Add(kKindGroup, "");
    const GraphicPtr point = AddOfType("KRV30POINT", marker->ID());
    point->Vertices()->Add(0, -10, 0, kTrue);
    Set(point, "$POINTSIZE", Variant(2.0));  // twenty pixels across
    Set(point, "PenColor", Variant(Rgb(255, 0, 0)));
    const GraphicPtr text = AddOfType("TEXT");
    text->Vertices()->Add(-30, -20, 0, kTrue);
    // An invalid byte must not cost the picture.
    Set(text, "Text", Variant("Area \xff WWW"));

    const Png png = Render();
    // y = 10 lies between pixel rows 199 and 200; a hairline would only
    // half cover each of them.
    EXPECT_EQ(png.At(400, 199), (Pixel{0, 120, 215}));
    EXPECT_EQ(png.At(400, 200), (Pixel{0, 120, 215}));
    EXPECT_EQ(png.At(400 + 8, 400), (Pixel{255, 0, 0}));
    EXPECT_EQ(png.At(400 + 12, 400), kWhite);
    bool inked = false;
    for (int x = 100; x < 200 && !inked; ++x) {
        for (int y = 490; y < 500 && !inked; ++y) inked = png.At(x, y) != kWhite;
    }
    EXPECT_TRUE(inked) << "no text right of and above the anchor at pixel (100, 500)";
}

TEST_F(DrawingPictures, ShowOnlyTheWindow) {
    AddLine(100, 0, 200, 0);  // right of the window
    const Png png = Render();
    for (int x = 0; x < 800; x += 7) ASSERT_EQ(png.At(x, 300), kWhite) << x;
}

// Zoomed in far enough that the graphics reach millions of pixels beyond
// the picture: what is on screen must still be where it belongs.
TEST_F(DrawingPictures, KeepFarReachingGraphicsInPlace) {
    view->SetScale(0.06);                                   // 0.0001 per pixel
    const GraphicPtr line = AddLine(-1e4, -1e3, 1e4, 1e3);  // slope 0.1 through the centre
    Set(line, "PenWidth", Variant(0.0003));                 // three pixels
    const GraphicPtr figure = AddChain(graphics, {{-5e3, -0.01}, {5e3, -0.01}, {0, -5e3}});
    figure->SetClosed(kTrue);
    Set(figure, "BrushColor", Variant(Rgb(0, 255, 0)));
    const Png png = Render();
    // 200 pixels right of the centre the line is 20 pixels up.
    EXPECT_EQ(png.At(600, 280), kBlack);
    EXPECT_EQ(png.At(200, 320), kBlack);
    EXPECT_EQ(png.At(600, 300), kWhite);
    // The figure's top edge is 100 pixels below the centre; below it, fill.
    EXPECT_EQ(png.At(400, 395), kWhite);
    EXPECT_EQ(png.At(400, 500), (Pixel{0, 255, 0}));
    EXPECT_EQ(png.At(5, 595), (Pixel{0, 255, 0}));
}

TEST_F(DrawingPictures, SvgIsWrittenAsAVectorPicture) {
    AddLine(-5, 0, 5, 0);
    const fs::path file = folder / "drawing.svg";
    WriteDrawingSvg(*drawing, view->Window(), file);
    std::ifstream in(file);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("width=\"800"), std::string::npos);
    EXPECT_NE(svg.find("<path"), std::string::npos);
}

TEST_F(DrawingPictures, LaterGraphicsLieOnTopWhateverTheirPen) {
    // Lines of one pen are stroked together; a graphic of another pen
    // between them must still lie under the later one.
    const auto thick = [&](double x0, double y0, double x1, double y1, std::int32_t colour) {
        const GraphicPtr line = AddLine(x0, y0, x1, y1);
        Set(line, "PenColor", Variant(colour));
        Set(line, "PenWidth", Variant(1.0));
    };
    thick(-20, 0, 20, 0, Rgb(0, 0, 0));
    thick(0, -20, 0, 20, Rgb(255, 0, 0));
    thick(-20, 0, 20, 0, Rgb(0, 0, 0));
    thick(-20, 15, 20, 15, Rgb(0, 0, 255));
    thick(10, -20, 10, 20, Rgb(0, 0, 255));
    const Png png = Render();
    EXPECT_EQ(png.At(400, 300), kBlack);
    EXPECT_EQ(png.At(400, 250), (Pixel{255, 0, 0}));
    EXPECT_EQ(png.At(500, 150), (Pixel{0, 0, 255}));
}

TEST_F(DrawingPictures, ManyLinesOfOnePenAreDrawnEveryOne) {
    // 3,000 short lines: more points than one stroke takes, so the lines
    // are stroked in several batches, none lost at a batch's edge.
    for (int i = 0; i < 3000; ++i) {
        const double x = -29.95 + 0.02 * i;
        AddLine(x, -10, x, 10);
    }
    const Png png = Render();
    EXPECT_LT(png.At(100, 300).red, 200);
    EXPECT_LT(png.At(400, 300).red, 200);
    EXPECT_LT(png.At(699, 300).red, 200);
    EXPECT_EQ(png.At(400, 150), kWhite);

    const fs::path file = folder / "lines.svg";
    WriteDrawingSvg(*drawing, view->Window(), file);
    std::ifstream in(file);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t paths = 0;
    for (std::size_t at = svg.find("<path"); at != std::string::npos;
         at = svg.find("<path", at + 1)) {
        ++paths;
    }
    EXPECT_GE(paths, 2u);
    EXPECT_LE(paths, 10u);
}

TEST_F(DrawingPictures, NameTheFileThatCannotBeWritten) {
    const fs::path file = folder / "missing" / "drawing.png";
    try {
        WriteDrawingPng(*drawing, view->Window(), file);
        FAIL() << "no error";
    } catch (const HostError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
    EXPECT_THROW(WriteDrawingSvg(*drawing, view->Window(), file), HostError);
}

}  // namespace
}  // namespace korvane::host::testing
