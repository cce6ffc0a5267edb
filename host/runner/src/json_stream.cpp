/*
 * Writes JSON bit by bit in the same layout as Json::dump with an indent of 2. levels_ holds one
 * entry per open object or array, recording whether it is an object and whether anything has been
 * written in it yet. afterKey_ marks that a key was just written and its value must follow on the
 * same line. Calls must nest, with a key before each value in an object and an End for each Begin.
 */
#include "json_stream.h"

#include <iterator>
#include <stdexcept>
#include <string>

namespace korvane::host::runner {

namespace {

constexpr unsigned kIndentStep = 2;

void Dump(std::ostream& out, const Json& value, std::size_t depth) {
    // The replace handler writes invalid UTF-8 as replacement characters. The current indent is
    // depth times 2, so at depth 2 a value's members start at 6 spaces.
    nlohmann::detail::serializer<Json> writer(nlohmann::detail::output_adapter<char>(out), ' ',
                                              Json::error_handler_t::replace);
    writer.dump(value, true, false, kIndentStep, static_cast<unsigned>(depth * kIndentStep));
}

}  // namespace

JsonStream::JsonStream(std::ostream& out, int depth) : out_(out), baseDepth_(depth) {}

void JsonStream::Indent(std::size_t depth) {
    out_ << std::string(depth * kIndentStep, ' ');
}

void JsonStream::BeforeItem() {
    // After a key, the value follows the ": " directly with no separator.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // A value outside every container is written with nothing before it.
    if (levels_.empty()) return;
    if (levels_.back().object) throw std::logic_error("a value in an object needs its key first");
    // The first item in a container gets only a newline, and later items get ",\n".
    out_ << (levels_.back().empty ? "\n" : ",\n");
    levels_.back().empty = false;
    Indent(static_cast<std::size_t>(baseDepth_) + levels_.size());
}

void JsonStream::BeginObject() {
    BeforeItem();
    out_ << '{';
    levels_.push_back({true, true});
}

void JsonStream::BeginArray() {
    BeforeItem();
    out_ << '[';
    levels_.push_back({false, true});
}

void JsonStream::End(char close) {
    const Level level = levels_.back();
    levels_.pop_back();
    // An empty container closes on its own line as "{}" or "[]", matching dump.
    if (!level.empty) {
        out_ << '\n';
        Indent(static_cast<std::size_t>(baseDepth_) + levels_.size());
    }
    out_ << close;
}

void JsonStream::EndObject() {
    End('}');
}

void JsonStream::EndArray() {
    End(']');
}

void JsonStream::Key(std::string_view key) {
    if (levels_.empty() || !levels_.back().object || afterKey_) {
        throw std::logic_error("a key stands only in an object, before its value");
    }
    out_ << (levels_.back().empty ? "\n" : ",\n");
    levels_.back().empty = false;
    // Inside one object with a base depth of 0, the key is indented 2 spaces.
    Indent(static_cast<std::size_t>(baseDepth_) + levels_.size());
    // The key is dumped as a JSON string so that it is escaped the same way dump escapes it.
    Dump(out_, Json(std::string(key)), 0);
    out_ << ": ";
    afterKey_ = true;
}

void JsonStream::Value(const Json& value) {
    BeforeItem();
    Dump(out_, value, static_cast<std::size_t>(baseDepth_) + levels_.size());
}

void JsonStream::Splice(std::istream& written) {
    BeforeItem();
    // The bytes are copied unchanged, so the indentation matches only if the part was written at
    // this place's depth.
    out_ << written.rdbuf();
}

}  // namespace korvane::host::runner
