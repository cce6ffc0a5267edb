/*
 * Draws a form with cairo into PNG, SVG or PDF files. Each writer first computes a FormLayout. A
 * Painter then fills the window, draws the caption bar and walks the controls in creation order,
 * painting each one that has a box. A frame precedes its controls in that order, so it lies
 * beneath them. Option buttons, check boxes and picture boxes also draw their visible pieces
 * inside their picture area. A failing cairo status becomes a UiError naming the file, and SVG and
 * PDF are completed by finishing their surface.
 */
#include "platform_ui/headless/form_picture.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "form_metrics.h"
#include "platform_ui/form.h"
#include "platform_ui/headless/form_layout.h"
#include "platform_ui/ui_error.h"
#include "text_encoding.h"

namespace korvane::ui {

namespace {

using K = ControlKind;
namespace m = metrics;

constexpr Color kWindow = 0xF0F0F0;
constexpr Color kWindowBorder = 0x5A5A5A;
constexpr Color kCaptionBar = 0x2B5797;
constexpr Color kCaptionText = 0xFFFFFF;
constexpr Color kText = 0x000000;
constexpr Color kGreyText = 0xA0A0A0;
constexpr Color kField = 0xFFFFFF;
constexpr Color kFieldBorder = 0x7A7A7A;
constexpr Color kButton = 0xE1E1E1;
constexpr Color kButtonBorder = 0xADADAD;
constexpr Color kDefaultBorder = 0x0078D7;
constexpr Color kFrameLine = 0xB4B4B4;
constexpr Color kHighlight = 0x3399FF;

// Reads the colour as 0xRRGGBB, with bits 16–23 red, 8–15 green and 0–7 blue, each scaled to 0..1.
// For example, 0x102030 gives 16/255, 32/255, 48/255.
void SetColour(cairo_t* cr, Color c) {
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                         (c & 0xFF) / 255.0);
}

// Rectangles on half pixels, so that one-pixel borders are sharp in PNG.
void Box(cairo_t* cr, const Rect& r) {
    // A 1-pixel stroke on a whole coordinate would spread over two pixels. Shifting by 0.5 and
    // shrinking the size by 1 keeps the border on the box's outer pixels. For example, x = 10 and
    // width 20 give a path from 10.5 to 29.5 that strokes pixels 10 and 29.
    cairo_rectangle(cr, std::round(r.x) + 0.5, std::round(r.y) + 0.5, std::round(r.width) - 1,
                    std::round(r.height) - 1);
}

void FillBox(cairo_t* cr, const Rect& r, Color fill, std::optional<Color> border,
             double borderWidth = 1) {
    Box(cr, r);
    SetColour(cr, fill);
    // With a border, the fill keeps its path for the stroke. Without one, the path is filled and
    // cleared.
    if (border) {
        cairo_fill_preserve(cr);
        SetColour(cr, *border);
        cairo_set_line_width(cr, borderWidth);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

// Text with its left end at x, centred vertically on midY.
void DrawText(cairo_t* cr, std::string_view text, double x, double midY, Color colour) {
    if (text.empty()) return;
    const std::string utf8 = ToUtf8(text);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    SetColour(cr, colour);
    // Sets the baseline so the middle of the ascent–descent span sits on midY, rounded to a whole
    // pixel.
    cairo_move_to(cr, x, std::round(midY + (font.ascent - font.descent) / 2));
    cairo_show_text(cr, utf8.c_str());
    // Showing text leaves a current point; an arc drawn next would join it.
    cairo_new_path(cr);
}

void DrawClippedText(cairo_t* cr, std::string_view text, const Rect& clip, double x, Color colour) {
    // save/restore confines the clip to this text, and anything past the rectangle is cut off.
    cairo_save(cr);
    cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
    cairo_clip(cr);
    DrawText(cr, text, x, clip.y + clip.height / 2, colour);
    cairo_restore(cr);
}

void DrawPiece(cairo_t* cr, const Control& piece, const Rect& picture, bool grey) {
    const PieceGeometry& g = piece.Geometry();
    cairo_save(cr);
    // Piece coordinates are relative to the picture's top-left corner. The restore undoes this
    // move along with the line width and cap.
    cairo_translate(cr, picture.x, picture.y);
    cairo_set_line_width(cr, g.lineWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    const Color line = grey ? kGreyText : g.color;
    if (piece.Kind() == K::Line) {
        // Odd widths on half pixels, as for boxes.
        const double shift = std::fmod(g.lineWidth, 2.0) == 1.0 ? 0.5 : 0.0;
        cairo_move_to(cr, g.x1 + shift, g.y1 + shift);
        cairo_line_to(cr, g.x2 + shift, g.y2 + shift);
    } else {
        // The two corner points may come in any order, so the box is normalised first.
        double x = std::min(g.x1, g.x2);
        double y = std::min(g.y1, g.y2);
        double w = std::abs(g.x2 - g.x1);
        double h = std::abs(g.y2 - g.y1);
        if (g.shape == ShapeKind::Square || g.shape == ShapeKind::Circle) {
            // Squares and circles use the shorter side, centred in the box. For example, a 40×20
            // box becomes 20×20, moved 10 to the right.
            const double side = std::min(w, h);
            x += (w - side) / 2;
            y += (h - side) / 2;
            w = h = side;
        }
        switch (g.shape) {
            case ShapeKind::Rectangle:
            case ShapeKind::Square:
                cairo_rectangle(cr, x, y, w, h);
                break;
            case ShapeKind::Oval:
            case ShapeKind::Circle:
                // An ellipse is drawn as a unit circle in scaled space. cairo's path survives the
                // restore, while the scale does not, so the stroke width is not stretched. A box
                // of zero width or height draws no ellipse and sets no zero scale.
                if (w > 0 && h > 0) {
                    cairo_save(cr);
                    cairo_translate(cr, x + w / 2, y + h / 2);
                    cairo_scale(cr, w / 2, h / 2);
                    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
                    cairo_restore(cr);
                }
                break;
            case ShapeKind::RoundedRectangle: {
                // The corner radius is a quarter of the smallest of width, height and 24, so it is
                // at most 6. For example, a 40×16 box gets a radius of 4.
                const double r = std::min({w, h, 24.0}) / 4;
                // A new sub-path keeps the first arc from joining any current point. The four arcs
                // run clockwise from the top-right corner.
                cairo_new_sub_path(cr);
                cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
                cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
                cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
                cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
                cairo_close_path(cr);
                break;
            }
        }
        if (g.fill) {
            // A greyed piece is filled with the window colour instead of its own fill.
            SetColour(cr, grey ? kWindow : *g.fill);
            cairo_fill_preserve(cr);
        }
    }
    // Every piece is outlined, in grey when its host is not usable.
    SetColour(cr, line);
    cairo_stroke(cr);
    cairo_restore(cr);
}

class Painter {
  public:
    Painter(cairo_t* cr, const Form& form, const FormLayout& layout)
        : cr_(cr), form_(form), layout_(layout) {}

    // Controls without a box are skipped: hidden ones, lines, shapes and those of a frame left
    // unplaced.
    void Paint() {
        SelectFormFont(cr_);
        FillBox(cr_, {0, 0, layout_.width, layout_.height}, kWindow, kWindowBorder);
        PaintCaptionBar();
        for (const auto& owned : form_.Controls()) {
            const Control& c = *owned;
            auto box = layout_.boxes.find(&c);
            if (box != layout_.boxes.end()) PaintControl(c, box->second);
        }
    }

  private:
    void PaintCaptionBar() {
        const Rect& bar = layout_.captionBar;
        FillBox(cr_, bar, kCaptionBar, std::nullopt);
        // The caption is drawn in bold, as the layout measured it. The normal font is then
        // restored for the controls.
        SelectFormFont(cr_, true);
        DrawText(cr_, form_.Caption(), bar.x + 10, bar.y + bar.height / 2, kCaptionText);
        SelectFormFont(cr_);
        // The close box.
        const double cx = bar.Right() - 16;
        const double cy = bar.y + bar.height / 2;
        SetColour(cr_, kCaptionText);
        cairo_set_line_width(cr_, 1.5);
        cairo_move_to(cr_, cx - 4, cy - 4);
        cairo_line_to(cr_, cx + 4, cy + 4);
        cairo_move_to(cr_, cx + 4, cy - 4);
        cairo_line_to(cr_, cx - 4, cy + 4);
        cairo_stroke(cr_);
    }

    void PaintPicture(const Control& host, bool grey) {
        auto picture = layout_.pictures.find(&host);
        // Only hosts for which the layout recorded a picture area draw pieces.
        if (picture == layout_.pictures.end()) return;
        for (const Control* piece : host.Pieces()) {
            if (piece->Visible()) DrawPiece(cr_, *piece, picture->second, grey);
        }
    }

    void PaintControl(const Control& c, const Rect& r) {
        // A control that is not Usable is drawn greyed: its text, field background and pieces all
        // switch colour together.
        const bool usable = c.Usable();
        const Color text = usable ? kText : kGreyText;
        const double midY = r.y + r.height / 2;
        switch (c.Kind()) {
            case K::Label:
                DrawText(cr_, ShownCaption(c.Caption()), r.x + 2, midY, text);
                break;
            case K::TextBox:
                FillBox(cr_, r, usable ? kField : kWindow, kFieldBorder);
                DrawClippedText(cr_, c.Text(), Inset(r, 2), r.x + 5, text);
                break;
            case K::ComboBox:
                PaintCombo(c, r, usable, text);
                break;
            case K::ListBox:
                PaintList(c, r, usable, text);
                break;
            case K::OptionButton:
            case K::CheckBox:
                PaintChoice(c, r, usable, text);
                break;
            case K::CommandButton: {
                const bool isDefault = c.IsDefault();
                // The default button gets a 2-pixel border in its own colour.
                FillBox(cr_, r, kButton, isDefault ? kDefaultBorder : kButtonBorder,
                        isDefault ? 2 : 1);
                const std::string caption = ShownCaption(c.Caption());
                DrawClippedText(cr_, caption, Inset(r, 2),
                                r.x + (r.width - TextWidth(cr_, caption)) / 2, text);
                break;
            }
            case K::Frame:
                PaintFrame(c, r, text);
                break;
            case K::PictureBox:
                FillBox(cr_, r, kWindow, kFieldBorder);
                PaintPicture(c, !usable);
                break;
            case K::Line:
            case K::Shape:
                break;
        }
    }

    // Width and height never go below zero, so even a tiny control gives a valid clip.
    static Rect Inset(const Rect& r, double by) {
        return {r.x + by, r.y + by, std::max(0.0, r.width - 2 * by),
                std::max(0.0, r.height - 2 * by)};
    }

    void PaintCombo(const Control& c, const Rect& r, bool usable, Color text) {
        FillBox(cr_, r, usable ? kField : kWindow, kFieldBorder);
        // The drop-down button sits inside the field's right end. The text area loses its width,
        // so text never runs under it.
        const Rect button{r.Right() - m::kComboButtonWidth, r.y, m::kComboButtonWidth, r.height};
        FillBox(cr_, button, kButton, kFieldBorder);
        const double ax = button.x + button.width / 2;
        const double ay = button.y + button.height / 2;
        SetColour(cr_, text);
        cairo_move_to(cr_, ax - 4, ay - 2);
        cairo_line_to(cr_, ax + 4, ay - 2);
        cairo_line_to(cr_, ax, ay + 3);
        cairo_close_path(cr_);
        cairo_fill(cr_);
        Rect field = Inset(r, 2);
        field.width = std::max(0.0, field.width - m::kComboButtonWidth);
        DrawClippedText(cr_, c.Text(), field, r.x + 5, text);
    }

    void PaintList(const Control& c, const Rect& r, bool usable, Color text) {
        FillBox(cr_, r, usable ? kField : kWindow, kFieldBorder);
        cairo_save(cr_);
        const Rect inner = Inset(r, 2);
        cairo_rectangle(cr_, inner.x, inner.y, inner.width, inner.height);
        cairo_clip(cr_);
        const auto& list = c.List();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Rect row{inner.x, inner.y + 1 + static_cast<double>(i) * m::kListRowHeight,
                           inner.width, m::kListRowHeight};
            // Rows starting below the inner area are not drawn, and the clip cuts the last partly
            // visible row.
            if (row.y > inner.Bottom()) break;
            Color colour = text;
            // The selected row is filled, then its text is drawn over the fill in the field
            // colour. When the control is unusable, the fill is grey instead of the highlight.
            if (static_cast<int>(i) == c.ListIndex()) {
                FillBox(cr_, row, usable ? kHighlight : kGreyText, std::nullopt);
                colour = kField;
            }
            DrawText(cr_, list[i], row.x + 3, row.y + row.height / 2, colour);
        }
        cairo_restore(cr_);
    }

    void PaintChoice(const Control& c, const Rect& r, bool usable, Color text) {
        const double cy = r.y + r.height / 2;
        const double left = r.x;
        SetColour(cr_, usable ? kField : kWindow);
        if (c.Kind() == K::OptionButton) {
            const double cx = left + m::kIndicator / 2;
            cairo_arc(cr_, cx, cy, 6, 0, 2 * std::numbers::pi);
            cairo_fill_preserve(cr_);
            SetColour(cr_, kFieldBorder);
            cairo_set_line_width(cr_, 1);
            cairo_stroke(cr_);
            if (c.Checked()) {
                SetColour(cr_, text);
                cairo_arc(cr_, cx, cy, 3, 0, 2 * std::numbers::pi);
                cairo_fill(cr_);
            }
        } else {
            // The 13-pixel square is centred on cy and rounded, so Box's half-pixel border falls
            // on whole pixel rows.
            const Rect square{left, std::round(cy - 6.5), 13, 13};
            FillBox(cr_, square, usable ? kField : kWindow, kFieldBorder);
            if (c.Checked()) {
                SetColour(cr_, text);
                cairo_set_line_width(cr_, 2);
                cairo_move_to(cr_, square.x + 3, square.y + 6.5);
                cairo_line_to(cr_, square.x + 5.5, square.y + 9.5);
                cairo_line_to(cr_, square.x + 10, square.y + 3.5);
                cairo_stroke(cr_);
            }
        }
        // Follows the layout: the caption comes after the indicator and its gap, and PictureRect
        // puts the picture after the caption.
        DrawText(cr_, ShownCaption(c.Caption()), left + m::kIndicator + m::kIndicatorGap, cy, text);
        PaintPicture(c, !usable);
    }

    void PaintFrame(const Control& c, const Rect& r, Color text) {
        // The frame line runs 8 pixels below the box top, so the caption straddles it.
        const double top = r.y + 8;
        Box(cr_, {r.x, top, r.width, r.height - 8});
        SetColour(cr_, kFrameLine);
        cairo_set_line_width(cr_, 1);
        cairo_stroke(cr_);
        const std::string caption = ShownCaption(c.Caption());
        if (caption.empty()) return;
        const double width = TextWidth(cr_, caption);
        // A window-coloured patch, 3 pixels wider than the caption on each side, hides the line
        // behind the text. The text is centred on the line.
        FillBox(cr_, {r.x + 6, r.y, width + 6, 16}, kWindow, std::nullopt);
        DrawText(cr_, caption, r.x + 9, top, text);
    }

    cairo_t* cr_;
    const Form& form_;
    const FormLayout& layout_;
};

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using ContextPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Turns any cairo error status into a UiError that carries cairo's own message.
void Check(cairo_status_t status, const std::filesystem::path& file) {
    if (status != CAIRO_STATUS_SUCCESS) {
        throw UiError("cannot write the picture " + file.string() + ": " +
                      cairo_status_to_string(status));
    }
}

// Draws on a vector surface (SVG or PDF) and finishes the file.
void PaintAndFinish(cairo_surface_t* surface, const std::filesystem::path& file,
                    const std::function<void(cairo_t*)>& paint) {
    // A surface that could not be created, for example because the file cannot be opened, reports
    // it here before any drawing.
    Check(cairo_surface_status(surface), file);
    {
        // The context lives only in this block, so it is destroyed before the surface is finished.
        ContextPtr cr(cairo_create(surface), cairo_destroy);
        paint(cr.get());
        Check(cairo_status(cr.get()), file);
    }
    // Finishing writes the rest of the file, so its status is checked again afterwards.
    cairo_surface_finish(surface);
    Check(cairo_surface_status(surface), file);
}

}  // namespace

void WriteFormPng(const Form& form, const std::filesystem::path& file) {
    const FormLayout layout = LayoutForm(form);
    // The casts truncate the layout's width and height, which Run has already rounded up to whole
    // pixels.
    SurfacePtr surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(layout.width),
                                   static_cast<int>(layout.height)),
        cairo_surface_destroy);
    Check(cairo_surface_status(surface.get()), file);
    {
        ContextPtr cr(cairo_create(surface.get()), cairo_destroy);
        Painter(cr.get(), form, layout).Paint();
        Check(cairo_status(cr.get()), file);
    }
    // The PNG is written only after the drawing status was checked, and a write failure comes back
    // as this status.
    Check(cairo_surface_write_to_png(surface.get(), file.c_str()), file);
}

void WriteFormSvg(const Form& form, const std::filesystem::path& file) {
    const FormLayout layout = LayoutForm(form);
    // The SVG is as large as the layout, one unit per layout pixel.
    SurfacePtr surface(cairo_svg_surface_create(file.c_str(), layout.width, layout.height),
                       cairo_surface_destroy);
    PaintAndFinish(surface.get(), file, [&](cairo_t* cr) { Painter(cr, form, layout).Paint(); });
}

void WriteFormPdf(const Form& form, const std::filesystem::path& file) {
    // A4 in points, with 36-point (half-inch) margins; the form is drawn at
    // 96 pixels per inch and scaled down only when it would not fit.
    constexpr double kPageWidth = 595.28;
    constexpr double kPageHeight = 841.89;
    constexpr double kMargin = 36;
    const FormLayout layout = LayoutForm(form);
    // The scale is 0.75, turning 96 pixels per inch into 72 points, unless the form would overflow
    // the printable area. For example, a form 800 wide gives (595.28 − 72) / 800 ≈ 0.654.
    const double scale = std::min({72.0 / 96.0, (kPageWidth - 2 * kMargin) / layout.width,
                                   (kPageHeight - 2 * kMargin) / layout.height});
    SurfacePtr surface(cairo_pdf_surface_create(file.c_str(), kPageWidth, kPageHeight),
                       cairo_surface_destroy);
    PaintAndFinish(surface.get(), file, [&](cairo_t* cr) {
        // The margin is applied in page points before scaling, so it does not shrink with the
        // form.
        cairo_translate(cr, kMargin, kMargin);
        cairo_scale(cr, scale, scale);
        Painter(cr, form, layout).Paint();
        // Emits the single page, and PaintAndFinish then finishes the file.
        cairo_show_page(cr);
    });
}

}  // namespace korvane::ui
