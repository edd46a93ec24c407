#include "startup/roots/ReloadService.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ItemKindsTestSupport.h"
#include "ReloadServiceTestSupport.h"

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
using test_support::NameOf;
using test_support::ReloadKind;
using test_support::ReloadServiceTest;

// After a sign-in chose another progress, the live events read the player's event record anew,
// once the configs it is checked against are loaded and before the scene that shows it; the
// tutorial's sequences are loaded anew right after the levels; the AB-test groups are reported last,
// from the new progress's records, before the scene.
TEST_F(ReloadServiceTest, AWholeGameReloadRereadsTheLiveEventsBeforeTheScene) {
    test_support::FakeReloadable events{"live events", reloads_};
    test_support::FakeReloadable tutorial{"tutorial sequences", reloads_};
    test_support::FakeReloadable abTestsReport{"AB-test report", reloads_};
    reload_->SetEventsReload(&events);
    reload_->SetTutorialReload(&tutorial);
    reload_->SetAbTestsReport(&abTestsReport);
    Task<> reload = reload_->ReloadWholeGame();
    if (!reload.IsCompleted()) {
        scene_.Finish();
    }
    reload.GetResult();
    EXPECT_EQ(reloads_,
              (std::vector<std::string>{"balance versions", "global configs", "AB tests", "mode configs",
                                        "levels", "tutorial sequences", "event configs", "live events",
                                        "AB-test report", "scene load"}));

    // A switch of mode keeps the sequences it has.
    reloads_.clear();
    Task<> toEvent = reload_->ReloadWithEventId("Event5", EventType::Desert);
    if (!toEvent.IsCompleted()) {
        scene_.Finish();
    }
    EXPECT_EQ(std::count(reloads_.begin(), reloads_.end(), "tutorial sequences"), 0);
}

TEST_F(ReloadServiceTest, ASwitchOfModeSavesTheOldModeAndLoadsTheNewOneBeforeTheScene) {
    std::vector<std::string>& journal = reloads_;
    mode_->Persistent().ReadWrite().Level = 12;
    subscriptions_.push_back(
        reload_->AfterEventReloadStream().Subscribe([&](const std::shared_ptr<const EventReloadData>&) {
            journal.push_back(saver_.IsSaveFunctionalActive() ? "after, saving on" : "after, saving locked");
        }));
    // The mode's difficulty names are chosen for the mode switched to, before its configs are read.
    reload_->SetModeVariantsStep([&journal] {
        journal.push_back("variants for " + events::EventsService::CurrentEventId() + " " +
                          (events::EventsService::CurrentEventType() == EventType::Desert ? "Desert" : "?"));
    });

    Task<> reload = reload_->ReloadWithEventId("Event5", EventType::Desert, [&journal] {
        journal.push_back("caller's work");
        return Task<>::FromResult();
    });

    EXPECT_TRUE(reload_->IsReloading());
    EXPECT_EQ(journal, (std::vector<std::string>{"variants for Event5 Desert", "event configs (event)",
                                                 "mode configs (event)", "levels", "after, saving on",
                                                 "caller's work", "scene load"}));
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

class ReloadItemsTest : public ReloadServiceTest, public ::testing::WithParamInterface<ReloadKind> {};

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

INSTANTIATE_TEST_SUITE_P(Kinds, ReloadItemsTest,
                         ::testing::Values(ReloadKind::WholeGame, ReloadKind::StartUp),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
}  // namespace tobrins::startup
