/*
 * Checks the records that hold AB-test groups, balance versions, completed remote commands and the
 * unlock mode. Each is written to JSON and read back, or loaded from a file through a proxy whose
 * read-only view is then examined. The AB-test id depends on the device id, so the fixture
 * installs a device of its own and lets a test change the id midway. The balance tests work mostly
 * on the version objects directly and follow how a new trigger moves the current version, what is
 * published and what is logged. The current device and the current event id are process-wide, so
 * the fixture puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RecordJsonTestSupport.h"
#include "SaverTestSupport.h"
#include "balance/BalanceVersionDataExtensions.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "config/AbTestGroup.h"
#include "events/EventsService.h"
#include "platform/device/DeviceInfo.h"
#include "platform/log/ScopedLogCapture.h"
#include "userdata/AbTestData.h"
#include "userdata/ApproveServiceData.h"
#include "userdata/BalanceVersionData.h"
#include "userdata/RemoteActionsControlData.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::userdata {
namespace {

using balance::BalanceVersionDataExtensions;
using config::AbTestGroup;
using test_support::FromSavedJson;
using test_support::ToSavedJson;

// The records on a fresh save directory, on a device whose id each test chooses.
class ConfigurationChoiceRecordsTest : public test_support::SaverFixture {
protected:
    ConfigurationChoiceRecordsTest() {
        // The global setting holds a pointer to this fixture's member, which the destructor must
        // take back before device_ is gone.
        platform::device::DeviceInfo::SetCurrent(&device_);
        UseDeviceId("00ab12");
    }
    ~ConfigurationChoiceRecordsTest() override {
        common::DeviceUniqueIdentifierManager::ResetForTests();
        platform::device::DeviceInfo::SetCurrent(nullptr);
        // One test switches to "Event3"; without this the tests after it would start in that
        // event.
        events::EventsService::SetCurrentEventId("Main");
    }

    void UseDeviceId(const std::string& id) {
        device_.SetDeviceUniqueIdentifier(id);
        // The reset follows the change of id, so that the next record derives its AB-test id from
        // the new device id and not from an earlier one.
        common::DeviceUniqueIdentifierManager::ResetForTests();
    }

    static bool IsDigits(const std::string& text) {
        // The check for empty text is needed, because find_first_not_of also returns npos when
        // there are no characters at all.
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    }

    platform::device::DeviceInfo device_;
};

TEST_F(ConfigurationChoiceRecordsTest, NewRecordsAreWrittenWithTheirKeysAndDefaults) {
    const struct {
        std::string written;
        const char* expected;
    } rows[] = {
        {ToSavedJson(AbTestData{}),
         R"({"AbTestId":"656612","Tests":{},"CalculatedTests":{},"RemovedTests":{},"conesTestGroup":"C","Version":0})"},
        {ToSavedJson(BalanceVersionData{}),
         R"({"CurrentEventBalanceVersion":{"CurrentVersion":"","VersionToUpgrade":"","TriggerValue":""},)"
         R"("CurrentMainBalanceVersion":{"CurrentVersion":"","VersionToUpgrade":"","TriggerValue":""},"Version":0})"},
        {ToSavedJson(RemoteActionsControlData{}), R"({"completedCommandIDs":[],"Version":0})"},
        {ToSavedJson(ApproveServiceData{}), R"({"IsUnlockModeEnabled":false,"Version":0})"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.written, row.expected);
    }
}

TEST_F(ConfigurationChoiceRecordsTest, EveryMemberSurvivesAWriteAndARead) {
    AbTestData abTests;
    abTests.AbTestId = "4242";
    // "zeta" goes in before "alpha" to show that the tests keep the order in which they were added
    // and are not sorted by name.
    abTests.Tests.insert_or_assign("zeta", AbTestGroup::H);
    abTests.Tests.insert_or_assign("alpha", AbTestGroup::B);
    abTests.CalculatedTests.insert_or_assign("zeta", true);
    abTests.CalculatedTests.insert_or_assign("alpha", false);
    abTests.RemovedTests.insert_or_assign("old", AbTestGroup::D);
    // Differs from the default C, so a read that dropped the member would be noticed.
    abTests.ConesTestGroup = AbTestGroup::A;
    const std::string abText = ToSavedJson(abTests);
    EXPECT_EQ(
        abText,
        R"({"AbTestId":"4242","Tests":{"zeta":"H","alpha":"B"},"CalculatedTests":{"zeta":true,"alpha":false},)"
        R"("RemovedTests":{"old":"D"},"conesTestGroup":"A","Version":0})");
    // Comparing the text written again, not the members, covers the order of the entries as well.
    EXPECT_EQ(ToSavedJson(FromSavedJson<AbTestData>(abText)), abText);

    BalanceVersionData versions;
    versions.CurrentMainBalanceVersion.CurrentVersion = "2.13.0";
    versions.CurrentMainBalanceVersion.VersionToUpgrade = "2.14.0";
    versions.CurrentMainBalanceVersion.TriggerValue = "12";
    versions.CurrentEventBalanceVersion.CurrentVersion = "2.1.0";
    versions.CurrentEventBalanceVersion.TriggerValue = "Event7";
    const std::string versionsText = ToSavedJson(versions);
    EXPECT_TRUE(FromSavedJson<BalanceVersionData>(versionsText) == versions);

    RemoteActionsControlData commands;
    commands.CompletedCommandIDs = {"cmd-2", "cmd-1"};
    const std::string commandsText = ToSavedJson(commands);
    EXPECT_TRUE(FromSavedJson<RemoteActionsControlData>(commandsText) == commands);

    ApproveServiceData approve;
    approve.IsUnlockModeEnabled = true;
    EXPECT_EQ(ToSavedJson(approve), R"({"IsUnlockModeEnabled":true,"Version":0})");
    EXPECT_TRUE(FromSavedJson<ApproveServiceData>(ToSavedJson(approve)).IsUnlockModeEnabled);
}

TEST_F(ConfigurationChoiceRecordsTest, GroupsAreReadByNameOrByNumberAndMissingMembersKeepTheirDefaults) {
    // Groups count from zero when given as numbers, so 2 is C. The id is missing here and stays
    // the one derived from the device, not empty.
    const AbTestData record = FromSavedJson<AbTestData>(R"({"Tests":{"a":"H","b":2}})");
    EXPECT_EQ(record.AbTestId, "656612");
    EXPECT_EQ(record.Tests.at("a"), AbTestGroup::H);
    EXPECT_EQ(record.Tests.at("b"), AbTestGroup::C);
    EXPECT_TRUE(record.CalculatedTests.empty());
    EXPECT_EQ(record.ConesTestGroup, AbTestGroup::C);
}

TEST_F(ConfigurationChoiceRecordsTest, TheAbTestIdIsTheDeviceIdInDigits) {
    // Letters and signs become their character codes and digits stay: "0F-1" turns into 0, 70, 45,
    // 1 and loses its leading zero, giving "70451". Zeros at the end remain, as in "1200", while
    // an id of nothing but zeros ends up empty.
    const struct {
        const char* deviceId;
        const char* abTestId;
    } rows[] = {
        {"00ab12", "656612"},                                            // upper case first: A is 65, B is 66
        {"0F-1", "70451"},    {"0000", ""}, {"", ""}, {"1200", "1200"},  // only leading zeros go
        {"a0", "650"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(AbTestData::AbTestIdFromDeviceId(row.deviceId), row.abTestId) << row.deviceId;
    }
}

TEST_F(ConfigurationChoiceRecordsTest, ADeviceIdOfZerosStillGivesAnIdThatIsKeptOnceSaved) {
    UseDeviceId("000000");
    // The plain conversion of "000000" is empty, so the record must get its digits another way.
    // The second record shows that the answer is the same within one run.
    const AbTestData first;
    const AbTestData second;
    EXPECT_TRUE(IsDigits(first.AbTestId)) << first.AbTestId;
    EXPECT_EQ(second.AbTestId, first.AbTestId);

    UserDataProxy<AbTestData> proxy(saver_);
    proxy.LoadAsync().GetResult();
    const std::string saved = proxy.ReadOnly().AbTestId();
    EXPECT_TRUE(IsDigits(saved));
    // The id has to reach the disk before the device id changes, or the later load would have
    // nothing to read.
    proxy.ForceSave();

    // A later run on a device whose id has changed still reads the saved id.
    UseDeviceId("77");
    UserDataProxy<AbTestData> later(saver_);
    later.LoadAsync().GetResult();
    // Had the saved id been ignored, this would be "77", the id derived from the changed device.
    EXPECT_EQ(later.ReadOnly().AbTestId(), saved);
}

TEST_F(ConfigurationChoiceRecordsTest, ASavedIdReplacesTheDerivedOneButAnEmptyOneDoesNot) {
    EXPECT_EQ(FromSavedJson<AbTestData>(R"({"AbTestId":"31337"})").AbTestId, "31337");

    // An empty id in the file is treated as missing: the derived id takes its place and a warning
    // is logged.
    const AbTestData repaired = FromSavedJson<AbTestData>(R"({"AbTestId":""})");
    EXPECT_EQ(repaired.AbTestId, "656612");
    EXPECT_TRUE(log_.Contains("The saved AB-test id is empty", platform::log::LogLevel::Warning));
}

TEST_F(ConfigurationChoiceRecordsTest, TheViewListsTheTestsAsGroupNamesInTheirOrder) {
    Write(Root() / "abTests.json",
          R"({"AbTestId":"9","Tests":{"second":"H","first":"A"},"CalculatedTests":{"second":true},)"
          R"("RemovedTests":{},"conesTestGroup":"B","Version":0})");
    UserDataProxy<AbTestData> proxy(saver_);
    proxy.LoadAsync().GetResult();

    const AbTestData::ReadOnly& view = proxy.ReadOnly();
    // Read through the base interface, to check what a user of the profile source gets and not
    // only what the view itself offers.
    const userdata::IAnalyticsUserProfileSource& profile = view;
    const auto groups = profile.GetAbTestData();
    ASSERT_EQ(groups.size(), 2u);
    // "second" comes first because the file lists it first; sorting by name would put "first"
    // ahead.
    EXPECT_EQ(groups.begin()->first, "second");
    EXPECT_EQ(groups.at("second"), "H");
    EXPECT_EQ(groups.at("first"), "A");
    EXPECT_EQ(view.AbTestId(), "9");
    EXPECT_TRUE(view.CalculatedTests().at("second"));
    EXPECT_EQ(view.ConesTestGroup(), AbTestGroup::B);
}

TEST_F(ConfigurationChoiceRecordsTest, UpgradeVersionPublishesOnlyAChange) {
    BalanceVersioningDataBase main;
    main.CurrentVersion = "2.1";
    std::vector<std::string> versions;
    std::vector<std::pair<std::string, std::string>> changes;
    auto a = main.VersionUpgradedStream().Subscribe([&](const std::string& v) { versions.push_back(v); });
    auto b = main.VersionUpgradedDataStream().Subscribe(
        [&](const BalanceVersioningDataBase::BalanceVersionChangedEvent& change) {
            changes.emplace_back(change.PreviousVersion(), change.NewVersion());
        });

    // The same version again: neither stream publishes, yet the log line is still written, from
    // v2.1 to v2.1.
    main.UpgradeVersion("2.1");
    EXPECT_TRUE(versions.empty());
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(log_.Contains("Versioning> Main Balance and level data set from v2.1 to v2.1"));

    main.UpgradeVersion("2.2");
    EXPECT_EQ(main.CurrentVersion, "2.2");
    EXPECT_EQ(versions, std::vector<std::string>{"2.2"});
    // The size must be certain before changes[0] is read. The event carries both the old and the
    // new version, unlike the first stream, which sends only the new one.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(std::string("2.1"), std::string("2.2")));
}

TEST_F(ConfigurationChoiceRecordsTest, TriggersMoveTheVersionOnlyWhenTheyChangeAndAnotherVersionIsOffered) {
    struct Step {
        const char* trigger;
        bool reload;
        const char* currentAfter;
    };
    // For the main balance a new trigger upgrades if another version is offered: 5 to 6 moves 2.1
    // to 2.2, and a second 6 does nothing. For the event balance, going from "Main" to an event
    // stores the trigger but keeps 2.1. Leaving an event, for "Main" or for another event, is what
    // moves it to 2.2.
    const struct {
        const char* name;
        bool event;
        const char* trigger;
        const char* current;
        const char* toUpgrade;
        std::vector<Step> steps;
    } rows[] = {
        {"main: a new level upgrades once",
         false,
         "5",
         "2.1",
         "2.2",
         {{"6", true, "2.2"}, {"6", false, "2.2"}}},
        {"main: the same trigger keeps the version", false, "5", "2.1", "2.2", {{"5", false, "2.1"}}},
        {"main: nothing newer offered", false, "5", "2.2", "2.2", {{"6", false, "2.2"}}},
        {"event: starting an event never switches",
         true,
         "Main",
         "2.1",
         "2.2",
         {{"Event1", false, "2.1"}, {"Main", true, "2.2"}}},
        {"event: moving from one event to another switches",
         true,
         "Event1",
         "2.1",
         "2.2",
         {{"Event2", true, "2.2"}}},
    };
    for (const auto& row : rows) {
        BalanceVersioningDataEvent event;
        BalanceVersioningDataBase main;
        // Both kinds are driven through the base type, so one loop covers them. The objects are
        // new for each row, but the steps inside a row build on each other.
        BalanceVersioningDataBase& data = row.event ? static_cast<BalanceVersioningDataBase&>(event) : main;
        data.TriggerValue = row.trigger;
        data.CurrentVersion = row.current;
        data.VersionToUpgrade = row.toUpgrade;
        for (const Step& step : row.steps) {
            EXPECT_EQ(data.SetNewTriggerAndCheckIsReloadNeeded(step.trigger), step.reload)
                << row.name << ", trigger " << step.trigger;
            // The trigger is stored even when no reload is needed; otherwise the next step would
            // compare against an outdated one.
            EXPECT_EQ(data.TriggerValue, step.trigger) << row.name;
            EXPECT_EQ(data.CurrentVersion, step.currentAfter) << row.name << ", trigger " << step.trigger;
        }
    }
    EXPECT_TRUE(log_.Contains("Versioning> for Event balance new trigger is set. From Main to Event1 "));
}

TEST_F(ConfigurationChoiceRecordsTest, TheCurrentVersionObjectIsZeroForATextThatIsNoVersion) {
    // Parts that are not given are -1, so "1.2" becomes 1, 2, -1, -1. Text that does not parse
    // gives 0, 0, -1, -1, and a single number such as "7" counts as such, since at least two parts
    // are needed.
    const struct {
        const char* text;
        common::Version expected;
    } rows[] = {
        {"2.13.0", {2, 13, 0, -1}},  {"1.2", {1, 2, -1, -1}}, {"", {0, 0, -1, -1}},
        {"release", {0, 0, -1, -1}}, {"7", {0, 0, -1, -1}},
    };
    for (const auto& row : rows) {
        BalanceVersioningDataBase data;
        data.CurrentVersion = row.text;
        EXPECT_EQ(data.CurrentVersionObject(), row.expected) << row.text;
    }
}

TEST_F(ConfigurationChoiceRecordsTest, TheCurrentBalanceIsTheOneOfTheModeBeingPlayed) {
    Write(
        Root() / "blanceVersionData.json",
        R"({"CurrentEventBalanceVersion":{"CurrentVersion":"1.5.0"},"CurrentMainBalanceVersion":{"CurrentVersion":"2.13.0"}})");
    UserDataProxy<BalanceVersionData> proxy(saver_);
    proxy.LoadAsync().GetResult();

    EXPECT_EQ(BalanceVersionDataExtensions::GetCurrentBalance(proxy.ReadOnly()).CurrentVersion, "2.13.0");
    // The same loaded data now gives the event's balance: the mode is looked up at each call, so
    // no reload is needed after a switch.
    events::EventsService::SetCurrentEventId("Event3");
    EXPECT_EQ(BalanceVersionDataExtensions::GetCurrentBalance(proxy.ReadOnly()).CurrentVersion, "1.5.0");
    EXPECT_EQ(proxy.ReadOnly().CurrentEventBalanceVersion.CurrentVersionObject(),
              (common::Version{1, 5, 0, -1}));
}

TEST_F(ConfigurationChoiceRecordsTest, ACopyKeepsTheTextsButNotTheSubscribers) {
    BalanceVersioningDataBase original;
    original.CurrentVersion = "1.0";
    original.VersionToUpgrade = "1.1";
    int heard = 0;
    auto subscription = original.VersionUpgradedStream().Subscribe([&] { ++heard; });

    // The copy compares equal although the original has a subscriber, so subscriptions are not
    // part of the comparison.
    BalanceVersioningDataBase copy = original;
    EXPECT_TRUE(copy == original);
    // Moves the copy from 1.0 to the offered 1.1. The subscriber belongs to the original's stream,
    // so its count stays 0.
    copy.UpgradeVersionToCurrent();
    EXPECT_EQ(copy.CurrentVersion, "1.1");
    EXPECT_EQ(heard, 0);
}

TEST_F(ConfigurationChoiceRecordsTest, ViewsShowTheRemoteCommandsAndTheUnlockMode) {
    Write(Root() / "remoteActionsControl.json", R"({"completedCommandIDs":["a","b","a"]})");
    Write(Root() / "approveServiceData.json", R"({"IsUnlockModeEnabled":true})");
    UserDataProxy<RemoteActionsControlData> commands(saver_);
    UserDataProxy<ApproveServiceData> approve(saver_);
    commands.LoadAsync().GetResult();
    approve.LoadAsync().GetResult();

    // The file lists "a" twice, but the ids are held without duplicates, so two remain of the
    // three.
    EXPECT_EQ(commands.ReadOnly().CompletedCommandIDs().size(), 2u);
    EXPECT_TRUE(commands.ReadOnly().CompletedCommandIDs().contains("b"));
    EXPECT_TRUE(approve.ReadOnly().IsUnlockModeEnabled());
}

}  // namespace
}  // namespace tobrins::userdata
