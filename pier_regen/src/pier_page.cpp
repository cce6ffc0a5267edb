/*
 * Builds and holds the single pier page form. The form lives in a function-local static, so
 * OpenPierPage, CurrentPierPage and ClosePierPage all work on one instance. The page is created on
 * first open and destroyed on close. ShowModal reports whether OK ended the dialog.
 */
#include "pier/pier_page.h"

#include <memory>

#include "type_pictures.h"

namespace pier {

namespace {

std::unique_ptr<PierPage>& ThePage() {
    // The page lives until ClosePierPage moves it out of this static.
    static std::unique_ptr<PierPage> page;
    return page;
}

}  // namespace

PierPage::PierPage() {
    // Build runs before Load, so the controls and their handlers exist when the form loads.
    Build();
    form_.Load();
}

PierPage::~PierPage() = default;

void PierPage::Build() {
    korvane::ui::Frame& types = form_.AddFrame("Frame1", "Pier Type");
    // The options are in type order 0, 1, 2, which is the order FillPierPage and WriteBackPierPage
    // index them by.
    typeOptions_ = {&types.AddOptionButton("Option1"), &types.AddOptionButton("Option2"),
                    &types.AddOptionButton("Option3")};
    DrawTypePictures(*typeOptions_[0], *typeOptions_[1], *typeOptions_[2]);

    form_.NewRow();
    form_.AddLabel("Label1", "Pier Size");
    // The starting text matches the declared default size, 0.3.
    sizeBox_ = &form_.AddTextBox("PierSize", "0.3");
    form_.NewRow();
    form_.AddLabel("Label2", "Torsion");
    torsionFree_ = &form_.AddOptionButton("TorsionFree", "Free");
    torsionFixed_ = &form_.AddOptionButton("TorsionFixed", "Fixed");
    form_.NewRow();
    form_.AddButton("CmdOK", "OK").SetDefault(true).OnClick([this] {
        canceled_ = false;
        form_.Hide();
    });
    form_.AddButton("CmdCancel", "Cancel").SetCancel(true).OnClick([this] {
        canceled_ = true;
        form_.Hide();
    });
    form_.OnLoad([this] { canceled_ = true; });
}

bool PierPage::ShowModal() {
    // Only OK accepts: a page closed any other way, or shown again after an
    // earlier OK, is not written back.
    canceled_ = true;
    form_.ShowModal();
    return !canceled_;
}

void PierPage::Unload() {
    form_.Unload();
}

PierPage& OpenPierPage() {
    std::unique_ptr<PierPage>& page = ThePage();
    if (!page) page = std::make_unique<PierPage>();
    return *page;
}

void ClosePierPage() {
    // The page is let go even when its unloading fails.
    const std::unique_ptr<PierPage> closing = std::move(ThePage());
    if (closing) closing->Unload();
}

PierPage* CurrentPierPage() {
    return ThePage().get();
}

}  // namespace pier
