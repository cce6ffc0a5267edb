#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/model/application.h"
#include "host/model/graphic_record.h"
#include "host_model/geometry_types.h"
#include "host_model/variant.h"
#include "platform_ui/headless/scripted_driver.h"

namespace pier::testing {

using PropertyList = std::vector<std::pair<std::string, korvane::Variant>>;

// The scripted user answers the next dialogs.
void ScriptUser(std::vector<korvane::ui::ScriptEntry> scripts);

// A drawing of the stand-in host whose piers are served by Deflection as
// linked into the test, so that the module's one page is the test's to
// inspect (CurrentPierPage). Beams are graphics of a regen method
// "Beam.Deflection" that draws nothing.
class PierFixture : public ::testing::Test {
  protected:
    PierFixture();
    ~PierFixture() override;

    // A pier at vertex 0 = at, with the properties written, then rebuilt.
    korvane::GraphicPtr AddPier(korvane::Point2 at, const PropertyList& properties = {});
    korvane::GraphicPtr AddBeam();

    const korvane::host::GraphicRecord& Record(const korvane::GraphicPtr& graphic) const;
    // The symbol's pieces: the pier's children after the data child the
    // host gives every parametric graphic.
    std::vector<const korvane::host::GraphicRecord*> Pieces(
        const korvane::GraphicPtr& graphic) const;
    korvane::Variant Read(const korvane::GraphicPtr& graphic, const std::string& name) const;
    // Whether the property was ever written (a declared one reads its
    // default until then).
    bool Written(const korvane::GraphicPtr& graphic, const std::string& name) const;

    // The "during" of every failure the component recorded as dropped.
    std::vector<std::string> Dropped() const;
    std::shared_ptr<korvane::host::Application> application;
    std::shared_ptr<korvane::host::Drawing> drawing;
};

}  // namespace pier::testing
