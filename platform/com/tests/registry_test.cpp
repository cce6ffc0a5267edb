/*
 * Tests Registry, a table of entries that each hold a ProgID, a class identifier and a module
 * path, kept in memory or backed by a JSON file. An entry is found by ProgID, compared without
 * case, or by class identifier, and registering either again replaces the old entry. A bad entry,
 * batch or file is rejected with a message and leaves the registry and its file as they were. A
 * failed write undoes the change, and UseFile loads the file's entries while UseMemory detaches
 * from it.
 */
#include "platform/com/registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/com/component_error.h"
#include "scratch_dir.h"

namespace korvane::platform {
namespace {

using ::testing::HasSubstr;

// Two identifiers that differ only in their last byte, enough to be distinct classes.
const Guid kFirst{0x11111111, 0x2222, 0x3333, {1, 2, 3, 4, 5, 6, 7, 8}};
const Guid kSecond{0x11111111, 0x2222, 0x3333, {1, 2, 3, 4, 5, 6, 7, 9}};

TEST(Registry, FileBackedEntriesSurviveReopening) {
    ScratchDir dir;
    const auto file = dir / "registry.json";
    {
        // Register writes the file itself, as the write-failure test shows, so this object going
        // out of scope loses nothing.
        Registry registry(file);
        registry.Register({"Pier.Deflection", kFirst, "/opt/korvane/Pier.so"});
        registry.Register({"Tessil.PierLoad", kSecond, "/opt/korvane/Tessil.so"});
    }
    {
        Registry reopened(file);
        EXPECT_EQ(reopened.Entries().size(), 2u);
        const auto pier = reopened.FindByProgId("Pier.Deflection");
        ASSERT_TRUE(pier);
        EXPECT_EQ(pier->clsid, kFirst);
        EXPECT_EQ(pier->module, "/opt/korvane/Pier.so");
        EXPECT_EQ(reopened.FindByClassId(kSecond)->progId, "Tessil.PierLoad");

        // The Unregister calls report whether an entry was removed.
        EXPECT_TRUE(reopened.UnregisterProgId("Pier.Deflection"));
        EXPECT_TRUE(reopened.UnregisterClass(kSecond));
        EXPECT_FALSE(reopened.UnregisterClass(kSecond)) << "a second removal finds nothing";
    }
    Registry emptied(file);
    EXPECT_TRUE(emptied.Entries().empty());
    // Only the registry itself is left in the folder: no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(Registry, AProgIdOrClassIdentifierNamesOneEntry) {
    // A default-constructed Registry is memory-only.
    Registry registry;
    registry.Register({"Probe.Old", kFirst, "/m/Old.so"});
    // The same class under a new ProgID: the old ProgID no longer resolves.
    registry.Register({"Probe.New", kFirst, "/m/New.so"});
    EXPECT_FALSE(registry.FindByProgId("Probe.Old"));
    EXPECT_EQ(registry.FindByClassId(kFirst)->progId, "Probe.New");
    // The same ProgID for another class: the old class no longer resolves.
    registry.Register({"Probe.New", kSecond, "/m/New.so"});
    // Replacing by ProgID dropped the kFirst entry, leaving only the new one.
    EXPECT_FALSE(registry.FindByClassId(kFirst));
    EXPECT_EQ(registry.Entries().size(), 1u);
}

TEST(Registry, ProgIdsIgnoreCaseAndKeepTheirSpelling) {
    Registry registry;
    registry.Register({"Pier.Deflection", kFirst, "/m/Pier.so"});
    ASSERT_TRUE(registry.FindByProgId("PIER.deflection"));
    EXPECT_EQ(registry.FindByProgId("PIER.deflection")->progId, "Pier.Deflection");
    // Registering the same ProgID spelled in another case replaces the entry rather than adding
    // one.
    registry.Register({"pier.deflection", kFirst, "/m/Pier.so"});
    EXPECT_EQ(registry.Entries().size(), 1u);
    // Removal also matches the ProgID without case.
    EXPECT_TRUE(registry.UnregisterProgId("PIER.DEFLECTION"));
}

TEST(Registry, ModulePathsAreStoredAbsolute) {
    Registry registry;
    registry.Register({"Probe.Relative", kFirst, "components/../components/Probe.so"});
    // The relative path is made absolute against the working directory and its .. step is removed.
    EXPECT_EQ(registry.FindByProgId("Probe.Relative")->module,
              std::filesystem::current_path() / "components/Probe.so");
}

// entries is registered as one batch; message is a substring the error must hold.
struct BadEntryCase {
    const char* name;
    std::vector<RegistryEntry> entries;
    const char* message;
};

void PrintTo(const BadEntryCase& c, std::ostream* os) {
    *os << c.name;
}

class RegistryRejects : public ::testing::TestWithParam<BadEntryCase> {};

TEST_P(RegistryRejects, AndKeepsWhatItHad) {
    ScratchDir dir;
    Registry registry(dir / "registry.json");
    registry.Register({"Probe.Kept", kSecond, "/m/Kept.so"});
    // The file's text before the bad call, to prove that the failed Register wrote nothing.
    const std::string before = ReadText(dir / "registry.json");

    try {
        // The vector overload registers a batch: all rows or none.
        registry.Register(GetParam().entries);
        FAIL() << "registered a bad entry";
    } catch (const ComponentError& e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().message));
    }
    ASSERT_EQ(registry.Entries().size(), 1u);
    EXPECT_EQ(registry.Entries()[0].progId, "Probe.Kept");
    EXPECT_EQ(ReadText(dir / "registry.json"), before);
}

// Each case breaks one rule: an empty ProgID, a space in the ProgID, a nil class identifier, an
// empty module path, a bad row among good ones, or two rows whose ProgIDs differ only in case.
INSTANTIATE_TEST_SUITE_P(
    BadEntries, RegistryRejects,
    ::testing::Values(
        BadEntryCase{"EmptyProgId", {{"", kFirst, "/m/A.so"}}, "is not a ProgID"},
        BadEntryCase{"ProgIdWithSpace", {{"Probe .A", kFirst, "/m/A.so"}}, "\"Probe .A\""},
        BadEntryCase{"NilClassId", {{"Probe.A", Guid{}, "/m/A.so"}}, "nil class identifier"},
        BadEntryCase{"NoModule", {{"Probe.A", kFirst, ""}}, "names no module"},
        // One bad row of a batch leaves the good rows out too.
        BadEntryCase{"BatchWithOneBadRow",
                     {{"Probe.A", kFirst, "/m/A.so"}, {"", kSecond, "/m/B.so"}},
                     "is not a ProgID"},
        BadEntryCase{"BatchThatCollides",
                     {{"Probe.A", kFirst, "/m/A.so"}, {"probe.a", kSecond, "/m/B.so"}},
                     "share a ProgID or class identifier"}),
    [](const auto& row) { return std::string(row.param.name); });

// text is written as the registry file; message is a substring the error must hold.
struct BadFileCase {
    const char* name;
    const char* text;
    const char* message;
};

void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.name;
}

class RegistryFileRejected : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(RegistryFileRejected, WithoutTouchingIt) {
    ScratchDir dir;
    const auto file = dir.Write("registry.json", GetParam().text);
    // Starts in memory with one entry, which must survive the failed switch.
    Registry registry;
    registry.Register({"Probe.InMemory", kFirst, "/m/A.so"});
    try {
        registry.UseFile(file);
        FAIL() << "opened a broken registry";
    } catch (const ComponentError& e) {
        EXPECT_THAT(e.what(), HasSubstr(file.string()));
        EXPECT_THAT(e.what(), HasSubstr(GetParam().message));
    }
    EXPECT_FALSE(registry.File()) << "the registry stays in memory";
    EXPECT_TRUE(registry.FindByProgId("Probe.InMemory"));
    EXPECT_EQ(ReadText(file), GetParam().text);
}

// The class index in the MissingField message counts from 0, and a duplicate ProgID within the
// file is refused like a colliding batch.
INSTANTIATE_TEST_SUITE_P(
    BrokenFiles, RegistryFileRejected,
    ::testing::Values(
        BadFileCase{"NotJson", "{\"classes\": [", "is not valid JSON"},
        BadFileCase{"NoClassList", "{\"entries\": []}", "has no \"classes\" list"},
        BadFileCase{
            "MissingField",
            R"({"classes": [{"progId": "A.B", "clsid": "{11111111-2222-3333-0102-030405060708}"}]})",
            "class 0 has no text \"module\""},
        BadFileCase{"BadClassId",
                    R"({"classes": [{"progId": "A.B", "clsid": "nope", "module": "/m/A.so"}]})",
                    "\"nope\" is not a class identifier"},
        BadFileCase{"DuplicateProgId",
                    R"({"classes": [
                        {"progId": "A.B", "clsid": "{11111111-2222-3333-0102-030405060708}", "module": "/m/A.so"},
                        {"progId": "A.B", "clsid": "{11111111-2222-3333-0102-030405060709}", "module": "/m/B.so"}]})",
                    "share a ProgID or class identifier"}),
    [](const auto& row) { return std::string(row.param.name); });

// The parent folder does not exist, so the write fails, and Register must throw and drop the entry
// it added.
TEST(Registry, AChangeThatCannotBeWrittenIsUndone) {
    ScratchDir dir;
    Registry registry(dir / "missing-folder" / "registry.json");
    try {
        registry.Register({"Probe.A", kFirst, "/m/A.so"});
        FAIL() << "wrote into a folder that does not exist";
    } catch (const ComponentError& e) {
        EXPECT_THAT(e.what(), HasSubstr("cannot write the component registry"));
        EXPECT_THAT(e.what(), HasSubstr("missing-folder"));
    }
    EXPECT_TRUE(registry.Entries().empty());
}

TEST(Registry, UseMemoryDetachesFromTheFile) {
    ScratchDir dir;
    const auto file = dir / "registry.json";
    Registry registry(file);
    registry.Register({"Probe.A", kFirst, "/m/A.so"});
    // Detaching drops the file's entries from memory, while the file itself keeps what was
    // written.
    registry.UseMemory();
    EXPECT_TRUE(registry.Entries().empty());
    registry.Register({"Probe.B", kSecond, "/m/B.so"});
    // Reattaching reloads the file, which still holds Probe.A and never got Probe.B.
    registry.UseFile(file);
    EXPECT_TRUE(registry.FindByProgId("Probe.A"));
    EXPECT_FALSE(registry.FindByProgId("Probe.B")) << "memory-only entries do not reach the file";
}

}  // namespace
}  // namespace korvane::platform
