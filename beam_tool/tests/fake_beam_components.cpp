/*
 * Implements the test doubles for the pier regen method and the pier/load tie server. The pier
 * method declares eight properties from a static table and adds vertex 0 only to a pier that is
 * not a copy. It refuses a change to one settable property ID and records the ID of each graphic
 * it regenerates. The tie server records every AddTie request and can throw on a chosen call.
 * Otherwise it projects the tied graphic's point onto the beam and writes that distance as a
 * fraction of the beam's length.
 */
#include "fake_beam_components.h"

#include <array>

#include "host_model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/vertices.h"
#include "ostrel/beam_model.h"
#include "platform/com/server/error_boundary.h"
#include "platform/kit/declared_properties.h"

namespace ostrel::testing {

using korvane::HResult;
using korvane::kOk;

namespace {

const std::array<korvane::platform::DeclaredProperty, 8>& PierProperties() {
    // Built once on first use and returned by reference to every GetPropertyInfo call; the
    // explicit int16_t and int32_t casts keep each default's integer width distinct from the
    // doubles.
    static const std::array<korvane::platform::DeclaredProperty, 8> kTable = {{
        {"PierType", std::int16_t{1}},
        {"PierSize", 0.3},
        {"BeamID", std::int32_t{-1}},
        {"GrDirty", std::int16_t{0}},
        {"XLocPier", 0.0},
        {"LengthBeam", 1.0},
        {"AngleBeam", 0.0},
        {"TorsionFree", std::int16_t{0}},
    }};
    return kTable;
}

}  // namespace

HResult FakePierRegen::Description(std::string* description) noexcept {
    *description = "Pier_Beam";
    return kOk;
}

HResult FakePierRegen::GetPropertyInfo(std::vector<std::string>* names,
                                       std::vector<std::int16_t>* types,
                                       std::vector<std::int32_t>* ids,
                                       std::vector<korvane::Variant>* defaults,
                                       std::int32_t* count) noexcept {
    return korvane::platform::FillPropertyInfo(PierProperties(), names, types, ids, defaults,
                                               count);
}

HResult FakePierRegen::OnNewGraphic(const korvane::GraphicPtr& graphic, korvane::Bool16 copy,
                                    korvane::Bool16* result) noexcept {
    *result = korvane::kFalse;
    return korvane::platform::CallReportingErrors([&] {
        // A copied pier keeps the vertices it was copied with, so only a new one gets vertex 0 at
        // the origin.
        if (!korvane::IsTrue(copy)) graphic->Vertices()->Add(0, 0, 0, korvane::kTrue);
        *result = korvane::kTrue;
    });
}

HResult FakePierRegen::OnPropertyChanging(const korvane::GraphicPtr&, std::int32_t propId,
                                          const korvane::Variant&, const korvane::Variant&,
                                          korvane::Bool16* allow) noexcept {
    *allow = korvane::ToBool16(propId != refusedProperty);
    return kOk;
}

HResult FakePierRegen::Regen(const korvane::GraphicPtr& graphic,
                             korvane::Variant* result) noexcept {
    *result = korvane::Variant();
    return korvane::platform::CallReportingErrors([&] {
        // Each regen appends the graphic's ID, so repeated rebuilds of one pier show up as
        // repeated entries.
        regens.push_back(graphic->ID());
        graphic->RegenDone();
    });
}

HResult FakePierLoadTie::AddTie(const korvane::DrawingPtr& drawing, std::int32_t subject,
                                std::int32_t subordinate, const korvane::Variant&,
                                korvane::Bool16* result) noexcept {
    *result = korvane::kFalse;
    return korvane::platform::CallReportingErrors([&] {
        // The request is recorded before the refusal check, so a refused tie still appears in
        // added; failOnCall counts from 1, and 0 never matches because added holds at least one
        // entry here.
        added.emplace_back(subject, subordinate);
        if (static_cast<int>(added.size()) == failOnCall) {
            throw korvane::HostError("the test refuses tie " + std::to_string(failOnCall));
        }
        const korvane::GraphicsPtr graphics = drawing->Graphics();
        const korvane::GraphicPtr beam = graphics->GraphicFromID(subject);
        const korvane::GraphicPtr tied = graphics->GraphicFromID(subordinate);
        // A pier is measured at its vertex 0, any other tied graphic at its vertex 1.
        const bool pier = tied->TypeName() == kPierProgId;
        const double length = ReadDouble(*beam, "BeamLength");
        const korvane::Point2 start = WorldVertex(*beam, 0);
        const korvane::Point2 end = WorldVertex(*beam, 1);
        const korvane::Point2 p = WorldVertex(*tied, pier ? 0 : 1);
        // The projection of (p - start) on the beam's direction, divided by "BeamLength" once
        // more; e.g. start (0,0), end (10,0), length 10 and p (4,3) give (3·0/10 + 4·10/10)/10 =
        // 0.4. The stored "BeamLength" is used, not the distance between the vertices.
        const double along = ((p.y - start.y) * (end.y - start.y) / length +
                              (p.x - start.x) * (end.x - start.x) / length) /
                             length;
        WriteProperty(*tied, pier ? "XLocPier" : "XLocLoad", along);
        *result = korvane::kTrue;
    });
}

HResult FakePierLoadTie::CopyTie(const korvane::DrawingPtr&, std::int32_t, std::int32_t,
                                 std::int32_t, std::int32_t, korvane::Bool16* result) noexcept {
    *result = korvane::kFalse;
    return kOk;
}

}  // namespace ostrel::testing
