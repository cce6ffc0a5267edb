#pragma once

#include <filesystem>

namespace korvane::ui {

class Form;

// The default printer: it prints to PDF files in an output folder.
void SetPrinterOutputFolder(std::filesystem::path folder);
const std::filesystem::path& PrinterOutputFolder();

// Prints the image of the form on one page, as a new numbered file
// "print-001-Form1.pdf", ... in the output folder (created if missing), and
// returns the file's path; the print is logged. UiError when no output folder
// is set or the file cannot be written.
std::filesystem::path PrintForm(const Form& form);

}  // namespace korvane::ui
