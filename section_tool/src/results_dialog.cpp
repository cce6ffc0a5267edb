/*
 * Runs the beam geometric parameters dialog. Build lays out value rows whose controls are named
 * after the kValues and kAxisValues tables, and it wires every handler. ShowParameters and
 * ShowSections fill those controls from a SectionParameters, keeping the result in shown_ and its
 * section positions in shownPositions_; the unit, import and main-axis handlers later reuse both.
 * Values are labelled in drawingUnit_, so SetDrawingUnit sets the unit before values are shown.
 * The handlers wrap host calls in SkipOnFailure, so a failing call ends only its own step.
 */
#include "vantric/results_dialog.h"

#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <string>

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "platform/kit/dropped_failure.h"
#include "platform_ui/printer.h"
#include "platform_ui/user_actions.h"
#include "vantric/drawing_unit.h"
#include "vantric/geometry/geometry_error.h"
#include "vantric/list_number.h"
#include "vantric/section_session.h"
#include "vantric/unit_factor.h"

namespace vantric {

using geometry::SectionParameters;
using korvane::platform::SkipOnFailure;
using korvane::ui::Control;

namespace {

// The displayed values: value label, unit label, field and the power of the
// length unit the value carries.
struct ValueRow {
    // Name of the label control that shows the mantissa.
    const char* value;
    // Name of the label control that shows the exponent and unit.
    const char* unit;
    // Pointer to the SectionParameters member that this row displays.
    double SectionParameters::*field;
    // Used both to scale the value by factor^power on a unit change and to build the "^n" suffix.
    int power;
};

// Each row names its controls; the loops below use these tables, while Build places the controls
// itself.
constexpr ValueRow kValues[] = {
    {"xc", "Stxc", &SectionParameters::xc, 1},
    {"yc", "Styc", &SectionParameters::yc, 1},
    {"AreaFull", "StAreaFull", &SectionParameters::Area, 2},
    {"AreaHoles", "StAreaHoles", &SectionParameters::HolesArea, 2},
    {"Jxc", "StJxc", &SectionParameters::Jxc, 4},
    {"Jyc", "StJyc", &SectionParameters::Jyc, 4},
    {"Jxyc", "StJxyc", &SectionParameters::Jxyc, 4},
    {"Jp", "StJp", &SectionParameters::Jp, 4},
    {"kx", "Stkx", &SectionParameters::kx, 1},
    {"ky", "Stky", &SectionParameters::ky, 1},
    {"Zxc", "StZxc", &SectionParameters::Zxc, 3},
    {"Zyc", "StZyc", &SectionParameters::Zyc, 3},
    {"Zpc", "StZpc", &SectionParameters::Zpc, 3},
};

// Values about the user axis, shown only when an axis is given.
constexpr ValueRow kAxisValues[] = {
    {"Jaxis", "StJaxis", &SectionParameters::Jaxis, 4},
    {"Zaxis", "StZaxis", &SectionParameters::Zaxis, 3},
};

// The unit names offered in the Units list; the chosen one is passed to UnitFactor together with
// the drawing unit.
constexpr const char* kUnitChoices[] = {"in", "ft", "yd", "mm", "cm", "m"};

// Below this a moment of inertia or section modulus about the user axis
// counts as not given, and the centroidal value is imported instead.
constexpr double kAxisValueFloor = 0.00001;

// The "Selected" property marks the beam chosen in the beam list.
constexpr const char* kSelected = "Selected";

// Power 1 gives no suffix and power 3 gives "^3".
std::string PowerSuffix(int power) {
    return power > 1 ? "^" + std::to_string(power) : "";
}

// A number as its shortest text that reads back to the same double.
std::string ExactText(double value) {
    // 32 characters hold the shortest text of any double.
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), end.ptr);
}

// For example, exponent "-3", unit "mm" and power 4 give "*10^-3 mm^4".
std::string UnitLabel(const std::string& exponent, const std::string& unit, int power) {
    return "*10^" + exponent + " " + unit + PowerSuffix(power);
}

// A beam that never had "Selected" written may have no such property; it is
// not the selected one then.
bool IsSelected(korvane::IGraphic& beam) {
    // Any HostError while reading counts as not selected, not only a missing property.
    try {
        // Only a value of exactly 1 counts as selected.
        return beam.Properties()->Item(kSelected)->Value().AsDouble() == 1;
    } catch (const korvane::HostError&) {
        return false;
    }
}

void SetSelected(korvane::IGraphic& beam, std::int16_t value) {
    // The value is written as a 16-bit integer variant.
    beam.Properties()->Item(kSelected)->SetValue(korvane::Variant(value));
}

void AddValueRow(korvane::ui::Container& frame, const char* caption, const char* value,
                 const char* unit) {
    // Each row holds an unnamed caption label, a value label with the placeholder "0.000", and a
    // unit label that starts out empty.
    frame.NewRow();
    frame.AddLabel("", caption);
    frame.AddLabel(value, "0.000");
    frame.AddLabel(unit, "");
}

}  // namespace

void FillValue(Control& valueLabel, Control& unitLabel, double value, const std::string& unit,
               int power, MantissaStyle style) {
    // The mantissa and exponent go into separate labels. For example, 12345 in mm with power 2
    // gives "1.2345" and "*10^4 mm^2".
    const Mantissa m = FormatMantissa(value, style);
    valueLabel.SetCaption(m.mantissa);
    unitLabel.SetCaption(UnitLabel(m.exponent, unit, power));
}

namespace {

double Degrees(double radians) {
    // Uses a rounded pi, so 1.5707963 comes out at 90 degrees to display precision.
    return radians * 180 / 3.14159265359;
}

}  // namespace

std::string AngleText(double radians) {
    // Shows one decimal and a degree sign; for example, 0.7854 rad gives "45.0°".
    return FormatFixed(Degrees(radians), 1) + "\u00B0";
}

ResultsDialog::ResultsDialog(SectionSession& session)
    : session_(session),
      form_(std::make_unique<korvane::ui::Form>("Form1", "Beam Geometric Parameters")) {
    // Every control and handler is added before the form is loaded.
    Build();
    form_->Load();
}

ResultsDialog::~ResultsDialog() = default;

void ResultsDialog::Build() {
    korvane::ui::Form& f = *form_;

    auto& centre = f.AddFrame("FrameCentre", "Center of Gravity");
    AddValueRow(centre, "xc =", "xc", "Stxc");
    AddValueRow(centre, "yc =", "yc", "Styc");
    auto& area = f.AddFrame("FrameArea", "Area");
    AddValueRow(area, "A(Full) =", "AreaFull", "StAreaFull");
    AddValueRow(area, "A(Holes)=", "AreaHoles", "StAreaHoles");

    f.NewRow();
    auto& inertia = f.AddFrame("FrameInertia", "Base Moments of Inertia");
    AddValueRow(inertia, "Jxc =", "Jxc", "StJxc");
    AddValueRow(inertia, "Jyc =", "Jyc", "StJyc");
    AddValueRow(inertia, "Jxyc =", "Jxyc", "StJxyc");
    AddValueRow(inertia, "Jp =", "Jp", "StJp");
    auto& modulus = f.AddFrame("FrameModulus", "Base Section Modulus");
    AddValueRow(modulus, "Zxc =", "Zxc", "StZxc");
    AddValueRow(modulus, "Zyc =", "Zyc", "StZyc");
    AddValueRow(modulus, "Zpc=", "Zpc", "StZpc");

    f.NewRow();
    auto& gyration = f.AddFrame("FrameGyration", "Radius of Gyration");
    AddValueRow(gyration, "Kx =", "kx", "Stkx");
    AddValueRow(gyration, "Ky =", "ky", "Stky");
    auto& mainAxis = f.AddFrame("FrameMainAxis", " Main Axis");
    mainAxis.NewRow();
    mainAxis.AddLabel("", "Angle =");
    mainAxis.AddLabel("Angle", "0.000");
    mainAxis.AddLabel("", "deg.");
    mainAxis.NewRow();
    mainAxis.AddCheckBox("Check1", "Add Main Axis");

    f.NewRow();
    auto& axisInertia = f.AddFrame("FrameAxisInertia", "Moment of Inertia relative Axis");
    AddValueRow(axisInertia, "Jaxis =", "Jaxis", "StJaxis");
    auto& axisModulus = f.AddFrame("FrameAxisModulus", "Section Modulus relative Axis");
    AddValueRow(axisModulus, "Zaxis =", "Zaxis", "StZaxis");

    f.NewRow();
    auto& common = f.AddFrame("FrameCommon", "Common Section");
    common.AddButton("DeleteSection", "Delete Section");
    common.AddLabel("", "Section Number");
    common.AddComboBox("SectionNumber", "1").SetEditable(false);
    common.AddButton("AddToPrevious", " All Sections");

    f.NewRow();
    f.AddLabel("", "Beam Number");
    f.AddComboBox("BeamNumber", "1").SetEditable(false).SetToolTip("Number of Beam");
    f.AddButton("ImportToBeam", "ImportToBeam").SetToolTip("Import Data to Beam");
    f.AddLabel("", "Units of measurement");
    f.AddComboBox("Units").SetEditable(false);
    f.NewRow();
    f.AddButton("Print_Form", "Print Form");
    f.AddButton("CmdOk", "OK");

    // Until the first fill the unit labels carry the inch.
    for (const ValueRow& row : kValues) f[row.unit].SetCaption(UnitLabel("0", "in", row.power));
    // The axis rows get the same inch placeholder labels as the main rows.
    for (const ValueRow& row : kAxisValues) {
        f[row.unit].SetCaption(UnitLabel("0", "in", row.power));
    }

    // The handlers capture this; the form is owned through form_, so it is destroyed together with
    // the dialog.
    f.OnLoad([this] { OnLoad(); });
    f.OnUnload([this] { OnUnload(); });
    f.OnKeyPress([this](int key) { OnKeyPress(key); });
    f["Units"].OnClick([this] { OnUnitsChosen(); });
    f["BeamNumber"].OnClick([this] { OnBeamNumberChosen(); });
    f["ImportToBeam"].OnClick([this] { OnImportToBeam(); });
    f["Print_Form"].OnClick([this] { OnPrintForm(); });
    f["CmdOk"].OnClick([this] { OnOk(); });
    f["Check1"].OnClick([this] { OnMainAxisTicked(); });
    f["SectionNumber"].OnClick([this] { OnSectionChosen(); });
    f["AddToPrevious"].OnClick([this] { OnAllSections(); });
    f["DeleteSection"].OnClick([this] { OnDeleteSection(); });
}

void ResultsDialog::SetDrawingUnit(std::string unit) {
    // The unit becomes both the text and the tag of Units, and OnUnitsChosen later converts from
    // drawingUnit_ to whatever unit the user picks.
    drawingUnit_ = std::move(unit);
    (*form_)["Units"].SetText(drawingUnit_).SetTag(drawingUnit_);
}

void ResultsDialog::ShowParameters(const SectionParameters& parameters,
                                   std::vector<std::int32_t> positions, MantissaStyle style) {
    // shown_ keeps the unconverted values, so each unit change rescales from these and not from
    // values already converted.
    shown_ = parameters;
    SetShownSections(std::move(positions));
    // Set before ShowValues, which uses axisGiven_ to decide whether the axis rows get tags.
    axisGiven_ = session_.HasUserAxis();
    // A factor of 1.0 shows the values in the drawing unit itself.
    ShowValues(parameters, 1.0, drawingUnit_, style, axisGiven_);
    (*form_)["Angle"]
        .SetCaption(AngleText(parameters.Angle))
        .SetTag(ExactText(Degrees(parameters.Angle)));
    // Runs after shown_ is set, so the main axes follow the new result.
    ShowMainAxes();
}

std::optional<SectionParameters> ResultsDialog::ShowSections(
    std::span<const std::int32_t> positions, MantissaStyle style) {
    try {
        // Combine is the step that can throw GeometryError; when it does, every field shows n/a.
        const SectionParameters p = session_.sections.Combine(positions, session_.userAxis);
        ShowParameters(p, {positions.begin(), positions.end()}, style);
        return p;
    } catch (const geometry::GeometryError&) {
        ShowUnavailable();
        // ShowUnavailable clears the positions, so they are set again here to keep the numbers of
        // the sections that could not be combined.
        SetShownSections({positions.begin(), positions.end()});
        return std::nullopt;
    }
}

void ResultsDialog::SetShownSections(std::vector<std::int32_t> positions) {
    std::string numbers;
    for (const std::int32_t position : positions) {
        // Positions are zero-based and the tag lists them one-based; for example, {0, 2} gives "1
        // 3".
        numbers += (numbers.empty() ? "" : " ") + std::to_string(position + 1);
    }
    (*form_)["SectionNumber"].SetTag(numbers);
    shownPositions_ = std::move(positions);
}

void ResultsDialog::ShowValues(const SectionParameters& parameters, double factor,
                               const std::string& unit, MantissaStyle style, bool axisValues) {
    korvane::ui::Form& f = *form_;
    const auto show = [&](const ValueRow& row, bool given) {
        const double stored = parameters.*row.field;
        // Each stored value is multiplied by factor^power; with a factor of 10, an area (power 2)
        // is multiplied by 100.
        const double shown = stored * std::pow(factor, row.power);
        FillValue(f[row.value], f[row.unit], shown, unit, row.power, style);
        // The value tag holds the converted value and the unit tag holds the stored one; both are
        // left empty when the value is not given.
        f[row.value].SetTag(given ? ExactText(shown) : "");
        f[row.unit].SetTag(given ? ExactText(stored) : "");
    };
    for (const ValueRow& row : kValues) show(row, true);
    for (const ValueRow& row : kAxisValues) {
        if (axisValues) {
            // Uses axisGiven_ from the last ShowParameters, so with no user axis the values are
            // shown but their tags stay empty.
            show(row, axisGiven_);
        } else {
            // Without axis values the axis rows show "0.0" with exponent 0 in the chosen unit.
            f[row.value].SetCaption("0.0").SetTag("");
            f[row.unit].SetCaption(UnitLabel("0", unit, row.power)).SetTag("");
        }
    }
}

void ResultsDialog::ShowUnavailable() {
    // With no result kept, the unit, import and main-axis handlers behave as if nothing were
    // shown.
    shown_.reset();
    SetShownSections({});
    ShowUnavailableIn(drawingUnit_);
    (*form_)["Angle"].SetCaption("n/a").SetTag("");
    ShowMainAxes();
}

void ResultsDialog::ShowUnavailableIn(const std::string& unit) {
    korvane::ui::Form& f = *form_;
    for (const auto& rows :
         {std::span<const ValueRow>(kValues), std::span<const ValueRow>(kAxisValues)}) {
        for (const ValueRow& row : rows) {
            f[row.value].SetCaption("n/a").SetTag("");
            f[row.unit].SetCaption(UnitLabel("0", unit, row.power)).SetTag("");
        }
    }
}

void ResultsDialog::ListSections(std::int32_t count) {
    Control& list = (*form_)["SectionNumber"];
    // Lists 1 to count and selects the last one; for example, a count of 3 selects "3", and a
    // count of 0 leaves the list empty with the text "0".
    list.ClearList();
    for (std::int32_t i = 1; i <= count; ++i) list.AddItem(std::to_string(i));
    list.SetText(std::to_string(count));
}

void ResultsDialog::ShowModal() {
    form_->ShowModal();
    // Unload runs once ShowModal returns.
    form_->Unload();
}

// The handlers show nothing to the user: a failing host call ends the step
// it is in (recorded as dropped), keeping what the step already changed.

void ResultsDialog::OnLoad() {
    korvane::ui::Form& f = *form_;
    // Listing the beams is one step: a failing host call skips the rest of it, while the Units and
    // Check1 setup below still runs.
    SkipOnFailure("list the beams", [&] {
        const korvane::GraphicSetPtr beams = session_.Graphics().Query("Type=Beam_Geometry");
        const std::int32_t count = beams->Count();
        // Rebuilt on every load, so list entry i+1 maps to beamIds_[i].
        beamIds_.clear();
        for (std::int32_t i = 0; i < count; ++i) beamIds_.push_back(beams->Item(i)->ID());
        Control& beamNumber = f["BeamNumber"];
        // With no beams the list keeps its earlier items, but both beam controls are disabled.
        if (count > 0) {
            beamNumber.ClearList();
            for (std::int32_t i = 1; i <= count; ++i) beamNumber.AddItem(std::to_string(i));
            beamNumber.SetText("1");
        }
        beamNumber.SetEnabled(count > 0);
        f["ImportToBeam"].SetEnabled(count > 0);
        // The query set is cleared after its IDs have been copied.
        beams->Clear();
    });
    Control& units = f["Units"];
    units.ClearList();
    for (const char* unit : kUnitChoices) units.AddItem(unit);
    f["Check1"].SetChecked(session_.mainAxesOn);
}

void ResultsDialog::OnUnitsChosen() {
    korvane::ui::Form& f = *form_;
    const std::string unit = f["Units"].Text();
    // With no result shown, only the unit labels change.
    if (!shown_) {
        ShowUnavailableIn(unit);
        return;
    }
    // ShowValues scales each row by this factor raised to the row's power, always starting from
    // the unconverted shown_.
    const double factor = UnitFactor(unit, drawingUnit_);
    // The polar modulus is shown from the stored Zpc: it is the same
    // quantity as Jp / sqrt((Jxc / Zxc)^2 + (Jyc / Zyc)^2), which a figure
    // with a zero modulus would turn into 0 / 0.
    ShowValues(*shown_, factor, unit, MantissaStyle::Dialog, true);
}

void ResultsDialog::OnBeamNumberChosen() {
    const std::optional<std::int32_t> n =
        ParseListNumber((*form_)["BeamNumber"].Text(), static_cast<std::int32_t>(beamIds_.size()));
    if (!n) return;
    SkipOnFailure("select the chosen beam", [&] {
        korvane::IGraphics& graphics = session_.Graphics();
        for (std::int32_t id : beamIds_) {
            const korvane::GraphicPtr beam = graphics.GraphicFromID(id);
            // A beam that no longer resolves from its ID gives null and is skipped.
            if (beam && IsSelected(*beam)) SetSelected(*beam, 0);
        }
        const korvane::GraphicPtr chosen =
            graphics.GraphicFromID(beamIds_[static_cast<std::size_t>(*n - 1)]);
        if (chosen) SetSelected(*chosen, 1);
    });
}

void ResultsDialog::OnImportToBeam() {
    const std::optional<std::int32_t> n =
        ParseListNumber((*form_)["BeamNumber"].Text(), static_cast<std::int32_t>(beamIds_.size()));
    // Nothing is written unless a result is shown and the chosen beam number is valid.
    if (!n || !shown_) return;
    korvane::GraphicPtr beam;
    SkipOnFailure("find the chosen beam", [&] {
        beam = session_.Graphics().GraphicFromID(beamIds_[static_cast<std::size_t>(*n - 1)]);
    });
    if (!beam) return;

    // Values in world units, whatever unit is on show; each step is tried
    // even when an earlier one failed.
    const SectionParameters& p = *shown_;
    const auto write = [&](const char* name, double value) {
        SkipOnFailure("write the beam's section values",
                      [&] { beam->Properties()->Item(name)->SetValue(korvane::Variant(value)); });
    };
    // An axis value below 1e-5 counts as not given, so, for example, a Jaxis of 0 writes Jxc
    // instead.
    write("Jz", p.Jaxis >= kAxisValueFloor ? p.Jaxis : p.Jxc);
    write("Z", p.Zaxis >= kAxisValueFloor ? p.Zaxis : p.Zxc);
    write("SectionArea", p.Area);
    // Regenerating and redrawing run even when a write failed, because each is its own step.
    SkipOnFailure("regenerate the beam", [&] { beam->Regen(); });
    SkipOnFailure("redraw the beam", [&] { beam->Draw(nullptr); });
}

void ResultsDialog::OnPrintForm() {
    SkipOnFailure("print the results", [&] { korvane::ui::PrintForm(*form_); });
}

void ResultsDialog::ClearSelectedBeams(bool redraw) {
    // All beams share one step, so a failure on one beam stops the clearing of the beams after it.
    SkipOnFailure("clear the beam selection", [&] {
        korvane::IGraphics& graphics = session_.Graphics();
        for (std::int32_t id : beamIds_) {
            const korvane::GraphicPtr beam = graphics.GraphicFromID(id);
            if (!beam || !IsSelected(*beam)) continue;
            SetSelected(*beam, 0);
            if (redraw) beam->Draw(nullptr);
        }
    });
}

void ResultsDialog::OnOk() {
    // The selection is cleared and the beams redrawn before the form hides.
    ClearSelectedBeams(true);
    form_->Hide();
}

void ResultsDialog::OnKeyPress(int keyCode) {
    if (keyCode == korvane::ui::kKeyEscape) form_->Hide();
}

void ResultsDialog::OnUnload() {
    // Unloading also clears the selection, so closing the form without OK leaves no beam selected.
    ClearSelectedBeams(true);
}

void ResultsDialog::OnMainAxisTicked() {
    // Stored in the session, so the next OnLoad ticks Check1 to match.
    session_.mainAxesOn = (*form_)["Check1"].Checked();
    ShowMainAxes();
}

void ResultsDialog::ShowMainAxes() {
    SkipOnFailure("draw the main axes", [&] {
        // The axes are drawn only when the box is ticked and a result is shown; otherwise they are
        // erased, which includes after ShowUnavailable.
        if (session_.mainAxesOn && shown_) {
            session_.sections.DrawMainAxes(*shown_, shownPositions_);
        } else {
            session_.sections.EraseMainAxes();
        }
    });
}

std::optional<std::int32_t> ResultsDialog::ChosenSection() {
    // The number must lie between 1 and the section count at the time of the call.
    return ParseListNumber((*form_)["SectionNumber"].Text(), session_.sections.Count());
}

void ResultsDialog::OnSectionChosen() {
    const std::optional<std::int32_t> n = ChosenSection();
    if (!n) return;
    SkipOnFailure("show the chosen section", [&] {
        const std::int32_t position = *n - 1;
        // Highlights just the chosen section, then reads the unit from the drawing again before
        // showing the values.
        session_.sections.HighlightOnly(position);
        SetDrawingUnit(DrawingUnitName(session_.Drawing()));
        ShowSections(std::span(&position, 1), MantissaStyle::Dialog);
        // Erases any all-sections marker left over from OnAllSections.
        session_.sections.EraseAllSectionsMarker();
    });
}

void ResultsDialog::OnAllSections() {
    SectionList& sections = session_.sections;
    if (sections.Empty()) return;
    SkipOnFailure("show all sections combined", [&] {
        sections.HighlightAll();
        // Reapplies the current unit instead of reading it from the drawing as OnSectionChosen
        // does.
        SetDrawingUnit(drawingUnit_);
        const std::optional<SectionParameters> p =
            ShowSections(sections.AllPositions(), MantissaStyle::Dialog);
        // The old marker is always erased, and a new one is drawn at the combined centroid only
        // when Combine succeeded.
        sections.EraseAllSectionsMarker();
        if (p) sections.DrawAllSectionsMarker(p->xc, p->yc);
    });
}

void ResultsDialog::OnDeleteSection() {
    const std::optional<std::int32_t> n = ChosenSection();
    if (!n) return;
    SkipOnFailure("delete the chosen section", [&] {
        SectionList& sections = session_.sections;
        // Removes the section by its zero-based position.
        sections.Remove(*n - 1);
        if (sections.Empty()) {
            // Deleting the last section hides the dialog.
            Hide();
            return;
        }
        ListSections(sections.Count());
        // The list ends on its last number, and OnSectionChosen then shows that section; for
        // example, deleting section 2 of 3 leaves "1" and "2" with 2 chosen.
        OnSectionChosen();
    });
}

}  // namespace vantric
