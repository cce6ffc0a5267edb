#pragma once

#include <filesystem>
#include <memory>

namespace korvane::ui {

class Form;

// The printer of the desktop that the host runs on: the user-interface
// backend supplies one (the headless backend prints to PDF files).
class Printer {
  public:
    virtual ~Printer();
    // Prints the image of the form on one page and returns where the print
    // went; UiError when it cannot.
    virtual std::filesystem::path Print(const Form& form) = 0;
};

// The process's printer; none until the host sets one (and after setting
// null or ResetPlatform).
void SetPrinter(std::shared_ptr<Printer> printer);

// Prints the form on the process's printer and returns where the print
// went; the print is logged. UiError, also logged, when no printer is set or
// the printer fails.
std::filesystem::path PrintForm(const Form& form);

}  // namespace korvane::ui
