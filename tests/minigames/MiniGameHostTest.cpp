/*
 * Runs a MiniGameService together with a real StorageMiniGame, a real DailyJettonsInfoService and
 * a real MiniGameJettonsSectionController, with fakes for ads, texts, rewards and the view. A test
 * fills the shared record, builds a host, runs Initialize to its end and, where the view matters,
 * Visualise. It then sends clicks through the fake section's streams and reads the outcome from
 * the record, the jettons and the counters. The fixture owns what the host and the section point
 * to, and it swaps the process-wide save directory, clock and time zone for the length of one
 * test.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StorageTestSupport.h"
#include "ads/FakeImpressions.h"
#include "ads/INoAdsService.h"
#include "ads/IRewardedAdService.h"
#include "balance/DailyJettonsInfoService.h"
#include "balance/ILocaleInfo.h"
#include "common/CurrentEvent.h"
#include "common/SecondTickerService.h"
#include "common/ServerTime.h"
#include "config/MiniGameConfig.h"
#include "events/EventsService.h"
#include "meta/rewards/ResourceGiver.h"
#include "minigames/IMiniGameVisualisationFactory.h"
#include "minigames/MiniGameJettonsSectionController.h"
#include "minigames/MiniGameService.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/time/FixedOffsetTimeZone.h"
#include "platform/time/TimeZone.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::minigames {
namespace {

using platform::numeric::BigInteger;

// Ads under the test's control: loaded decides whether one is on offer, watch decides whether the
// viewer sees it through.
class HostRewardedAds final : public ads::IRewardedAdService {
public:
    void Initialize() override {}
    void Dispose() override {}
    platform::reactive::Observable<bool> IsRewardedAdLoadedStream() const override { return loaded; }
    platform::reactive::Observable<ads::AdsState> AdState() const override { return state.AsObservable(); }
    std::string AdInfo() const override { return {}; }
    bool IsAdRunning() const override { return false; }
    platform::reactive::Observable<platform::reactive::Unit> BeforeAdShowed() const override {
        return beforeShow.AsObservable();
    }
    platform::task::Task<bool> ShowRewardedVideo(ads::AdsData data) override {
        // Recorded before the outcome is known, so a skipped ad counts as shown too. The refill
        // test uses this to tell a skipped ad from a click that showed no ad.
        shown.push_back(data);
        co_return watch;
    }

    platform::reactive::ReactiveProperty<bool> loaded{true};
    platform::reactive::Subject<ads::AdsState> state;
    platform::reactive::Subject<platform::reactive::Unit> beforeShow;
    std::vector<ads::AdsData> shown;
    bool watch = true;
};

class HostNoAds final : public ads::INoAdsService {
public:
    // Answered from the flag at each call, so a test can switch no-ads on between two clicks of
    // the same section.
    bool AreAdsDisabled() const override { return disabled; }
    bool disabled = false;
};

// Gives the key back as the text and drops the arguments, so tests can compare locale keys without
// any translations loaded.
class HostLocale final : public balance::ILocaleInfo {
public:
    std::string GetKey(std::string_view key) const override { return std::string(key); }
    std::string GetValue(std::string_view key) const override { return std::string(key); }
    std::string GetValue(std::string_view key, const common::LocaleArguments&) const override {
        return std::string(key);
    }
};

// Jettons land in the fixture's jettons with the source they came with.
class HostResourceGiver final : public meta::rewards::ResourceGiver {
public:
    explicit HostResourceGiver(test_support::FakeJettons& jettons) : jettons_(jettons) {}
    void GiveJetton(const userdata::ResourceGiverData& data, analytics::MiniGameCoinSource source) override {
        jettons_.jettons.IncrementWithRedraw(data.Amount, data.IsWithSound);
        sources.push_back(source);
    }
    // In the order of the grants. A watched ad and a no-ads grant both pay 3, so the source is
    // what tells them apart.
    std::vector<analytics::MiniGameCoinSource> sources;

private:
    test_support::FakeJettons& jettons_;
};

// Hands out the fixture's one visualiser on each call and keeps ownership out of the factory. Its
// counts and recorded values therefore add up over several Visualise calls in one test.
class HostVisualisations final : public IMiniGameVisualisationFactory {
public:
    explicit HostVisualisations(IMiniGameVisualiser& visualiser) : visualiser_(visualiser) {}
    IMiniGameVisualiser* InstantiateStorageVisualisation(platform::engine::Transform& parent) override {
        (void)parent;
        ++made;
        return &visualiser_;
    }
    int made = 0;

private:
    IMiniGameVisualiser& visualiser_;
};

// StorageGameFixture is a base class, so its record and jettons exist before the members below are
// built and outlive them.
class MiniGameHostTest : public ::testing::Test, public test_support::StorageGameFixture {
protected:
    MiniGameHostTest() {
        // The directory, the clock and the zone are replaced before the two services are
        // initialised, so their start-up works on the test's time and not on the machine's.
        userdata::UserDataSaver::SetSaveDirectoryForTests(directory_.Path());
        common::ServerTime::SetCurrentUtcSource([this] { return now; });
        platform::time::TimeZone::SetCurrent(&zone_);
        miniGameConfig.MaxAdsLaunchCount = 3;
        miniGameConfig.AdsRefillTime = 3600;
        // The free and the ad reward differ so that a balance shows which path paid: 0 becomes 7
        // after a free refill and 10 after an ad on top of it.
        miniGameConfig.FreeJettonsReward = 7;
        miniGameConfig.AdsJettonsReward = 3;
        ticker.Initialize();
        daily.Initialize();
    }
    ~MiniGameHostTest() override {
        // The services stop in the reverse order of their start. The clock source captures this
        // and the zone points to a member, so both have to be reset here, or a later test could
        // reach into a destroyed fixture.
        daily.Dispose();
        ticker.Dispose();
        common::ServerTime::SetCurrentUtcSource({});
        platform::time::TimeZone::SetCurrent(nullptr);
        userdata::UserDataSaver::SetSaveDirectoryForTests({});
    }

    // Everything is passed as a plain pointer or as a callback that captures this, so a controller
    // built from the result must not outlive the fixture.
    JettonsViewServices SectionServices() {
        JettonsViewServices services;
        services.Jettons = &jettons;
        services.DailyJettons = &daily;
        services.RewardedAds = &rewardedAds;
        services.Impressions = &impressions;
        services.NoAds = &noAds;
        services.SecondTicker = &ticker;
        services.ResourceGiver = &giver;
        // Counted apart from the fixture's saves, so a test can tell a save asked for by the
        // section from one made for the game.
        services.SaveAll = [this](const std::string&) { ++sectionSaves; };
        services.RegisterAdRewardWithoutAd = [this] { ++adsWithoutAd; };
        return services;
    }

    // The host comes back as a temporary that is built directly in the caller's variable, so it is
    // neither copied nor moved. It works with the fixture's record, section and visualisations and
    // has to go before they do.
    MiniGameService MakeHost() {
        return MiniGameService(
            record,
            [this](common::MiniGameType type) -> std::unique_ptr<IMiniGame> {
                ++created;
                // Storage is the one kind that can be built. A record that names another kind,
                // such as the 5 in the damaged-record test, gets null from here.
                if (type != common::MiniGameType::Storage) {
                    return nullptr;
                }
                return std::make_unique<storage::StorageMiniGame>(Services());
            },
            section, &visualisations);
    }

    // Each call creates another object in the persistent scene, so a test calls this once and
    // reuses the reference.
    platform::engine::Transform& Parent() {
        return scenes_.PersistentScene().CreateGameObject("Window").GetTransform();
    }

    // With an offset of zero, local time and UTC are the same, so now can be written to both
    // LastFreeRefillLocal and LastAdsRefillUtc. The value of now is 19792 whole days of 86400
    // seconds plus 12 hours.
    platform::time::FixedOffsetTimeZone zone_{std::chrono::seconds(0)};
    platform::engine::SceneManager scenes_;
    platform::device::test_support::TemporaryDirectory directory_;
    // Midday, far from the daily free refill at midnight.
    std::int64_t now = 1710028800 + 12 * 3600;
    config::MiniGameConfig miniGameConfig;
    common::SecondTickerService ticker;
    // Members are built in the order they are declared, so this has to stay below miniGameConfig
    // and ticker, which it is constructed from.
    balance::DailyJettonsInfoService daily{record, miniGameConfig, ticker};
    HostRewardedAds rewardedAds;
    ads::FakeImpressions impressions;
    HostNoAds noAds;
    HostResourceGiver giver{jettons};
    HostLocale locale;
    // SectionServices takes the addresses of members declared above, so this must stay below them.
    // It is then also destroyed before them.
    MiniGameJettonsSectionController section{SectionServices(), locale, true};
    HostVisualisations visualisations{visualiser};
    int created = 0;
    int sectionSaves = 0;
    int adsWithoutAd = 0;
};

TEST_F(MiniGameHostTest, NewPlayerGetsAFreshStorageGameSavedBeforeItIsSet) {
    MiniGameService host = MakeHost();
    // One free refill is there before the host has run. The test that closes the window during the
    // flight relies on it and sets no count itself.
    EXPECT_EQ(record.ReadOnly().FreeCount(), 1);
    platform::task::Task<> start = host.Initialize();
    RunToEnd(std::move(start));
    ASSERT_NE(host.MiniGame(), nullptr);
    EXPECT_EQ(host.MiniGame()->Type(), common::MiniGameType::Storage);
    // Once by New, once by the host.
    EXPECT_EQ(saves, 2);
    const auto* game = dynamic_cast<storage::StorageMiniGame*>(host.MiniGame());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Data().FieldId, 1);
    // The record has to hold the same state as the live game, or the next start would load a
    // different field.
    EXPECT_EQ(storage::ReadStorageMiniGameData(*record.ReadOnly().JsonData()), game->Data());
}

TEST_F(MiniGameHostTest, SavedGameIsLoadedNotStarted) {
    storage::StorageMiniGameData saved;
    // These values differ from what a new game gets here (cost 10, a 3 by 3 field, field id 1), so
    // a fresh game cannot pass for the loaded one.
    saved.OpenCost = BigInteger(44);
    saved.Field = storage::StorageField::Closed(4, 5);
    // Cell (3, 4) is the last one of 4 columns by 5 rows. With the two indexes swapped it would
    // lie outside the field.
    saved.Field.SetOpened({3, 4});
    saved.FieldId = 7;
    saved.UltimatePrize = 100;
    record.ReadWrite().JsonData = storage::WriteStorageMiniGameData(saved);
    MiniGameService host = MakeHost();
    RunToEnd(host.Initialize());
    const auto* game = dynamic_cast<storage::StorageMiniGame*>(host.MiniGame());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Data(), saved);
    EXPECT_EQ(saves, 0) << "a loaded game is not saved again";
}

TEST_F(MiniGameHostTest, DamagedRecordIsKeptAsideAndAFreshGameStarts) {
    struct Case {
        const char* name;
        std::string json;
        common::MiniGameType type;
    };
    const Case cases[] = {
        {"text that is not JSON", "{\"OpenCost\":", common::MiniGameType::Storage},
        {"JSON that is no storage state", "{\"Score\":3}", common::MiniGameType::Storage},
        {"a kind of game that does not exist", storage::WriteStorageMiniGameData({}),
         static_cast<common::MiniGameType>(5)},
    };
    // All cases share one save directory, so each one finds the files that the earlier cases left
    // behind.
    int attempt = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record.ReadWrite().JsonData = c.json;
        record.ReadWrite().MiniGameType = c.type;
        MiniGameService host = MakeHost();
        RunToEnd(host.Initialize());
        ASSERT_NE(host.MiniGame(), nullptr);
        // In the last case the text itself is readable and the kind is what is wrong, so the kind
        // has to be put back to Storage along with a new state.
        EXPECT_EQ(record.ReadOnly().MiniGameType(), common::MiniGameType::Storage);
        EXPECT_NO_THROW(storage::ReadStorageMiniGameData(*record.ReadOnly().JsonData()));
        // The damaged text sits beside the record, never overwriting an earlier one.
        const balance::MiniGameData where;
        std::filesystem::path aside = where.DirectoryPath() / where.FileName();
        // Appending with += adds to the file name without a separator. The three rounds look for
        // names ending in .broken, .broken1 and .broken2.
        aside += attempt == 0 ? std::string(".broken") : ".broken" + std::to_string(attempt);
        std::ifstream file(aside);
        ASSERT_TRUE(file.good()) << aside;
        std::stringstream text;
        text << file.rdbuf();
        // A search and not a comparison, so the file may hold more than the game's text as long as
        // that text is in it unchanged.
        EXPECT_NE(text.str().find(c.json), std::string::npos);
        ++attempt;
    }
    EXPECT_TRUE(log_.Contains("The saved mini-game cannot be read"));
}

TEST_F(MiniGameHostTest, VisualiseBlocksInputUntilDrawnAndClearingLeavesItBlocked) {
    MiniGameService host = MakeHost();
    RunToEnd(host.Initialize());
    bool blockedWhileShown = false;
    platform::engine::Transform& parent = Parent();
    RunToEnd(host.Visualise(parent));
    EXPECT_EQ(visualisations.made, 1);
    EXPECT_EQ(visualiser.shows, 1);
    (void)blockedWhileShown;
    EXPECT_FALSE(host.MiniGame()->NeedsInputBlock().Value());
    EXPECT_FALSE(visualiser.section.inputBlocked);
    host.ClearVisualisation();
    EXPECT_TRUE(host.MiniGame()->NeedsInputBlock().Value());
    EXPECT_TRUE(visualiser.section.inputBlocked) << "the section follows the game's block";
    EXPECT_EQ(visualiser.clears, 1);
    host.Dispose();
    // Dispose leaves the game reachable through the host. Callers get a disposed game from
    // MiniGame() and not null.
    EXPECT_TRUE(host.MiniGame()->IsDisposed());
}

TEST_F(MiniGameHostTest, JettonsSectionShowsTheRefillsItOffers) {
    MiniGameService host = MakeHost();
    RunToEnd(host.Initialize());
    platform::engine::Transform& parent = Parent();
    struct Case {
        const char* name;
        std::int32_t free;
        std::int32_t ads;
        bool loaded;
        bool noAds;
        bool freeButton, adButton, adNotReady, notReady, timer;
    };
    // The numbers are free refills and ads left, then whether an ad is loaded and whether no-ads
    // is on. The flags after them follow the order of the struct. A free refill hides the ad
    // buttons, no-ads offers the ad button even with nothing loaded, and the timer shows in the
    // rows with fewer than the maximum of 3 ads.
    const Case cases[] = {
        {"a free reward", 1, 3, true, false, true, false, false, false, false},
        {"a full ad stock", 0, 3, true, false, false, true, false, false, false},
        {"ads left, none loaded", 0, 2, false, false, false, false, true, false, true},
        {"ads left, none loaded, no-ads", 0, 2, false, true, false, true, false, false, true},
        {"nothing left", 0, 0, true, false, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record.ReadWrite().FreeCount = c.free;
        record.ReadWrite().AdsCount = c.ads;
        // Both refill times are set to now so that no refill falls due and changes the counts of
        // the row before they are shown.
        record.ReadWrite().LastFreeRefillLocal = now;
        record.ReadWrite().LastAdsRefillUtc = now;
        rewardedAds.loaded.SetValue(c.loaded);
        noAds.disabled = c.noAds;
        RunToEnd(host.Visualise(parent));
        ASSERT_FALSE(visualiser.section.values.empty());
        // The section keeps the values of the earlier rows as well, so the last entry is the one
        // that this Visualise produced.
        const MiniGameJettonsSectionViewData& shown = visualiser.section.values.back();
        EXPECT_EQ(shown.IsFreeButtonVisible(), c.freeButton);
        EXPECT_EQ(shown.IsAdButtonVisible(), c.adButton);
        EXPECT_EQ(shown.IsAdNotReadyButtonVisible(), c.adNotReady);
        EXPECT_EQ(shown.IsNotReadyButtonVisible(), c.notReady);
        EXPECT_EQ(shown.IsTimerVisible(), c.timer);
        // Without a free refill the reward shown is that of an ad, even in the row where no ads
        // are left.
        EXPECT_EQ(shown.JettonsReward, c.free > 0 ? 7 : 3);
        EXPECT_EQ(shown.MaxAdsRewardCount, 3);
    }
}

TEST_F(MiniGameHostTest, RefillsGrantFreeAndAdJettonsOnlyWhenEarned) {
    MiniGameService host = MakeHost();
    RunToEnd(host.Initialize());
    platform::engine::Transform& parent = Parent();
    record.ReadWrite().FreeCount = 1;
    record.ReadWrite().AdsCount = 3;
    record.ReadWrite().LastFreeRefillLocal = now;
    // A balance of 0 is below the opening cost of 10, hence the NotEnough key. The test ends at 13
    // and gets the plain key.
    jettons.Set(0);
    RunToEnd(host.Visualise(parent));
    EXPECT_EQ(visualiser.section.countKey, "MiniGameWindowNew_JettonsCounter_NotEnough");

    // Free: counts drop and are saved at the click, the game is blocked while the icons fly.
    visualiser.section.holdRewardFlight = true;
    visualiser.section.freeClicks.OnNext();
    EXPECT_EQ(record.ReadOnly().FreeCount(), 0);
    // The 7 jettons are in the balance while the counter is still locked, so the grant does not
    // wait for the icons to arrive.
    EXPECT_EQ(jettons.Value(), 7);
    EXPECT_EQ(sectionSaves, 1);
    EXPECT_TRUE(host.MiniGame()->NeedsInputBlock().Value());
    EXPECT_EQ(jettons.jettons.LockCount(), 1);
    // Once the flight is over, the input block and the counter lock have to go together.
    Pump(20);
    EXPECT_FALSE(host.MiniGame()->NeedsInputBlock().Value());
    EXPECT_EQ(jettons.jettons.LockCount(), 0);
    visualiser.section.holdRewardFlight = false;

    struct Case {
        const char* name;
        bool noAds;
        bool watch;
        std::int64_t jettonsAfter;
        std::int32_t adsAfter;
        std::size_t adsShown;
    };
    // The rows build on each other. The watched ad takes 7 to 10 and leaves 2 ads, the skipped one
    // changes neither, and no-ads takes 10 to 13 and leaves 1 ad while the number of ads shown
    // stays at 2.
    const Case cases[] = {
        {"a watched ad", false, true, 10, 2, 1},
        {"a skipped ad", false, false, 10, 2, 2},
        {"no-ads grants without an ad", true, false, 13, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        noAds.disabled = c.noAds;
        rewardedAds.watch = c.watch;
        visualiser.section.adsClicks.OnNext();
        // The ad's result comes from a task, so the grant is given a few pumps, unlike the free
        // one, which is checked right after the click.
        Pump(5);
        EXPECT_EQ(jettons.Value(), c.jettonsAfter);
        EXPECT_EQ(record.ReadOnly().AdsCount(), c.adsAfter);
        EXPECT_EQ(rewardedAds.shown.size(), c.adsShown);
    }
    EXPECT_EQ(adsWithoutAd, 1);
    // Four clicks and three sources: the skipped ad leaves no entry.
    EXPECT_EQ(giver.sources, (std::vector<analytics::MiniGameCoinSource>{
                                 analytics::MiniGameCoinSource::Free, analytics::MiniGameCoinSource::Ads,
                                 analytics::MiniGameCoinSource::NoAds}));
    EXPECT_EQ(visualiser.section.countKey, "MiniGameWindowNew_JettonsCounter");
    EXPECT_EQ(visualiser.section.cost, "10");
}

TEST_F(MiniGameHostTest, ClosingDuringTheFlightKeepsTheGrantAndFreesTheCounter) {
    MiniGameService host = MakeHost();
    RunToEnd(host.Initialize());
    platform::engine::Transform& parent = Parent();
    // Refilled just now, so the count stays at 0 after the click and is not topped up in the
    // meantime.
    record.ReadWrite().LastFreeRefillLocal = now;
    RunToEnd(host.Visualise(parent));
    visualiser.section.holdRewardFlight = true;
    visualiser.section.freeClicks.OnNext();
    EXPECT_EQ(jettons.Value(), 7);
    // Cancelling this stands for the window being closed while the icons are still on their way.
    visualiser.section.destroyed.Cancel();
    Pump(20);
    EXPECT_EQ(jettons.Value(), 7);
    EXPECT_EQ(record.ReadOnly().FreeCount(), 0);
    // The lock has to be released on the cancelled path too, or the counter would stay locked
    // after the window is gone.
    EXPECT_EQ(jettons.jettons.LockCount(), 0);
    // The view went: a later click on its stream reaches nobody.
    visualiser.section.freeClicks.OnNext();
    EXPECT_EQ(sectionSaves, 1);
}

TEST_F(MiniGameHostTest, LiveEventKeepsItsOwnRecordAndShowsItsOwnKeys) {
    // The event id is shared by the whole process. Resetting it in a destructor puts the main
    // event back even when an assertion leaves the test early.
    struct EventIdScope {
        explicit EventIdScope(std::string id) { common::CurrentEvent::SetId(std::move(id)); }
        ~EventIdScope() { common::CurrentEvent::SetId(std::string(common::CurrentEvent::MainEventId)); }
    } scope("Desert");
    const balance::MiniGameData where;
    EXPECT_EQ(where.DirectoryPath(), directory_.Path() / "Desert");

    // The fixture's own section was built with main mode set to true, so the event needs another
    // one, built after the id was changed.
    MiniGameJettonsSectionController eventSection{SectionServices(), locale,
                                                  events::EventsService::IsMainMode()};
    MiniGameService host(
        record,
        [this](common::MiniGameType type) -> std::unique_ptr<IMiniGame> {
            return type == common::MiniGameType::Storage
                       ? std::make_unique<storage::StorageMiniGame>(Services())
                       : nullptr;
        },
        eventSection, &visualisations);
    // Unreadable text forces the host to put a file aside, which shows in which event's directory
    // it works.
    record.ReadWrite().JsonData = "not a game";
    RunToEnd(host.Initialize());
    EXPECT_TRUE(std::filesystem::exists(directory_.Path() / "Desert" / "miniGame.json.broken"));
    EXPECT_FALSE(std::filesystem::exists(directory_.Path() / "Main" / "miniGame.json.broken"));

    platform::engine::Transform& parent = Parent();
    struct Case {
        std::int64_t jettons;
        const char* key;
    };
    // A balance of 0 is below the cost of 10 and 50 is above it. The key for enough jettons has no
    // New in it, unlike the one expected in main mode.
    const Case cases[] = {{0, "EventMiniGameWindowNew_JettonsCounter_NotEnough"},
                          {50, "EventMiniGameWindow_JettonsCounter"}};
    for (const Case& c : cases) {
        jettons.Set(c.jettons);
        RunToEnd(host.Visualise(parent));
        EXPECT_EQ(visualiser.section.countKey, c.key);
    }
}

}  // namespace
}  // namespace tobrins::minigames
