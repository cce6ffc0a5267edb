#include "host/world/beam_deflection.h"

#include <array>

#include "beam_diagrams.h"
#include "beam_frame.h"
#include "beam_model_reader.h"
#include "beam_result_properties.h"
#include "host/world/analysis/beam_analysis.h"
#include "host_model/graphic.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "platform/com/server/error_boundary.h"
#include "platform/kit/declared_properties.h"
#include "result_texts.h"
#include "symbol_pieces.h"

namespace korvane::host::world {

namespace {

// A steel beam of length 10 with a unit section, in inches and pounds. While
// "Parameter" is -1 the beam is left alone by the tie server.
const std::array<platform::DeclaredProperty, 15>& BeamProperties() {
    static const std::array<platform::DeclaredProperty, 15> kTable = {{
        {"BeamLength", 10.0},
        {"Jz", 1.0},
        {"Z", 1.0},
        {"SectionArea", 1.0},
        {"Jp", 1.0},
        {"Zp", 1.0},
        {"E", 29e6},
        {"G", 29e6 / 2.6},
        {"MaterialDensity", 0.283},
        {"BeamMaterial", "Steel(Carbon)"},
        {"ForceUnit", "Pound"},
        {"LineUnit", "Inch"},
        {"BeamAngle", 0.0},
        {"Selected", std::int16_t{0}},
        {"Parameter", std::int16_t{0}},
    }};
    return kTable;
}

// The beam line is drawn a little wider than the hairline of its loads and
// piers.
constexpr double kBeamPenWidth = 0.02;

}  // namespace

HResult BeamDeflection::Description(std::string* description) noexcept {
    return platform::CallReportingErrors([&] { *description = "Beam_Geometry"; });
}

HResult BeamDeflection::ClassID(std::string* classId) noexcept {
    return platform::CallReportingErrors([&] { *classId = kBeamClsid.ToString(); });
}

HResult BeamDeflection::GetPropertyInfo(std::vector<std::string>* names,
                                        std::vector<std::int16_t>* types,
                                        std::vector<std::int32_t>* ids,
                                        std::vector<Variant>* defaults,
                                        std::int32_t* count) noexcept {
    return platform::FillPropertyInfo(BeamProperties(), names, types, ids, defaults, count);
}

// A new beam lies along +x from the origin, as long as its "BeamLength".
HResult BeamDeflection::OnNewGraphic(const GraphicPtr& graphic, Bool16 copy,
                                     Bool16* result) noexcept {
    *result = kFalse;
    return platform::CallReportingErrors([&] {
        if (!IsTrue(copy)) {
            const double length = graphic->Properties()->Item("BeamLength")->Value().AsDouble();
            SetWorldVertex(graphic, 0, {0, 0});
            SetWorldVertex(graphic, 1, {length, 0});
        }
        *result = kTrue;
    });
}

// The beam line, then the diagrams of its analysis or the mark of a beam
// that cannot carry its loads; the results go into the beam's properties.
HResult BeamDeflection::Regen(const GraphicPtr& graphic, Variant* result) noexcept {
    *result = Variant();
    return RunRegen(graphic, [&] {
        const BeamFrame frame = ReadBeamFrame(graphic);
        AddLinePiece(graphic, frame.start, frame.end, kBeamPenWidth);
        const BeamModelRead read = ReadBeamModel(graphic, frame);
        analysis::BeamAnalysis analysis;
        if (read.refusal.empty()) {
            analysis = analysis::AnalyzeBeam(read.model);
        } else {
            analysis.status = analysis::AnalysisStatus::InvalidModel;
            analysis.reason = read.refusal;
        }
        const BeamUnits units = ReadBeamUnits(graphic);
        const std::string summary = SummaryText(analysis, units);
        double scale = 0;
        if (analysis.Solved()) {
            scale = DrawBeamDiagrams(graphic, frame, analysis.results, units);
        } else {
            DrawRefusalMark(graphic, frame, summary);
        }
        WriteBeamResults(graphic, analysis, read.pierIds, scale, summary);
    });
}

}  // namespace korvane::host::world
