/*
 * Computes where each part of a form is drawn, without drawing it. A Layouter measures texts on a
 * one-pixel cairo surface using the form font. It lays out the form's top level, and each frame is
 * laid out from inside through NaturalSize. Each placed control's box is stored in local_,
 * relative to its container. Run then walks the controls in creation order and turns these local
 * boxes into window coordinates. It adds the client origin, or the corner of the frame already
 * placed, and records picture areas. Lines and shapes never get a box.
 */
#include "platform_ui/headless/form_layout.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "form_metrics.h"
#include "platform_ui/form.h"

namespace korvane::ui {

namespace {

using K = ControlKind;
namespace m = metrics;

// Width and height in pixels of a control or of a container's content.
struct Size {
    double width = 0;
    double height = 0;
};

// local_ fills during Run and nothing clears it, so one instance serves one layout.
class Layouter {
  public:
    // A 1×1 image surface is enough because this context only measures text and never draws.
    explicit Layouter(const Form& form)
        : form_(form),
          surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1), cairo_surface_destroy),
          cr_(cairo_create(surface_.get()), cairo_destroy) {
        SelectFormFont(cr_.get());
    }

    FormLayout Run() {
        FormLayout layout;
        // Lays out the top level, the controls with no containing frame, within
        // kMaxFormContentWidth. Frames are sized recursively on the way, which fills local_ for
        // every shown control.
        const Size content = LayoutContainer(nullptr, m::kMaxFormContentWidth);
        SelectFormFont(cr_.get(), true);
        // The caption is measured in bold, as the painter draws it, plus 60 pixels of room. The
        // normal font is selected again because PictureRect measures captions further down.
        const double captionWidth = TextWidth(cr_.get(), form_.Caption()) + 60;
        SelectFormFont(cr_.get());
        // The window is at least 200 wide and the client at least 40 high, rounded up. For
        // example, content of 150×30 with a caption width of 90 gives 200×66, that is 26 for the
        // caption bar plus 40.
        layout.width = std::ceil(std::max({content.width, captionWidth, 200.0}));
        layout.height = std::ceil(m::kCaptionBarHeight + std::max(content.height, 40.0));
        layout.captionBar = {0, 0, layout.width, m::kCaptionBarHeight};
        layout.client = {0, m::kCaptionBarHeight, layout.width,
                         layout.height - m::kCaptionBarHeight};

        // Frames come before their controls in creation order, so each
        // container's place is known when its controls are reached.
        for (const auto& owned : form_.Controls()) {
            const Control* c = owned.get();
            auto local = local_.find(c);
            // Hidden controls, lines, shapes and controls of a frame that was never laid out have
            // no local box, so they get no window box.
            if (local == local_.end()) continue;
            double originX = layout.client.x;
            double originY = layout.client.y;
            if (const Frame* frame = c->ContainingFrame()) {
                auto frameBox = layout.boxes.find(frame);
                // Skips a control whose frame was left without a box.
                if (frameBox == layout.boxes.end()) continue;
                originX = frameBox->second.x;
                originY = frameBox->second.y;
            }
            // Local positions are relative to the container, so nesting adds up. For example, (10,
            // 22) inside a frame whose box starts at (12, 38) lands at (22, 60).
            const Rect box{originX + local->second.x, originY + local->second.y,
                           local->second.width, local->second.height};
            layout.boxes[c] = box;
            if (auto picture = PictureSizeOf(*c)) {
                // Picture areas come from the final window box, so pieces drawn relative to them
                // move with the control.
                layout.pictures[c] = PictureRect(*c, box, *picture);
            }
        }
        return layout;
    }

  private:
    // Only shown controls that are neither lines nor shapes take part in rows or explicit
    // placement.
    static bool Flowed(const Control& c) {
        return c.Visible() && c.Kind() != K::Line && c.Kind() != K::Shape;
    }

    // Only option buttons, check boxes and picture boxes can have a picture. Any of them whose
    // PictureSize is empty gets none.
    static std::optional<Size> PictureSizeOf(const Control& c) {
        if (c.Kind() != K::OptionButton && c.Kind() != K::CheckBox && c.Kind() != K::PictureBox) {
            return std::nullopt;
        }
        auto size = c.PictureSize();
        if (!size) return std::nullopt;
        return Size{size->first, size->second};
    }

    double CaptionWidth(const Control& c) {
        return TextWidth(cr_.get(), ShownCaption(c.Caption()));
    }

    // Option buttons and check boxes: indicator, caption, picture.
    double PictureLeft(const Control& c) {
        double x = m::kIndicator;
        // With a caption 40 wide the picture starts at 14 + 5 + 40 + 6 = 65 pixels from the
        // control's left. Without a caption it starts at 20.
        if (!c.Caption().empty()) x += m::kIndicatorGap + CaptionWidth(c);
        return x + m::kPictureGap;
    }

    Rect PictureRect(const Control& c, const Rect& box, Size picture) {
        // A picture box draws its picture 2 pixels inside its edge. Choice controls put it after
        // the caption, centred vertically in the box.
        if (c.Kind() == K::PictureBox) return {box.x + 2, box.y + 2, picture.width, picture.height};
        return {box.x + PictureLeft(c), box.y + (box.height - picture.height) / 2, picture.width,
                picture.height};
    }

    // maxWidth matters only for frames, whose natural size is their laid-out content.
    Size NaturalSize(const Control& c, double maxWidth) {
        cairo_t* cr = cr_.get();
        switch (c.Kind()) {
            case K::Label:
                // Fixed minimum widths keep empty controls visible, and text controls add room for
                // border and inner margin.
                return {std::max(16.0, CaptionWidth(c) + 4), 20};
            case K::TextBox:
                return {std::max(80.0, TextWidth(cr, c.Text()) + 12), 22};
            case K::ComboBox:
            case K::ListBox: {
                double widest = TextWidth(cr, c.Text());
                for (const std::string& entry : c.List()) {
                    widest = std::max(widest, TextWidth(cr, entry));
                }
                if (c.Kind() == K::ComboBox) {
                    return {std::max(90.0, widest + 16 + m::kComboButtonWidth), 22};
                }
                // A list box shows between 3 and 8 rows whatever its entry count. For example, 12
                // entries give 8 × 16 + 6 = 134 pixels of height.
                const double rows = std::clamp(c.ListCount(), 3, 8);
                return {std::max(100.0, widest + 16), rows * m::kListRowHeight + 6};
            }
            case K::OptionButton:
            case K::CheckBox: {
                Size size{m::kIndicator, 20};
                if (!c.Caption().empty()) size.width += m::kIndicatorGap + CaptionWidth(c);
                if (auto picture = PictureSizeOf(c)) {
                    // With a picture, the width runs to the picture's right edge, and the height
                    // grows to fit it with 2 pixels on each side.
                    size.width = PictureLeft(c) + picture->width;
                    size.height = std::max(size.height, picture->height + 4);
                }
                return size;
            }
            case K::CommandButton:
                return {std::max(80.0, CaptionWidth(c) + 24), 26};
            case K::Frame:
                return LayoutContainer(c.AsFrame(), maxWidth);
            case K::PictureBox: {
                // A picture box without a picture still gets a 16×16 area.
                Size picture = PictureSizeOf(c).value_or(Size{16, 16});
                return {picture.width + 4, picture.height + 4};
            }
            case K::Line:
            case K::Shape:
                break;
        }
        return {};
    }

    // Lays out the shown controls of one container, each relative to the
    // container's top-left corner, and returns the container's size.
    Size LayoutContainer(const Frame* frame, double maxWidth) {
        // The form has the same padding on all sides. A frame leaves more at the top for its
        // caption, and its bottom padding matches its sides.
        const double padX = frame != nullptr ? m::kFramePadding : m::kFormPadding;
        const double padTop = frame != nullptr ? m::kFrameTop : m::kFormPadding;
        const double padBottom = padX;
        // innerWidth never drops below 40, however narrow maxWidth gets through nesting.
        const double innerWidth = std::max(40.0, maxWidth - 2 * padX);

        struct Cell {
            const Control* control;
            Size size;
        };
        std::vector<std::vector<Cell>> rows;
        double rowWidth = 0;
        Size extent{0, 0};

        for (const auto& owned : form_.Controls()) {
            const Control& c = *owned;
            // Only controls directly in this container count. Controls inside a nested frame are
            // placed when that frame is sized through NaturalSize.
            if (c.ContainingFrame() != frame || !Flowed(c)) continue;
            Size natural = NaturalSize(c, innerWidth);
            // An explicitly placed control keeps its position, and any width or height of zero or
            // less is replaced by the natural one. It stays out of the rows but still widens the
            // container's extent.
            if (const auto& placed = c.ExplicitPlacement()) {
                const Size size{placed->width > 0 ? placed->width : natural.width,
                                placed->height > 0 ? placed->height : natural.height};
                local_[&c] = {placed->x, placed->y, size.width, size.height};
                extent.width = std::max(extent.width, placed->x + size.width);
                extent.height = std::max(extent.height, placed->y + size.height);
                continue;
            }
            // A row is full when this cell plus its gap would pass innerWidth. A row is never full
            // while it is empty, so a control wider than innerWidth still gets a row of its own.
            const bool full = !rows.empty() && !rows.back().empty() &&
                              rowWidth + m::kCellGap + natural.width > innerWidth;
            // A new row also starts for the first control, and whenever the control asks for one
            // through StartsRow.
            if (rows.empty() || c.StartsRow() || full) {
                rows.emplace_back();
                rowWidth = 0;
            }
            rowWidth += (rows.back().empty() ? 0 : m::kCellGap) + natural.width;
            rows.back().push_back({&c, natural});
        }

        // Rows of several plain controls share column widths, so that the
        // "name = value unit" rows of a group line up.
        auto gridded = [](const std::vector<Cell>& row) {
            // A row joins the grid only when it has two or more cells and none of them is a frame.
            return row.size() > 1 && std::none_of(row.begin(), row.end(), [](const Cell& cell) {
                       return cell.control->Kind() == K::Frame;
                   });
        };
        std::vector<double> columns;
        for (const auto& row : rows) {
            if (!gridded(row)) continue;
            // Each column takes the widest cell at its position across all gridded rows. Shorter
            // rows simply use the first columns.
            if (columns.size() < row.size()) columns.resize(row.size(), 0);
            for (std::size_t i = 0; i < row.size(); ++i) {
                columns[i] = std::max(columns[i], row[i].size.width);
            }
        }
        // The grid must still fit: rows keep their own widths otherwise.
        double gridWidth = 0;
        for (double w : columns) gridWidth += w + m::kCellGap;
        // The sum adds a gap after every column, so one gap is taken off before comparing. For
        // example, columns of 60 and 100 need 60 + 8 + 100 = 168.
        const bool useGrid = gridWidth - m::kCellGap <= innerWidth;

        double y = padTop;
        for (const auto& row : rows) {
            double rowHeight = 0;
            for (const Cell& cell : row) rowHeight = std::max(rowHeight, cell.size.height);
            double x = padX;
            // Rows outside the grid, and all rows when the grid is too wide, advance by each
            // cell's own width.
            const bool grid = useGrid && gridded(row);
            for (std::size_t i = 0; i < row.size(); ++i) {
                const Cell& cell = row[i];
                // Frames hang from the top of their row; other controls sit on
                // its middle, so that a label lines up with its text box.
                const double top =
                    cell.control->Kind() == K::Frame ? y : y + (rowHeight - cell.size.height) / 2;
                local_[cell.control] = {x, top, cell.size.width, cell.size.height};
                x += (grid ? columns[i] : cell.size.width) + m::kCellGap;
            }
            // x holds one gap too many after the last cell, so it is taken off before adding the
            // right padding.
            extent.width = std::max(extent.width, x - m::kCellGap + padX);
            y += rowHeight + m::kRowGap;
        }
        // The trailing row gap is removed the same way. A container with no rows keeps only the
        // extent of its explicitly placed controls.
        if (!rows.empty()) extent.height = std::max(extent.height, y - m::kRowGap + padBottom);

        if (frame != nullptr) {
            // Even when empty, a frame is wide enough for its caption plus padding on both sides
            // and 10 more. It is at least 60 wide and padTop + padBottom + 8 high.
            const double captionWidth = CaptionWidth(*frame) + 2 * m::kFramePadding + 10;
            extent.width = std::max({extent.width, captionWidth, 60.0});
            extent.height = std::max(extent.height, padTop + padBottom + 8);
        }
        return extent;
    }

    const Form& form_;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr_;
    std::unordered_map<const Control*, Rect> local_;
};

}  // namespace

// Each call builds a fresh Layouter, so no measuring state carries over between forms.
FormLayout LayoutForm(const Form& form) {
    return Layouter(form).Run();
}

}  // namespace korvane::ui
