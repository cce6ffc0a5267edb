/*
 * Discovers which candidate ProgIDs are tools, collects their commands, starts tools and routes
 * mouse, local-menu, Cancel, drawing and exit events to them. Each tool object lives in a
 * ToolEntry with its context, whether Initialize succeeded and the order of its first start.
 * Discover or EntryFor creates entries, and they stay until the host is destroyed. Every call into
 * a tool goes through CallTool, which logs a failed result under the tool's ProgID and then
 * flushes tie updates. StartedTools and EventReceivers derive each event's audience from the start
 * order and the application's current event sinks.
 */
#include "host/tools/tool_host.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "host_model/host_error.h"
#include "host_model/view.h"
#include "tool_context.h"

namespace korvane::host {

namespace {

// The window handle passed with mouse events: the stand-in host shows its
// one drawing in one window.
constexpr std::int32_t kDrawingWindow = 1;

// Where the host records its own problems in the error log.
constexpr const char* kHostSource = "host";

// Strings of different length never match; characters go through unsigned char before tolower so
// that negative char values stay in its valid range.
bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A caption as the menu shows it: "&" marks the access key and is not
// shown, "&&" shows one "&".
std::string WithoutAccessKeys(const std::string& caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // An '&' is dropped and the character after it kept, whatever it is; a trailing '&' has no
        // successor and is kept. "Save &As" gives "Save As", "A&&B" gives "A&B".
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string QuotedList(const std::vector<std::string>& texts) {
    std::string list;
    // Gives "a", "b" for two texts and an empty string for none.
    for (const std::string& text : texts) list += (list.empty() ? "" : ", ") + Quoted(text);
    return list;
}

template <class T>
T At(const std::vector<T>& values, std::size_t index, T fallback) {
    // Reads one command's column of a GetToolInfo array, giving the fallback when that array is
    // shorter than the command list.
    return index < values.size() ? values[index] : fallback;
}

// Both DrawingEventName and DrawingEventFromName scan this table, so names are matched exactly,
// with case.
constexpr std::array<std::pair<DrawingEvent, const char*>, 6> kEventNames{{
    {DrawingEvent::New, "new"},
    {DrawingEvent::Open, "open"},
    {DrawingEvent::Activate, "activate"},
    {DrawingEvent::Deactivate, "deactivate"},
    {DrawingEvent::BeforeClose, "close"},
    {DrawingEvent::BeforeSave, "save"},
}};

}  // namespace

ToolHostError::ToolHostError(const std::string& message) : std::runtime_error(message) {}
ToolHostError::~ToolHostError() = default;

const char* DrawingEventName(DrawingEvent event) {
    for (const auto& [e, name] : kEventNames) {
        if (e == event) return name;
    }
    // Reached only for a value outside the six enumerators.
    return "?";
}

std::optional<DrawingEvent> DrawingEventFromName(const std::string& name) {
    for (const auto& [e, n] : kEventNames) {
        if (name == n) return e;
    }
    return std::nullopt;
}

// Each entry sits behind a unique_ptr, so the references EntryFor returns and the pointers
// FindEntry returns stay valid while tools_ grows.
struct ToolHost::ToolEntry {
    std::string progId;
    ComPtr<ITool> tool;
    std::shared_ptr<ToolContext> context;
    // Set only after Initialize both succeeded and returned true; a tool that refused is asked
    // again on its next start.
    bool initialized = false;
    // Order of the first start; 0 while never started.
    std::int32_t startOrder = 0;
};

ToolHost::ToolHost(std::shared_ptr<Application> application, std::vector<std::string> candidates)
    : application_(std::move(application)), candidates_(std::move(candidates)) {}

ToolHost::~ToolHost() {
    // Released newest first; a tool's destructor may still call the host.
    while (!tools_.empty()) tools_.pop_back();
}

const std::vector<ToolCommand>& ToolHost::Commands() {
    Discover();
    return commands_;
}

// Going through Commands makes the first lookup trigger discovery; the error lists every known
// command, or says none is registered.
const ToolCommand& ToolHost::FindCommand(const std::string& commandName) {
    for (const ToolCommand& command : Commands()) {
        if (command.commandName == commandName) return command;
    }
    std::vector<std::string> names;
    for (const ToolCommand& command : commands_) names.push_back(command.commandName);
    throw ToolHostError(
        "no tool declares the command " + Quoted(commandName) +
        (names.empty() ? "; no tool is registered" : "; the commands are " + QuotedList(names)));
}

bool ToolHost::IsTool(const std::string& progId) {
    Discover();
    // FindEntry also sees tools created by StartTool that were never candidates, so those count as
    // tools too.
    return FindEntry(progId) != nullptr;
}

void ToolHost::StartCommand(const std::string& commandName) {
    // A command's tool was created during discovery, so EntryFor finds that object instead of
    // creating a second one.
    const std::string progId = FindCommand(commandName).progId;
    Start(EntryFor(progId));
}

void ToolHost::StartTool(const std::string& progId) {
    Start(EntryFor(progId));
}

void ToolHost::Discover() {
    // Set before the loop, so a reentrant Commands or IsTool during GetToolInfo returns at once
    // instead of discovering again.
    if (discovered_) return;
    discovered_ = true;
    for (const std::string& progId : candidates_) {
        // A candidate already created, by StartTool or by an earlier candidate differing only in
        // case, is reused and asked for its commands again.
        ToolEntry* entry = FindEntry(progId);
        if (entry == nullptr) {
            ComPtr<ITool> tool;
            try {
                tool = application_->CreateComponent(progId).As<ITool>();
            } catch (const std::exception& e) {
                application_->Errors().Record(
                    progId,
                    std::string("the host could not create it to ask whether it is a tool: ") +
                        e.what());
                // A candidate that cannot be created is logged and skipped; one without the tool
                // interface is skipped silently.
                continue;
            }
            if (!tool) continue;
            tools_.push_back(std::make_unique<ToolEntry>(
                ToolEntry{progId, tool, std::make_shared<ToolContext>(application_)}));
            entry = tools_.back().get();
        }

        ToolInfo info;
        Bool16 result = kFalse;
        const ComPtr<ITool> tool = entry->tool;
        // If GetToolInfo fails, the tool stays created but contributes no commands; its Bool16
        // result flag is never consulted.
        if (!CallTool(tool.Get(), "GetToolInfo", [&] { return tool->GetToolInfo(&info, &result); }))
            continue;
        for (std::size_t i = 0; i < info.commandNames.size(); ++i) {
            ToolCommand command;
            command.commandName = info.commandNames[i];
            command.progId = entry->progId;
            command.index = static_cast<std::int32_t>(i);
            // menuCaptions holds one row per menu level and one column per command, so command i
            // takes column i of every row, and a short row gives an empty caption.
            for (const auto& row : info.menuCaptions) {
                command.menuCaptions.push_back(At(row, i, std::string()));
            }
            command.statusPrompt = At(info.statusPrompts, i, std::string());
            command.toolTip = At(info.toolTips, i, std::string());
            // Missing enabled flags default to true and missing update flags to false.
            command.enabled = IsTrue(At(info.enabled, i, kTrue));
            command.wantsUpdates = IsTrue(At(info.wantsUpdates, i, kFalse));
            const auto same = std::find_if(
                commands_.begin(), commands_.end(),
                [&](const ToolCommand& c) { return c.commandName == command.commandName; });
            // The earlier declaration wins: a name declared by the first and third candidates
            // stays with the first, and the third's copy is logged and dropped.
            if (same != commands_.end()) {
                application_->Errors().Record(
                    kHostSource, "the command " + Quoted(command.commandName) +
                                     " is declared by both " + Quoted(same->progId) + " and " +
                                     Quoted(command.progId) + "; the first is used");
                continue;
            }
            commands_.push_back(std::move(command));
        }
    }
}

ToolHost::ToolEntry* ToolHost::FindEntry(const std::string& progId) {
    for (const auto& entry : tools_) {
        if (EqualIgnoringCase(entry->progId, progId)) return entry.get();
    }
    return nullptr;
}

ToolHost::ToolEntry& ToolHost::EntryFor(const std::string& progId) {
    if (ToolEntry* entry = FindEntry(progId)) return *entry;
    ComPtr<ITool> tool;
    try {
        tool = application_->CreateComponent(progId).As<ITool>();
    } catch (const std::exception& e) {
        // Unlike Discover, which logs and skips, creation failures here throw ToolHostError to the
        // caller of StartTool or StartCommand.
        throw ToolHostError("cannot start the tool " + Quoted(progId) + ": " + e.what());
    }
    if (!tool) throw ToolHostError("cannot start " + Quoted(progId) + ": it is not a tool");
    tools_.push_back(std::make_unique<ToolEntry>(
        ToolEntry{progId, tool, std::make_shared<ToolContext>(application_)}));
    return *tools_.back();
}

void ToolHost::Start(ToolEntry& entry) {
    // Copied first: a tool's RunTool may not change whom the host tells.
    std::vector<std::pair<ComPtr<ITool>, std::int32_t>> others;
    for (const auto& other : tools_) {
        // Only tools started at least once hear RunTool, not the one being started, and they hear
        // it in the order of their first start.
        if (other.get() != &entry && other->startOrder > 0) {
            others.emplace_back(other->tool, other->startOrder);
        }
    }
    std::sort(others.begin(), others.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    // Every other tool receives the starting tool's context, not its own.
    const ToolContextPtr context = entry.context;
    for (const auto& [other, order] : others) {
        const ComPtr<ITool> tool = other;
        CallTool(tool.Get(), "RunTool", [&] { return tool->RunTool(context); });
    }

    const ComPtr<ITool> tool = entry.tool;
    if (!entry.initialized) {
        Bool16 initialized = kFalse;
        if (!CallTool(tool.Get(), "Initialize",
                      [&] { return tool->Initialize(context, &initialized); })) {
            // A failed or refused Initialize returns before a start order is given, so the tool is
            // not counted as started and StartedTools leaves it out.
            return;
        }
        if (!IsTrue(initialized)) {
            application_->Errors().Record(entry.progId,
                                          "Initialize returned false; the tool was not run");
            return;
        }
        entry.initialized = true;
    }
    // The order is given once, as one more than the highest so far: with two tools started, a
    // third gets 3. A restart keeps the original order.
    if (entry.startOrder == 0) {
        std::int32_t last = 0;
        for (const auto& other : tools_) last = std::max(last, other->startOrder);
        entry.startOrder = last + 1;
    }
    // A failed Run is only logged; the tool keeps its start order and stays started.
    CallTool(tool.Get(), "Run", [&] { return tool->Run(context); });
}

MouseResult ToolHost::MouseDown(double screenX, double screenY, std::int32_t button,
                                std::int32_t shift) {
    return DeliverMouse(true, screenX, screenY, button, shift);
}

MouseResult ToolHost::MouseMove(double screenX, double screenY, std::int32_t button,
                                std::int32_t shift) {
    return DeliverMouse(false, screenX, screenY, button, shift);
}

MouseResult ToolHost::DeliverMouse(bool down, double x, double y, std::int32_t button,
                                   std::int32_t shift) {
    MouseResult result;
    DrawingPtr drawing;
    ViewPtr view;
    try {
        const std::shared_ptr<Drawing> hostDrawing = application_->ActiveHostDrawing();
        view = hostDrawing->ActiveView();
        drawing = hostDrawing;
    } catch (const std::exception& e) {
        application_->Errors().Record(
            kHostSource, std::string("a mouse event has no view to happen in: ") + e.what());
        return result;
    }
    // One flag is passed through every sink, so each sink sees, and may clear, what earlier sinks
    // set; handled is its value after the last sink.
    Bool16 cancel = kFalse;
    for (const EventSink& sink : application_->EventSinks()) {
        // Each sink is checked against the current list before its call, so a sink removed by an
        // earlier sink's handler is skipped and not counted.
        if (!SinkExists(sink.cookie)) continue;
        ++result.sinksReached;
        const ComPtr<ITool>& tool = sink.tool;
        if (down) {
            CallTool(tool.Get(), "MouseDown", [&] {
                return tool->MouseDown(drawing, view, kDrawingWindow, button, shift, x, y, &cancel);
            });
        } else {
            CallTool(tool.Get(), "MouseMove", [&] {
                return tool->MouseMove(drawing, view, kDrawingWindow, button, shift, x, y, &cancel);
            });
        }
    }
    result.handled = IsTrue(cancel);
    return result;
}

MenuChoice ToolHost::ChooseLocalMenuItem(const std::string& caption) {
    const auto refuse = [&](std::string why) {
        refusals_.push_back(why);
        return MenuChoice{std::nullopt, std::move(why)};
    };
    const std::optional<LocalMenu> menu = application_->PromptAndMenu().Menu();
    // A menu with a zero or negative count is treated like no menu at all.
    if (!menu || menu->count <= 0) {
        return refuse("there is no local menu to choose " + Quoted(caption) + " from");
    }
    const auto count = static_cast<std::size_t>(menu->count);
    std::optional<std::size_t> found;
    // Exact captions are tried over all items first, so an exact match beats an earlier item that
    // matches only without its access keys.
    for (std::size_t i = 0; i < count && !found; ++i) {
        if (menu->captions[i] == caption) found = i;
    }
    for (std::size_t i = 0; i < count && !found; ++i) {
        if (WithoutAccessKeys(menu->captions[i]) == caption) found = i;
    }
    if (!found) {
        return refuse("the local menu has no item " + Quoted(caption) + "; its items are " +
                      QuotedList({menu->captions.begin(),
                                  menu->captions.begin() + static_cast<std::ptrdiff_t>(count)}));
    }
    // The item is refused even though it matched, so a disabled item never reaches its tool.
    if (!IsTrue(menu->enabled[*found])) {
        return refuse("the local-menu item " + Quoted(caption) + " is disabled");
    }
    const ComPtr<ITool> owner = application_->PromptAndMenu().LocalMenuOwner();
    if (!owner) return refuse("the local menu with " + Quoted(caption) + " has no tool");
    const auto index = static_cast<std::int32_t>(*found);
    // The index is returned as chosen even when DoLMCommand fails; that failure is only logged.
    CallTool(owner.Get(), "DoLMCommand", [&] { return owner->DoLMCommand(index); });
    return MenuChoice{index, {}};
}

std::int32_t ToolHost::Cancel(bool doIt) {
    std::int32_t canCancel = 0;
    for (const EventSink& sink : application_->EventSinks()) {
        if (!SinkExists(sink.cookie)) continue;
        const ComPtr<ITool>& tool = sink.tool;
        Bool16 can = kFalse;
        // A sink counts only when its Cancel call succeeds and reports true.
        if (CallTool(tool.Get(), "Cancel", [&] { return tool->Cancel(ToBool16(doIt), &can); }) &&
            IsTrue(can)) {
            ++canCancel;
        }
    }
    return canCancel;
}

bool ToolHost::SendDrawingEvent(DrawingEvent event, bool saveAs) {
    // The drawing is fetched once, and every receiver is handed that same one.
    const DrawingPtr drawing = application_->ActiveHostDrawing();
    bool cancelled = false;
    for (const ComPtr<ITool>& tool : EventReceivers()) {
        switch (event) {
            case DrawingEvent::New:
                CallTool(tool.Get(), "DrawingNew", [&] { return tool->DrawingNew(drawing); });
                break;
            case DrawingEvent::Open:
                CallTool(tool.Get(), "DrawingOpen", [&] { return tool->DrawingOpen(drawing); });
                break;
            case DrawingEvent::Activate:
                CallTool(tool.Get(), "DrawingActivate",
                         [&] { return tool->DrawingActivate(drawing); });
                break;
            case DrawingEvent::Deactivate:
                CallTool(tool.Get(), "DrawingDeactivate",
                         [&] { return tool->DrawingDeactivate(drawing); });
                break;
            case DrawingEvent::BeforeClose:
                CallTool(tool.Get(), "DrawingBeforeClose",
                         [&] { return tool->DrawingBeforeClose(drawing); });
                break;
            case DrawingEvent::BeforeSave: {
                Bool16 cancel = kFalse;
                CallTool(tool.Get(), "DrawingBeforeSave", [&] {
                    return tool->DrawingBeforeSave(drawing, ToBool16(saveAs), &cancel);
                });
                // Later receivers are still told of the save after one cancels; the answers are
                // ORed.
                cancelled = cancelled || IsTrue(cancel);
                break;
            }
        }
    }
    return cancelled;
}

bool ToolHost::BeforeExit() {
    const ApplicationPtr application = application_;
    bool cancelled = false;
    for (const ComPtr<ITool>& tool : EventReceivers()) {
        Bool16 cancel = kFalse;
        CallTool(tool.Get(), "BeforeExit", [&] { return tool->BeforeExit(application, &cancel); });
        // Every receiver hears BeforeExit even after one cancels; any single true cancels.
        cancelled = cancelled || IsTrue(cancel);
    }
    return cancelled;
}

std::optional<ToolStatus> ToolHost::UpdateToolStatus(const std::string& progId) {
    ToolEntry* entry = FindEntry(progId);
    // A tool never successfully initialized gets no status request, even if it was created or
    // started.
    if (entry == nullptr || !entry->initialized) return std::nullopt;
    const ComPtr<ITool> tool = entry->tool;
    const ToolContextPtr context = entry->context;
    Bool16 enabled = kFalse;
    Bool16 checked = kFalse;
    Bool16 result = kFalse;
    if (!CallTool(tool.Get(), "UpdateToolStatus",
                  [&] { return tool->UpdateToolStatus(context, &enabled, &checked, &result); })) {
        return std::nullopt;
    }
    return ToolStatus{entry->progId, IsTrue(enabled), IsTrue(checked)};
}

std::vector<ToolStatus> ToolHost::RefreshStatus() {
    std::vector<ToolStatus> statuses;
    for (const std::string& progId : StartedTools()) {
        const std::optional<ToolStatus> status = UpdateToolStatus(progId);
        if (!status) continue;
        statuses.push_back(*status);
        // lastStatus_ keeps the newest answer per ProgID. A first answer or a changed one is added
        // to statusHistory_, a repeated one is not: answers (on, off), (on, off), (on, on) add two
        // entries.
        const auto last = std::find_if(lastStatus_.begin(), lastStatus_.end(),
                                       [&](const ToolStatus& s) { return s.progId == progId; });
        if (last == lastStatus_.end()) {
            lastStatus_.push_back(*status);
        } else if (*last == *status) {
            continue;
        } else {
            *last = *status;
        }
        statusHistory_.push_back(*status);
    }
    return statuses;
}

std::vector<std::string> ToolHost::StartedTools() const {
    std::vector<const ToolEntry*> started;
    for (const auto& entry : tools_) {
        // startOrder 0 marks a tool never started; the rest sort by their first start.
        if (entry->startOrder > 0) started.push_back(entry.get());
    }
    std::sort(started.begin(), started.end(),
              [](const ToolEntry* a, const ToolEntry* b) { return a->startOrder < b->startOrder; });
    std::vector<std::string> progIds;
    for (const ToolEntry* entry : started) progIds.push_back(entry->progId);
    return progIds;
}

std::vector<ComPtr<ITool>> ToolHost::EventReceivers() const {
    std::vector<ComPtr<ITool>> receivers;
    const auto add = [&](const ComPtr<ITool>& tool) {
        if (std::find(receivers.begin(), receivers.end(), tool) == receivers.end()) {
            receivers.push_back(tool);
        }
    };
    // Started tools come first in start order, then sink tools; add drops any tool already listed,
    // so a started tool with a sink hears each event once.
    for (const std::string& progId : StartedTools()) {
        for (const auto& entry : tools_) {
            if (entry->progId == progId) add(entry->tool);
        }
    }
    for (const EventSink& sink : application_->EventSinks()) add(sink.tool);
    return receivers;
}

std::string ToolHost::ProgIdOf(const ITool* tool) const {
    for (const auto& entry : tools_) {
        if (entry->tool.Get() == tool) return entry->progId;
    }
    // Stands in for the ProgID in reports about a tool pointer no entry holds, such as a sink set
    // up by a tool the host did not create.
    return "a tool the host did not start";
}

bool ToolHost::SinkExists(std::int32_t cookie) const {
    // The sinks are re-read on every check, so removals made while events are being delivered take
    // effect at once.
    const std::vector<EventSink> sinks = application_->EventSinks();
    return std::any_of(sinks.begin(), sinks.end(),
                       [cookie](const EventSink& s) { return s.cookie == cookie; });
}

template <class Call>
bool ToolHost::CallTool(const ITool* tool, const std::string& operation, Call&& call) {
    TakeErrorDescription();  // a stale description is not this call's
    const HResult result = call();
    const std::string description = TakeErrorDescription();
    if (Failed(result)) {
        application_->Errors().Record(
            ProgIdOf(tool), operation + " failed: " +
                                (description.empty() ? "it gave no description" : description));
    }
    // Flushed after every call, failed or not, so a tool's tie updates are applied before the next
    // tool is called.
    Flush();
    return Succeeded(result);
}

void ToolHost::Flush() {
    try {
        // A throwing ActiveHostDrawing is caught here too, so a call made with no active drawing
        // never throws out of CallTool.
        application_->ActiveHostDrawing()->FlushTieUpdates();
    } catch (const std::exception& e) {
        application_->Errors().Record(kHostSource,
                                      std::string("updating the ties failed: ") + e.what());
    }
}

}  // namespace korvane::host
