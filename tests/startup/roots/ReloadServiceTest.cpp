#include "startup/roots/ReloadService.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ItemKindsTestSupport.h"

#include "config/IModeConfigReloadable.h"
#include "events/EventsService.h"
#include "platform/log/LogLevel.h"
#include "platform/task/TaskCompletionSource.h"
#include "startup/ApproveService.h"
#include "startup/roots/GlobalUserDataSyncHelper.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/GlobalConfigContainer.h"
#include "userdata/ContainerTestSupport.h"
#include "userdata/InstallTimeService.h"
#include "userdata/StatisticsData.h"

namespace tobrins::startup {
namespace {

using common::EventType;
using platform::log::LogLevel;
using platform::task::Task;
using platform::task::TaskCompletionSource;
using platform::task::TaskStatus;

// Stands for the load of the game scene: each load waits until the test lets it finish (or fail).
class FakeSceneLoader final : public common::IAsyncInitializable<common::InitialArguments> {
public:
    Task<> Initialize(std::shared_ptr<const common::InitialArguments>) override {
        ++loads;
        if (journal != nullptr) {
            journal->push_back("scene load");
        }
        pending.emplace();
        return pending->Task();
    }

    void Finish() { pending->TrySetResult(); }
    void Fail() { pending->TrySetException(std::make_exception_ptr(std::runtime_error("scene is broken"))); }

    int loads = 0;
    std::vector<std::string>* journal = nullptr;
    std::optional<TaskCompletionSource<>> pending;
};

// Stands for a config container or another reloadable service: each reload is noted in the journal
// under the service's name (with the mode it was asked for), and succeeds unless told to fail.
class FakeReloadable final : public common::IReloadable, public config::IModeConfigReloadable {
public:
    FakeReloadable(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}

    Task<> Reload() override { return Note(name_); }
    Task<> Reload(EventType eventType) override {
        return Note(name_ + (eventType == EventType::Main ? " (Main)" : " (event)"));
    }

    bool fail = false;

private:
    Task<> Note(std::string entry) {
        journal_.push_back(std::move(entry));
        if (fail) {
            return Task<>::FromException(std::make_exception_ptr(std::runtime_error(name_ + " is broken")));
        }
        return Task<>::FromResult();
    }

    std::string name_;
    std::vector<std::string>& journal_;
};

enum class Kind { Event, WholeGame, StartUp, Version };

const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::Event:
            return "Event";
        case Kind::WholeGame:
            return "WholeGame";
        case Kind::StartUp:
            return "StartUp";
        case Kind::Version:
            return "Version";
    }
    return "";
}

// The reload service over real records in a fresh save directory, with the scene load faked.
class ReloadServiceTest : public userdata::test_support::ContainerFixture {
protected:
    ReloadServiceTest() {
        StartUp();
        installTime_.Initialize().GetResult();
        scene_.journal = &reloads_;
        itemConfigs_.ReplaceConfigs(test_support::ItemKinds());
        sync_.emplace(*global_, itemConfigs_);
        reload_.emplace(addressables_, approve_, globalConfigs_, *global_, balanceVersions_, *sync_, abTests_,
                        modeConfigs_, configs_, *mode_, installTime_, levels_, eventConfigs_, saver_, scene_);
        subscriptions_.push_back(reload_->BeforeEventReloadStream().Subscribe(
            [this](const std::shared_ptr<const EventReloadData>& data) { before_.push_back(data); }));
        subscriptions_.push_back(reload_->AfterEventReloadStream().Subscribe(
            [this](const std::shared_ptr<const EventReloadData>& data) { after_.push_back(data); }));
        subscriptions_.push_back(reload_->BeforeWholeGameReloadStream().Subscribe(
            [this](bool value) { wholeGame_.push_back(value); }));
        subscriptions_.push_back(reload_->AfterBalanceVersionChangedStream().Subscribe(
            [this](platform::reactive::Unit) { ++versionChanges_; }));
    }
    ~ReloadServiceTest() override {
        for (auto& subscription : subscriptions_) {
            subscription.Dispose();
        }
        reload_.reset();
    }

    Task<> Begin(Kind kind) {
        switch (kind) {
            case Kind::Event:
                return reload_->ReloadWithEventId("Event5", EventType::Desert);
            case Kind::WholeGame:
                return reload_->ReloadWholeGame();
            case Kind::StartUp:
                return reload_->ReloadGameOnStart();
            case Kind::Version:
                return reload_->VersionUpgradeReload();
        }
        return {};
    }

    std::shared_ptr<userdata::StatisticsData> GlobalRecord() const {
        std::shared_ptr<userdata::StatisticsData> record;
        global_->TryGetData(record);
        return record;
    }
    std::shared_ptr<userdata::PersistentData> ModeRecord() const {
        std::shared_ptr<userdata::PersistentData> record;
        mode_->TryGetData(record);
        return record;
    }

    std::size_t StreamEvents() const {
        return before_.size() + after_.size() + wholeGame_.size() + static_cast<std::size_t>(versionChanges_);
    }

    userdata::InstallTimeService installTime_{saver_};
    ApproveService approve_;
    state::AddressablesConfigsService addressableConfigs_;
    state::AddressablesService addressables_{nullptr, addressableConfigs_};
    FakeSceneLoader scene_;
    // What the fakes below were asked to reload, in order, with the scene loads among them.
    std::vector<std::string> reloads_;
    FakeReloadable globalConfigs_{"global configs", reloads_};
    FakeReloadable balanceVersions_{"balance versions", reloads_};
    FakeReloadable abTests_{"AB tests", reloads_};
    FakeReloadable modeConfigs_{"mode configs", reloads_};
    FakeReloadable levels_{"levels", reloads_};
    FakeReloadable eventConfigs_{"event configs", reloads_};
    // The global configs as the item check reads them.
    state::GlobalConfigContainer itemConfigs_;
    std::optional<GlobalUserDataSyncHelper> sync_;
    std::optional<ReloadService> reload_;

    std::vector<platform::reactive::Disposable> subscriptions_;
    std::vector<std::shared_ptr<const EventReloadData>> before_;
    std::vector<std::shared_ptr<const EventReloadData>> after_;
    std::vector<bool> wholeGame_;
    int versionChanges_ = 0;
};

TEST_F(ReloadServiceTest, ASwitchOfModeSavesTheOldModeAndLoadsTheNewOneBeforeTheScene) {
    std::vector<std::string>& journal = reloads_;
    mode_->Persistent().ReadWrite().Level = 12;
    subscriptions_.push_back(
        reload_->AfterEventReloadStream().Subscribe([&](const std::shared_ptr<const EventReloadData>&) {
            journal.push_back(saver_.IsSaveFunctionalActive() ? "after, saving on" : "after, saving locked");
        }));

    Task<> reload = reload_->ReloadWithEventId("Event5", EventType::Desert, [&journal] {
        journal.push_back("caller's work");
        return Task<>::FromResult();
    });

    EXPECT_TRUE(reload_->IsReloading());
    EXPECT_EQ(journal, (std::vector<std::string>{"event configs (event)", "mode configs (event)", "levels",
                                                 "after, saving on", "caller's work", "scene load"}));
    ASSERT_EQ(before_.size(), 1u);
    ASSERT_EQ(after_.size(), 1u);
    EXPECT_EQ(before_[0], after_[0]);
    EXPECT_EQ(before_[0]->Prev, (EventReloadElementData{"Main", EventType::Main}));
    EXPECT_EQ(before_[0]->Next, (EventReloadElementData{"Event5", EventType::Desert}));
    EXPECT_EQ(before_[0]->PrevLevel, 12);
    EXPECT_EQ(events::EventsService::CurrentEventId(), "Event5");
    EXPECT_EQ(addressables_.CurrentEventType(), EventType::Desert);
    // The level of the mode that was left is on disk; the mode now loaded is the event's.
    EXPECT_NE(Read(ModeFile("Main", "persistent.json")).value_or("").find("\"Level\":12"), std::string::npos);
    EXPECT_EQ(mode_->Persistent().ReadOnly().Level(), 0);

    scene_.Finish();
    ASSERT_TRUE(reload.IsCompleted());
    reload.GetResult();
    // Still reloading while the new scene sets itself up.
    EXPECT_TRUE(reload_->IsReloading());
    reload_->OnGameInitializationComplete();
    EXPECT_FALSE(reload_->IsReloading());
}

TEST_F(ReloadServiceTest, ProgressWhoseSaveFailedSurvivesASwitchToAnEventAndBack) {
    mode_->Persistent().ReadWrite().Level = 3;
    mode_->ForceSave();
    mode_->Persistent().ReadWrite().Level = 5;
    // Every write fails as on a full disk.
    platform::device::AtomicFile::SetFaultInjector([](platform::device::AtomicFile::Step step, std::size_t) {
        return step == platform::device::AtomicFile::Step::Write
                   ? std::make_error_code(std::errc::no_space_on_device)
                   : std::error_code{};
    });
    const auto switchTo = [this](const std::string& eventId, EventType type) {
        Task<> reload = reload_->ReloadWithEventId(eventId, type);
        scene_.Finish();
        reload.GetResult();
        reload_->OnGameInitializationComplete();
    };

    switchTo("Event5", EventType::Desert);
    EXPECT_NE(Read(ModeFile("Main", "persistent.json")).value_or("").find("\"Level\":3"), std::string::npos);
    switchTo("Main", EventType::Main);
    EXPECT_EQ(mode_->Persistent().ReadOnly().Level(), 5);

    // Once the disk takes writes again, the progress reaches its file.
    platform::device::AtomicFile::SetFaultInjector({});
    saver_.ForceSave();
    EXPECT_NE(Read(ModeFile("Main", "persistent.json")).value_or("").find("\"Level\":5"), std::string::npos);
    EXPECT_TRUE(saver_.UnwrittenRecords().empty());
}

TEST_F(ReloadServiceTest, AWholeGameReloadDropsUnsavedChangesAndEndsWithTheSceneLoad) {
    global_->HardResource().ReadWrite().SetValue(platform::numeric::BigInteger(999));
    global_->HardResource().RequestSave();
    ASSERT_FALSE(saver_.BufferedPaths().empty());

    Task<> reload = reload_->ReloadWholeGame();
    EXPECT_EQ(wholeGame_, (std::vector<bool>{true}));
    EXPECT_TRUE(reload_->IsReloading());
    // The progress on disk won: the buffered gems were dropped and the records read anew.
    EXPECT_TRUE(saver_.BufferedPaths().empty());
    EXPECT_EQ(global_->HardResource().ReadOnly().Value(), platform::numeric::BigInteger(0));

    scene_.Finish();
    reload.GetResult();
    EXPECT_EQ(wholeGame_, (std::vector<bool>{true, false}));
    EXPECT_FALSE(reload_->IsReloading());
}

TEST_F(ReloadServiceTest, AStartUpReloadReadsTheChosenProgressAndWritesNothingOfTheOldOne) {
    global_->HardResource().ReadWrite().SetValue(platform::numeric::BigInteger(5));
    global_->HardResource().RequestSave();
    // The sign-in wrote the server's progress into the files.
    Write(Root() / "statistics.json", R"({"LoginCount":77})");
    Write(Root() / "hard.json", R"({"value":300})");

    Task<> reload = reload_->ReloadGameOnStart();
    ASSERT_TRUE(reload.IsCompleted());
    reload.GetResult();
    saver_.ForceSave();

    EXPECT_EQ(GlobalRecord()->LoginCount, 77);
    EXPECT_EQ(global_->HardResource().ReadOnly().Value(), platform::numeric::BigInteger(300));
    EXPECT_NE(Read(Root() / "hard.json").value_or("").find("300"), std::string::npos);
    EXPECT_TRUE(saver_.IsSaveFunctionalActive());
    EXPECT_FALSE(reload_->IsReloading());
}

TEST_F(ReloadServiceTest, ABalanceVersionReloadChecksTheCardsAndAnnouncesTheNewVersion) {
    configs_.Cards.Cards = {{"A"}, {"B"}, {"C"}};
    Task<> reload = reload_->VersionUpgradeReload();
    reload.GetResult();
    EXPECT_TRUE(mode_->CardReadOnly().ContainsKey("C"));
    EXPECT_EQ(versionChanges_, 1);
    EXPECT_FALSE(reload_->IsReloading());
}

class ReloadItemsTest : public ReloadServiceTest, public ::testing::WithParamInterface<Kind> {};

// The reloads that read the global records anew match their items to the configs: an entry per kind,
// each of which announces its upgrades (the shafts' and the mining's rates follow those).
TEST_P(ReloadItemsTest, TheGlobalRecordsReadAnewHoldAnItemPerConfiguredKind) {
    Task<> reload = Begin(GetParam());
    if (!reload.IsCompleted()) {
        scene_.Finish();
    }
    reload.GetResult();
    // The start-up reload keeps saving locked while it runs: the items go with the next save.
    global_->ForceSave();

    const platform::json::Value saved = ReadJson(Root() / "resources.json");
    ASSERT_TRUE(saved.Contains("rareItems")) << "the matched items are saved";
    EXPECT_EQ(saved.Find("rareItems")->Items().size(), 2u);
    userdata::GlobalResourcesData& resources = global_->GlobalResources().ReadWrite();
    EXPECT_EQ(resources.RareItems.Items().size(), 2u);
    EXPECT_TRUE(resources.RareItems.Contains(common::RareItemType::CriticalHitChance));
    EXPECT_EQ(resources.LegendaryItems.Items().size(), 1u);
    int changes = 0;
    const platform::reactive::Disposable subscription =
        resources.RareItems.ChangedStream().Subscribe([&](platform::reactive::Unit) { ++changes; });
    resources.RareItems.GetItemSafe(common::RareItemType::ObstacleReward).Level = 1;
    EXPECT_GE(changes, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReloadItemsTest, ::testing::Values(Kind::WholeGame, Kind::StartUp),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

struct OrderCase {
    Kind kind;
    std::vector<std::string> reloads;
};

class ReloadOrderTest : public ReloadServiceTest, public ::testing::WithParamInterface<OrderCase> {};

// Each kind of reload rereads the configs it depends on, in its order: the global ones before the
// AB groups that choose among them, the mode's configs before the records and levels built on them.
TEST_P(ReloadOrderTest, EachReloadRereadsItsConfigsInOrder) {
    Task<> reload = Begin(GetParam().kind);
    if (!reload.IsCompleted()) {
        scene_.Finish();
    }
    reload.GetResult();
    EXPECT_EQ(reloads_, GetParam().reloads);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReloadOrderTest,
    ::testing::Values(
        OrderCase{Kind::Event, {"event configs (event)", "mode configs (event)", "levels", "scene load"}},
        OrderCase{Kind::WholeGame,
                  {"balance versions", "global configs", "AB tests", "mode configs", "levels",
                   "event configs", "scene load"}},
        OrderCase{Kind::StartUp, {"balance versions", "global configs", "AB tests", "mode configs"}},
        OrderCase{Kind::Version, {"mode configs", "event configs", "levels", "global configs"}}),
    [](const auto& info) { return std::string(NameOf(info.param.kind)); });

struct OverlapCase {
    Kind running;
    Kind asked;
};

class ReloadGuardTest : public ReloadServiceTest, public ::testing::WithParamInterface<OverlapCase> {};

// Whatever its kind, a reload asked for while another one runs returns at once and does nothing:
// no stream fires, no record is read anew, nothing is loaded.
TEST_P(ReloadGuardTest, AReloadAskedForWhileAnotherRunsIsIgnored) {
    Task<> running = Begin(GetParam().running);
    ASSERT_FALSE(running.IsCompleted());
    const std::size_t events = StreamEvents();
    const auto globalRecord = GlobalRecord();
    const auto modeRecord = ModeRecord();
    const std::string eventId = events::EventsService::CurrentEventId();
    const bool saving = saver_.IsSaveFunctionalActive();

    Task<> asked = Begin(GetParam().asked);

    EXPECT_TRUE(asked.IsCompleted());
    EXPECT_EQ(asked.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(StreamEvents(), events);
    EXPECT_EQ(GlobalRecord(), globalRecord);
    EXPECT_EQ(ModeRecord(), modeRecord);
    EXPECT_EQ(events::EventsService::CurrentEventId(), eventId);
    EXPECT_EQ(saver_.IsSaveFunctionalActive(), saving);
    EXPECT_EQ(scene_.loads, 1);

    scene_.Finish();
    running.GetResult();
    reload_->OnGameInitializationComplete();
    // Once the first is over, the next one runs.
    log_.Clear();
    Task<> next = Begin(GetParam().asked);
    EXPECT_FALSE(log_.Contains("is ignored"));
    if (!next.IsCompleted()) {
        scene_.Finish();
    }
    next.GetResult();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReloadGuardTest,
    ::testing::Values(OverlapCase{Kind::Event, Kind::Event}, OverlapCase{Kind::Event, Kind::WholeGame},
                      OverlapCase{Kind::Event, Kind::StartUp}, OverlapCase{Kind::Event, Kind::Version},
                      OverlapCase{Kind::WholeGame, Kind::Event},
                      OverlapCase{Kind::WholeGame, Kind::WholeGame},
                      OverlapCase{Kind::WholeGame, Kind::StartUp},
                      OverlapCase{Kind::WholeGame, Kind::Version}),
    [](const auto& info) {
        return std::string(NameOf(info.param.running)) + "Then" + NameOf(info.param.asked);
    });

struct FailureCase {
    const char* name;
    Kind kind;
    // The scene load fails; otherwise an event id that is no directory name fails the load of the
    // mode's records, while saving is locked.
    bool failSceneLoad;
    // Instead, the mode's configs fail to reload.
    bool failModeConfigs = false;
};

class ReloadFailureTest : public ReloadServiceTest, public ::testing::WithParamInterface<FailureCase> {};

// A reload that fails passes the failure on, and leaves the game able to go on: the flag is
// cleared, saving works again, a whole-game reload announces its end, and the next reload runs.
TEST_P(ReloadFailureTest, AFailedReloadReleasesWhatItHeld) {
    const FailureCase& failure = GetParam();
    const std::string badEventId = "../Main";
    Task<> reload;
    modeConfigs_.fail = failure.failModeConfigs;
    if (failure.failModeConfigs) {
        reload = Begin(failure.kind);
    } else if (failure.kind == Kind::Event && !failure.failSceneLoad) {
        reload = reload_->ReloadWithEventId(badEventId, EventType::Desert);
    } else {
        if (!failure.failSceneLoad) {
            events::EventsService::SetCurrentEventId(badEventId);
        }
        reload = Begin(failure.kind);
    }
    if (failure.failSceneLoad) {
        scene_.Fail();
    }

    ASSERT_TRUE(reload.IsCompleted());
    EXPECT_EQ(reload.Status(), TaskStatus::Faulted);
    EXPECT_ANY_THROW(reload.GetResult());
    EXPECT_FALSE(reload_->IsReloading());
    EXPECT_TRUE(saver_.IsSaveFunctionalActive());
    EXPECT_TRUE(log_.Contains("Reload> The", LogLevel::Error));
    if (failure.kind == Kind::WholeGame) {
        EXPECT_EQ(wholeGame_, (std::vector<bool>{true, false}));
    }

    modeConfigs_.fail = false;
    events::EventsService::SetCurrentEventId("Main");
    const int loads = scene_.loads;
    Task<> next = reload_->ReloadWithEventId("Main", EventType::Main);
    EXPECT_EQ(scene_.loads, loads + 1);
    scene_.Finish();
    next.GetResult();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ReloadFailureTest,
    ::testing::Values(FailureCase{"EventRecordsWhileSavingIsLocked", Kind::Event, false},
                      FailureCase{"EventSceneLoad", Kind::Event, true},
                      FailureCase{"WholeGameSceneLoad", Kind::WholeGame, true},
                      FailureCase{"StartUpRecordsWhileSavingIsLocked", Kind::StartUp, false},
                      FailureCase{"EventConfigsWhileSavingIsLocked", Kind::Event, false, true},
                      FailureCase{"WholeGameConfigs", Kind::WholeGame, false, true},
                      FailureCase{"VersionConfigs", Kind::Version, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tobrins::startup
