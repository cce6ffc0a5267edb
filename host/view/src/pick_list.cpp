/*
 * Holds the graphic IDs found by a pick, together with the shared drawing they belong to, and
 * hands them out by zero-based index as items; an index outside the list throws a HostError naming
 * the list's size.
 */
#include "pick_list.h"

#include <string>

#include "host_model/host_error.h"

namespace korvane::host {

PickList::PickList(std::shared_ptr<host::Drawing> drawing, std::vector<GraphicId> ids)
    : drawing_(std::move(drawing)), ids_(std::move(ids)) {}

std::int32_t PickList::Count() {
    return static_cast<std::int32_t>(ids_.size());
}

PickItemPtr PickList::Item(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= ids_.size()) {
        throw HostError("pick list index " + std::to_string(index) + " is out of range: the list " +
                        "holds " + std::to_string(ids_.size()));
    }
    return std::make_shared<PickItem>(drawing_->Graphic(ids_[static_cast<std::size_t>(index)]));
}

}  // namespace korvane::host
