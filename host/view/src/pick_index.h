#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/model/drawing_observer.h"
#include "host/model/graphic_store.h"
#include "host_model/geometry_types.h"
#include "pick_shape.h"

namespace korvane::host {

class PickTree;

// The spatial index of one drawing's top-level graphics: an R-tree of their
// outline boxes, with each graphic's flattened outline for the exact test.
// It follows the drawing as its observer: a change anywhere in a graphic's
// subtree marks the top-level graphic, which is measured again before the
// next query, so that a burst of changes (a group moved child by child)
// costs one measurement. Results are top-level IDs, newest (highest) first.
class PickIndex final : public DrawingObserver {
  public:
    explicit PickIndex(const GraphicStore& store);
    ~PickIndex() override;
    PickIndex(const PickIndex&) = delete;
    PickIndex& operator=(const PickIndex&) = delete;

    // Outline within distance r of the point (on the circle counts).
    std::vector<GraphicId> Near(Point2 centre, double r);
    // Outline inside the box or crossing it.
    std::vector<GraphicId> Touching(const Extents& box);
    // The box around every indexed graphic; nothing for a drawing without
    // geometry.
    std::optional<Extents> Bounds();

    void GraphicAdded(GraphicId id) override;
    void GraphicChanged(GraphicId id, GraphicChange change) override;
    void GraphicDeleted(GraphicId id) override;

  private:
    // Null when the graphic is not indexed.
    const PickShape* ShapeOf(GraphicId id) const;
    void MarkOwner(GraphicId id);
    void Deduplicate();
    void Measure(GraphicId id);
    void Rebuild();
    void Flush();
    template <class Exact>
    std::vector<GraphicId> Query(const Extents& box, Exact&& exact);

    const GraphicStore& store_;
    std::unique_ptr<PickTree> tree_;
    // The shape of each indexed graphic, by ID less one (graphic IDs are
    // dense); null for children and graphics without geometry. Each shape's
    // box is measured from the shape again when it leaves the tree, rather
    // than kept: a drawing holds many small graphics.
    std::vector<std::unique_ptr<PickShape>> shapes_;
    // Top-level graphics to measure again, repeats allowed. A vector, not a
    // hash set: clearing a hash set costs its largest size every time.
    std::vector<GraphicId> dirty_;
};

}  // namespace korvane::host
