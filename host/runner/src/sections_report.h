#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "host/runner/session.h"

namespace korvane::host::runner {

// The section tool's results as the session's user saw them: one entry per
// showing of its results dialog (the form with the value labels "AreaFull",
// "Jxc", ... and the unit list "Units"), read from the form as it was
// closed, after the script's answers. The dialog keeps every value
// unrounded behind its display, in the controls' tags, so the numbers here
// are those its display was rounded from.
//
// One entry of the report's "sections":
//   {"step": 3, "form": "Form1", "pictures": [opened, closed],
//    "sections": [1, 2] (the numbers on show), "sectionCount": 2,
//    "unit": "mm" (the dialog's), "drawingUnit": "in",
//    "values": {"xc": {"label": "xc", "text": "1.0160",
//                      "unitLabel": "*10^2 mm", "dialog": 101.6, "world": 4},
//               ..., "I1": {...}, "I2": {...}}}
// "dialog" is in the dialog's unit, "world" in the drawing's; both are null
// for a value the dialog does not give ("n/a", Jaxis and Zaxis without an
// axis). "Angle" is in degrees. I1 and I2, the principal moments, are
// computed here from Jxc, Jyc and Jxyc and written as the dialog writes its
// values.
Json SectionResults(const Json& userInterface);

// The same, from the log's entries one at a time in order, for a log that
// is not held as one tree: it keeps only the forms still open.
class SectionResultsCollector {
  public:
    void Next(const Json& entry);
    const Json& Sections() const { return sections_; }

  private:
    std::vector<Json> open_;
    Json sections_ = Json::array();
};

// DIR/results.csv: one row per entry, the values at full precision in the
// drawing's unit, so that each column holds one unit whatever unit each
// dialog was switched to. The columns name their units ("A(Full) (in^2)")
// when every row has the same drawing unit, else the power of the row's
// "drawing unit" ("(drawing unit^2)").
void WriteResultsCsv(const Json& sections, const std::filesystem::path& file);

// The summary's lines: one block per entry, the values as the dialog showed
// them, in aligned columns, with I1 and I2.
void PrintSectionResults(const Json& sections, std::ostream& out);

}  // namespace korvane::host::runner
