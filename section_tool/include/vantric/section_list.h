#pragma once

#include <cstdint>
#include <span>

#include "platform/kit/made_graphic.h"
#include "vantric/geometry/contour.h"
#include "vantric/geometry/section_parameters.h"
#include "vantric/section_session.h"

namespace vantric {

class ResultsDialog;

// The sections of one tool run, their marks in the drawing and the results
// shown for them. Section numbers shown to the user are list positions + 1.
//
// Marks are kept by ID; a mark the user deleted from the drawing is skipped
// by every recolouring and erasing step, and the section itself stays in the
// list until it is removed, so the list and the drawing differ by nothing
// but the missing mark.

// Makes the fill graphic of a figure: one graphic whose children are the
// contours as closed outlines, named "Section", black pen of width 0.01,
// green brush, on the active layer, drawn. The fill is deleted again unless a
// section keeps it (AddSection), also when its making fails.
korvane::platform::MadeGraphic MakeSectionFill(SectionSession& session,
                                               std::span<const geometry::Contour> contours);

// Stores a new section made of the contours with contour outerIndex as the
// outer one, computed about the session's user axis, with fill as its fill,
// which it keeps from then on; draws its black centroid point; shows its
// results in the dialog with its fill yellow and every other fill green; then
// tells the tool (session.sectionShown). Raises GeometryError (or HostError
// for a failing host call) before anything is stored or drawn when the
// section cannot be computed or marked; the fill is then the caller's still.
void AddSection(SectionSession& session, std::span<const geometry::Contour> contours,
                std::int32_t outerIndex, korvane::platform::MadeGraphic& fill);

// The closed-area pick's finish: MakeSectionFill, AddSection and a refresh
// of the view. When the section cannot be added its fill is deleted again,
// so no unlisted fill stays in the drawing; the error passes on.
void AddSectionWithFill(SectionSession& session, std::span<const geometry::Contour> contours,
                        std::int32_t outerIndex);

// The parameters of the stored sections at these positions taken together:
// each section's first contour adds, its other contours subtract, extreme
// fibres come from their vertices alone. Jaxis and Zaxis are computed only
// when the axis is defined (IsUserAxisDefined), else they are 0. Raises
// GeometryError when the combination cannot be computed (a net area of 0,
// ...) and SectionToolError for a position outside the list.
geometry::SectionParameters CombineSections(const SectionSession& session,
                                            std::span<const std::int32_t> positions,
                                            const geometry::UserAxis& axis);

// All positions 0 ... SectionCount - 1.
std::vector<std::int32_t> AllSectionPositions(const SectionSession& session);

// The local menu's "Show Parameters Page": the results of all sections
// combined, newest fill yellow. Nothing when the list is empty.
void ShowAllSectionsResults(SectionSession& session);

// The local menu's "One Step Back": erases the newest section's marks and
// removes it. Nothing when the list is empty.
void RemoveLastSection(SectionSession& session);

// Erases the marks of every section and the all-sections point (which is
// then none). The list itself stays until the next Run empties it. A mark
// that cannot be erased does not stop the others. A session whose drawing
// was dropped (the tool stopped before) has no marks left to erase.
void EraseAllSectionMarks(SectionSession& session);

// Erases the all-sections point, if one is drawn, and forgets it.
void EraseAllSectionsMarker(SectionSession& session);

// Handlers of the results dialog. They show nothing to the user and end at
// the first failing host call. The section number is read strictly from
// "SectionNumber"; a text that names no listed section does nothing.
//
// "SectionNumber" chosen: that section alone, its fill yellow.
void ChooseSection(SectionSession& session, ResultsDialog& dialog);
// " All Sections": every section combined, every fill yellow, a red point
// at the combined centroid.
void ShowAllSectionsCombined(SectionSession& session, ResultsDialog& dialog);
// "Delete Section": erases the chosen section's marks and removes it; then
// shows the new last section, or hides the dialog when none is left.
void DeleteChosenSection(SectionSession& session, ResultsDialog& dialog);

}  // namespace vantric
