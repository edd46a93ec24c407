/*
 * Opens chests through ChestService, wired to the real roll, formula engine and card records, and
 * checks what is granted, announced and shown. AddResources uses the contents it is given or rolls
 * them when there are none; cards and crowns then land in the player's records, elixir and scrolls
 * in a recording giver, and a ChestOpenData on the stream that the fixture collects in announced_.
 * Popups are driven by hand: a shown chest adds its id to shown_ and a pending completion to
 * open_, and the test completes it to let the flow go on.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/INoAdsService.h"
#include "balance/CardInfoProvider.h"
#include "balance/ChestContentInfoService.h"
#include "balance/ChestFormulaInfo.h"
#include "balance/FormulaTestSupport.h"
#include "balance/IEventChestFormulaInfo.h"
#include "balance/ItemsTestSupport.h"
#include "balance/MagicLevelInfoProvider.h"
#include "balance/RandomCardsService.h"
#include "balance/RandomScrollsFormulaInfo.h"
#include "balance/RareItemsInfoProvider.h"
#include "balance/ScrollsInfoProvider.h"
#include "config/ChestRewards.h"
#include "config/ChestRewardsExtensions.h"
#include "config/EventChestConfig.h"
#include "config/EventChestsConfig.h"
#include "config/MagicLevelsConfig.h"
#include "config/RareItemsConfig.h"
#include "meta/chests/ChestOpenData.h"
#include "meta/chests/ChestOpening.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/device/RandomSource.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "state/GlobalConfigSet.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/chestopen/ChestOpenPopupController.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/rewards/ChestService.h"
#include "ui/rewards/ChestServiceRewardChests.h"
#include "userdata/IMagicLevelResourceProvider.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::balance {
namespace {

using common::RareItemType;
using common::RarityType;
using config::ChestRewards;
using config::ChestRewardsBase;
using platform::numeric::BigInteger;
using ui::rewards::ChestService;

// Both accessors return the one resource held here, so a change made through the writable one is
// seen by readers too.
class OpeningMagicLevel final : public userdata::IMagicLevelResourceProvider {
public:
    userdata::MagicLevelResource& MagicLevelResource() override { return resource; }
    const userdata::MagicLevelResource& MagicLevelReadOnly() const override { return resource; }

    userdata::MagicLevelResource resource;
};

// The giver's grants and scroll events, as text.
class OpeningGiver final : public meta::rewards::ResourceGiver {
public:
    void GiveElixir(const userdata::ResourceGiverData& data) override { Note("elixir", data); }
    // The coin source is not part of the note, so these tests cannot tell two sources apart.
    void GiveJetton(const userdata::ResourceGiverData& data, analytics::MiniGameCoinSource) override {
        Note("jettons", data);
    }
    // Grants and analytics events get different words in the notes, so a test can check that a
    // type granted in two parts still sends a single event.
    void GiveScrollsWithoutAnalytics(const userdata::ResourceGiverData& data, RareItemType type) override {
        Note("scrolls " + std::to_string(static_cast<int>(type)), data);
    }
    void SendScrollsAnalytics(const userdata::ResourceGiverData& data, RareItemType type) override {
        Note("scroll event " + std::to_string(static_cast<int>(type)), data);
    }

    // Kept in call order across all kinds of grant; comparing the whole list therefore checks
    // order and absence of extra calls, not just amounts.
    std::vector<std::string> notes;

private:
    // Builds texts such as "elixir 30 loud from wooden_chest". Nothing is added to the player's
    // resources, so elixir, jettons and scrolls can be checked only through these notes.
    void Note(const std::string& what, const userdata::ResourceGiverData& data) {
        notes.push_back(what + " " + data.Amount.ToString() + (data.IsWithSound ? " loud" : " silent") +
                        " from " + data.Source);
    }
};

// A crown formula is its number.
class OpeningCrownFormulas final : public IEventChestFormulaInfo {
public:
    AmountFunction ParseCrownFormula(const std::string& formula) const override {
        // The text is copied into the function, which may be called after the caller's string is
        // gone. It is parsed at that call, so a malformed number would fail there and not in
        // ParseCrownFormula.
        return [formula] { return BigInteger::Parse(formula); };
    }
};

class OpeningNoAds final : public ads::INoAdsService {
public:
    void DisableAdsTemporary(std::int64_t seconds) override { disabled.push_back(seconds); }
    std::vector<std::int64_t> disabled;
};

// Each chest shown stays on screen until the test lets it go.
class OpeningPopup final : public ui::popup::chestopen::ChestOpenPopupController {
public:
    // The lists belong to the fixture and are held by reference, so what a popup records stays
    // readable whichever controller instance the factory made.
    explicit OpeningPopup(ui::popup::PopupController& popups, std::vector<std::string>& shown,
                          std::vector<platform::task::TaskCompletionSource<void>>& open)
        : ChestOpenPopupController(popups), shown_(shown), open_(open) {}
    // Not a coroutine: the id and the pending completion are recorded during the call itself,
    // before anyone awaits the task. The returned task stays incomplete until the test calls
    // TrySetResult on the matching entry of open_.
    platform::task::Task<> ShowAsync(ViewData viewData) override {
        shown_.push_back(viewData.ChestConfig.Id);
        open_.emplace_back();
        return open_.back().Task();
    }
    // The vector is taken by value so that it lives in the coroutine frame across the suspensions.
    // Awaiting inside the loop keeps a later chest from being recorded before the earlier one is
    // closed.
    platform::task::Task<> ShowAsync(std::vector<ViewData> viewsData) override {
        for (ViewData& viewData : viewsData) {
            co_await ShowAsync(std::move(viewData));
        }
    }

private:
    std::vector<std::string>& shown_;
    std::vector<platform::task::TaskCompletionSource<void>>& open_;
};

// The chest service over the real chest roll (the formula engine and a seeded random source) and
// the player's records, with cards common "1" and "2", rare "40" and legendary "50".
class ChestOpeningTest : public test_support::EngineFixture {
protected:
    // Fills the configs and player records first, then builds the services from the bottom up,
    // since each one takes references or pointers to those made before it.
    ChestOpeningTest() {
        configs_.Parameters.ChestJettonsHistoryMaxLength = 10;
        configs_.Parameters.ChestScrollsHistoryMaxLength = 10;
        for (const auto& [id, rarity] :
             std::vector<std::pair<std::string, RarityType>>{{"1", RarityType::Common},
                                                             {"2", RarityType::Common},
                                                             {"40", RarityType::Rare},
                                                             {"50", RarityType::Legendary}}) {
            config::CardConfig card;
            card.Id = id;
            card.Rarity = rarity;
            configs_.Cards.Cards.push_back(card);
            // Unlocking adds no copies: the tests that expect nothing to be paid compare the count
            // of card "1" with 0.
            UserData().Resource().ReadWrite().Cards.TryUnlockCard(id);
        }
        GlobalUserData().BalanceVersionData().ReadWrite().CurrentMainBalanceVersion.CurrentVersion = "2.7.0";
        state::GlobalConfigSet set;
        // The single magic level carries the 0.5 that the tests later expect as
        // ViewData.ChestBonus.
        set.MagicLevelsConfig = std::make_shared<config::MagicLevelsConfig>(
            std::vector<config::MagicLevelConfig>{{0, 0, 0.5F, 0}});
        config::RareItemConfig item;
        item.Type = RareItemType::ObstacleReward;
        item.RandomScrollFormula = "1";
        item.Levels = {{0, 0, 0, 0.0F, 0}, {10, 100, 5, 0.1F, 2}};
        // Written through the pointer a new GlobalConfigSet already carries, whereas
        // MagicLevelsConfig above is replaced as a whole.
        set.RareItemsConfig->insert_or_assign(item.Type, std::move(item));
        // magicLevel_ is a member and was constructed before this body ran, so it sees these
        // configs only because it reads them through globalConfigs_ later.
        globalConfigs_.ReplaceConfigs(std::move(set));
        GlobalUserData()
            .GlobalResources()
            .ReadWrite()
            .RareItems.GetItemSafe(RareItemType::ObstacleReward)
            .Level = 1;
        GlobalUserData().MechanicsData().ReadWrite().IsMagicLevelLocked.SetValue(false);
        configs_.Chests.insert_or_assign("wooden_chest", Chest("wooden_chest"));
        configs_.Chests.insert_or_assign("iron_chest", Chest("iron_chest"));

        // Registered under the base controller type, so the code under test asks for the ordinary
        // chest popup and receives the recording one.
        factory_.Register<ui::popup::chestopen::ChestOpenPopupController>(
            [this] { return std::make_shared<OpeningPopup>(popups_, shown_, open_); });
        // From here on the order is fixed by the dereferences: scroll formulas and rare items
        // before scrolls_, chest formulas and cards_ before randomCards_, and all of them before
        // contents_. Moving a line up past something it uses would dereference an empty
        // unique_ptr.
        scrollFormulas_ = std::make_unique<RandomScrollsFormulaInfo>(Engine());
        rareItems_ = std::make_unique<RareItemsInfoProvider>(items_, globalConfigs_, GlobalUserData(),
                                                             GlobalUserData().GlobalResources());
        scrolls_ = std::make_unique<ScrollsInfoProvider>(*scrollFormulas_, globalConfigs_, *rareItems_,
                                                         GlobalUserData().GlobalResources(),
                                                         common::WeightedBag<RareItemType>::From(random_));
        chestFormulas_ = std::make_unique<ChestFormulaInfo>(Engine());
        cards_ = std::make_unique<CardInfoProvider>(UserData().Resource(), GlobalUserData(), configs_.Cards,
                                                    configs_.CardsUpgradeCosts, configs_.CardsUpgradeRewards);
        randomCards_ =
            std::make_unique<RandomCardsService>(*cards_, Engine(), GlobalUserData().BalanceVersionData(),
                                                 UserData().ChestHistory(), *chestFormulas_, random_);
        // The event chests are reached through a callback and start empty; a chest gets crowns
        // from its formula only after a test adds an entry for its id.
        contents_ = std::make_unique<ChestContentInfoService>(
            *chestFormulas_, magicLevel_, UserData().Persistent(), UserData().Resource(),
            UserData().ChestHistory(), *scrolls_, configs_.Chests, configs_.Parameters,
            configs_.ShaftBonusLevelMagicDustFormulas, GlobalUserData(), *cards_, *randomCards_,
            [this] { return &eventChests_; }, events_, &crownFormulas_, random_);
        // The raw pointers refer to fixture members and own nothing. Card container and card
        // config are passed as functions, so they are looked up when needed and not fixed at this
        // point.
        meta::chests::ChestOpening::Services opening;
        opening.Chests = &configs_.Chests;
        opening.Cards = [this] { return &UserData().CardContainer(); };
        opening.CardsConfig = [this] { return &cards_->CardsConfig(); };
        opening.Crowns = &GlobalUserData();
        opening.Giver = &giver_;
        opening.Contents = contents_.get();
        opening.NoAds = &noAds_;
        opening_ = std::make_unique<meta::chests::ChestOpening>(std::move(opening));
        ChestService::Services services;
        services.Cards = cards_.get();
        services.MagicLevelInfo = &magicLevel_;
        services.MagicLevel = &magicLevelResource_;
        services.Popups = &popups_;
        services.Views = &views_;
        // Read at the time of the call, which lets a test change secondsToEventEnd_ after the
        // service has been built.
        services.SecondsToEventEnd = [this] { return secondsToEventEnd_; };
        service_ = std::make_unique<ChestService>(*opening_, std::move(services));
        // Each announcement is copied, so announced_ stays valid after the opening returns and its
        // size counts the openings announced so far.
        opened_ = service_->ChestOpenStream().Subscribe(
            [this](const meta::chests::ChestOpenData& data) { announced_.push_back(data); });
    }
    // The subscription's callback writes to announced_ through this, so it is ended before any
    // member is destroyed.
    ~ChestOpeningTest() override { opened_.Dispose(); }

    // Ten to twenty elixir and two common cards a chest.
    static config::ChestConfig Chest(std::string id) {
        config::ChestConfig chest;
        chest.Id = std::move(id);
        // Only Common has a weight above zero, so rolled cards are "1" or "2" and counting the
        // copies of these two finds them all.
        chest.RarityWeights = {
            {RarityType::Common, "1.0"}, {RarityType::Uncommon, "0.0"}, {RarityType::Rare, "0.0"}};
        chest.TotalCardsFormula = "2";
        chest.MinElixirFormula = "bi(10)";
        chest.MaxElixirFormula = "bi(20)";
        // Zero drop chances keep jettons and scrolls out of a rolled chest, which is why its
        // expected notes list elixir alone.
        chest.JettonsDropChanceFormula = "0.0";
        chest.ScrollsFormula = "bi(0)";
        chest.ScrollsDropChanceFormula = "0.0";
        chest.GuaranteedUncommonCardFormula = "1.0";
        chest.GuaranteedRareCardFormula = "1.0";
        chest.RandomCommonCardFormula = "1.0";
        chest.RandomUncommonCardFormula = "1.0";
        chest.RandomRareCardFormula = "1.0";
        chest.RandomCommonCardSlotFormulaA = "1.0";
        chest.RandomCommonCardSlotFormulaB = "1.0";
        return chest;
    }
    BigInteger CopiesOf(const std::string& id) { return UserData().Resource().ReadOnly().Cards[id].Value(); }
    BigInteger Crowns() { return GlobalUserData().CrownResource().ReadOnly().Value(); }
    // The crowns the opening popup of these contents shows, base and bonus items together.
    BigInteger ShownCrowns(const ChestRewards& contents) {
        // The base part leaves out what the bonus part holds, so adding both gives the total
        // without counting anything twice: 12 crowns with a bonus of 4 are shown as 8 and 4.
        std::vector<ui::popup::rewards::RewardItem> items =
            service_->DescribeItems(config::ChestRewardsExtensions::GetBaseRewards(contents));
        if (contents.BonusRewards.has_value()) {
            const auto bonus = service_->DescribeItems(*contents.BonusRewards);
            items.insert(items.end(), bonus.begin(), bonus.end());
        }
        BigInteger shown;
        for (const auto& item : items) {
            if (item.SpriteKey == "crowns_openchest_icon") {
                // A result of 0 from rfind('+', 0) means the text starts with the plus sign, which
                // substr(1) then cuts off before parsing.
                EXPECT_EQ(item.AmountText.rfind('+', 0), 0u) << item.AmountText;
                shown += BigInteger::Parse(item.AmountText.substr(1));
            }
        }
        return shown;
    }
    static std::vector<std::string> Describe(const std::vector<ui::popup::rewards::RewardItem>& items) {
        std::vector<std::string> texts;
        for (const auto& item : items) {
            // Cards are named by id and everything else by sprite, giving "card 50 1" or
            // "elixir_openchest_icon +15"; card amounts have no plus sign.
            texts.push_back((item.CardId.empty() ? item.SpriteKey : "card " + item.CardId) + " " +
                            item.AmountText);
        }
        return texts;
    }

    // The fixed seed makes the rolls repeatable. Scrolls, random cards and contents all draw from
    // this one source, so an extra draw in one shifts the results of the others; the tests
    // therefore check relations and ranges, not exact rolled elixir.
    platform::device::RandomSource random_{20261229};
    OpeningMagicLevel magicLevelResource_;
    // Built from magicLevelResource_, so it has to stay below it: members are initialised in the
    // order they are declared.
    MagicLevelInfoProvider magicLevel_{magicLevelResource_, globalConfigs_};
    test_support::GlobalItems items_{GlobalUserData()};
    OpeningGiver giver_;
    config::EventChestsConfig eventChests_;
    OpeningCrownFormulas crownFormulas_;
    OpeningNoAds noAds_;
    std::vector<std::string> shown_;
    // Entries are added as chests are shown and are not removed when closed, so back() is the
    // latest popup and an index counts from the start of the test.
    std::vector<platform::task::TaskCompletionSource<void>> open_;
    ui::popup::PopupControllerFactory factory_;
    ui::popup::PopupController popups_{factory_};
    ui::popup::rewards::RewardViewCreator views_;
    // Empty means that no event end applies, and popups are then shown.
    std::optional<std::int64_t> secondsToEventEnd_;
    // Declared in the order in which they are built, so they are destroyed in reverse and a
    // service goes before the ones it refers to.
    std::unique_ptr<RandomScrollsFormulaInfo> scrollFormulas_;
    std::unique_ptr<RareItemsInfoProvider> rareItems_;
    std::unique_ptr<ScrollsInfoProvider> scrolls_;
    std::unique_ptr<ChestFormulaInfo> chestFormulas_;
    std::unique_ptr<CardInfoProvider> cards_;
    std::unique_ptr<RandomCardsService> randomCards_;
    std::unique_ptr<ChestContentInfoService> contents_;
    std::unique_ptr<meta::chests::ChestOpening> opening_;
    std::unique_ptr<ChestService> service_;
    std::vector<meta::chests::ChestOpenData> announced_;
    platform::reactive::Disposable opened_;
};

// Rolled openings write exactly what the roll gave, base and magic-level bonus granted apart, and
// announce it once; their popups then come one after another in the order of the openings.
TEST_F(ChestOpeningTest, RolledChestsAreGrantedAsRolledAndShownInOrder) {
    // The repeated id shows that a second chest of the same kind is opened and shown in its own
    // right, not merged with the first.
    const std::vector<std::string> ids{"wooden_chest", "iron_chest", "wooden_chest"};
    std::vector<ChestService::ViewData> opened;
    for (const std::string& id : ids) {
        SCOPED_TRACE(opened.size());
        giver_.notes.clear();
        const BigInteger before = CopiesOf("1") + CopiesOf("2");
        opened.push_back(service_->AddResources(id, common::ChestSource::Portal, {}));
        // Must stop the test on failure, as the next lines read announced_.back().
        ASSERT_EQ(announced_.size(), opened.size());
        // Refers into announced_, so it is valid only until the next opening grows the vector.
        const ChestRewards& rolled = announced_.back().ChestRewards;
        EXPECT_EQ(announced_.back().ChestConfig.Id, id);
        EXPECT_EQ(announced_.back().ChestSource, common::ChestSource::Portal);
        ASSERT_TRUE(rolled.BonusRewards.has_value());
        EXPECT_GE(rolled.Elixirs, BigInteger(10));
        const ChestRewardsBase& bonus = *rolled.BonusRewards;
        // Elixirs is the total with the bonus already inside. The first grant is therefore the
        // total less the bonus and the second the bonus itself; granting the full total first
        // would pay the bonus twice.
        EXPECT_EQ(giver_.notes,
                  (std::vector<std::string>{
                      "elixir " + (rolled.Elixirs - bonus.Elixirs).ToString() + " loud from " + id,
                      "elixir " + bonus.Elixirs.ToString() + " loud from " + id}));
        BigInteger cards;
        // Cards too hold the total, so the bonus copies are not added again when comparing with
        // the player's gain.
        for (const auto& [card, copies] : rolled.Cards) {
            cards += copies;
        }
        EXPECT_EQ(CopiesOf("1") + CopiesOf("2") - before, cards);
    }

    platform::task::Task<> shows = service_->ShowOpenChestPopupsAsync(std::move(opened));
    // With no chest closed one id is visible, after one closing two, and so on. TrySetResult
    // resumes the waiting coroutine at once, so the next id is already there when the loop comes
    // round.
    for (std::size_t closed = 0; closed < ids.size(); ++closed) {
        EXPECT_EQ(shown_, std::vector<std::string>(ids.begin(),
                                                   ids.begin() + static_cast<std::ptrdiff_t>(closed) + 1));
        EXPECT_FALSE(shows.IsCompleted());
        open_[closed].TrySetResult();
    }
    EXPECT_TRUE(shows.IsCompleted());
    shows.GetResult();
}

// The items of a part come in a fixed order: crowns, elixir, legendary cards, scrolls, jettons,
// no-ads with its double income, then the other cards from the rarest down.
TEST_F(ChestOpeningTest, ItemsComeInTheirFixedOrder) {
    ChestRewardsBase part;
    part.Crowns = BigInteger(5);
    part.Elixirs = BigInteger(15);
    part.Jettons = BigInteger(2);
    part.TemporaryNoAdsDurationSeconds = 3600;
    // Given out of order on purpose: "50" must move ahead of the scrolls and "40" ahead of the
    // commons, while "1" and "2" keep their order.
    part.Cards = {{"1", BigInteger(3)}, {"40", BigInteger(2)}, {"50", BigInteger(1)}, {"2", BigInteger(4)}};
    part.Scrolls = {{RareItemType::ObstacleReward, BigInteger(6)}};
    const std::vector<std::string> texts = Describe(service_->DescribeItems(part));
    // Five single items before the no-ads pair would be crowns, elixir, the legendary card,
    // scrolls and jettons; with the pair and three more cards that makes 10. It must hold before
    // the fixed indexes below are used.
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[0], "crowns_openchest_icon +5");
    EXPECT_EQ(texts[1], "elixir_openchest_icon +15");
    EXPECT_EQ(texts[2], "card 50 1");
    // Checks only that the text ends in "+6", leaving the scroll's sprite name open.
    EXPECT_EQ(texts[3].rfind("+6"), texts[3].size() - 2) << texts[3];
    EXPECT_EQ(texts[4], "jettons_openchest_icon +2");
    EXPECT_EQ(texts[5].rfind("temporaryNoAds ", 0), 0u) << texts[5];
    EXPECT_EQ(texts[6].rfind("doubleIncomeWithNoAds ", 0), 0u) << texts[6];
    // The numbers are the lengths of the two prefixes with their space, 15 and 22, so only the
    // duration texts are compared.
    EXPECT_EQ(texts[5].substr(15), texts[6].substr(22)) << "both show the one duration";
    EXPECT_EQ((std::vector<std::string>(texts.begin() + 7, texts.end())),
              (std::vector<std::string>{"card 40 2", "card 1 3", "card 2 4"}));
}

// Given contents without bonus: everything is granted once, no-ads switched off for its time, one
// silent scroll grant per type and one scroll event per type for the total.
TEST_F(ChestOpeningTest, GivenContentsAreGrantedOnceWithOneScrollEventPerType) {
    for (const bool withBonus : {false, true}) {
        SCOPED_TRACE(withBonus ? "with a bonus" : "without a bonus");
        giver_.notes.clear();
        noAds_.disabled.clear();
        ChestRewards rewards;
        rewards.Elixirs = BigInteger(30);
        rewards.TemporaryNoAdsDurationSeconds = 600;
        rewards.Scrolls = {{RareItemType::ObstacleReward, BigInteger(4)},
                           {RareItemType::CriticalHitChance, BigInteger(5)},
                           {RareItemType::MysteryBarrelGoldBonus, BigInteger(6)}};
        // The list is built in the order the opening must follow: base elixir, base scrolls, bonus
        // elixir, bonus scrolls, and the scroll events last.
        std::vector<std::string> expected{"elixir 30 loud from wooden_chest"};
        if (withBonus) {
            ChestRewardsBase bonus;
            bonus.Elixirs = BigInteger(10);
            bonus.Scrolls = {{RareItemType::ObstacleReward, BigInteger(1)}};
            rewards.BonusRewards = bonus;
            expected = {"elixir 20 loud from wooden_chest"};
        }
        for (const auto& [type, amount] : rewards.Scrolls) {
            // Only ObstacleReward has a bonus scroll, so its 4 split into 3 base and 1 bonus,
            // while the other types keep their full amount in the base part.
            const BigInteger base =
                withBonus && type == RareItemType::ObstacleReward ? amount - BigInteger(1) : amount;
            expected.push_back("scrolls " + std::to_string(static_cast<int>(type)) + " " + base.ToString() +
                               " silent from wooden_chest");
        }
        if (withBonus) {
            expected.push_back("elixir 10 loud from wooden_chest");
            expected.push_back("scrolls " + std::to_string(static_cast<int>(RareItemType::ObstacleReward)) +
                               " 1 silent from wooden_chest");
        }
        // The events carry the total, so ObstacleReward still reports 4 even when it was granted
        // as 3 and 1.
        for (const auto& [type, amount] : rewards.Scrolls) {
            expected.push_back("scroll event " + std::to_string(static_cast<int>(type)) + " " +
                               amount.ToString() + " silent from wooden_chest");
        }
        const ChestService::ViewData viewData =
            service_->AddResources("wooden_chest", common::ChestSource::StorePaid, rewards);
        EXPECT_EQ(giver_.notes, expected);
        // A single entry in both rounds: having a bonus part must not switch ads off a second
        // time.
        EXPECT_EQ(noAds_.disabled, (std::vector<std::int64_t>{600}));
        EXPECT_TRUE(viewData.BonusItems.empty()) << "no views are made without a scene";
        EXPECT_FLOAT_EQ(viewData.ChestBonus, 0.5F);
        // The announcement carries the contents as given, with the bonus neither taken out nor
        // added on top.
        EXPECT_EQ(announced_.back().ChestRewards, rewards);
    }
}

// An event chest's crowns reach the crown count once and exactly as its popup shows them: those
// its formula rolls, and given ones whose bonus part is shown on its own.
TEST_F(ChestOpeningTest, EventChestCrownsRaiseTheCountByWhatThePopupShows) {
    // Added after the services were built; they find both entries because they reach these maps by
    // reference or callback.
    eventChests_.insert_or_assign("event_chest", config::EventChestConfig{"7"});
    configs_.Chests.insert_or_assign("event_chest", Chest("event_chest"));
    ChestRewards given;
    // 12 is the total and 4 the bonus within it, so the count must rise by 12 and not by 16.
    given.Crowns = BigInteger(12);
    given.BonusRewards.emplace().Crowns = BigInteger(4);
    struct Case {
        const char* name;
        std::optional<ChestRewards> rewards;
        BigInteger crowns;
    };
    const Case cases[] = {{"rolled", std::nullopt, BigInteger(7)},
                          {"given with a bonus", given, BigInteger(12)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken again for each case, as crowns add up over the test: 7 after the first and 19
        // after the second.
        const BigInteger before = Crowns();
        service_->AddResources("event_chest", common::ChestSource::Event, c.rewards);
        ASSERT_FALSE(announced_.empty());
        EXPECT_EQ(Crowns() - before, c.crowns);
        EXPECT_EQ(ShownCrowns(announced_.back().ChestRewards), c.crowns);
    }
    // A chest the event adds nothing to gives no crowns.
    const BigInteger before = Crowns();
    // The Event source alone gives no crowns, since "wooden_chest" has no entry in eventChests_.
    service_->AddResources("wooden_chest", common::ChestSource::Event, {});
    EXPECT_EQ(Crowns(), before);
}

// A card the configs do not know fails the opening before anything is paid.
TEST_F(ChestOpeningTest, AnUnknownCardFailsTheOpeningBeforeAnythingIsPaid) {
    ChestRewards rewards;
    rewards.Elixirs = BigInteger(30);
    // The known card "1" comes along so that a partial grant would show: its copies must still be
    // 0 after the throw, just as the giver must have no notes.
    rewards.Cards = {{"1", BigInteger(2)}, {"ghost", BigInteger(1)}};
    EXPECT_THROW(service_->AddResources("wooden_chest", common::ChestSource::StorePaid, rewards),
                 std::out_of_range);
    EXPECT_TRUE(giver_.notes.empty());
    EXPECT_EQ(CopiesOf("1"), BigInteger(0));
    EXPECT_TRUE(announced_.empty());
}

// Building the view data for a popup must be free of side effects, so the giver, the card copies
// and the announcements are each checked to be untouched.
TEST_F(ChestOpeningTest, CreateItemsGrantsAndAnnouncesNothing) {
    ChestRewards rewards;
    rewards.Elixirs = BigInteger(30);
    rewards.Cards = {{"1", BigInteger(2)}};
    const ChestService::ViewData viewData = service_->CreateItems("wooden_chest", rewards);
    EXPECT_EQ(viewData.ChestConfig.Id, "wooden_chest");
    EXPECT_TRUE(giver_.notes.empty());
    EXPECT_EQ(CopiesOf("1"), BigInteger(0));
    EXPECT_TRUE(announced_.empty());
}

// Close to an event's end a chest is granted but its popup is not shown.
TEST_F(ChestOpeningTest, NoPopupInTheLastSecondsOfAnEvent) {
    struct Case {
        std::optional<std::int64_t> left;
        bool shown;
    };
    // The limit lies between 5 and 6 seconds: at 5 the popup is dropped, at 6 it is shown.
    for (const Case& test : {Case{5, false}, Case{6, true}, Case{std::nullopt, true}}) {
        // The -1 is only a label for the case without an event end.
        SCOPED_TRACE(test.left.value_or(-1));
        shown_.clear();
        secondsToEventEnd_ = test.left;
        const std::size_t announced = announced_.size();
        platform::task::Task<> show = service_->AddResourcesAndShowPopupAsync(
            "wooden_chest", common::ChestSource::Event, ChestRewards{});
        // The opening is announced in all three cases, so leaving out the popup does not leave out
        // the grant.
        EXPECT_EQ(announced_.size(), announced + 1);
        EXPECT_EQ(!shown_.empty(), test.shown);
        // Without a popup there is nothing to wait for and the task is already complete; with one
        // it stays pending until the popup is closed.
        EXPECT_EQ(show.IsCompleted(), !test.shown);
        if (test.shown) {
            // Uses back() because shown_ is cleared for each case but open_ keeps growing.
            open_.back().TrySetResult();
        }
    }
}

// A reward of several chests grants them all at once; their popups wait for the grant's own
// popup turn and then come one after another.
TEST_F(ChestOpeningTest, RewardChestsAreGrantedAtOnceAndShownWhenAwaited) {
    ui::rewards::ChestServiceRewardChests chests{*service_};
    ChestRewards rewards;
    rewards.Elixirs = BigInteger(7);
    platform::task::Task<> popups =
        chests.GrantChests("wooden_chest", common::ChestSource::StorePaid, rewards, 2);
    // Both grants are done when GrantChests returns, although its task has not been awaited and no
    // popup is up yet.
    EXPECT_EQ(announced_.size(), 2u);
    EXPECT_TRUE(shown_.empty());
    // The lambda captures nothing and takes the task by value, so everything the coroutine needs
    // lives in its own frame even after the lambda's call has returned.
    const auto wait = [](platform::task::Task<> popups) -> platform::task::Task<> {
        co_await std::move(popups);
    };
    platform::task::Task<> awaited = wait(std::move(popups));
    // Awaiting brings up the first popup alone; the second appears once the first is closed, and
    // the task completes after both.
    EXPECT_EQ(shown_.size(), 1u);
    open_.back().TrySetResult();
    EXPECT_EQ(shown_.size(), 2u);
    open_.back().TrySetResult();
    EXPECT_TRUE(awaited.IsCompleted());
}

}  // namespace
}  // namespace tobrins::balance
