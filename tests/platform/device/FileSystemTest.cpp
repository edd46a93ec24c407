/*
 * Exercises the FileSystem helpers on real files inside a temporary directory that each test gets
 * for itself. Ordinary failures are expected to come back as an empty or false result together
 * with a logged warning that names the path, so the tests capture the log as well as the result.
 * Deletion has two further rules: a missing target counts as success, and some paths are refused
 * outright.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::device {
namespace {

namespace fs = std::filesystem;

class FileSystemTest : public ::testing::Test {
protected:
    test_support::TemporaryDirectory directory_;
};

TEST_F(FileSystemTest, TextAndBytesRoundTripExactly) {
    const auto file = directory_ / "data.bin";
    // Thirteen bytes, including a line ending, a zero byte and two bytes that are invalid in
    // UTF-8. Text-mode translation or stopping at the zero would change them.
    const std::string text("line\r\n\0\xff\xfe end", 13);
    ASSERT_TRUE(FileSystem::WriteAllText(file, text));

    EXPECT_EQ(FileSystem::ReadAllText(file), text);
    EXPECT_EQ(FileSystem::ReadAllBytes(file), std::vector<std::uint8_t>(text.begin(), text.end()));
    EXPECT_EQ(FileSystem::FileSize(file), text.size());
    EXPECT_TRUE(FileSystem::FileExists(file));
    EXPECT_FALSE(FileSystem::DirectoryExists(file));

    // Shorter than the 13 bytes already there, so a write that did not truncate would leave the
    // old tail behind.
    ASSERT_TRUE(FileSystem::WriteAllText(file, "short"));
    EXPECT_EQ(FileSystem::ReadAllText(file), "short");
}

TEST_F(FileSystemTest, OrdinaryFailuresReturnNothingAndNameThePath) {
    const auto missing = directory_ / "missing.json";
    const auto folder = directory_ / "folder";
    ASSERT_TRUE(FileSystem::CreateDirectories(folder));
    ASSERT_TRUE(FileSystem::WriteAllText(directory_ / "plain", "x"));

    // The callback returns true when the operation failed, and logged is the path its warning must
    // contain.
    struct Case {
        const char* name;
        fs::path logged;
        std::function<bool()> failed;
    };
    // The lambdas refer to locals of this test, which outlive the loop that calls them. ListFiles
    // has no separate failure value: a missing directory gives an empty list, and just the warning
    // tells it apart from an empty directory.
    const std::vector<Case> cases = {
        {"read missing text", missing, [&] { return !FileSystem::ReadAllText(missing); }},
        {"read missing bytes", missing, [&] { return !FileSystem::ReadAllBytes(missing); }},
        {"read a directory", folder, [&] { return !FileSystem::ReadAllText(folder); }},
        {"size of missing", missing, [&] { return !FileSystem::FileSize(missing); }},
        {"write into missing directory", directory_ / "no" / "file",
         [&] { return !FileSystem::WriteAllText(directory_ / "no" / "file", "x"); }},
        {"delete a directory as a file", folder, [&] { return !FileSystem::DeleteFile(folder); }},
        {"delete a file as a directory", directory_ / "plain",
         [&] { return !FileSystem::DeleteDirectory(directory_ / "plain"); }},
        {"create a directory over a file", directory_ / "plain",
         [&] { return !FileSystem::CreateDirectories(directory_ / "plain" / "sub"); }},
        {"move missing", missing, [&] { return !FileSystem::Move(missing, directory_ / "elsewhere"); }},
        {"list missing", missing, [&] { return FileSystem::ListFiles(missing).empty(); }},
    };
    for (const auto& c : cases) {
        // Created anew for each case, so a warning from an earlier case cannot satisfy this one.
        log::ScopedLogCapture capture;
        EXPECT_TRUE(c.failed()) << c.name;
        EXPECT_TRUE(capture.Contains(c.logged.string(), log::LogLevel::Warning)) << c.name;
    }
    // The refused deletions must have left both the directory and the file in place.
    EXPECT_TRUE(FileSystem::DirectoryExists(folder));
    EXPECT_TRUE(FileSystem::FileExists(directory_ / "plain"));
}

// The wanted state already holds, so these calls return true and log nothing, unlike reading or
// moving a missing path.
TEST_F(FileSystemTest, DeletingWhatIsAlreadyGoneSucceedsQuietly) {
    log::ScopedLogCapture capture;
    EXPECT_TRUE(FileSystem::DeleteFile(directory_ / "never.json"));
    EXPECT_TRUE(FileSystem::DeleteDirectory(directory_ / "never"));
    EXPECT_TRUE(capture.Messages().empty());
}

TEST_F(FileSystemTest, DeleteDirectoryRemovesEverythingInsideAndRefusesDangerousPaths) {
    const auto root = directory_ / "Event_7";
    ASSERT_TRUE(FileSystem::CreateDirectories(root / "a" / "b"));
    ASSERT_TRUE(FileSystem::WriteAllText(root / "a" / "b" / "level.json", "{}"));
    ASSERT_TRUE(FileSystem::WriteAllText(root / "top.json", "{}"));

    EXPECT_TRUE(FileSystem::DeleteDirectory(root));
    EXPECT_FALSE(FileSystem::Exists(root));
    // The parent must survive: deletion stops at the named directory.
    EXPECT_TRUE(FileSystem::DirectoryExists(directory_.Path()));

    log::ScopedLogCapture capture;
    // The empty path, the file system root and a path ending in a dot. The root here is the real
    // one, so DeleteDirectory has to refuse before it removes anything.
    for (const fs::path& dangerous : {fs::path(), fs::path("/"), directory_ / "."}) {
        EXPECT_FALSE(FileSystem::DeleteDirectory(dangerous)) << dangerous;
    }
    EXPECT_TRUE(FileSystem::DirectoryExists(directory_.Path()));
}

TEST_F(FileSystemTest, ListingGivesDirectEntriesSortedAndFiltersByExtension) {
    // Two of the names are near misses for the filter: "level.json.tmp" has the extension .tmp,
    // and "json" has no extension at all.
    for (const char* name : {"b.json", "a.json", "c.txt", "level.json.tmp", "json"}) {
        ASSERT_TRUE(FileSystem::WriteAllText(directory_ / name, "{}"));
    }
    ASSERT_TRUE(FileSystem::CreateDirectories(directory_ / "Main" / "deep"));
    ASSERT_TRUE(FileSystem::CreateDirectories(directory_ / "cacheData"));
    ASSERT_TRUE(FileSystem::WriteAllText(directory_ / "Main" / "inner.json", "{}"));

    const std::vector<fs::path> jsonFiles = {directory_ / "a.json", directory_ / "b.json"};
    EXPECT_EQ(FileSystem::ListFiles(directory_.Path(), "json"), jsonFiles);
    // The extension may be given with or without its dot.
    EXPECT_EQ(FileSystem::ListFiles(directory_.Path(), ".json"), jsonFiles);
    // Counts the five files written directly here, without the two directories or Main/inner.json.
    EXPECT_EQ(FileSystem::ListFiles(directory_.Path()).size(), 5u);
    // Sorting goes by byte value, so the capital "M" comes before the small "c".
    EXPECT_EQ(FileSystem::ListDirectories(directory_.Path()),
              (std::vector<fs::path>{directory_ / "Main", directory_ / "cacheData"}));
}

TEST_F(FileSystemTest, MoveReplacesAnExistingFileAndCarriesDirectories) {
    ASSERT_TRUE(FileSystem::WriteAllText(directory_ / "new.json", "new"));
    ASSERT_TRUE(FileSystem::WriteAllText(directory_ / "old.json", "old"));
    // The target already exists and is replaced, not reported as an error.
    EXPECT_TRUE(FileSystem::Move(directory_ / "new.json", directory_ / "old.json"));
    EXPECT_EQ(FileSystem::ReadAllText(directory_ / "old.json"), "new");
    EXPECT_FALSE(FileSystem::Exists(directory_ / "new.json"));

    ASSERT_TRUE(FileSystem::CreateDirectories(directory_ / "from" / "sub"));
    ASSERT_TRUE(FileSystem::WriteAllText(directory_ / "from" / "sub" / "f", "f"));
    // A directory moves with its nested contents, and nothing stays at the old path.
    EXPECT_TRUE(FileSystem::Move(directory_ / "from", directory_ / "to"));
    EXPECT_EQ(FileSystem::ReadAllText(directory_ / "to" / "sub" / "f"), "f");
    EXPECT_FALSE(FileSystem::Exists(directory_ / "from"));
}

}  // namespace
}  // namespace tobrins::platform::device
