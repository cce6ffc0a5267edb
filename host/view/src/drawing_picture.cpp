#include "host/view/drawing_picture.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "graphic_style.h"
#include "host/view/outline.h"
#include "host_model/host_error.h"
#include "screen_clip.h"

namespace korvane::host {

namespace {

constexpr Rgb kHighlight{0.0, 120 / 255.0, 215 / 255.0};
// Highlighted lines are this many pixels wider than their pen.
constexpr double kHighlightExtraPixels = 2.0;
// Diameter of a point marker without "$POINTSIZE", and the least a sized one
// is drawn with, so that a point never vanishes when zoomed out.
constexpr double kDefaultMarkerPixels = 6.0;
constexpr double kLeastMarkerPixels = 3.0;
constexpr double kTextPixels = 12.0;
// cairo draws wrong lines from coordinates of millions of pixels (its fixed
// point numbers overflow along the way): paths that reach farther than this
// beyond the picture are cut there first. Wider than any pen or marker.
constexpr double kFarPixels = 16384;

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using ContextPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

void Check(cairo_status_t status, const std::filesystem::path& file) {
    if (status != CAIRO_STATUS_SUCCESS) {
        throw HostError("cannot write the picture " + file.string() + ": " +
                        cairo_status_to_string(status));
    }
}

// Valid UTF-8 sequences are kept and any other byte becomes '?': cairo
// refuses the whole picture on one invalid string.
std::string DrawableText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b0 = static_cast<std::uint8_t>(text[i]);
        std::size_t length = b0 < 0x80                  ? 1
                             : b0 >= 0xC2 && b0 <= 0xDF ? 2
                             : b0 >= 0xE0 && b0 <= 0xEF ? 3
                             : b0 >= 0xF0 && b0 <= 0xF4 ? 4
                                                        : 0;
        if (i + length > text.size()) length = 0;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<std::uint8_t>(text[i + k]) & 0xC0) != 0x80) length = 0;
        }
        // The second byte also rules out overlong forms, surrogates and code
        // points beyond U+10FFFF.
        if (length >= 3) {
            const auto b1 = static_cast<std::uint8_t>(text[i + 1]);
            if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 > 0x9F) ||
                (b0 == 0xF0 && b1 < 0x90) || (b0 == 0xF4 && b1 > 0x8F)) {
                length = 0;
            }
        }
        if (length == 0) {
            out += '?';
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

class Painter {
  public:
    Painter(cairo_t* cr, const GraphicStore& store, const ViewWindow& window)
        : cr_(cr),
          store_(store),
          window_(window),
          pixel_(window.PixelSize()),
          far_{-kFarPixels, -kFarPixels, window.screenWidth + kFarPixels,
               window.screenHeight + kFarPixels} {}

    void Paint() {
        cairo_set_source_rgb(cr_, 1, 1, 1);
        cairo_paint(cr_);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        cairo_select_font_face(cr_, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, kTextPixels);
        const Extents shown = window_.WorldExtents();
        for (GraphicId id : store_.TopLevel()) {
            const Outline outline = OutlineOf(store_, id);
            const std::optional<Extents> box = outline.Bounds();
            if (!box || !Visible(*box, shown, StyleOf(store_, id).penWidth)) continue;
            // Fills first, so that every line of the graphic lies on top.
            for (std::size_t i = 0; i < outline.parts.size(); ++i) Fill(outline, i);
            for (const OutlinePart& part : outline.parts) Stroke(part);
        }
        FlushLines();
    }

  private:
    // Pens, markers and labels reach past the outline's box; the margin
    // keeps a graphic whose box lies just outside the window.
    bool Visible(const Extents& box, const Extents& shown, double penWidth) const {
        const double margin = 200 * pixel_ + penWidth;
        return box.maxX >= shown.minX - margin && box.minX <= shown.maxX + margin &&
               box.maxY >= shown.minY - margin && box.minY <= shown.maxY + margin;
    }

    Point2 Screen(const Point2& p) const { return window_.WorldToScreen(p.x, p.y); }
    bool Near(const Point2& p) const {
        return p.x >= far_.minX && p.x <= far_.maxX && p.y >= far_.minY && p.y <= far_.maxY;
    }

    void SetColour(const Rgb& c) { cairo_set_source_rgb(cr_, c.red, c.green, c.blue); }

    void AddPoints(const std::vector<Point2>& points, bool closed) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i == 0) {
                cairo_move_to(cr_, points[i].x, points[i].y);
            } else {
                cairo_line_to(cr_, points[i].x, points[i].y);
            }
        }
        if (closed && !points.empty()) cairo_close_path(cr_);
    }

    // A figure is filled, so it is cut as a polygon; a line is cut segment
    // by segment, which keeps the direction of every visible piece.
    void AddPath(const OutlinePath& path, bool asFigure) {
        std::vector<Point2> points;
        points.reserve(path.points.size());
        for (const Point2& p : path.points) points.push_back(Screen(p));
        if (std::all_of(points.begin(), points.end(), [&](const Point2& p) { return Near(p); })) {
            AddPoints(points, path.closed);
            return;
        }
        if (asFigure) {
            AddPoints(ClipPolygon(points, far_), true);
            return;
        }
        if (path.closed) points.push_back(points.front());
        std::optional<Point2> penAt;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const auto piece = ClipSegment(points[i - 1], points[i], far_);
            if (!piece) {
                penAt.reset();
                continue;
            }
            if (penAt != piece->first) cairo_move_to(cr_, piece->first.x, piece->first.y);
            cairo_line_to(cr_, piece->second.x, piece->second.y);
            penAt = piece->second;
        }
    }

    // A part with a brush fills the closed paths of its whole subtree as one
    // figure: the parts that follow it deeper in the outline.
    void Fill(const Outline& outline, std::size_t index) {
        const OutlinePart& holder = outline.parts[index];
        const GraphicStyle style = StyleOf(store_, holder.id);
        if (!style.brush) return;
        FlushLines();
        cairo_new_path(cr_);
        for (std::size_t i = index; i < outline.parts.size(); ++i) {
            if (i > index && outline.parts[i].depth <= holder.depth) break;
            for (const OutlinePath& path : outline.parts[i].paths) {
                if (path.closed) AddPath(path, true);
            }
        }
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
        SetColour(*style.brush);
        cairo_fill(cr_);
    }

    void Stroke(const OutlinePart& part) {
        const GraphicStyle style = StyleOf(store_, part.id);
        const Rgb colour = style.highlighted ? kHighlight : style.pen;
        double width = std::max(style.penWidth / pixel_, 1.0);
        if (style.highlighted) width += kHighlightExtraPixels;

        if (!part.paths.empty()) {
            const Pen pen{colour, width};
            if (pendingPen_ != pen || pendingPoints_ > kMostPendingPoints) FlushLines();
            for (const OutlinePath& path : part.paths) {
                AddPath(path, false);
                pendingPoints_ += path.points.size();
            }
            pendingPen_ = pen;
        }
        if (!part.markers.empty() || part.label) FlushLines();
        SetColour(colour);

        for (const OutlineMarker& marker : part.markers) {
            const double diameter = marker.size > 0
                                        ? std::max(marker.size / pixel_, kLeastMarkerPixels)
                                        : kDefaultMarkerPixels;
            const Point2 s = Screen(marker.centre);
            if (!Near(s)) continue;
            cairo_new_path(cr_);
            cairo_arc(cr_, s.x, s.y, diameter / 2, 0, 2 * std::numbers::pi);
            cairo_fill(cr_);
        }

        if (part.label && !part.label->text.empty() && Near(Screen(part.label->anchor))) {
            const Point2 s = Screen(part.label->anchor);
            const std::string text = DrawableText(part.label->text);
            cairo_move_to(cr_, s.x, s.y);
            cairo_show_text(cr_, text.c_str());
            // Showing text leaves a current point that the next path would
            // join.
            cairo_new_path(cr_);
        }
    }

    // Lines of one pen that follow each other in the drawing order are
    // stroked together: one stroke for a thousand small graphics rather than
    // a thousand, which a vector picture records one by one. A stroke is
    // kept to some thousands of points, since rasterising one path costs
    // memory with its size.
    static constexpr std::size_t kMostPendingPoints = 4096;
    struct Pen {
        Rgb colour;
        double width = 0;
        bool operator==(const Pen&) const = default;
    };

    void FlushLines() {
        if (!pendingPen_) return;
        SetColour(pendingPen_->colour);
        cairo_set_line_width(cr_, pendingPen_->width);
        cairo_stroke(cr_);
        pendingPen_.reset();
        pendingPoints_ = 0;
    }

    cairo_t* cr_;
    std::optional<Pen> pendingPen_;
    std::size_t pendingPoints_ = 0;
    const GraphicStore& store_;
    const ViewWindow& window_;
    double pixel_;
    Extents far_;
};

void PaintInto(cairo_surface_t* surface, const host::Drawing& drawing, const ViewWindow& window,
               const std::filesystem::path& file) {
    Check(cairo_surface_status(surface), file);
    ContextPtr cr(cairo_create(surface), cairo_destroy);
    Painter(cr.get(), drawing.Store(), window).Paint();
    Check(cairo_status(cr.get()), file);
}

}  // namespace

void WriteDrawingPng(const host::Drawing& drawing, const ViewWindow& window,
                     const std::filesystem::path& file) {
    window.Validate();
    SurfacePtr surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, window.screenWidth, window.screenHeight),
        cairo_surface_destroy);
    PaintInto(surface.get(), drawing, window, file);
    Check(cairo_surface_write_to_png(surface.get(), file.c_str()), file);
}

void WriteDrawingSvg(const host::Drawing& drawing, const ViewWindow& window,
                     const std::filesystem::path& file) {
    window.Validate();
    SurfacePtr surface(
        cairo_svg_surface_create(file.c_str(), window.screenWidth, window.screenHeight),
        cairo_surface_destroy);
    PaintInto(surface.get(), drawing, window, file);
    cairo_surface_finish(surface.get());
    Check(cairo_surface_status(surface.get()), file);
}

}  // namespace korvane::host
