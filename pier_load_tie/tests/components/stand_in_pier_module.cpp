// A module that only the tie server's tests load: a regen method under the
// pier ProgID, so that a session can tie piers to beams without the pier
// component. It declares the pier's properties and draws a pier as a small
// triangle whose apex is the pier's point; it never turns it.

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "platform/com/server/error_boundary.h"
#include "platform/com/server/module_server.h"
#include "platform/kit/declared_properties.h"
#include "platform/kit/regen_method_base.h"

namespace {

using korvane::GraphicPtr;
using korvane::HResult;

class StandInPier final : public korvane::platform::RegenMethodBase<StandInPier> {
  public:
    static constexpr korvane::Guid kClsid{
        0x5E81B2C4, 0x0D6F, 0x4A39, {0x92, 0x7B, 0x3A, 0x14, 0xC8, 0x6E, 0x21, 0xF0}};

    HResult Description(std::string* description) noexcept override {
        *description = "Pier_Beam";
        return korvane::kOk;
    }
    HResult GetPropertyInfo(std::vector<std::string>* names, std::vector<std::int16_t>* types,
                            std::vector<std::int32_t>* ids, std::vector<korvane::Variant>* defaults,
                            std::int32_t* count) noexcept override {
        static const korvane::platform::DeclaredProperty kTable[] = {
            {"PierType", std::int16_t{1}},
            {"PierSize", 0.3},
            {"BeamID", std::int32_t{-1}},
            {"GrDirty", std::int16_t{0}},
            {"XLocPier", 0.0},
            {"LengthBeam", 1.0},
            {"AngleBeam", 0.0},
            {"TorsionFree", std::int16_t{0}}};
        return korvane::platform::FillPropertyInfo(kTable, names, types, ids, defaults, count);
    }
    HResult Regen(const GraphicPtr& graphic, korvane::Variant* result) noexcept override {
        *result = korvane::Variant();
        return korvane::platform::CallReportingErrors([&] {
            graphic->Graphics()->Clear(korvane::kClearKeepData);
            const korvane::VertexPtr point = graphic->Vertices()->Item(0);
            const double x = point->X();
            const double y = point->Y();
            const double size = graphic->Properties()->Item("PierSize")->Value().AsDouble();
            const GraphicPtr triangle = graphic->Graphics()->Add(korvane::kKindGraphic, "");
            triangle->SetChildFlag(korvane::kTrue);
            const korvane::VerticesPtr vertices = triangle->Vertices();
            vertices->Add(x, y, 0, korvane::kTrue);
            vertices->Add(x - size / 2, y - size, 0, korvane::kTrue);
            vertices->Add(x + size / 2, y - size, 0, korvane::kTrue);
            vertices->CloseFigure();
            graphic->RegenDone();
        });
    }
};

constexpr korvane::platform::ClassEntry kClasses[] = {
    korvane::platform::ClassEntryFor<StandInPier>("Pier.Deflection", StandInPier::kClsid)};

}  // namespace

KORVANE_MODULE_EXPORTS(kClasses)
