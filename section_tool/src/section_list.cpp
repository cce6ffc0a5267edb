/*
 * Keeps the sections the tool has collected. Each record holds its contours with their integrals
 * and the IDs of its fill and centroid marker in the drawing. The list also keeps the optional IDs
 * of the all-sections marker and of the principal-axes group. Add stores a record from integrated
 * contours, and Combine merges chosen records into one set of section parameters. The highlight,
 * draw and erase methods keep the drawing's marks in step with the list, and positions are
 * zero-based indices that At checks.
 */
#include "vantric/section_list.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host_model/graphic.h"
#include "host_model/view.h"
#include "platform/kit/dropped_failure.h"
#include "vantric/section_fill.h"
#include "vantric/section_marks.h"
#include "vantric/section_session.h"
#include "vantric/section_tool_error.h"

namespace vantric {

using geometry::Contour;
using geometry::ContourEntry;
using geometry::SectionParameters;
using korvane::platform::MadeGraphic;
using korvane::platform::SkipOnFailure;

// The message counts from one and states the count: position 3 in a list of 3 reports "no section
// 4: the list holds 3".
const SectionRecord& SectionList::At(std::int32_t position) const {
    if (position < 0 || position >= Count()) {
        throw SectionToolError("there is no section " + std::to_string(position + 1) +
                               ": the list holds " + std::to_string(Count()));
    }
    return sections_[static_cast<std::size_t>(position)];
}

// Returns 0 to Count() - 1 in order, or an empty vector when the list is empty.
std::vector<std::int32_t> SectionList::AllPositions() const {
    std::vector<std::int32_t> positions;
    for (std::int32_t i = 0; i < Count(); ++i) positions.push_back(i);
    return positions;
}

AddedSection SectionList::Add(std::span<const Contour> contours, std::int32_t outerIndex,
                              const geometry::UserAxis& axis, MadeGraphic& fill) {
    // Computed first: a figure that cannot be computed changes nothing.
    const geometry::IntegratedSection computed =
        geometry::IntegrateSection(contours, outerIndex, axis);
    const SectionParameters& p = computed.parameters;

    SectionRecord record;
    // The outer contour is stored first, wherever it sits in the input, and Combine relies on this
    // by marking entry 0 of each record as outer. For example, outerIndex 2 with contours a, b, c
    // gives a record holding c, a, b.
    const auto outer = static_cast<std::size_t>(outerIndex);
    record.contours.push_back({contours[outer], computed.integrals[outer]});
    for (std::size_t i = 0; i < contours.size(); ++i) {
        if (i != outer) record.contours.push_back({contours[i], computed.integrals[i]});
    }
    record.FillGraphicId = fill->ID();
    // The marker size is the current view scale divided by kSectionMarkerDivisor, so it matches
    // the zoom at the time it is drawn.
    record.MarkerGraphicId = DrawCentroidMarker(
        click_, p.xc, p.yc, click_.View().Scale() / kSectionMarkerDivisor, kBlack);
    sections_.push_back(std::move(record));
    // From here on the fill is the stored section's mark.
    fill.Keep();
    // The new section is the last one, so its position is Count() - 1.
    return AddedSection{.position = Count() - 1, .parameters = p};
}

AddedSection SectionList::AddWithFill(std::span<const Contour> contours, std::int32_t outerIndex,
                                      const geometry::UserAxis& axis) {
    MadeGraphic fill = MakeSectionFill(click_, contours);
    return Add(contours, outerIndex, axis, fill);
}

SectionParameters SectionList::Combine(std::span<const std::int32_t> positions,
                                       const geometry::UserAxis& axis) const {
    std::vector<ContourEntry> entries;
    for (std::int32_t position : positions) {
        const SectionRecord& s = At(position);
        for (std::size_t k = 0; k < s.contours.size(); ++k) {
            // The entries point into records held in sections_, and CombineContours uses them
            // before the list can change.
            entries.push_back(ContourEntry{.contour = &s.contours[k].contour,
                                           .integrals = s.contours[k].integrals,
                                           .outer = k == 0});
        }
    }
    // An axis whose four coordinates all lie within Epsilon of zero counts as undefined, and a
    // default UserAxis is passed in its place.
    return geometry::CombineContours(entries,
                                     IsUserAxisDefined(axis) ? axis : geometry::UserAxis{});
}

// Every fill is reset to green first, and then only the given position turns yellow; with no
// position, all fills end green. An out-of-range position throws after the others were already
// recoloured.
void SectionList::HighlightOnly(std::optional<std::int32_t> position) const {
    korvane::IGraphics& graphics = click_.Graphics();
    for (const SectionRecord& section : sections_) {
        // A false return for a missing fill graphic is ignored here.
        SetFillColour(graphics, section.FillGraphicId, kGreen);
    }
    if (position) SetFillColour(graphics, At(*position).FillGraphicId, kYellow);
}

void SectionList::HighlightAll() const {
    korvane::IGraphics& graphics = click_.Graphics();
    for (const SectionRecord& section : sections_) {
        SetFillColour(graphics, section.FillGraphicId, kYellow);
    }
}

// Does nothing on an empty list. The main axes are erased but the all-sections marker is left,
// even when the list becomes empty.
void SectionList::RemoveLast() {
    if (sections_.empty()) return;
    // last refers into sections_, so it is used only before pop_back removes it.
    const SectionRecord& last = sections_.back();
    EraseMark(click_.Graphics(), last.FillGraphicId);
    EraseMark(click_.Graphics(), last.MarkerGraphicId);
    sections_.pop_back();
    EraseMainAxes();
}

void SectionList::Remove(std::int32_t position) {
    const SectionRecord& section = At(position);
    EraseMark(click_.Graphics(), section.FillGraphicId);
    EraseMark(click_.Graphics(), section.MarkerGraphicId);
    // The section reference is not used after erase, and later positions shift down by one.
    sections_.erase(sections_.begin() + position);
    EraseMainAxes();
    // Unlike RemoveLast, this also drops the all-sections marker once no section is left.
    if (sections_.empty()) EraseAllSectionsMarker();
}

void SectionList::EraseAllMarks() {
    // The drawing is dropped only when the tool stops, after its marks were
    // erased: a tool stopped again has none left that it could reach.
    if (!click_.graphics) {
        allSectionsMarker_.reset();
        mainAxes_.reset();
        return;
    }
    // Each erase runs inside SkipOnFailure, so one failing mark does not stop the rest. sections_
    // itself is not cleared here.
    for (const SectionRecord& section : sections_) {
        SkipOnFailure("erase a section's fill",
                      [&] { EraseMark(click_.Graphics(), section.FillGraphicId); });
        SkipOnFailure("erase a section's centroid point",
                      [&] { EraseMark(click_.Graphics(), section.MarkerGraphicId); });
    }
    SkipOnFailure("erase the all-sections point", [&] { EraseAllSectionsMarker(); });
    SkipOnFailure("erase the main axes", [&] { EraseMainAxes(); });
    // The IDs are reset even when their erase failed, so the list stops tracking them either way.
    allSectionsMarker_.reset();
    mainAxes_.reset();
}

// Forgets every record and mark ID without touching the drawing, so any marks still there remain.
void SectionList::Clear() {
    sections_.clear();
    allSectionsMarker_.reset();
    mainAxes_.reset();
}

void SectionList::DrawAllSectionsMarker(double x, double y) {
    // Any earlier marker is erased first, so at most one all-sections marker exists.
    EraseAllSectionsMarker();
    allSectionsMarker_ =
        DrawCentroidMarker(click_, x, y, click_.View().Scale() / kAllSectionsMarkerDivisor, kRed);
}

void SectionList::EraseAllSectionsMarker() {
    if (!allSectionsMarker_) return;
    EraseMark(click_.Graphics(), *allSectionsMarker_);
    allSectionsMarker_.reset();
}

void SectionList::DrawMainAxes(const SectionParameters& shown,
                               std::span<const std::int32_t> positions) {
    // The reach is the largest distance from the shown centroid to any vertex of the chosen
    // sections. For example, a vertex at (3, 4) with the centroid at (0, 0) gives 5, so the axes
    // reach 6.25 each way. With no positions the reach stays 0.
    double farthest = 0;
    for (std::int32_t position : positions) {
        for (const SectionContour& c : At(position).contours) {
            for (const geometry::Point& p : c.contour.points) {
                farthest = std::max(farthest, std::hypot(p.x - shown.xc, p.y - shown.yc));
            }
        }
    }
    // Any earlier axes are erased only after the loop, so an invalid position throws while the old
    // axes are still in place.
    EraseMainAxes();
    // A quarter past the farthest vertex: the axes stand out of the figure
    // on both sides.
    mainAxes_ = DrawPrincipalAxes(click_, shown.xc, shown.yc, shown.Angle, 1.25 * farthest);
}

void SectionList::EraseMainAxes() {
    if (!mainAxes_) return;
    EraseMark(click_.Graphics(), *mainAxes_);
    mainAxes_.reset();
}

// The order is fill then marker for each section, then the all-sections marker and the main axes
// when present.
std::vector<std::int32_t> SectionList::MarkIds() const {
    std::vector<std::int32_t> ids;
    for (const SectionRecord& section : sections_) {
        ids.push_back(section.FillGraphicId);
        ids.push_back(section.MarkerGraphicId);
    }
    if (allSectionsMarker_) ids.push_back(*allSectionsMarker_);
    if (mainAxes_) ids.push_back(*mainAxes_);
    return ids;
}

}  // namespace vantric
