#include "platform_ui/headless/pdf_printer.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "platform_ui/form.h"
#include "platform_ui/headless/form_picture.h"
#include "platform_ui/ui_error.h"

namespace korvane::ui {

namespace {

// The form's name as part of a file name: letters, digits, "-" and "_" kept.
std::string FileSafe(const std::string& name) {
    std::string safe;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        safe += plain ? c : '_';
    }
    return safe.empty() ? "form" : safe;
}

}  // namespace

std::filesystem::path PdfPrinter::Print(const Form& form) {
    if (folder_.empty()) throw UiError("the printer has no output folder");
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        throw UiError("cannot create the printer output folder " + folder_.string() + ": " +
                      error.message());
    }
    // The next number whose file does not exist yet: earlier prints of this
    // or another session in the same folder are kept.
    for (int number = 1; number < 100000; ++number) {
        char prefix[32];
        std::snprintf(prefix, sizeof prefix, "print-%03d-", number);
        const std::filesystem::path file = folder_ / (prefix + FileSafe(form.Name()) + ".pdf");
        if (std::filesystem::exists(file)) continue;
        WriteFormPdf(form, file);
        return file;
    }
    throw UiError("the printer output folder " + folder_.string() + " is full");
}

}  // namespace korvane::ui
