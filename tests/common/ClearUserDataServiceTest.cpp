/*
 * Checks which entries of the data directory survive a clearing. Each fixture test writes small
 * files below a temporary root, calls the service, and compares the names left at the top level.
 * ClearData and CheckPresence match names as substrings, DeleteTargetDirectories by the whole
 * name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "common/ClearUserDataService.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/TemporaryDirectory.h"

namespace tobrins::common {
namespace {

namespace fs = std::filesystem;
using platform::device::DataDirectory;
using platform::device::test_support::TemporaryDirectory;

class ClearUserDataServiceTest : public ::testing::Test {
protected:
    // The data directory's own path holds "Main" and "json", so a match against the full path
    // would keep everything.
    void SetUp() override {
        root_ = temporary_ / "Main.json" / "data";
        fs::create_directories(root_);
        DataDirectory::SetDirectory(root_);
    }
    // The directory is set through a static call and outlives the test object, so it is reset here
    // to keep a later test off this temporary path.
    void TearDown() override { DataDirectory::SetDirectory({}); }

    void Write(const fs::path& relative) {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << "{}";
    }

    // Lists the top level only, without recursion; files inside a kept directory need a check of
    // their own.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(root_)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    TemporaryDirectory temporary_;
    fs::path root_;
};

TEST_F(ClearUserDataServiceTest, EmptySkipListsClearEverySavedRecord) {
    Write("Main/level.json");
    Write("Main/deep/er/file.json");
    Write("Event98/level.json");
    Write("event.json");
    Write("installTime.json");
    Write("preferences.json");

    EXPECT_TRUE(ClearUserDataService::ClearData({}, {}));

    // The preferences file stays although no skip name covers it, while the install time file goes
    // once its name is not listed.
    EXPECT_EQ(Entries(), (std::set<std::string>{"preferences.json"}));
}

TEST_F(ClearUserDataServiceTest, SkipNamesMatchAsSubstringsOfTheEntrysOwnName) {
    Write("Main/level.json");
    Write("MainBackup/level.json");
    Write("Event98/level.json");
    Write("installTime.json");
    Write("old_installTime.json.bak");
    Write("event.json");

    EXPECT_TRUE(ClearUserDataService::ClearData({"Main"}, {"installTime"}));

    // "Main" also keeps "MainBackup", and "installTime" also keeps the name with text on both
    // sides of it. The two event entries contain neither name and go.
    EXPECT_EQ(Entries(),
              (std::set<std::string>{"Main", "MainBackup", "installTime.json", "old_installTime.json.bak"}));
    EXPECT_TRUE(fs::exists(root_ / "Main" / "level.json"));
}

TEST_F(ClearUserDataServiceTest, DeleteTargetDirectoriesNeedsTheExactName) {
    Write("abc/level.json");
    Write("xabcx/level.json");
    Write("Event1/level.json");
    Write("abc.json");

    // A name with no directory behind it still counts as success. The file "abc.json" and the
    // directory "xabcx" stay, as neither name equals "abc".
    EXPECT_TRUE(ClearUserDataService::DeleteTargetDirectories({"abc", "Event1", "missing"}));

    EXPECT_EQ(Entries(), (std::set<std::string>{"xabcx", "abc.json"}));
}

TEST(ClearUserDataServiceCheckPresenceTest, IsASubstringMatch) {
    struct Row {
        std::vector<std::string> names;
        std::string target;
        bool present;
    };
    // The target is searched as it stands, path included, and case matters: "Main" is not found in
    // "main". An empty list matches nothing.
    const std::vector<Row> rows = {
        {{"abc"}, "/data/xabcx", true}, {{"abc"}, "/data/ab", false}, {{"zz", "abc"}, "abc", true},
        {{}, "/data/abc", false},       {{"Main"}, "main", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ClearUserDataService::CheckPresence(row.names, row.target), row.present) << row.target;
    }
}

}  // namespace
}  // namespace tobrins::common
