/*
 * Checks how the data directory is chosen from environment values and how an explicit choice is
 * stored, made absolute and created when first asked for. The choice is static state, so the test
 * that sets it resets it at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/device/DataDirectory.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"

namespace tobrins::platform::device {
namespace {

namespace fs = std::filesystem;

TEST(DataDirectoryTest, DefaultFollowsTheXdgConvention) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        fs::path expected;
    };
    // An unset, empty or relative XDG value falls back to .local/share under the home directory;
    // an absolute one needs no home.
    const std::vector<Case> cases = {
        {"/data/xdg", "/home/player", "/data/xdg/tobrins"},
        {nullptr, "/home/player", "/home/player/.local/share/tobrins"},
        {"", "/home/player", "/home/player/.local/share/tobrins"},
        {"relative/xdg", "/home/player", "/home/player/.local/share/tobrins"},
        {"/data/xdg", nullptr, "/data/xdg/tobrins"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataDirectory::DefaultDirectoryFor(c.xdgDataHome, c.home), c.expected) << c.expected;
    }
    const fs::path noHome = DataDirectory::DefaultDirectoryFor(nullptr, nullptr);
    EXPECT_TRUE(noHome.is_absolute());
    EXPECT_EQ(noHome.filename(), "tobrins");
}

TEST(DataDirectoryTest, SetDirectoryIsCreatedOnFirstUseAndMadeAbsolute) {
    test_support::TemporaryDirectory root;
    const fs::path chosen = root / "nested" / "data";
    DataDirectory::SetDirectory(chosen);
    EXPECT_FALSE(FileSystem::Exists(chosen));
    EXPECT_EQ(DataDirectory::Directory(), chosen);
    EXPECT_TRUE(FileSystem::DirectoryExists(chosen));

    // A relative directory is taken from the working directory at the time it is set.
    const fs::path previous = fs::current_path();
    fs::current_path(root.Path());
    DataDirectory::SetDirectory("relative");
    // The working directory is restored before Directory() is called. If the path were resolved at
    // that call, it would fall under the previous directory instead of root.
    fs::current_path(previous);
    EXPECT_EQ(DataDirectory::Directory(), root / "relative");
    EXPECT_TRUE(FileSystem::DirectoryExists(root / "relative"));

    // Otherwise later tests in this process would still point into this test's temporary
    // directory.
    DataDirectory::SetDirectory({});
}

}  // namespace
}  // namespace tobrins::platform::device
