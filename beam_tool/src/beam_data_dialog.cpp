/*
 * Runs a modal dialog that collects a beam's geometry, material, support scheme and units, with
 * each number entered as a mantissa and a power of ten. One NumberField record per number drives
 * everything about it: building its row, labelling its unit, reading and checking it, and storing
 * it in BeamData through a member pointer. The constructor builds the form, loads it and then
 * initialises it, which selects the first force unit and writes carbon steel's values. Choosing a
 * material or a force unit later rewrites the three force-dependent fields. ShowModal returns the
 * read BeamData and units only after OK found every field acceptable, and unloads the form before
 * returning.
 */
#include "ostrel/beam_data_dialog.h"

#include <array>
#include <cmath>
#include <string>

#include "host_model/variant.h"
#include "ostrel/mantissa_exponent.h"
#include "ostrel/materials.h"
#include "ostrel/parse_decimal.h"
#include "ostrel/scheme_picture.h"
#include "ostrel/support_scheme.h"
#include "platform/kit/dropped_failure.h"
#include "platform_ui/message_box.h"

namespace ostrel {

namespace {

using korvane::platform::SkipOnFailure;
using korvane::ui::Control;

// Also the caption of every message box the dialog shows.
constexpr const char* kTitle = "Beam Parameters";

// One number of the dialog: its caption, mantissa field, power-of-ten box
// and unit label, what the fields show before initialisation, the unit as
// powers of the force and line units (force / line^n), and the value it
// gives.
struct NumberField {
    const char* caption;
    const char* mantissa;
    const char* exponent;
    const char* unit;
    const char* initialMantissa;
    const char* initialUnit;
    int forcePower;
    int linePower;
    // The BeamData member that Read fills from this field.
    double BeamData::*value;
};

constexpr NumberField kLength{
    "Beam length", "LBeam", "ComboLen", "LenUnit", "10", "in", 0, 1, &BeamData::beamLength};
constexpr NumberField kInertia{
    "Moment of inertia", "Jz", "ComboJz", "JzUnit", "1", " in^4", 0, 4, &BeamData::momentOfInertia};
constexpr NumberField kModulus{"Section modulus",        "Z", "ComboZ", "WUnit", "1", "in^3", 0, 3,
                               &BeamData::sectionModulus};
// forcePower 1 and linePower 2 make UnitLabel print force/line^2, for example lb/in^2.
constexpr NumberField kElasticity{
    "Modulus of elasticity",  "E", "ComboE", "EUnit", "100", "lb/in^2", 1, 2,
    &BeamData::elasticModulus};
constexpr NumberField kArea{"Section area",        "S", "ComboS", "SUnit", "1", "in^2", 0, 2,
                            &BeamData::sectionArea};
constexpr NumberField kDensity{
    "Density", "Dens", "ComboDens", "DensUnit", "1", "lb/in^3", 1, 3, &BeamData::materialDensity};
constexpr NumberField kPolarInertia{
    "Polar moment of inertia", "Jp", "ComboJp", "JpUnit", "1.0", "in^4", 0, 4,
    &BeamData::polarInertia};
constexpr NumberField kPolarModulus{
    "Polar section modulus", "Zp", "ComboZp", "ZpUnit", "1.0", "in^3", 0, 3,
    &BeamData::polarModulus};
constexpr NumberField kShear{
    "Torsion modulus of elasticity", "G", "ComboG", "GUnit", "1.0", "lb/in^2", 1, 2,
    &BeamData::shearModulus};

// In the order OK checks them.
constexpr std::array<const NumberField*, 9> kFields{&kLength,       &kInertia,      &kModulus,
                                                    &kElasticity,   &kArea,         &kDensity,
                                                    &kPolarInertia, &kPolarModulus, &kShear};

// The values written when the dialog opens: carbon steel in pounds and
// inches. G is E / 2.6; in inches its mantissa is the text of 29 / 2.6 with
// 15 significant digits.
constexpr double kSteelElasticity = 29e6;
constexpr double kSteelDensity = 0.283;
constexpr double kSteelShear = kSteelElasticity / 2.6;
constexpr double kSteelShearMantissa = 29 / 2.6;
constexpr const char* kSteel = "Steel(Carbon)";

// Items of the force unit list, in order; Initialise selects index 0, and the chosen item's text
// is passed to SetForceUnit.
constexpr const char* kForceUnitNames[] = {"Pound", "Newton", "Kilogram"};

// The force part is added only when forcePower > 0, and the exponent only when linePower > 1. With
// lb and in, the length reads in and the density reads lb/in^3.
std::string UnitLabel(const NumberField& field, const UnitNames& units) {
    std::string label = field.forcePower > 0 ? units.forceUnitAbbrev + "/" : "";
    label += units.lineUnitAbbrev;
    if (field.linePower > 1) label += "^" + std::to_string(field.linePower);
    return label;
}

// A field's value, or the reason OK refuses it.
struct FieldReading {
    double value = 0;
    std::string problem;
};

// The power of ten is parsed first, so a bad exponent is reported before the mantissa is looked
// at. The mantissa is then scaled by it, and an infinite or NaN result is refused. A problem
// always comes with value 0, so callers test problem, not value.
FieldReading ReadField(const korvane::ui::Form& form, const NumberField& field) {
    const std::string& power = form[field.exponent].Text();
    const std::optional<int> exponent = ParseExponent(power);
    if (!exponent) {
        return {0, std::string(field.caption) + ": the power of ten \"" + power +
                       "\" is not a whole number from -32768 to 32767."};
    }
    const double value = ParseDecimalTimesPowerOfTen(form[field.mantissa].Text(), *exponent);
    if (!std::isfinite(value)) {
        return {0, std::string(field.caption) + ": the value is too large to be a number."};
    }
    return {value, {}};
}

// Each row holds the caption, a mantissa box with its initial text, a fixed "*10^" label, an
// exponent combo listing -9 to 9 and starting at 0, and the unit label that RelabelUnits later
// rewrites.
void AddNumberRow(korvane::ui::Container& frame, const NumberField& field) {
    frame.NewRow();
    frame.AddLabel("", field.caption);
    frame.AddTextBox(field.mantissa, field.initialMantissa);
    frame.AddLabel("", "*10^");
    Control& exponent = frame.AddComboBox(field.exponent);
    for (int power = -9; power <= 9; ++power) exponent.AddItem(std::to_string(power));
    exponent.SetText("0");
    frame.AddLabel(field.unit, field.initialUnit);
}

// Writes a value as mantissa and power of ten; the fields keep their text
// for a value SplitMantissaExponent cannot show (0).
void WriteValue(korvane::ui::Form& form, const NumberField& field, double value) {
    if (const std::optional<MantissaExponent> split = SplitMantissaExponent(value)) {
        form[field.mantissa].SetText(split->mantissa);
        form[field.exponent].SetText(split->exponent);
    }
}

// Writes a material's values, given in pounds and inches, in the units:
// E and G scale with force / line^2, the density with force / line^3. Raises
// before writing anything when a unit has no factor.
void WriteMaterialValues(korvane::ui::Form& form, const UnitNames& units, double elasticity,
                         double density, double shear) {
    const double force = ForceFactor(units.forceUnitAbbrev);
    const double line = LineFactor(units.lineUnitAbbrev);
    // E is multiplied by force / line²: with a force factor of 1 and a line factor of 2, 29e6
    // becomes 7.25e6.
    WriteValue(form, kElasticity, elasticity * force / (line * line));
    WriteValue(form, kDensity, density * force / (line * line * line));
    WriteValue(form, kShear, shear * force / (line * line));
}

}  // namespace

// Build creates the controls before Load, and the material list is filled by the load handler.
// Initialise follows Load, so its texts and its raised click act on the loaded controls.
BeamDataDialog::BeamDataDialog(UnitNames units)
    : form_(std::make_unique<korvane::ui::Form>("BeamData", kTitle)), units_(std::move(units)) {
    Build();
    form_->OnLoad([this] {
        for (const Material& material : Materials()) {
            (*form_)["BeamMaterial"].AddItem(std::string(material.name));
        }
    });
    form_->Load();
    Initialise();
}

BeamDataDialog::~BeamDataDialog() = default;

void BeamDataDialog::Build() {
    korvane::ui::Form& f = *form_;

    korvane::ui::Frame& geometry = f.AddFrame("FrameGeometry", " Beam Geometry");
    // The geometry rows use their own order; kFields sets only the order in which OK checks the
    // numbers.
    for (const NumberField* field :
         {&kLength, &kInertia, &kModulus, &kArea, &kPolarInertia, &kPolarModulus}) {
        AddNumberRow(geometry, *field);
    }

    korvane::ui::Frame& material = f.AddFrame("FrameMaterial", "Material Properties");
    material.AddLabel("", "Beam material");
    material.AddComboBox("BeamMaterial");
    for (const NumberField* field : {&kElasticity, &kDensity, &kShear}) {
        AddNumberRow(material, *field);
    }

    f.NewRow();
    korvane::ui::Frame& type = f.AddFrame("FrameType", " Beam Type");
    BuildSchemePictures(type);

    korvane::ui::Frame& units = f.AddFrame("FrameUnits", "Units");
    units.AddLabel("LineUnit", "Line Units");
    units.NewRow();
    units.AddLabel("UnitForce", "Force Units");
    units.NewRow();
    Control& forceUnits = units.AddListBox("ForceUnits");
    for (const char* name : kForceUnitNames) forceUnits.AddItem(name);

    f.NewRow();
    f.AddButton("CmdOK", "OK").SetDefault(true).OnClick([this] { OnOk(); });
    f.AddButton("CmdCancel", "Cancel").SetCancel(true).OnClick([this] { OnCancel(); });

    // Both handlers run through SkipOnFailure, so a failure while converting leaves the dialog
    // open rather than escaping the click.
    f["BeamMaterial"].OnClick(
        [this] { SkipOnFailure("choose a beam material", [&] { OnMaterialChosen(); }); });
    forceUnits.OnClick(
        [this] { SkipOnFailure("choose a force unit", [&] { OnForceUnitChosen(); }); });
}

void BeamDataDialog::BuildSchemePictures(korvane::ui::Container& frame) {
    // There is one option button per scheme from kFirstScheme to kLastScheme, each named Option
    // plus its number and drawn with its scheme's picture. Read finds the chosen scheme by the
    // same names.
    for (std::int16_t scheme = kFirstScheme; scheme <= kLastScheme; ++scheme) {
        if (scheme != kFirstScheme) frame.NewRow();
        Control& option = frame.AddOptionButton("Option" + std::to_string(scheme));
        DrawSchemePicture(option, SchemeOf(scheme));
    }
    (*form_)["Option1"].SetValue(1);
}

// Selecting index 0 and raising the click runs OnForceUnitChosen, which sets the force unit and
// relabels. The material values are written only afterwards, so they are converted with the force
// unit just chosen.
void BeamDataDialog::Initialise() {
    korvane::ui::Form& f = *form_;
    RelabelUnits();
    f["ForceUnits"].SetListIndex(0);
    f["ForceUnits"].RaiseClick();

    f["BeamMaterial"].SetText(kSteel);
    if (units_.lineUnitAbbrev == "in" || units_.lineUnitAbbrev.empty()) {
        // In inches the defaults are shown as they are written; a drawing
        // unit without a factor cannot convert them.
        f[kElasticity.mantissa].SetText("29");
        f[kElasticity.exponent].SetText("6");
        f[kDensity.mantissa].SetText("0.283");
        f[kDensity.exponent].SetText("0");
        f[kShear.mantissa].SetText(korvane::Variant(kSteelShearMantissa).ToText());
        f[kShear.exponent].SetText("6");
    } else {
        WriteMaterialValues(f, units_, kSteelElasticity, kSteelDensity, kSteelShear);
    }
}

// Rewrites both unit captions and every number's unit label from units_, so it has to follow any
// change to units_.
void BeamDataDialog::RelabelUnits() {
    korvane::ui::Form& f = *form_;
    f["LineUnit"].SetCaption("Line Units = " + units_.lineUnitName + " ");
    f["UnitForce"].SetCaption("Force Units = " + units_.forceUnitName + " ");
    for (const NumberField* field : kFields) {
        f[field->unit].SetCaption(UnitLabel(*field, units_));
    }
}

void BeamDataDialog::OnMaterialChosen() {
    // A name that FindMaterial does not know leaves the fields as they are.
    const Material* material = FindMaterial((*form_)["BeamMaterial"].Text());
    if (material == nullptr) return;
    WriteMaterialValues(*form_, units_, material->elasticModulus, material->density,
                        material->ShearModulus());
}

// The three force values are read before anything changes: one that cannot
// be read keeps the dialog as it was, the force unit included, and the
// message says which field is wrong.
void BeamDataDialog::OnForceUnitChosen() {
    korvane::ui::Form& f = *form_;
    Control& list = f["ForceUnits"];
    const NumberField* const forceFields[] = {&kElasticity, &kDensity, &kShear};
    std::array<double, 3> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const FieldReading reading = ReadField(f, *forceFields[i]);
        if (!reading.problem.empty()) {
            // Puts the list back to the unit still held in units_.
            list.SetText(units_.forceUnitName);
            korvane::ui::ShowMessageBox(reading.problem, kTitle);
            return;
        }
        values[i] = reading.value;
    }

    // units_ changes only here, after all three readings succeeded.
    units_.SetForceUnit(list.Text());
    RelabelUnits();
    // With no previous abbreviation the fields keep their text. Otherwise each value read above is
    // multiplied by the factor from the previous force unit to the new one.
    if (!previousForceAbbrev_.empty()) {
        const double factor = ForceChangeFactor(previousForceAbbrev_, units_.forceUnitAbbrev);
        for (std::size_t i = 0; i < values.size(); ++i) {
            WriteValue(f, *forceFields[i], values[i] * factor);
        }
    }
    // Recorded after the conversion, so the next change converts from this unit.
    previousForceAbbrev_ = units_.forceUnitAbbrev;
}

void BeamDataDialog::OnOk() {
    // accepted_ stays false while any field is refused, so the dialog stays shown behind the
    // message.
    if (const std::optional<std::string> refusal = Refusal()) {
        korvane::ui::ShowMessageBox(*refusal, kTitle);
        return;
    }
    accepted_ = true;
    form_->Hide();
}

void BeamDataDialog::OnCancel() {
    accepted_ = false;
    form_->Hide();
}

// Fields are checked in kFields order and the first problem is returned, so each message names one
// field. The length is also refused when it reads exactly 0.
std::optional<std::string> BeamDataDialog::Refusal() const {
    for (const NumberField* field : kFields) {
        const FieldReading reading = ReadField(*form_, *field);
        if (!reading.problem.empty()) return reading.problem;
        if (field == &kLength && reading.value == 0) {
            return std::string(kLength.caption) + ": a beam must be longer than 0.";
        }
    }
    return std::nullopt;
}

BeamData BeamDataDialog::Read() const {
    const korvane::ui::Form& f = *form_;
    BeamData beam;
    // Each value goes through its member pointer. A field that fails to read would give 0, but
    // Read runs only after OK accepted every field.
    for (const NumberField* field : kFields) beam.*(field->value) = ReadField(f, *field).value;
    beam.beamMaterial = f["BeamMaterial"].Text();
    // If several options are checked, the last one wins; with none checked, supportScheme keeps
    // BeamData's default.
    for (std::int16_t scheme = kFirstScheme; scheme <= kLastScheme; ++scheme) {
        if (f["Option" + std::to_string(scheme)].Checked()) beam.supportScheme = scheme;
    }
    return beam;
}

// accepted_ is reset, so a dialog closed without OK returns nothing. Read runs before Unload,
// while the controls still hold the entries.
std::optional<BeamDataResult> BeamDataDialog::ShowModal() {
    accepted_ = false;
    form_->ShowModal();
    std::optional<BeamDataResult> result;
    if (accepted_) result = BeamDataResult{Read(), units_};
    form_->Unload();
    return result;
}

}  // namespace ostrel
