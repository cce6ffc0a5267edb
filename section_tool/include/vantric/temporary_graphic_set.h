#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host_model/fwd.h"

namespace vantric {

// The graphic set that the pen-state splitter and the exploder fill during
// one pick: graphics of the drawing used as they are (circles, arcs, curves
// whose converter reads them directly), and new vertex chains made for the
// set alone.
//
// The object model offers no set that owns graphics, so the new chains are
// made in the given collection (the drawing's top level), with the skip flag
// set so that boundary searches running meanwhile leave them alone, and are
// deleted again when the set is emptied: by Clear, or when the set goes out
// of scope. A graphic added with Add belongs to the drawing and is never
// deleted by the set.
class TemporaryGraphicSet {
  public:
    explicit TemporaryGraphicSet(korvane::GraphicsPtr graphics);
    // Empties the set; a chain that cannot be deleted then is left behind
    // rather than raising from a destructor.
    ~TemporaryGraphicSet();
    TemporaryGraphicSet(const TemporaryGraphicSet&) = delete;
    TemporaryGraphicSet& operator=(const TemporaryGraphicSet&) = delete;

    std::int32_t Count() const { return static_cast<std::int32_t>(members_.size()); }
    // 0-based, in the order the graphics were added; SectionToolError for an
    // index out of range.
    korvane::GraphicPtr Item(std::int32_t index) const;
    // True when the member at this index was made for the set.
    bool IsMadeForSet(std::int32_t index) const;

    // A graphic of the drawing, used as it is.
    void Add(korvane::GraphicPtr graphic);
    // A new, empty vertex graphic (kind 11) that belongs to the set; the
    // caller adds its vertices.
    korvane::GraphicPtr AddNew();

    // Deletes every graphic made for the set and forgets all members. Goes
    // on past a chain that cannot be deleted, then raises the first failure.
    void Clear();

  private:
    struct Member {
        korvane::GraphicPtr graphic;
        // The ID of a graphic made for the set, which Clear deletes.
        std::optional<std::int32_t> madeId;
    };

    const Member& At(std::int32_t index) const;

    korvane::GraphicsPtr graphics_;
    std::vector<Member> members_;
};

}  // namespace vantric
