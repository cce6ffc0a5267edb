#include "type_pictures.h"

#include <string>

namespace pier {

namespace {

using korvane::ui::Control;
using korvane::ui::ShapeKind;

// Pixels of each picture; y grows downwards.
constexpr double kPictureWidth = 48;
constexpr double kPictureHeight = 44;
constexpr double kOutlineWidth = 1.5;
constexpr korvane::ui::Color kBlack = 0x000000;
constexpr korvane::ui::Color kBeamGrey = 0x808080;

// The pieces are numbered across the three pictures, as the form names
// them: Line1, Line2, ... and Shape1, Shape2, ...
struct PieceNames {
    int line = 0;
    int shape = 0;
    std::string NextLine() { return "Line" + std::to_string(++line); }
    std::string NextShape() { return "Shape" + std::to_string(++shape); }
};

// The triangle of types 0 and 1: its apex on the beam line, its base on
// what carries it.
void DrawTriangle(Control& option, PieceNames& names) {
    option.AddLine(names.NextLine(), 24, 6, 35, 24).SetLineWidth(kOutlineWidth);
    option.AddLine(names.NextLine(), 35, 24, 13, 24).SetLineWidth(kOutlineWidth);
    option.AddLine(names.NextLine(), 13, 24, 24, 6).SetLineWidth(kOutlineWidth);
}

// Short slanted strokes below a ground line at height y.
void DrawHatch(Control& option, PieceNames& names, double y, std::initializer_list<double> xs) {
    for (const double x : xs) option.AddLine(names.NextLine(), x, y, x - 4, y + 6);
}

}  // namespace

void DrawTypePictures(Control& groundBar, Control& wheels, Control& clamp) {
    PieceNames names;

    DrawTriangle(groundBar, names);
    groundBar.AddShape(names.NextShape(), ShapeKind::Rectangle, 9, 24, 30, 5).SetFill(kBlack);
    DrawHatch(groundBar, names, 29, {13, 21, 29, 37});

    DrawTriangle(wheels, names);
    wheels.AddShape(names.NextShape(), ShapeKind::Circle, 14, 24, 7, 7);
    wheels.AddShape(names.NextShape(), ShapeKind::Circle, 27, 24, 7, 7);
    wheels.AddLine(names.NextLine(), 9, 31, 39, 31);
    DrawHatch(wheels, names, 31, {17, 33});

    clamp.AddShape(names.NextShape(), ShapeKind::Rectangle, 20, 4, 8, 32).SetFill(kBlack);
    clamp.AddShape(names.NextShape(), ShapeKind::Rectangle, 28, 18, 16, 4).SetFill(kBeamGrey);
    DrawHatch(clamp, names, 10, {20});
    DrawHatch(clamp, names, 18, {20});
    DrawHatch(clamp, names, 26, {20});

    for (Control* option : {&groundBar, &wheels, &clamp}) {
        option->SetPictureSize(kPictureWidth, kPictureHeight);
    }
}

}  // namespace pier
