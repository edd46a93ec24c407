/*
 * Runs a PromotionsPurchaseProcessor on real promotion configs, segmentation and content
 * conversion, with recorders in place of whatever receives the rewards. Store purchases enter
 * through ProcessPurchase, which finds the content, pays it out, closes the offer and announces
 * the result on the streams. Button presses enter through OnBuyButtonClicked, which either starts
 * a store purchase or, for a gem price, waits for a confirmation or for an answer to the offer to
 * buy missing gems. Those two waits are completion sources held by the fixture, so a test decides
 * when and how a press goes on. Offers added by a test must be followed by
 * DistributePromotionsParameters before use.
 */
#include "shop/PromotionsPurchaseProcessor.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/INoAdsService.h"
#include "balance/FreeTimeAccelerationInfo.h"
#include "balance/IUniversalRewardFormulaInfo.h"
#include "balance/PromotionRewards.h"
#include "balance/PromotionsContentConvertService.h"
#include "config/ShopConfig.h"
#include "meta/dailyrewards/DailyRewardsService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "platform/task/TaskCompletionSource.h"
#include "promotions/PromotionModeConfigs.h"
#include "promotions/PromotionSegmentationController.h"
#include "shop/support/CountingBlackout.h"
#include "shop/support/RecordingStarter.h"
#include "userdata/CardContainer.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IHardResourceProvider.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::shop {
namespace {

using config::UniversalRewardType;
using platform::numeric::BigInteger;

// Stands in for the reward formulas by reading the amount text as a plain number. Parsing happens
// at once and the returned function only hands back the captured value, so for a worker level a
// text that is no number throws from std::stoi while parsing, not when the value is asked for.
class OfferAmountsAreNumbers final : public balance::IUniversalRewardFormulaInfo {
public:
    std::function<BigInteger()> ParseResourceValueFormula(const std::string& formula) const override {
        const BigInteger value = BigInteger::Parse(formula);
        return [value] { return value; };
    }
    std::function<std::int32_t()> ParseWorkerLevelFormula(const std::string& formula) const override {
        const std::int32_t value = std::stoi(formula);
        return [value] { return value; };
    }
};

// Every payout as "kind amount source".
class PromotionPayoutGiver final : public meta::rewards::ResourceGiver {
public:
    // Only notes the payout and leaves the wallet's gem balance alone. That is why an offer that
    // costs 10 gems and pays 10 gems leaves a balance of 0 in these tests, not 10.
    void GiveHard(const userdata::ResourceGiverData& d) override { Note("gems", d); }
    void GiveElixir(const userdata::ResourceGiverData& d) override { Note("elixir", d); }
    void GiveSoft(const userdata::ResourceGiverData& d) override { Note("coins", d); }
    // The source is written as its number after the kind, so 50 jettons read "jettons/4 50
    // promotions" and a changed source fails the comparison as a changed amount would.
    void GiveJetton(const userdata::ResourceGiverData& d, analytics::MiniGameCoinSource source) override {
        Note("jettons/" + std::to_string(static_cast<int>(source)), d);
    }
    // The type goes in as a number as well: ObstacleReward shows up as scrolls/1 and
    // CriticalHitChance as scrolls/2.
    void GiveScrolls(const userdata::ResourceGiverData& d, common::RareItemType type) override {
        Note("scrolls/" + std::to_string(static_cast<int>(type)), d);
    }
    void GiveMysteryPage(const userdata::ResourceGiverData& d) override { Note("pages", d); }

    std::vector<std::string> given;

private:
    void Note(const std::string& kind, const userdata::ResourceGiverData& d) {
        given.push_back(kind + " " + d.Amount.ToString() + " " + d.Source);
    }
};

class PromotionNoAds final : public ads::INoAdsService {
public:
    void DisableAdsPermanent() override { ++permanent; }
    // Adds up the seconds, so a payout made twice would show as 7200 where 3600 is expected.
    void DisableAdsTemporary(std::int64_t seconds) override { temporarySeconds += seconds; }
    int permanent = 0;
    std::int64_t temporarySeconds = 0;
};

class PromotionDailies final : public meta::dailyrewards::DailyRewardsService {
public:
    // The suffix appears only when a view is requested; an expected "week promotions" therefore
    // also proves that the pack was started without one.
    void ActivateDailyReward(const std::string& id, const std::string& source, bool withView) override {
        started.push_back(id + " " + source + (withView ? " view" : ""));
    }
    std::vector<std::string> started;
};

// One object serves as both the gem and the crystal provider. The types are written with their
// namespace because the member functions of the same name hide them inside the class.
class PromotionWallet final : public userdata::IHardResourceProvider,
                              public userdata::ICrystalResourceProvider {
public:
    userdata::IUserDataProxy<userdata::HardResource>& HardResource() override { return gems; }
    userdata::CrystalResource& CrystalResource() override { return crystals; }
    const userdata::CrystalResource& CrystalReadOnly() const override { return crystals; }

    userdata::DetachedUserDataProxy<userdata::HardResource> gems;
    userdata::CrystalResource crystals;
};

config::ContentConfig Line(UniversalRewardType type, const std::string& amount,
                           const std::string& queryId = {}) {
    config::ContentConfig line;
    line.RewardType = type;
    line.Amount = amount;
    // Without a query id the line keeps its default RewardQueryId; chests, specific cards and
    // daily packs name their target through it.
    if (!queryId.empty()) {
        line.RewardQueryId = queryId;
    }
    return line;
}

// Builds a content whose store id is its own id with "store." in front, so "gems_100" is sold as
// "store.gems_100". The price defaults to real money, with a gem price of 0.
promotions::PromotionContentConfigList Content(const std::string& id,
                                               std::vector<config::ContentConfig> lines,
                                               promotions::PriceType price = promotions::PriceType::Real,
                                               std::int32_t gems = 0) {
    promotions::PromotionContentConfigList content;
    content.ContentId = id;
    content.OfferId = "store." + id;
    content.PriceType = price;
    content.PriceInGems = gems;
    content.Content = std::move(lines);
    return content;
}

class PromotionsPurchaseProcessorTest : public ::testing::Test {
protected:
    PromotionsPurchaseProcessorTest() {
        // Registers the slot that the potion line of a test refers to; it is in the config before
        // potions_ is initialized.
        shopConfig_.TimeAccelerationPotions.insert_or_assign("potion_1",
                                                             config::ShopTimeAccelerationPotionConfig{});
        potions_.Initialize();
        Offer("gems_100", {Line(UniversalRewardType::Gem, "100")});
        Offer("gems_10", {Line(UniversalRewardType::Gem, "10")}, promotions::PriceType::Gems, 10);
        Offer("crystals_10", {Line(UniversalRewardType::Crystal, "7")}, promotions::PriceType::Gems, 10);
        // Goes into the contents without promotion parameters, so no promotion offers it. A
        // purchase can reach it only by naming "gems_50" as its content id, which is what tells
        // the content bought apart from the content offered now.
        configs_.PromotionContent.insert_or_assign(
            "gems_50", Content("gems_50", {Line(UniversalRewardType::Gem, "50")}));
        configs_.DistributePromotionsParameters();

        PromotionsPurchaseProcessor::Services services;
        services.Configs = &configs_;
        services.Segmentation = &segmentation_;
        services.ContentConvert = &convert_;
        services.SetPromotionBought = [this](const std::string& id) { closed_.push_back(id); };
        // Shares closed_ with the ordinary callback but adds a prefix, so an expected list without
        // "special " also shows that this callback was not used.
        services.SetSpecialPromotionBought = [this](const std::string& id) {
            closed_.push_back("special " + id);
        };
        services.OpenChest = [this](const std::string& id) {
            // Throws before anything is noted, so chestsOpened_ holds only chests that did open.
            if (id == "unknown_chest") {
                throw std::out_of_range("no chest " + id);
            }
            meta::chests::ChestOpenData opened;
            // The number is the count of chests opened before this one: two gold chests and a
            // wooden one become chest_gold#0, chest_gold#1 and chest_wood#2.
            opened.ChestConfig.Id = id + "#" + std::to_string(chestsOpened_.size());
            chestsOpened_.push_back(id);
            return opened;
        };
        services.Giver = &giver_;
        services.Gems = &wallet_;
        services.Crystals = &wallet_;
        // The stated return type matters: without it the lambda would return a copy of cards_, and
        // cards added to that would never reach the container the tests read.
        services.Cards = [this]() -> userdata::CardContainer& { return cards_; };
        // Gives the same card for whatever rarity is asked, so the drawn card can be named in the
        // expectations.
        services.RandomCardId = [](common::RarityType) { return std::optional<std::string>("card_epic"); };
        // Ignores the requested amount and answers with the split the test has put into
        // typedScrolls_, so the test has to keep the two in step.
        services.TypedScrolls = [this](const BigInteger&) { return typedScrolls_; };
        services.FreeTimeAcceleration = &potions_;
        services.NoAds = &noAds_;
        services.DailyRewards = &dailies_;
        services.SpawnBarrel = [this](bool dynamite, std::int64_t level) {
            barrels_.push_back((dynamite ? "dynamite " : "worker ") + std::to_string(level));
            return true;
        };
        // Records how many gems are missing and leaves the flow waiting until the test completes
        // offerAnswer_. The source is looked up at each call, so a test can put a new one in place
        // between presses.
        services.OfferToBuyGems = [this](BigInteger missing) {
            offers_.push_back(missing.ToString());
            return offerAnswer_.Task();
        };
        services.OpenShopAtGems = [this] {
            ++shopsOpened_;
            return platform::task::Task<>::FromResult();
        };
        // Each confirmation gets a source of its own, in the same order as confirmations_, so a
        // test can leave several open and answer them one by one by index.
        services.ConfirmGemPurchase = [this](const promotions::PromotionViewData& data) {
            confirmations_.push_back(data.PromotionId);
            confirms_.emplace_back();
            return confirms_.back().Task();
        };
        processor_ =
            std::make_unique<PromotionsPurchaseProcessor>(starter_, pause_, blackout_, std::move(services));
        processor_->Initialize();
        subscriptions_.Add(processor_->RewardsPresentationRequested().Subscribe(
            [this](const PromotionRewardsPresentation& shown) {
                // What is shown is the player's already.
                givenWhenShown_ = giver_.given.size();
                shown_.push_back(shown);
            }));
        subscriptions_.Add(processor_->PromotionBought().Subscribe(
            [this](const PromotionBoughtData& bought) { bought_.push_back(bought); }));
        subscriptions_.Add(processor_->PurchasedStream().Subscribe(
            [this](const PromotionPurchase& purchase) { purchased_.push_back(purchase); }));
    }

    // Adds a content and the parameters of a promotion with the same id, copying the whole
    // parameter table and setting it back so that earlier offers stay. It does not distribute the
    // parameters; that is left to the caller, who can add several offers first.
    void Offer(const std::string& id, std::vector<config::ContentConfig> lines,
               promotions::PriceType price = promotions::PriceType::Real, std::int32_t gems = 0) {
        configs_.PromotionContent.insert_or_assign(id, Content(id, std::move(lines), price, gems));
        promotions::PromotionsParametersConfig all = configs_.AllPromotionsParameters();
        promotions::PromotionParametersConfig parameters;
        parameters.Id = id;
        all.insert_or_assign(id, parameters);
        configs_.SetAllPromotionsParameters(std::move(all));
    }

    // Carries the price in the view data, as a button press does. The tests pass the 10 gems that
    // the offer's content also has.
    static promotions::PromotionViewData GemOffer(const std::string& id, std::int32_t price) {
        promotions::PromotionViewData data;
        data.PromotionId = id;
        data.PriceType = promotions::PriceType::Gems;
        data.GemPriceInt = price;
        return data;
    }

    // A restored purchase has an empty Processor and IsRestoring set; a new one names "Promotion",
    // the name the processor registers with the starter.
    static PurchaseInfo StorePurchase(const std::string& id, const std::string& contentId,
                                      bool restoring = false) {
        PurchaseInfo info;
        info.Id = id;
        info.ContentId = contentId;
        info.Processor = restoring ? "" : "Promotion";
        info.IsRestoring = restoring;
        return info;
    }

    // Calls the processor directly, without the starter. The payout has to be finished when the
    // call returns, because the result is read straight away.
    bool Process(PurchaseInfo info) {
        platform::task::Task<bool> paid = processor_->ProcessPurchase(std::move(info));
        EXPECT_TRUE(paid.IsCompleted());
        return paid.GetResult();
    }

    // Adds to the balance and does not replace it, so the amount equals the new balance only when
    // starting from 0. The test that loops over balances therefore empties the wallet first.
    void SetGems(std::int64_t gems) { wallet_.gems.ReadWrite().IncrementWithRedraw(BigInteger(gems), false); }
    BigInteger Gems() const { return wallet_.gems.ReadOnly().Value(); }

    platform::log::ScopedLogCapture log_;
    promotions::PromotionModeConfigs configs_;
    meta::DailyRewardsCollectionConfig dailyRewards_;
    OfferAmountsAreNumbers formulas_;
    userdata::DetachedUserDataProxy<promotions::PromotionsData> promotionsData_;
    userdata::DetachedUserDataProxy<promotions::PromotionSegmentationData> segmentationData_;
    // The criteria check answers true for whatever it is given, so segmentation turns no content
    // away because of its criteria. Members are built in declaration order: this one has to follow
    // the data and configs it takes, and convert_ has to follow this one.
    promotions::PromotionSegmentationController segmentation_{
        segmentationData_, configs_, [](const promotions::CriteriaArray&) { return true; }};
    balance::PromotionsContentConvertService convert_{promotionsData_, dailyRewards_, formulas_,
                                                      segmentation_};
    config::ShopConfig shopConfig_;
    userdata::DetachedUserDataProxy<userdata::ShopData> shopData_;
    balance::FreeTimeAccelerationInfo potions_{shopData_, shopConfig_};
    PromotionPayoutGiver giver_;
    PromotionWallet wallet_;
    userdata::CardContainer cards_;
    PromotionNoAds noAds_;
    PromotionDailies dailies_;
    std::vector<std::pair<common::RareItemType, BigInteger>> typedScrolls_;
    std::vector<std::string> chestsOpened_;
    std::vector<std::string> barrels_;
    std::vector<std::string> closed_;
    std::vector<std::string> offers_;
    std::vector<std::string> confirmations_;
    std::vector<platform::task::TaskCompletionSource<bool>> confirms_;
    platform::task::TaskCompletionSource<bool> offerAnswer_;
    int shopsOpened_ = 0;

    testing::RecordingStarter starter_;
    platform::reactive::Event<bool> pause_;
    testing::CountingBlackout blackout_;
    std::unique_ptr<PromotionsPurchaseProcessor> processor_;
    platform::reactive::CompositeDisposable subscriptions_;
    std::vector<PromotionRewardsPresentation> shown_;
    std::size_t givenWhenShown_ = 0;
    std::vector<PromotionBoughtData> bought_;
    std::vector<PromotionPurchase> purchased_;
};

TEST_F(PromotionsPurchaseProcessorTest, EveryRewardOfABoughtOfferIsPaidIntoTheRecordsBeforeItIsShown) {
    config::ContentConfig potion = Line(UniversalRewardType::TimePotion, "2");
    potion.TimePotionSlotId = "potion_1";
    config::ContentConfig randomCard = Line(UniversalRewardType::RandomCard, "3");
    config::ContentConfig scroll = Line(UniversalRewardType::Scroll, "4");
    scroll.ScrollType = common::RareItemType::ObstacleReward;
    dailyRewards_.insert_or_assign(
        "week", meta::DailyRewardsConfig{"week", 7, {Line(UniversalRewardType::Gem, "5")}});
    // The split for the random scroll line of amount 3: two of one type and one of the other.
    typedScrolls_ = {{common::RareItemType::ObstacleReward, BigInteger(2)},
                     {common::RareItemType::CriticalHitChance, BigInteger(1)}};
    // The chests stand at both ends of the list and the unknown one comes before chest_wood. This
    // shows that chests are held back until the other rewards are paid, and that a failing chest
    // does not stop the one after it.
    Offer("everything",
          {Line(UniversalRewardType::Chest, "2", "chest_gold"), Line(UniversalRewardType::Gem, "10"),
           Line(UniversalRewardType::Elixir, "20"), Line(UniversalRewardType::Crystal, "30"), potion,
           randomCard, Line(UniversalRewardType::SpecificCard, "6", "card_rare"),
           Line(UniversalRewardType::Coin, "40"), Line(UniversalRewardType::Jetton, "50"),
           Line(UniversalRewardType::Worker, "3"), Line(UniversalRewardType::Dynamite, "2"),
           Line(UniversalRewardType::NoAds, "1"), Line(UniversalRewardType::TemporaryNoAds, "3600"),
           Line(UniversalRewardType::MysteryPage, "8"), Line(UniversalRewardType::RandomScroll, "3"),
           Line(UniversalRewardType::DailyRewards, "1", "week"), scroll,
           Line(UniversalRewardType::Chest, "1", "unknown_chest"),
           Line(UniversalRewardType::Chest, "1", "chest_wood")});
    configs_.DistributePromotionsParameters();

    ASSERT_TRUE(Process(StorePurchase("everything", "everything")));

    // Eight payouts go through the giver. The random scrolls arrive as 2 and 1 before the 4 of the
    // fixed scroll line, and the pack's 5 gems are absent: the pack is only started here, its gems
    // are not paid.
    const std::vector<std::string> given{
        "gems 10 promotions", "elixir 20 promotions",   "coins 40 promotions",    "jettons/4 50 promotions",
        "pages 8 promotions", "scrolls/1 2 promotions", "scrolls/2 1 promotions", "scrolls/1 4 promotions"};
    EXPECT_EQ(giver_.given, given);
    EXPECT_EQ(wallet_.crystals.Value(), BigInteger(30));
    EXPECT_EQ(potions_.RemainingFreeAccelerations("potion_1").Value(), 2);
    EXPECT_EQ(cards_.GetItemSafe("card_epic").Value(), BigInteger(3));
    EXPECT_EQ(cards_.GetItemSafe("card_rare").Value(), BigInteger(6));
    // For barrels the amount is the level, not a count: "3" gives one worker barrel of level 3.
    EXPECT_EQ(barrels_, (std::vector<std::string>{"worker 3", "dynamite 2"}));
    EXPECT_EQ(noAds_.permanent, 1);
    EXPECT_EQ(noAds_.temporarySeconds, 3600);
    EXPECT_EQ(dailies_.started, std::vector<std::string>{"week promotions"});
    // Chests after everything else, in line order, each as often as its amount; an unknown chest
    // is logged and costs only itself.
    EXPECT_EQ(chestsOpened_, (std::vector<std::string>{"chest_gold", "chest_gold", "chest_wood"}));
    EXPECT_TRUE(log_.Contains("unknown_chest", platform::log::LogLevel::Error));

    ASSERT_EQ(shown_.size(), 1U);
    EXPECT_EQ(givenWhenShown_, given.size());
    // Two gold chests from one line of amount 2 plus the wooden one; the unknown chest leaves no
    // entry.
    EXPECT_EQ(shown_[0].Chests.size(), 3U);
    std::vector<std::string> shownKinds;
    for (const auto& reward : shown_[0].Rewards) {
        // Through a reference to a polymorphic base, typeid yields the class of the object itself,
        // so the names tell the reward kinds apart and keep their order.
        const balance::BasePromotionReward& shown = *reward;
        shownKinds.push_back(typeid(shown).name());
    }
    // Sixteen of the nineteen lines are no chests. The random scrolls and the daily pack take two
    // entries each, which makes eighteen.
    const std::vector<std::string> expectedKinds{
        typeid(balance::GemPromotionReward).name(), typeid(balance::ElixirPromotionReward).name(),
        typeid(balance::CrystalPromotionReward).name(), typeid(balance::TimePotionPromotionReward).name(),
        typeid(balance::RandomCardPromotionReward).name(), typeid(balance::CardPromotionReward).name(),
        typeid(balance::CoinPromotionReward).name(), typeid(balance::JettonPromotionReward).name(),
        typeid(balance::WorkerPromotionReward).name(), typeid(balance::DynamitePromotionReward).name(),
        typeid(balance::NoAdsPromotionReward).name(), typeid(balance::TemporaryNoAdsPromotionReward).name(),
        typeid(balance::MysteryPagePromotionReward).name(),
        // The random scrolls as the kinds they were split into.
        typeid(balance::ScrollPromotionReward).name(), typeid(balance::ScrollPromotionReward).name(),
        // The pack's daily rewards, then the pack.
        typeid(balance::GemPromotionReward).name(), typeid(balance::PromotionDailyReward).name(),
        typeid(balance::ScrollPromotionReward).name()};
    EXPECT_EQ(shownKinds, expectedKinds);
    // Index 4 is the random card: gems, elixir, crystals and the potion come before it, as chests
    // are kept in a list of their own.
    const auto* drawn = dynamic_cast<const balance::RandomCardPromotionReward*>(shown_[0].Rewards[4].get());
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->Id, "card_epic") << "the card shown is the card added";

    EXPECT_EQ(closed_, std::vector<std::string>{"everything"});
    // The third field is true for a purchase with real money, and the last one holds the gems
    // spent, here 0. A gem purchase of 10 gives false and 10.
    EXPECT_EQ(bought_, (std::vector<PromotionBoughtData>{{"everything", "", true, 0}}));
    ASSERT_EQ(purchased_.size(), 1U);
    EXPECT_EQ(purchased_[0].PromotionId, "everything");
    EXPECT_EQ(purchased_[0].ContentId, "everything");
}

// A store purchase pays what the player saw when buying, not what segmentation offers at payout.
TEST_F(PromotionsPurchaseProcessorTest, AStorePurchasePaysTheContentItWasStartedFor) {
    struct Case {
        const char* name;
        std::string promotionId;
        std::string contentId;
        bool paid;
        std::vector<std::string> given;
        std::string contentAnnounced;
    };
    // The first case names a content that exists and gets 50 gems, though the promotion now offers
    // 100. With a dropped or empty content id the processor falls back to the current offer. Only
    // when that is missing too does it report false, and then nothing is paid or announced.
    const std::vector<Case> cases{
        {"the content bought", "gems_100", "gems_50", true, {"gems 50 promotions"}, "gems_50"},
        {"a content the configs dropped: the one offered now",
         "gems_100",
         "gone",
         true,
         {"gems 100 promotions"},
         "gems_100"},
        {"no content id: the one offered now", "gems_100", "", true, {"gems 100 promotions"}, "gems_100"},
        {"no content at all", "unknown", "", false, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        giver_.given.clear();
        purchased_.clear();
        bought_.clear();
        EXPECT_EQ(Process(StorePurchase(c.promotionId, c.contentId)), c.paid);
        EXPECT_EQ(giver_.given, c.given);
        // Has to stop the test on a mismatch, because the announced purchase is read by index
        // below.
        ASSERT_EQ(purchased_.size(), c.paid ? 1U : 0U);
        EXPECT_EQ(bought_.size(), c.paid ? 1U : 0U);
        if (c.paid) {
            EXPECT_EQ(purchased_[0].ContentId, c.contentAnnounced);
        }
    }
}

TEST_F(PromotionsPurchaseProcessorTest, ARestoreGivesBackOnlyWhatLasts) {
    Offer("no_ads_pack", {Line(UniversalRewardType::NoAds, "1"), Line(UniversalRewardType::Gem, "500"),
                          Line(UniversalRewardType::Chest, "1", "chest_gold")});
    configs_.DistributePromotionsParameters();

    // One lasting reward is enough for the restore to count as paid: ads are switched off and the
    // offer is closed, while the 500 gems and the chest of the same content are skipped.
    EXPECT_TRUE(Process(StorePurchase("no_ads_pack", "no_ads_pack", true)));
    EXPECT_EQ(noAds_.permanent, 1);
    EXPECT_TRUE(giver_.given.empty()) << "a reinstall mints no gems";
    EXPECT_TRUE(chestsOpened_.empty());
    EXPECT_EQ(closed_, std::vector<std::string>{"no_ads_pack"});
    EXPECT_TRUE(purchased_.empty()) << "a restore is no new purchase";

    EXPECT_FALSE(Process(StorePurchase("gems_100", "gems_100", true))) << "nothing lasting: nothing paid";
    EXPECT_TRUE(giver_.given.empty());
    // Still the one entry from the first restore, so a restore that pays nothing does not close
    // its offer either.
    EXPECT_EQ(closed_.size(), 1U);
}

TEST_F(PromotionsPurchaseProcessorTest, AGemPriceAtTheBalanceAsksForConfirmationAndOneGemMoreOffersTheGems) {
    struct Case {
        const char* name;
        std::int64_t balance;
        std::vector<std::string> offers;
        std::size_t confirmations;
    };
    // The price is 10 in all three cases. A balance of 10 is enough and leads to the confirmation;
    // 9 and 0 lead to an offer for the missing 10 - 9 = 1 and 10 - 0 = 10 gems.
    const std::vector<Case> cases{
        {"exactly the price", 10, {}, 1},
        {"one gem short", 9, {"1"}, 0},
        {"no gems", 0, {"10"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wallet_.gems.ReadWrite().DecrementWithRedraw(Gems(), false);
        SetGems(c.balance);
        offers_.clear();
        confirmations_.clear();
        confirms_.clear();
        // The previous round has already answered the old source. Without a new one the next gem
        // offer would be answered the moment it is made.
        offerAnswer_ = {};
        platform::task::Task<> flow = processor_->OnBuyButtonClicked(GemOffer("gems_10", 10), {});
        // Checked while the flow is still waiting, so these lists show which question was asked
        // before any answer came in.
        EXPECT_EQ(offers_, c.offers);
        EXPECT_EQ(confirmations_.size(), c.confirmations);
        // Both kinds of question are declined whichever was asked. Answering a source that no flow
        // waits for changes nothing here, and the flow has to end in each case.
        offerAnswer_.TrySetResult(false);
        for (auto& confirm : confirms_) {
            confirm.TrySetResult(false);
        }
        EXPECT_TRUE(flow.IsCompleted());
        EXPECT_EQ(Gems(), BigInteger(c.balance)) << "nothing is taken without a confirmation";
    }
    EXPECT_TRUE(giver_.given.empty());
    EXPECT_EQ(shopsOpened_, 0);
}

TEST_F(PromotionsPurchaseProcessorTest, TakingUpTheGemOfferClosesTheOfferAndOpensTheShop) {
    SetGems(3);
    int offerClosed = 0;
    platform::task::Task<> flow =
        processor_->OnBuyButtonClicked(GemOffer("gems_10", 10), [&] { ++offerClosed; });
    // The price of 10 less the 3 gems owned.
    EXPECT_EQ(offers_, std::vector<std::string>{"7"});
    offerAnswer_.TrySetResult(true);
    EXPECT_TRUE(flow.IsCompleted());
    // Accepting runs the close callback once and opens the shop once. The press ends there without
    // buying, so the 3 gems are still in the wallet.
    EXPECT_EQ(offerClosed, 1);
    EXPECT_EQ(shopsOpened_, 1);
    EXPECT_EQ(Gems(), BigInteger(3));
}

// Gems for one purchase buy one: a second press of the same offer while its confirmation is open
// starts nothing, and a confirmation of another offer after the gems are spent pays nothing.
TEST_F(PromotionsPurchaseProcessorTest, ConfirmingTwiceWithGemsForOnePaysOnce) {
    SetGems(10);
    platform::task::Task<> first = processor_->OnBuyButtonClicked(GemOffer("gems_10", 10), {});
    platform::task::Task<> again = processor_->OnBuyButtonClicked(GemOffer("gems_10", 10), {});
    // Ends at once because the first flow for gems_10 is still open. The block is per offer: the
    // press on crystals_10 gets a confirmation of its own, since the 10 gems have not been taken
    // yet.
    EXPECT_TRUE(again.IsCompleted());
    platform::task::Task<> other = processor_->OnBuyButtonClicked(GemOffer("crystals_10", 10), {});
    ASSERT_EQ(confirmations_, (std::vector<std::string>{"gems_10", "crystals_10"}));

    // The flow goes on inside this call, so the gems are gone and the reward is paid by the next
    // line.
    confirms_[0].TrySetResult(true);
    EXPECT_EQ(Gems(), BigInteger(0));
    EXPECT_EQ(giver_.given, std::vector<std::string>{"gems 10 promotions"});
    // Both confirmations were opened with 10 gems in the wallet, but the first has spent them. The
    // balance is therefore decided anew after the confirmation, and this flow ends without paying
    // its 7 crystals.
    confirms_[1].TrySetResult(true);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(other.IsCompleted());
    EXPECT_EQ(Gems(), BigInteger(0));
    EXPECT_EQ(wallet_.crystals.Value(), BigInteger(0)) << "the second offer is not paid";
    EXPECT_EQ(closed_, std::vector<std::string>{"gems_10"});
    EXPECT_EQ(bought_, (std::vector<PromotionBoughtData>{{"gems_10", "", false, 10}}));
    EXPECT_TRUE(purchased_.empty()) << "a gem purchase is no store purchase";

    // Once a flow has ended, the offer can be bought again.
    SetGems(10);
    platform::task::Task<> later = processor_->OnBuyButtonClicked(GemOffer("gems_10", 10), {});
    ASSERT_EQ(confirms_.size(), 3U);
    confirms_[2].TrySetResult(true);
    EXPECT_EQ(giver_.given.size(), 2U);
}

TEST_F(PromotionsPurchaseProcessorTest, ARealMoneyPressStartsTheStorePurchaseOfTheOfferedContent) {
    promotions::PromotionViewData data;
    data.PromotionId = "gems_100";
    data.OfferId = "store.gems_100";
    data.PriceType = promotions::PriceType::Real;
    // Nothing waits for the flow; the test only looks at what reached the starter.
    processor_->OnBuyButtonClicked(data, {}).Forget();
    data.PromotionId = "unknown";
    processor_->OnBuyButtonClicked(data, {}).Forget();
    ASSERT_EQ(starter_.starts.size(), 1U) << "an offer without content starts nothing";
    EXPECT_EQ(starter_.starts[0].productId, "gems_100");
    // The press passes on the content offered at that moment. A later payout uses this id to find
    // what was bought, even if the promotion offers something else by then.
    EXPECT_EQ(starter_.starts[0].contentId, "gems_100");
    EXPECT_EQ(starter_.starts[0].definitionId, "store.gems_100");
    EXPECT_EQ(starter_.starts[0].payout.Processor, "Promotion");
    // Registered once, under the same name that the started purchase carries as its Processor.
    EXPECT_EQ(starter_.registered, std::vector<std::string>{"Promotion"});
}

}  // namespace
}  // namespace tobrins::shop
