#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "config/ComplexitySpecificConfig.h"
#include "config/EventConfig.h"
#include "config/EventGlobalConfig.h"
#include "events/EventInfo.h"
#include "events/EventMaxWorkerLevel.h"
#include "events/EventServiceHelper.h"
#include "events/EventsService.h"
#include "events/EventsServiceInitialArguments.h"
#include "events/IEventCalendar.h"
#include "events/IEventContent.h"
#include "events/IEventReloadService.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TestContentPack.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/FrameLoopFixture.h"
#include "platform/task/Task.h"
#include "userdata/BalanceVersionData.h"
#include "userdata/CrownResource.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/EventData.h"
#include "userdata/GlobalResourcesData.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/IMechanicsDataProvider.h"
#include "userdata/IRotationDataProvider.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/IUserDataSaving.h"
#include "userdata/KeyResource.h"
#include "userdata/MechanicsData.h"
#include "userdata/PersistentData.h"
#include "userdata/RotationData.h"
#include "userdata/SaverTestSupport.h"
#include "userdata/StatisticsData.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::events {
namespace {

namespace fs = std::filesystem;
using common::EventType;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using platform::numeric::BigInteger;
using platform::reactive::Unit;
using platform::task::Task;

constexpr std::int64_t EventStart = 100000;
constexpr std::int64_t EventEnd = 200000;
constexpr std::int64_t Day = 24 * 60 * 60;

class LifecycleCalendar final : public IEventCalendar {
public:
    const std::vector<EventInfo>& Events() const override { return events; }
    std::optional<EventInfo> operator[](const std::string& eventId) const override {
        EventInfo info;
        return TryGetEventInfo(eventId, info) ? std::optional<EventInfo>(info) : std::nullopt;
    }
    bool TryGetEventInfo(const std::string& eventId, EventInfo& info) const override {
        const auto found =
            std::find_if(events.begin(), events.end(), [&](const EventInfo& e) { return e.Id == eventId; });
        if (found == events.end()) {
            return false;
        }
        info = *found;
        return true;
    }

    std::vector<EventInfo> events;
};

// Switches the mode as the game's reload does as far as the events see it: the process-wide id and
// type, and the config names the events choose for the mode.
class LifecycleReload final : public IEventReloadService {
public:
    struct Switch {
        std::string EventId;
        EventType Type;
        config::ComplexitySpecificConfig Variants;
    };

    bool IsReloading() const override { return reloading; }
    Task<> ReloadWithEventId(std::string eventId, EventType eventType, ReloadEnded reloadEnded) override {
        if (beforeSwitch) {
            beforeSwitch();
        }
        EventsService::SetEventId(eventId, eventType);
        switches.push_back({eventId, eventType, events->CheckUpdateComplexityVariant()});
        // As the game's reload: the caller's work once the new mode is set, before its scene loads.
        return reloadEnded ? reloadEnded() : Task<>::FromResult();
    }
    Task<> VersionUpgradeReload() override {
        ++versionReloads;
        return Task<>::FromResult();
    }

    EventsService* events = nullptr;
    // Where the scene being left saves its records.
    std::function<void()> beforeSwitch;
    bool reloading = false;
    std::vector<Switch> switches;
    int versionReloads = 0;
};

class LifecycleRecords final : public userdata::ICrownResourceProvider,
                               public userdata::IKeyResourceProvider,
                               public userdata::IStatisticsDataProvider,
                               public userdata::IMechanicsDataProvider,
                               public userdata::IRotationDataProvider,
                               public userdata::IUserDataSaving {
public:
    userdata::IUserDataProxy<userdata::CrownResource>& CrownResource() override { return crowns; }
    userdata::IUserDataProxy<userdata::KeyResource>& KeyResource() override { return keys; }
    userdata::IUserDataProxy<userdata::StatisticsData>& Statistics() override { return statistics; }
    userdata::IUserDataProxy<userdata::MechanicsData>& MechanicsData() override { return mechanics; }
    userdata::IUserDataProxy<userdata::RotationData>& RotationData() override { return rotation; }
    void RequestSave() override { ++globalSaves; }
    void ForceSave() override { ++globalSaves; }

    userdata::DetachedUserDataProxy<userdata::CrownResource> crowns;
    userdata::DetachedUserDataProxy<userdata::KeyResource> keys;
    userdata::DetachedUserDataProxy<userdata::StatisticsData> statistics;
    userdata::DetachedUserDataProxy<userdata::MechanicsData> mechanics;
    userdata::DetachedUserDataProxy<userdata::RotationData> rotation;
    userdata::DetachedUserDataProxy<userdata::PersistentData> persistent;
    userdata::DetachedUserDataProxy<userdata::BalanceVersionData> balanceVersion;
    userdata::DetachedUserDataProxy<userdata::GlobalResourcesData> globalResources;
    int globalSaves = 0;
};

// The Desert event's config with two rotations: r1 easy below 5000 magic points and hard from them
// on, r2 with one variant of its own names.
class LifecycleContent final : public IEventContent {
public:
    explicit LifecycleContent(LifecycleRecords& records) : records_(records) {
        pack_
            .Add("variants_r1.json", "TextAsset",
                 R"({"variants": [
                     {"complexityId": "0", "magicPointsMin": 0, "magicPointsMax": 4999,
                      "shaftAutomateConfigName": "easy", "gatesOnLevelsConfigName": "easy",
                      "shaftBonusLevelsConfigName": "easy"},
                     {"complexityId": "1", "magicPointsMin": 5000, "magicPointsMax": 1000000,
                      "shaftAutomateConfigName": "hard", "gatesOnLevelsConfigName": "hard",
                      "shaftBonusLevelsConfigName": "hard"}]})")
            .Add("variants_r2.json", "TextAsset",
                 R"({"variants": [{"complexityId": "0", "magicPointsMin": 0, "magicPointsMax": 1000000,
                      "shaftAutomateConfigName": "r2", "gatesOnLevelsConfigName": "r2",
                      "shaftBonusLevelsConfigName": "r2"}]})")
            .Add("EventGlobalConfig.Desert.asset", "EventGlobalConfig", R"({
                "_eventRotationsDificultiesConfigs": {"r1": {}, "r2": {}},
                "_difficultyConfigsAssets": {"r1": "variants_r1.json", "r2": "variants_r2.json"}})",
                 {}, "EventGlobalConfig.Desert.json");
        config_ = pack_.Loader().ReadAsset<config::EventGlobalConfig>("EventGlobalConfig.Desert.asset");
    }

    const config::EventGlobalConfig* EventGlobalConfig() const override { return config_.get(); }
    bool IsEventGlobalConfigInVersion(const std::string&, EventType eventType) const override {
        return std::find(typesInVersion.begin(), typesInVersion.end(), eventType) != typesInVersion.end();
    }
    const config::EventsConfig* EventsConfig() const override { return &events; }
    std::int32_t EventIdToStartNewSegmentationLogic() const override { return 0; }
    void SetRotation(EventType eventType, const std::string& complexityId, std::int32_t) override {
        complexityIds.push_back(complexityId);
        records_.rotation.ReadWrite().LastIssuedVariants.insert_or_assign(eventType, drawnRotation);
    }
    void SetOldRotation(EventType eventType) override {
        records_.rotation.ReadWrite().LastIssuedVariants.insert_or_assign(eventType, drawnRotation);
    }

    std::vector<EventType> typesInVersion{EventType::Desert};
    config::EventsConfig events;
    std::string drawnRotation = "r1";
    std::vector<std::string> complexityIds;

private:
    LifecycleRecords& records_;
    platform::assets::test_support::TestContentPack pack_;
    std::shared_ptr<config::EventGlobalConfig> config_;
};

class EventsServiceLifecycleTest : public platform::task::FrameLoopFixture {
protected:
    EventsServiceLifecycleTest() {
        fs::create_directories(root_);
        userdata::UserDataSaver::SetSaveDirectoryForTests(root_);
        EventsService::SetEventId("Main", EventType::Main);
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        calendar_.events.push_back(EventInfo{"Event200", EventType::Desert, 1, EventStart, EventEnd});
        content_.events.insert_or_assign("Event200", config::EventConfig{"Event200", EventType::Desert});
        records_.persistent.ReadWrite().Level = 4;
        records_.persistent.ReadWrite().LastVisitTimeUtc = now_;
    }
    ~EventsServiceLifecycleTest() override {
        service_.reset();
        common::ServerTime::SetCurrentUtcSource({});
        EventsService::SetEventId("Main", EventType::Main);
        userdata::UserDataSaver::SetSaveDirectoryForTests({});
    }

    void Start() {
        EventsServiceDependencies dependencies;
        dependencies.Calendar = &calendar_;
        dependencies.Persistent = &records_.persistent;
        dependencies.Crowns = &records_;
        dependencies.Statistics = &records_;
        dependencies.Saver = &saver_;
        dependencies.SecondPassedStream = seconds_.AsObservable();
        dependencies.RealSecondStream = realSeconds_.AsObservable();
        dependencies.Keys = &records_;
        dependencies.Mechanics = &records_;
        dependencies.BalanceVersion = &records_.balanceVersion;
        dependencies.Rotation = &records_;
        dependencies.GlobalResources = &records_.globalResources;
        dependencies.GlobalRecords = &records_;
        dependencies.Content = &content_;
        dependencies.HasRatingServer = hasRatingServer_;
        service_ = std::make_unique<EventsService>(std::move(dependencies));
        reload_.events = service_.get();
        starts_.clear();
        service_->StartStream().Subscribe([this](const std::string& id) { starts_.push_back(id); });
        Task<> initialize =
            service_->Initialize(std::make_shared<const EventsServiceInitialArguments>(&reload_));
        ASSERT_TRUE(initialize.IsCompleted());
        initialize.GetResult();
    }

    // The game clock moves on and the second ticker fires.
    void AdvanceTo(std::int64_t time) {
        now_ = time;
        seconds_.OnNext(Unit{});
    }

    void WriteSaved(const fs::path& relative, const std::string& text) {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << text;
    }

    // What the event record on disk holds after everything buffered was written.
    userdata::EventData Saved() {
        saver_.ForceSave();
        Task<std::unique_ptr<userdata::EventData>> load = saver_.Load(userdata::EventData{});
        return std::move(*load.GetResult());
    }

    userdata::EventData& Record() { return service_->EventData(); }

    platform::device::test_support::TemporaryDirectory temporary_;
    // The save directory, with room beside it for what a crafted id would reach.
    fs::path root_ = temporary_ / "data";
    std::int64_t now_ = EventStart - 1000;
    userdata::test_support::FakeAnrManager anr_;
    userdata::UserDataSaver saver_{anr_};
    LifecycleCalendar calendar_;
    LifecycleRecords records_;
    LifecycleContent content_{records_};
    LifecycleReload reload_;
    platform::reactive::Subject<Unit> seconds_;
    platform::reactive::Subject<Unit> realSeconds_;
    std::unique_ptr<EventsService> service_;
    std::vector<std::string> starts_;
    bool hasRatingServer_ = true;
};

// Announced, available, entered, played, ended, claimed and cleared, on the game clock.
TEST_F(EventsServiceLifecycleTest, AnEventGoesThroughItsWholeLife) {
    Start();
    EXPECT_EQ(service_->AvailableEventId(), "Event200");
    EXPECT_EQ(service_->EventStateUpdatedStream().Value(), EventState::ComingSoon);

    AdvanceTo(EventStart);
    EXPECT_EQ(service_->EventStateUpdatedStream().Value(), EventState::ReadyToPlay);
    ASSERT_TRUE(Record().Variant.has_value());
    EXPECT_EQ(Record().Visits, 0);

    records_.keys.ReadWrite().ResetWithRedraw(BigInteger(7));
    service_->RunEvent("Event200", EventType::Desert, false);
    ASSERT_EQ(reload_.switches.size(), 1u);
    EXPECT_EQ(reload_.switches[0].EventId, "Event200");
    EXPECT_EQ(reload_.switches[0].Type, EventType::Desert);
    EXPECT_EQ(reload_.switches[0].Variants.GatesOnLevelsConfigName, "easy");
    EXPECT_EQ(starts_, std::vector<std::string>{"Event200"});
    EXPECT_EQ(Record().Visits, 1);
    EXPECT_EQ(Record().PlayerLevelInMain, 4);
    EXPECT_EQ(Record().LoadedEventType, EventType::Desert);
    EXPECT_TRUE(Record().SwapCompassRewards);
    // Keys of an earlier event never carry over.
    EXPECT_EQ(records_.keys.ReadOnly().Value(), BigInteger(0));
    EXPECT_EQ(records_.statistics.ReadOnly().StartedEventIDs, std::vector<std::string>{"Event200"});
    EXPECT_TRUE(service_->SessionTimer().IsCounting());

    // Played: the event's own records and crowns.
    WriteSaved("Event200/persistent.json", "{}");
    records_.crowns.ReadWrite().ResetWithRedraw(BigInteger(30));
    AdvanceTo(EventEnd + 1);
    EXPECT_EQ(service_->EventStateUpdatedStream().Value(), EventState::ClaimRewards);
    EXPECT_TRUE(service_->HasRewardsToClaimAfterReloadStream().Value());

    int claimed = 0;
    service_->AfterClaimStream().Subscribe([&claimed](const Unit&) { ++claimed; });
    Task<> claim = service_->OnRewardsClaimed();
    ASSERT_TRUE(claim.IsCompleted());
    claim.GetResult();
    EXPECT_EQ(claimed, 1);
    EXPECT_FALSE(service_->HasRewardsToClaimAfterReloadStream().Value());
    EXPECT_EQ(Record().EventId, "Main");
    EXPECT_EQ(Record().Visits, 0);
    EXPECT_FALSE(Record().Variant.has_value());
    EXPECT_FALSE(fs::exists(root_ / "Event200"));
    EXPECT_EQ(Saved().EventId, "Main");
}

// Back to the main game and into the event again: the record, the keys and the session counters
// stay; only the visits grow, and the event is not started a second time.
TEST_F(EventsServiceLifecycleTest, SwitchingModesAndBackKeepsTheRecords) {
    now_ = EventStart;
    Start();
    service_->RunEvent("Event200", EventType::Desert);
    service_->AddPlayerRatingToHistory("Event150", 12);
    records_.keys.ReadWrite().ResetWithRedraw(BigInteger(5));
    records_.mechanics.ReadWrite().IsMagicLevelLocked.SetValue(false);
    WriteSaved("Event200/persistent.json", "{}");

    service_->RunMainEvent();
    ASSERT_EQ(reload_.switches.size(), 2u);
    EXPECT_EQ(reload_.switches[1].EventId, "Main");
    EXPECT_EQ(reload_.switches[1].Variants, config::ComplexitySpecificConfig::Default());
    EXPECT_EQ(Record().EventId, "Event200");

    // A switch asked for while a reload runs changes nothing.
    reload_.reloading = true;
    service_->RunEvent("Event200", EventType::Candy);
    EXPECT_EQ(reload_.switches.size(), 2u);
    reload_.reloading = false;

    service_->RunEvent("Event200", EventType::Candy);
    ASSERT_EQ(reload_.switches.size(), 3u);
    // The type of the first entry, whatever the caller says.
    EXPECT_EQ(reload_.switches[2].Type, EventType::Desert);
    EXPECT_EQ(starts_, std::vector<std::string>{"Event200"});
    EXPECT_EQ(Record().Visits, 2);
    EXPECT_TRUE(Record().WasMagicLevelLocked);
    EXPECT_EQ(records_.keys.ReadOnly().Value(), BigInteger(5));
    EXPECT_TRUE(fs::exists(root_ / "Event200" / "persistent.json"));

    const userdata::EventData saved = Saved();
    EXPECT_EQ(saved.EventId, "Event200");
    EXPECT_EQ(saved.Visits, 2);
    EXPECT_EQ(saved.Variant, Record().Variant);
    EXPECT_EQ(saved.RatingHistory, (std::vector<userdata::EventRatingHistoryEntry>{{"Event150", 12}}));

    // A new run reads the same record back and keeps the player in the event.
    service_.reset();
    Start();
    EXPECT_EQ(Record().EventId, "Event200");
    EXPECT_EQ(Record().Visits, 2);
    EXPECT_EQ(service_->EventStateUpdatedStream().Value(), EventState::ReadyToPlay);
}

// Once entered, the difficulty stays whatever changes under it; before, a new rotation is followed.
TEST_F(EventsServiceLifecycleTest, TheVariantStaysFromTheFirstEntryUntilTheEventEnds) {
    now_ = EventStart;
    Start();
    ASSERT_TRUE(Record().Variant.has_value());
    EXPECT_EQ(Record().Variant->GatesOnLevelsConfigName, "easy");

    // Before entering: a rotation record that no longer matches the choice is followed.
    records_.rotation.ReadWrite().LastIssuedVariants.insert_or_assign(EventType::Desert, "r2");
    content_.drawnRotation = "r2";
    EXPECT_EQ(service_->CheckUpdateComplexityVariant(), config::ComplexitySpecificConfig::Default());
    EXPECT_EQ(Record().Variant->GatesOnLevelsConfigName, "r2");
    content_.drawnRotation = "r1";
    records_.rotation.ReadWrite().LastIssuedVariants.insert_or_assign(EventType::Desert, "r1");
    service_->UpdateRotationAndComplexity();

    service_->RunEvent("Event200", EventType::Desert);
    ASSERT_EQ(reload_.switches.back().Variants.GatesOnLevelsConfigName, "easy");

    // Richer, cooler, another rotation drawn: nothing moves while the player is in the event.
    records_.globalResources.ReadWrite().MagicLevel.ResetWithRedraw(BigInteger(50000));
    records_.rotation.ReadWrite().LastIssuedVariants.insert_or_assign(EventType::Desert, "r2");
    content_.drawnRotation = "r2";
    service_->InitializeEventDataIfRequired(EventState::ReadyToPlay);
    EXPECT_EQ(service_->CheckUpdateComplexityVariant().GatesOnLevelsConfigName, "easy");
    service_->RunMainEvent();
    service_->RunEvent("Event200", EventType::Desert);
    EXPECT_EQ(reload_.switches.back().Variants.GatesOnLevelsConfigName, "easy");
    EXPECT_EQ(Record().Variant->GatesOnLevelsConfigName, "easy");

    // Cleared, the next choice reads the player as they are now.
    Task<> clear = service_->ClearEventData();
    clear.GetResult();
    service_->InitializeEventDataIfRequired(EventState::ReadyToPlay);
    ASSERT_TRUE(Record().Variant.has_value());
    EXPECT_EQ(Record().Variant->GatesOnLevelsConfigName, "r2");
}

// Ids name directories: an id that could reach outside the save directory is refused wherever it
// comes from, and nothing outside is read or deleted.
TEST_F(EventsServiceLifecycleTest, CraftedEventIdsAreRefused) {
    WriteSaved("../outside/keep.json", "{}");
    const fs::path outside = (root_ / ".." / "outside" / "keep.json").lexically_normal();
    calendar_.events.push_back(EventInfo{"../outside", EventType::Desert, 1, EventStart, EventEnd});
    WriteSaved("event.json", R"({"EventId": "../outside", "Visits": 3, "LoadedEventType": "Desert"})");
    ScopedLogCapture logs;
    now_ = EventStart;
    Start();
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_EQ(Record().EventId, "Main");
    EXPECT_TRUE(logs.Contains("../outside", LogLevel::Error));

    for (const std::string id : {"../outside", "/etc", "a/b", ""}) {
        service_->RunEvent(id, EventType::Desert);
        Task<> fake = service_->SetFakeEvent(id, EventType::Desert);
        fake.GetResult();
    }
    EXPECT_TRUE(reload_.switches.empty());
    EXPECT_EQ(Record().EventId, "Main");
    EXPECT_TRUE(fs::exists(outside));
}

struct RepairCase {
    const char* Name;
    const char* Saved;
    // The record stays in the event.
    bool Kept;
    const char* Logged;
};

void PrintTo(const RepairCase& repair, std::ostream* out) {
    *out << repair.Name;
}

class EventsServiceRepairTest : public EventsServiceLifecycleTest,
                                public ::testing::WithParamInterface<RepairCase> {};

// What start-up makes of the saved record.
TEST_P(EventsServiceRepairTest, StartUpRepairsTheSavedRecord) {
    const RepairCase& repair = GetParam();
    calendar_.events.push_back(EventInfo{"Event120", EventType::Desert, 1, EventStart, EventEnd});
    content_.events.insert_or_assign("Event120", config::EventConfig{"Event120", EventType::Desert});
    calendar_.events.push_back(EventInfo{"Event300", EventType::Desert, 1, EventStart, EventEnd});
    WriteSaved("event.json", repair.Saved);
    WriteSaved("Event200/persistent.json", "{}");
    WriteSaved("Event120/persistent.json", "{}");
    records_.crowns.ReadWrite().ResetWithRedraw(BigInteger(30));
    records_.keys.ReadWrite().ResetWithRedraw(BigInteger(4));
    records_.keys.ReadWrite().KeysByLevel.insert_or_assign(1, 4);
    ScopedLogCapture logs;
    now_ = EventStart;
    Start();
    const std::string savedId = Record().EventId.value_or("");
    EXPECT_EQ(savedId != "Main", repair.Kept) << savedId;
    // What start-up made of the record is on the disk, not only in memory.
    EXPECT_EQ(Saved().EventId.value_or(""), savedId);
    if (repair.Kept) {
        EXPECT_EQ(Record().LoadedEventType, EventType::Desert);
        EXPECT_EQ(records_.crowns.ReadOnly().Value(), BigInteger(30));
    } else if (std::string(repair.Saved) != "{}") {
        // An event closed at start-up leaves nothing to spend in the next one.
        EXPECT_EQ(records_.crowns.ReadOnly().Value(), BigInteger(0));
        EXPECT_EQ(records_.keys.ReadOnly().Value(), BigInteger(0));
        EXPECT_TRUE(records_.keys.ReadOnly().Data().KeysByLevel.empty());
    }
    if (std::string(repair.Logged).empty()) {
        EXPECT_FALSE(logs.Contains("", LogLevel::Error)) << repair.Name;
    } else {
        EXPECT_TRUE(logs.Contains(repair.Logged, LogLevel::Error)) << repair.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SavedRecords, EventsServiceRepairTest,
    ::testing::Values(
        RepairCase{"NeverWritten", "{}", false, ""},
        RepairCase{"InTheEvent", R"({"EventId": "Event200", "Visits": 1, "LoadedEventType": "Desert"})", true,
                   ""},
        // Written before the type was kept: the type comes from the events config.
        RepairCase{"TypeFromTheConfig", R"({"EventId": "Event200", "Visits": 1})", true, ""},
        RepairCase{"RetiredEvent", R"({"EventId": "Event120", "Visits": 1, "LoadedEventType": "Desert"})",
                   false, ""},
        RepairCase{"NoLongerInTheCalendar",
                   R"({"EventId": "Event99", "Visits": 1, "LoadedEventType": "Desert"})", false, ""},
        // A type this content no longer has closes the event as an ended one is closed.
        RepairCase{"TypeNoLongerInTheContent",
                   R"({"EventId": "Event200", "Visits": 1, "LoadedEventType": "Zombie"})", false,
                   "no longer has"},
        // Neither the events config nor the backup knows it.
        RepairCase{"TypeUnknownWithoutBackup", R"({"EventId": "Event300", "Visits": 1})", false,
                   "Cannot load event with type"}),
    [](const ::testing::TestParamInfo<RepairCase>& info) { return std::string(info.param.Name); });

TEST_F(EventsServiceLifecycleTest, RatingsFadeForAPlayerWhoStayedAway) {
    struct Case {
        std::int64_t DaysAway;
        std::size_t Kept;
    };
    const Case cases[] = {{9, 3}, {10, 2}, {19, 2}, {20, 1}, {29, 1}, {30, 0}};
    for (const auto& entry : cases) {
        userdata::EventData saved;
        saved.EventId = "Main";
        saved.RatingHistory = {{"Event1", 1}, {"Event2", 2}, {"Event3", 3}};
        const std::string json = platform::json::ToJson(saved, saved.SerializerSettings());
        WriteSaved("event.json", json);
        now_ = EventStart;
        records_.persistent.ReadWrite().LastVisitTimeUtc = now_ - entry.DaysAway * Day - 5;
        Start();
        ASSERT_EQ(Record().RatingHistory.size(), entry.Kept) << entry.DaysAway << " days";
        if (entry.Kept > 0) {
            EXPECT_EQ(Record().RatingHistory.back().Key, "Event3");
        }
        service_.reset();
    }
}

TEST_F(EventsServiceLifecycleTest, TheRatingHistoryKeepsTheTenNewestRealRatings) {
    Start();
    for (int rating = 1; rating <= 11; ++rating) {
        service_->AddPlayerRatingToHistory("Event" + std::to_string(rating), rating);
    }
    ASSERT_EQ(Record().RatingHistory.size(), 10u);
    EXPECT_EQ(Record().RatingHistory.front().Key, "Event2");
    EXPECT_EQ(Record().RatingHistory.back().Key, "Event11");

    Record().UseRealRating = false;
    service_->AddPlayerRatingToHistory("Event12", 12);
    EXPECT_EQ(Record().RatingHistory.back().Key, "Event11");
}

// Clearing a record already in the no-event form deletes nothing but still asks the balance version.
TEST_F(EventsServiceLifecycleTest, ClearingANoEventRecordStillAsksTheBalanceVersion) {
    WriteSaved("Main/persistent.json", "{}");
    Start();
    const int saves = records_.globalSaves;
    Task<> clear = service_->ClearEventData();
    clear.GetResult();
    EXPECT_TRUE(fs::exists(root_ / "Main" / "persistent.json"));
    EXPECT_GT(records_.globalSaves, saves);
    EXPECT_EQ(Record().PlayerLevelInMain, 4);
}

// The scene's helper: it takes the game back to the main game when an entered event ends, shows
// the waiting rewards once the HUD is up, and its wait ends once they are claimed.
TEST_F(EventsServiceLifecycleTest, TheSceneHelperLeadsAnEndedEventBackToItsRewards) {
    now_ = EventStart;
    Start();
    service_->RunEvent("Event200", EventType::Desert);
    platform::reactive::ReactiveProperty<bool> hud{false};
    int shown = 0;
    EventServiceHelper::Sources sources;
    sources.Events = service_.get();
    sources.Calendar = &calendar_;
    sources.IsWindowControllerInitialized = [] { return true; };
    sources.IsHudInitialized = hud.AsReadOnly();
    sources.ShowPresentationWindow = [&shown] { ++shown; };
    EventServiceHelper helper(std::move(sources));
    helper.Initialize();

    Task<> none = helper.WaitToClaimRewardsIfNecessary();
    EXPECT_TRUE(none.IsCompleted());

    records_.crowns.ReadWrite().ResetWithRedraw(BigInteger(30));
    AdvanceTo(EventEnd + 1);
    ASSERT_EQ(reload_.switches.size(), 2u);
    EXPECT_EQ(reload_.switches.back().EventId, "Main");

    Task<> wait = helper.WaitToClaimRewardsIfNecessary();
    RunFrames(2);
    EXPECT_FALSE(wait.IsCompleted());
    EXPECT_EQ(shown, 0);
    hud.SetValue(true);
    EXPECT_EQ(shown, 1);

    Task<> claim = service_->OnRewardsClaimed();
    claim.GetResult();
    RunFrame();
    EXPECT_TRUE(wait.IsCompleted());
    helper.Dispose();
}

TEST_F(EventsServiceLifecycleTest, TheSceneHelperAnswersAtTheEdgesOfTheEvent) {
    now_ = EventStart;
    Start();
    EventServiceHelper::Sources sources;
    sources.Events = service_.get();
    sources.Calendar = &calendar_;
    sources.DoNotAllowPurchasesLimit = [] { return std::int64_t{600}; };
    const EventServiceHelper helper(std::move(sources));

    now_ = EventEnd - 600;
    EXPECT_FALSE(helper.WillEventBeOverSoon());
    now_ = EventEnd - 599;
    EXPECT_TRUE(helper.WillEventBeOverSoon());
    now_ = EventEnd;
    EXPECT_FALSE(helper.IsEventEndedOrNotExists("Event200"));
    now_ = EventEnd + 1;
    EXPECT_TRUE(helper.IsEventEndedOrNotExists("Event200"));
    EXPECT_TRUE(helper.IsEventEndedOrNotExists("Event404"));

    const std::pair<EventType, const char*> icons[] = {{EventType::Candy, "candy"},
                                                       {EventType::Desert, "desert"},
                                                       {EventType::Dinoage, "dinoage"},
                                                       {EventType::Main, "default"},
                                                       {EventType::None, "default"}};
    for (const auto& [type, suffix] : icons) {
        EXPECT_EQ(EventServiceHelper::GetEventIconKey(type), std::string("event_buttom_icon_") + suffix);
    }
    EXPECT_FALSE(EventServiceHelper().WillEventBeOverSoon());
}

TEST_F(EventsServiceLifecycleTest, TheHighestWorkerLevelIsTakenBeforeEachSaveWhileALevelIsLoaded) {
    Start();
    platform::reactive::Subject<Unit> beforeSave;
    bool loaded = false;
    std::int32_t highest = 6;
    EventMaxWorkerLevel maxWorkerLevel(
        *service_, {beforeSave.AsObservable(), [&loaded] { return loaded; }, [&highest] { return highest; }});
    maxWorkerLevel.Initialize();
    beforeSave.OnNext(Unit{});
    EXPECT_EQ(Record().MaxWorkerLevel, 0);
    loaded = true;
    beforeSave.OnNext(Unit{});
    EXPECT_EQ(Record().MaxWorkerLevel, 6);
    maxWorkerLevel.Dispose();
    highest = 9;
    beforeSave.OnNext(Unit{});
    EXPECT_EQ(Record().MaxWorkerLevel, 6);
}

// Where no game server is named there is nobody to tell of an event's end: every record made is one
// with the rating of this device, and one made while a server was named is turned into one.
TEST_F(EventsServiceLifecycleTest, WithoutAGameServerEveryRecordKeepsTheLocalRating) {
    struct Case {
        const char* Name;
        bool HasServer;
        const char* Saved;
        bool ExpectedReal;
        bool Warned;
    };
    const Case cases[] = {
        {"NewRecordOffline", false, "", false, false},
        {"NewRecordOnline", true, "", true, false},
        {"EnteredOnlineNowOffline", false,
         R"({"EventId": "Event200", "Visits": 1, "LoadedEventType": "Desert", "useRealRating": true})", false,
         true},
        {"EnteredOnlineStillOnline", true,
         R"({"EventId": "Event200", "Visits": 1, "LoadedEventType": "Desert", "useRealRating": true})", true,
         false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.Name);
        saver_.ForceSave();
        fs::remove(root_ / "event.json");
        if (std::string(entry.Saved).size() > 0) {
            WriteSaved("event.json", entry.Saved);
        }
        ScopedLogCapture logs;
        hasRatingServer_ = entry.HasServer;
        now_ = EventStart;
        Start();
        EXPECT_EQ(Record().UseRealRating, entry.ExpectedReal);
        EXPECT_EQ(Saved().UseRealRating, entry.ExpectedReal);
        EXPECT_EQ(logs.Contains("keeps its rating on this device", LogLevel::Warning), entry.Warned);
        // The variant chosen for the available event and the record after its end alike.
        if (Record().Visits == 0) {
            ASSERT_TRUE(Record().Variant.has_value());
            EXPECT_EQ(Record().UseRealRating, entry.HasServer);
        }
        Task<> clear = service_->ClearEventData();
        clear.GetResult();
        EXPECT_EQ(Record().UseRealRating, entry.HasServer);
        service_.reset();
    }
}

// The crowns and keys of an event never count in the next: a first entry finds none of either.
TEST_F(EventsServiceLifecycleTest, AFirstEntryStartsWithoutCrownsOrKeys) {
    now_ = EventStart;
    Start();
    records_.crowns.ReadWrite().ResetWithRedraw(BigInteger(12));
    records_.keys.ReadWrite().ResetWithRedraw(BigInteger(3));
    service_->RunEvent("Event200", EventType::Desert);
    EXPECT_EQ(records_.crowns.ReadOnly().Value(), BigInteger(0));
    EXPECT_EQ(records_.keys.ReadOnly().Value(), BigInteger(0));

    // A second visit keeps what the first earned.
    records_.crowns.ReadWrite().ResetWithRedraw(BigInteger(8));
    service_->RunMainEvent();
    service_->RunEvent("Event200", EventType::Desert);
    EXPECT_EQ(records_.crowns.ReadOnly().Value(), BigInteger(8));
}

// An event that ends in its own scene without crowns is cleared only once the switch back to the
// main game has left its scene, whose records are saved into the event's directory on the way out.
TEST_F(EventsServiceLifecycleTest, AnEventEndedInItsSceneWithoutCrownsIsClearedAfterTheSwitchBack) {
    now_ = EventStart;
    Start();
    service_->RunEvent("Event200", EventType::Desert);
    ASSERT_FALSE(EventsService::IsMainMode());
    WriteSaved("Event200/persistent.json", "{}");
    bool directoryDuringSwitch = false;
    reload_.beforeSwitch = [this, &directoryDuringSwitch] {
        directoryDuringSwitch = fs::exists(root_ / "Event200");
    };

    ScopedLogCapture logs;
    int backToMain = 0;
    service_->RunMainEventStream().Subscribe([this, &backToMain](const Unit&) {
        ++backToMain;
        service_->RunMainEvent();
    });
    AdvanceTo(EventEnd + 1);
    EXPECT_EQ(backToMain, 1);
    EXPECT_TRUE(directoryDuringSwitch);
    EXPECT_TRUE(EventsService::IsMainMode());
    EXPECT_FALSE(fs::exists(root_ / "Event200"));
    EXPECT_EQ(Record().EventId, "Main");
    EXPECT_EQ(Saved().EventId, "Main");
    EXPECT_FALSE(service_->HasRewardsToClaimAfterReloadStream().Value());
    EXPECT_FALSE(logs.Contains("", LogLevel::Error));
}

// A game stopped before the switch back finds the ended event without crowns at its next start,
// and closes it there.
TEST_F(EventsServiceLifecycleTest, AnEventEndedWithoutCrownsBeforeTheSwitchBackIsClosedAtTheNextStart) {
    WriteSaved("event.json", R"({"EventId": "Event200", "Visits": 1, "LoadedEventType": "Desert"})");
    WriteSaved("Event200/persistent.json", "{}");
    now_ = EventEnd + 10;
    Start();
    EXPECT_EQ(Record().EventId, "Main");
    EXPECT_EQ(Saved().EventId, "Main");
    EXPECT_FALSE(fs::exists(root_ / "Event200"));
}

// Back in the main game with no event on offer there is no rotation to draw: the switch takes the
// main game's names and asks nobody for a rotation of no type.
TEST_F(EventsServiceLifecycleTest, TheSwitchBackAfterTheLastEventDrawsNoRotation) {
    now_ = EventStart;
    Start();
    service_->RunEvent("Event200", EventType::Desert);
    records_.crowns.ReadWrite().ResetWithRedraw(BigInteger(5));
    calendar_.events.clear();
    Task<> claimed = service_->OnRewardsClaimed();
    claimed.GetResult();
    ASSERT_EQ(service_->AvailableEventId(), "Main");
    const std::size_t draws = content_.complexityIds.size();
    ScopedLogCapture logs;
    service_->RunMainEvent();
    ASSERT_EQ(reload_.switches.back().EventId, "Main");
    EXPECT_EQ(content_.complexityIds.size(), draws);
    EXPECT_EQ(reload_.switches.back().Variants.GatesOnLevelsConfigName, "default");
    EXPECT_FALSE(logs.Contains("", LogLevel::Error));
}

// An event of a type the content has no resources for is never offered: the events config's entry
// is refused with a line naming the event and the resource, and the next event is offered instead.
TEST_F(EventsServiceLifecycleTest, AnEventWhoseResourcesTheContentLacksIsNotOffered) {
    calendar_.events.insert(calendar_.events.begin(),
                            EventInfo{"Event150", EventType::Zombie, 1, EventStart - 10, EventEnd});
    ScopedLogCapture logs;
    now_ = EventStart;
    Start();
    EXPECT_EQ(service_->AvailableEventId(), "Event200");
    EXPECT_EQ(service_->EventStateUpdatedStream().Value(), EventState::ReadyToPlay);
    EXPECT_TRUE(logs.Contains("Event150 names the resource Zombie", LogLevel::Error));
    std::string unused;
    EventState state = EventState::NoAvailableEvents;
    service_->HasAvailableEvent(unused, state);
    std::size_t lines = 0;
    for (const auto& message : logs.Messages()) {
        lines += message.text.find("Event150") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1u);
}

// Event ids that name the data directory's own stores are refused wherever they come from, and
// the store is never written or deleted as if it were an event's directory.
TEST_F(EventsServiceLifecycleTest, IdsNamingTheDataDirectorysStoresAreRefused) {
    WriteSaved("OstrelAnalytics/events.dat", "kept");
    WriteSaved("cacheData/profile.json", "{}");
    calendar_.events.insert(calendar_.events.begin(),
                            EventInfo{"OstrelAnalytics", EventType::Desert, 1, EventStart - 10, EventEnd});
    WriteSaved("event.json", R"({"EventId": "cacheData", "Visits": 1, "LoadedEventType": "Desert"})");
    ScopedLogCapture logs;
    now_ = EventStart;
    Start();
    EXPECT_EQ(Record().EventId, "Main");
    EXPECT_EQ(service_->AvailableEventId(), "Event200");
    EXPECT_TRUE(
        logs.Contains("\"OstrelAnalytics\" names a directory the data directory keeps for itself; refused: "
                      "the events config's entry is skipped",
                      LogLevel::Error));
    service_->RunEvent("OstrelAnalytics", EventType::Desert);
    EXPECT_TRUE(reload_.switches.empty());
    saver_.DeleteDirectory("cacheData");
    EXPECT_TRUE(fs::exists(root_ / "OstrelAnalytics" / "events.dat"));
    EXPECT_TRUE(fs::exists(root_ / "cacheData" / "profile.json"));
}

}  // namespace
}  // namespace tobrins::events
