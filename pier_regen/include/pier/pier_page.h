#pragma once

#include <array>
#include <cstdint>

#include "platform_ui/form.h"

namespace pier {

// The pier's property page "Pier Type", the dialog frmSample: the support
// type (option buttons Option1 to Option3 in frame Frame1, each with a small
// picture of its symbol), the size (text box PierSize) and the torsion
// (option buttons TorsionFree "Free" and TorsionFixed "Fixed"), with OK and
// Cancel. The dialog only holds what the user sets; PageControls moves
// values between it and the piers.
class PierPage {
  public:
    // Builds and loads the dialog: the size reads "0.3", no option is on,
    // and DialogCanceled is true.
    PierPage();
    ~PierPage();
    PierPage(const PierPage&) = delete;
    PierPage& operator=(const PierPage&) = delete;

    korvane::ui::Form& Form() { return form_; }
    const korvane::ui::Form& Form() const { return form_; }

    // True unless the user accepted the dialog with OK the last time it was
    // shown.
    bool DialogCanceled() const { return canceled_; }
    // Shows the dialog modally; true when the user pressed OK. Every other
    // way of closing it counts as Cancel.
    bool ShowModal();
    // Hides the dialog and runs its unloading; the controls keep their
    // values.
    void Unload();

    // The option of a pier type, 0 to 2.
    korvane::ui::Control& TypeOption(std::int16_t pierType) const {
        return *typeOptions_.at(static_cast<std::size_t>(pierType));
    }
    korvane::ui::Control& SizeBox() const { return *sizeBox_; }
    korvane::ui::Control& TorsionFreeOption() const { return *torsionFree_; }
    korvane::ui::Control& TorsionFixedOption() const { return *torsionFixed_; }

  private:
    void Build();

    korvane::ui::Form form_{"frmSample", "Pier Type"};
    // Controls keep their address for the form's life.
    std::array<korvane::ui::Control*, 3> typeOptions_{};
    korvane::ui::Control* sizeBox_ = nullptr;
    korvane::ui::Control* torsionFree_ = nullptr;
    korvane::ui::Control* torsionFixed_ = nullptr;
    bool canceled_ = true;
};

// The module's one pier page. The first call makes it; it then lives until
// ClosePierPage, so that every call in between, PageControls for each of
// several piers included, sees the same control values.
PierPage& OpenPierPage();
// Unloads the page and lets it go; nothing when no page is open.
void ClosePierPage();
// The page while it is open, else null.
PierPage* CurrentPierPage();

}  // namespace pier
