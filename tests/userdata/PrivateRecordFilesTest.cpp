#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

#include "SaverTestSupport.h"
#include "userdata/AppleSingInData.h"
#include "userdata/AuthorizationData.h"
#include "userdata/CredentialSealer.h"
#include "userdata/IPrivateRecord.h"
#include "userdata/PrivateFiles.h"
#include "userdata/RemoveProgressData.h"

namespace tobrins::userdata {
namespace {

using test_support::FakeAnrManager;
using test_support::SaverFixture;

// A record of all modes whose file holds a credential.
class CredentialSample final : public SavedRecord, public IPrivateRecord {
public:
    std::string Token;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override { return "credential.json"; }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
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

// Credentials or not, what the saver writes is the player's data: the user's alone.
TEST_F(PrivateRecordFilesTest, EveryRecordFileIsOwnerOnly) {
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
    EXPECT_EQ(ModeOf(Root() / "global.json"), 0600u);
}

TEST_F(PrivateRecordFilesTest, ACredentialFileThatOthersCouldReadIsMadeOwnerOnlyWhenItLoads) {
    // As a restored progress leaves it: unpacked with the usual rights.
    Write(Root() / "credential.json", R"({"Token":"t"})");
    ASSERT_EQ(::chmod((Root() / "credential.json").c_str(), 0644), 0);
    EXPECT_EQ(saver_.Load(CredentialSample{}).GetResult()->Token, "t");
    EXPECT_EQ(ModeOf(Root() / "credential.json"), 0600u);
}

TEST_F(PrivateRecordFilesTest, APlainCredentialOfAnOlderBuildIsSealedWhenItLoads) {
    Write(Root() / "authorization.json", R"({"StartType":0,"Token":"plain-secret-token","Uid":9})");
    ASSERT_EQ(::chmod((Root() / "authorization.json").c_str(), 0644), 0);

    const std::unique_ptr<AuthorizationData> loaded = saver_.Load(AuthorizationData{}).GetResult();
    EXPECT_EQ(loaded->Token, "plain-secret-token");
    EXPECT_EQ(loaded->Uid, 9);
    const std::string text = Read(Root() / "authorization.json").value_or("");
    EXPECT_EQ(text.find("plain-secret-token"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Token":"sealed:)"), std::string::npos) << text;
    EXPECT_EQ(ModeOf(Root() / "authorization.json"), 0600u);
    EXPECT_EQ(saver_.Load(AuthorizationData{}).GetResult()->Token, "plain-secret-token");
}

TEST_F(PrivateRecordFilesTest, AnUnreadableCredentialFileIsReportedWithoutItsTextAndKeptPrivate) {
    Write(Root() / "authorization.json", R"({"StartType":0,"Token":"plain-secret-token","Uid":)");
    ASSERT_EQ(::chmod((Root() / "authorization.json").c_str(), 0644), 0);

    const std::unique_ptr<AuthorizationData> loaded = saver_.Load(AuthorizationData{}).GetResult();
    EXPECT_EQ(loaded->Token, std::nullopt);
    ASSERT_FALSE(reporter_.reports.empty());
    for (const common::ErrorData& report : reporter_.reports) {
        EXPECT_EQ(report.Reason.find("secret"), std::string::npos) << report.Reason;
    }
    for (const auto& message : log_.Messages()) {
        EXPECT_EQ(message.text.find("secret"), std::string::npos) << message.text;
        EXPECT_EQ(message.details.find("secret"), std::string::npos) << message.details;
    }
    const std::vector<std::filesystem::path> aside =
        platform::device::FileSystem::ListFiles(Root(), "broken");
    ASSERT_EQ(aside.size(), 1U);
    EXPECT_EQ(ModeOf(aside[0]), 0600u);
}

// While the key file is there but cannot be read, a sealed credential loads empty. Written over,
// the record would store the empty value in place of the sealed one, which the key opens again
// once it can be read: its changes are refused and reported instead.
TEST_F(PrivateRecordFilesTest, ARecordWhoseSealedCredentialCannotBeOpenedIsNotWrittenOver) {
    auto written = std::make_shared<AuthorizationData>();
    written->Token = "secret-token";
    written->Uid = 3;
    written->SetIsDirty(true);
    saver_.RequestSave(written);
    saver_.ForceSave();
    const std::filesystem::path file = Root() / "authorization.json";
    const std::string sealed = Read(file).value_or("");
    ASSERT_NE(sealed.find("sealed:"), std::string::npos);

    // A key the process cannot read (root reads past any mode, not into a directory).
    const std::filesystem::path key = Root() / std::string(CredentialSealer::KeyFileName);
    std::filesystem::rename(key, Root() / "key.saved");
    std::filesystem::create_directory(key);
    {
        FakeAnrManager anr;
        UserDataSaver saver(anr);
        std::shared_ptr<AuthorizationData> loaded = saver.Load(AuthorizationData{}).GetResult();
        EXPECT_EQ(loaded->Token, std::nullopt);
        EXPECT_EQ(loaded->Uid, 3);
        loaded->Uid = 4;
        loaded->SetIsDirty(true);
        saver.RequestSave(loaded);
        saver.ForceSave();
        EXPECT_EQ(Read(file), sealed);
        ASSERT_EQ(saver.UnwrittenRecords().size(), 1u);
        EXPECT_EQ(saver.UnwrittenRecords()[0].path, file);
    }

    std::filesystem::remove(key);
    std::filesystem::rename(Root() / "key.saved", key);
    FakeAnrManager anr;
    UserDataSaver saver(anr);
    EXPECT_EQ(saver.Load(AuthorizationData{}).GetResult()->Token, "secret-token");
}

// Code that puts credential files in place without the saver (an unpacked progress) knows them
// by name: the key's and every credential record's.
TEST_F(PrivateRecordFilesTest, EveryCredentialRecordsFileIsKnownToHoldCredentials) {
    for (const std::string& name :
         {AuthorizationData{}.FileName(), AppleSingInData{}.FileName(), RemoveProgressData{}.FileName(),
          std::string(CredentialSealer::KeyFileName)}) {
        EXPECT_TRUE(PrivateFiles::HoldsCredentials(name)) << name;
    }
    EXPECT_FALSE(PrivateFiles::HoldsCredentials(test_support::GlobalSample{}.FileName()));
}

}  // namespace
}  // namespace tobrins::userdata
