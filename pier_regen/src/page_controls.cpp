/*
 * Moves values between the pier page's controls and a pier's properties. FillPierPage shows a
 * pier's type, size and torsion when exactly one pier is selected in the drawing; otherwise it
 * blanks every control. WriteBackPierPage writes all three fields for a single selected pier.
 * Otherwise it writes only the fields the user set, so empty fields leave the properties as they
 * were. Each write goes through SkipOnFailure, so a refused property is recorded and the later
 * writes still run.
 */
#include "pier/page_controls.h"

#include <exception>
#include <string>

#include "host_model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "pier/pier_properties.h"
#include "pier/size_text.h"
#include "platform/kit/dropped_failure.h"
#include "platform_ui/message_box.h"

namespace pier {

namespace {

using korvane::GraphicPtr;
using korvane::Variant;
using korvane::platform::SkipOnFailure;

// Pier types are 0 to 2, matching the page's three type options in order.
constexpr std::int16_t kPierTypes = 3;

void WriteType(const GraphicPtr& pier, std::int16_t pierType) {
    SkipOnFailure("write the pier's type",
                  [&] { WriteProperty(pier, kPierType, Variant(pierType)); });
}

// Writes the size the text reads as, unless it is kSmallestSize or less.
void WriteSize(const GraphicPtr& pier, const std::string& text) {
    SkipOnFailure("write the pier's size", [&] {
        // Text that cannot be read or is too large makes ParseSizeText throw; the write is then
        // skipped and the size stays as it was.
        const double size = ParseSizeText(text);
        if (size > kSmallestSize) WriteProperty(pier, kPierSize, Variant(size));
    });
}

void WriteTorsion(const GraphicPtr& pier, bool freeToTwist) {
    SkipOnFailure("write the pier's torsion", [&] {
        // Torsion is stored as a 16-bit 1 or 0, matching its declared integer type.
        const std::int16_t torsionFree = freeToTwist ? 1 : 0;
        WriteProperty(pier, kTorsionFree, Variant(torsionFree));
    });
}

void FillFromPier(PierPage& page, const GraphicPtr& pier) {
    const std::int16_t pierType = ReadInt16(pier, kPierType);
    // A stored type outside 0 to 2 leaves the type options as they were, instead of checking none.
    if (pierType >= 0 && pierType < kPierTypes) {
        for (std::int16_t type = 0; type < kPierTypes; ++type) {
            page.TypeOption(type).SetChecked(type == pierType);
        }
    }
    // SizeText writes the shortest fixed notation that reads back as the same double, so 0.3 shows
    // as "0.3".
    page.SizeBox().SetText(SizeText(pier->Properties()->Item(kPierSize)->Value().AsDouble()));
    // Any nonzero value counts as free to twist.
    const bool freeToTwist = ReadInt16(pier, kTorsionFree) != 0;
    page.TorsionFreeOption().SetChecked(freeToTwist);
    page.TorsionFixedOption().SetChecked(!freeToTwist);
}

void Blank(PierPage& page) {
    for (std::int16_t type = 0; type < kPierTypes; ++type) page.TypeOption(type).SetChecked(false);
    page.SizeBox().SetText("");
    page.TorsionFreeOption().SetChecked(false);
    page.TorsionFixedOption().SetChecked(false);
}

}  // namespace

// Counts the drawing's current selection, not the graphic passed in, keeping only items whose type
// name is the pier ProgID. An item whose type cannot be read is skipped.
std::int32_t CountSelectedPiers(const GraphicPtr& graphic) {
    const korvane::GraphicSetPtr selection = graphic->Drawing()->Selection();
    const std::int32_t count = selection->Count();
    std::int32_t piers = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        SkipOnFailure("count the selected piers", [&] {
            if (selection->Item(i)->TypeName() == kPierProgId) ++piers;
        });
    }
    return piers;
}

bool FillPierPage(PierPage& page, const GraphicPtr& pier) {
    try {
        // Zero or several selected piers give a blank page, because a single pier's values would
        // not fit them all.
        if (CountSelectedPiers(pier) == 1) {
            FillFromPier(page, pier);
        } else {
            Blank(page);
        }
        return true;
    } catch (const std::exception& e) {
        korvane::platform::RecordDroppedFailure("fill the pier page");
        korvane::ui::ShowMessageBox(kFillErrorText + std::string(e.what()));
        return false;
    }
}

void WriteBackPierPage(const PierPage& page, const GraphicPtr& pier) {
    std::int32_t piers = 0;
    // If counting fails, piers stays 0 and the several-piers path below is taken.
    SkipOnFailure("count the selected piers", [&] { piers = CountSelectedPiers(pier); });
    const std::string sizeText = page.SizeBox().Text();
    const bool fixedOn = page.TorsionFixedOption().Checked();
    const bool freeOn = page.TorsionFreeOption().Checked();

    if (piers == 1) {
        // When several options are checked, the last one wins. When none is checked, type 0 is
        // written.
        std::int16_t chosen = 0;
        for (std::int16_t type = 0; type < kPierTypes; ++type) {
            if (page.TypeOption(type).Checked()) chosen = type;
        }
        WriteType(pier, chosen);
        WriteSize(pier, sizeText);
        // A single pier is free to twist unless Fixed is checked, even when neither option is
        // checked.
        WriteTorsion(pier, !fixedOn);
        return;
    }
    for (std::int16_t type = 0; type < kPierTypes; ++type) {
        // With several piers, each checked type is written in turn; if none is checked, the type
        // is left alone.
        if (page.TypeOption(type).Checked()) WriteType(pier, type);
    }
    if (!sizeText.empty()) WriteSize(pier, sizeText);
    // With neither option checked, torsion is left alone. With both checked, the later write
    // leaves the pier free to twist.
    if (fixedOn) WriteTorsion(pier, false);
    if (freeOn) WriteTorsion(pier, true);
}

}  // namespace pier
