#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform_ui/form.h"
#include "vantric/geometry/section_parameters.h"
#include "vantric/mantissa_format.h"
#include "vantric/section_session.h"

namespace vantric {

// Sets a value label to the value's mantissa and its unit label to
// "*10^" + exponent + " " + unit, followed by "^2", "^3" or "^4" for powers
// 2 to 4 and by nothing for power 1.
void FillValue(korvane::ui::Control& valueLabel, korvane::ui::Control& unitLabel, double value,
               const std::string& unit, int power, MantissaStyle style);

// The angle text: radians shown in degrees with one decimal and the degree
// sign (UTF-8 U+00B0).
std::string AngleText(double radians);

// The modal results dialog "Form1": the section parameters of one section or
// of several combined, each value as a mantissa with its power of ten and
// unit, in a unit the user chooses. It lets the user show another section
// or all of them, delete a section, write area, moment of inertia and
// section modulus into a beam of the drawing, and print the dialog. Its
// handlers show nothing else to the user and end at the first failing host
// call (recorded as dropped), keeping what they already changed.
//
// One object per showing: the constructor builds and loads the form (which
// lists the drawing's beams), ShowModal shows it and unloads it when the
// user closes it, and the owner then destroys the object. The values on show
// stay in world units; only their display is converted.
//
// Behind the rounded display each value is kept unrounded in tags, which
// the user never sees and a session report reads: a value label's tag is
// the number it shows, in the unit on show; its unit label's tag the stored
// value, in the drawing's unit, which the tag of "Units" names. The angle's
// tag is its value in degrees. Values not shown ("n/a", Jaxis and Zaxis
// without an axis) have empty tags. The tag of "SectionNumber" lists the
// numbers of the sections on show ("2", or "1 2 3" combined).
class ResultsDialog {
  public:
    explicit ResultsDialog(SectionSession& session);
    ~ResultsDialog();
    ResultsDialog(const ResultsDialog&) = delete;
    ResultsDialog& operator=(const ResultsDialog&) = delete;

    korvane::ui::Form& Form() { return *form_; }

    // The drawing's unit that the values are in; also puts it in "Units".
    void SetDrawingUnit(std::string unit);
    const std::string& DrawingUnit() const { return drawingUnit_; }

    // Shows the parameters of the sections at these positions in the
    // drawing unit. Jaxis and Zaxis read "0.0" while the session has no user
    // axis. With "Add Main Axis" ticked, the principal axes of what is shown
    // are drawn.
    void ShowParameters(const geometry::SectionParameters& parameters,
                        std::vector<std::int32_t> positions, MantissaStyle style);
    // Shows the stored sections at these positions combined, about the
    // session's user axis, or "n/a" for every value when the combination
    // cannot be computed. Returns the parameters shown.
    std::optional<geometry::SectionParameters> ShowSections(std::span<const std::int32_t> positions,
                                                            MantissaStyle style);
    // Shows "n/a" for every value: what the dialog shows when the values on
    // request could not be computed (a combination whose net area is 0, ...).
    // Nothing false is shown, and nothing can be imported into a beam.
    void ShowUnavailable();
    const std::optional<geometry::SectionParameters>& Shown() const { return shown_; }

    // Lists "1" ... count in "SectionNumber" and shows count.
    void ListSections(std::int32_t count);

    // Graphic IDs of the beams listed when the dialog loaded; beam number i
    // is position i - 1.
    const std::vector<std::int32_t>& BeamIds() const { return beamIds_; }

    // Shows the form modally; when the user has closed it, unloads it.
    void ShowModal();
    void Hide() { form_->Hide(); }

  private:
    void Build();
    void ShowValues(const geometry::SectionParameters& parameters, double factor,
                    const std::string& unit, MantissaStyle style, bool axisValues);
    void ShowUnavailableIn(const std::string& unit);
    // Keeps which sections are on show, also in the tag of "SectionNumber"
    // as their numbers ("1 2 3").
    void SetShownSections(std::vector<std::int32_t> positions);
    // Draws the principal axes of the values on show while "Add Main Axis"
    // is ticked, and erases them when nothing is on show.
    void ShowMainAxes();
    void ClearSelectedBeams(bool redraw);

    // The number chosen in "SectionNumber", read strictly: nothing when the
    // text names no listed section.
    std::optional<std::int32_t> ChosenSection();

    void OnLoad();
    void OnUnitsChosen();
    void OnBeamNumberChosen();
    void OnImportToBeam();
    void OnPrintForm();
    void OnOk();
    void OnKeyPress(int keyCode);
    void OnUnload();
    // "Add Main Axis" ticked or cleared, for this showing and the next ones.
    void OnMainAxisTicked();
    // "SectionNumber" chosen: that section alone, its fill yellow.
    void OnSectionChosen();
    // " All Sections": every section combined, every fill yellow, a red
    // point at the combined centroid.
    void OnAllSections();
    // "Delete Section": erases the chosen section's marks and removes it;
    // then shows the new last section, or hides the dialog when none is
    // left.
    void OnDeleteSection();

    SectionSession& session_;
    std::unique_ptr<korvane::ui::Form> form_;
    std::vector<std::int32_t> beamIds_;
    std::string drawingUnit_ = "in";
    std::optional<geometry::SectionParameters> shown_;
    // The sections whose values are on show, and whether they were computed
    // about a user axis (else Jaxis and Zaxis are no values of theirs).
    std::vector<std::int32_t> shownPositions_;
    bool axisGiven_ = false;
};

}  // namespace vantric
