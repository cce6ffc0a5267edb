#include "session_json.h"

#include <gtest/gtest.h>

#include "session_file.h"

namespace korvane::host::runner {
namespace {

constexpr const char* kSession = R"({
  "graphics": [
    {"kind": "line", "ref": "a", "from": [0, 0], "to": [1e-05, 2]},
    {"kind": "group", "children": [{"kind": "point", "at": [0.1, 0.2]}]}
  ],
  "steps": [{"do": "select", "graphics": ["a"]}]
})";

// The top-level graphics are kept as text while the file is read; nothing
// else is, not even a list of the same name deeper down.
TEST(SessionJson, KeepsTopLevelGraphicsAsTextThatReadsBackTheSame) {
    const Json plain = Json::parse(kSession);
    const Json read = ParseSessionJson(kSession, "s.json");
    ASSERT_EQ(read.at("graphics").size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(read.at("graphics")[i].is_binary()) << i;
        EXPECT_EQ(Expanded(read.at("graphics")[i]), plain.at("graphics")[i]) << i;
    }
    EXPECT_EQ(read.at("steps"), plain.at("steps"));
}

// Read from the file or given as a plain document, a session describes the
// same graphics.
TEST(SessionJson, GraphicsParseTheSameFromTextAndFromATree) {
    const Session fromText = ParseSession(ParseSessionJson(kSession, "s.json"));
    const Session fromTree = ParseSession(Json::parse(kSession));
    ASSERT_EQ(fromText.graphics.size(), 2u);
    ASSERT_EQ(fromTree.graphics.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(fromText.graphics[i].label, fromTree.graphics[i].label);
        EXPECT_EQ(Json::parse(fromText.graphics[i].fields),
                  Json::parse(fromTree.graphics[i].fields));
    }
    EXPECT_EQ(Json::parse(fromText.graphics[0].fields).at("to")[0].get<double>(), 1e-05);
    ASSERT_EQ(fromText.graphics[1].children.size(), 1u);
    EXPECT_EQ(fromText.graphics[1].children[0].label, "graphic 2.1 (point)");
    EXPECT_FALSE(Json::parse(fromText.graphics[1].fields).contains("children"));
}

}  // namespace
}  // namespace korvane::host::runner
