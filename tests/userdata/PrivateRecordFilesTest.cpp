#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

#include "SaverTestSupport.h"
#include "userdata/IPrivateRecord.h"
#include "userdata/PrivateFiles.h"

namespace tobrins::userdata {
namespace {

using test_support::SaverFixture;

// A record of all modes whose file holds a credential.
class CredentialSample final : public SavedRecord, public IPrivateRecord {
public:
    std::string Token;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override { return "credential.json"; }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return startup::GlobalSerializerSettings::Default();
    }

    static void Describe(platform::reflect::TypeBuilder<CredentialSample>& type) {
        type.Name("CredentialSample").Field("Token", &CredentialSample::Token, "Token");
    }
};

unsigned int ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return static_cast<unsigned int>(info.st_mode & 0777);
}

class PrivateRecordFilesTest : public SaverFixture {};

TEST_F(PrivateRecordFilesTest, CredentialFilesAreOwnerOnlyOthersKeepTheUsualRights) {
    saver_.Initialize();
    auto credential = std::make_shared<CredentialSample>();
    credential->Token = "t";
    credential->SetIsDirty(true);
    auto plain = std::make_shared<test_support::GlobalSample>();
    plain->SetIsDirty(true);
    saver_.RequestSave(credential);
    saver_.RequestSave(plain);
    saver_.ForceSave();

    EXPECT_EQ(ModeOf(Root() / "credential.json"), 0600u);
    EXPECT_TRUE(PrivateFiles::IsOwnerOnly(Root() / "credential.json"));
    EXPECT_EQ(ModeOf(Root() / "global.json") & 0044u, 0044u);
}

TEST_F(PrivateRecordFilesTest, DefaultsWrittenOnFirstLoadAreOwnerOnly) {
    const CredentialSample shape;
    auto loaded = saver_.Load<CredentialSample>(shape);
    RunFrame(0.1);
    EXPECT_EQ(ModeOf(Root() / "credential.json"), 0600u);
}

}  // namespace
}  // namespace tobrins::userdata
