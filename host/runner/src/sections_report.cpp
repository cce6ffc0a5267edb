/*
 * Finds the section results dialogs in the user-interface log and turns each into a report entry,
 * a CSV row and summary lines. SectionResultsCollector pairs each formClosed with the latest
 * unmatched formShown. For a closed form with AreaFull, Jxc and Units controls, ResultsOf reads
 * each value's caption, unit label and numeric tags into a {label, text, unitLabel, dialog, world}
 * object, and adds the angle and the principal moments I1 and I2 computed from Jxc, Jyc and Jxyc.
 * WriteResultsCsv writes the world values at full precision in kColumns order, and
 * PrintSectionResults prints the dialog texts grouped by kSummaryRows.
 */
#include "sections_report.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane::host::runner {

namespace {

// The dialog's values: the control of the value, the static text it stands
// by, the control of its unit label and the power of the length unit.
struct ValueRow {
    const char* name;
    const char* label;
    const char* unitLabel;
    int power;
};

// Each value control holds the dialog-unit number in its tag and the shown text in its caption,
// while its unit label control holds the world-unit number in its tag; this is how ResultsOf reads
// them.
constexpr std::array<ValueRow, 15> kValueRows{{
    {"xc", "xc", "Stxc", 1},
    {"yc", "yc", "Styc", 1},
    {"AreaFull", "A(Full)", "StAreaFull", 2},
    {"AreaHoles", "A(Holes)", "StAreaHoles", 2},
    {"Jxc", "Jxc", "StJxc", 4},
    {"Jyc", "Jyc", "StJyc", 4},
    {"Jxyc", "Jxyc", "StJxyc", 4},
    {"Jp", "Jp", "StJp", 4},
    {"kx", "Kx", "Stkx", 1},
    {"ky", "Ky", "Stky", 1},
    {"Zxc", "Zxc", "StZxc", 3},
    {"Zyc", "Zyc", "StZyc", 3},
    {"Zpc", "Zpc", "StZpc", 3},
    {"Jaxis", "Jaxis", "StJaxis", 4},
    {"Zaxis", "Zaxis", "StZaxis", 3},
}};

// Every value in the order the summary and results.csv give them, with the
// power of the length unit (the angle has none).
struct Column {
    const char* name;
    int power;
};

// kColumns adds I1, I2 and Angle to the dialog's rows; every name here must be a key of the values
// that ResultsOf builds, because WriteResultsCsv looks each one up with at().
constexpr std::array<Column, 18> kColumns{{
    {"xc", 1},
    {"yc", 1},
    {"AreaFull", 2},
    {"AreaHoles", 2},
    {"Jxc", 4},
    {"Jyc", 4},
    {"Jxyc", 4},
    {"Jp", 4},
    {"I1", 4},
    {"I2", 4},
    {"kx", 1},
    {"ky", 1},
    {"Zxc", 3},
    {"Zyc", 3},
    {"Zpc", 3},
    {"Angle", 0},
    {"Jaxis", 4},
    {"Zaxis", 3},
}};

// Returns the first control with this name, or null; the form must have a controls list, or at()
// throws.
const Json* FindControl(const Json& form, const std::string& name) {
    for (const Json& control : form.at("controls")) {
        if (control.value("name", std::string()) == name) return &control;
    }
    return nullptr;
}

// A missing control or a missing field reads as an empty string.
std::string ControlText(const Json& form, const std::string& name, const char* field) {
    const Json* control = FindControl(form, name);
    return control != nullptr ? control->value(field, std::string()) : std::string();
}

// A closed form counts as the results dialog because three of its controls are present, not
// because of its name.
bool IsResultsDialog(const Json& entry) {
    return entry.contains("controls") && FindControl(entry, "AreaFull") != nullptr &&
           FindControl(entry, "Jxc") != nullptr && FindControl(entry, "Units") != nullptr;
}

// A tag's number; nothing for an empty tag or one that is no number.
Json TagNumber(const Json& form, const std::string& name) {
    const std::string tag = ControlText(form, name, "tag");
    double value = 0;
    // from_chars must consume the whole tag: "12.5" gives 12.5, while "12.5 mm" stops early and ""
    // fails, and both of those give null.
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), value);
    if (tag.empty() || error != std::errc() || end != tag.data() + tag.size()) return nullptr;
    return value;
}

// Powers 0 and 1 add nothing: 1 gives "" and 4 gives "^4".
std::string PowerSuffix(int power) {
    return power > 1 ? "^" + std::to_string(power) : "";
}

// A value as the dialog writes one: a mantissa between 1 and 10 with four
// decimals and a separate power of ten.
std::pair<std::string, std::string> MantissaAndExponent(double value) {
    if (value == 0 || !std::isfinite(value)) {
        return {std::isfinite(value) ? "0.0000" : "n/a", "0"};
    }
    // For 1234.5, log10 is about 3.09, so the exponent is 3 and the mantissa is 1.2345.
    int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    double mantissa = value / std::pow(10.0, exponent);
    // Rounding to four decimals may carry into the next power of ten.
    if (std::round(std::abs(mantissa) * 1e4) >= 1e5) {
        mantissa /= 10;
        ++exponent;
    }
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.4f", mantissa);
    return {text.data(), std::to_string(exponent)};
}

// The principal moments of inertia, the larger first.
std::pair<double, double> PrincipalMoments(double jx, double jy, double jxy) {
    // The centre is the mean of Jx and Jy, and the radius comes from half their difference and the
    // product moment. Jx=4, Jy=2, Jxy=1 give mean 3 and radius sqrt(2), so I1 is about 4.414 and
    // I2 is about 1.586.
    const double mean = (jx + jy) / 2;
    const double radius = std::hypot((jx - jy) / 2, jxy);
    return {mean + radius, mean - radius};
}

Json PrincipalMoment(const char* label, const Json& dialog, const Json& world,
                     const std::string& unit) {
    Json value{{"label", label}};
    // Without a dialog value, the text is n/a and the unit label uses the 10^0 form.
    if (dialog.is_null()) {
        value["text"] = "n/a";
        value["unitLabel"] = "*10^0 " + unit + PowerSuffix(4);
    } else {
        // I1 and I2 are not read from the dialog's controls, so their text and unit label are
        // built here in the dialog's mantissa-and-power style from the computed value.
        const auto [mantissa, exponent] = MantissaAndExponent(dialog.get<double>());
        value["text"] = mantissa;
        value["unitLabel"] = "*10^" + exponent + " " + unit + PowerSuffix(4);
    }
    value["dialog"] = dialog;
    value["world"] = world;
    return value;
}

// I1 and I2 from the values' Jxc, Jyc and Jxyc in one unit ("dialog" or
// "world"); null where any of them is missing.
std::pair<Json, Json> PrincipalMomentsIn(const Json& values, const char* unit) {
    const Json& jx = values.at("Jxc").at(unit);
    const Json& jy = values.at("Jyc").at(unit);
    const Json& jxy = values.at("Jxyc").at(unit);
    if (jx.is_null() || jy.is_null() || jxy.is_null()) return {nullptr, nullptr};
    const auto [i1, i2] = PrincipalMoments(jx.get<double>(), jy.get<double>(), jxy.get<double>());
    return {i1, i2};
}

// Reads whitespace-separated whole numbers from the SectionNumber tag and stops at the first token
// that is not one: "1 3 x 4" gives 1, 3.
std::vector<int> SectionNumbers(const Json& form) {
    std::vector<int> numbers;
    std::istringstream tag(ControlText(form, "SectionNumber", "tag"));
    for (int n = 0; tag >> n;) numbers.push_back(n);
    return numbers;
}

// The entry keeps the step of the close, or else its phase. pictures holds the shown form's
// picture and then the closed form's, each only when present, and sectionCount is the length of
// the SectionNumber list.
Json ResultsOf(const Json& closed, const Json* opened) {
    Json entry = Json::object();
    if (closed.contains("step")) {
        entry["step"] = closed.at("step");
    } else {
        entry["phase"] = closed.at("phase");
    }
    entry["form"] = closed.value("form", std::string());
    Json pictures = Json::array();
    if (opened != nullptr && opened->contains("picture")) pictures.push_back(opened->at("picture"));
    if (closed.contains("picture")) pictures.push_back(closed.at("picture"));
    entry["pictures"] = std::move(pictures);
    entry["sections"] = SectionNumbers(closed);
    const Json* list = FindControl(closed, "SectionNumber");
    // A missing control or a missing list gives a count of 0.
    entry["sectionCount"] = list != nullptr ? list->value("list", Json::array()).size() : 0;
    const std::string unit = ControlText(closed, "Units", "text");
    entry["unit"] = unit;
    entry["drawingUnit"] = ControlText(closed, "Units", "tag");

    Json values = Json::object();
    for (const ValueRow& row : kValueRows) {
        values[row.name] = Json{{"label", row.label},
                                {"text", ControlText(closed, row.name, "caption")},
                                {"unitLabel", ControlText(closed, row.unitLabel, "caption")},
                                {"dialog", TagNumber(closed, row.name)},
                                {"world", TagNumber(closed, row.unitLabel)}};
    }
    // The angle has no unit label control, so both its dialog and world values are the Angle tag,
    // in degrees.
    const Json degrees = TagNumber(closed, "Angle");
    values["Angle"] = Json{{"label", "Angle"},
                           {"text", ControlText(closed, "Angle", "caption")},
                           {"unitLabel", "deg."},
                           {"dialog", degrees},
                           {"world", degrees}};
    // I1 and I2 are computed separately in each unit from that unit's own moments, not converted
    // from one unit to the other.
    const auto [i1, i2] = PrincipalMomentsIn(values, "dialog");
    const auto [i1World, i2World] = PrincipalMomentsIn(values, "world");
    values["I1"] = PrincipalMoment("I1", i1, i1World, unit);
    values["I2"] = PrincipalMoment("I2", i2, i2World, unit);
    entry["values"] = std::move(values);
    return entry;
}

// A number at full precision: the shortest text that reads back to it.
std::string ExactText(const Json& number) {
    // Null becomes an empty CSV field; otherwise to_chars gives the shortest text that reads back
    // exactly, so 0.1 prints as "0.1".
    if (number.is_null()) return "";
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), number.get<double>());
    return std::string(text.data(), end.ptr);
}

// Only fields holding a comma, a quote or a newline are quoted, with each quote doubled: a"b,c
// becomes "a""b,c".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string When(const Json& entry) {
    return entry.contains("step") ? "step " + std::to_string(entry.at("step").get<int>())
                                  : entry.at("phase").get<std::string>();
}

// When every listed section is chosen the text is "all N sections combined", and one chosen
// section reads as "section 2 of 3".
std::string ShownSections(const Json& entry) {
    const std::vector<int> numbers = entry.at("sections").get<std::vector<int>>();
    const auto count = entry.at("sectionCount").get<std::size_t>();
    if (numbers.empty()) return "no section";
    if (numbers.size() == 1) {
        return "section " + std::to_string(numbers[0]) + " of " + std::to_string(count);
    }
    if (numbers.size() == count) return "all " + std::to_string(count) + " sections combined";
    std::string list;
    for (int n : numbers) list += (list.empty() ? "" : ", ") + std::to_string(n);
    return "sections " + list + " combined";
}

// Longer text is left whole, so a wide value pushes the later columns to the right.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// The rows of the summary's block: the dialog's groups, with the principal
// moments beside the polar one.
constexpr std::array<std::array<const char*, 3>, 7> kSummaryRows{{
    {"xc", "yc", "Angle"},
    {"AreaFull", "AreaHoles", nullptr},
    {"Jxc", "Jyc", "Jxyc"},
    {"Jp", "I1", "I2"},
    {"kx", "ky", nullptr},
    {"Zxc", "Zyc", "Zpc"},
    {"Jaxis", "Zaxis", nullptr},
}};

// Widths of the summary's columns: a label ("A(Holes)"), and a value with
// its unit label ("1.0667 *10^1 mm^4").
constexpr std::size_t kLabelWidth = 8;
constexpr std::size_t kValueWidth = 21;

}  // namespace

// Forms are matched like brackets: a close pairs with the most recent show still open, so nested
// forms pair correctly, and a close with no open show gets no picture from one.
void SectionResultsCollector::Next(const Json& entry) {
    const std::string event = entry.value("event", std::string());
    if (event == "formShown") {
        open_.push_back(entry);
    } else if (event == "formClosed") {
        std::optional<Json> opened;
        if (!open_.empty()) {
            opened = std::move(open_.back());
            open_.pop_back();
        }
        // Only results dialogs are kept, but every close pops its show so that later pairs stay
        // aligned.
        if (IsResultsDialog(entry))
            sections_.push_back(ResultsOf(entry, opened ? &*opened : nullptr));
    }
}

Json SectionResults(const Json& userInterface) {
    SectionResultsCollector collector;
    for (const Json& entry : userInterface) collector.Next(entry);
    return collector.Sections();
}

void WriteResultsCsv(const Json& sections, const std::filesystem::path& file) {
    // When every entry shares one drawing unit, its name goes into the headers; mixed units, or no
    // entries at all, give the words "drawing unit".
    std::set<std::string> units;
    for (const Json& entry : sections) units.insert(entry.at("drawingUnit").get<std::string>());
    const std::string unit = units.size() == 1 ? *units.begin() : std::string("drawing unit");

    std::ofstream csv(file);
    csv << "dialog,when,sections,dialog unit,drawing unit";
    for (const Column& column : kColumns) {
        // Headers take the labels of the first entry, or the bare column names when there is no
        // entry; with unit mm, AreaFull heads its column as "A(Full) (mm^2)".
        const std::string label =
            sections.empty()
                ? column.name
                : sections.front().at("values").at(column.name).at("label").get<std::string>();
        // Angle has power 0 and is labelled deg, and power 1 adds no suffix.
        const std::string columnUnit = column.power == 0 ? "deg" : unit + PowerSuffix(column.power);
        csv << "," << CsvField(label + " (" + columnUnit + ")");
    }
    csv << "\n";
    std::size_t number = 0;
    for (const Json& entry : sections) {
        std::string numbers;
        for (int n : entry.at("sections").get<std::vector<int>>()) {
            numbers += (numbers.empty() ? "" : " ") + std::to_string(n);
        }
        // The first column numbers the dialogs from 1; section numbers are joined with spaces, so
        // that field never needs quoting.
        csv << ++number << "," << CsvField(When(entry)) << "," << CsvField(numbers) << ","
            << CsvField(entry.at("unit").get<std::string>()) << ","
            << CsvField(entry.at("drawingUnit").get<std::string>());
        for (const Column& column : kColumns) {
            csv << "," << ExactText(entry.at("values").at(column.name).at("world"));
        }
        csv << "\n";
    }
    // The stream's state is checked once after all the rows, so a failed write raises one error
    // that names the file.
    if (!csv) throw std::runtime_error(file.string() + " could not be written");
}

void PrintSectionResults(const Json& sections, std::ostream& out) {
    // An empty list prints nothing, not even the heading.
    if (sections.empty()) return;
    out << "  section results: " << sections.size() << " (as each dialog was closed)\n";
    for (const Json& entry : sections) {
        out << "    [" << When(entry) << "] " << entry.at("form").get<std::string>() << ": "
            << ShownSections(entry) << ", in " << entry.at("unit").get<std::string>() << "\n";
        const Json& values = entry.at("values");
        for (const auto& row : kSummaryRows) {
            // The axis values only when the section was computed about one.
            if (std::string(row[0]) == "Jaxis" && values.at("Jaxis").at("dialog").is_null()) {
                continue;
            }
            std::string line = "     ";
            for (const char* name : row) {
                if (name == nullptr) continue;
                const Json& value = values.at(name);
                const std::string unitLabel = value.at("unitLabel").get<std::string>();
                std::string shown = value.at("text").get<std::string>();
                // The angle's text is shown without its "deg." unit label.
                if (std::string(name) != "Angle") shown += " " + unitLabel;
                line += " " + Padded(value.at("label").get<std::string>(), kLabelWidth) + " = " +
                        Padded(shown, kValueWidth);
            }
            while (!line.empty() && line.back() == ' ') line.pop_back();
            // The padding after the last value has already been trimmed from the line.
            out << line << "\n";
        }
    }
}

}  // namespace korvane::host::runner
