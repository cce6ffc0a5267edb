#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "ostrel/units.h"
#include "platform_ui/form.h"

namespace ostrel {

// Load types ("LoadType"). There is no type 2.
inline constexpr std::int16_t kPointLoad = 0;
inline constexpr std::int16_t kDistributedLoad = 1;
inline constexpr std::int16_t kMomentLoad = 3;
inline constexpr std::int16_t kTorsionMoment = 4;

// The direction of a moment ("ClockWise").
inline constexpr std::int16_t kClockwise = 1;
inline constexpr std::int16_t kCounterclockwise = -1;

// What an accepted load dialog gives. Values are never negative: the
// direction of a moment is clockWise alone.
struct LoadValues {
    std::int16_t loadType = kPointLoad;
    double left = 0;
    double right = 0;
    std::int16_t clockWise = kClockwise;
    bool operator==(const LoadValues&) const = default;
};

// The modal dialog "LoadData" ("Load Type") that asks a new load's type and
// values. Each load type shows its own captions and units and enables the
// fields it uses; the moment direction box reads "Clockwise" or, when
// checked, "Counterclockwise". OK refuses a point load, moment or torsion
// moment whose value is 0 ("Incorrect load value. Please, change the entered
// data."), and any value too large to be a number.
//
// One object per load: the constructor builds and loads the form for the
// units; ShowModal shows it and unloads it when it closes.
class LoadDataDialog {
  public:
    explicit LoadDataDialog(const UnitNames& units);
    ~LoadDataDialog();
    LoadDataDialog(const LoadDataDialog&) = delete;
    LoadDataDialog& operator=(const LoadDataDialog&) = delete;

    korvane::ui::Form& Form() { return *form_; }

    // Nothing when the user cancelled.
    std::optional<LoadValues> ShowModal();

  private:
    void Build();
    void ApplyLayout();
    void OnClockWise();
    void OnOk();
    std::int16_t SelectedType() const;

    std::unique_ptr<korvane::ui::Form> form_;
    UnitNames units_;
    bool accepted_ = false;
};

}  // namespace ostrel
