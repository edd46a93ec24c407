/*
 * Runs DirectoryExtension::MoveDirectory on real folders and reads the disk back afterwards, so
 * the checks rest on file contents as well as on the returned flag. Each test builds its tree
 * through Write inside its own TemporaryDirectory. A successful move merges the source into the
 * target, while a refused one returns false and logs a single error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/DirectoryExtension.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::common {
namespace {

namespace fs = std::filesystem;
using platform::device::test_support::TemporaryDirectory;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// An ofstream does not create folders, so the parents come first. The unnamed stream closes at the
// end of the statement, which flushes the text before the next step reads it.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A file that cannot be opened reads as an empty string, so a match with non-empty text also
// proves that the file exists.
std::string Read(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DirectoryExtensionTest, MovesEveryFileAndReplacesWhatIsInTheWay) {
    TemporaryDirectory temporary;
    const fs::path source = temporary / "source";
    const fs::path target = temporary / "target";
    Write(source / "level.json", "new level");
    Write(source / "Main" / "deep" / "shop.json", "new shop");
    // A folder without files gives the move nothing to carry: it goes away with the source and is
    // not recreated under the target.
    fs::create_directories(source / "empty");
    Write(target / "level.json", "old level");
    Write(target / "keep.json", "kept");

    // Trailing separators and blanks are not part of the names.
    EXPECT_TRUE(DirectoryExtension::MoveDirectory(source.string() + "/ ", target.string() + "/"));

    EXPECT_FALSE(fs::exists(source));
    EXPECT_EQ(Read(target / "level.json"), "new level");
    EXPECT_EQ(Read(target / "Main" / "deep" / "shop.json"), "new shop");
    EXPECT_EQ(Read(target / "keep.json"), "kept");
    EXPECT_FALSE(fs::exists(target / "empty"));
}

TEST(DirectoryExtensionTest, SourcePathRepeatedBelowItselfIsReRootedOnlyOnce) {
    TemporaryDirectory temporary;
    const fs::path source = temporary / "source";
    const fs::path target = temporary / "target";
    // source/<the source path again>/file.json
    const fs::path nested = source.relative_path();
    // Joining an absolute path would replace source, hence relative_path(). With source at
    // /t/source the file lies at /t/source/t/source/file.json, and swapping every occurrence of
    // the source path would damage the inner one.
    Write(source / nested / "file.json", "x");

    EXPECT_TRUE(DirectoryExtension::MoveDirectory(source, target));

    EXPECT_EQ(Read(target / nested / "file.json"), "x");
}

TEST(DirectoryExtensionTest, RefusesMovesThatWouldDeleteTheirOwnFiles) {
    TemporaryDirectory temporary;
    const fs::path source = temporary / "source";
    Write(source / "sub" / "file.json", "precious");

    // In order: the source itself, an existing folder below it, one that does not exist yet, its
    // parent, and the source spelled through "..", which differs as text but names the same
    // folder.
    const std::vector<fs::path> targets = {
        source, source / "sub", source / "new" / "place", temporary.Path(), source / ".." / "source",
    };
    for (const fs::path& target : targets) {
        // A new capture for each target keeps the count of one error tied to that single call.
        ScopedLogCapture log;
        EXPECT_FALSE(DirectoryExtension::MoveDirectory(source, target)) << target;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << target;
        EXPECT_EQ(Read(source / "sub" / "file.json"), "precious") << target;
    }

    ScopedLogCapture log;
    EXPECT_FALSE(DirectoryExtension::MoveDirectory(temporary / "missing", temporary / "elsewhere"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_FALSE(fs::exists(temporary / "elsewhere"));
}

}  // namespace
}  // namespace tobrins::common
