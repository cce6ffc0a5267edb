/*
 * Checks that JsonStream, fed a document piece by piece, writes exactly the text the JSON
 * library's own dump gives with a two-space indent and invalid UTF-8 replaced. Each document is
 * also placed under a key of an enclosing object in three ways: written piece by piece, passed as
 * one whole value, and written on its own at depth 1 then spliced in. All three must match the
 * dump of that enclosing object. Two further tests cover text that is not UTF-8 and a key or value
 * given where the stream's current container does not allow it.
 */
#include "json_stream.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace korvane::host::runner {
namespace {

// Writes a document through the stream piece by piece: containers opened
// and closed, keys named, only scalars written whole.
void WritePieces(JsonStream& out, const Json& value) {
    // Recurses so the stream sees the Begin, Key and End calls of every container; only scalars
    // ever reach Value.
    if (value.is_object()) {
        out.BeginObject();
        for (const auto& [key, member] : value.items()) {
            out.Key(key);
            WritePieces(out, member);
        }
        out.EndObject();
    } else if (value.is_array()) {
        out.BeginArray();
        for (const Json& item : value) WritePieces(out, item);
        out.EndArray();
    } else {
        out.Value(value);
    }
}

std::string Dumped(const Json& value) {
    // Indent 2 with spaces, non-ASCII text left unescaped and invalid UTF-8 replaced by U+FFFD:
    // the layout JsonStream must reproduce byte for byte.
    return value.dump(2, ' ', false, Json::error_handler_t::replace);
}

class JsonStreamLayout : public ::testing::TestWithParam<const char*> {};

TEST_P(JsonStreamLayout, IsTheLayoutOfTheWholeDocument) {
    Json document = Json::parse(GetParam());
    std::ostringstream pieces;
    JsonStream piecewise(pieces);
    WritePieces(piecewise, document);
    EXPECT_EQ(pieces.str(), Dumped(document));

    // Under a key of an enclosing object, whole or as a part written on its
    // own at that depth and spliced in.
    const Json enclosing{{"before", 1}, {"part", document}, {"after", Json::array()}};
    std::ostringstream whole;
    JsonStream wholeOut(whole);
    wholeOut.BeginObject();
    wholeOut.Key("before");
    wholeOut.Value(1);
    wholeOut.Key("part");
    wholeOut.Value(document);
    wholeOut.Key("after");
    wholeOut.BeginArray();
    wholeOut.EndArray();
    wholeOut.EndObject();
    EXPECT_EQ(whole.str(), Dumped(enclosing));

    std::stringstream part;
    // The 1 gives the part the depth it will have under "part", so its indentation already fits
    // where Splice puts it.
    JsonStream partOut(part, 1);
    WritePieces(partOut, document);
    std::ostringstream spliced;
    JsonStream splicedOut(spliced);
    splicedOut.BeginObject();
    splicedOut.Key("before");
    splicedOut.Value(1);
    splicedOut.Key("part");
    splicedOut.Splice(part);
    splicedOut.Key("after");
    splicedOut.Value(Json::array());
    splicedOut.EndObject();
    EXPECT_EQ(spliced.str(), Dumped(enclosing));
}

INSTANTIATE_TEST_SUITE_P(
    Documents, JsonStreamLayout,
    ::testing::Values(R"({})", R"([])", R"(0)", R"("text")", R"({"a": {}, "b": [], "c": [[], {}]})",
                      R"([1, -0.0, 1e-05, 123456789012, 18446744073709551615, 0.1, true, null])",
                      R"({"quote \" and \\ and \n": "tab\t and \u00e9 and \u0001"})",
                      R"([{"id": 1, "vertices": [{"x": 0.5, "y": -2, "z": 0}]}, {"id": 2}])",
                      R"({"deep": [[[{"deeper": [[{}]]}]]]})"));

TEST(JsonStream, WritesTextThatIsNotUtf8WithReplacementCharacters) {
    // The literal is split so the b is not read as a further hex digit of \xff. The same split in
    // the expected text keeps the b out of \xbd.
    const Json value = std::string(
        "a\xff"
        "b");
    std::ostringstream out;
    JsonStream stream(out);
    stream.Value(value);
    // EF BF BD is U+FFFD in UTF-8, put in place of the invalid byte.
    EXPECT_EQ(out.str(),
              "\"a\xef\xbf\xbd"
              "b\"");
}

TEST(JsonStream, RefusesAValueWithoutItsKeyAndAKeyOutsideAnObject) {
    std::ostringstream out;
    JsonStream inObject(out);
    inObject.BeginObject();
    // Both streams write to the same ostringstream; only the thrown logic_error is checked, not
    // what reached the text.
    EXPECT_THROW(inObject.Value(1), std::logic_error);
    JsonStream inArray(out);
    inArray.BeginArray();
    EXPECT_THROW(inArray.Key("a"), std::logic_error);
}

}  // namespace
}  // namespace korvane::host::runner
