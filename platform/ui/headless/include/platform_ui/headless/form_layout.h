#pragma once

#include <unordered_map>

namespace korvane::ui {

class Control;
class Form;

// Pixels in the window image, y downwards.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
};

// Where everything of a form is drawn. Hidden controls and everything inside
// a hidden frame have no box.
struct FormLayout {
    double width = 0;
    double height = 0;
    Rect captionBar;
    Rect client;
    // Every shown control except pieces.
    std::unordered_map<const Control*, Rect> boxes;
    // The picture area of each shown picture host; its pieces are drawn
    // relative to its top-left corner.
    std::unordered_map<const Control*, Rect> pictures;
};

// Lays the form out: controls with an explicit placement where it says;
// the others in rows per container, cells aligned in columns, frames sized
// to their content.
FormLayout LayoutForm(const Form& form);

}  // namespace korvane::ui
