#pragma once

#include <memory>
#include <vector>

#include "host/model/drawing.h"
#include "host_model/view.h"

namespace korvane::host {

// The result of a pick: graphic IDs in the order the pick found them. A
// handle is made when an item is asked for, so that a pick over many
// graphics costs no more than their IDs.
class PickList final : public IPickList {
  public:
    PickList(std::shared_ptr<host::Drawing> drawing, std::vector<GraphicId> ids);

    std::int32_t Count() override;
    // Raises HostError for an index out of range and for a graphic deleted
    // since the pick.
    PickItemPtr Item(std::int32_t index) override;

  private:
    std::shared_ptr<host::Drawing> drawing_;
    std::vector<GraphicId> ids_;
};

class PickItem final : public IPickItem {
  public:
    explicit PickItem(GraphicPtr graphic) : graphic_(std::move(graphic)) {}
    GraphicPtr Graphic() override { return graphic_; }

  private:
    GraphicPtr graphic_;
};

}  // namespace korvane::host
