#include "vantric/section_list.h"

#include <vector>

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "host_model/view.h"
#include "platform/kit/dropped_failure.h"
#include "vantric/drawing_unit.h"
#include "vantric/geometry/geometry_error.h"
#include "vantric/list_number.h"
#include "vantric/results_dialog.h"
#include "vantric/section_marks.h"
#include "vantric/section_tool_error.h"

namespace vantric {

using geometry::Contour;
using geometry::ContourEntry;
using geometry::GeometryError;
using geometry::SectionParameters;
using korvane::platform::MadeGraphic;
using korvane::platform::SkipOnFailure;

namespace {

// Every fill in the colour, then the one at `highlighted` (if any) yellow.
// Missing fills are skipped.
void ColourFills(const SectionSession& session, std::int32_t colour,
                 std::optional<std::int32_t> highlighted) {
    korvane::IGraphics& graphics = session.Graphics();
    for (const SectionRecord& section : session.sections) {
        SetFillColour(graphics, section.FillGraphicId, colour);
    }
    if (highlighted) {
        SetFillColour(graphics,
                      session.sections.at(static_cast<std::size_t>(*highlighted)).FillGraphicId,
                      kYellow);
    }
}

double MarkerSize(const SectionSession& session, double divisor) {
    return session.View().Scale() / divisor;
}

// Fills the dialog with the combination of the sections, or with "n/a" when
// it cannot be computed. Returns the parameters shown.
std::optional<SectionParameters> ShowCombination(const SectionSession& session,
                                                 ResultsDialog& dialog,
                                                 std::span<const std::int32_t> positions,
                                                 MantissaStyle style) {
    try {
        const SectionParameters p = CombineSections(session, positions, session.userAxis);
        dialog.ShowParameters(p, style);
        return p;
    } catch (const GeometryError&) {
        dialog.ShowUnavailable();
        return std::nullopt;
    }
}

}  // namespace

MadeGraphic MakeSectionFill(SectionSession& session, std::span<const Contour> contours) {
    if (contours.empty()) throw SectionToolError("a section fill needs at least one contour");
    MadeGraphic container(session.Graphics().Add(korvane::kKindGraphic, ""));
    const korvane::GraphicsPtr outlines = container->Graphics();
    for (const Contour& contour : contours) {
        const korvane::GraphicPtr outline = outlines->Add(korvane::kKindGraphic, "");
        const korvane::VerticesPtr vertices = outline->Vertices();
        for (const geometry::Point& p : contour.points) {
            vertices->Add(p.x, p.y, 0, korvane::kTrue);
        }
        outline->SetClosed(korvane::kTrue);
    }
    // The owner of the outlines is the fill: the outer outline with its
    // holes, drawn as one filled graphic. The host keeps it as it is, so no
    // finishing call is needed here.
    korvane::GraphicPtr fill = outlines->Parent();
    if (!fill) fill = container.Get();
    const korvane::PropertiesPtr properties = fill->Properties();
    if (session.tileMode == 1) properties->Item("Thickness")->SetValue(korvane::Variant(0.0));
    properties->Item("PenColor")->SetValue(korvane::Variant(kBlack));
    properties->Item("PenWidth")->SetValue(korvane::Variant(0.01));
    properties->Item("BrushColor")->SetValue(korvane::Variant(kGreen));
    fill->SetName("Section");
    AssignToActiveLayer(session, *fill);
    fill->Draw(nullptr);
    return container;
}

void AddSection(SectionSession& session, std::span<const Contour> contours, std::int32_t outerIndex,
                MadeGraphic& fill) {
    // Computed first: a figure that cannot be computed changes nothing.
    const geometry::IntegratedSection computed =
        geometry::IntegrateSection(contours, outerIndex, session.userAxis);
    const SectionParameters& p = computed.parameters;

    SectionRecord record;
    const auto outer = static_cast<std::size_t>(outerIndex);
    record.contours.push_back({contours[outer], computed.integrals[outer]});
    for (std::size_t i = 0; i < contours.size(); ++i) {
        if (i != outer) record.contours.push_back({contours[i], computed.integrals[i]});
    }
    record.FillGraphicId = fill->ID();
    record.MarkerGraphicId =
        DrawCentroidMarker(session, p.xc, p.yc, MarkerSize(session, kSectionMarkerDivisor), kBlack);
    session.sections.push_back(std::move(record));
    // From here on the fill is the stored section's mark.
    fill.Keep();

    {
        ResultsDialog dialog(session);
        dialog.SetDrawingUnit(DrawingUnitName(session.Drawing()));
        dialog.ShowParameters(p, MantissaStyle::Tool);
        dialog.ListSections(session.SectionCount());
        ColourFills(session, kGreen, session.SectionCount() - 1);
        dialog.ShowModal();
    }
    if (session.sectionShown) session.sectionShown();
}

void AddSectionWithFill(SectionSession& session, std::span<const Contour> contours,
                        std::int32_t outerIndex) {
    MadeGraphic fill = MakeSectionFill(session, contours);
    AddSection(session, contours, outerIndex, fill);
    session.View().Refresh();
}

SectionParameters CombineSections(const SectionSession& session,
                                  std::span<const std::int32_t> positions,
                                  const geometry::UserAxis& axis) {
    std::vector<ContourEntry> entries;
    for (std::int32_t position : positions) {
        if (position < 0 || position >= session.SectionCount()) {
            throw SectionToolError("there is no section " + std::to_string(position + 1) +
                                   ": the list holds " + std::to_string(session.SectionCount()));
        }
        const SectionRecord& s = session.sections[static_cast<std::size_t>(position)];
        for (std::size_t k = 0; k < s.contours.size(); ++k) {
            entries.push_back(ContourEntry{.contour = &s.contours[k].contour,
                                           .integrals = s.contours[k].integrals,
                                           .outer = k == 0});
        }
    }
    return geometry::CombineContours(entries,
                                     IsUserAxisDefined(axis) ? axis : geometry::UserAxis{});
}

std::vector<std::int32_t> AllSectionPositions(const SectionSession& session) {
    std::vector<std::int32_t> positions;
    for (std::int32_t i = 0; i < session.SectionCount(); ++i) positions.push_back(i);
    return positions;
}

void ShowAllSectionsResults(SectionSession& session) {
    if (session.sections.empty()) return;
    ColourFills(session, kGreen, session.SectionCount() - 1);
    ResultsDialog dialog(session);
    dialog.SetDrawingUnit(DrawingUnitName(session.Drawing()));
    ShowCombination(session, dialog, AllSectionPositions(session), MantissaStyle::Tool);
    EraseAllSectionsMarker(session);
    dialog.ListSections(session.SectionCount());
    dialog.ShowModal();
}

void RemoveLastSection(SectionSession& session) {
    if (session.sections.empty()) return;
    const SectionRecord& last = session.sections.back();
    EraseMark(session.Graphics(), last.FillGraphicId);
    EraseMark(session.Graphics(), last.MarkerGraphicId);
    session.sections.pop_back();
}

void EraseAllSectionMarks(SectionSession& session) {
    // The drawing is dropped only when the tool stops, after its marks were
    // erased: a tool stopped again has none left that it could reach.
    if (!session.graphics) {
        session.allSectionsMarker.reset();
        return;
    }
    for (const SectionRecord& section : session.sections) {
        SkipOnFailure("erase a section's fill",
                      [&] { EraseMark(session.Graphics(), section.FillGraphicId); });
        SkipOnFailure("erase a section's centroid point",
                      [&] { EraseMark(session.Graphics(), section.MarkerGraphicId); });
    }
    SkipOnFailure("erase the all-sections point", [&] { EraseAllSectionsMarker(session); });
    session.allSectionsMarker.reset();
}

void EraseAllSectionsMarker(SectionSession& session) {
    if (!session.allSectionsMarker) return;
    EraseMark(session.Graphics(), *session.allSectionsMarker);
    session.allSectionsMarker.reset();
}

void ChooseSection(SectionSession& session, ResultsDialog& dialog) {
    const std::optional<std::int32_t> n =
        ParseListNumber(dialog.Form()["SectionNumber"].Text(), session.SectionCount());
    if (!n) return;
    SkipOnFailure("show the chosen section", [&] {
        ColourFills(session, kGreen, *n - 1);
        dialog.SetDrawingUnit(DrawingUnitName(session.Drawing()));
        const std::int32_t position = *n - 1;
        ShowCombination(session, dialog, std::span(&position, 1), MantissaStyle::Dialog);
        EraseAllSectionsMarker(session);
    });
}

void ShowAllSectionsCombined(SectionSession& session, ResultsDialog& dialog) {
    if (session.sections.empty()) return;
    SkipOnFailure("show all sections combined", [&] {
        ColourFills(session, kYellow, std::nullopt);
        dialog.SetDrawingUnit(dialog.DrawingUnit());
        const std::optional<SectionParameters> p =
            ShowCombination(session, dialog, AllSectionPositions(session), MantissaStyle::Dialog);
        EraseAllSectionsMarker(session);
        if (!p) return;
        session.allSectionsMarker = DrawCentroidMarker(
            session, p->xc, p->yc, MarkerSize(session, kAllSectionsMarkerDivisor), kRed);
    });
}

void DeleteChosenSection(SectionSession& session, ResultsDialog& dialog) {
    const std::optional<std::int32_t> n =
        ParseListNumber(dialog.Form()["SectionNumber"].Text(), session.SectionCount());
    if (!n) return;
    SkipOnFailure("delete the chosen section", [&] {
        const auto position = static_cast<std::size_t>(*n - 1);
        const SectionRecord& section = session.sections[position];
        // A mark that cannot be erased ends the handler before the list
        // changes, so the section keeps owning whatever is left of it.
        EraseMark(session.Graphics(), section.FillGraphicId);
        EraseMark(session.Graphics(), section.MarkerGraphicId);
        session.sections.erase(session.sections.begin() + static_cast<std::ptrdiff_t>(position));
        if (session.sections.empty()) {
            // The all-sections point marked sections that are all gone now.
            EraseAllSectionsMarker(session);
            dialog.Hide();
            return;
        }
        dialog.ListSections(session.SectionCount());
        ChooseSection(session, dialog);
    });
}

}  // namespace vantric
