/*
 * Holds the graphics a boundary search works on. Graphics the caller adds are only borrowed.
 * Graphics AddNew creates in the drawing are recorded with their ID and flagged to be skipped.
 * Clear deletes only the created ones, looking each up again by ID, and the destructor runs Clear
 * through SkipOnFailure.
 */
#include "vantric/temporary_graphic_set.h"

#include <exception>
#include <string>
#include <utility>

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "platform/kit/dropped_failure.h"
#include "platform/kit/made_graphic.h"
#include "vantric/section_tool_error.h"

namespace vantric {

TemporaryGraphicSet::TemporaryGraphicSet(korvane::GraphicsPtr graphics)
    : graphics_(std::move(graphics)) {
    // AddNew and Clear use graphics_ without a check, so a null collection is rejected here.
    if (!graphics_) throw SectionToolError("a temporary graphic set needs a drawing's graphics");
}

// The chains a failed Clear leaves are skip-flagged, so no boundary search
// takes them.
TemporaryGraphicSet::~TemporaryGraphicSet() {
    korvane::platform::SkipOnFailure("delete the temporary chains", [&] { Clear(); });
}

const TemporaryGraphicSet::Member& TemporaryGraphicSet::At(std::int32_t index) const {
    if (index < 0 || index >= Count()) {
        throw SectionToolError("index " + std::to_string(index) +
                               " is out of range: the temporary set holds " +
                               std::to_string(Count()));
    }
    return members_[static_cast<std::size_t>(index)];
}

korvane::GraphicPtr TemporaryGraphicSet::Item(std::int32_t index) const {
    return At(index).graphic;
}

// This is true only for members that AddNew created, since added graphics carry no ID.
bool TemporaryGraphicSet::IsMadeForSet(std::int32_t index) const {
    return At(index).madeId.has_value();
}

void TemporaryGraphicSet::Add(korvane::GraphicPtr graphic) {
    if (!graphic) throw SectionToolError("no graphic to add to the temporary set");
    // A borrowed graphic has no madeId, so Clear never deletes it.
    members_.push_back(Member{std::move(graphic), std::nullopt});
}

korvane::GraphicPtr TemporaryGraphicSet::AddNew() {
    korvane::platform::MadeGraphic made(graphics_->Add(korvane::kKindGraphic, ""));
    const std::int32_t id = made->ID();
    // Listed before the next host call, so that Clear deletes it whatever
    // fails from here on.
    members_.push_back(Member{made.Get(), id});
    const korvane::GraphicPtr graphic = made.Keep();
    graphic->SetSkip(korvane::kTrue);
    return graphic;
}

void TemporaryGraphicSet::Clear() {
    // members_ is emptied up front, so a Clear that throws partway still leaves the set empty and
    // a later Clear does not retry the same IDs.
    std::vector<Member> members = std::move(members_);
    members_.clear();
    std::exception_ptr firstFailure;
    for (const Member& member : members) {
        if (!member.madeId) continue;
        try {
            // A created graphic that is already gone from the drawing is skipped.
            if (const korvane::GraphicPtr made = graphics_->GraphicFromID(*member.madeId)) {
                made->Delete(-1);
            }
        } catch (...) {
            // Every member is tried, and only the first failure is kept and rethrown after the
            // loop.
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace vantric
