#pragma once

#include "host_model/fwd.h"

namespace vantric {

// The temporary red line that shows the relative axis while the user draws
// it: two vertices, the first at the first axis point, the second following
// the cursor until the second point is clicked.
class UserAxisLine {
  public:
    bool Exists() const { return line_ != nullptr; }
    korvane::GraphicPtr Graphic() const { return line_; }

    // Creates the line with both vertices at (x, y, 0). A failure after the
    // line was made deletes it again.
    void Start(korvane::IGraphics& graphics, double x, double y);
    // Moves the second vertex to (x, y).
    void MoveEnd(double x, double y);
    // Highlights (or unhighlights) and redraws the line.
    void Show(bool highlighted);
    // Unhighlights, redraws and deletes the line and drops it. Nothing when
    // there is none; the line is dropped even when the host fails on it
    // (the user may have deleted it), since nothing else could remove it.
    void Erase();

  private:
    korvane::GraphicPtr line_;
};

}  // namespace vantric
