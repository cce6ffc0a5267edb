#include "session_json.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "json_fields.h"

namespace korvane::host::runner {

namespace {

namespace fs = std::filesystem;

// Characters for the JSON parser that remember how far it has read, so that
// what the reader finds itself (too deep a nesting, a repeated key) is
// placed in the text like the parser's own errors.
class CountingIterator {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, std::size_t* read) : at_(at), read_(read) {}

    reference operator*() const { return *at_; }
    CountingIterator& operator++() {
        ++at_;
        ++*read_;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

  private:
    const char* at_;
    std::size_t* read_;
};

// "line 3, column 14" of the last of the first `read` characters, where the
// parser stood (its own messages count the same way).
std::string PlaceIn(const std::string& text, std::size_t read) {
    const std::size_t end = std::min(read, text.size());
    const std::size_t last = end > 0 ? end - 1 : 0;
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < last; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(last - lineStart + 1);
}

// The parser's message without its exception code and its own place, which
// the reader gives in the file's terms.
std::string ParserReason(const std::string& what) {
    std::string reason = what;
    if (const std::size_t code = reason.find("] ");
        reason.rfind("[json.exception.", 0) == 0 && code != std::string::npos) {
        reason.erase(0, code + 2);
    }
    if (reason.rfind("parse error", 0) == 0) {
        if (const std::size_t colon = reason.find(": "); colon != std::string::npos) {
            reason.erase(0, colon + 2);
        }
    }
    return reason;
}

// Builds the document as the parser reports it, with the session's limits.
// A problem stops the parse (false) and leaves its reason and offset.
class SessionSax {
  public:
    explicit SessionSax(const std::size_t& read) : read_(read) {}

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) {
        return Put(Json(value));
    }
    bool string(Json::string_t& value) { return Put(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t /*size*/) {
        if (!Deeper()) return false;
        open_.push_back(Slot(Json::object()));
        keys_.emplace_back();
        return true;
    }
    bool key(Json::string_t& name) {
        if (!keys_.back().insert(name).second) {
            return Fail("the key " + Quote(name) + " is given twice in one object");
        }
        key_ = std::move(name);
        return true;
    }
    bool end_object() {
        open_.pop_back();
        keys_.pop_back();
        CompactIfGraphic();
        return true;
    }
    bool start_array(std::size_t /*size*/) {
        if (!Deeper()) return false;
        const bool graphics = open_.size() == 1 && key_ == "graphics";
        open_.push_back(Slot(Json::array()));
        if (graphics) graphics_ = open_.back();
        return true;
    }
    bool end_array() {
        open_.pop_back();
        CompactIfGraphic();
        return true;
    }
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) {
        failedAt_ = position;
        reason_ = error.id == kNumberOverflow ? "the number " + token + " is out of range"
                                              : "not valid JSON: " + ParserReason(error.what());
        return false;
    }

    Json& Document() { return document_; }
    const std::string& Reason() const { return reason_; }
    std::size_t FailedAt() const { return failedAt_; }

  private:
    // nlohmann's code for a number too large for a double.
    static constexpr int kNumberOverflow = 406;

    bool Fail(std::string reason) {
        failedAt_ = read_;
        reason_ = std::move(reason);
        return false;
    }
    bool Deeper() {
        if (static_cast<int>(open_.size()) < kMaxSessionNesting) return true;
        return Fail("too deeply nested: objects and lists nest at most " +
                    std::to_string(kMaxSessionNesting) + " levels deep");
    }
    // The new value's place: the document, the next item of the open list or
    // the member of the open object under the key just read. Open values
    // stay where they are while values go into them, since only the
    // innermost open value grows.
    Json* Slot(Json value) {
        if (open_.empty()) {
            document_ = std::move(value);
            return &document_;
        }
        Json& container = *open_.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        // The key is known to be new: appended without the ordered map's
        // search, which would make a large object cost its size squared.
        auto& members = container.get_ref<Json::object_t&>();
        members.Container::emplace_back(std::move(key_), std::move(value));
        return &members.Container::back().second;
    }
    bool Put(Json value) {
        Slot(std::move(value));
        return true;
    }
    // A value just closed in the top-level "graphics" list becomes its text.
    void CompactIfGraphic() {
        if (graphics_ == nullptr || open_.size() != 2 || open_.back() != graphics_) return;
        graphics_->back() = CompactJson(graphics_->back());
    }

    const std::size_t& read_;
    Json document_;
    std::vector<Json*> open_;
    // The top-level "graphics" list once it is open.
    Json* graphics_ = nullptr;
    std::vector<std::unordered_set<std::string>> keys_;
    std::string key_;
    std::string reason_;
    std::size_t failedAt_ = 0;
};

}  // namespace

Json ReadSessionJson(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        throw SessionError(file.string() + ": there is no such session file");
    }
    // Read straight into a string of the file's size: no growing buffer and
    // copy of a large session beside the text.
    std::ifstream stream(file, std::ios::binary);
    const std::uintmax_t size = fs::file_size(file, error);
    std::string text(error ? 0 : static_cast<std::size_t>(size), '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (error || !stream || stream.gcount() != static_cast<std::streamsize>(text.size())) {
        throw SessionError(file.string() + ": the session file cannot be read");
    }
    return ParseSessionJson(text, file.string());
}

Json ParseSessionJson(const std::string& text, const std::string& source) {
    std::size_t read = 0;
    SessionSax sax(read);
    const CountingIterator first(text.data(), &read);
    const CountingIterator last(text.data() + text.size(), &read);
    if (!Json::sax_parse(first, last, &sax)) {
        throw SessionError(source + ": " + PlaceIn(text, sax.FailedAt()) + ": " + sax.Reason());
    }
    return std::move(sax.Document());
}

}  // namespace korvane::host::runner
