/*
 * Compares a local record with the matching file of a server profile and checks the sign and the
 * two values reported. A comparer picks the server's element by folder and file name, takes the
 * local record from the containers or, for events, from the event's folder, and passes both to
 * Compare_InternalLogic. The sign is 1 when the local value is higher, -1 when the server's is,
 * and 0 when they are equal or an event comparison does not apply. Small records and comparers
 * defined here stand for the real ones, and the last test covers only the equality of the result
 * types.
 */
#include "server/ProfileComparer.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/GlobalSerializerSettings.h"
#include "events/EventsService.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reflect/TypeBuilder.h"
#include "server/AuthorizationCompareData.h"
#include "server/EventProfileComparer.h"
#include "server/ProfileComparatorResult.h"
#include "userdata/IAnrSupervisor.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataContainerBase.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::server {
namespace {

namespace fs = std::filesystem;
using platform::log::LogLevel;
using userdata::UserDataElementInfo;

// A record of the current mode's folder, like the level record.
class ComparerModeRecord final : public userdata::SavedRecord {
public:
    // The default 0 is what a missing or unreadable record compares as.
    std::int32_t Level = 0;

    // Depends on the current event id, which the fixture sets to Main. That is why matching
    // elements in the tests lie in a folder of that name.
    fs::path DirectoryPath() const override { return userdata::UserDataSaver::EventDirectoryPath(); }
    std::string FileName() const override { return "persistent.json"; }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }
    static void Describe(platform::reflect::TypeBuilder<ComparerModeRecord>& type) {
        type.Name("ComparerModeRecord").Field("Level", &ComparerModeRecord::Level, "level");
    }
};

// A record of the save root, like the resources record.
class ComparerGlobalRecord final : public userdata::SavedRecord {
public:
    std::int32_t Keys = 0;

    // The save root does not depend on the event, and its folder name may differ on the machine
    // that sent the profile.
    fs::path DirectoryPath() const override { return userdata::UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override { return "keys.json"; }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }
    static void Describe(platform::reflect::TypeBuilder<ComparerGlobalRecord>& type) {
        type.Name("ComparerGlobalRecord").Field("Keys", &ComparerGlobalRecord::Keys, "keys");
    }
};

// Compares instead of subtracting, so values far apart cannot overflow. R does not appear among
// the parameters and cannot be deduced, so each caller names it.
template <typename R>
int Sign(std::int32_t current, std::int32_t remote) {
    return current > remote ? 1 : current < remote ? -1 : 0;
}

// The inherited constructor takes the server's elements and the local containers. The class name
// turns up in the log when the remote record is missing.
class ModeLevelComparer final : public ProfileComparer<ComparerModeRecord, std::int32_t> {
public:
    using ProfileComparer::ProfileComparer;

protected:
    // Both pointers are used unchecked, because the base supplies a default record for a side it
    // cannot find or read. The values go into compared before the return, as the caller reads them
    // from there.
    int Compare_InternalLogic(ProfileCompareData<std::int32_t>& compared) override {
        compared = {CurrentData->Level, RemoteData->Level};
        return Sign<ComparerModeRecord>(compared.Current, compared.Remote);
    }
};

// The same comparison for a record of the save root, where the folder is matched differently.
class GlobalKeysComparer final : public ProfileComparer<ComparerGlobalRecord, std::int32_t> {
public:
    using ProfileComparer::ProfileComparer;

protected:
    int Compare_InternalLogic(ProfileCompareData<std::int32_t>& compared) override {
        compared = {CurrentData->Keys, RemoteData->Keys};
        return Sign<ComparerGlobalRecord>(compared.Current, compared.Remote);
    }
};

// Also takes the pair of last event ids and the saver. When the events do not qualify, the
// comparison gives 0 and leaves both values at 0.
class EventLevelComparer final : public EventProfileComparer<ComparerModeRecord, std::int32_t> {
public:
    using EventProfileComparer::EventProfileComparer;

protected:
    int Compare_InternalLogic(ProfileCompareData<std::int32_t>& compared) override {
        compared = {CurrentData->Level, RemoteData->Level};
        return Sign<ComparerModeRecord>(compared.Current, compared.Remote);
    }
};

// The saver needs a supervisor; this one reports nothing and ignores pausing and resuming.
class ComparerTestAnr final : public userdata::IAnrSupervisor {
public:
    bool HadAnrRecently() const override { return false; }
    void PauseANRSupervisor() override {}
    void ResumeANRSupervisor() override {}
};

// Holds one record of each kind, and gives the tests direct access to the proxies so that they can
// set local values.
class ComparerTestContainer final : public userdata::UserDataContainerBase {
public:
    explicit ComparerTestContainer(userdata::UserDataSaver& saver)
        : UserDataContainerBase(saver),
          mode(CreateProxy<ComparerModeRecord>()),
          global(CreateProxy<ComparerGlobalRecord>()) {}

    userdata::UserDataProxy<ComparerModeRecord>& mode;
    userdata::UserDataProxy<ComparerGlobalRecord>& global;
};

// The path is a bare folder name such as Main, not a full path. The content is parsed here, so it
// must be valid JSON even where it does not fit the record.
UserDataElementInfo Element(std::string path, std::string fileName, const char* content) {
    return UserDataElementInfo{std::move(path), std::move(fileName), platform::json::Parse(content)};
}

class ProfileComparerTest : public ::testing::Test {
protected:
    // The save directory and the event id are static settings that the record paths are built
    // from, so they are set before the records are touched. The local side is then level 5 and 3
    // keys.
    ProfileComparerTest() {
        userdata::UserDataSaver::SetSaveDirectoryForTests(directory_.Path());
        events::EventsService::SetCurrentEventId("Main");
        container_.mode.ReadWrite().Level = 5;
        container_.global.ReadWrite().Keys = 3;
    }
    // The destructor body runs before the members are destroyed, so the static path is reset while
    // the temporary directory still exists.
    ~ProfileComparerTest() override { userdata::UserDataSaver::SetSaveDirectoryForTests({}); }

    std::vector<const userdata::UserDataContainerBase*> Containers() const { return {&container_}; }

    platform::log::ScopedLogCapture capture_;
    platform::device::test_support::TemporaryDirectory directory_;
    // The order of these members matters: the saver is built from the supervisor and the container
    // from the saver, and they are destroyed in reverse.
    ComparerTestAnr anr_;
    userdata::UserDataSaver saver_{anr_};
    ComparerTestContainer container_{saver_};
};

TEST_F(ProfileComparerTest, ComparesTheLocalRecordWithTheServersByFolderAndName) {
    struct Case {
        const char* name;
        std::vector<UserDataElementInfo> profile;
        int sign;
        std::int32_t remote;
    };
    // Folder and name must both match. A level 9 in Event4 or files is passed over, leaving the
    // default 0 against the local 5 and so a sign of 1. Of two matches the first is taken: 7 gives
    // -1, where the second, 1, would give 1.
    const Case cases[] = {
        {"server behind", {Element("Main", "persistent.json", R"({"level":2})")}, 1, 2},
        {"server ahead", {Element("Main", "persistent.json", R"({"level":9})")}, -1, 9},
        {"equal", {Element("Main", "persistent.json", R"({"level":5})")}, 0, 5},
        {"only in another folder",
         {Element("Event4", "persistent.json", R"({"level":9})"),
          Element("files", "persistent.json", R"({"level":9})")},
         1,
         0},
        {"first match counts",
         {Element("Main", "persistent.json", R"({"level":7})"),
          Element("Main", "persistent.json", R"({"level":1})")},
         -1,
         7},
    };
    for (const Case& c : cases) {
        ModeLevelComparer comparer(c.profile, Containers());
        ProfileCompareData<std::int32_t> compared;
        EXPECT_EQ(comparer.Compare(compared), c.sign) << c.name;
        EXPECT_EQ(compared.Current, 5) << c.name;
        EXPECT_EQ(compared.Remote, c.remote) << c.name;
    }
}

TEST_F(ProfileComparerTest, AGlobalRecordIsFoundWhateverTheSendersSaveRootWasCalled) {
    // The entry under Main comes first but is not taken for a global record; its 100 would show in
    // the result. The 8 from the unfamiliar folder is used, and 3 against 8 gives -1.
    const std::vector<UserDataElementInfo> profile{Element("Main", "keys.json", R"({"keys":100})"),
                                                   Element("some-other-root", "keys.json", R"({"keys":8})")};
    GlobalKeysComparer comparer(profile, Containers());
    ProfileCompareData<std::int32_t> compared;
    EXPECT_EQ(comparer.Compare(compared), -1);
    EXPECT_EQ(compared.Remote, 8);
}

TEST_F(ProfileComparerTest, AMissingOrUnreadableRecordComparesAsTheDefaultOneAfterALog) {
    {
        // With an empty profile the remote level is the default 0, so the local 5 wins. The log
        // names the type, file, folder and comparer.
        ModeLevelComparer comparer({}, Containers());
        ProfileCompareData<std::int32_t> compared;
        EXPECT_EQ(comparer.Compare(compared), 1);
        EXPECT_TRUE(
            capture_.Contains("Cannot get remote user data with type: ComparerModeRecord, name: "
                              "persistent.json and directory: Main for comparer: ModeLevelComparer",
                              LogLevel::Error));
    }
    {
        // Valid JSON, but an array cannot fill the record, so the element is found and then fails
        // to deserialize.
        const std::vector<UserDataElementInfo> profile{Element("Main", "persistent.json", "[1,2]")};
        ModeLevelComparer comparer(profile, Containers());
        ProfileCompareData<std::int32_t> compared;
        EXPECT_EQ(comparer.Compare(compared), 1);
        EXPECT_EQ(compared.Remote, 0);
        EXPECT_TRUE(
            capture_.Contains("Cannot deserialize file with type: ComparerModeRecord", LogLevel::Error));
    }
    {
        const std::vector<UserDataElementInfo> profile{Element("Main", "persistent.json", R"({"level":4})")};
        // Without containers it is the local side that falls back to 0, and the server's 4 wins.
        ModeLevelComparer comparer(profile, {});
        ProfileCompareData<std::int32_t> compared;
        EXPECT_EQ(comparer.Compare(compared), -1);
        EXPECT_EQ(compared.Current, 0);
        EXPECT_TRUE(
            capture_.Contains("Cannot get local user data with type: ComparerModeRecord", LogLevel::Error));
    }
}

TEST_F(ProfileComparerTest, EventRecordsAreComparedOnlyForTheSameLastEventWithAFolder) {
    ASSERT_TRUE(platform::device::FileSystem::CreateDirectories(directory_ / "Event7"));
    // Level 6 differs from the 5 in the container, so a current value of 6 shows that the record
    // was read from the event's own folder.
    ASSERT_TRUE(platform::device::FileSystem::WriteAllText(directory_ / "Event7" / "persistent.json",
                                                           R"({"level":6})"));
    const std::vector<UserDataElementInfo> profile{Element("Event7", "persistent.json", R"({"level":2})"),
                                                   Element("Event8", "persistent.json", R"({"level":40})")};
    struct Case {
        const char* name;
        // The last event ids, local first and the server's second.
        ProfileCompareData<std::string> events;
        int sign;
        std::int32_t current;
        std::int32_t remote;
    };
    // Event8 has no local folder, so its record counts as the default 0 against the server's 40.
    // The last id would lead back to Event7 if it were resolved as a path, and the zeros show that
    // it is not followed.
    const Case cases[] = {
        {"same event", {"Event7", "Event7"}, 1, 6, 2},
        {"different events", {"Event7", "Event8"}, 0, 0, 0},
        {"no local event", {"", ""}, 0, 0, 0},
        {"folder gone", {"Event8", "Event8"}, -1, 0, 40},
        {"crafted id", {"Event7/../Event7", "Event7/../Event7"}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The comparer gets a pointer to the case's ids, which live in the table and outlast it.
        EventLevelComparer comparer(profile, Containers(), &c.events, saver_);
        ProfileCompareData<std::int32_t> compared;
        EXPECT_EQ(comparer.Compare(compared), c.sign) << c.name;
        EXPECT_EQ(compared.Current, c.current) << c.name;
        EXPECT_EQ(compared.Remote, c.remote) << c.name;
    }
}

TEST(ProfileComparatorResultTest, ResultsAndChoicesAreEqualOnlyWhenEveryMemberIs) {
    ProfileComparatorResult base;
    base.CompareResult = ProfileCompareResult::TakeRemote;
    base.Level = {3, 5};
    base.MagicLevel = {1, 2};
    const AuthorizationCompareData choice{base, "device-a", 7, 8};
    EXPECT_EQ(base, ProfileComparatorResult(base));
    EXPECT_EQ(choice, AuthorizationCompareData(choice));

    struct Case {
        const char* name;
        // A plain function pointer is enough, because lambdas without captures convert to one.
        void (*change)(ProfileComparatorResult&);
    };
    // Each change touches one member and sets a value that differs from base, such as 4 in place
    // of the local level 3, so a member left out of the comparison makes its case fail.
    const Case cases[] = {
        {"verdict", [](ProfileComparatorResult& r) { r.CompareResult = ProfileCompareResult::TakeCurrent; }},
        {"local level", [](ProfileComparatorResult& r) { r.Level.Current = 4; }},
        {"server level", [](ProfileComparatorResult& r) { r.Level.Remote = 4; }},
        {"local magic level", [](ProfileComparatorResult& r) { r.MagicLevel.Current = 2; }},
        {"server magic level", [](ProfileComparatorResult& r) { r.MagicLevel.Remote = 1; }},
        {"local data unknown", [](ProfileComparatorResult& r) { r.LocalDataUnknown = true; }},
    };
    for (const Case& c : cases) {
        // Starts from a fresh copy, so that the changes do not add up over the cases.
        ProfileComparatorResult changed = base;
        c.change(changed);
        EXPECT_NE(changed, base) << c.name;
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_NE((AuthorizationCompareData{changed, "device-a", 7, 8}), choice) << c.name;
    }
    // The result is the same in these three; only the device or one of the two numbers differs.
    EXPECT_NE((AuthorizationCompareData{base, "device-b", 7, 8}), choice);
    EXPECT_NE((AuthorizationCompareData{base, "device-a", 6, 8}), choice);
    EXPECT_NE((AuthorizationCompareData{base, "device-a", 7, 9}), choice);
}

}  // namespace
}  // namespace tobrins::server
