/*
 * Builds, for each test, a host application whose component factory maps the beam, pier and load
 * ProgIDs to FakeModelMethod instances and the tie ProgID to the real PierLoad server. It also
 * gives tests helpers to add graphics, tie them and read properties and tie records back. The
 * constructor resets the platform, creates the application, takes its active drawing, then creates
 * and activates a view and registers the draw observer. The destructor unregisters the observer,
 * closes the application and resets the platform again, so the log that Dropped reads starts empty
 * for the next test.
 */
#include "beam_model_fixture.h"

#include <cmath>

#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "host_model/ties.h"
#include "host_model/vertices.h"
#include "platform/com/server/error_boundary.h"
#include "platform_ui/event_log.h"
#include "platform_ui/platform_state.h"

namespace tessil::testing {

using korvane::ComPtr;
using korvane::HResult;
using korvane::IUnknown;
using korvane::Variant;

// Answers with the type name given at construction, such as "Beam_Geometry".
HResult FakeModelMethod::Description(std::string* description) noexcept {
    *description = typeName_;
    return korvane::kOk;
}

HResult FakeModelMethod::GetPropertyInfo(std::vector<std::string>* names,
                                         std::vector<std::int16_t>* types,
                                         std::vector<std::int32_t>* ids,
                                         std::vector<Variant>* defaults,
                                         std::int32_t* count) noexcept {
    // Turns the declared property table into the host's parallel name, type, id and default arrays
    // plus their count.
    return korvane::platform::FillPropertyInfo(table_, names, types, ids, defaults, count);
}

// The result is always an empty Variant. The regen records the graphic's ID in regens, marks it
// done, and returns whatever HResult CallReportingErrors gives for that work.
HResult FakeModelMethod::Regen(const GraphicPtr& graphic, Variant* result) noexcept {
    *result = Variant();
    return korvane::platform::CallReportingErrors([&] {
        regens.push_back(graphic->ID());
        graphic->RegenDone();
    });
}

namespace {}  // namespace

// Default property values: a beam's BeamLength is 10, and a pier's XLocPier and a load's XLocLoad
// start at 0.
BeamModel::BeamModel()
    : beams(FakeModelMethod::Make("Beam_Geometry",
                                  std::vector<korvane::platform::DeclaredProperty>{
                                      {"BeamLength", 10.0}, {"Parameter", std::int16_t{0}}})),
      piers(FakeModelMethod::Make("Pier_Beam",
                                  std::vector<korvane::platform::DeclaredProperty>{
                                      {"PierType", std::int16_t{1}}, {"XLocPier", 0.0}})),
      loads(FakeModelMethod::Make("Load_Beam",
                                  std::vector<korvane::platform::DeclaredProperty>{
                                      {"LoadType", std::int16_t{0}}, {"XLocLoad", 0.0}})) {
    korvane::ui::ResetPlatform();
    // The map is captured by value, so the factory still resolves ProgIDs after the constructor
    // returns.
    const std::map<std::string, ComPtr<IUnknown>> components{
        {kBeamType, beams.As<IUnknown>()},
        {kPierType, piers.As<IUnknown>()},
        {kLoadType, loads.As<IUnknown>()},
        {PierLoad::kProgId, server.As<IUnknown>()}};
    application = korvane::host::Application::Create([components](const std::string& progId) {
        const auto it = components.find(progId);
        // An unregistered ProgID throws a HostError that quotes it.
        if (it == components.end()) {
            throw korvane::HostError("no component is registered as \"" + progId + "\"");
        }
        return it->second;
    });
    drawing = application->ActiveHostDrawing();
    graphics = drawing->Graphics();
    view = korvane::host::View::Create(drawing);
    drawing->SetActiveView(view);
    // Registering the observer lets draws.drawn collect each Graphic.Draw the drawing reports.
    drawing->AddObserver(draws);
}

BeamModel::~BeamModel() {
    // The observer is removed before the application closes, while draws is still alive.
    drawing->RemoveObserver(draws);
    application->Close();
    korvane::ui::ResetPlatform();
}

// Two vertices, start then end. Without a given length, BeamLength is the measured hypot: (2, 1)
// to (10, 7) gives hypot(8, 6) = 10.
GraphicPtr BeamModel::AddBeam(Point2 start, Point2 end, std::optional<double> beamLength) {
    GraphicPtr beam = graphics->Add(korvane::kKindNone, kBeamType);
    beam->Vertices()->Add(start.x, start.y, 0, korvane::kTrue);
    beam->Vertices()->Add(end.x, end.y, 0, korvane::kTrue);
    Write(beam, "BeamLength",
          Variant(beamLength.value_or(std::hypot(end.x - start.x, end.y - start.y))));
    return beam;
}

GraphicPtr BeamModel::AddPier(Point2 at) {
    GraphicPtr pier = graphics->Add(korvane::kKindGraphic, kPierType);
    pier->Vertices()->Add(at.x, at.y, 0, korvane::kTrue);
    return pier;
}

// The tail is vertex 0 and the point vertex 1, with the far end as vertex 2 only when given.
GraphicPtr BeamModel::AddLoad(Point2 point, Point2 tail, std::optional<Point2> farEnd) {
    GraphicPtr load = graphics->Add(korvane::kKindGraphic, kLoadType);
    load->Vertices()->Add(tail.x, tail.y, 0, korvane::kTrue);
    load->Vertices()->Add(point.x, point.y, 0, korvane::kTrue);
    if (farEnd) load->Vertices()->Add(farEnd->x, farEnd->y, 0, korvane::kTrue);
    return load;
}

// Ties through the server's ProgID, subject first; the two trailing arguments are always 0 here.
korvane::TiePtr BeamModel::Tie(const GraphicPtr& subject, const GraphicPtr& subordinate) {
    return drawing->Ties()->Add(PierLoad::kProgId, subject, subordinate, 0, 0);
}

Variant BeamModel::StoredValue(const GraphicPtr& a, const GraphicPtr& b) {
    // Reads parameter 0 of the tie running from a to b, so the order of a and b selects the
    // direction.
    return drawing->Ties()->Item(a->ID(), b->ID())->Parameter(0)->Value();
}

GrTieData BeamModel::Record(const GraphicPtr& a, const GraphicPtr& b) {
    // Decodes the stored Variant into a GrTieData through TieRecordFrom.
    return TieRecordFrom(StoredValue(a, b));
}

Point2 At(const GraphicPtr& graphic, std::int32_t index) {
    const korvane::VertexPtr vertex = graphic->Vertices()->Item(index);
    return Point2{vertex->X(), vertex->Y()};
}

double BeamModel::Number(const GraphicPtr& graphic, const std::string& name) {
    // Reads a property by name as a double.
    return graphic->Properties()->Item(name)->Value().AsDouble();
}

void BeamModel::Write(const GraphicPtr& graphic, const std::string& name, const Variant& value) {
    graphic->Properties()->Item(name)->SetValue(value);
}

std::vector<std::string> BeamModel::Dropped() {
    // Collects the log entries of kind Dropped, formatted as "during: text", e.g. "UpdateTie:
    // there is no tie ...".
    std::vector<std::string> dropped;
    for (const korvane::ui::LogEntry& entry :
         korvane::ui::Log().OfKind(korvane::ui::LogKind::Dropped)) {
        dropped.push_back(entry.during + ": " + entry.text);
    }
    return dropped;
}

void ExpectNear(Point2 actual, Point2 expected, const char* what) {
    // Each coordinate must lie within 1e-9; the label names which point failed.
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

}  // namespace tessil::testing
