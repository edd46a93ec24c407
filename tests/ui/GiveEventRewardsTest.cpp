/*
 * Runs the payout of a finished event against an in-memory game and checks what was paid, shown
 * and saved. Disk stands for the saved state and World for one run of the game: its constructor
 * loads the records from a Disk, GiveRewards pays into memory, and the save callback copies a
 * snapshot back. Building a second World over the same Disk is a restart, which is how the tests
 * prove that a claim that was cut short, failed or already made does not pay twice. Wallet counts
 * the payouts and can throw before a chosen one.
 */
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/INoAdsService.h"
#include "balance/IEventCrownRewardFormulaInfo.h"
#include "config/CardsConfig.h"
#include "config/ChestConfig.h"
#include "config/ChestRewards.h"
#include "config/EnumName.h"
#include "events/EventRewardConfigsProvider.h"
#include "events/EventRewardTablesFixture.h"
#include "events/EventsService.h"
#include "events/RewardsForKeysService.h"
#include "meta/chests/IChestContentInfo.h"
#include "meta/eventrewards/GiveEventBonusRewardsData.h"
#include "meta/eventrewards/GiveEventRewardsService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/log/ScopedLogCapture.h"
#include "ui/MemoryRecordProxy.h"
#include "ui/popup/eventrewards/ChestRewardStage.h"
#include "ui/popup/eventrewards/RewardStage.h"
#include "ui/rewards/event/EventRewardsPresentation.h"
#include "userdata/CardContainer.h"
#include "userdata/CrownResource.h"
#include "userdata/CrystalResource.h"
#include "userdata/EventData.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/KeyResource.h"

namespace tobrins::ui::rewards::event {
namespace {

using config::UniversalRewardType;
using meta::eventrewards::GiveEventBonusRewardsData;
using meta::eventrewards::GiveEventRewardsService;
using meta::eventrewards::ResourceData;
using meta::eventrewards::RewardAmount;
using platform::numeric::BigInteger;
using popup::eventrewards::ChestRewardStage;
using popup::eventrewards::EventRewardsInfo;
using popup::eventrewards::RewardStage;
using ::tobrins::common::RareItemType;

// What a save leaves on disk of everything a claim touches; a restart builds the game from it.
struct Disk {
    // The amounts start at zero, so a test sets just the ones it needs.
    BigInteger gems, elixir, pages, compasses, crystals, crowns, keys;
    std::map<RareItemType, BigInteger> scrolls;
    std::map<std::string, BigInteger> cards;
    // Kept beside the total in keys and not checked against it when loaded, so a test has to make
    // the two agree.
    std::map<std::int32_t, BigInteger> keysByLevel;
    bool keysCollected = false;
    bool crownsClaimed = false;
    // With this on, crowns are paid only when the rating arrived without an error; with it off,
    // the state of the rating is ignored.
    bool useRealRating = true;

    // Compares the whole saved state member by member, so a new field takes part at once. It then
    // also has to be loaded in World's constructor and, unless the wallet pays into it directly,
    // written in Snapshot.
    bool operator==(const Disk&) const = default;
};

// Thrown by a fake payout to stop the claim the way a killed process stops: nothing catches it
// on the way out, and what the test keeps of the run is only what was saved before.
struct ProcessKilled {};

// Amount formulas are plain whole numbers here; text that does not parse is refused with an
// exception, which the tests of broken lines rely on.
class Formulas final : public balance::IEventCrownRewardFormulaInfo {
public:
    AmountFunction ParseAmountFormula(const std::string& formula) const override {
        return events::test_support::WholeNumberFormula(formula);
    }
};

class Keys final : public userdata::IKeyResourceProvider {
public:
    userdata::IUserDataProxy<userdata::KeyResource>& KeyResource() override { return proxy; }
    testsupport::MemoryRecordProxy<userdata::KeyResource> proxy;
};

class Crowns final : public userdata::ICrownResourceProvider {
public:
    userdata::IUserDataProxy<userdata::CrownResource>& CrownResource() override { return proxy; }
    testsupport::MemoryRecordProxy<userdata::CrownResource> proxy;
};

class Crystals final : public userdata::ICrystalResourceProvider {
public:
    // Both accessors give the same record, so a read sees a write at once. Keys and crowns go
    // through a proxy instead.
    userdata::CrystalResource& CrystalResource() override { return record; }
    const userdata::CrystalResource& CrystalReadOnly() const override { return record; }
    userdata::CrystalResource record;
};

class Cards final {
public:
    userdata::CardContainer container;
};

// Gives the same roll for whatever id is asked and counts the calls, so a test can tell whether a
// chest was rolled once per line.
class Chests final : public meta::chests::IChestContentInfo {
public:
    config::ChestRewards GetRewards(const std::string&) override {
        ++rolls;
        return roll;
    }
    config::ChestState GetChestState(const std::string&) override { return {}; }
    config::ChestRewards roll;
    int rolls = 0;
};

class NoAds final : public ads::INoAdsService {
public:
    // Adds up instead of overwriting, so paying the same line twice would show as double the time.
    void DisableAdsTemporary(std::int64_t value) override { seconds += value; }
    std::int64_t seconds = 0;
};

// The payouts of one run. Each payout is a step; the hook runs before it lands, so a hook that
// throws at step k leaves steps 0 to k-1 paid.
class Wallet final : public meta::rewards::ResourceGiver {
public:
    void GiveHard(const userdata::ResourceGiverData& data) override { Step("gem", disk->gems, data); }
    void GiveElixir(const userdata::ResourceGiverData& data) override { Step("elixir", disk->elixir, data); }
    void GiveMysteryPage(const userdata::ResourceGiverData& data) override {
        Step("page", disk->pages, data);
    }
    void GiveCompass(const userdata::ResourceGiverData& data) override {
        Step("compass", disk->compasses, data);
    }
    void GiveScrolls(const userdata::ResourceGiverData& data, RareItemType type) override {
        Step("scroll", disk->scrolls[type], data);
    }
    // The hook gets the number of the step about to land, counted from 0. If it throws, neither
    // the count nor the amount has changed yet, so the step counts as not paid. Crystals, cards
    // and no-ads time are paid through other fakes and make no step.
    void Step(const std::string& what, BigInteger& into, const userdata::ResourceGiverData& data) {
        if (hook) {
            hook(steps, what);
        }
        ++steps;
        into = into + data.Amount;
        sources.push_back(data.Source);
    }

    // Points at the World's memory and not at the saved Disk, so a payout is lost with the run
    // unless a save follows it.
    Disk* disk = nullptr;
    int steps = 0;
    std::vector<std::string> sources;
    std::function<void(int, const std::string&)> hook;
};

constexpr const char* KeysTable = R"json({
    "1": {"1": {"type": "Gem", "amount": "10"}, "2": {"type": "Compass", "amount": "4"},
          "3": {"type": "MysteryPage", "amount": "2"}},
    "2": {"1": {"type": "Crystal", "amount": "7"}, "2": {"type": "Chest", "id": "iron", "amount": "1"}}})json";
// The outer key is the last place of a bracket, so the brackets cover places 1, 2 to 3, 4 to 10
// and 11 to 50.
constexpr const char* CrownsTable = R"json({
    "1": [{"type": "Gem", "amount": "100"}, {"type": "Elixir", "amount": "30"}],
    "3": [{"type": "Gem", "amount": "50"}],
    "10": [{"type": "Elixir", "amount": "20"}],
    "50": [{"type": "MysteryPage", "amount": "5"}]})json";

// One run of the game over a disk: the records the claim reads and pays into, loaded from it, and
// a save that writes them all back to it.
class World {
public:
    // Many of the callbacks set up here capture this, so a World has to stay where it was built.
    // The rating flag is read through a lambda when asked for, which is why it may be loaded
    // further down.
    World(Disk& disk, const std::string& keysTable = KeysTable, const std::string& crownsTable = CrownsTable)
        : disk_(disk),
          memory_(disk),
          tables_(keysTable, crownsTable, [this] { return events_.EventData().UseRealRating; }) {
        // Loading: what the records hold is what the disk holds.
        userdata::KeyResource& keys = keys_.proxy.ReadWrite();
        keys.ResetWithRedraw(disk.keys);
        for (const auto& [level, count] : disk.keysByLevel) {
            keys.KeysByLevel.insert_or_assign(level, count);
        }
        crowns_.proxy.ReadWrite().ResetWithRedraw(disk.crowns);
        crystals_.record.ResetWithRedraw(disk.crystals);
        // Disk does not record which cards are unlocked, so both are unlocked anew in each run
        // before their counts are added.
        cards_.container.TryUnlockCard("c1");
        cards_.container.TryUnlockCard("c2");
        for (const auto& [card, count] : disk.cards) {
            cards_.container.AddValueToCard(card, count, "load");
        }
        events_.EventData().KeysCollected = disk.keysCollected;
        events_.EventData().CrownRewardsClaimed = disk.crownsClaimed;
        events_.EventData().UseRealRating = disk.useRealRating;
        wallet.disk = &memory_;

        // The roll holds 6 elixirs, and the bonus part says that 2 of these are the bonus. The
        // player is therefore paid 6, not 8, while the bonus row shows 2.
        chests.roll.Elixirs = 6;
        chests.roll.BonusRewards = config::ChestRewardsBase{};
        chests.roll.BonusRewards->Elixirs = 2;
        chest_.Id = "iron";
        cardsConfig_ = config::CardsConfig(
            std::vector<config::CardConfig>{Card("c1", ::tobrins::common::RarityType::Rare),
                                            Card("c2", ::tobrins::common::RarityType::Legendary)});

        GiveEventRewardsService::Services services;
        services.Events = &events_;
        services.Rewards = &tables_.Provider();
        // Rating and event bonus are read when the claim asks, so a test may set them after the
        // World is built.
        services.CurrentRating = [this] { return rating; };
        services.Keys = &keys_;
        services.Crowns = &crowns_;
        services.Crystals = &crystals_;
        services.Cards = [this] { return &cards_.container; };
        services.ParseAmountFormula = [this](const std::string& formula) {
            return formulas_.ParseAmountFormula(formula);
        };
        services.Giver = &wallet;
        services.ChestContents = &chests;
        services.NoAds = &noAds;
        services.MagicLevel = [] { return 3; };
        services.EventBonus = [this] { return eventBonus; };
        // Rare finds c1 and other rarities find nothing, which is how a line asking for an Epic
        // card fails.
        services.UnlockedCardsOfRarity = [](::tobrins::common::RarityType rarity) {
            return rarity == ::tobrins::common::RarityType::Rare ? std::vector<std::string>{"c1"}
                                                                 : std::vector<std::string>{};
        };
        services.SplitScrolls = [this](const BigInteger& count) {
            // Each draw puts everything into another type, as a weighted draw may.
            platform::json::OrderedMap<RareItemType, BigInteger> split;
            // The draw counter is shared with the random cards and each call flips the outcome. A
            // scroll line with a bonus, followed by a card line with a bonus, makes draws 0 to 3:
            // ObstacleReward, WorkerLimit, c1, c2.
            split.insert_or_assign(
                draws_++ % 2 == 0 ? RareItemType::ObstacleReward : RareItemType::WorkerLimit, count);
            return split;
        };
        services.DrawRandomCards = [this](std::int32_t count) {
            platform::json::OrderedMap<std::string, std::int32_t> cards;
            cards.insert_or_assign(draws_++ % 2 == 0 ? "c1" : "c2", count);
            return cards;
        };
        // An unknown id gives null, which the claim has to log and skip.
        services.FindChest = [this](const std::string& id) { return id == chest_.Id ? &chest_ : nullptr; };
        // The chest's elixir goes through the wallet under the name chest, so granting counts as a
        // step where a test can stop the claim, and a hook waiting for elixir does not fire on it.
        services.GrantChest = [this](const std::string& id, const config::ChestRewards& rewards) {
            wallet.Step("chest", memory_.elixir,
                        userdata::ResourceGiverData{rewards.Elixirs, "chest", {}, false});
            granted.push_back(rewards);
            meta::chests::ChestOpenData chest;
            chest.ChestConfig.Id = id;
            chest.ChestRewards = rewards;
            return chest;
        };
        // The one place where a run writes to its Disk. The state is replaced whole, so the saved
        // amounts and flags belong to the same moment.
        services.SaveRecords = [this] {
            ++saves;
            disk_ = Snapshot();
        };
        claim = std::make_unique<GiveEventRewardsService>(std::move(services));
        EventRewardsPresentation::Services presentation;
        // A plain pointer: World keeps the ownership of the claim service, and the presentation
        // just calls it.
        presentation.Claim = claim.get();
        presentation.CardsConfig = [this] { return &cardsConfig_; };
        presentation.ShowRewardsPopup = [this](const EventRewardsInfo& info) { shown.push_back(info); };
        service = std::make_unique<EventRewardsPresentation>(std::move(presentation));
        service->GiveRewardsStream().Subscribe(
            [this](const EventRewardsPresentation::GiveRewardsValue& value) {
                published.push_back(std::get<3>(value));
            });
    }

    // Starts from memory_, where the wallet has paid gems, elixir, pages, compasses and scrolls,
    // and then replaces what lives in the records. The rating flag is not read back, so it stays
    // as it was loaded.
    Disk Snapshot() {
        Disk now = memory_;
        const userdata::KeyResource& keys = keys_.proxy.ReadOnly().Data();
        now.keys = keys.Value();
        // memory_ still has the levels as loaded, so they are cleared first; otherwise keys spent
        // by the claim would come back with the save.
        now.keysByLevel.clear();
        for (const auto& [level, count] : keys.KeysByLevel) {
            now.keysByLevel[level] = count;
        }
        now.crowns = crowns_.proxy.ReadOnly().Value();
        now.crystals = crystals_.record.Value();
        now.cards.clear();
        for (const std::string card : {"c1", "c2"}) {
            const BigInteger count = cards_.container.GetItemSafe(card).Value();
            // Both cards exist in each run, so a count of zero is left out. A player who got no
            // cards then compares equal to one whose Disk had none.
            if (count != BigInteger(0)) {
                now.cards[card] = count;
            }
        }
        now.keysCollected = events_.EventData().KeysCollected;
        now.crownsClaimed = events_.EventData().CrownRewardsClaimed;
        return now;
    }

    static config::CardConfig Card(const char* id, ::tobrins::common::RarityType rarity) {
        config::CardConfig card;
        card.Id = id;
        card.Rarity = rarity;
        return card;
    }

    // Place 7 falls into the bracket that ends at 10, so a test that sets no rating would be paid
    // for that one.
    events::RatingData rating{events::RatingState::Ok, 7};
    float eventBonus = 0.0f;
    Wallet wallet;
    Chests chests;
    NoAds noAds;
    int saves = 0;
    std::vector<config::ChestRewards> granted;
    std::vector<EventRewardsInfo> shown;
    std::vector<EventRewardsInfo> published;
    std::unique_ptr<GiveEventRewardsService> claim;
    std::unique_ptr<EventRewardsPresentation> service;
    events::EventsService events_;

private:
    Disk& disk_;
    // The running state, loaded as a copy; disk_ changes on a save and not before.
    Disk memory_;
    events::test_support::EventRewardTables tables_;
    Formulas formulas_;
    Keys keys_;
    Crowns crowns_;
    Crystals crystals_;
    Cards cards_;
    config::ChestConfig chest_;
    config::CardsConfig cardsConfig_;
    int draws_ = 0;
};

// An event that ended with 2 keys on each of its two levels and 40 crowns.
Disk EndedEvent() {
    Disk disk;
    // The total is the sum of the two levels, 2 and 2.
    disk.keys = 4;
    disk.keysByLevel = {{1, 2}, {2, 2}};
    disk.crowns = 40;
    return disk;
}

// The keys pay the same in each case, so the difference comes from the crowns. At place 1 the gems
// are 10 from the keys and 100 from the bracket, 110 together; at place 7 the elixir is 6 from the
// chest and 20 from the bracket, 26 together.
TEST(GiveEventRewardsTest, AnEventEndedAtEachPlacePaysTheBracketThatHoldsThePlaceAndSpendsItsKeysAndCrowns) {
    struct Case {
        std::int32_t place;
        std::int32_t placement;
        std::int64_t crownGems;
        std::int64_t crownElixir;
        std::int64_t crownPages;
    };
    // Brackets 1, 3, 10 and 50: a place on a key falls into it, a place between two keys into the
    // higher one; place 51 is in none.
    for (const Case& c :
         {Case{1, 1, 100, 30, 0}, Case{2, 3, 50, 0, 0}, Case{3, 3, 50, 0, 0}, Case{7, 10, 0, 20, 0},
          Case{10, 10, 0, 20, 0}, Case{11, 50, 0, 0, 5}, Case{50, 50, 0, 0, 5}, Case{51, 0, 0, 0, 0}}) {
        SCOPED_TRACE("place " + std::to_string(c.place));
        platform::log::ScopedLogCapture log;
        Disk disk = EndedEvent();
        World world(disk);
        world.rating = {events::RatingState::Ok, c.place};

        // The claim also succeeds at place 51, where no bracket pays: the crowns are spent and
        // marked as claimed like the others.
        EXPECT_TRUE(world.service->GiveRewards());

        // Keys: 2 on level 1 reach the gem and the compass, 2 on level 2 the crystal and the chest.
        EXPECT_EQ(disk.gems, BigInteger(10 + c.crownGems));
        EXPECT_EQ(disk.compasses, BigInteger(4));
        // The page of level 1 needs a third key, so pages can come from the crowns alone.
        EXPECT_EQ(disk.pages, BigInteger(c.crownPages));
        EXPECT_EQ(disk.crystals, BigInteger(7));
        EXPECT_EQ(disk.elixir, BigInteger(6 + c.crownElixir));
        EXPECT_EQ(disk.keys, BigInteger(0));
        EXPECT_TRUE(disk.keysByLevel.empty());
        EXPECT_TRUE(disk.keysCollected);
        EXPECT_EQ(disk.crowns, BigInteger(0));
        EXPECT_TRUE(disk.crownsClaimed);
        // One save covers keys and crowns together. With several saves, a run could end with part
        // of the claim on disk.
        EXPECT_EQ(world.saves, 1);

        ASSERT_EQ(world.shown.size(), 1u);
        const EventRewardsInfo& info = world.shown.front();
        EXPECT_EQ(info.Rating, c.place);
        // The bracket that was used is reported apart from the place itself: place 2 gives 3, and
        // place 51 gives 0.
        EXPECT_EQ(info.Placement, c.placement);
        EXPECT_EQ(info.CompassesTotal, BigInteger(4));
        EXPECT_EQ(info.CollectedKeys, BigInteger(4));
        EXPECT_EQ(info.CollectedCrowns, BigInteger(40));
        EXPECT_EQ(info.MagicLevel, 3);
        // Gem and compass together, the crystal, then the chest alone.
        ASSERT_EQ(info.KeyRewards.size(), 2u);
        EXPECT_NE(dynamic_cast<const RewardStage*>(info.KeyRewards[0].get()), nullptr);
        EXPECT_NE(dynamic_cast<const ChestRewardStage*>(info.KeyRewards[1].get()), nullptr);
        EXPECT_EQ(info.CrownRewards.empty(), c.placement == 0);
        EXPECT_EQ(log.Contains("no crown bracket covers place 51", platform::log::LogLevel::Error),
                  c.placement == 0);
        // Without a bracket no entry is added to the rating history.
        EXPECT_EQ(world.events_.EventData().RatingHistory.size(), c.placement == 0 ? 0u : 1u);
        ASSERT_EQ(world.published.size(), 1u);
    }
}

TEST(GiveEventRewardsTest, AConnectionErrorOfTheRealRatingPaysTheKeysAndLeavesTheCrownsForALaterClaim) {
    Disk disk = EndedEvent();
    {
        // The inner block ends the first run, so the second one knows nothing but what was saved.
        World world(disk);
        world.rating = {events::RatingState::ServerError, 2};
        // False tells the caller that something is still due, though the keys have been paid and
        // saved.
        EXPECT_FALSE(world.service->GiveRewards());
        EXPECT_TRUE(world.shown.front().CrownRewards.empty());
    }
    EXPECT_EQ(disk.gems, BigInteger(10));
    EXPECT_EQ(disk.keys, BigInteger(0));
    EXPECT_EQ(disk.crowns, BigInteger(40));
    EXPECT_FALSE(disk.crownsClaimed);

    World later(disk);
    // Place 2 belongs to the bracket that ends at 3, worth 50 gems: the 10 already saved become
    // 60.
    later.rating = {events::RatingState::Ok, 2};
    EXPECT_TRUE(later.service->GiveRewards());
    // Only the crowns' bracket: the keys were paid for already.
    EXPECT_EQ(disk.gems, BigInteger(60));
    EXPECT_EQ(disk.compasses, BigInteger(4));
    EXPECT_EQ(disk.crowns, BigInteger(0));
    EXPECT_TRUE(later.shown.front().KeyRewards.empty());

    // With the old rating the state of the rating does not matter.
    Disk old = EndedEvent();
    old.useRealRating = false;
    World offline(old);
    offline.rating = {events::RatingState::NoInternet, 2};
    EXPECT_TRUE(offline.service->GiveRewards());
    // Keys and crowns are paid in one claim here, 10 and 50 gems, although the rating reports no
    // internet.
    EXPECT_EQ(old.gems, BigInteger(60));
}

TEST(GiveEventRewardsTest,
     AClaimKilledBetweenAnyTwoPayoutStepsAndMadeAgainAfterTheRestartPaysEverythingOnce) {
    // An undisturbed claim gives both the state that the killed ones must end in and the number of
    // steps to try.
    Disk reference = EndedEvent();
    int steps = 0;
    {
        World world(reference);
        world.rating = {events::RatingState::Ok, 1};
        world.service->GiveRewards();
        steps = world.wallet.steps;
    }
    // The expected steps are the gem, the compass and the chest from the keys, then the gem and
    // the elixir from the crowns. The crystal makes no step. With fewer, the loop below would test
    // less than it claims to.
    ASSERT_GE(steps, 5);

    // The last round uses a number that no step has, so the hook does not throw and the restarts
    // run after a completed claim.
    for (int kill = 0; kill <= steps; ++kill) {
        SCOPED_TRACE("killed before step " + std::to_string(kill));
        Disk disk = EndedEvent();
        {
            World world(disk);
            world.rating = {events::RatingState::Ok, 1};
            Disk atKill;
            world.wallet.hook = [&](int step, const std::string&) {
                if (step == kill) {
                    // The Disk has to be copied before the throw. An exception leaving the claim
                    // still makes it save, as the next test shows, and a killed process would not
                    // get that far.
                    atKill = disk;
                    throw ProcessKilled{};
                }
            };
            if (kill < steps) {
                EXPECT_THROW(world.service->GiveRewards(), ProcessKilled);
                // The process is gone: only what reached the disk before the kill survives.
                disk = atKill;
            } else {
                world.service->GiveRewards();
            }
        }
        // The restart finds the claim still to make, or made; either way the player ends up paid once.
        for (int restart = 0; restart < 2; ++restart) {
            // The first restart makes the claim if it is still due; the second has to find it made
            // and change nothing. Both report success.
            World world(disk);
            world.rating = {events::RatingState::Ok, 1};
            EXPECT_TRUE(world.service->GiveRewards());
        }
        // The whole state is compared, so a payout that is missing or doubled fails here whatever
        // its kind.
        EXPECT_EQ(disk, reference);
    }
}

TEST(GiveEventRewardsTest, AFailureInsideThePayoutIsRecordedWithWhatWasPaidSoNothingIsPaidTwice) {
    // Something no line expects escapes the payout of the crowns' elixir.
    Disk disk = EndedEvent();
    {
        World world(disk);
        world.rating = {events::RatingState::Ok, 1};
        // The chest's elixir is paid under the name chest, so this stops the crowns' elixir and
        // leaves the key rewards alone.
        world.wallet.hook = [](int, const std::string& what) {
            if (what == "elixir") {
                // An int is not a std::exception, so the handling that skips a single failed line,
                // tested below, does not hold it back.
                throw 42;
            }
        };
        // The failure still reaches the caller with its own type after the claim has saved what it
        // did.
        EXPECT_THROW(world.service->GiveRewards(), int);
    }
    const Disk afterFailure = disk;
    EXPECT_TRUE(afterFailure.keysCollected);
    EXPECT_TRUE(afterFailure.crownsClaimed);
    // The key rewards and the crowns' gems were paid before it.
    EXPECT_EQ(afterFailure.gems, BigInteger(110));
    // The 6 come from the chest. The 30 of the crowns were not paid, and the restart below does
    // not make up for them, since the crowns count as claimed.
    EXPECT_EQ(afterFailure.elixir, BigInteger(6));

    World restarted(disk);
    restarted.rating = {events::RatingState::Ok, 1};
    EXPECT_TRUE(restarted.service->GiveRewards());
    EXPECT_EQ(disk, afterFailure);
}

// The line under test comes first in the table, followed by 5 gems and 8 elixir, so those two
// amounts show that the claim went on after the failure.
TEST(GiveEventRewardsTest, ALineThatCannotBePaidIsLoggedAndSkippedWhileTheClaimPaysTheRest) {
    struct Case {
        const char* name;
        const char* line;
        const char* logged;
    };
    for (const Case& c : {
             // The cases fail at different points: parsing the amount, finding the chest, fitting
             // the count (9999999999 is above 2147483647), finding the card, choosing one by
             // rarity, and the payout itself.
             Case{"bad formula", R"({"type": "Gem", "amount": "10 +"})", "does not compile"},
             Case{"unknown chest", R"({"type": "Chest", "id": "gold", "amount": "1"})", "no chest \"gold\""},
             Case{"random cards beyond 32 bits", R"({"type": "RandomCard", "amount": "9999999999"})",
                  "9999999999 does not fit a 32-bit integer"},
             Case{"card the config does not know",
                  R"({"type": "Card", "id": "c9", "rarity": "Rare", "amount": "3"})",
                  "Can't give event reward. RewardType:Card"},
             Case{"no unlocked card of the rarity", R"({"type": "Card", "rarity": "Epic", "amount": "3"})",
                  "Couldn't find unlocked card with rarity Epic"},
             Case{"failing giver", R"({"type": "MysteryPage", "amount": "2"})", "giver down"},
         }) {
        SCOPED_TRACE(c.name);
        platform::log::ScopedLogCapture log;
        const std::string keys =
            std::string(R"({"1": {"1": )") + c.line +
            R"(, "2": {"type": "Gem", "amount": "5"}, "3": {"type": "Elixir", "amount": "8"}}})";
        Disk disk;
        disk.keys = 3;
        disk.keysByLevel = {{1, 3}};
        World world(disk, keys);
        // Fires in the last case alone, as no other line here pays a page.
        world.wallet.hook = [](int, const std::string& what) {
            if (what == "page") {
                throw std::runtime_error("giver down");
            }
        };
        // Place 60 lies behind the last bracket, 50, so no crown reward mixes into the sums.
        world.rating = {events::RatingState::Ok, 60};
        world.service->GiveRewards();
        EXPECT_TRUE(log.Contains(c.logged, platform::log::LogLevel::Error));
        EXPECT_EQ(disk.gems, BigInteger(5));
        EXPECT_EQ(disk.elixir, BigInteger(8));
        EXPECT_EQ(disk.pages, BigInteger(0));
        EXPECT_TRUE(disk.cards.empty());
        EXPECT_TRUE(disk.keysCollected);
        // The key of the failed line is spent with the others, so a later claim does not try that
        // line again.
        EXPECT_EQ(disk.keys, BigInteger(0));
    }
}

// One claim covers several kinds with a bonus of 0.15, then compares three things: the amounts
// paid, the page of base amounts and the row of bonus amounts. Paid must equal base plus bonus,
// such as 10000 and 1500 for the gems.
TEST(GiveEventRewardsTest, TheBonusTheRewardsShowIsTheBonusThatWasPaid) {
    const std::string keys = R"({"1": {
        "1": {"type": "Gem", "amount": "10000"},
        "2": {"type": "RandomScroll", "amount": "20"},
        "3": {"type": "RandomCard", "amount": "20"},
        "4": {"type": "Card", "rarity": "Rare", "amount": "100"},
        "5": {"type": "Compass", "amount": "40"},
        "6": {"type": "Chest", "id": "iron", "amount": "1"},
        "7": {"type": "TemporaryNoAds", "amount": "3600"}}})";
    Disk disk;
    disk.keys = 7;
    disk.keysByLevel = {{1, 7}};
    World world(disk, keys);
    world.rating = {events::RatingState::Ok, 60};
    // 1.15 is not exact in single precision; the bonus still comes out as the player expects.
    world.eventBonus = 0.15f;
    world.service->GiveRewards();

    EXPECT_EQ(disk.gems, BigInteger(11500));
    // Compasses take no bonus: 40 are due and 40 are paid, and the bonus row below has no entry
    // for them.
    EXPECT_EQ(disk.compasses, BigInteger(40));
    // Scrolls: the base and the bonus are drawn apart, into different types here.
    EXPECT_EQ(disk.scrolls[RareItemType::ObstacleReward], BigInteger(20));
    EXPECT_EQ(disk.scrolls[RareItemType::WorkerLimit], BigInteger(3));
    // Cards: random c1 (base draw), c2 (bonus draw), and the rare card c1 with its bonus.
    EXPECT_EQ(disk.cards["c1"], BigInteger(20 + 115));
    EXPECT_EQ(disk.cards["c2"], BigInteger(3));
    EXPECT_EQ(world.noAds.seconds, 3600);
    // The chest is granted whole, its bonus part included.
    ASSERT_EQ(world.granted.size(), 1u);
    EXPECT_EQ(world.granted.front().Elixirs, BigInteger(6));
    EXPECT_EQ(disk.elixir, BigInteger(6));

    const EventRewardsInfo& info = world.shown.front();
    const auto* plain = dynamic_cast<const RewardStage*>(info.KeyRewards.at(0).get());
    ASSERT_NE(plain, nullptr);
    std::vector<std::string> shown;
    for (const popup::rewards::RewardItem& item : plain->Items) {
        shown.push_back(item.CardId.empty() ? item.SpriteKey + " " + item.AmountText
                                            : "card " + item.CardId + " " + item.Amount.ToString());
    }
    // The second entry is compared with itself because the scroll's sprite is not pinned here; its
    // amount is checked on its own right after.
    EXPECT_EQ(shown, (std::vector<std::string>{"game.header-panel.icon.gem +10000", shown.at(1), "card c1 20",
                                               "card c1 100", "compassIcon +40"}));
    EXPECT_EQ(plain->Items.at(1).AmountText, "+20");

    std::vector<std::string> bonus;
    for (const popup::rewards::RewardItem& item : info.KeyRewardsBonusItems) {
        bonus.push_back(item.CardId.empty()
                            ? ::tobrins::config::EnumName::Of(item.Type) + " " + item.AmountText
                            : "card " + item.CardId + " " + item.Amount.ToString());
    }
    // Elixir from the chest, gems, the legendary card before the rare one, the scrolls as drawn.
    EXPECT_EQ(bonus,
              (std::vector<std::string>{"Elixir +2", "Gem +1500", "card c2 3", "Scroll +3", "card c1 15"}));

    // What the key track announces for the gem line is what was paid.
    EXPECT_EQ(events::RewardsForKeysService::AmountWithBonusText(BigInteger(10000), 0.15f),
              std::string("10000") + events::RewardsForKeysService::BonusMarkup + "1500");
}

// Half a unit goes up: 15 with a bonus of 0.1 gives 1.5, rounded to 2, and so 17 in total. A zero
// amount stays zero with a bonus of 0.25.
TEST(GiveEventRewardsTest, ALinesAmountIsItsBaseWithTheBonusRoundedUpAndCompassesTakeNone) {
    Disk disk;
    World world(disk);
    struct Case {
        float bonus;
        const char* formula;
        RewardAmount withBonus;
    };
    for (const Case& c :
         {Case{0.0f, "15", RewardAmount(15, 15, 0)}, Case{0.1f, "15", RewardAmount(17, 15, 2)},
          Case{0.15f, "10000", RewardAmount(11500, 10000, 1500)}, Case{0.25f, "0", RewardAmount(0, 0, 0)}}) {
        SCOPED_TRACE(c.formula);
        world.eventBonus = c.bonus;
        EXPECT_EQ(world.claim->GetAmountWithBonus(c.formula), c.withBonus);
        // The bonus is still active during this call, and yet the total equals the base and the
        // bonus part is 0.
        EXPECT_EQ(world.claim->GetAmountWithoutBonus(c.formula),
                  RewardAmount(c.withBonus.BaseAmount(), c.withBonus.BaseAmount(), 0));
    }
    // A direct caller gets the exception, while a claim logs a broken formula and goes on with the
    // next line.
    EXPECT_THROW(world.claim->GetAmountWithBonus("bi("), std::invalid_argument);
}

// The seven lines give a page with one gem, a chest, a page with elixir and compass, and two
// chests. Two chests in a row have no empty page between them.
TEST(GiveEventRewardsTest, EachChestIsAPageOfItsOwnAndTheLinesBetweenChestsShareOne) {
    const std::string keys = R"({"1": {
        "1": {"type": "Gem", "amount": "1"}, "2": {"type": "Chest", "id": "iron", "amount": "1"},
        "3": {"type": "Elixir", "amount": "1"}, "4": {"type": "Compass", "amount": "1"},
        "5": {"type": "Chest", "id": "iron", "amount": "1"}, "6": {"type": "Chest", "id": "iron", "amount": "1"},
        "7": {"type": "Gem", "amount": "bad"}}})";
    Disk disk;
    disk.keys = 7;
    disk.keysByLevel = {{1, 7}};
    World world(disk, keys);
    world.rating = {events::RatingState::Ok, 60};
    world.service->GiveRewards();
    std::vector<std::string> pages;
    for (const auto& stage : world.shown.front().KeyRewards) {
        if (const auto* plain = dynamic_cast<const RewardStage*>(stage.get())) {
            pages.push_back("items " + std::to_string(plain->Items.size()));
        } else {
            pages.push_back("chest");
        }
    }
    // The page of the broken gem alone is left out.
    EXPECT_EQ(pages, (std::vector<std::string>{"items 1", "chest", "items 2", "chest", "chest"}));
    // One roll for each of the three chest lines; building the pages must not roll again.
    EXPECT_EQ(world.chests.rolls, 3);
}

// There are no keys, and the 12 crowns cannot be paid without a rating. The popup and the stream
// still get their data, and the flags stay off, so the crowns remain due for a later claim.
TEST(GiveEventRewardsTest, NothingDueStillShowsAndPublishesButChangesNoRecord) {
    Disk disk;
    disk.crowns = 12;
    World world(disk);
    world.rating = {events::RatingState::NoInternet, 3};
    EXPECT_FALSE(world.service->GiveRewards());
    EXPECT_EQ(world.shown.size(), 1u);
    EXPECT_EQ(world.published.size(), 1u);
    EXPECT_EQ(disk.crowns, BigInteger(12));
    EXPECT_FALSE(disk.keysCollected);
    EXPECT_FALSE(disk.crownsClaimed);
}

TEST(GiveEventBonusRewardsDataTest, SumsPerKindAndOrdersTheBonusRowByKind) {
    config::CardsConfig cards(
        std::vector<config::CardConfig>{World::Card("rare", ::tobrins::common::RarityType::Rare),
                                        World::Card("legend", ::tobrins::common::RarityType::Legendary),
                                        World::Card("plain", ::tobrins::common::RarityType::Common)});
    GiveEventBonusRewardsData bonus;
    // A zero elixir leaves the sums empty, unlike a card, which is kept even with a count of 0.
    bonus.AddElixir(0);
    EXPECT_TRUE(bonus.IsEmpty());
    bonus.AddCard("rare", 0);
    bonus.AddGem(3);
    bonus.AddCrowns(2);
    bonus.AddCard("plain", 1);
    bonus.AddGem(4);
    // The chest's bonus joins the sums made line by line: its 1 crown and the 2 added before give
    // 3. The gems, 3 and 4, give 7 without it.
    config::ChestRewardsBase chest;
    chest.Elixirs = 5;
    chest.Crowns = 1;
    chest.TemporaryNoAdsDurationSeconds = 60;
    chest.Cards.insert_or_assign("legend", 2);
    chest.Scrolls.insert_or_assign(RareItemType::WorkerLimit, 6);
    bonus.AddChest(chest);

    std::vector<std::string> row;
    // Prints type and amount, then the first card id or the first scroll count if there is one.
    // Scrolls carry their count in the mapping, so theirs reads Scroll 0 6. The legendary card
    // stands before the scrolls, the rare and the common one after them.
    for (const ResourceData& entry : bonus.GetBonusRewards(cards)) {
        row.push_back(::tobrins::config::EnumName::Of(entry.Type) + " " + entry.Amount.ToString() +
                      (entry.CardCountMapping.empty() ? "" : " " + entry.CardCountMapping.begin()->first) +
                      (entry.RarityCountMapping.empty()
                           ? ""
                           : " " + entry.RarityCountMapping.begin()->second.ToString()));
    }
    // A card recorded with 0 still shows; crowns come last; the chest's no-ads time is not summed.
    EXPECT_EQ(row, (std::vector<std::string>{"Elixir 5", "Gem 7", "SpecificCard 2 legend", "Scroll 0 6",
                                             "SpecificCard 0 rare", "SpecificCard 1 plain", "Crown 3"}));
}

TEST(EventRewardValuesTest, TheValueRecordsCompareAndPrintMemberWise) {
    const RewardAmount amount(17, 15, 2);
    EXPECT_EQ(amount, RewardAmount(17, 15, 2));
    // The same total of 17 split in another way is a different value.
    EXPECT_NE(amount, RewardAmount(17, 16, 1));
    EXPECT_EQ(amount.Hash(), RewardAmount(17, 15, 2).Hash());
    EXPECT_EQ(amount.ToString(), "RewardAmount { TotalAmount = 17, BaseAmount = 15, BonusAmount = 2 }");
    // The parts come out in the order in which the constructor takes them: total, base, bonus.
    const auto [total, base, bonusPart] = amount.Deconstruct();
    EXPECT_EQ(total, BigInteger(17));
    EXPECT_EQ(base, BigInteger(15));
    EXPECT_EQ(bonusPart, BigInteger(2));

    ResourceData entry;
    entry.Type = UniversalRewardType::Gem;
    entry.Amount = 7;
    ResourceData same = entry;
    EXPECT_EQ(entry, same);
    EXPECT_EQ(entry.Hash(), same.Hash());
    // Changing one mapping in the copy must break the equality, which also shows that the copy
    // does not share its mapping with the original.
    same.CardCountMapping.insert_or_assign("c1", 1);
    EXPECT_NE(entry, same);
    EXPECT_EQ(entry.ToString(),
              "ResourceData { Type = Gem, RarityCountMapping = {}, CardCountMapping = {}, Amount = 7, "
              "SpriteKey = , "
              "NameKey =  }");
}

}  // namespace
}  // namespace tobrins::ui::rewards::event
