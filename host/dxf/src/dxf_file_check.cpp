/*
 * Checks an ASCII DXF file before the reading library sees it. It reads the file whole and walks
 * its code/value line pairs. Anything malformed throws a DxfError, with a line number where one is
 * known. The Checker's position, line count and current group are shared by NextGroup, Structure,
 * Note and CloseEntity, and Run calls NextGroup then Structure until the EOF marker. Along the way
 * it cuts overlong string values with a warning. It also collects the handles of lightweight
 * polylines and counts entities the library does not read, per model space, paper space and block.
 * It returns the possibly cut text in CheckedDxf.
 */
#include "dxf_file_check.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string_view>

#include "host/dxf/dxf_error.h"

namespace korvane::host::dxf {

namespace {

// The first bytes of a binary DXF file.
constexpr std::string_view kBinarySentinel = "AutoCAD Binary DXF";

enum class ValueKind { String, Real, Integer };

// What a group code's value holds, from the DXF group code ranges; empty
// for a code no DXF file uses.
std::optional<ValueKind> KindOfCode(long long code) {
    struct Range {
        long long first;
        long long last;
        ValueKind kind;
    };
    static constexpr std::array<Range, 23> kRanges{{
        {0, 9, ValueKind::String},        {10, 59, ValueKind::Real},
        {60, 99, ValueKind::Integer},     {100, 102, ValueKind::String},
        {105, 105, ValueKind::String},    {110, 149, ValueKind::Real},
        {160, 179, ValueKind::Integer},   {210, 239, ValueKind::Real},
        {270, 299, ValueKind::Integer},   {300, 369, ValueKind::String},
        {370, 389, ValueKind::Integer},   {390, 399, ValueKind::String},
        {400, 409, ValueKind::Integer},   {410, 419, ValueKind::String},
        {420, 429, ValueKind::Integer},   {430, 439, ValueKind::String},
        {440, 459, ValueKind::Integer},   {460, 469, ValueKind::Real},
        {470, 481, ValueKind::String},    {999, 999, ValueKind::String},
        {1000, 1009, ValueKind::String},  {1010, 1059, ValueKind::Real},
        {1060, 1071, ValueKind::Integer},
    }};
    // The first range holding the code decides its kind. Codes in the gaps (103, 150, 200, 500,
    // anything negative or above 1071) give nothing.
    for (const Range& range : kRanges) {
        if (code >= range.first && code <= range.last) return range.kind;
    }
    return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
    // Only spaces and tabs count as blanks; a trailing carriage return has already been removed by
    // StripCr.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A handle as the import names it: upper case, without leading zeros.
std::string HandleText(std::string_view text) {
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    // One digit is always kept, so "000" becomes "0" and "0a1f" becomes "A1F".
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::optional<long long> ParseInteger(std::string_view text) {
    text = Trimmed(text);
    // from_chars does not take a leading '+', so one is dropped here: "+5" parses, "++5" does not.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text must be used up, so "12a" is refused. A value out of long long's
    // range fails through the error code.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool IsFiniteReal(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan"; isfinite refuses them, and a value too large for a
    // double fails through the error code.
    return !text.empty() && error == std::errc{} && end == text.data() + text.size() &&
           std::isfinite(value);
}

// The entity types the reading library reports through its callbacks.
const std::set<std::string, std::less<>>& ReadTypes() {
    // std::less<> allows lookup without building a std::string.
    static const std::set<std::string, std::less<>> kTypes = {
        "POINT",  "LINE",   "XLINE",  "RAY",       "POLYLINE", "LWPOLYLINE",
        "VERTEX", "SEQEND", "SPLINE", "ARC",       "CIRCLE",   "ELLIPSE",
        "INSERT", "TEXT",   "MTEXT",  "DIMENSION", "LEADER",   "HATCH",
        "ATTRIB", "IMAGE",  "TRACE",  "SOLID",     "3DFACE",   "ARCALIGNEDTEXT"};
    return kTypes;
}

// Counts that the library allocates by before it reads the items, with the
// group code of the items they count: an entity whose count promises more
// (or fewer) items than it holds is refused.
struct CountRule {
    std::string_view type;
    int countCode;
    int itemCode;
    std::string_view items;
};
// Each rule pairs a type's count group with the group code its items use, so an LWPOLYLINE's
// code-90 count is compared with its number of code-10 groups.
constexpr std::array<CountRule, 5> kCountRules{{
    {"LWPOLYLINE", 90, 10, "vertices"},
    {"SPLINE", 72, 40, "knots"},
    {"SPLINE", 73, 10, "control points"},
    {"SPLINE", 74, 11, "fit points"},
    {"LEADER", 76, 10, "vertices"},
}};

// One object (an entity, a table entry, ...) while its groups are read. The
// library reads an LWPOLYLINE wherever it stands, so its counts are checked in
// every section; the census counts only the entities of ENTITIES and BLOCKS.
struct OpenEntity {
    std::string type;
    std::string handle;
    // Line of the object's 0 group, where a count mismatch is reported.
    std::int64_t line = 0;
    // Whether the object belongs in the census of unread entities.
    bool counted = false;
    bool paperSpace = false;
    // Declared counts, by count group code.
    std::map<int, long long> counts;
    // Occurrences seen, by item group code.
    std::map<int, std::int64_t> items;
};

class Checker {
  public:
    // value_ and the cut offsets point into text_, which lives as long as the Checker.
    Checker(const std::filesystem::path& file, std::string text)
        : file_(file), text_(std::move(text)) {}

    CheckedDxf Run() {
        if (text_.empty()) Fail("is empty: it is not a DXF file");
        if (text_.starts_with(kBinarySentinel)) {
            Fail("is a binary DXF file; only ASCII DXF files can be read");
        }
        // Records whether the opening 999 comment starts with "dxflib".
        result_.fromLibraryWriter = Trimmed(FirstComment()).starts_with("dxflib");
        while (true) {
            // The loop ends only at the EOF marker, so running out of groups first means the file
            // was cut short.
            if (!NextGroup()) {
                Fail("is truncated: it ends at line " + std::to_string(line_) +
                     " without the EOF marker");
            }
            if (!Structure()) break;
        }
        // The text is copied only when something was cut; otherwise it is moved out as it is.
        result_.text = cuts_.empty() ? std::move(text_) : WithCuts();
        return std::move(result_);
    }

  private:
    [[noreturn]] void Fail(const std::string& problem, std::optional<std::int64_t> line = {}) {
        throw DxfError(file_, problem, line);
    }

    // The text of a 999 comment that opens the file, if any.
    std::string_view FirstComment() const {
        std::size_t end = text_.find('\n');
        // Only a 999 group on the very first line counts; otherwise there is no comment.
        if (end == std::string::npos || Trimmed(StripCr(text_.substr(0, end))) != "999") return {};
        const std::size_t next = text_.find('\n', end + 1);
        return StripCr(std::string_view(text_).substr(
            end + 1, next == std::string::npos ? std::string::npos : next - end - 1));
    }

    static std::string_view StripCr(std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }

    // The next line, or nothing at the end of the file.
    std::optional<std::string_view> NextLine() {
        if (pos_ >= text_.size()) return std::nullopt;
        const std::size_t end = text_.find('\n', pos_);
        const std::size_t stop = end == std::string::npos ? text_.size() : end;
        const std::string_view line = StripCr(std::string_view(text_).substr(pos_, stop - pos_));
        // pos_ moves past the newline, and line_ becomes the number of the line just returned,
        // counting from 1.
        pos_ = end == std::string::npos ? text_.size() : end + 1;
        ++line_;
        return line;
    }

    // The text with every overlong string value cut short.
    std::string WithCuts() const {
        std::string out;
        out.reserve(text_.size());
        std::size_t from = 0;
        for (const auto& [offset, length, kept] : cuts_) {
            // Each cut keeps bytes up to offset + kept and resumes at offset + length. A value of
            // 10 bytes at offset 100 with 6 kept drops bytes 106 to 109. Cuts are recorded in file
            // order, so `from` never passes the next offset.
            out.append(text_, from, offset + kept - from);
            from = offset + length;
        }
        out.append(text_, from);
        return out;
    }

    // Reads one group; false at the end of the file before a whole group.
    bool NextGroup() {
        const std::optional<std::string_view> codeLine = NextLine();
        if (!codeLine) return false;
        // Saved because reading the value line moves line_ on.
        const std::int64_t codeLineNumber = line_;
        // A long code line is refused before parsing, and its length appears in the message.
        if (codeLine->size() > kLongestLibraryLine) {
            Fail("a line of " + std::to_string(codeLine->size()) +
                     " characters stands where a group code belongs",
                 codeLineNumber);
        }
        const std::optional<long long> code = ParseInteger(*codeLine);
        const std::optional<ValueKind> kind = code ? KindOfCode(*code) : std::nullopt;
        if (!kind) {
            // A bad code before any SECTION means the file is not DXF at all, not a damaged one.
            if (!sawSection_) Fail("is not a DXF file: it does not begin with DXF groups");
            Fail("\"" + Shortened(*codeLine) + "\" is not a DXF group code", codeLineNumber);
        }
        const std::optional<std::string_view> value = NextLine();
        if (!value) {
            Fail("is truncated: group code " + std::to_string(*code) + " on line " +
                 std::to_string(codeLineNumber) + " has no value");
        }
        // The cast cannot lose anything: only codes 0 to 1071 have a kind.
        code_ = static_cast<int>(*code);
        value_ = *value;
        CheckValue(*kind);
        return true;
    }

    void CheckValue(ValueKind kind) {
        // Numeric values longer than the limit are refused, while strings are cut.
        if (kind != ValueKind::String && value_.size() > kLongestLibraryLine) {
            Fail("a value of " + std::to_string(value_.size()) +
                     " characters is too long for a number",
                 line_);
        }
        switch (kind) {
            case ValueKind::Real:
                if (!IsFiniteReal(value_)) {
                    Fail("\"" + Shortened(value_) + "\" is not a finite number (group code " +
                             std::to_string(code_) + ")",
                         line_);
                }
                return;
            case ValueKind::Integer:
                if (!ParseInteger(value_)) {
                    Fail("\"" + Shortened(value_) + "\" is not a whole number (group code " +
                             std::to_string(code_) + ")",
                         line_);
                }
                return;
            case ValueKind::String:
                if (value_.size() > kLongestLibraryLine) {
                    result_.warnings.push_back("line " + std::to_string(line_) + " holds " +
                                               std::to_string(value_.size()) +
                                               " characters; it was cut to " +
                                               std::to_string(kLongestLibraryLine));
                    // value_ views text_, so this difference is the value's byte offset in the
                    // file.
                    const auto offset = static_cast<std::size_t>(value_.data() - text_.data());
                    cuts_.push_back({offset, value_.size(),
                                     CutAtCharacter(value_, kLongestLibraryLine).size()});
                }
                return;
        }
    }

    // At most `limit` bytes, not splitting a UTF-8 sequence.
    static std::string_view CutAtCharacter(std::string_view text, std::size_t limit) {
        std::size_t cut = limit;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        return text.substr(0, cut);
    }

    static std::string Shortened(std::string_view text) {
        // Keeps the first 40 bytes and adds "..." for messages.
        return text.size() <= 40 ? std::string(text) : std::string(text.substr(0, 40)) + "...";
    }

    // Follows the sections, blocks and entities; false after the EOF marker.
    bool Structure() {
        // The trimmed value is used for comparisons; messages show value_ as it stands.
        const std::string_view value = Trimmed(value_);
        if (section_.empty()) {
            // Outside any section only comments, a SECTION or the EOF marker may appear.
            if (code_ == 999) return true;
            if (code_ == 0 && value == "EOF") return false;
            if (code_ == 0 && value == "SECTION") {
                sawSection_ = true;
                ExpectSectionName();
                return true;
            }
            if (!sawSection_) Fail("is not a DXF file: it does not begin with a SECTION");
            Fail("a SECTION or the EOF marker was expected, not \"" + Shortened(value_) + "\"",
                 line_);
        }
        // A group other than 0 belongs to the open object, and a code 2 right after BLOCK names
        // the block.
        if (code_ != 0) {
            if (entity_) Note();
            if (section_ == "BLOCKS" && awaitingBlockName_ && code_ == 2) {
                block_ = std::string(value);
                awaitingBlockName_ = false;
            }
            return true;
        }
        // SECTION or EOF inside a section means its ENDSEC is missing.
        if (value == "SECTION" || value == "EOF") {
            Fail("the section " + section_ + " is not closed by an ENDSEC before line " +
                     std::to_string(line_),
                 line_);
        }
        // Every 0 group ends the previous object, so its counts are checked before this group is
        // looked at.
        CloseEntity();
        if (value == "ENDSEC") {
            section_.clear();
            return true;
        }
        // The BLOCK header opens no object, so its groups skip Note.
        if (section_ == "BLOCKS" && value == "BLOCK") {
            awaitingBlockName_ = true;
            block_.clear();
            return true;
        }
        if (section_ == "BLOCKS" && value == "ENDBLK") {
            block_.clear();
            return true;
        }
        // Only ENTITIES and the contents of a named block join the census. A block whose name
        // never arrives leaves its entities uncounted.
        const bool counted =
            section_ == "ENTITIES" || (section_ == "BLOCKS" && !awaitingBlockName_);
        // Every other 0 group opens an object, table entries and VERTEX or SEQEND included, so the
        // counts of an LWPOLYLINE are checked in any section.
        entity_ = OpenEntity{std::string(value), {}, line_, counted, false, {}, {}};
        return true;
    }

    void ExpectSectionName() {
        // The group right after SECTION must be its name.
        if (!NextGroup() || code_ != 2) {
            Fail("a SECTION must be followed by its name (group code 2)", line_);
        }
        section_ = std::string(Trimmed(value_));
        if (section_.empty()) Fail("a SECTION has an empty name", line_);
    }

    // Records what the open entity's group says for the checks.
    void Note() {
        if (code_ == 67 && ParseInteger(value_) == 1) entity_->paperSpace = true;
        if (code_ == 5) entity_->handle = HandleText(Trimmed(value_));
        for (const CountRule& rule : kCountRules) {
            if (rule.type != entity_->type) continue;
            // Every count code here falls in 60–99, an integer range already checked by
            // CheckValue, so the parse cannot fail. A repeated count group replaces the earlier
            // one.
            if (code_ == rule.countCode) entity_->counts[rule.countCode] = *ParseInteger(value_);
            // For a SPLINE, code 40 counts knots, 10 control points and 11 fit points.
            if (code_ == rule.itemCode) ++entity_->items[rule.itemCode];
        }
    }

    void CloseEntity() {
        if (!entity_) return;
        const OpenEntity entity = std::move(*entity_);
        // The open object is cleared before any Fail, so the next object starts fresh.
        entity_.reset();
        for (const CountRule& rule : kCountRules) {
            if (rule.type != entity.type) continue;
            const auto declared = entity.counts.find(rule.countCode);
            const std::int64_t held = entity.items.contains(rule.itemCode)
                                          ? entity.items.at(rule.itemCode)
                                          : std::int64_t{0};
            // Only declared counts are checked. An LWPOLYLINE with 90 = 4 and three code-10 groups
            // fails at its first line.
            if (declared != entity.counts.end() && declared->second != held) {
                Fail("the " + entity.type + " that begins here declares " +
                         std::to_string(declared->second) + " " + std::string(rule.items) +
                         " but holds " + std::to_string(held),
                     entity.line);
            }
        }
        if (!entity.counted) return;
        // Handles of lightweight polylines are kept whether or not the census counts the type.
        if (entity.type == "LWPOLYLINE" && !entity.handle.empty()) {
            result_.lightweightPolylines.insert(entity.handle);
        }
        // Types the library reads are left out of the census.
        if (LibraryReadsEntity(entity.type)) return;
        if (section_ == "BLOCKS") {
            ++result_.unreadInBlocks[block_][entity.type];
        } else if (entity.paperSpace) {
            ++result_.unreadInPaperSpace[entity.type];
        } else {
            ++result_.unreadInModelSpace[entity.type];
        }
    }

    std::filesystem::path file_;
    std::string text_;
    // String values to cut: where they start, their length, what is kept.
    struct Cut {
        std::size_t offset;
        std::size_t length;
        std::size_t kept;
    };
    std::vector<Cut> cuts_;
    // Byte offset of the next unread line.
    std::size_t pos_ = 0;
    // Number of the last line read.
    std::int64_t line_ = 0;
    int code_ = 0;
    // The current value, a view into text_.
    std::string_view value_;
    std::string section_;
    std::string block_;
    bool awaitingBlockName_ = false;
    bool sawSection_ = false;
    // The object whose groups are being read, if any.
    std::optional<OpenEntity> entity_;
    CheckedDxf result_;
};

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // status() takes an error code, so a path that cannot be examined reads as missing.
    if (!std::filesystem::exists(status)) throw DxfError(file, "there is no such file");
    if (std::filesystem::is_directory(status)) throw DxfError(file, "is a folder, not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DxfError(file, std::string("cannot be opened: ") + std::strerror(errno));
    // The buffer is sized from the file's size, and a short read counts as failure.
    std::string text(std::filesystem::file_size(file, error), '\0');
    if (error || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        throw DxfError(file, "cannot be read");
    }
    return text;
}

}  // namespace

bool LibraryReadsEntity(const std::string& type) {
    // The match is exact and case-sensitive.
    return ReadTypes().contains(type);
}

CheckedDxf CheckDxfFile(const std::filesystem::path& file) {
    return Checker(file, ReadWholeFile(file)).Run();
}

}  // namespace korvane::host::dxf
