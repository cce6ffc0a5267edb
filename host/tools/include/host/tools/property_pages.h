#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/model/application.h"
#include "host/model/graphic_record.h"
#include "host_model/com.h"
#include "host_model/regen_method.h"

namespace korvane::host {

// What opening a property page did.
struct PropertyPageResult {
    std::string progId;
    // The pages the regen method offers (GetPageInfo) and its stock pages.
    std::vector<std::string> pageNames;
    std::int32_t stockPages = 0;
    // The page shown; -1 when the method offers none.
    std::int32_t page = -1;
    // PropertyPages returned true (the user accepted) and the page was
    // written back to the graphics.
    bool accepted = false;
};

// The property pages of parametric graphics, as the host shows them: the
// graphics are selected, the regen method fills its page from the first of
// them (PageControls with save false), shows it (PropertyPages, modal: the
// user driver decides), and when that returns true writes the page back to
// each graphic (PageControls with save true) and each is regenerated; last
// PageDone ends the page. Tie updates are flushed at the end.
//
// Failures of the regen method are recorded in the application's error log
// and the round trip goes on to PageDone, so that a page is never left open.
class PropertyPages {
  public:
    explicit PropertyPages(std::shared_ptr<Application> application);
    ~PropertyPages();
    PropertyPages(const PropertyPages&) = delete;
    PropertyPages& operator=(const PropertyPages&) = delete;

    // The page of the given number (0 for the first of GetPageInfo's names)
    // for the graphics, which must all exist and share one regen method.
    // Raises HostError naming the graphic otherwise.
    PropertyPageResult Open(const std::vector<GraphicId>& ids, std::int32_t page = 0);

  private:
    ComPtr<IRegenMethod> MethodFor(const std::string& progId);

    std::shared_ptr<Application> application_;
    std::map<std::string, ComPtr<IRegenMethod>> methods_;
};

}  // namespace korvane::host
