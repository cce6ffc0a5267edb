#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::ui {

class Form;
class Frame;

enum class ControlKind {
    Label,
    TextBox,
    ComboBox,
    ListBox,
    OptionButton,
    CheckBox,
    CommandButton,
    Frame,
    PictureBox,
    // Pieces of a small picture: they belong to a picture host (an option
    // button, a check box or a picture box), not to the layout.
    Line,
    Shape,
};

// "label", "text box", "combo box", ... as shown in messages and the log.
std::string_view KindName(ControlKind kind);

enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle };

// 0x00RRGGBB.
using Color = std::uint32_t;

// Pixels, relative to the top-left corner of the containing form's client
// area or of the containing frame.
struct Placement {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The geometry of a line or shape piece, in pixels of its host's picture
// (origin at the picture's top-left corner, y downwards). A line runs from
// (x1, y1) to (x2, y2); a shape fills the box (x1, y1)-(x2, y2).
struct PieceGeometry {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    ShapeKind shape = ShapeKind::Rectangle;
    Color color = 0x000000;
    std::optional<Color> fill;
    double lineWidth = 1;
};

// One control of a form. Which properties a control has depends on its kind:
// captions belong to labels, buttons, option buttons, check boxes and frames;
// texts to text boxes, combo boxes and list boxes; values (0 or 1) to option
// buttons and check boxes; list entries to combo and list boxes. Reading or
// setting a property the kind does not have raises UiError naming the control.
//
// Setting anything from code never runs a handler: only a user's action (see
// user_actions.h) does. Code that needs the handler after its own change
// calls RaiseClick or RaiseChange.
//
// Controls are owned by their form and keep their address for its lifetime.
class Control {
  public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    Form& Owner() const { return form_; }
    // The frame that contains the control, or null when it sits on the form.
    Frame* ContainingFrame() const { return frame_; }
    // "Form1.CmdOk", for messages.
    std::string Path() const;

    const std::string& Caption() const;
    Control& SetCaption(std::string caption);

    // For a combo box, setting the text also sets the list index to the first
    // entry equal to it, or -1. For a list box, the text is the chosen entry
    // and setting it chooses the entry equal to it (or none).
    const std::string& Text() const;
    Control& SetText(std::string text);

    // 0 or 1. Setting an option button to 1 clears every other option button
    // of the same container (form or frame).
    int Value() const;
    Control& SetValue(int value);
    bool Checked() const { return Value() != 0; }
    Control& SetChecked(bool checked) { return SetValue(checked ? 1 : 0); }

    bool Enabled() const { return enabled_; }
    Control& SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    Control& SetVisible(bool visible);
    // Enabled and visible, and so is every frame around it.
    bool Usable() const;

    const std::string& ToolTip() const;
    Control& SetToolTip(std::string toolTip);

    // A text the program keeps with a control and never shows (such as the
    // exact number behind a rounded display). Every kind has one; it is empty
    // until set, and pictures leave it out.
    const std::string& Tag() const { return tag_; }
    Control& SetTag(std::string tag);

    // Lists of combo and list boxes. ClearList also empties a combo box's text.
    Control& AddItem(std::string entry);
    Control& ClearList();
    const std::vector<std::string>& List() const;
    int ListCount() const;
    // -1 when no entry is chosen. Setting it on a combo box sets the text to
    // the entry (to "" for -1).
    int ListIndex() const;
    Control& SetListIndex(int index);
    // A combo box whose text the user may type (the default), or a drop-down
    // list that only offers its entries.
    bool Editable() const;
    Control& SetEditable(bool editable);

    // Command buttons. Enter presses the default (OK) button, Esc the cancel
    // button; a form has at most one of each, so setting one clears the other
    // buttons' flag.
    bool IsDefault() const;
    Control& SetDefault(bool isDefault);
    bool IsCancel() const;
    Control& SetCancel(bool isCancel);

    // An explicit position and size; without one the control is laid out in
    // rows with its neighbours.
    const std::optional<Placement>& ExplicitPlacement() const { return placement_; }
    Control& SetPlacement(double x, double y, double width, double height);
    // Starts a new layout row with this control.
    bool StartsRow() const { return startsRow_; }

    // Small pictures of option buttons, check boxes and picture boxes, made of
    // named line and shape pieces. The picture's size is that of its pieces'
    // extent unless set. Pieces are controls of the form (found by name).
    Control& AddLine(std::string name, double x1, double y1, double x2, double y2);
    Control& AddShape(std::string name, ShapeKind shape, double x, double y, double width,
                      double height);
    const std::vector<Control*>& Pieces() const { return pieces_; }
    Control* PictureHost() const { return host_; }
    Control& SetPictureSize(double width, double height);
    std::optional<std::pair<double, double>> PictureSize() const;

    // Line and shape pieces only.
    const PieceGeometry& Geometry() const;
    Control& SetColor(Color color);
    Control& SetFill(Color fill);
    Control& SetLineWidth(double width);

    Control& OnClick(std::function<void()> handler);
    Control& OnChange(std::function<void()> handler);
    // Runs the handler as code would call it: no checks, not logged.
    void RaiseClick();
    void RaiseChange();

    Frame* AsFrame();
    const Frame* AsFrame() const;

  protected:
    Control(Form& form, Frame* frame, ControlKind kind, std::string name);

  private:
    friend class Container;
    friend class Form;

    bool Has(std::initializer_list<ControlKind> kinds) const;
    void Require(std::initializer_list<ControlKind> kinds, std::string_view property) const;

    Form& form_;
    Frame* frame_;
    ControlKind kind_;
    std::string name_;
    std::string caption_;
    std::string text_;
    int value_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    std::string toolTip_;
    std::string tag_;
    std::vector<std::string> list_;
    int listIndex_ = -1;
    bool editable_ = true;
    bool default_ = false;
    bool cancel_ = false;
    bool startsRow_ = false;
    std::optional<Placement> placement_;
    std::vector<Control*> pieces_;
    Control* host_ = nullptr;
    std::optional<std::pair<double, double>> pictureSize_;
    PieceGeometry geometry_;
    std::function<void()> onClick_;
    std::function<void()> onChange_;
};

}  // namespace korvane::ui
