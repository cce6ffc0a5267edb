#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ostrel/tool_state.h"
#include "ostrel/units.h"
#include "platform_ui/form.h"

namespace ostrel {

// What an accepted beam-data dialog gives: the new beam's data, in the units
// it was entered in (the force unit may have changed in the dialog).
struct BeamDataResult {
    BeamData beam;
    UnitNames units;
};

// The modal dialog "BeamData" ("Beam Parameters") in which the user enters
// a new beam's length, section and material values, the force unit, and
// picks one of the seven support schemes. Every number is a mantissa field
// with a power-of-ten box beside it; the value is mantissa × 10^power.
// Choosing a material writes its modulus of elasticity, density and torsion
// modulus in the dialog's units; choosing a force unit converts those three.
//
// One object per showing: the constructor builds the form, loads it and
// fills it for the units (steel, in pounds and the drawing's line unit);
// ShowModal shows it and unloads it when it closes. OK refuses, with a
// message that names the field, a power of ten that is not a whole number,
// a value too large for a number and a beam length of 0.
class BeamDataDialog {
  public:
    explicit BeamDataDialog(UnitNames units);
    ~BeamDataDialog();
    BeamDataDialog(const BeamDataDialog&) = delete;
    BeamDataDialog& operator=(const BeamDataDialog&) = delete;

    korvane::ui::Form& Form() { return *form_; }
    // The units as the dialog shows them now.
    const UnitNames& Units() const { return units_; }

    // Nothing when the user cancelled.
    std::optional<BeamDataResult> ShowModal();

  private:
    void Build();
    void BuildSchemePictures(korvane::ui::Container& frame);
    void Initialise();
    void RelabelUnits();
    void OnMaterialChosen();
    void OnForceUnitChosen();
    void OnOk();
    void OnCancel();
    // The message for the first field OK must refuse, or nothing.
    std::optional<std::string> Refusal() const;
    BeamData Read() const;

    std::unique_ptr<korvane::ui::Form> form_;
    UnitNames units_;
    // The force unit's abbreviation at the last unit change; empty until
    // the first, which therefore converts nothing.
    std::string previousForceAbbrev_;
    bool accepted_ = false;
};

}  // namespace ostrel
