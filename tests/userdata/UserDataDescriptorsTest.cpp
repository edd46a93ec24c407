/*
 * Checks three small helpers around save files: the listing of a directory's JSON files, the text
 * key of each profile creation mode, and the JSON form of one element of a profile document. The
 * listing runs on real files in a temporary directory, the other two purely in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/json/Json.h"
#include "userdata/ProfileCreateModeExtension.h"
#include "userdata/UserDataDirectoryInfo.h"
#include "userdata/UserDataElementInfo.h"

namespace tobrins::userdata::userdatadescriptorstest {

using platform::device::FileSystem;

TEST(UserDataDirectoryInfoTest, DescribesTheJsonFilesDirectlyInTheDirectory) {
    platform::device::test_support::TemporaryDirectory root;
    const std::filesystem::path main = root / "Main";
    std::filesystem::create_directories(main / "Sub");
    // One file of four is to be found: the extension is matched by case, which rules out
    // level.JSON, and subdirectories are not searched.
    for (const char* name : {"persistent.json", "level.JSON", "notes.txt", "Sub/inner.json"}) {
        ASSERT_TRUE(FileSystem::WriteAllText(main / name, "{}"));
    }

    // For a path ending in a slash, std::filesystem gives an empty filename. The directory name
    // still has to be "Main", while DirectoryPath returns the path just as given.
    for (const std::filesystem::path& given : {main, std::filesystem::path(main.string() + "/")}) {
        const UserDataDirectoryInfo info(given);
        EXPECT_EQ(info.DirectoryPath(), given);
        EXPECT_EQ(info.DirectoryName(), "Main");
        ASSERT_EQ(info.FilesInfos().size(), 1U);
        const UserDataFileInfo& file = info.FilesInfos().front();
        EXPECT_EQ(file.FileName(), "persistent.json");
        EXPECT_EQ(file.DirectoryName(), "Main");
        EXPECT_EQ(file.FilePath(), main / "persistent.json");
    }
}

TEST(ProfileCreateModeExtensionTest, EveryModeHasItsKey) {
    EXPECT_EQ(ProfileCreateModeExtension::GetKey(ProfileCreateMode::All), "Full");
    EXPECT_EQ(ProfileCreateModeExtension::GetKey(ProfileCreateMode::OnlyMain), "Main");
    EXPECT_EQ(ProfileCreateModeExtension::GetKey(ProfileCreateMode::OnlyEventIfPossible), "Event");
    EXPECT_EQ(ProfileCreateModeExtension::GetKey(ProfileCreateMode::OnlyGlobal), "Global");
    // A value outside the enum yields an empty key and no exception.
    EXPECT_EQ(ProfileCreateModeExtension::GetKey(static_cast<ProfileCreateMode>(9)), "");
}

TEST(UserDataElementInfoTest, AProfileDocumentReadsAndWritesItsThreeKeys) {
    const auto elements = platform::json::FromJson<std::vector<UserDataElementInfo>>(
        R"([{"path":"Main","fileName":"persistent.json","content":{"Level":3,"ID":"d"}},)"
        R"({"path":"tobrins","fileName":"hard.json","content":{"value":12345678901234567890123}}])");
    ASSERT_TRUE(elements.has_value());
    ASSERT_EQ(elements->size(), 2U);
    EXPECT_EQ((*elements)[0].Path, "Main");
    EXPECT_EQ((*elements)[0].FileName, "persistent.json");
    EXPECT_EQ(platform::json::Dump((*elements)[0].Content), R"({"Level":3,"ID":"d"})");
    // The 23-digit number fits neither 64 bits nor a double exactly, so Content has to keep the
    // digits as they were read.
    EXPECT_EQ(platform::json::Dump((*elements)[1].Content), R"({"value":12345678901234567890123})");

    const std::string written = platform::json::ToJson((*elements)[0]);
    EXPECT_EQ(written, R"({"path":"Main","fileName":"persistent.json","content":{"Level":3,"ID":"d"}})");
    // The written text begins with a brace, so path_jsonName has to include the opening brace and
    // not the bare key alone.
    EXPECT_TRUE(written.starts_with(UserDataElementInfo::path_jsonName));
    EXPECT_NE(written.find(UserDataElementInfo::fileName_jsonName), std::string::npos);
    EXPECT_NE(written.find(UserDataElementInfo::content_jsonName), std::string::npos);
}

}  // namespace tobrins::userdata::userdatadescriptorstest
