/*
 * Tests a scratch file kept in a given folder. Text written through Stream reads back whole after
 * Rewound. The folder shows no entry while the object lives or after it is gone. A folder that
 * does not exist makes construction throw a runtime_error whose message contains that folder's
 * path.
 */
#include "scratch_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

namespace korvane::host::runner {
namespace {

namespace fs = std::filesystem;

TEST(ScratchFile, ReadsBackWhatWasWrittenAndLeavesNothingInItsFolder) {
    const fs::path folder = fs::path(::testing::TempDir()) / "scratch_file_test";
    // The folder is cleared first so that leftovers from an earlier run cannot make the emptiness
    // checks fail.
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        ScratchFile scratch(folder);
        EXPECT_TRUE(fs::is_empty(folder));
        scratch.Stream() << "first part\n" << 12345;
        std::fstream& in = scratch.Rewound();
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "first part\n12345");
    }
    EXPECT_TRUE(fs::is_empty(folder));
    fs::remove_all(folder);
}

TEST(ScratchFile, NamesTheFolderWhereNoneCanBeMade) {
    const fs::path missing = fs::path(::testing::TempDir()) / "no_such_folder_for_scratch";
    fs::remove_all(missing);
    try {
        ScratchFile scratch(missing);
        FAIL() << "a scratch file was made in a missing folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace korvane::host::runner
