#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host_model/smart_tie_server.h"
#include "platform/kit/regen_method_base.h"
#include "platform/kit/tie_server_base.h"

namespace ostrel::testing {

// Stands in for the pier regen method "Pier.Deflection": declares a pier's
// properties with their defaults, gives a new pier its vertex 0 and counts
// its rebuilds. A test can make it refuse a change of one property, which
// makes that property's write fail.
class FakePierRegen final : public korvane::platform::RegenMethodBase<FakePierRegen> {
  public:
    korvane::HResult Description(std::string* description) noexcept override;
    korvane::HResult GetPropertyInfo(std::vector<std::string>* names,
                                     std::vector<std::int16_t>* types,
                                     std::vector<std::int32_t>* ids,
                                     std::vector<korvane::Variant>* defaults,
                                     std::int32_t* count) noexcept override;
    korvane::HResult OnNewGraphic(const korvane::GraphicPtr& graphic, korvane::Bool16 copy,
                                  korvane::Bool16* result) noexcept override;
    korvane::HResult OnPropertyChanging(const korvane::GraphicPtr& graphic, std::int32_t propId,
                                        const korvane::Variant& oldValue,
                                        const korvane::Variant& newValue,
                                        korvane::Bool16* allow) noexcept override;
    korvane::HResult Regen(const korvane::GraphicPtr& graphic,
                           korvane::Variant* result) noexcept override;

    std::vector<std::int32_t> regens;
    // The property ID whose change is refused (0: none). "PierType" is 1.
    std::int32_t refusedProperty = 0;
};

// Stands in for the tie server "Tessil.PierLoad": AddTie writes the pier's
// "XLocPier" or the load's "XLocLoad" as its distance along the beam over
// the beam's length, as the real server does. A test can make one AddTie
// call (counted from 1) fail.
class FakePierLoadTie final : public korvane::platform::TieServerBase<FakePierLoadTie> {
  public:
    korvane::HResult AddTie(const korvane::DrawingPtr& drawing, std::int32_t subject,
                            std::int32_t subordinate, const korvane::Variant& unused,
                            korvane::Bool16* result) noexcept override;
    korvane::HResult CopyTie(const korvane::DrawingPtr& drawing, std::int32_t subjectSource,
                             std::int32_t subordinateSource, std::int32_t subjectTarget,
                             std::int32_t subordinateTarget,
                             korvane::Bool16* result) noexcept override;

    std::vector<std::pair<std::int32_t, std::int32_t>> added;
    int failOnCall = 0;
};

}  // namespace ostrel::testing
