#include <cairo.h>

#include <cmath>
#include <memory>

#include "graphic_writer.h"
#include "host/kinds/kind_error.h"
#include "host/kinds/text_outline.h"

// Glyph outlines from the font: the text is laid out as a path at a fixed
// design size, flattened into line segments, then scaled, turned and placed.

namespace korvane::host::kinds {

namespace {

// Laying out at 100 units per em with a flattening tolerance of 0.01 units
// keeps every chord within 1e-4 em of the glyph's curve.
constexpr double kDesignSize = 100.0;
constexpr double kFlatteningTolerance = 0.01;
constexpr const char* kFontFamily = "DejaVu Sans";

struct CairoDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    void operator()(cairo_t* c) const { cairo_destroy(c); }
    void operator()(cairo_path_t* p) const { cairo_path_destroy(p); }
};
template <class T>
using CairoPtr = std::unique_ptr<T, CairoDeleter>;

void Check(cairo_status_t status, const std::string& text) {
    if (status != CAIRO_STATUS_SUCCESS) {
        throw KindError("the outline of the text \"" + text +
                        "\" cannot be made: " + cairo_status_to_string(status));
    }
}

// Ends a chain on its first point and keeps it if it encloses anything.
void Finish(Piece& chain, std::vector<Piece>& chains) {
    if (!chain.empty() && chain.back() != chain.front()) chain.push_back(chain.front());
    if (chain.size() >= 4) chains.push_back(std::move(chain));
    chain.clear();
}

}  // namespace

std::vector<Piece> GlyphOutlines(const TextSpec& spec) {
    RequireFinite({spec.anchor}, "a text");
    RequireFinite(spec.height, "a text height");
    RequireFinite(spec.angle, "a text angle");
    if (spec.height <= 0) throw KindError("a text needs a height above 0");

    const CairoPtr<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    Check(cairo_surface_status(surface.get()), spec.text);
    const CairoPtr<cairo_t> cr(cairo_create(surface.get()));
    Check(cairo_status(cr.get()), spec.text);
    cairo_select_font_face(cr.get(), kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr.get(), kDesignSize);
    cairo_set_tolerance(cr.get(), kFlatteningTolerance);
    cairo_move_to(cr.get(), 0, 0);
    cairo_text_path(cr.get(), spec.text.c_str());
    const CairoPtr<cairo_path_t> path(cairo_copy_path_flat(cr.get()));
    Check(path->status, spec.text);

    // Font space has y down from the baseline; the drawing has y up.
    const double scale = spec.height / kDesignSize;
    const double c = std::cos(spec.angle);
    const double s = std::sin(spec.angle);
    const auto place = [&](const cairo_path_data_t& point) {
        const double x = point.point.x * scale;
        const double y = -point.point.y * scale;
        return Point2{spec.anchor.x + x * c - y * s, spec.anchor.y + x * s + y * c};
    };

    std::vector<Piece> chains;
    Piece chain;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t& header = path->data[i];
        switch (header.header.type) {
            case CAIRO_PATH_MOVE_TO:
                Finish(chain, chains);
                chain.push_back(place(path->data[i + 1]));
                break;
            case CAIRO_PATH_LINE_TO: {
                const Point2 p = place(path->data[i + 1]);
                if (chain.empty() || chain.back() != p) chain.push_back(p);
                break;
            }
            case CAIRO_PATH_CLOSE_PATH:
                Finish(chain, chains);
                break;
            case CAIRO_PATH_CURVE_TO:
                // A flattened path holds no curves.
                break;
        }
    }
    Finish(chain, chains);
    return chains;
}

}  // namespace korvane::host::kinds
