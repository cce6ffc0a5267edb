/*
 * Opens the property page of a set of parametric graphics through their shared regen method and
 * writes an accepted page back. Open checks the graphics and takes one cached regen method object
 * per ProgID from MethodFor. It then runs GetPageInfo, PageControls to fill the page,
 * PropertyPages, and PageControls to save plus Regen for each graphic, and ends with PageDone.
 * Each call goes through CallMethod, so a failure is logged rather than thrown. Tie updates marked
 * during the round trip are flushed once at the end.
 */
#include "host/tools/property_pages.h"

#include <utility>

#include "host/model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/host_error.h"
#include "host_model/regen_method_info.h"

namespace korvane::host {

namespace {

// "This regen method" in the page calls: the method's ProgID.
class RegenMethodInfo final : public IRegenMethodInfo {
  public:
    explicit RegenMethodInfo(std::string progId) : progId_(std::move(progId)) {}
    std::string ProgID() override { return progId_; }

  private:
    std::string progId_;
};

// Runs one call into the regen method; a failure is recorded and reported
// as false.
template <class Call>
bool CallMethod(Application& application, const std::string& progId, const std::string& operation,
                Call&& call) {
    TakeErrorDescription();  // a stale description is not this call's
    const HResult result = call();
    // Success and failure both consume the description; on failure it is logged under the method's
    // ProgID, with a fixed text when the method left none.
    const std::string description = TakeErrorDescription();
    if (Failed(result)) {
        application.Errors().Record(
            progId, operation + " failed: " +
                        (description.empty() ? "it gave no description" : description));
        return false;
    }
    return true;
}

}  // namespace

PropertyPages::PropertyPages(std::shared_ptr<Application> application)
    : application_(std::move(application)) {}

PropertyPages::~PropertyPages() = default;

ComPtr<IRegenMethod> PropertyPages::MethodFor(const std::string& progId) {
    // A ProgID seen before returns the same object, so every Open on one ProgID talks to one regen
    // method for the life of this PropertyPages.
    if (const auto it = methods_.find(progId); it != methods_.end()) return it->second;
    ComPtr<IRegenMethod> method = application_->CreateComponent(progId).As<IRegenMethod>();
    // A component without the regen-method interface is not cached, so a later Open with the same
    // ProgID tries to create it again.
    if (!method) throw HostError("\"" + progId + "\" is not a regen method");
    return methods_.emplace(progId, method).first->second;
}

PropertyPageResult PropertyPages::Open(const std::vector<GraphicId>& ids, std::int32_t page) {
    const std::shared_ptr<Drawing> drawing = application_->ActiveHostDrawing();
    if (ids.empty()) throw HostError("a property page needs at least one graphic");
    std::vector<GraphicPtr> graphics;
    std::string progId;
    for (GraphicId id : ids) {
        const GraphicRecord* record = drawing->Store().Find(id);
        if (record == nullptr) {
            throw HostError("graphic " + std::to_string(id) + " does not exist");
        }
        if (!record->IsParametric()) {
            throw HostError("graphic " + std::to_string(id) + " (" + record->typeName +
                            ") has no regen method and so no property page");
        }
        // The first graphic fixes the ProgID that every later one must match; for ids {3, 5} whose
        // records name different regen methods, 5 throws before anything is selected.
        if (progId.empty()) progId = record->RegenProgId();
        if (record->RegenProgId() != progId) {
            throw HostError("graphic " + std::to_string(id) + " is a \"" + record->RegenProgId() +
                            "\", not a \"" + progId + "\": one page serves one regen method");
        }
        graphics.push_back(drawing->Graphic(id));
    }

    PropertyPageResult outcome;
    outcome.progId = progId;
    const ComPtr<IRegenMethod> method = MethodFor(progId);
    Application& application = *application_;

    std::int32_t count = 0;
    // If GetPageInfo fails, the result carries only the ProgID and page -1, and no page is filled,
    // shown or ended.
    if (!CallMethod(application, progId, "GetPageInfo", [&] {
            return method->GetPageInfo(graphics.front(), &outcome.stockPages, &outcome.pageNames,
                                       &count);
        })) {
        return outcome;
    }
    // Names beyond the reported count are dropped and a negative count counts as zero; three names
    // with count 2 keep the first two.
    if (outcome.pageNames.size() > static_cast<std::size_t>(std::max(count, 0))) {
        outcome.pageNames.resize(static_cast<std::size_t>(std::max(count, 0)));
    }
    // With count 0 any page number returns quietly with page -1; with pages, a number outside
    // 0..count-1 throws, as page 2 does when count is 2.
    if (page < 0 || page >= count) {
        if (count > 0) {
            throw HostError("\"" + progId + "\" has " + std::to_string(count) +
                            " property page(s); there is no page " + std::to_string(page));
        }
        return outcome;
    }
    outcome.page = page;

    // The user opened the page on these graphics: they are the selection.
    drawing->ClearSelection();
    for (GraphicId id : ids) drawing->Select(id);

    const RegenMethodInfoPtr self = std::make_shared<RegenMethodInfo>(progId);
    Bool16 filled = kFalse;
    // The page is filled from the first graphic only; the filled flag is not read, and a failure
    // does not stop the round trip.
    CallMethod(application, progId, "PageControls",
               [&] { return method->PageControls(self, graphics.front(), page, kFalse, &filled); });
    Bool16 shown = kFalse;
    CallMethod(application, progId, "PropertyPages",
               [&] { return method->PropertyPages(self, page, &shown); });
    // shown stays false when PropertyPages fails, so a failed call counts as declined and nothing
    // is written back.
    if (IsTrue(shown)) {
        outcome.accepted = true;
        for (const GraphicPtr& graphic : graphics) {
            Bool16 saved = kFalse;
            CallMethod(application, progId, "PageControls",
                       [&] { return method->PageControls(self, graphic, page, kTrue, &saved); });
            // The host rebuilds a graphic whose page was accepted, and its
            // tie servers hear of the change (a pier's beam is rebuilt).
            try {
                // A throwing Regen is logged so that the remaining graphics are still saved and
                // PageDone still runs.
                graphic->Regen();
            } catch (const std::exception& e) {
                application.Errors().Record(progId, std::string("Regen failed: ") + e.what());
            }
            // Marked even when Regen failed; the marks are acted on by the single flush after
            // PageDone.
            drawing->MarkTieUpdate(graphic->ID());
        }
    }
    Variant done;
    // PageDone runs whether the page was accepted, declined or failed; its result value is not
    // read.
    CallMethod(application, progId, "PageDone",
               [&] { return method->PageDone(self, page, &done); });
    try {
        drawing->FlushTieUpdates();
    } catch (const std::exception& e) {
        application.Errors().Record("host", std::string("updating the ties failed: ") + e.what());
    }
    return outcome;
}

}  // namespace korvane::host
