// The default answers of the kit's regen method, tie server and tool bases,
// seen through the stand-in host as a component's are.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/model/application.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/ties.h"
#include "platform/kit/regen_method_base.h"
#include "platform/kit/tie_server_base.h"
#include "platform/kit/tool_base.h"
#include "platform_ui/clipboard.h"
#include "platform_ui/event_log.h"
#include "platform_ui/platform_state.h"

namespace korvane::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Blank overrides nothing, so every answer it gives is RegenMethodBase's default.
class Blank final : public RegenMethodBase<Blank> {};

// A tie server needs its own AddTie and CopyTie; everything else is default.
class Tying final : public TieServerBase<Tying> {
  public:
    // TieServerBase leaves AddTie and CopyTie to each server; here both just accept without doing
    // any work.
    HResult AddTie(const DrawingPtr&, std::int32_t, std::int32_t, const Variant&,
                   Bool16* result) noexcept override {
        *result = kTrue;
        return kOk;
    }
    HResult CopyTie(const DrawingPtr&, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                    Bool16* result) noexcept override {
        *result = kTrue;
        return kOk;
    }
};

// A tool that answers only what the kit cannot, and records why it stopped.
class Stopping final : public ToolBase<Stopping> {
  public:
    HResult Description(std::string* description) noexcept override {
        *description = "Stopping";
        return kOk;
    }
    HResult Run(const ToolContextPtr&) noexcept override {
        // application_ was set by Initialize, so Run must come after it. The cookie from
        // AddEventSink makes Active() true, which UpdateToolStatus reports as checked and Stop
        // later undoes.
        eventCookie_ = application_->AddEventSink(this, 1);
        return kOk;
    }
    HResult GetToolInfo(ToolInfo*, Bool16* result) noexcept override {
        *result = kTrue;
        return kOk;
    }
    HResult MouseDown(const DrawingPtr&, const ViewPtr&, std::int32_t, std::int32_t, std::int32_t,
                      double, double, Bool16*) noexcept override {
        return kOk;
    }
    HResult MouseMove(const DrawingPtr&, const ViewPtr&, std::int32_t, std::int32_t, std::int32_t,
                      double, double, Bool16*) noexcept override {
        return kOk;
    }
    HResult DoLMCommand(std::int32_t) noexcept override { return kOk; }

    // stops lists every reason Stop was called with, in order. failStop makes Stop throw before it
    // touches the sink.
    std::vector<ToolStop> stops;
    bool failStop = false;

  private:
    // The reason is recorded before anything can throw, so even a failing Stop shows up in stops.
    // The sink is removed only while active, and the cookie then goes back to -1.
    void Stop(ToolStop why) override {
        stops.push_back(why);
        if (failStop) throw std::runtime_error("the sink is gone");
        if (eventCookie_ != -1) application_->RemoveEventSink(eventCookie_);
        eventCookie_ = -1;
    }
};

// The only thing ToolBase::Initialize asks of the context is the application.
class Context final : public IToolContext {
  public:
    explicit Context(ApplicationPtr application) : application_(std::move(application)) {}
    ApplicationPtr Application() override { return application_; }

  private:
    ApplicationPtr application_;
};

class ComponentBases : public ::testing::Test {
  protected:
    // Reset on both sides of each test, since AFailingStopIsDroppedWithItsReason expects exactly
    // one Dropped entry in the log.
    ComponentBases() { ui::ResetPlatform(); }
    ~ComponentBases() override {
        application->Close();
        ui::ResetPlatform();
    }

    // Members initialize in declaration order. blank and tying must exist before application,
    // whose factory captures this and reaches them. drawing and context are taken from
    // application, so it must come first.
    ComPtr<Blank> blank = Blank::Make();
    ComPtr<Tying> tying = Tying::Make();
    // The factory maps a prog ID to one of the two components. For any other ID, object stays null
    // and HostError is thrown.
    std::shared_ptr<host::Application> application =
        host::Application::Create([this](const std::string& progId) -> ComPtr<IUnknown> {
            void* object = nullptr;
            if (progId == "Kit.Blank") blank->QueryInterface(IUnknown::kIid, &object);
            if (progId == "Kit.Tying") tying->QueryInterface(IUnknown::kIid, &object);
            if (object == nullptr) throw HostError("no component " + progId);
            return ComPtr<IUnknown>::Attach(static_cast<IUnknown*>(object));
        });
    std::shared_ptr<host::Drawing> drawing = application->ActiveHostDrawing();
    ToolContextPtr context = std::make_shared<Context>(application);
};

TEST_F(ComponentBases, RegenMethodDefaultsAnswerEveryOperation) {
    // Every out value starts stale, with text set, nonzero counts, a true flag and non-empty
    // vectors. A passing check therefore proves the default wrote the value rather than left it.
    std::string text = "stale";
    std::vector<std::string> names{"stale"};
    std::vector<Variant> values{Variant(1.0)};
    std::int32_t count = 9;
    std::int32_t stock = 9;
    Bool16 flag = kTrue;
    Variant value(2.0);

    EXPECT_EQ(blank->Description(&text), kOk);
    EXPECT_EQ(text, "");
    std::vector<std::int16_t> types{1};
    std::vector<std::int32_t> ids{1};
    EXPECT_EQ(blank->GetPropertyInfo(&names, &types, &ids, &values, &count), kOk);
    EXPECT_THAT(names, IsEmpty());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(blank->GetPageInfo(nullptr, &stock, &names, &count), kOk);
    EXPECT_EQ(stock, 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(blank->PropertyPages(nullptr, 0, &flag), kOk);
    EXPECT_EQ(flag, kFalse);
    // flag is kFalse here, left by PropertyPages, so reading kTrue afterwards proves
    // OnPropertyChanging wrote it.
    EXPECT_EQ(blank->OnPropertyChanging(nullptr, 1, value, value, &flag), kOk);
    EXPECT_EQ(flag, kTrue) << "every change is allowed";
    EXPECT_EQ(blank->OnPropertyGet(nullptr, 1, &value), kOk);
    // value held 2.0 until OnPropertyGet wrote an empty Variant over it.
    EXPECT_TRUE(value.IsEmpty());

    // Through the host: a new graphic is accepted and its rebuild ends.
    const GraphicPtr graphic = drawing->Graphics()->Add(kKindNone, "Kit.Blank");
    // The host's Regen reaches the base Regen, which calls RegenDone once. The store counts one
    // and the host's error log stays empty.
    graphic->Regen();
    EXPECT_EQ(drawing->Store().Find(graphic->ID())->regenDoneCount, 1);
    EXPECT_TRUE(application->Errors().Entries().empty());
}

TEST_F(ComponentBases, TieServerDefaultsKeepTheMethodNameAndAllowEverything) {
    const GraphicPtr a = drawing->Graphics()->Add(kKindGraphic, "");
    const GraphicPtr b = drawing->Graphics()->Add(kKindGraphic, "");
    // Adding a tie with this method makes the host create and initialize the server, which is
    // where MethodName gets its value.
    drawing->Ties()->Add("Kit.Tying", a, b, 0, 0);
    EXPECT_EQ(tying->MethodName(), "Kit.Tying");
    Bool16 result = kFalse;
    // The defaults ignore their arguments, so a null drawing is enough for this direct call.
    EXPECT_EQ(tying->TieCanNODEED(nullptr, a->ID(), b->ID(), &result), kOk);
    EXPECT_EQ(result, kTrue);
    EXPECT_EQ(tying->UpdateTie(nullptr, a->ID(), b->ID(), &result), kOk);
    EXPECT_EQ(result, kFalse) << "the default update changes nothing";
    std::int32_t types = 5;
    // GetTypesInfo never touches its vectors, so nulls are passed. Only the count is written,
    // going from 5 to 0.
    EXPECT_EQ(tying->GetTypesInfo(nullptr, nullptr, &types), kOk);
    EXPECT_EQ(types, 0);
    EXPECT_TRUE(application->Errors().Entries().empty());
}

// One call that ends a running tool, as the host makes it.
struct StopCase {
    const char* name;
    ToolStop why;
    // Makes one call that ends a running tool and returns that call's HResult.
    HResult (*call)(ITool& tool);
};

// Lets gtest print a failing case by its name.
void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

// Each StopCase runs against a fresh ComponentBases host.
class ToolStops : public ComponentBases, public ::testing::WithParamInterface<StopCase> {};

// After the call, exactly one reason must be recorded and the cookie must be back at -1, which
// shows the sink was removed.
TEST_P(ToolStops, EndTheToolThroughItsStop) {
    const ComPtr<Stopping> tool = Stopping::Make();
    Bool16 result = kFalse;
    ASSERT_EQ(tool->Initialize(context, &result), kOk);
    tool->Run(context);
    ASSERT_NE(tool->EventCookie(), -1);
    EXPECT_EQ(GetParam().call(*tool.Get()), kOk);
    EXPECT_THAT(tool->stops, ElementsAre(GetParam().why));
    EXPECT_EQ(tool->EventCookie(), -1);
}

// A namespace-level variable, so the captureless lambdas, which convert to plain function
// pointers, can pass its address.
Bool16 noCancel = kFalse;

// Naming each row by its StopCase name gives instances such as
// HostEvents/ToolStops.EndTheToolThroughItsStop/CancelDoIt.
INSTANTIATE_TEST_SUITE_P(
    HostEvents, ToolStops,
    ::testing::Values(
        StopCase{"RunTool", ToolStop::RunTool, [](ITool& tool) { return tool.RunTool(nullptr); }},
        StopCase{"BeforeExit", ToolStop::BeforeExit,
                 [](ITool& tool) { return tool.BeforeExit(nullptr, &noCancel); }},
        StopCase{"DrawingNew", ToolStop::DrawingNew,
                 [](ITool& tool) { return tool.DrawingNew(nullptr); }},
        StopCase{"DrawingOpen", ToolStop::DrawingOpen,
                 [](ITool& tool) { return tool.DrawingOpen(nullptr); }},
        StopCase{"DrawingActivate", ToolStop::DrawingActivate,
                 [](ITool& tool) { return tool.DrawingActivate(nullptr); }},
        StopCase{"DrawingDeactivate", ToolStop::DrawingDeactivate,
                 [](ITool& tool) { return tool.DrawingDeactivate(nullptr); }},
        StopCase{"DrawingBeforeClose", ToolStop::DrawingBeforeClose,
                 [](ITool& tool) { return tool.DrawingBeforeClose(nullptr); }},
        StopCase{"DrawingBeforeSave", ToolStop::DrawingBeforeSave,
                 [](ITool& tool) { return tool.DrawingBeforeSave(nullptr, kTrue, &noCancel); }},
        // Cancel also always allows cancelling.
        StopCase{"CancelDoIt", ToolStop::Cancel,
                 [](ITool& tool) {
                     Bool16 canCancel = kFalse;
                     const HResult r = tool.Cancel(kTrue, &canCancel);
                     // canCancel is folded into the returned HResult, so the test's kOk check also
                     // covers that Cancel allowed cancelling.
                     return canCancel == kTrue ? r : kFail;
                 }}),
    [](const auto& row) { return std::string(row.param.name); });

// checked follows Active(): it is false after Initialize, while the cookie is -1, and true after
// Run gets a cookie.
TEST_F(ComponentBases, ToolStatusFollowsTheSinkAndCancelOnlyAskedLeavesItRunning) {
    const ComPtr<Stopping> tool = Stopping::Make();
    Bool16 enabled = kFalse;
    Bool16 checked = kTrue;
    Bool16 result = kFalse;
    tool->Initialize(context, &result);
    tool->UpdateToolStatus(context, &enabled, &checked, &result);
    EXPECT_EQ(checked, kFalse);
    tool->Run(context);
    tool->UpdateToolStatus(context, &enabled, &checked, &result);
    EXPECT_EQ(enabled, kTrue);
    EXPECT_EQ(checked, kTrue);

    Bool16 canCancel = kFalse;
    // Without the do-it flag, Cancel only answers canCancel and never calls Stop.
    EXPECT_EQ(tool->Cancel(kFalse, &canCancel), kOk);
    EXPECT_EQ(canCancel, kTrue);
    EXPECT_THAT(tool->stops, IsEmpty());
    Bool16 allowsUndo = kTrue;
    tool->UpdateUndo(&allowsUndo);
    EXPECT_EQ(allowsUndo, kFalse);
}

// Neither Initialize nor Run is called, since Stop throws before it uses application_.
// CallIgnoringErrors turns the throw into kOk plus a Dropped entry naming the operation and the
// exception's message.
TEST_F(ComponentBases, AFailingStopIsDroppedWithItsReason) {
    const ComPtr<Stopping> tool = Stopping::Make();
    tool->failStop = true;
    EXPECT_EQ(tool->DrawingNew(nullptr), kOk);
    const std::vector<ui::LogEntry> dropped = ui::Log().OfKind(ui::LogKind::Dropped);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].during, "DrawingNew");
    EXPECT_EQ(dropped[0].text, "the sink is gone");
}

// The widths tell the three resources apart: 16 for 1001 (small), 24 for 1002 (large) and 8 for
// 1003 (local menu).
TEST_F(ComponentBases, ToolPicturesAreTheModulesResources) {
    const ComPtr<Stopping> tool = Stopping::Make();
    Bitmap small;
    Bitmap large;
    Bitmap menu;
    tool->GetPicture(kFalse, kFalse, &small);
    tool->GetPicture(kTrue, kFalse, &large);
    tool->GetLMPicture(&menu);
    EXPECT_EQ(small.width, 16);
    EXPECT_EQ(large.width, 24);
    EXPECT_EQ(menu.width, 8);
    Bool16 copied = kFalse;
    // With large set, resource 1002 goes on the clipboard, so its width of 24 is what comes back.
    tool->CopyBitmap(kTrue, kFalse, &copied);
    EXPECT_EQ(copied, kTrue);
    EXPECT_EQ(ui::GetBitmapFromClipboard()->width, 24);
}

}  // namespace
}  // namespace korvane::platform
