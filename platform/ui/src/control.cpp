/*
 * Implements the properties of a form control, each guarded by one of the kind lists below: a
 * getter or setter for a property the kind lacks throws UiError naming the control's path. Setters
 * change only stored fields and never run handlers; those that affect siblings (option values,
 * default and cancel flags) ask the owning form to clear the others. Line and shape pieces are
 * made as controls of the form through a host's AddLine or AddShape, linked both ways by host_ and
 * pieces_, and their geometry sizes the host's picture unless a size is set.
 */
#include "platform_ui/control.h"

#include <algorithm>
#include <cmath>

#include "platform_ui/container.h"
#include "platform_ui/form.h"
#include "platform_ui/ui_error.h"

namespace korvane::ui {

namespace {

using K = ControlKind;

// The kind lists that Require checks for each property group; a kind missing from a list makes
// that property raise UiError.
constexpr std::initializer_list<ControlKind> kCaptioned = {K::Label, K::OptionButton, K::CheckBox,
                                                           K::CommandButton, K::Frame};
constexpr std::initializer_list<ControlKind> kTexted = {K::TextBox, K::ComboBox, K::ListBox};
constexpr std::initializer_list<ControlKind> kValued = {K::OptionButton, K::CheckBox};
constexpr std::initializer_list<ControlKind> kListed = {K::ComboBox, K::ListBox};
constexpr std::initializer_list<ControlKind> kPictureHosts = {K::OptionButton, K::CheckBox,
                                                              K::PictureBox};
constexpr std::initializer_list<ControlKind> kPieces = {K::Line, K::Shape};

bool IsPiece(ControlKind kind) {
    return kind == K::Line || kind == K::Shape;
}

// Throws on the first NaN or infinity, naming the control passed in, which for a new piece is the
// piece rather than its host.
void RequireFinite(const Control& control, std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) {
            throw UiError(control.Path() + ": coordinates must be finite numbers");
        }
    }
}

}  // namespace

std::string_view KindName(ControlKind kind) {
    switch (kind) {
        case K::Label:
            return "label";
        case K::TextBox:
            return "text box";
        case K::ComboBox:
            return "combo box";
        case K::ListBox:
            return "list box";
        case K::OptionButton:
            return "option button";
        case K::CheckBox:
            return "check box";
        case K::CommandButton:
            return "command button";
        case K::Frame:
            return "frame";
        case K::PictureBox:
            return "picture box";
        case K::Line:
            return "line";
        case K::Shape:
            return "shape";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return "control";
}

Control::Control(Form& form, Frame* frame, ControlKind kind, std::string name)
    : form_(form), frame_(frame), kind_(kind), name_(std::move(name)) {}

Control::~Control() = default;

std::string Control::Path() const {
    // An anonymous control is shown by its kind, so an unnamed label of Form1 gives
    // "Form1.(label)".
    return form_.Name() + "." + (name_.empty() ? "(" + std::string(KindName(kind_)) + ")" : name_);
}

bool Control::Has(std::initializer_list<ControlKind> kinds) const {
    return std::find(kinds.begin(), kinds.end(), kind_) != kinds.end();
}

void Control::Require(std::initializer_list<ControlKind> kinds, std::string_view property) const {
    if (!Has(kinds)) {
        // For example "Form1.Lbl is a label and has no text".
        throw UiError(Path() + " is a " + std::string(KindName(kind_)) + " and has no " +
                      std::string(property));
    }
}

const std::string& Control::Caption() const {
    Require(kCaptioned, "caption");
    return caption_;
}

Control& Control::SetCaption(std::string caption) {
    Require(kCaptioned, "caption");
    caption_ = std::move(caption);
    return *this;
}

const std::string& Control::Text() const {
    Require(kTexted, "text");
    return text_;
}

Control& Control::SetText(std::string text) {
    Require(kTexted, "text");
    // The first equal entry wins: with the list {"a", "b", "a"}, setting "a" gives index 0.
    auto found = std::find(list_.begin(), list_.end(), text);
    int index = found == list_.end() ? -1 : static_cast<int>(found - list_.begin());
    // A list box can only show an entry, so an unlisted text such as "c" leaves index -1 and an
    // empty text; a combo box keeps "c" with index -1, and a text box, whose list is always empty,
    // just stores the text.
    if (kind_ == K::ListBox) {
        listIndex_ = index;
        text_ = index < 0 ? std::string() : list_[static_cast<std::size_t>(index)];
    } else {
        if (kind_ == K::ComboBox) listIndex_ = index;
        text_ = std::move(text);
    }
    return *this;
}

int Control::Value() const {
    Require(kValued, "value");
    return value_;
}

Control& Control::SetValue(int value) {
    Require(kValued, "value");
    // Only 0 and 1 are accepted, so SetValue(2) throws instead of counting as checked.
    if (value != 0 && value != 1) {
        throw UiError(Path() + ": the value of a " + std::string(KindName(kind_)) +
                      " is 0 or 1, not " + std::to_string(value));
    }
    value_ = value;
    // Setting 0 clears no other button, so a container can be left with no option chosen.
    if (kind_ == K::OptionButton && value == 1) form_.ClearOtherOptions(*this);
    return *this;
}

Control& Control::SetEnabled(bool enabled) {
    enabled_ = enabled;
    return *this;
}

Control& Control::SetVisible(bool visible) {
    visible_ = visible;
    return *this;
}

bool Control::Usable() const {
    // Walks from the control out through each containing frame; one disabled or hidden level makes
    // it unusable.
    for (const Control* c = this; c != nullptr; c = c->frame_) {
        if (!c->enabled_ || !c->visible_) return false;
    }
    return true;
}

const std::string& Control::ToolTip() const {
    // An empty kind list never matches, so this always throws for a piece with the usual message;
    // every other kind has a tool tip.
    if (IsPiece(kind_)) Require({}, "tool tip");
    return toolTip_;
}

Control& Control::SetToolTip(std::string toolTip) {
    if (IsPiece(kind_)) Require({}, "tool tip");
    toolTip_ = std::move(toolTip);
    return *this;
}

Control& Control::SetTag(std::string tag) {
    tag_ = std::move(tag);
    return *this;
}

Control& Control::AddItem(std::string entry) {
    Require(kListed, "list");
    list_.push_back(std::move(entry));
    return *this;
}

Control& Control::ClearList() {
    Require(kListed, "list");
    list_.clear();
    // Both list kinds lose their choice and their text, so a list box's text stays an entry of its
    // list.
    listIndex_ = -1;
    text_.clear();
    return *this;
}

const std::vector<std::string>& Control::List() const {
    Require(kListed, "list");
    return list_;
}

int Control::ListCount() const {
    return static_cast<int>(List().size());
}

int Control::ListIndex() const {
    Require(kListed, "list");
    return listIndex_;
}

Control& Control::SetListIndex(int index) {
    Require(kListed, "list");
    // Valid indexes run from -1 to size minus one: a list of 3 entries accepts -1 to 2 and rejects
    // 3.
    if (index < -1 || index >= static_cast<int>(list_.size())) {
        throw UiError(Path() + ": list index " + std::to_string(index) +
                      " is out of range; the list has " + std::to_string(list_.size()) +
                      " entries (index -1 chooses none)");
    }
    listIndex_ = index;
    text_ = index < 0 ? std::string() : list_[static_cast<std::size_t>(index)];
    return *this;
}

bool Control::Editable() const {
    Require({K::ComboBox}, "editable text");
    return editable_;
}

Control& Control::SetEditable(bool editable) {
    Require({K::ComboBox}, "editable text");
    editable_ = editable;
    return *this;
}

bool Control::IsDefault() const {
    Require({K::CommandButton}, "default flag");
    return default_;
}

Control& Control::SetDefault(bool isDefault) {
    Require({K::CommandButton}, "default flag");
    // The form clears the flag on the other buttons before this one takes it; setting false
    // touches no other button.
    if (isDefault) form_.ClearButtonFlag(*this, &Control::default_);
    default_ = isDefault;
    return *this;
}

bool Control::IsCancel() const {
    Require({K::CommandButton}, "cancel flag");
    return cancel_;
}

Control& Control::SetCancel(bool isCancel) {
    Require({K::CommandButton}, "cancel flag");
    if (isCancel) form_.ClearButtonFlag(*this, &Control::cancel_);
    cancel_ = isCancel;
    return *this;
}

Control& Control::SetPlacement(double x, double y, double width, double height) {
    // Pieces are positioned by their geometry inside the host's picture, so they cannot take a
    // form placement.
    if (IsPiece(kind_)) {
        throw UiError(Path() + ": a " + std::string(KindName(kind_)) +
                      " is placed by its geometry inside its picture");
    }
    RequireFinite(*this, {x, y, width, height});
    if (width < 0 || height < 0) throw UiError(Path() + ": a size cannot be negative");
    placement_ = Placement{x, y, width, height};
    return *this;
}

Control& Control::AddLine(std::string name, double x1, double y1, double x2, double y2) {
    Require(kPictureHosts, "picture");
    // The piece joins the form's controls with its host's containing frame, so it is found by name
    // like any other control.
    Control& line = form_.AddControl(K::Line, std::move(name), frame_);
    RequireFinite(line, {x1, y1, x2, y2});
    line.host_ = this;
    line.geometry_.x1 = x1;
    line.geometry_.y1 = y1;
    line.geometry_.x2 = x2;
    line.geometry_.y2 = y2;
    // pieces_ keeps the order of adding, and host_ on the piece points back at this host.
    pieces_.push_back(&line);
    return line;
}

Control& Control::AddShape(std::string name, ShapeKind shape, double x, double y, double width,
                           double height) {
    Require(kPictureHosts, "picture");
    Control& piece = form_.AddControl(K::Shape, std::move(name), frame_);
    RequireFinite(piece, {x, y, width, height});
    if (width < 0 || height < 0) throw UiError(piece.Path() + ": a size cannot be negative");
    piece.host_ = this;
    // The box is stored by its corners: x 2, y 3, width 10, height 4 gives (2, 3)-(12, 7), drawn
    // black, unfilled and one pixel wide.
    piece.geometry_ = PieceGeometry{x, y, x + width, y + height, shape, 0x000000, {}, 1};
    pieces_.push_back(&piece);
    return piece;
}

Control& Control::SetPictureSize(double width, double height) {
    Require(kPictureHosts, "picture");
    RequireFinite(*this, {width, height});
    if (width < 0 || height < 0) throw UiError(Path() + ": a size cannot be negative");
    pictureSize_ = std::pair{width, height};
    return *this;
}

std::optional<std::pair<double, double>> Control::PictureSize() const {
    // An explicit size wins; without one and without pieces the result is nullopt.
    if (pictureSize_ || pieces_.empty()) return pictureSize_;
    double width = 0;
    double height = 0;
    // Extents start at 0, so negative coordinates never shrink the picture: a line (0, 0)-(15, 7)
    // gives a size of 16 by 8.
    for (const Control* piece : pieces_) {
        const PieceGeometry& g = piece->geometry_;
        width = std::max({width, g.x1, g.x2});
        height = std::max({height, g.y1, g.y2});
    }
    // One pixel more, so that a line along the far edge is still drawn.
    return std::pair{width + 1, height + 1};
}

const PieceGeometry& Control::Geometry() const {
    Require(kPieces, "geometry");
    return geometry_;
}

Control& Control::SetColor(Color color) {
    Require(kPieces, "colour");
    // Only the 0xRRGGBB bits are kept: 0xFF123456 becomes 0x123456.
    geometry_.color = color & 0xFFFFFFu;
    return *this;
}

Control& Control::SetFill(Color fill) {
    Require({K::Shape}, "fill");
    geometry_.fill = fill & 0xFFFFFFu;
    return *this;
}

Control& Control::SetLineWidth(double width) {
    Require(kPieces, "line width");
    // Zero, negative, NaN and infinite widths are refused.
    if (!std::isfinite(width) || width <= 0) {
        throw UiError(Path() + ": a line width must be a positive number");
    }
    geometry_.lineWidth = width;
    return *this;
}

Control& Control::OnClick(std::function<void()> handler) {
    onClick_ = std::move(handler);
    return *this;
}

Control& Control::OnChange(std::function<void()> handler) {
    onChange_ = std::move(handler);
    return *this;
}

// The handler runs from a copy: it may replace itself while it runs.
void Control::RaiseClick() {
    if (auto handler = onClick_) handler();
}

void Control::RaiseChange() {
    if (auto handler = onChange_) handler();
}

Frame* Control::AsFrame() {
    // Any kind but Frame gives null; the cast relies on kind Frame marking a Frame object, the
    // kind the Frame constructor passes.
    return kind_ == K::Frame ? static_cast<Frame*>(this) : nullptr;
}

const Frame* Control::AsFrame() const {
    return kind_ == K::Frame ? static_cast<const Frame*>(this) : nullptr;
}

}  // namespace korvane::ui
