#include "host/runner/session_run.h"

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "compact_json.h"
#include "drawing_report.h"
#include "graphic_builder.h"
#include "host/model/application.h"
#include "host/runner/session.h"
#include "host/tools/property_pages.h"
#include "host/view/drawing_picture.h"
#include "host/view/view.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "json_fields.h"
#include "json_stream.h"
#include "message_diagnostics.h"
#include "platform/com/component_loader.h"
#include "platform/com/registry.h"
#include "platform_ui/event_log.h"
#include "platform_ui/form.h"
#include "platform_ui/headless/event_log_json.h"
#include "platform_ui/headless/form_picture.h"
#include "platform_ui/headless/pdf_printer.h"
#include "platform_ui/platform_state.h"
#include "platform_ui/printer.h"
#include "platform_ui/user_driver.h"
#include "property_values.h"
#include "run_summary.h"
#include "scratch_file.h"
#include "sections_report.h"
#include "session_dxf.h"
#include "session_file.h"
#include "session_json.h"
#include "step_kinds.h"

namespace korvane::host::runner {

namespace {

namespace fs = std::filesystem;

constexpr const char* kRunnerSource = "runner";

Json FromPlainJson(const nlohmann::json& json) {
    return Json::parse(json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string Numbered(std::int32_t number) {
    std::string text = std::to_string(number);
    return std::string(text.size() < 3 ? 3 - text.size() : 0, '0') + text;
}

// A form or snapshot name as part of a file name.
std::string FileNamePart(const std::string& name) {
    std::string part;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        part += plain ? c : '_';
    }
    return part.empty() ? "unnamed" : part;
}

// Pictures and prints of an earlier run in the same folder would mix with
// this run's; only files named as a run names them are removed.
void RemoveEarlierPictures(const fs::path& folder, const std::regex& pattern) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file() &&
            std::regex_match(entry.path().filename().string(), pattern)) {
            fs::remove(entry.path(), error);
        }
    }
}

bool IsRegistered(const std::string& progId) {
    return platform::SystemRegistry().FindByProgId(progId).has_value();
}

// The host with its components, as both commands of the runner set it up:
// the process's registry holds every module of the component folder, and
// the application creates components through the loader.
class LoadedHost {
  public:
    explicit LoadedHost(const fs::path& components) {
        ui::ResetPlatform();
        platform::SystemRegistry().UseMemory();
        std::error_code error;
        if (!fs::is_directory(components, error)) {
            throw SessionError("the component folder " + components.string() + " does not exist");
        }
        loader.emplace();
        try {
            loader->RegisterModulesIn(components);
        } catch (const HostError& e) {
            registrationError = e.what();
        }
        application = Application::Create(
            [this](const std::string& progId) { return loader->Create(progId); });
        drawing = application->ActiveHostDrawing();
        std::vector<std::string> candidates;
        for (const platform::RegistryEntry& entry : platform::SystemRegistry().Entries()) {
            candidates.push_back(entry.progId);
        }
        tools.emplace(application, candidates);
    }
    ~LoadedHost() {
        // Components go before the loader that loaded their modules.
        ui::Log().SetListener(nullptr);
        application->Close();
        pages.reset();
        tools.reset();
        view.reset();
        drawing.reset();
        application.reset();
        ui::ResetPlatform();
        loader.reset();
        platform::SystemRegistry().UseMemory();
    }
    LoadedHost(const LoadedHost&) = delete;
    LoadedHost& operator=(const LoadedHost&) = delete;

    std::optional<platform::ComponentLoader> loader;
    std::string registrationError;
    std::shared_ptr<Application> application;
    std::shared_ptr<Drawing> drawing;
    std::shared_ptr<View> view;
    std::optional<ToolHost> tools;
    std::optional<PropertyPages> pages;
};

class SessionRun {
  public:
    SessionRun(RunOptions options, Session session, std::optional<fs::path> exportTarget)
        : options_(std::move(options)),
          session_(std::move(session)),
          exportTarget_(std::move(exportTarget)) {}

    // Builds the host and the drawing and checks what the session starts:
    // everything that can refuse the session, before anything is written.
    void SetUp();
    void CheckStarts();
    // Clears the output folder of an earlier run's pictures and sets up the
    // scripted user and the printer.
    void PrepareOutput();
    void RunSteps();
    void Finish(std::ostream& summary);

  private:
    Json At() const;
    void Collect();
    void RecordError(const std::string& source, const std::string& description);
    Json Snapshot(std::int32_t step, const std::string& name);
    Json LocalMenuJson(const LocalMenu& menu) const;
    void WritePictures(const fs::path& base, Json& written);
    void WriteFormPicture(const ui::Form& form, bool closed);

    RunOptions options_;
    Session session_;
    std::optional<fs::path> exportTarget_;
    std::optional<LoadedHost> host_;
    std::shared_ptr<ui::ScriptedDriver> driver_;
    GraphicNames names_;
    SessionDxf dxf_;

    // Where events are attributed: 0 during set-up, the step's number while
    // it runs, -1 at the end.
    std::int32_t step_ = 0;
    std::vector<GraphicId> graphicsAtStart_;
    std::int32_t formPictureCount_ = 0;
    // The picture of each form shown or closed, by its position in the log
    // since Collect last emptied it; the numbers of the showings still open,
    // so that a form's closing picture takes the number of its opening one.
    std::map<std::size_t, std::string> formPictures_;
    std::vector<std::int32_t> openShowings_;

    Json steps_ = Json::array();
    Json prompts_ = Json::array();
    Json localMenus_ = Json::array();
    Json toolStatus_ = Json::array();
    Json errors_ = Json::array();
    // Each entry as compact text (compact_json.h): a long session's forms,
    // every control as shown, are most of what a run gathers.
    Json userInterface_ = Json::array();
    std::size_t promptsSeen_ = 0;
    std::size_t menusSeen_ = 0;
    std::size_t statusSeen_ = 0;
    std::size_t errorsSeen_ = 0;
    std::size_t stepFailures_ = 0;
};

Json SessionRun::At() const {
    if (step_ > 0) return Json{{"step", step_}};
    return Json{{"phase", step_ == 0 ? "setup" : "exit"}};
}

void SessionRun::RecordError(const std::string& source, const std::string& description) {
    Json entry = At();
    entry["source"] = source;
    entry["description"] = description;
    errors_.push_back(std::move(entry));
}

Json SessionRun::LocalMenuJson(const LocalMenu& menu) const {
    Json json = At();
    json["tool"] = host_->tools->ProgIdOf(menu.owner);
    json["count"] = menu.count;
    json["flag"] = menu.flag;
    Json items = Json::array();
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(menu.count, 0)); ++i) {
        items.push_back(Json{{"caption", menu.captions[i]},
                             {"prompt", menu.prompts[i]},
                             {"enabled", IsTrue(menu.enabled[i])},
                             {"checked", IsTrue(menu.checked[i])}});
    }
    json["items"] = std::move(items);
    return json;
}

// Takes in what happened since the last call, attributed to the current
// step or phase.
void SessionRun::Collect() {
    const ToolEventsState& state = host_->application->PromptAndMenu();
    for (; promptsSeen_ < state.PromptHistory().size(); ++promptsSeen_) {
        Json entry = At();
        entry["text"] = state.PromptHistory()[promptsSeen_];
        prompts_.push_back(std::move(entry));
    }
    for (; menusSeen_ < state.MenuHistory().size(); ++menusSeen_) {
        localMenus_.push_back(LocalMenuJson(state.MenuHistory()[menusSeen_]));
    }
    const std::vector<ToolStatus>& statuses = host_->tools->StatusHistory();
    for (; statusSeen_ < statuses.size(); ++statusSeen_) {
        Json entry = At();
        entry["tool"] = statuses[statusSeen_].progId;
        entry["enabled"] = statuses[statusSeen_].enabled;
        entry["checked"] = statuses[statusSeen_].checked;
        toolStatus_.push_back(std::move(entry));
    }
    const std::vector<ErrorEntry>& errors = host_->application->Errors().Entries();
    for (; errorsSeen_ < errors.size(); ++errorsSeen_) {
        RecordError(errors[errorsSeen_].source, errors[errorsSeen_].description);
    }
    const std::vector<ui::LogEntry>& log = ui::Log().Entries();
    for (std::size_t i = 0; i < log.size(); ++i) {
        Json entry = At();
        entry.update(FromPlainJson(ui::ToJson(log[i])));
        if (const auto it = formPictures_.find(i); it != formPictures_.end()) {
            entry["picture"] = it->second;
        }
        if (log[i].kind == ui::LogKind::Error) RecordError("user interface", log[i].text);
        userInterface_.push_back(CompactJson(entry));
    }
    // The entries are in the report's form now: the log lets them go, so
    // that a long session's forms, every control as shown, are held once.
    ui::Log().Clear();
    formPictures_.clear();
}

void SessionRun::WriteFormPicture(const ui::Form& form, bool closed) {
    if (!closed) openShowings_.push_back(++formPictureCount_);
    const std::int32_t number = openShowings_.empty() ? ++formPictureCount_ : openShowings_.back();
    if (closed && !openShowings_.empty()) openShowings_.pop_back();
    const std::string file = "forms/" + Numbered(number) + "-" + FileNamePart(form.Name()) +
                             (closed ? "-closed" : "") + ".png";
    try {
        fs::create_directories(options_.out / "forms");
        ui::WriteFormPng(form, options_.out / file);
        formPictures_[ui::Log().Entries().size() - 1] = file;
    } catch (const std::exception& e) {
        RecordError(kRunnerSource, "the picture of the form " + form.Name() +
                                       " could not be written: " + e.what());
    }
}

// Nothing is written before the session is set up and checked: a malformed
// session or DXF drawing leaves the output folder as it was.
void SessionRun::SetUp() {
    host_.emplace(options_.components);
    if (!host_->registrationError.empty()) RecordError("host", host_->registrationError);
    Drawing& drawing = *host_->drawing;

    // The DXF drawing comes first, so that the session's properties (its
    // unit among them) and graphics are set up over it.
    if (session_.dxf) {
        dxf_.Import(options_.session.parent_path() / *session_.dxf, drawing);
        dxf_.CheckUses(session_.dxfUses);
    }
    names_.dxf = &dxf_;

    const PropertiesPtr properties = drawing.Properties();
    for (const auto& [name, value] : session_.drawingProperties) {
        const Variant written = PropertyValue(value, std::nullopt, "drawing", name);
        try {
            properties->Item(name)->SetValue(written);
        } catch (const HostError& e) {
            throw SessionError("drawing: the property " + Quote(name) + ": " + e.what());
        }
    }

    GraphicBuilder builder(drawing, host_->application->Errors(), IsRegistered, names_);
    builder.Build(std::move(session_.graphics));
    for (const TieSpec& tie : session_.ties) builder.Tie(tie);
    drawing.FlushTieUpdates();

    const ViewSpec& spec = session_.view;
    ViewWindow window;
    window.screenWidth = spec.screenWidth;
    window.screenHeight = spec.screenHeight;
    try {
        host_->view = View::Create(host_->drawing, window);
        host_->view->FitToDrawing();
        if (spec.centre) host_->view->SetCentre(spec.centre->x, spec.centre->y);
        if (spec.height) host_->view->SetScale(*spec.height);
        host_->view->SetSnap(spec.snap);
    } catch (const HostError& e) {
        throw SessionError(std::string("view: ") + e.what());
    }
    drawing.SetActiveView(host_->view);

    host_->pages.emplace(host_->application);
    graphicsAtStart_ = drawing.Store().TopLevel();
}

void SessionRun::PrepareOutput() {
    fs::create_directories(options_.out);
    RemoveEarlierPictures(options_.out / "forms", std::regex(R"(\d{3}-.*\.png)"));
    RemoveEarlierPictures(options_.out / "snapshots", std::regex(R"(\d{3}-.*\.(png|svg))"));
    RemoveEarlierPictures(options_.out / "prints", std::regex(R"(print-\d{3}-.*\.pdf)"));

    driver_ = std::make_shared<ui::ScriptedDriver>(session_.dialogs);
    ui::SetUserDriver(driver_);
    ui::SetPrinter(std::make_shared<ui::PdfPrinter>(options_.out / "prints"));
    ui::Log().SetListener([this](const ui::LogEntry& entry, const ui::Form* form) {
        if (form == nullptr) return;
        if (entry.kind == ui::LogKind::FormShown) WriteFormPicture(*form, false);
        if (entry.kind == ui::LogKind::FormClosed) WriteFormPicture(*form, true);
    });
}

void SessionRun::CheckStarts() {
    for (const Step& step : session_.steps) {
        const auto* start = std::get_if<steps::Start>(&step.kind);
        if (start == nullptr) continue;
        if (start->command) {
            try {
                host_->tools->FindCommand(*start->command);
            } catch (const ToolHostError& e) {
                throw SessionError(step.label + ": " + e.what());
            }
        } else if (!host_->tools->IsTool(*start->progId)) {
            throw SessionError(step.label + ": " +
                               (IsRegistered(*start->progId)
                                    ? Quote(*start->progId) + " is registered but is not a tool"
                                    : "no component is registered as " + Quote(*start->progId)));
        }
    }
    Collect();
}

void SessionRun::WritePictures(const fs::path& base, Json& written) {
    const ViewWindow& window = host_->view->Window();
    for (const char* extension : {".png", ".svg"}) {
        fs::path file = base;
        file += extension;
        try {
            fs::create_directories(file.parent_path());
            if (std::string(extension) == ".png") {
                WriteDrawingPng(*host_->drawing, window, file);
            } else {
                WriteDrawingSvg(*host_->drawing, window, file);
            }
            written.push_back(fs::relative(file, options_.out).generic_string());
        } catch (const std::exception& e) {
            RecordError(kRunnerSource, file.string() + " could not be written: " + e.what());
        }
    }
}

Json SessionRun::Snapshot(std::int32_t step, const std::string& name) {
    Json written = Json::array();
    WritePictures(options_.out / "snapshots" / (Numbered(step) + "-" + FileNamePart(name)),
                  written);
    return written;
}

void SessionRun::RunSteps() {
    for (const Step& step : session_.steps) {
        step_ = step.number;
        Json entry{{"step", step.number}, {"do", step.KindName()}, {"input", step.input}};
        StepRun run{step.label,
                    *host_->drawing,
                    *host_->tools,
                    *host_->view,
                    *host_->pages,
                    names_,
                    [&](const std::string& name) { return Snapshot(step.number, name); }};
        try {
            entry["result"] = RunStep(step, run);
        } catch (const std::exception& e) {
            // A step that cannot be carried out in the drawing as it is now
            // (a graphic deleted meanwhile, a vertex that does not exist) is
            // reported; the session goes on.
            ++stepFailures_;
            entry["result"] = Json{{"failed", e.what()}};
            RecordError(kRunnerSource, step.label + ": " + e.what());
        }
        host_->tools->RefreshStatus();
        entry["prompt"] = host_->application->PromptAndMenu().Prompt();
        steps_.push_back(std::move(entry));
        Collect();
    }
}

void SessionRun::Finish(std::ostream& summary) {
    Drawing& drawing = *host_->drawing;
    step_ = -1;

    // The drawing as the user sees it after the last step.
    if (session_.view.Fit()) {
        try {
            host_->view->FitToDrawing();
        } catch (const HostError& e) {
            RecordError(kRunnerSource,
                        std::string("the view could not be fitted to the drawing: ") + e.what());
        }
    }
    Json pictures = Json::array();
    WritePictures(options_.out / "drawing", pictures);
    if (exportTarget_) {
        dxf_.Export(drawing, *exportTarget_);
        if (dxf_.ExportFailure()) RecordError(kRunnerSource, *dxf_.ExportFailure());
    }
    // The drawing, every graphic with its vertices, is most of the report
    // and must show the drawing before the tools close: it is written aside
    // now, one graphic at a time, and copied into the report below.
    ScratchFile drawingText(options_.out);
    JsonStream drawingStream(drawingText.Stream(), 1);
    const DrawingFacts finalDrawing = WriteDrawingJson(drawing, drawingStream);
    const std::string finalPrompt = host_->application->PromptAndMenu().Prompt();
    const std::optional<LocalMenu> finalMenu = host_->application->PromptAndMenu().Menu();

    // Closing the host.
    host_->tools->BeforeExit();
    host_->tools->RefreshStatus();
    Collect();

    Json components = Json::array();
    for (const platform::RegistryEntry& entry : platform::SystemRegistry().Entries()) {
        components.push_back(Json{{"progId", entry.progId}, {"module", entry.module.string()}});
    }
    Json commands = Json::array();
    for (const ToolCommand& command : host_->tools->Commands()) {
        commands.push_back(Json{{"command", command.commandName},
                                {"tool", command.progId},
                                {"menuCaptions", command.menuCaptions},
                                {"toolTip", command.toolTip}});
    }
    // The log is kept entry by entry as text (a long session's forms, every
    // control as shown, are most of it): read one entry at a time.
    DiagnosticMatcher diagnostics;
    SectionResultsCollector sectionResults;
    Json messageBoxes = Json::array();
    Json forms = Json::array();
    Json dropped = Json::array();
    std::vector<std::size_t> droppedAt;
    std::int32_t beeps = 0;
    std::vector<std::size_t> shownForms;
    for (std::size_t i = 0; i < userInterface_.size(); ++i) {
        Json entry = Expanded(userInterface_[i]);
        if (diagnostics.Next(entry, i)) userInterface_[i] = CompactJson(entry);
        sectionResults.Next(entry);
        const std::string event = entry.value("event", std::string());
        if (event == "messageBox") messageBoxes.push_back(entry);
        if (event == "dropped") {
            dropped.push_back(entry);
            droppedAt.push_back(i);
        }
        if (event == "formShown") {
            Json form = Json::object();
            for (const auto& [key, value] : entry.items()) {
                if (key != "controls") form[key] = value;
            }
            shownForms.push_back(forms.size());
            forms.push_back(std::move(form));
        }
        if (event == "formClosed" && !shownForms.empty()) {
            if (entry.contains("picture"))
                forms[shownForms.back()]["closedPicture"] = entry.at("picture");
            shownForms.pop_back();
        }
        if (event == "beep") ++beeps;
    }
    // Failures given to a message box are told with it.
    Json droppedUnexplained = Json::array();
    for (std::size_t k = 0; k < dropped.size(); ++k) {
        if (diagnostics.Attached().count(droppedAt[k]) == 0)
            droppedUnexplained.push_back(dropped[k]);
    }
    const Json& sections = sectionResults.Sections();
    const Json dxf = dxf_.ReportJson();

    // The report is written to the file as it is laid out, member by member:
    // the steps and the user-interface log (every form's controls as shown)
    // grow with the session and are not copied.
    const fs::path reportFile = options_.out / "report.json";
    std::ofstream stream(reportFile);
    JsonStream report(stream);
    const auto member = [&report](std::string_view key, const Json& value) {
        report.Key(key);
        report.Value(value);
    };
    report.BeginObject();
    member("session", options_.session.generic_string());
    member("components", components);
    member("commands", commands);
    member("steps", steps_);
    member("prompts", prompts_);
    member("localMenus", localMenus_);
    member("toolStatus", toolStatus_);
    report.Key("userInterface");
    report.BeginArray();
    for (const Json& entry : userInterface_) report.Value(Expanded(entry));
    report.EndArray();
    member("forms", forms);
    member("messageBoxes", messageBoxes);
    member("beeps", beeps);
    member("errors", errors_);
    member("droppedFailures", dropped);
    member("sections", sections);
    member("unusedDialogScripts", driver_->Pending());
    report.Key("drawing");
    report.Splice(drawingText.Rewound());
    member("pictures", pictures);
    if (!dxf.is_null()) member("dxf", dxf);
    report.EndObject();
    stream << "\n";
    if (!stream) throw std::runtime_error(reportFile.string() + " could not be written");

    RunSummary facts;
    facts.session = options_.session.generic_string();
    facts.steps = session_.steps.size();
    facts.stepFailures = stepFailures_;
    facts.toolsStarted = host_->tools->StartedTools();
    facts.graphicsAtStart = graphicsAtStart_;
    facts.finalDrawing = &finalDrawing;
    facts.finalPrompt = finalPrompt;
    facts.finalMenu = finalMenu ? finalMenu->captions : std::vector<std::string>{};
    facts.forms = &forms;
    facts.messageBoxes = messageBoxes.size();
    facts.beeps = beeps;
    facts.errors = &errors_;
    facts.dropped = &droppedUnexplained;
    facts.droppedTotal = dropped.size();
    facts.messageBoxList = &messageBoxes;
    facts.sections = &sections;
    facts.refusals = host_->tools->Refusals();
    facts.unusedScripts = driver_->Pending();
    facts.written = {reportFile.generic_string()};
    // The results of an earlier run in the same folder would pass for this
    // one's.
    const fs::path resultsFile = options_.out / "results.csv";
    std::error_code removed;
    fs::remove(resultsFile, removed);
    if (!sections.empty()) {
        WriteResultsCsv(sections, resultsFile);
        facts.written.push_back(resultsFile.generic_string());
    }
    for (const Json& picture : pictures) {
        facts.written.push_back((options_.out / picture.get<std::string>()).generic_string());
    }
    if (const std::optional<fs::path> written = dxf_.Written()) {
        facts.written.push_back(written->generic_string());
    }
    facts.dxf = &dxf;
    PrintSummary(facts, summary);
    // The user asked for the file: a run that could not write it has failed,
    // though its report tells all the rest.
    if (dxf_.ExportFailure()) throw std::runtime_error(*dxf_.ExportFailure());
}

}  // namespace

void RunSession(const RunOptions& options, std::ostream& summary) {
    Session session = ParseSession(ReadSessionJson(options.session));
    std::optional<fs::path> exportTarget =
        DxfExportTarget(options.dxf, session.exportDxf, options.out);
    SessionRun run(options, std::move(session), std::move(exportTarget));
    run.SetUp();
    run.CheckStarts();
    run.PrepareOutput();
    run.RunSteps();
    run.Finish(summary);
}

std::vector<ToolCommand> ListCommands(const fs::path& components) {
    LoadedHost host(components);
    return host.tools->Commands();
}

}  // namespace korvane::host::runner
