/*
 * Runs a modal dialog for one load, with an option button per load type, a left and a right value
 * box, a direction check box and unit captions. The kLayouts table ties each option to its load
 * type, value captions, unit labels and which controls are enabled. ApplyLayout applies the
 * checked option's row when the form loads and on every option click. OK accepts only values that
 * fit the type, and ShowModal then returns the type, both values and the direction before
 * unloading the form.
 */
#include "ostrel/load_dialog.h"

#include <array>
#include <cmath>
#include <string>

#include "host_model/variant.h"
#include "ostrel/parse_decimal.h"
#include "platform_ui/message_box.h"

namespace ostrel {

namespace {

using korvane::ui::Control;

// The option button of each load type and what the dialog shows for it:
// the captions of the two value labels, which units the two unit labels
// carry, and which fields the type uses.
enum class LoadUnit { None, Force, ForcePerLine, ForceTimesLine };

struct LoadLayout {
    const char* option;
    const char* caption;
    std::int16_t loadType;
    const char* leftCaption;
    const char* rightCaption;
    LoadUnit leftUnit;
    LoadUnit rightUnit;
    bool clockWise;
    bool right;
};

// Only the distributed load enables the right value, and only the two moment types enable the
// direction. With lb and in, the distributed load labels both values lb/in.
constexpr std::array<LoadLayout, 4> kLayouts{{
    {"Option1", "Point Load", kPointLoad, "Load", "", LoadUnit::Force, LoadUnit::None, false,
     false},
    {"Option2", "Linear Distributed Load", kDistributedLoad, "Loadleft Value", "Loadright Value",
     LoadUnit::ForcePerLine, LoadUnit::ForcePerLine, false, true},
    {"Option4", "Moment Load", kMomentLoad, "Moment Value", "", LoadUnit::ForceTimesLine,
     LoadUnit::None, true, false},
    {"Option5", "Torsion Moment", kTorsionMoment, "Moment Value", "", LoadUnit::ForceTimesLine,
     LoadUnit::None, true, false},
}};

constexpr const char* kTitle = "LoadType";
constexpr const char* kIncorrectValue = "Incorrect load value. Please, change the entered data.";
// Both value boxes start with the Variant text of this number.
constexpr double kInitialValue = 100.5;

// None is used for a type without a right value and gives an empty label.
std::string UnitText(LoadUnit unit, const UnitNames& units) {
    switch (unit) {
        case LoadUnit::Force:
            return units.forceUnitAbbrev;
        case LoadUnit::ForcePerLine:
            return units.forceUnitAbbrev + "/" + units.lineUnitAbbrev;
        case LoadUnit::ForceTimesLine:
            return units.forceUnitAbbrev + "*" + units.lineUnitAbbrev;
        case LoadUnit::None:
            break;
    }
    return "";
}

}  // namespace

LoadDataDialog::LoadDataDialog(const UnitNames& units)
    : form_(std::make_unique<korvane::ui::Form>("LoadData", "Load Type")), units_(units) {
    Build();
    form_->OnLoad([this] { ApplyLayout(); });
    form_->Load();
    korvane::ui::Form& f = *form_;
    // These captions replace the placeholder Pound and Inch labels that Build adds.
    f["ForceUnit"].SetCaption(" Force Units = " + units_.forceUnitName + " ");
    f["LineUnit"].SetCaption(" Line Units = " + units_.lineUnitName + " ");
    const std::string initial = korvane::Variant(kInitialValue).ToText();
    f["LoadLeft"].SetText(initial);
    f["LoadRight"].SetText(initial);
}

LoadDataDialog::~LoadDataDialog() = default;

void LoadDataDialog::Build() {
    korvane::ui::Form& f = *form_;
    korvane::ui::Frame& types = f.AddFrame("Label5", "Load Type");
    for (const LoadLayout& layout : kLayouts) {
        types.NewRow();
        types.AddOptionButton(layout.option, layout.caption).OnClick([this] { ApplyLayout(); });
    }
    f["Option1"].SetValue(1);

    f.NewRow();
    f.AddLabel("Label1", "Left load");
    f.AddTextBox("LoadLeft").SetToolTip("Value of the load");
    // The lb labels are placeholders; ApplyLayout rewrites them from the current units when the
    // form loads.
    f.AddLabel("Label3", "lb");
    f.NewRow();
    f.AddLabel("Label2", "Right  load");
    f.AddTextBox("LoadRight").SetToolTip("Value od the load.Only for the Linear Distibuted Load");
    f.AddLabel("Label4", "lb");
    f.NewRow();
    f.AddCheckBox("ClockWise", "Clockwise")
        .SetToolTip("Direction for the Moment Load")
        .OnClick([this] { OnClockWise(); });
    f.NewRow();
    f.AddLabel("ForceUnit", "Pound");
    f.NewRow();
    f.AddLabel("LineUnit", "Inch");
    f.NewRow();
    f.AddButton("CmdOK", "OK").SetDefault(true).OnClick([this] { OnOk(); });
    f.AddButton("CmdCancel", "Cancel").SetCancel(true).OnClick([this] {
        accepted_ = false;
        form_->Hide();
    });
}

void LoadDataDialog::ApplyLayout() {
    korvane::ui::Form& f = *form_;
    for (const LoadLayout& layout : kLayouts) {
        // Only the checked option's row is applied; with none checked, the labels and enabled
        // states stay as they were.
        if (!f[layout.option].Checked()) continue;
        f["Label1"].SetCaption(layout.leftCaption);
        f["Label2"].SetCaption(layout.rightCaption);
        f["Label3"].SetCaption(UnitText(layout.leftUnit, units_));
        f["Label4"].SetCaption(UnitText(layout.rightUnit, units_));
        f["ClockWise"].SetEnabled(layout.clockWise);
        f["LoadLeft"].SetEnabled(true);
        f["LoadRight"].SetEnabled(layout.right);
    }
}

void LoadDataDialog::OnClockWise() {
    Control& box = (*form_)["ClockWise"];
    // The caption follows the box state: a checked box reads Counterclockwise, which ShowModal
    // returns as kCounterclockwise.
    box.SetCaption(box.Checked() ? "Counterclockwise" : "Clockwise");
}

// A distributed load may be 0 at either end, or both; every other load
// needs a value. No value may be too large to be a number.
void LoadDataDialog::OnOk() {
    const korvane::ui::Form& f = *form_;
    const double left = ParseDecimal(f["LoadLeft"].Text());
    const double right = ParseDecimal(f["LoadRight"].Text());
    // Both values must be finite, even when the right box is disabled.
    const bool needsValue = SelectedType() != kDistributedLoad;
    if ((needsValue && left == 0) || !std::isfinite(left) || !std::isfinite(right)) {
        korvane::ui::ShowMessageBox(kIncorrectValue, kTitle);
        return;
    }
    accepted_ = true;
    form_->Hide();
}

std::int16_t LoadDataDialog::SelectedType() const {
    for (const LoadLayout& layout : kLayouts) {
        if ((*form_)[layout.option].Checked()) return layout.loadType;
    }
    // With no option checked, the type falls back to a point load.
    return kPointLoad;
}

std::optional<LoadValues> LoadDataDialog::ShowModal() {
    accepted_ = false;
    form_->ShowModal();
    std::optional<LoadValues> values;
    // The values are parsed again from the boxes as OK left them, before Unload.
    if (accepted_) {
        const korvane::ui::Form& f = *form_;
        values = LoadValues{SelectedType(), ParseDecimal(f["LoadLeft"].Text()),
                            ParseDecimal(f["LoadRight"].Text()),
                            f["ClockWise"].Checked() ? kCounterclockwise : kClockwise};
    }
    form_->Unload();
    return values;
}

}  // namespace ostrel
