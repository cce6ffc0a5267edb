#include "pick_index.h"

#include <algorithm>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>
#include <cmath>
#include <functional>
#include <utility>

namespace korvane::host {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using TreePoint = bg::model::point<double, 2, bg::cs::cartesian>;
using TreeBox = bg::model::box<TreePoint>;
using TreeValue = std::pair<TreeBox, GraphicId>;

// Kept out of the header so that the R-tree's templates stay in this file.
class PickTree {
  public:
    using Tree = bgi::rtree<TreeValue, bgi::rstar<16>>;
    Tree tree;
};

namespace {

TreeBox ToTree(const Extents& e) {
    return TreeBox(TreePoint(e.minX, e.minY), TreePoint(e.maxX, e.maxY));
}

// A query box a little larger than asked for: the box test must never drop
// a graphic that the exact test would keep because a bound was computed
// along another route and differs in its last bits.
Extents Widened(const Extents& e) {
    const double size =
        std::max({std::abs(e.minX), std::abs(e.maxX), std::abs(e.minY), std::abs(e.maxY), 1.0});
    const double slack = 1e-9 * size;
    return {e.minX - slack, e.minY - slack, e.maxX + slack, e.maxY + slack};
}

}  // namespace

PickIndex::PickIndex(const GraphicStore& store)
    : store_(store), tree_(std::make_unique<PickTree>()) {
    dirty_ = store_.TopLevel();
    Flush();
}

PickIndex::~PickIndex() = default;

const PickShape* PickIndex::ShapeOf(GraphicId id) const {
    if (id < 1 || static_cast<std::size_t>(id) > shapes_.size()) return nullptr;
    return shapes_[static_cast<std::size_t>(id) - 1].get();
}

void PickIndex::MarkOwner(GraphicId id) {
    const GraphicRecord* record = store_.Find(id);
    while (record != nullptr && record->parent != kNoGraphic) record = store_.Find(record->parent);
    if (record == nullptr) return;
    dirty_.push_back(record->id);
    // Changes without picks in between (a long drag) must not grow the list
    // without bound: the repeats go once it is twice the drawing's size.
    if (dirty_.size() > 2 * (store_.TopLevel().size() + 1024)) Deduplicate();
}

void PickIndex::Deduplicate() {
    std::sort(dirty_.begin(), dirty_.end());
    dirty_.erase(std::unique(dirty_.begin(), dirty_.end()), dirty_.end());
}

void PickIndex::GraphicAdded(GraphicId id) {
    MarkOwner(id);
}

void PickIndex::GraphicChanged(GraphicId id, GraphicChange change) {
    if (change != GraphicChange::Selection) MarkOwner(id);
}

void PickIndex::GraphicDeleted(GraphicId id) {
    // A deleted child's owner hears of it through its own Children change;
    // a deleted graphic still marked is found gone when measured.
    const PickShape* shape = ShapeOf(id);
    if (shape == nullptr) return;
    tree_->tree.remove(TreeValue(ToTree(*shape->Bounds()), id));
    shapes_[static_cast<std::size_t>(id) - 1].reset();
}

// Measures one graphic again; the tree is left to the caller.
void PickIndex::Measure(GraphicId id) {
    const auto index = static_cast<std::size_t>(id) - 1;
    if (index < shapes_.size()) shapes_[index].reset();
    const GraphicRecord* record = store_.Find(id);
    if (record == nullptr || record->parent != kNoGraphic) return;
    auto shape = std::make_unique<PickShape>(OutlineOf(store_, id));
    if (!shape->Bounds()) return;
    if (shapes_.size() <= index) shapes_.resize(index + 1);
    shapes_[index] = std::move(shape);
}

void PickIndex::Rebuild() {
    for (GraphicId id : dirty_) Measure(id);
    dirty_.clear();
    std::vector<TreeValue> values;
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        if (shapes_[i])
            values.emplace_back(ToTree(*shapes_[i]->Bounds()), static_cast<GraphicId>(i + 1));
    }
    // The range constructor packs the tree in one pass, which both builds
    // faster and answers faster than inserting one by one.
    tree_->tree = PickTree::Tree(values.begin(), values.end());
}

void PickIndex::Flush() {
    if (dirty_.empty()) return;
    Deduplicate();
    // Many changes at once (a drawing loaded, everything moved): one packed
    // build is cheaper than that many removals and insertions.
    if (dirty_.size() > std::max<std::size_t>(64, store_.TopLevel().size() / 4)) {
        Rebuild();
        return;
    }
    for (GraphicId id : dirty_) {
        if (const PickShape* shape = ShapeOf(id)) {
            tree_->tree.remove(TreeValue(ToTree(*shape->Bounds()), id));
        }
        Measure(id);
        if (const PickShape* shape = ShapeOf(id)) {
            tree_->tree.insert(TreeValue(ToTree(*shape->Bounds()), id));
        }
    }
    dirty_.clear();
}

template <class Exact>
std::vector<GraphicId> PickIndex::Query(const Extents& box, Exact&& exact) {
    Flush();
    std::vector<GraphicId> found;
    tree_->tree.query(bgi::intersects(ToTree(Widened(box))),
                      boost::make_function_output_iterator([&](const TreeValue& value) {
                          if (exact(*ShapeOf(value.second))) found.push_back(value.second);
                      }));
    std::sort(found.begin(), found.end(), std::greater<>());
    return found;
}

std::vector<GraphicId> PickIndex::Near(Point2 centre, double r) {
    const Extents box{centre.x - r, centre.y - r, centre.x + r, centre.y + r};
    return Query(box, [&](const PickShape& shape) { return shape.Reaches(centre, r); });
}

std::vector<GraphicId> PickIndex::Touching(const Extents& box) {
    return Query(box, [&](const PickShape& shape) { return shape.Touches(box); });
}

std::optional<Extents> PickIndex::Bounds() {
    Flush();
    if (tree_->tree.empty()) return std::nullopt;
    const TreeBox b = tree_->tree.bounds();
    return Extents{b.min_corner().get<0>(), b.min_corner().get<1>(), b.max_corner().get<0>(),
                   b.max_corner().get<1>()};
}

}  // namespace korvane::host
