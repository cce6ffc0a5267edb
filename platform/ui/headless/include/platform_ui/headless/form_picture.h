#pragma once

#include <filesystem>

namespace korvane::ui {

class Form;

// Pictures of a form as it looks now: caption bar, frames, controls with
// their texts, pictures of line and shape pieces, disabled controls greyed.
// UiError when the file cannot be written.
void WriteFormPng(const Form& form, const std::filesystem::path& file);
void WriteFormSvg(const Form& form, const std::filesystem::path& file);
// One A4 page with the form's image at the top, scaled down if it would not
// fit (the printer's output).
void WriteFormPdf(const Form& form, const std::filesystem::path& file);

}  // namespace korvane::ui
