/*
 * Tests laying a form out as boxes and drawing it as PNG, SVG and PDF, and the PDF printer.
 * SampleDialog builds one dialog with frames, rows, lists, option-button pictures, a hidden frame
 * and an explicitly placed label. Inside and Overlap compare layout rectangles. The tests check
 * the layout's containment and overlap rules, the file formats written, and numbered printing with
 * its log entries. They use the UiTest fixture's Folder, Errors and Log.
 */
#include "platform_ui/headless/form_picture.h"

#include <cairo.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform_ui/form.h"
#include "platform_ui/headless/form_layout.h"
#include "platform_ui/headless/pdf_printer.h"
#include "platform_ui/printer.h"
#include "platform_ui/ui_error.h"
#include "ui_fixture.h"

namespace korvane::ui {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::UiTest;

// A dialog with a bit of everything: frames with rows of labels, a frame of
// option buttons drawn as small pictures, lists, a disabled button, a hidden
// frame and an explicitly placed control.
struct SampleDialog {
    Form form{"BeamData", "Beam Parameters"};

    SampleDialog() {
        Frame& geometry = form.AddFrame("FrameGeometry", " Beam Geometry");
        geometry.AddLabel("", "Beam length");
        geometry.AddTextBox("LBeam", "10");
        geometry.AddLabel("", "*10^");
        Control& power = geometry.AddComboBox("ComboLen", "0");
        // ComboLen gets the 19 entries -9 to 9; ComboJz has no entries and just shows "-3".
        for (int p = -9; p <= 9; ++p) power.AddItem(std::to_string(p));
        geometry.AddLabel("LenUnit", "in");
        geometry.NewRow();
        geometry.AddLabel("", "Moment of inertia");
        geometry.AddTextBox("Jz", "1.2500");
        geometry.AddLabel("", "*10^");
        geometry.AddComboBox("ComboJz", "-3");
        geometry.AddLabel("JzUnit", "in^4");

        Frame& type = form.AddFrame("FrameType", " Beam Type");
        for (int i = 1; i <= 4; ++i) {
            Control& option = type.AddOptionButton("Option" + std::to_string(i));
            const std::string n = std::to_string(i);
            // Each option hosts a small picture of a line, a filled circle and a second line.
            option.AddLine("Beam" + n, 2, 12, 62, 12).SetLineWidth(2);
            option.AddShape("Pier" + n, ShapeKind::Circle, 26, 13, 8, 8).SetFill(0xC00000);
            option.AddLine("Ground" + n, 20, 22, 40, 22).SetColor(0x404040);
            // A new row after every second option gives a 2 by 2 grid: Option1 and Option2, then
            // Option3 and Option4.
            if (i % 2 == 0) type.NewRow();
        }
        form["Option1"].SetValue(1);
        form["Option4"].SetEnabled(false);

        form.NewRow();
        Frame& units = form.AddFrame("FrameUnits", "Units");
        units.AddListBox("ForceUnits").AddItem("Pound").AddItem("Newton").AddItem("Kilogram");
        units.AddCheckBox("ClockWise", "Clockwise").SetValue(1);
        form["ForceUnits"].SetListIndex(1);
        // The frame is hidden, so neither it nor the label added next should get a layout box.
        form.AddFrame("Hidden", "Never shown").SetVisible(false);
        form["Hidden"].AsFrame()->AddLabel("Inside", "inside a hidden frame");

        form.NewRow();
        form.AddButton("CmdOK", "OK").SetDefault(true);
        form.AddButton("CmdCancel", "Cancel").SetEnabled(false);
        // The placement is relative to the client area: the test below expects x = client.x + 400.
        form.AddLabel("Placed", "placed").SetPlacement(400, 4, 60, 20);
    }
};

// The 1e-9 slack lets a box share an edge with its container despite floating-point rounding.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 1e-9 && inner.y >= outer.y - 1e-9 &&
           inner.Right() <= outer.Right() + 1e-9 && inner.Bottom() <= outer.Bottom() + 1e-9;
}

bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons: boxes that only touch along an edge do not count as overlapping.
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

using FormPictureTest = UiTest;

TEST_F(FormPictureTest, ControlsSitInsideTheirFramesAndDoNotOverlap) {
    SampleDialog dialog;
    const FormLayout layout = LayoutForm(dialog.form);
    const Rect window{0, 0, layout.width, layout.height};
    EXPECT_EQ(layout.boxes.count(dialog.form.Find("Hidden")), 0u);
    EXPECT_EQ(layout.boxes.count(dialog.form.Find("Inside")), 0u);

    // Every laid-out control must sit in the client area; a control in a frame must also sit in
    // that frame's box.
    for (const auto& [control, box] : layout.boxes) {
        SCOPED_TRACE(control->Path());
        EXPECT_TRUE(Inside(box, layout.client));
        EXPECT_GT(box.width, 0);
        if (const Frame* frame = control->ContainingFrame()) {
            EXPECT_TRUE(Inside(box, layout.boxes.at(frame)));
        }
        // Only siblings are compared, meaning controls with the same containing frame, or both on
        // the form with a null frame.
        for (const auto& [other, otherBox] : layout.boxes) {
            // Explicit placements are where the dialog put them; the flow does
            // not avoid them.
            if (other != control && other->ContainingFrame() == control->ContainingFrame() &&
                !control->ExplicitPlacement() && !other->ExplicitPlacement()) {
                EXPECT_FALSE(Overlap(box, otherBox)) << "overlaps " << other->Path();
            }
        }
    }
    // Each picture rectangle must lie inside the box of the control hosting it.
    for (const auto& [host, picture] : layout.pictures) {
        SCOPED_TRACE(host->Path());
        EXPECT_TRUE(Inside(picture, layout.boxes.at(host)));
    }
    EXPECT_TRUE(Inside(layout.client, window));

    // Rows of a frame line up in columns; the explicit placement is kept.
    EXPECT_EQ(layout.boxes.at(dialog.form.Find("LBeam")).x,
              layout.boxes.at(dialog.form.Find("Jz")).x);
    const Rect placed = layout.boxes.at(dialog.form.Find("Placed"));
    EXPECT_EQ(placed.x, layout.client.x + 400);
    EXPECT_EQ(placed.width, 60);
}

TEST_F(FormPictureTest, PngSvgAndPdfAreWritten) {
    SampleDialog dialog;
    const auto png = Folder() / "beam-data.png";
    const auto svg = Folder() / "beam-data.svg";
    const auto pdf = Folder() / "beam-data.pdf";
    WriteFormPng(dialog.form, png);
    WriteFormSvg(dialog.form, svg);
    WriteFormPdf(dialog.form, pdf);

    const FormLayout layout = LayoutForm(dialog.form);
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
        cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
    ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS);
    // The PNG's pixel size matches the layout's size converted to int.
    EXPECT_EQ(cairo_image_surface_get_width(image.get()), static_cast<int>(layout.width));
    EXPECT_EQ(cairo_image_surface_get_height(image.get()), static_cast<int>(layout.height));

    auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_THAT(read(svg), HasSubstr("<svg"));
    EXPECT_THAT(read(pdf), StartsWith("%PDF"));

    // A missing folder makes the PNG and PDF writers throw UiError rather than fail silently.
    EXPECT_THROW(WriteFormPng(dialog.form, Folder() / "missing" / "x.png"), UiError);
    EXPECT_THROW(WriteFormPdf(dialog.form, Folder() / "missing" / "x.pdf"), UiError);
}

TEST_F(FormPictureTest, ThePrinterWritesNumberedPdfFilesAndLogsThem) {
    SampleDialog dialog;
    // With no printer set, PrintForm throws and also logs the error.
    EXPECT_THROW(PrintForm(dialog.form), UiError);
    EXPECT_THAT(Errors(), ::testing::ElementsAre(HasSubstr("no printer is set up")));

    SetPrinter(std::make_shared<PdfPrinter>(Folder() / "printer"));
    const auto first = PrintForm(dialog.form);
    const auto second = PrintForm(dialog.form);
    // Files are numbered in order per printer, padded to three digits, followed by the form name.
    EXPECT_EQ(first.filename(), "print-001-BeamData.pdf");
    EXPECT_EQ(second.filename(), "print-002-BeamData.pdf");
    ASSERT_TRUE(std::filesystem::exists(first));
    std::ifstream in(first, std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    EXPECT_GT(std::filesystem::file_size(first), 1000u);

    // Each successful print leaves one Print entry whose value is the file's full path.
    const auto prints = Log().OfKind(LogKind::Print);
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_EQ(prints[0].value, first.string());
    EXPECT_EQ(prints[0].form, "BeamData");
}

}  // namespace
}  // namespace korvane::ui
