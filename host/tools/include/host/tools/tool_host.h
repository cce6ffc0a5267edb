#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/model/application.h"
#include "host_model/com.h"
#include "host_model/tool.h"

namespace korvane::host {

class ToolContext;

// A request the tool host cannot carry out: an unknown command or ProgID, a
// class that is not a tool. The message names what was asked for.
class ToolHostError : public std::runtime_error {
  public:
    explicit ToolHostError(const std::string& message);
    ~ToolHostError() override;
    ToolHostError(const ToolHostError&) = default;
    ToolHostError& operator=(const ToolHostError&) = default;
};

// One menu command that a tool declared in GetToolInfo.
struct ToolCommand {
    std::string commandName;  // "AddOns|Special Tools|Analyze|Beam Analysis"
    std::string progId;
    // The command's column in the tool's GetToolInfo arrays.
    std::int32_t index = 0;
    // One caption per menu level, the command's own first ("&Beam Analysis").
    std::vector<std::string> menuCaptions;
    std::string statusPrompt;
    std::string toolTip;
    bool enabled = true;
    bool wantsUpdates = false;
};

// A tool's answer to UpdateToolStatus: whether its menu item is enabled and
// checked (a running tool shows a check mark).
struct ToolStatus {
    std::string progId;
    bool enabled = false;
    bool checked = false;

    bool operator==(const ToolStatus&) const = default;
};

// The drawing events a host sends its tools.
enum class DrawingEvent { New, Open, Activate, Deactivate, BeforeClose, BeforeSave };

// "new", "open", "activate", "deactivate", "close", "save".
const char* DrawingEventName(DrawingEvent event);
std::optional<DrawingEvent> DrawingEventFromName(const std::string& name);

// How a mouse event ended: whether some tool set the cancel flag, that is,
// handled the event so that the host does nothing further with it.
struct MouseResult {
    std::int32_t sinksReached = 0;
    bool handled = false;
};

// Why a local-menu choice was refused, or nothing when the item was chosen.
struct MenuChoice {
    std::optional<std::int32_t> index;
    std::string refusal;

    bool Chosen() const { return index.has_value(); }
};

// Hosts the add-on tools of one application: lists their commands, starts
// them and delivers the user's mouse, local-menu and Cancel actions and the
// drawing events to them.
//
// The host finds its tools by asking each candidate class (the registered
// ProgIDs) for the tool interface: a class that answers is a tool, and its
// GetToolInfo gives its commands. Each tool object is created once and kept
// for the host's life; Initialize runs once, before its first Run.
//
// Every call into a tool is guarded: a failure result, or a host-side error
// while preparing or finishing the call, is recorded in the application's
// error log and the host goes on. The tie updates that a tool's changes
// cause are flushed after each call into a tool.
class ToolHost {
  public:
    ToolHost(std::shared_ptr<Application> application, std::vector<std::string> candidates);
    ~ToolHost();
    ToolHost(const ToolHost&) = delete;
    ToolHost& operator=(const ToolHost&) = delete;

    // The commands of every tool among the candidates, in candidate order
    // and then in the tool's own order. The first use asks the candidates.
    const std::vector<ToolCommand>& Commands();
    // Raises ToolHostError naming the command (and the known ones) when no
    // tool declares it.
    const ToolCommand& FindCommand(const std::string& commandName);

    // Whether the class registered under progId is a tool (asks the
    // candidates on first use; a ProgID matches without regard to case).
    bool IsTool(const std::string& progId);

    // Starting a tool: RunTool to every other tool started before, then
    // Initialize (on the first start only) and Run. A command's name is
    // matched exactly; a ProgID without regard to ASCII case. Raises
    // ToolHostError for an unknown command, and for a ProgID that cannot be
    // created or is not a tool.
    void StartCommand(const std::string& commandName);
    void StartTool(const std::string& progId);

    // Mouse events at a screen point of the drawing's active view, to each
    // event sink in turn while it exists; every sink sees the cancel flag as
    // the sinks before it left it.
    MouseResult MouseDown(double screenX, double screenY, std::int32_t button,
                          std::int32_t shift = 0);
    MouseResult MouseMove(double screenX, double screenY, std::int32_t button = 0,
                          std::int32_t shift = 0);

    // Chooses the item of the current local menu with this caption ("&"
    // access-key marks may be left out) and sends its 0-based index to the
    // tool that set the menu, which alone knows what the index means. No
    // menu, no such caption or a disabled item is refused, as a user could
    // not choose it; the refusal is kept (Refusals) and nothing is sent.
    MenuChoice ChooseLocalMenuItem(const std::string& caption);

    // The user's Cancel, to each event sink while it exists. Returns how
    // many sinks answered that they can cancel.
    std::int32_t Cancel(bool doIt);

    // A drawing event, to every tool started and every tool with an event
    // sink. For BeforeSave, true when a tool asked to cancel the save.
    bool SendDrawingEvent(DrawingEvent event, bool saveAs = false);

    // Closing the host: BeforeExit to every tool started and every tool with
    // an event sink; true when a tool asked to cancel. The tools are kept
    // (the caller closes the application, then drops the host).
    bool BeforeExit();

    // Asks every tool started for its status and keeps the answers that
    // changed (StatusHistory). Returns the current statuses.
    std::vector<ToolStatus> RefreshStatus();
    const std::vector<ToolStatus>& StatusHistory() const { return statusHistory_; }
    // Asks one tool that was started; nothing when it was not.
    std::optional<ToolStatus> UpdateToolStatus(const std::string& progId);

    // The ProgIDs of the tools started, in order of their first start.
    std::vector<std::string> StartedTools() const;
    // Local-menu choices refused, one text each naming the caption and why.
    const std::vector<std::string>& Refusals() const { return refusals_; }
    // The ProgID of a tool the host created, for reports (a local menu's
    // owner, an event sink's tool).
    std::string ProgIdOf(const ITool* tool) const;

  private:
    struct ToolEntry;

    void Discover();
    ToolEntry& EntryFor(const std::string& progId);
    ToolEntry* FindEntry(const std::string& progId);
    void Start(ToolEntry& entry);
    // The tools that hear host events: started ones, then those that only
    // have a sink, each once.
    std::vector<ComPtr<ITool>> EventReceivers() const;
    bool SinkExists(std::int32_t cookie) const;
    template <class Call>
    bool CallTool(const ITool* tool, const std::string& operation, Call&& call);
    MouseResult DeliverMouse(bool down, double x, double y, std::int32_t button,
                             std::int32_t shift);
    void Flush();

    std::shared_ptr<Application> application_;
    std::vector<std::string> candidates_;
    bool discovered_ = false;
    std::vector<std::unique_ptr<ToolEntry>> tools_;
    std::vector<ToolCommand> commands_;
    std::vector<ToolStatus> lastStatus_;
    std::vector<ToolStatus> statusHistory_;
    std::vector<std::string> refusals_;
};

}  // namespace korvane::host
