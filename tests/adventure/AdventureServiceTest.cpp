#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdventureTestSupport.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureLogicManager.h"
#include "adventure/AdventureLogicSupervisor.h"
#include "adventure/AdventureProgressData.h"
#include "adventure/AdventureService.h"
#include "adventure/AdventureUnlockService.h"
#include "adventure/IAdventureEnvironmentManager.h"
#include "adventure/IAdventureModeScene.h"
#include "adventure/IAdventureVisit.h"
#include "adventure/IAdventureZoneInfoProvider.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "platform/task/TaskCompletionSource.h"
#include "userdata/RecordTestSupport.h"

namespace tobrins::adventure {
namespace {

using platform::reactive::Unit;
using Journal = std::vector<std::string>;

// A logic manager whose claim flag the test sets.
class ScriptedLogic final : public AdventureLogicManager {
public:
    void SetClaiming(bool claiming) { isEntityClaimInProgress_.SetValue(claiming); }
};

// The steps a visit is driven through, written to the journal; the step named in failAt fails.
class JournalVisit final : public IAdventureVisit {
public:
    JournalVisit(Journal& journal, std::string failAt, AdventureLevelDataController& levels,
                 platform::task::TaskCompletionSource<>* start)
        : journal_(journal), failAt_(std::move(failAt)), levels_(levels), start_(start) {}

    AdventureLogicManager& LogicManager() override { return logic; }
    AdventureLevelDataController& LevelController() override { return levels_; }
    IAdventureEnvironmentManager& EnvironmentManager() override { throw std::logic_error("not used"); }
    const IAdventureZoneInfoProvider& ZoneInfoProvider() override { throw std::logic_error("not used"); }
    void LoadContent() override { Note("LoadContent"); }
    void ReleaseContent() override { Note("ReleaseContent"); }
    platform::task::Task<> StartGame() override {
        Note("StartGame");
        if (start_ != nullptr) {
            return start_->Task();
        }
        return platform::task::Task<>::FromResult();
    }
    platform::reactive::Observable<Unit> CloseRequested() override { return close.AsObservable(); }
    bool IsCanCloseAdventure() override { return AdventureLogicSupervisor(logic).IsCanCloseAdventure(); }
    void OnEntered() override { Note("OnEntered"); }
    void OnExit() override { Note("OnExit"); }
    void ShowIntroIfDue() override { Note("ShowIntroIfDue"); }
    void Dispose() override { Note("Dispose"); }

    ScriptedLogic logic;
    platform::reactive::Subject<Unit> close;

private:
    void Note(const std::string& step) {
        journal_.push_back(step);
        if (step == failAt_) {
            throw std::runtime_error(step + " broke");
        }
    }

    Journal& journal_;
    std::string failAt_;
    AdventureLevelDataController& levels_;
    platform::task::TaskCompletionSource<>* start_;
};

class JournalScene final : public IAdventureModeScene {
public:
    explicit JournalScene(Journal& journal, AdventureLevelDataController& levels)
        : journal_(journal), levels_(levels) {}

    std::unique_ptr<IAdventureVisit> BindVisit() override {
        Note("BindVisit");
        auto visit = std::make_unique<JournalVisit>(journal_, failAt, levels_, start);
        visits.push_back(visit.get());
        return visit;
    }
    void ShowReloadScreen() override {
        Note("ShowReloadScreen");
        reloadShown = true;
    }
    void HideReloadScreen() override {
        Note("HideReloadScreen");
        reloadShown = false;
    }
    void HideMainGame(platform::reactive::ReadOnlyReactiveProperty<bool> claiming,
                      platform::reactive::CompositeDisposable& visitSubscriptions) override {
        Note("HideMainGame");
        mainHidden = true;
        visitSubscriptions.Add(claiming.Subscribe([this](bool value) { resourceButtonsLocked = value; }));
    }
    void ShowMainGame() override {
        Note("ShowMainGame");
        mainHidden = false;
    }

    std::string failAt;
    platform::task::TaskCompletionSource<>* start = nullptr;
    std::vector<JournalVisit*> visits;
    bool reloadShown = false;
    bool mainHidden = false;
    bool resourceButtonsLocked = false;

private:
    void Note(const std::string& step) {
        journal_.push_back(step);
        if (step == failAt) {
            throw std::runtime_error(step + " broke");
        }
    }

    Journal& journal_;
    AdventureLevelDataController& levels_;
};

const Journal kEntry = {"BindVisit", "ShowReloadScreen", "HideMainGame",     "LoadContent",
                        "StartGame", "OnEntered",        "HideReloadScreen", "ShowIntroIfDue"};
const Journal kExit = {"ShowReloadScreen", "OnExit",  "ReleaseContent",
                       "ShowMainGame",     "Dispose", "HideReloadScreen"};

class AdventureServiceTest : public userdata::test_support::RecordFixture {
protected:
    AdventureServiceTest() { records_.progress.LoadAsync().GetResult(); }

    AdventureService& Service() {
        if (service_ == nullptr) {
            service_ = std::make_unique<AdventureService>(
                AdventureService::Services{records_, scene_, [this] { return mainMode_; },
                                           [this] { return storedLevel_; }, [this] { return buttonLevel_; }});
            service_->Exited().Subscribe([this] { ++exits_; }).AddTo(subscriptions_);
        }
        return *service_;
    }
    const AdventureProgressData::ReadOnly& Progress() const { return records_.progress.ReadOnly(); }
    std::string SavedProgress() const { return Read(Root() / "adventureData.json").value_or(""); }
    Journal Take() { return std::exchange(journal_, {}); }

    test_support::NoAuthoredMaps maps_;
    test_support::Records records_{saver_};
    AdventureLevelDataController levels_{maps_, saver_, records_};
    Journal journal_;
    JournalScene scene_{journal_, levels_};
    bool mainMode_ = true;
    std::int32_t storedLevel_ = 0;
    std::optional<std::int32_t> buttonLevel_ = 30;
    std::unique_ptr<AdventureService> service_;
    platform::reactive::CompositeDisposable subscriptions_;
    int exits_ = 0;
};

// The choice is made once, by the stored level against the adventure button's unlock level, and
// is on disk at once.
TEST_F(AdventureServiceTest, TheMigrationChoosesTheMapByTheLevelAndWritesItsChoiceAtOnce) {
    struct Case {
        const char* name;
        std::int32_t storedLevel;
        std::optional<std::int32_t> buttonLevel;
        bool useOld;
    };
    const Case cases[] = {
        {"a low level gets the new map", 3, 30, false},
        {"one below the button's level gets the new map", 28, 30, false},
        {"at the button's level keeps the old map", 29, 30, true},
        {"a high level keeps the old map", 40, 30, true},
        {"without the button's entry the old map stays", 0, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        records_.progress.SetReadWrite(AdventureProgressData{});
        service_.reset();
        storedLevel_ = c.storedLevel;
        buttonLevel_ = c.buttonLevel;
        Service().Initialize();
        EXPECT_EQ(Progress().UseOldMapAndRewards(), c.useOld);
        EXPECT_FALSE(Progress().NeedToCheckMigration());
        const std::string saved = SavedProgress();
        EXPECT_NE(saved.find("\"NeedToCheckMigration\":false"), std::string::npos) << saved;
        EXPECT_NE(saved.find(c.useOld ? "\"UseOldMapAndRewards\":true" : "\"UseOldMapAndRewards\":false"),
                  std::string::npos)
            << saved;
        // A later start, on another level, does not choose again.
        storedLevel_ = c.useOld ? 0 : 50;
        Service().CheckMigration();
        EXPECT_EQ(Progress().UseOldMapAndRewards(), c.useOld);
    }
}

TEST_F(AdventureServiceTest, TheMigrationWaitsForTheMainGame) {
    mainMode_ = false;
    storedLevel_ = 3;
    Service().Initialize();
    EXPECT_TRUE(Progress().NeedToCheckMigration());
    EXPECT_TRUE(Progress().UseOldMapAndRewards());
}

// Two visits, each with a visit of its own; the exit undoes the entry in its order and is reported
// once; a second exit, and an exit outside the mode, do nothing.
TEST_F(AdventureServiceTest, EachVisitIsFreshAndEachExitIsReportedOnce) {
    Service().ExitFromAdventureMode();
    EXPECT_TRUE(Take().empty());
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        Service().RunAdventureMode();
        EXPECT_EQ(Take(), kEntry);
        EXPECT_TRUE(Service().IsActive());
        EXPECT_TRUE(scene_.mainHidden);
        EXPECT_FALSE(scene_.reloadShown);
        ASSERT_EQ(scene_.visits.size(), static_cast<std::size_t>(visit));
        EXPECT_EQ(Service().LogicManager(), &scene_.visits.back()->logic);
        Service().RunAdventureMode();
        EXPECT_TRUE(Take().empty()) << "a second entry while inside is ignored";

        Service().ExitFromAdventureMode();
        Service().ExitFromAdventureMode();
        EXPECT_EQ(Take(), kExit);
        EXPECT_EQ(exits_, visit);
        EXPECT_FALSE(Service().IsActive());
        EXPECT_FALSE(scene_.mainHidden);
        EXPECT_EQ(Service().LogicManager(), nullptr);
        RunFrame();
    }
    // Each entry bound a visit of its own (the first is gone by the second, so their addresses
    // may well be the same).
    EXPECT_EQ(scene_.visits.size(), 2u);
    EXPECT_TRUE(Progress().AdventureShown().Value());
}

// The HUD's close request leaves, except while a reward is being claimed; the resource bar's
// buttons follow the claim while inside, and nothing of the visit listens once it is over.
TEST_F(AdventureServiceTest, ACloseRequestLeavesOnlyWhenNoClaimRuns) {
    Service().RunAdventureMode();
    JournalVisit& visit = *scene_.visits.back();
    visit.logic.SetClaiming(true);
    EXPECT_TRUE(scene_.resourceButtonsLocked);
    visit.close.OnNext(Unit{});
    EXPECT_TRUE(Service().IsActive());
    visit.logic.SetClaiming(false);
    EXPECT_FALSE(scene_.resourceButtonsLocked);
    visit.close.OnNext(Unit{});
    EXPECT_FALSE(Service().IsActive());
    EXPECT_EQ(exits_, 1);
    visit.logic.SetClaiming(true);
    EXPECT_FALSE(scene_.resourceButtonsLocked);
    // The visit that asked is gone a frame later, not under its own stream.
    RunFrame();
}

// A step that fails is logged, the steps done are undone in the exit's order, the reload screen
// lifts, the field is the player's again, nothing reports an exit, and the next entry works.
TEST_F(AdventureServiceTest, AFailingEntryStepLeavesTheMineAsItWas) {
    struct Case {
        const char* failAt;
        Journal journal;
    };
    const Case cases[] = {
        {"BindVisit", {"BindVisit", "HideReloadScreen"}},
        {"ShowReloadScreen", {"BindVisit", "ShowReloadScreen", "Dispose", "HideReloadScreen"}},
        {"HideMainGame",
         {"BindVisit", "ShowReloadScreen", "HideMainGame", "ShowMainGame", "Dispose", "HideReloadScreen"}},
        {"LoadContent",
         {"BindVisit", "ShowReloadScreen", "HideMainGame", "LoadContent", "ReleaseContent", "ShowMainGame",
          "Dispose", "HideReloadScreen"}},
        {"StartGame",
         {"BindVisit", "ShowReloadScreen", "HideMainGame", "LoadContent", "StartGame", "ReleaseContent",
          "ShowMainGame", "Dispose", "HideReloadScreen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failAt);
        platform::log::ScopedLogCapture log;
        scene_.failAt = c.failAt;
        Service().RunAdventureMode();
        EXPECT_EQ(Take(), c.journal);
        EXPECT_TRUE(log.Contains(std::string(c.failAt) + " broke", platform::log::LogLevel::Error));
        EXPECT_FALSE(Service().IsActive());
        EXPECT_FALSE(Service().HasVisit());
        EXPECT_FALSE(scene_.reloadShown);
        EXPECT_FALSE(scene_.mainHidden);
        EXPECT_EQ(exits_, 0);
        Service().ExitFromAdventureMode();
        EXPECT_TRUE(Take().empty());

        scene_.failAt.clear();
        Service().RunAdventureMode();
        EXPECT_EQ(Take(), kEntry);
        Service().ExitFromAdventureMode();
        Take();
        exits_ = 0;
        RunFrame();
    }
}

// A start that fails after a wait (an unreadable map, a missing content asset) is undone the same
// way; while it waits the mode is not active, so a leave request does nothing.
TEST_F(AdventureServiceTest, AStartThatFailsLaterIsUndoneToo) {
    platform::task::TaskCompletionSource<> start;
    scene_.start = &start;
    platform::log::ScopedLogCapture log;
    Service().RunAdventureMode();
    Take();
    EXPECT_TRUE(Service().HasVisit());
    Service().ExitFromAdventureMode();
    EXPECT_TRUE(Take().empty());
    Service().RunAdventureMode();
    EXPECT_TRUE(Take().empty()) << "a second entry while one enters is ignored";

    start.TrySetException(std::make_exception_ptr(std::runtime_error("the map cannot be read")));
    EXPECT_EQ(Take(), (Journal{"ReleaseContent", "ShowMainGame", "Dispose", "HideReloadScreen"}));
    EXPECT_TRUE(log.Contains("the map cannot be read", platform::log::LogLevel::Error));
    EXPECT_FALSE(Service().HasVisit());
    EXPECT_FALSE(scene_.mainHidden);
    RunFrame();
}

// The scene's end during a visit disposes it and lets its content go; the scene is not given back
// and no exit is reported.
TEST_F(AdventureServiceTest, TheScenesEndDisposesAVisitStillOpen) {
    Service().Dispose();
    EXPECT_TRUE(Take().empty());
    Service().RunAdventureMode();
    Take();
    Service().Dispose();
    EXPECT_EQ(Take(), (Journal{"ReleaseContent", "Dispose"}));
    EXPECT_FALSE(Service().IsActive());
    EXPECT_EQ(exits_, 0);
    service_.reset();
    EXPECT_TRUE(Take().empty());
}

// The unlock rule: the wizard card, the first visit, or the level (the main game's, saved at the
// event's start, during a live event); offered only in the main game.
TEST_F(AdventureServiceTest, TheUnlockRule) {
    struct Case {
        const char* name;
        std::optional<std::string> wizard;
        std::optional<std::int32_t> wizardLevel;
        bool shown;
        bool mainMode;
        std::int32_t storedLevel;
        std::int32_t levelAtEventStart;
        bool unlocked;
    };
    const Case cases[] = {
        {"level 4 reaches an unlock level of 5", std::nullopt, std::nullopt, false, true, 4, 0, true},
        {"level 3 does not", std::nullopt, std::nullopt, false, true, 3, 0, false},
        {"the wizard card owned", "wizard", 0, false, true, 0, 0, true},
        {"a wizard card at -1 is not owned", "wizard", -1, false, true, 0, 0, false},
        {"no entry for the wizard card", "wizard", std::nullopt, false, true, 0, 0, false},
        {"once shown, whatever the level", std::nullopt, std::nullopt, true, true, 0, 0, true},
        {"an event reads the main level at its start", std::nullopt, std::nullopt, false, false, 0, 4, true},
        {"an event's own level does not count", std::nullopt, std::nullopt, false, false, 9, 2, false},
    };
    AdventureUnlockService unset;
    EXPECT_FALSE(unset.IsMechanicsUnlocked());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        records_.progress.ReadWrite().AdventureShown.SetValue(c.shown);
        AdventureUnlockService unlock;
        unlock.SetDependencies(AdventureUnlockService::Dependencies{
            &records_, [&c] { return c.wizard; },
            [&c](const std::string& id) { return id == "wizard" ? c.wizardLevel : std::nullopt; },
            [&c] { return c.mainMode; }, [&c] { return c.storedLevel; }, [&c] { return c.levelAtEventStart; },
            [] { return 5; }});
        EXPECT_EQ(unlock.IsMechanicsUnlocked(), c.unlocked);
        EXPECT_EQ(unlock.IsMechanicsAvailable(), c.unlocked && c.mainMode);
    }
}

}  // namespace
}  // namespace tobrins::adventure
