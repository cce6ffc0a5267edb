/*
 * Prints the short human summary of a run from a RunSummary whose pointers refer into the finished
 * report. PrintSummary writes its lines in a fixed order: steps, tools, graphic counts, beam
 * results, DXF, prompt and menu, forms and message boxes, section results, unused scripts and
 * refused menu choices, errors, dropped failures and the files written. Small helpers join names,
 * counts and plurals. finalDrawing, forms and errors are dereferenced unconditionally and must be
 * set, while dxf, messageBoxList and sections may be null. Long lists are cut to kErrorsShown
 * entries, followed by a pointer to the report.
 */
#include "run_summary.h"

#include <algorithm>
#include <map>
#include <set>

#include "sections_report.h"

namespace korvane::host::runner {

namespace {

// At most this many errors, and as many dropped failures, are printed in
// full; the report has them all.
constexpr std::size_t kErrorsShown = 5;

// Joins the names in the map's sorted order and adds a count only above one: {line: 1, arc: 3}
// gives "arc x3, line".
std::string CountsByName(const std::map<std::string, std::size_t>& counts) {
    std::string text;
    for (const auto& [name, count] : counts) {
        text += (text.empty() ? "" : ", ") + name + (count > 1 ? " x" + std::to_string(count) : "");
    }
    return text;
}

// "step 3", "setup" or "exit": when a report entry happened.
std::string When(const Json& entry) {
    // An entry with a step number shows it; any other entry must carry a phase, or at() throws.
    return entry.contains("step") ? "step " + std::to_string(entry.at("step").get<int>())
                                  : entry.at("phase").get<std::string>();
}

// One line per entry, "[when] who: what", the first kErrorsShown of them.
template <class Line>
void PrintEntries(const Json& entries, std::ostream& out, Line line) {
    // shown is tested before it is incremented, so the first five entries print and the sixth
    // prints the ellipsis line in its place; with exactly five entries the ellipsis never appears.
    std::size_t shown = 0;
    for (const Json& entry : entries) {
        if (shown++ == kErrorsShown) {
            out << "    ... (see the report)\n";
            break;
        }
        out << "    [" << When(entry) << "] " << line(entry) << "\n";
    }
}

// Plural(1, "step", "steps") gives "1 step", and Plural(0, ...) gives "0 steps".
std::string Plural(std::size_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// A line for the DXF drawing imported and one for the export; the report
// has the warnings in full.
void PrintDxf(const Json& dxf, std::ostream& out) {
    // The skipped counts are copied into a std::map so that CountsByName lists the types in sorted
    // order; a null unit prints as "unit unchanged".
    if (dxf.contains("import")) {
        const Json& imported = dxf.at("import");
        std::map<std::string, std::size_t> skipped;
        for (const auto& [type, count] : imported.at("skipped").items()) {
            skipped[type] = count.get<std::size_t>();
        }
        const Json& unit = imported.at("unit");
        out << "  DXF import: " << imported.at("file").get<std::string>() << ": "
            << Plural(imported.at("graphics").size(), "graphic", "graphics") << ", "
            << (unit.is_null() ? std::string("unit unchanged") : "unit " + unit.get<std::string>())
            << "; skipped: " << (skipped.empty() ? std::string("none") : CountsByName(skipped))
            << "; warnings: " << imported.at("warnings").size() << "\n";
    }
    if (dxf.contains("export")) {
        const Json& exported = dxf.at("export");
        out << "  DXF export: " << exported.at("file").get<std::string>();
        // A failed export stops after the file name, and its reason appears among the errors
        // printed later.
        if (exported.contains("failed")) {
            out << ": failed (see the errors)\n";
            return;
        }
        // The total sums the per-layer counts, and the layer count is the number of keys: {"0": 4,
        // "walls": 6} gives "10 entities on 2 layers".
        std::size_t entities = 0;
        for (const auto& [layer, count] : exported.at("entitiesByLayer").items()) {
            entities += count.get<std::size_t>();
        }
        out << ": " << Plural(entities, "entity", "entities") << " on "
            << Plural(exported.at("entitiesByLayer").size(), "layer", "layers")
            << "; warnings: " << exported.at("warnings").size() << "\n";
    }
}

// "beam 12: <its analysis summary>" for each beam of the drawing that the
// beam regen method analysed.
void PrintBeamResults(const DrawingFacts& drawing, std::ostream& out) {
    for (const auto& [id, summary] : drawing.beamResults) {
        out << "  beam " << id << ": " << summary << "\n";
    }
}

}  // namespace

void PrintSummary(const RunSummary& run, std::ostream& out) {
    out << "Session " << run.session << ": " << Plural(run.steps, "step", "steps") << " run";
    if (run.stepFailures > 0) out << ", " << run.stepFailures << " could not be carried out";
    out << "\n";

    // An immediately invoked lambda joins the tool names, so the list fits inside the one output
    // expression.
    out << "  tools started: " << (run.toolsStarted.empty() ? std::string("none") : [&] {
        std::string list;
        for (const std::string& tool : run.toolsStarted) {
            list += (list.empty() ? "" : ", ") + tool;
        }
        return list;
    }()) << "\n";

    // Graphics are compared by id only. An id present at the end but not at the start counts as
    // added under its type, and one present at the start but gone at the end counts as deleted; a
    // kept id whose type changed counts as neither.
    const std::set<GraphicId> before(run.graphicsAtStart.begin(), run.graphicsAtStart.end());
    std::set<GraphicId> after;
    std::map<std::string, std::size_t> added;
    for (const auto& [id, type] : run.finalDrawing->graphics) {
        after.insert(id);
        if (before.count(id) == 0) ++added[type];
    }
    // For example, start {1,2,3} and end {2,3,4,5} give 1 deleted and 2 added.
    const auto deleted = static_cast<std::size_t>(std::count_if(
        before.begin(), before.end(), [&](GraphicId id) { return after.count(id) == 0; }));
    std::size_t addedCount = 0;
    for (const auto& [type, count] : added) addedCount += count;
    out << "  graphics: " << before.size() << " set up, " << after.size() << " at the end ("
        << addedCount << " added" << (added.empty() ? "" : ": " + CountsByName(added)) << "; "
        << deleted << " deleted)\n";
    PrintBeamResults(*run.finalDrawing, out);
    // Both a missing pointer and a JSON null skip the DXF lines.
    if (run.dxf != nullptr && !run.dxf->is_null()) PrintDxf(*run.dxf, out);

    out << "  prompt: \"" << run.finalPrompt << "\"; local menu: ";
    if (run.finalMenu.empty()) {
        out << "none\n";
    } else {
        std::string items;
        for (const std::string& caption : run.finalMenu) {
            items += (items.empty() ? "" : ", ") + caption;
        }
        out << items << "\n";
    }

    std::map<std::string, std::size_t> forms;
    // Forms are tallied by their form name, or by "?" when an entry has none.
    for (const Json& form : *run.forms) ++forms[form.value("form", std::string("?"))];
    out << "  forms shown: " << run.forms->size()
        << (forms.empty() ? "" : " (" + CountsByName(forms) + ")")
        << "; message boxes: " << run.messageBoxes << "; beeps: " << run.beeps << "\n";
    if (run.messageBoxList != nullptr) {
        for (const Json& box : *run.messageBoxList) {
            out << "    [" << When(box) << "] " << box.value("title", std::string()) << ": \""
                << box.value("text", std::string()) << "\"\n";
            // A diagnostic is present only on boxes that were matched with a failure recorded just
            // before them; its during and text explain the fixed message.
            if (box.contains("diagnostic")) {
                const Json& why = box.at("diagnostic");
                out << "      why: " << why.at("during").get<std::string>() << ": "
                    << why.at("text").get<std::string>() << "\n";
            }
        }
    }
    if (run.sections != nullptr) PrintSectionResults(*run.sections, out);
    if (run.unusedScripts > 0) {
        out << "  dialog scripts left unused: " << run.unusedScripts << "\n";
    }
    if (!run.refusals.empty()) {
        out << "  local-menu choices refused: " << run.refusals.size() << "\n";
        for (const std::string& refusal : run.refusals) out << "    " << refusal << "\n";
    }

    out << "  errors: " << run.errors->size() << "\n";
    PrintEntries(*run.errors, out, [](const Json& error) {
        return error.at("source").get<std::string>() + ": " +
               error.at("description").get<std::string>();
    });
    if (run.droppedTotal > 0) {
        out << "  failures dropped by components: " << run.droppedTotal;
        // droppedTotal counts every dropped failure, and dropped lists only those not attached to
        // a box, so the difference is how many were shown with their boxes above; this relies on
        // droppedTotal never being below the list's size.
        if (const std::size_t given = run.droppedTotal - run.dropped->size(); given > 0) {
            out << " (" << given << " given above with " << (given == 1 ? "its" : "their")
                << " message " << (given == 1 ? "box" : "boxes") << ")";
        }
        out << "\n";
        PrintEntries(*run.dropped, out, [](const Json& dropped) {
            return dropped.at("source").get<std::string>() + ", " +
                   dropped.at("during").get<std::string>() + ": " +
                   dropped.at("text").get<std::string>();
        });
    }

    // The written files follow on the same line, separated by spaces.
    out << "  wrote:";
    for (const std::string& file : run.written) out << " " << file;
    out << "\n";
}

}  // namespace korvane::host::runner
