#pragma once

#include <cstdint>

#include "host_model/fwd.h"
#include "pier/pier_page.h"

namespace pier {

// The text shown before a failure's description when the page cannot be
// filled.
inline constexpr const char* kFillErrorText = "Error in PageControls: ";

// Sizes of this or less are never written to a pier: 0 is what the page
// reads from a size text without digits.
inline constexpr double kSmallestSize = 0.00001;

// The number of graphics selected in the graphic's drawing that are piers.
// A selected graphic whose type cannot be read is not counted.
std::int32_t CountSelectedPiers(const korvane::GraphicPtr& graphic);

// Fills the page from the pier when it is the one pier selected: the option
// of its PierType (a type without an option leaves the options as they
// are), its PierSize as plain decimal text, and Free or Fixed as its
// TorsionFree is non-zero or zero. With no pier or several selected, the
// page is blank: no option on and no size.
// True; false after showing the user "Error in PageControls: " and what
// went wrong, the page then filled only in part.
bool FillPierPage(PierPage& page, const korvane::GraphicPtr& pier);

// Writes the page into the pier. For the one pier selected: PierType the
// last type option that is on (0 when none is), PierSize when the size text
// reads as more than kSmallestSize, TorsionFree 0 when Fixed is on and 1
// otherwise. With no pier or several selected only what the page sets is
// written: the type of an option that is on, a size text that is not empty
// and reads as more than kSmallestSize, Fixed (0) or Free (1) when on. A
// write that fails is skipped and the next one made.
void WriteBackPierPage(const PierPage& page, const korvane::GraphicPtr& pier);

}  // namespace pier
