/*
 * Writes the account records as JSON, reads them back and checks what ends up in the text, in the
 * log and on the disk. Write and Read share the same serializer settings: a credential is written
 * sealed, with a key kept in the save directory, and reading opens it again or accepts a plain
 * one. The fixture points the save directory at a temporary one and captures the log, so a test
 * can look for the key file and for credentials that leaked into a message. Several expectations
 * compare whole JSON texts, so a changed key, default or order fails them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/AppleCredential.h"
#include "common/GlobalSerializerSettings.h"
#include "events/EventsService.h"
#include "platform/codec/Base64.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "userdata/AppleSingInData.h"
#include "userdata/AuthorizationData.h"
#include "userdata/CredentialSealer.h"
#include "userdata/FirstEnterData.h"
#include "userdata/PrivateFiles.h"
#include "userdata/ProgressRestoreData.h"
#include "userdata/RemoveProgressData.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata::accountrecordstest {

using platform::log::LogLevel;

// Copies the characters only, without a terminating zero, as the credential parts are byte vectors
// and not strings.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Every record here on a fresh save directory, which is where the credentials' key lives too.
class AccountRecordsTest : public ::testing::Test {
protected:
    AccountRecordsTest() { UserDataSaver::SetSaveDirectoryForTests(directory_.Path()); }
    ~AccountRecordsTest() override {
        // The event id and the save directory are static settings that outlive the fixture. Left
        // as they are, they would place the records of the next test in the wrong directory.
        events::EventsService::SetCurrentEventId("Main");
        UserDataSaver::SetSaveDirectoryForTests({});
    }

    template <typename T>
    static std::string Write(const T& record) {
        return platform::json::ToJson(record, common::GlobalSerializerSettings::Default());
    }

    template <typename T>
    static T Read(const std::string& text) {
        // The text is laid over a record with its defaults, so a member missing from the JSON
        // keeps the constructor's value. Tests with shortened JSON rely on this.
        T record;
        platform::json::PopulateObject(text, record, common::GlobalSerializerSettings::Default());
        return record;
    }

    // The file's presence shows whether a key was needed so far, so tests check it after writing
    // credentials and after work that should need none.
    std::filesystem::path KeyFile() const { return directory_ / std::string(CredentialSealer::KeyFileName); }

    // No message of the whole test may show a credential.
    void ExpectNotLogged(const std::vector<std::string>& secrets) const {
        // Looks through what was captured since the fixture was built, in the message text and in
        // the details. A caller therefore puts this check last, after the work that might log.
        for (const auto& message : log_.Messages()) {
            for (const std::string& secret : secrets) {
                EXPECT_EQ(message.text.find(secret), std::string::npos) << message.text;
                EXPECT_EQ(message.details.find(secret), std::string::npos) << message.details;
            }
        }
    }

    platform::log::ScopedLogCapture log_;
    platform::device::test_support::TemporaryDirectory directory_;
};

TEST_F(AccountRecordsTest, NewRecordsAreWrittenWithTheirKeysAndDefaults) {
    struct Row {
        std::string written;
        const char* expected;
    };
    // Whole texts are compared, so the order of the members counts too. Note the differences: an
    // absent Token is null while the other credentials are empty strings, and the restore history
    // has no Version.
    const Row rows[] = {
        {Write(AuthorizationData{}),
         R"({"StartType":1,"AuthorizationType":0,"Token":null,"OriginUserId":0,"Uid":0,"TriedGoogleAutoLogin":false,)"
         R"("HasNotSentSaveRequest":false,"SyncProgressRequiredByFirstEnter":false,)"
         R"("SocialIdTypeMapping":{"None":"","Google":"","AppleSignIn":"","Facebook":""},)"
         R"("DeepLinkData":{"State":0,"Code":""},"Version":0})"},
        {Write(AppleSingInData{}),
         R"({"data":{"appleUserId":"","identityToken":"","authorizationCode":"","name":"","email":""},"Version":0})"},
        {Write(RemoveProgressData{}), R"({"deleteTime":-1,"tokenOnRequest":"","Version":0})"},
        {Write(ProgressRestoreData{}), R"({"RestoreHistory":[]})"},
        {Write(FirstEnterData{}), R"({"IsFirstEnter":true,"RegistrationDate":0,"Version":0})"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.written, row.expected);
    }
    // Nothing secret yet, so no key was needed.
    EXPECT_FALSE(std::filesystem::exists(KeyFile()));

    EXPECT_EQ(AuthorizationData{}.FileName(), "authorization.json");
    EXPECT_EQ(AppleSingInData{}.FileName(), "appleSignIn.json");
    EXPECT_EQ(RemoveProgressData{}.FileName(), "resetProgress.json");
    EXPECT_EQ(ProgressRestoreData{}.FileName(), "restoreProgressData.json");
    EXPECT_EQ(FirstEnterData{}.FileName(), "firstEnter.json");
    EXPECT_EQ(AuthorizationData{}.DirectoryPath(), directory_.Path());
    EXPECT_EQ(ProgressRestoreData{}.DirectoryPath(), directory_.Path());
}

TEST_F(AccountRecordsTest, CredentialsAreSealedInTheFileAndReadBack) {
    AuthorizationData authorization;
    authorization.Token = "secret-token";
    // Default is stored as 0 while a new record holds 1, so finding it again after reading proves
    // that the member went through the file.
    authorization.StartType = GameStartType::Default;
    authorization.AuthorizationType = AuthorizationType::Google;
    authorization.SocialIdTypeMapping[AuthorizationType::Google] = "g-42";
    AppleSingInData apple;
    common::AppleIdCredential credential;
    credential.user = "apple-7";
    credential.identityToken = Bytes("secret-identity");
    credential.authorizationCode = Bytes("secret-code");
    apple.TrySetCredential(credential);
    RemoveProgressData removal;
    removal.DeleteTime = 1'800'000'000;
    removal.TokenOnRequest = "secret-request";

    const std::string authorizationText = Write(authorization);
    const std::string appleText = Write(apple);
    const std::string removalText = Write(removal);
    for (const std::string* text : {&authorizationText, &appleText, &removalText}) {
        for (const char* secret : {"secret-token", "secret-identity", "secret-code", "secret-request"}) {
            EXPECT_EQ(text->find(secret), std::string::npos) << *text;
        }
        // A credential that was merely Base64 encoded would pass the search above. All four begin
        // with "secret", whose six bytes fill two whole Base64 groups, so the encoding of each
        // would begin with these same eight characters.
        EXPECT_EQ(text->find(platform::codec::Base64::Encode("secret")), std::string::npos) << *text;
    }
    EXPECT_NE(authorizationText.find(R"("Token":"sealed:)"), std::string::npos);
    EXPECT_NE(appleText.find(R"("identityToken":"sealed:)"), std::string::npos);
    EXPECT_NE(removalText.find(R"("tokenOnRequest":"sealed:)"), std::string::npos);
    // Sealing the first credential is what creates the key, so the file has to exist by now,
    // readable by its owner alone.
    EXPECT_TRUE(PrivateFiles::IsOwnerOnly(KeyFile()));

    const auto readAuthorization = Read<AuthorizationData>(authorizationText);
    EXPECT_EQ(readAuthorization.Token, "secret-token");
    EXPECT_EQ(readAuthorization.StartType, GameStartType::Default);
    EXPECT_EQ(readAuthorization.SocialIdTypeMapping.at(AuthorizationType::Google), "g-42");
    const auto readApple = Read<AppleSingInData>(appleText);
    // The view works on a shared record, so it gets a copy of the one just read. Its getters give
    // the Apple parts back as the original text.
    const AppleSingInData::ReadOnly appleView(std::make_shared<AppleSingInData>(readApple));
    EXPECT_EQ(appleView.IdentityToken(), "secret-identity");
    EXPECT_EQ(appleView.AuthorizationCode(), "secret-code");
    EXPECT_EQ(appleView.AppleUserId(), "apple-7");
    EXPECT_EQ(Read<RemoveProgressData>(removalText).TokenOnRequest, "secret-request");

    ExpectNotLogged({"secret-token", "secret-identity", "secret-code", "secret-request"});
}

TEST_F(AccountRecordsTest, PlainCredentialsOfOlderFilesAreStillRead) {
    // The unsealed Apple parts stand in the file as Base64, unlike Token and tokenOnRequest, which
    // stand there as plain text.
    const std::string identity = platform::codec::Base64::Encode("plain-identity");
    const auto authorization = Read<AuthorizationData>(
        R"({"StartType":0,"AuthorizationType":3,"Token":"plain-token","OriginUserId":5,"Uid":9,)"
        R"("SocialIdTypeMapping":{"Google":"g-1"},"Version":0})");
    EXPECT_EQ(authorization.Token, "plain-token");
    EXPECT_EQ(authorization.AuthorizationType, AuthorizationType::Google);
    EXPECT_EQ(authorization.OriginUserId, 5);
    EXPECT_EQ(authorization.Uid, 9);
    // The file's entry replaces the constructor's; the other providers stay, in their order.
    EXPECT_EQ(platform::json::ToJson(authorization.SocialIdTypeMapping),
              R"({"None":"","Google":"g-1","AppleSignIn":"","Facebook":""})");

    const auto apple =
        Read<AppleSingInData>(R"({"data":{"appleUserId":"a","identityToken":")" + identity +
                              R"(","authorizationCode":"","name":"N","email":"e@x"},"Version":0})");
    const AppleSingInData::ReadOnly view(std::make_shared<AppleSingInData>(apple));
    EXPECT_EQ(view.IdentityToken(), "plain-identity");
    EXPECT_EQ(view.AuthorizationCode(), "");
    EXPECT_EQ(view.FullName(), "N");
    EXPECT_EQ(view.Email(), "e@x");

    // This text has no Version, which must not keep the credential from being read.
    EXPECT_EQ(Read<RemoveProgressData>(R"({"deleteTime":5,"tokenOnRequest":"plain-request"})").TokenOnRequest,
              "plain-request");

    // Written again, they are sealed.
    EXPECT_EQ(Write(authorization).find("plain-token"), std::string::npos);
}

TEST_F(AccountRecordsTest, ACredentialThatCannotBeOpenedCostsOnlyThatMember) {
    struct Row {
        const char* what;
        const char* tokenJson;
    };
    // Three ways to fail: a sealed text that this install's key does not open, a sealed text whose
    // body is malformed, and a JSON object where a string belongs.
    const Row rows[] = {
        {"sealed by another install",
         R"("sealed:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")"},
        {"damaged", R"("sealed:%%%")"},
        {"not text", R"({"secret":"hidden-value"})"},
    };
    for (const Row& row : rows) {
        // Token stands between two other members on purpose. StartType shows that what was read
        // before the failure is kept, and Uid that reading goes on after it, even past a whole
        // nested object.
        const auto authorization = Read<AuthorizationData>(std::string(R"({"StartType":0,"Token":)") +
                                                           row.tokenJson + R"(,"Uid":12})");
        EXPECT_EQ(authorization.Token, std::nullopt) << row.what;
        EXPECT_EQ(authorization.StartType, GameStartType::Default) << row.what;
        EXPECT_EQ(authorization.Uid, 12) << row.what;
    }
    // At least one warning for each row. The warnings may say that a credential was dropped but
    // must not quote it, not even the part that could not be opened.
    EXPECT_GE(log_.Count(LogLevel::Warning), 3U);
    ExpectNotLogged({"hidden-value", "AAAAAAAAAAAA", "%%%"});
}

TEST_F(AccountRecordsTest, TextFormsOfTheViewsLeaveTheCredentialsOut) {
    auto authorization = std::make_shared<AuthorizationData>();
    authorization->Token = "secret-token";
    authorization->Uid = 77;
    auto apple = std::make_shared<AppleSingInData>();
    common::AppleIdCredential credential;
    credential.user = "apple-7";
    credential.identityToken = Bytes("secret-identity");
    credential.authorizationCode = Bytes("secret-code");
    apple->TrySetCredential(credential);
    auto removal = std::make_shared<RemoveProgressData>();
    removal->TokenOnRequest = "secret-request";
    removal->DeleteTime = 99;

    const std::string texts[] = {
        AuthorizationData::ReadOnly(authorization).ToString(),
        AppleSingInData::ReadOnly(apple).ToString(),
        RemoveProgressData::ReadOnly(removal).ToString(),
    };
    for (const std::string& text : texts) {
        // Not just the values but the members' names and the sealed form must be absent. The word
        // "secret" covers the four credentials at once, since each begins with it.
        for (const char* secret :
             {"secret", "sealed:", "\"Token\"", "identityToken", "authorizationCode", "tokenOnRequest"}) {
            EXPECT_EQ(text.find(secret), std::string::npos) << text;
        }
    }
    // The other members must still be there, or an empty text would pass the search above.
    EXPECT_NE(texts[0].find(R"("Uid":77)"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find(R"("appleUserId":"apple-7")"), std::string::npos) << texts[1];
    EXPECT_NE(texts[2].find(R"("deleteTime":99)"), std::string::npos) << texts[2];
    // Making a text form needs no key.
    EXPECT_FALSE(std::filesystem::exists(KeyFile()));
}

TEST_F(AccountRecordsTest, AppleCredentialPartsReplaceTheStoredOnesOnlyWhenTheyCarrySomething) {
    AppleSingInData record;
    common::AppleIdCredential first;
    first.user = "apple-1";
    first.identityToken = Bytes("token-1");
    first.authorizationCode = Bytes("code-1");
    first.email = "one@example.com";
    first.fullName = common::PersonName{};
    first.fullName->givenName = "Jonathan";
    first.fullName->middleName = "Quincy";
    first.fullName->familyName = "Appleseed";
    record.TrySetCredential(first);

    // The authorization code and the full name are not set at all, while the user, the identity
    // token and the e-mail are set but empty. Both forms count as carrying nothing, so the first
    // credential stays whole.
    common::AppleIdCredential quiet;  // a quick sign-in: no name, no e-mail, empty parts
    quiet.user = "";
    quiet.identityToken = std::vector<std::uint8_t>{};
    quiet.email = "";
    record.TrySetCredential(quiet);

    // Copies the record at each call, so a view shows the state of that moment and not the one at
    // the time the lambda was made.
    auto view = [&record] { return AppleSingInData::ReadOnly(std::make_shared<AppleSingInData>(record)); };
    EXPECT_EQ(view().AppleUserId(), "apple-1");
    EXPECT_TRUE(view().HasAppleUserId());
    EXPECT_EQ(view().IdentityToken(), "token-1");
    EXPECT_EQ(view().AuthorizationCode(), "code-1");
    // Given, middle and family name are joined in this order with single spaces.
    EXPECT_EQ(view().FullName(), "Jonathan Quincy Appleseed");
    EXPECT_EQ(view().Email(), "one@example.com");

    common::AppleIdCredential later;
    later.user = "apple-2";
    later.identityToken = Bytes("token-2");
    later.fullName = common::PersonName{};  // formats to nothing: the stored name stays
    record.TrySetCredential(later);
    EXPECT_EQ(view().AppleUserId(), "apple-2");
    EXPECT_EQ(view().IdentityToken(), "token-2");
    // The later credential brought no code, so the first one's stays beside the new user and
    // token: parts are replaced one by one, not as a set.
    EXPECT_EQ(view().AuthorizationCode(), "code-1");
    EXPECT_EQ(view().FullName(), "Jonathan Quincy Appleseed");

    record.TrySetAppleUserId("");
    EXPECT_EQ(view().AppleUserId(), "apple-2");

    // Clearing is the way to empty the parts, since setting an empty value leaves the stored one
    // in place.
    record.ClearCredential();
    EXPECT_FALSE(view().HasAppleUserId());
    EXPECT_EQ(view().IdentityToken(), "");
    EXPECT_EQ(view().FullName(), "");
    // A cleared record is written just like a new one: an empty credential stays an empty string
    // and is not sealed.
    EXPECT_EQ(
        Write(record),
        R"({"data":{"appleUserId":"","identityToken":"","authorizationCode":"","name":"","email":""},"Version":0})");
}

TEST_F(AccountRecordsTest, RemovalIsRequestedOnlyForATimeAfterOne) {
    struct Row {
        std::int64_t deleteTime;
        bool requested;
    };
    // The rows sit on both sides of the limit: 1 is not yet a request and 2 is. The -1 is what a
    // new record holds, so a record never touched asks for nothing.
    for (const Row row :
         {Row{-1, false}, Row{0, false}, Row{1, false}, Row{2, true}, Row{1'800'000'000, true}}) {
        RemoveProgressData record;
        record.DeleteTime = row.deleteTime;
        EXPECT_EQ(record.IsProgressRemoveRequested(), row.requested) << row.deleteTime;
        EXPECT_EQ(RemoveProgressData::ReadOnly(std::make_shared<RemoveProgressData>(record))
                      .IsProgressRemoveRequested(),
                  row.requested);
    }
}

// The directory is worked out from two things, the placement of the record and the current event
// id: with Event98 current, a record set as event lies in the Event98 folder below the save
// directory, and a global one in the save directory itself.
TEST_F(AccountRecordsTest, FirstEnterRecordsArePlacedByTheirContainerAndTheViewMayPlaceThem) {
    events::EventsService::SetCurrentEventId("Event98");
    auto record = std::make_shared<FirstEnterData>();
    EXPECT_EQ(record->DirectoryPath(), directory_.Path());

    record->SetAsEvent();
    EXPECT_EQ(record->DirectoryPath(), directory_ / "Event98");
    const FirstEnterData::ReadOnly view(record);
    // The view is const but shares the record, so placing through it moves the record that the
    // container holds.
    view.SetAsGlobal();
    EXPECT_EQ(record->DirectoryPath(), directory_.Path());
    view.SetAsEvent();
    EXPECT_EQ(record->DirectoryPath(), directory_ / "Event98");
    // Moving a record between directories changes nothing in its content, so it must not be marked
    // for saving.
    EXPECT_FALSE(record->IsDirty());

    // A mode's file carries no registration date; the directory is not part of the file.
    const auto mode = Read<FirstEnterData>(R"({"IsFirstEnter":false,"Version":0})");
    EXPECT_FALSE(mode.IsFirstEnter);
    EXPECT_EQ(mode.RegistrationDate, 0);
    const auto global = Read<FirstEnterData>(R"({"IsFirstEnter":true,"RegistrationDate":1700000000})");
    EXPECT_EQ(global.RegistrationDate, 1'700'000'000);
    // The placement is not written, so a record that has been read has to be placed again by
    // whoever holds it.
    EXPECT_EQ(Write(global).find("Directory"), std::string::npos);
}

TEST_F(AccountRecordsTest, RestoreHistoryRoundTripsWithoutVersionOrDirtyMark) {
    ProgressRestoreData record;
    // The history is a set: it is written in sorted order, whatever the order of insertion, and a
    // phase listed twice in a file is read once.
    record.RestoreHistory = {"phase-b", "phase-a"};
    record.SetIsDirty(true);
    const std::string text = Write(record);
    EXPECT_EQ(text, R"({"RestoreHistory":["phase-a","phase-b"]})");
    const auto read = Read<ProgressRestoreData>(R"({"RestoreHistory":["x","y","x"]})");
    EXPECT_EQ(read.RestoreHistory, (std::set<std::string>{"x", "y"}));
    // The dirty mark belongs to the running game and not to the file, so a record just read starts
    // without it.
    EXPECT_FALSE(read.IsDirty());
}

}  // namespace tobrins::userdata::accountrecordstest
