#include "platform_ui/printer.h"

#include <cstdio>
#include <system_error>

#include "platform_state_internal.h"
#include "platform_ui/form.h"
#include "platform_ui/form_picture.h"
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

void SetPrinterOutputFolder(std::filesystem::path folder) {
    State().printerFolder = std::move(folder);
}

const std::filesystem::path& PrinterOutputFolder() {
    return State().printerFolder;
}

std::filesystem::path PrintForm(const Form& form) {
    const std::filesystem::path& folder = State().printerFolder;
    try {
        if (folder.empty()) {
            throw UiError("no printer output folder is set");
        }
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            throw UiError("cannot create the printer output folder " + folder.string() + ": " +
                          error.message());
        }
        // The next number whose file does not exist yet: earlier prints of
        // this or another session in the same folder are kept.
        for (int number = 1; number < 100000; ++number) {
            char prefix[32];
            std::snprintf(prefix, sizeof prefix, "print-%03d-", number);
            const std::filesystem::path file = folder / (prefix + FileSafe(form.Name()) + ".pdf");
            if (std::filesystem::exists(file)) continue;
            WriteFormPdf(form, file);
            Log().Add(LogEntry{.kind = LogKind::Print, .form = form.Name(), .value = file.string()},
                      &form);
            return file;
        }
        throw UiError("the printer output folder " + folder.string() + " is full");
    } catch (const UiError& error) {
        Log().AddError("printing form " + form.Name() + ": " + error.what(), &form);
        throw;
    }
}

}  // namespace korvane::ui
