#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/kit/made_graphic.h"
#include "vantric/click_context.h"
#include "vantric/geometry/contour.h"
#include "vantric/geometry/section_parameters.h"
#include "vantric/section_record.h"

namespace vantric {

// A section a pick has just stored: its position in the list and its
// parameters about the user axis it was picked with.
struct AddedSection {
    std::int32_t position = 0;
    geometry::SectionParameters parameters;
};

// The sections of one tool run and their marks in the drawing: each
// section's fill and black centroid point, and the red point at the centroid
// of all sections while one is drawn. The list shows nothing to the user;
// the tool and the results dialog show what it holds. Section numbers shown
// to the user are list positions + 1.
//
// Marks are drawn into the drawing of the last click and kept by ID; a mark
// the user deleted from the drawing is skipped by every recolouring and
// erasing step, and the section itself stays in the list until it is
// removed, so the list and the drawing differ by nothing but the missing
// mark.
class SectionList {
  public:
    explicit SectionList(const ClickContext& click) : click_(click) {}
    SectionList(const SectionList&) = delete;
    SectionList& operator=(const SectionList&) = delete;

    std::int32_t Count() const { return static_cast<std::int32_t>(sections_.size()); }
    bool Empty() const { return sections_.empty(); }
    // SectionToolError for a position outside the list.
    const SectionRecord& At(std::int32_t position) const;
    // The section added last; SectionToolError when the list is empty.
    const SectionRecord& Newest() const { return At(Count() - 1); }
    const std::vector<SectionRecord>& Records() const { return sections_; }
    // All positions 0 ... Count() - 1.
    std::vector<std::int32_t> AllPositions() const;

    // Stores a new section made of the contours with contour outerIndex as
    // the outer one, computed about the axis, with fill as its fill, which it
    // keeps from then on, and draws its black centroid point. Raises
    // GeometryError (or HostError for a failing host call) before anything is
    // stored or drawn when the section cannot be computed or marked; the fill
    // is then the caller's still.
    AddedSection Add(std::span<const geometry::Contour> contours, std::int32_t outerIndex,
                     const geometry::UserAxis& axis, korvane::platform::MadeGraphic& fill);

    // Add with a fill made from the contours (MakeSectionFill). When the
    // section cannot be added its fill is deleted again, so no unlisted fill
    // stays in the drawing; the error passes on.
    AddedSection AddWithFill(std::span<const geometry::Contour> contours, std::int32_t outerIndex,
                             const geometry::UserAxis& axis);

    // The parameters of the sections at these positions taken together: each
    // section's first contour adds, its other contours subtract, extreme
    // fibres come from their vertices alone. Jaxis and Zaxis are computed
    // only when the axis is defined (IsUserAxisDefined), else they are 0.
    // Raises GeometryError when the combination cannot be computed (a net
    // area of 0, ...) and SectionToolError for a position outside the list.
    geometry::SectionParameters Combine(std::span<const std::int32_t> positions,
                                        const geometry::UserAxis& axis) const;

    // Every fill green, then the one at `position` (if any) yellow: the
    // section whose values are on show. Missing fills are skipped.
    void HighlightOnly(std::optional<std::int32_t> position) const;
    // Every fill yellow: all sections are on show together.
    void HighlightAll() const;

    // Erases the newest section's marks and removes it. Nothing when the
    // list is empty.
    void RemoveLast();
    // Erases the marks of the section at the position and removes it. A mark
    // that cannot be erased raises before the list changes, so the section
    // keeps owning whatever is left of it. When no section is left, the
    // all-sections point goes too: it marked sections that are all gone.
    void Remove(std::int32_t position);
    // Erases the marks of every section, the all-sections point and the
    // main axes. The
    // sections stay listed until Clear. A mark that cannot be erased does
    // not stop the others. A list whose click context was dropped (the tool
    // stopped before) has no marks left that it could reach.
    void EraseAllMarks();
    // Forgets every section, the all-sections point and the main axes,
    // leaving their marks to whoever erased them (EraseAllMarks).
    void Clear();

    // The red point at the combined centroid of all sections, sized
    // View.Scale / 40; it replaces the one drawn before.
    void DrawAllSectionsMarker(double x, double y);
    // Erases the all-sections point, if one is drawn, and forgets it.
    void EraseAllSectionsMarker();
    const std::optional<std::int32_t>& AllSectionsMarker() const { return allSectionsMarker_; }

    // The principal axes of the values on show (the sections at these
    // positions, taken together): two lines through the centroid, at Angle
    // and at right angles to it, reaching a quarter past the farthest vertex
    // of those sections, so that they cross the whole figure. They replace
    // the ones drawn before, and go with any section removed, since they may
    // mark it.
    void DrawMainAxes(const geometry::SectionParameters& shown,
                      std::span<const std::int32_t> positions);
    void EraseMainAxes();
    const std::optional<std::int32_t>& MainAxes() const { return mainAxes_; }

    // The IDs of every mark the list keeps, which are no boundary of a
    // figure and which the picks leave out.
    std::vector<std::int32_t> MarkIds() const;

  private:
    const ClickContext& click_;
    std::vector<SectionRecord> sections_;
    std::optional<std::int32_t> allSectionsMarker_;
    std::optional<std::int32_t> mainAxes_;
};

}  // namespace vantric
