/*
 * Holds the process-wide printer and prints a form through it. The printer handle is copied first,
 * so a replacement made during printing does not affect this print. On success a Print entry with
 * the printed path is logged; on any UiError an error naming the form is logged and the exception
 * is rethrown.
 */
#include "platform_ui/printer.h"

#include "platform_state_internal.h"
#include "platform_ui/form.h"
#include "platform_ui/ui_error.h"

namespace korvane::ui {

Printer::~Printer() = default;

void SetPrinter(std::shared_ptr<Printer> printer) {
    State().printer = std::move(printer);
}

std::filesystem::path PrintForm(const Form& form) {
    // Held for the whole print: the printer may be replaced meanwhile.
    const std::shared_ptr<Printer> printer = State().printer;
    try {
        // A missing printer is thrown inside the try, so it is logged through the same catch as a
        // failed print.
        if (!printer) throw UiError("no printer is set up");
        const std::filesystem::path printed = printer->Print(form);
        Log().Add(LogEntry{.kind = LogKind::Print, .form = form.Name(), .value = printed.string()},
                  &form);
        return printed;
    } catch (const UiError& error) {
        Log().AddError("printing form " + form.Name() + ": " + error.what(), &form);
        throw;
    }
}

}  // namespace korvane::ui
