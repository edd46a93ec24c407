/*
 * Sets one side's progress against the other's and checks which of the two the comparator picks.
 * The fixture writes the device's numbers into two record containers and, for the last event, into
 * files in that event's folder; Profile turns the server's numbers into a list of serialised
 * elements. Compare then reads both, so SetLocal has to run before it. Later tests take away or
 * spoil one source at a time to see that a gap on the device is reported as unknown and not read
 * as a loss. The last test runs the events comparer by itself on histories built in memory.
 */
#include "state/ProfileComparator.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "common/ShaftType.h"
#include "events/EventsService.h"
#include "field/Gate.h"
#include "field/LevelData.h"
#include "field/Shaft.h"
#include "field/Worker.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "server/KeysAndCrowns.h"
#include "server/ServerContext.h"
#include "state/EventsHistoryComparer.h"
#include "userdata/BalanceVersionData.h"
#include "userdata/GlobalResourcesData.h"
#include "userdata/IAPData.h"
#include "userdata/IAnrSupervisor.h"
#include "userdata/KeyResource.h"
#include "userdata/PersistentData.h"
#include "userdata/UserDataContainerBase.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::state {
namespace {

using platform::log::LogLevel;
using server::ProfileCompareResult;
using userdata::UserDataElementInfo;

// Serves as the last event's id on both sides, as the folder of the device's event files and as
// the path of the server's event elements. These have to agree, or the event records of one side
// are not found.
constexpr const char* ComparatorTestEvent = "Event1";

// Reports no recent hang and ignores pause and resume, so the saver can be built without a real
// supervisor.
class ComparatorTestAnr final : public userdata::IAnrSupervisor {
public:
    bool HadAnrRecently() const override { return false; }
    void PauseANRSupervisor() override {}
    void ResumeANRSupervisor() override {}
};

// Holds the global records a comparison needs. The members are references to what CreateProxy
// hands back in the constructor, so a test sets values through them and the comparator meets the
// same values through the container.
class ComparatorGlobalRecords final : public userdata::UserDataContainerBase {
public:
    explicit ComparatorGlobalRecords(userdata::UserDataSaver& saver)
        : UserDataContainerBase(saver),
          resources(CreateProxy<userdata::GlobalResourcesData>()),
          iap(CreateProxy<userdata::IAPData>()),
          keys(CreateProxy<userdata::KeyResource>()),
          balance(CreateProxy<userdata::BalanceVersionData>()) {}

    userdata::UserDataProxy<userdata::GlobalResourcesData>& resources;
    userdata::UserDataProxy<userdata::IAPData>& iap;
    userdata::UserDataProxy<userdata::KeyResource>& keys;
    userdata::UserDataProxy<userdata::BalanceVersionData>& balance;
};

// Holds the records of the current mode, which the fixture sets to Main. The last event's two
// records are of the same types but are not kept here: SetLocal writes them to disk.
class ComparatorModeRecords final : public userdata::UserDataContainerBase {
public:
    explicit ComparatorModeRecords(userdata::UserDataSaver& saver)
        : UserDataContainerBase(saver),
          persistent(CreateProxy<userdata::PersistentData>()),
          level(CreateProxy<field::LevelData>()) {}

    userdata::UserDataProxy<userdata::PersistentData>& persistent;
    userdata::UserDataProxy<field::LevelData>& level;
};

// Has no record at all, which leads to the "not found" path. That differs from a record that
// exists but could not be read at its load.
class ComparatorEmptyRecords final : public userdata::UserDataContainerBase {
public:
    using UserDataContainerBase::UserDataContainerBase;
};

// One side's progress, as far as the comparison reads it.
struct ComparedProgress {
    // Both sides start from these same numbers, so a test changes just the field it is about and
    // an untouched pair compares as equal.
    std::int32_t level = 10;
    // Counts down: the side with fewer gates left is further on, so 3 beats 4. The same holds for
    // eventGatesLeft.
    std::int32_t gatesLeft = 4;
    std::int32_t magicLevel = 3;
    std::int32_t purchases = 1;
    std::int32_t smithyLevel = 2;
    // Keep this above 2, the level of the strongest filler worker in ComparatorLevel, or it is no
    // longer the best one there.
    std::int32_t bestTobrin = 5;
    std::int32_t eventLevel = 7;
    std::int32_t eventGatesLeft = 6;
    std::int32_t keys = 30;
};

// Builds a field with as many default gates as are left, two shafts and three workers. Used for
// the main level and the event level, on both sides, so that equal arguments give equal fields.
field::LevelData ComparatorLevel(std::int32_t gatesLeft, std::int32_t smithyLevel, std::int32_t bestTobrin) {
    field::LevelData level;
    for (std::int32_t i = 0; i < gatesLeft; ++i) {
        level.Gates.push_back(std::make_shared<field::Gate>());
    }
    // A shaft that must not be taken for the smithy. It comes first and has a far higher level, so
    // code that read the first or the highest shaft would see 40 on both sides and miss a smithy
    // at 2 against 3.
    auto first = std::make_shared<field::Shaft>();
    first->SetType(common::ShaftType::First);
    first->SetLevel(40);
    level.Shafts.push_back(first);
    auto smithy = std::make_shared<field::Shaft>();
    smithy->SetType(common::ShaftType::Smithy);
    smithy->SetLevel(smithyLevel);
    level.Shafts.push_back(smithy);
    // The best worker stands between two weaker ones, so neither the first nor the last entry
    // gives the right answer: 5 against 6 becomes 1, 5, 2 against 1, 6, 2.
    for (std::int32_t workerLevel : {1, bestTobrin, 2}) {
        auto worker = std::make_shared<field::Worker>();
        worker->SetLevel(workerLevel);
        level.Workers.push_back(worker);
    }
    return level;
}

// Wraps a record the way the server's copy arrives: a path, the record's own file name and its
// JSON tree. The record's own serializer settings are used, so the tree has the shape in which the
// record is saved.
template <typename R>
UserDataElementInfo ComparatorElement(std::string path, const R& record) {
    return UserDataElementInfo{std::move(path), record.FileName(),
                               platform::json::ToDom(record, record.SerializerSettings())};
}

// Sets just the last event's id and leaves the history as it is by default. The events comparer
// test adds its history afterwards.
server::KeysAndCrowns ComparatorKeysAndCrowns(std::string lastEvent) {
    server::KeysAndCrowns state;
    state.LastEvent.Id = std::move(lastEvent);
    return state;
}

class ProfileComparatorTest : public ::testing::Test {
protected:
    // The members are already built when this body runs. The save directory has to be set before
    // SetLocal, and the event id "Main" makes the mode records those of the main game. Each test
    // thus starts with a device at the default progress.
    ProfileComparatorTest() {
        userdata::UserDataSaver::SetSaveDirectoryForTests(directory_.Path());
        events::EventsService::SetCurrentEventId("Main");
        context_.KeysAndCrowns.SetValue(ComparatorKeysAndCrowns(ComparatorTestEvent));
        SetLocal(ComparedProgress{});
    }
    // The save directory is static state, so it is cleared here to keep a later test from pointing
    // at this one's folder.
    ~ProfileComparatorTest() override { userdata::UserDataSaver::SetSaveDirectoryForTests({}); }

    // Overwrites each value the comparison reads, so it can be called again for every case of a
    // table without anything left from the case before. It returns void because ASSERT_TRUE
    // returns from the function it stands in; the calling test goes on after such a failure.
    void SetLocal(const ComparedProgress& progress) {
        global_.resources.ReadWrite().MagicLevel.Level = progress.magicLevel;
        // Assigning by key would not shrink the map: after a case with 5 purchases, a case with 1
        // would rewrite order-0 and still count five.
        global_.iap.ReadWrite().SuccessTransactions.clear();
        for (std::int32_t i = 0; i < progress.purchases; ++i) {
            global_.iap.ReadWrite().SuccessTransactions.insert_or_assign("order-" + std::to_string(i),
                                                                         "product");
        }
        global_.keys.ReadWrite().SetValue(progress.keys);
        // The same version as the build's and as Profile's default, so the balance versions play
        // no part unless a test changes the server's.
        global_.balance.ReadWrite().CurrentMainBalanceVersion.CurrentVersion = "1.9.5";
        mode_.persistent.ReadWrite().Level = progress.level;
        mode_.level.SetReadWrite(
            ComparatorLevel(progress.gatesLeft, progress.smithyLevel, progress.bestTobrin));
        // The last event's records are read from its folder.
        userdata::PersistentData eventPersistent;
        // Only the level is set; the rest of the event's record keeps its defaults, as it does in
        // Profile.
        eventPersistent.Level = progress.eventLevel;
        ASSERT_TRUE(platform::device::FileSystem::CreateDirectories(directory_ / ComparatorTestEvent));
        ASSERT_TRUE(platform::device::FileSystem::WriteAllText(
            directory_ / ComparatorTestEvent / eventPersistent.FileName(),
            platform::json::ToJson(eventPersistent, eventPersistent.SerializerSettings())));
        // Smithy and best worker are fixed at 1, here and in Profile, so that the gates are all
        // that can differ between the event fields.
        const field::LevelData eventLevel = ComparatorLevel(progress.eventGatesLeft, 1, 1);
        ASSERT_TRUE(platform::device::FileSystem::WriteAllText(
            directory_ / ComparatorTestEvent / eventLevel.FileName(),
            platform::json::ToJson(eventLevel, eventLevel.SerializerSettings())));
    }

    // Builds the server's copy from scratch and touches no fixture state, so it can describe any
    // progress whatever the device holds. The balance version is a separate argument because it is
    // no part of the progress.
    static std::vector<UserDataElementInfo> Profile(const ComparedProgress& progress,
                                                    const std::string& balanceVersion = "1.9.5") {
        userdata::GlobalResourcesData resources;
        resources.MagicLevel.Level = progress.magicLevel;
        userdata::IAPData iap;
        for (std::int32_t i = 0; i < progress.purchases; ++i) {
            // These ids differ from the device's "order-" ids on purpose. With one purchase on
            // each side the result is still Equal, so it is the number of transactions that counts
            // and not which ones they are.
            iap.SuccessTransactions.insert_or_assign("remote-order-" + std::to_string(i), "product");
        }
        userdata::KeyResource keys;
        keys.SetValue(progress.keys);
        userdata::BalanceVersionData balance;
        balance.CurrentMainBalanceVersion.CurrentVersion = balanceVersion;
        userdata::PersistentData persistent;
        persistent.Level = progress.level;
        userdata::PersistentData eventPersistent;
        eventPersistent.Level = progress.eventLevel;
        return {
            // The sender's save root has its own name: global records are found by file name.
            ComparatorElement("remote-files", resources),
            ComparatorElement("remote-files", iap),
            ComparatorElement("remote-files", keys),
            ComparatorElement("remote-files", balance),
            ComparatorElement("Main", persistent),
            ComparatorElement("Main",
                              ComparatorLevel(progress.gatesLeft, progress.smithyLevel, progress.bestTobrin)),
            ComparatorElement(ComparatorTestEvent, eventPersistent),
            ComparatorElement(ComparatorTestEvent, ComparatorLevel(progress.eventGatesLeft, 1, 1)),
        };
    }

    // Makes a new comparator for each call, over the containers as they stand. The build version
    // goes in as a function, read from buildVersion_ when it is called.
    ProfileComparator Comparator() {
        return ProfileComparator(global_, mode_, context_, saver_, [this] { return buildVersion_; });
    }

    // Declared first, so that it is already capturing while the members below it are built.
    platform::log::ScopedLogCapture capture_;
    platform::device::test_support::TemporaryDirectory directory_;
    // The order of these members matters: the saver takes the supervisor and both containers take
    // the saver, and members are built from top to bottom and destroyed from bottom to top.
    ComparatorTestAnr anr_;
    userdata::UserDataSaver saver_{anr_};
    ComparatorGlobalRecords global_{saver_};
    ComparatorModeRecords mode_{saver_};
    server::ServerContext context_;
    std::string buildVersion_ = "1.9.5";
};

// Changes one kind of progress at a time to show that each can decide by itself. Two cases set the
// sides against each other to show the ranking: one gate fewer beats 99 keys against 30, and level
// 12 against 10 beats five purchases against one.
TEST_F(ProfileComparatorTest, TheMostImportantDifferenceDecides) {
    struct Case {
        const char* name;
        // Both functions change a fresh ComparedProgress, so an empty one means the default
        // progress.
        std::function<void(ComparedProgress&)> local;
        std::function<void(ComparedProgress&)> remote;
        ProfileCompareResult expected;
    };
    const Case cases[] = {
        {"equal", [](ComparedProgress&) {}, [](ComparedProgress&) {}, ProfileCompareResult::Equal},
        {"server level higher", [](ComparedProgress&) {}, [](ComparedProgress& p) { p.level = 11; },
         ProfileCompareResult::TakeRemote},
        {"device one gate fewer left", [](ComparedProgress& p) { p.gatesLeft = 3; },
         [](ComparedProgress& p) { p.keys = 99; }, ProfileCompareResult::TakeCurrent},
        {"device magic level higher", [](ComparedProgress& p) { p.magicLevel = 4; }, [](ComparedProgress&) {},
         ProfileCompareResult::TakeCurrent},
        {"server one more purchase", [](ComparedProgress&) {}, [](ComparedProgress& p) { p.purchases = 2; },
         ProfileCompareResult::TakeRemote},
        {"server smithy higher", [](ComparedProgress&) {}, [](ComparedProgress& p) { p.smithyLevel = 3; },
         ProfileCompareResult::TakeRemote},
        {"device best tobrin higher", [](ComparedProgress& p) { p.bestTobrin = 6; }, [](ComparedProgress&) {},
         ProfileCompareResult::TakeCurrent},
        {"same last event, device event level higher", [](ComparedProgress& p) { p.eventLevel = 8; },
         [](ComparedProgress&) {}, ProfileCompareResult::TakeCurrent},
        {"same last event, server fewer event gates left", [](ComparedProgress&) {},
         [](ComparedProgress& p) { p.eventGatesLeft = 5; }, ProfileCompareResult::TakeRemote},
        {"server more keys", [](ComparedProgress&) {}, [](ComparedProgress& p) { p.keys = 31; },
         ProfileCompareResult::TakeRemote},
        {"the level outweighs the purchases", [](ComparedProgress& p) { p.purchases = 5; },
         [](ComparedProgress& p) { p.level = 12; }, ProfileCompareResult::TakeRemote},
    };
    for (const Case& c : cases) {
        ComparedProgress local;
        ComparedProgress remote;
        c.local(local);
        c.remote(remote);
        SetLocal(local);
        // Names the same last event as the fixture's context, so the comparison of events ends in
        // a tie and goes on to the event's level, its gates and the keys.
        const server::KeysAndCrowns remoteEvents = ComparatorKeysAndCrowns(ComparatorTestEvent);
        const server::ProfileComparatorResult result = Comparator().Compare(Profile(remote), &remoteEvents);
        EXPECT_EQ(result.CompareResult, c.expected) << c.name;
        EXPECT_FALSE(result.LocalDataUnknown) << c.name;
        // Both levels are reported whatever decided. In the case with 31 keys the result still
        // carries 10 and 10 for the level.
        EXPECT_EQ(result.Level.Current, local.level) << c.name;
        EXPECT_EQ(result.Level.Remote, remote.level) << c.name;
        EXPECT_EQ(result.MagicLevel.Current, local.magicLevel) << c.name;
        EXPECT_EQ(result.MagicLevel.Remote, remote.magicLevel) << c.name;
    }
    // Checked once after the loop, so it covers all the cases: complete data on both sides must
    // leave no such error.
    EXPECT_FALSE(capture_.Contains("AuthorizationDiagnosticError>", LogLevel::Error));
}

// A gap on the server's side is treated unlike one on the device: it counts as no progress, so the
// device may win by it.
TEST_F(ProfileComparatorTest, ARecordMissingOnTheServerComparesAsItsDefaultAfterALog) {
    std::vector<UserDataElementInfo> profile = Profile(ComparedProgress{});
    // Removes by file name alone, so the Main element and the event's element both go. The main
    // level then decides at once, 10 on the device against the default 0.
    std::erase_if(profile,
                  [](const UserDataElementInfo& element) { return element.FileName == "persistent.json"; });
    const server::KeysAndCrowns remoteEvents = ComparatorKeysAndCrowns(ComparatorTestEvent);
    const server::ProfileComparatorResult result = Comparator().Compare(profile, &remoteEvents);
    EXPECT_EQ(result.CompareResult, ProfileCompareResult::TakeCurrent);
    EXPECT_EQ(result.Level.Remote, 0);
    EXPECT_TRUE(capture_.Contains("Cannot get remote user data with type: PersistentData", LogLevel::Error));
}

// A local record that cannot be found or read says nothing of how far the player got: it never
// makes the server's copy look ahead, and the result says the local side is unknown.
TEST_F(ProfileComparatorTest, AnUnknownLocalRecordNeverMakesTheServerLookAhead) {
    // The server leads here in a record that will be unknown (level 50) and in two that stay known
    // (purchases 9 against 1, keys 500 against 30).
    const server::KeysAndCrowns remoteEvents = ComparatorKeysAndCrowns(ComparatorTestEvent);
    ComparedProgress ahead;
    ahead.level = 50;
    ahead.purchases = 9;
    ahead.keys = 500;

    // The level record's file is unreadable at its load.
    ASSERT_TRUE(platform::device::FileSystem::CreateDirectories(directory_ / "Main"));
    // Has to be written before LoadAsync, since the record is marked unreadable at its load. The
    // text is cut off JSON, so the file is there but cannot be parsed.
    ASSERT_TRUE(
        platform::device::FileSystem::WriteAllText(directory_ / "Main" / "persistent.json", "{broken"));
    platform::task::Task<> load = mode_.LoadAsync();
    // The load is expected to finish within the call; the lines below do not wait for it.
    ASSERT_TRUE(load.IsCompleted());
    // Puts the other records back to known values after the load. Writing to the level record does
    // not lift its unreadable mark, which the checks below rely on.
    SetLocal(ComparedProgress{});
    // Level 0 against 50 would be a clear win for the server if the number were taken at its word.
    mode_.persistent.ReadWrite().Level = 0;
    {
        // Equal, although purchases and keys are known and the server leads in both: with the
        // level unknown, its lead there does not count either.
        const server::ProfileComparatorResult result = Comparator().Compare(Profile(ahead), &remoteEvents);
        EXPECT_EQ(result.CompareResult, ProfileCompareResult::Equal);
        EXPECT_TRUE(result.LocalDataUnknown);
        EXPECT_TRUE(capture_.Contains("was unreadable at its load", LogLevel::Error));
    }
    {
        // A known difference ahead of the unknown one still decides for the device.
        ComparedProgress behind;
        // Level 50 against 0 speaks for the server but is unknown. The gates are known, 4 on the
        // device against 9, and that is enough for the device to win.
        behind.level = 50;
        behind.gatesLeft = 9;
        const server::ProfileComparatorResult result = Comparator().Compare(Profile(behind), &remoteEvents);
        EXPECT_EQ(result.CompareResult, ProfileCompareResult::TakeCurrent);
        EXPECT_TRUE(result.LocalDataUnknown);
    }

    // No record of the mode at all.
    ComparatorEmptyRecords none(saver_);
    // Takes the same global records, so only the mode's are absent. The server's 9 purchases again
    // do not put it ahead.
    ProfileComparator withoutMode(global_, none, context_, saver_, [] { return std::string("1.9.5"); });
    {
        const server::ProfileComparatorResult result = withoutMode.Compare(Profile(ahead), &remoteEvents);
        EXPECT_EQ(result.CompareResult, ProfileCompareResult::Equal);
        EXPECT_TRUE(result.LocalDataUnknown);
        // A record that is not there is logged with its type name, unlike the unreadable one
        // above, which has a message of its own.
        EXPECT_TRUE(
            capture_.Contains("Cannot get local user data with type: PersistentData", LogLevel::Error));
    }
}

// The constructor has written the folder, so it must be deleted after that and before Compare. The
// main progress is equal on both sides. The server leads by event level 20 against 7 and by keys
// 80 against 30, yet with the event's records unknown neither lead makes it win.
TEST_F(ProfileComparatorTest, TheLastEventsFolderGoneLeavesItsRecordsUnknown) {
    ASSERT_TRUE(platform::device::FileSystem::DeleteDirectory(directory_ / ComparatorTestEvent));
    ComparedProgress remote;
    remote.eventLevel = 20;
    remote.keys = 80;
    const server::KeysAndCrowns remoteEvents = ComparatorKeysAndCrowns(ComparatorTestEvent);
    const server::ProfileComparatorResult result = Comparator().Compare(Profile(remote), &remoteEvents);
    EXPECT_EQ(result.CompareResult, ProfileCompareResult::Equal);
    EXPECT_TRUE(result.LocalDataUnknown);
}

// Compares versions alone, without progress. The version on the device is 1.9.5, and only a higher
// one in the server's copy asks for an update.
TEST_F(ProfileComparatorTest, ANewerBalanceVersionOfTheServersCopyNeedsAnUpdate) {
    struct Case {
        const char* name;
        std::string remoteMain;
        std::string remoteEvent;
        ProfileCompareResult expected;
    };
    // Versions are compared part by part as numbers: 1.10.0 is newer than 1.9.5 because 10 is more
    // than 9, while as text it would sort before it. A version with two parts, 2.0, can be
    // compared too. Text that is no version counts as no reason to update.
    const Case cases[] = {
        {"main newer", "1.10.0", "", ProfileCompareResult::NeedToUpdateGame},
        {"same", "1.9.5", "1.9.5", ProfileCompareResult::Equal},
        {"older", "1.9.4", "", ProfileCompareResult::Equal},
        {"event newer", "1.9.5", "2.0", ProfileCompareResult::NeedToUpdateGame},
        {"unreadable", "one.two", "", ProfileCompareResult::Equal},
    };
    for (const Case& c : cases) {
        std::vector<UserDataElementInfo> profile = Profile(ComparedProgress{}, c.remoteMain);
        for (UserDataElementInfo& element : profile) {
            // Profile sets just the main version, so the element is replaced by one that has the
            // event version as well. The name has to match the record's file name letter for
            // letter, or the event version is never set and "event newer" fails.
            if (element.FileName == "blanceVersionData.json") {
                userdata::BalanceVersionData balance;
                balance.CurrentMainBalanceVersion.CurrentVersion = c.remoteMain;
                balance.CurrentEventBalanceVersion.CurrentVersion = c.remoteEvent;
                element = ComparatorElement("remote-files", balance);
            }
        }
        const server::ProfileComparatorResult result = Comparator().CompareBalanceVersions(profile);
        EXPECT_EQ(result.CompareResult, c.expected) << c.name;
        // The device's level is 10 at this point. The 0 shows that this call leaves the progress
        // fields unfilled.
        EXPECT_EQ(result.Level.Current, 0) << c.name;
    }
    // A copy without a balance record gives nothing to compare and asks for no update.
    EXPECT_EQ(Comparator().CompareBalanceVersions({}).CompareResult, ProfileCompareResult::Equal);
}

// Checks the ranking of event histories without records or files. The last events are looked at
// first, then whether one side has already finished the other's, and then the latest entries of
// the histories.
TEST(EventsHistoryComparerTest, TheEventsPlayedDecideWhichSideIsAhead) {
    // Takes history entries as id, start time and scores. Each is stored under its own id, and
    // emplace keeps the first of two entries with the same id.
    auto state = [](std::string last,
                    std::vector<std::tuple<std::string, std::int32_t, std::int32_t>> history) {
        server::KeysAndCrowns keys = ComparatorKeysAndCrowns(std::move(last));
        for (const auto& [id, startedAt, scores] : history) {
            server::Event event;
            event.Id = id;
            event.StartedAt = startedAt;
            event.Scores = scores;
            keys.EventsHistory.Events.emplace(id, event);
        }
        return keys;
    };
    struct Case {
        const char* name;
        server::KeysAndCrowns current;
        server::KeysAndCrowns remote;
        // 1 puts the device ahead, -1 the server, and 0 leaves the decision to whatever is
        // compared next.
        int sign;
    };
    // Only a shared last event gives 0. Without one, a tie goes to the server: no events at all
    // and equal scores both give -1. The latest entry is the one that started last, and start time
    // comes before scores: Event5 from 30 with 1 point beats Event2 from 20 with 50. Scores decide
    // within one event, as 9 against 5 does for Event2.
    const Case cases[] = {
        {"same last event", state("Event3", {}), state("Event3", {}), 0},
        {"the server has finished the device's last event", state("Event3", {}),
         state("Event4", {{"Event3", 10, 1}}), -1},
        {"the device's last event is unknown to the server", state("Event3", {}), state("Event4", {}), 1},
        {"the device has finished the server's last event", state("", {{"Event4", 10, 1}}),
         state("Event4", {}), 1},
        {"only the server played an event", state("", {}), state("Event4", {}), -1},
        {"no events on either side", state("", {}), state("", {}), -1},
        {"only the device has a history", state("", {{"Event1", 10, 1}}), state("", {}), 1},
        {"same latest event, device scored more", state("", {{"Event1", 10, 1}, {"Event2", 20, 9}}),
         state("", {{"Event2", 20, 5}}), 1},
        {"same latest event, same scores", state("", {{"Event2", 20, 5}}), state("", {{"Event2", 20, 5}}),
         -1},
        {"device started its latest later", state("", {{"Event5", 30, 1}}), state("", {{"Event2", 20, 50}}),
         1},
    };
    for (const Case& c : cases) {
        // The comparer takes pointers, so the two states must outlive it; here they belong to the
        // table.
        EventsHistoryComparer comparer(&c.current, &c.remote);
        server::ProfileCompareData<std::string> compared;
        EXPECT_EQ(comparer.Compare(compared), c.sign) << c.name;
        // The last events' ids are passed on whichever way the comparison went, empty ones
        // included.
        EXPECT_EQ(compared.Current, c.current.LastEvent.Id) << c.name;
        EXPECT_EQ(compared.Remote, c.remote.LastEvent.Id) << c.name;
    }
    const server::KeysAndCrowns some = state("Event3", {});
    EventsHistoryComparer missing(&some, nullptr);
    // Filled beforehand to show that Compare clears old values. With no server state the device
    // wins, and Current ends up empty although the device's last event is Event3.
    server::ProfileCompareData<std::string> compared{"x", "y"};
    EXPECT_EQ(missing.Compare(compared), 1);
    EXPECT_TRUE(compared.Current.empty());
}

}  // namespace
}  // namespace tobrins::state
