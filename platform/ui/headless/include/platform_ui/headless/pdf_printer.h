#pragma once

#include <filesystem>

#include "platform_ui/printer.h"

namespace korvane::ui {

// The headless printer: each print is one A4 PDF page with the form's image,
// a new numbered file "print-001-Form1.pdf", "print-002-...", in the output
// folder (created when missing). Earlier prints in the folder are never
// overwritten. UiError when the folder or the file cannot be written.
class PdfPrinter final : public Printer {
  public:
    explicit PdfPrinter(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path Print(const Form& form) override;

  private:
    std::filesystem::path folder_;
};

}  // namespace korvane::ui
