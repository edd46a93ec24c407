/*
 * Drives the standard promotions controller through the life of an offer: a trigger arrives, the
 * offers are filtered and one is chosen, the limit on active parents is applied, and the offer
 * later closes by purchase, by timer or by displacement. A harness stands in for the surroundings,
 * with subjects for events, plain fields for player state and an in-memory record that most
 * assertions read directly. The controller is built on first use, so a test describes its offers
 * and seeds the record first and then fires triggers. Time moves by setting the clock field, and a
 * tick makes the controller act on it.
 */
#include "promotions/PromotionsController.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "platform/json/Json.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "promotions/PromotionControllerTestSupport.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionShaftAutomateInabilityTrigger.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::promotions {
namespace {

using common::PromotionTriggerType;
using platform::log::LogLevel;
using platform::reactive::Unit;
using test_support::Pair;
using B = PromotionVariantBehaviourTypeOnBuy;

// An arbitrary fixed instant. Timer durations are in the same unit and are added to it directly.
constexpr std::int64_t Start = 1'700'000'000;

// A standard controller over an in-memory record, on a fixed clock, with the trigger stream, the
// ticker and the balance reload as subjects. The campaigns named "fits" are the player's. Tables of
// cases make one each.
class StandardHarness {
public:
    // The time source is static and captures this, so the harness constructed last provides the
    // time for all code.
    StandardHarness() {
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    }
    // A copy would leave the time source and the controller's callbacks pointing at the original
    // object.
    StandardHarness(const StandardHarness&) = delete;
    StandardHarness& operator=(const StandardHarness&) = delete;
    // Disposes the controller while the subjects and records it uses still exist. It then clears
    // the shared time source, even if another harness had set its own before. A fixture that goes
    // on after a nested harness has ended must therefore install its clock again.
    virtual ~StandardHarness() {
        if (controller_) {
            controller_->Dispose();
        }
        common::ServerTime::SetCurrentUtcSource({});
    }

    // Builds the controller on the first call and returns the same one afterwards. The builder is
    // applied just that once, so offers have to be added before anything calls this, including
    // Fire and FireFor.
    PromotionsController& Controller() {
        if (!controller_) {
            builder_.Apply();
            controller_ = MakeController(promotions_);
            // The listeners are attached before Initialize so that what it raises is counted as
            // well: changes_ is already 1 when the first call returns.
            controller_->PromotionActivated().Subscribe(
                [this](const std::pair<std::string, std::string>& ids) { activated_.push_back(ids); });
            controller_->PromotionClosed().Subscribe(
                [this](const std::string& id) { closed_.push_back(id); });
            controller_->DataChanged().Subscribe([this] { ++changes_; });
            controller_->Initialize();
        }
        return *controller_;
    }

    // The record is a parameter so that the restart test can run a second controller over a
    // reloaded one. The caller has to subscribe, call Initialize and keep the record alive longer
    // than the controller.
    std::unique_ptr<PromotionsController> MakeController(userdata::IUserDataProxy<PromotionsData>& record) {
        return std::make_unique<PromotionsController>(
            [](const std::vector<std::string>& names) {
                // Answers true when the list contains "fits". The same predicate thus refuses an
                // offer that includes just "other" and one that excludes "fits".
                return std::find(names.begin(), names.end(), "fits") != names.end();
            },
            configs_, record, segmentation_,
            PromotionsController::Sources{
                triggers_.AsObservable(), seconds_.AsObservable(), balanceReloaded_.AsObservable(),
                [this] { ++migrations_; }, [this] { return level_; }, [this] { return zone_; },
                [] { return std::string("2.40.0"); }, [this] { return maxParents_; },
                [this](std::int32_t count) {
                    // Keeps the number of candidates of each draw, so a test can tell a draw that
                    // gave index 0 from no draw at all.
                    randomCounts_.push_back(count);
                    return randomPick_;
                }});
    }

    // Controller() comes first because a trigger sent before the controller exists would have no
    // subscriber and would be lost.
    void Fire(PromotionTriggerType type = PromotionTriggerType::Level) {
        Controller();
        triggers_.OnNext(Pair(type));
    }
    // A trigger that matches only the named promotion.
    void FireFor(const std::string& id, PromotionTriggerType type = PromotionTriggerType::Level) {
        Controller();
        triggers_.OnNext(
            Pair(type, [id](const PromotionParametersConfig& config) { return config.Id == id; }));
    }

    // Reads the stored state and not the controller's answers, so the assertions cover what would
    // be saved.
    const PromotionsData::ReadOnly& Record() const { return promotions_.ReadOnly(); }
    bool Active(const std::string& id) const { return Record().AllActiveStandardPromotions().contains(id); }
    // An empty result means that the offer has no closed entry. Tables can therefore compare it
    // directly with an optional expectation.
    std::optional<CloseReasonType> ClosedAs(const std::string& id) const {
        const auto& closed = Record().AllClosedStandardPromotions();
        const auto found = closed.find(id);
        return found == closed.end() ? std::nullopt : std::optional(found->second.CloseReason);
    }

    std::int64_t now_ = Start;
    std::int32_t level_ = 3;
    std::int32_t zone_ = 0;
    // Two is the limit the displacement tests count on; tests that need more parents side by side
    // raise it.
    std::int32_t maxParents_ = 2;
    std::int32_t randomPick_ = 0;
    std::vector<std::int32_t> randomCounts_;
    int migrations_ = 0;

    // The order of these members matters: the builder and the segmentation controller are
    // constructed from the configs and the segmentation record, which have to exist by then.
    PromotionModeConfigs configs_;
    test_support::ConfigBuilder builder_{configs_};
    userdata::DetachedUserDataProxy<PromotionsData> promotions_;
    userdata::DetachedUserDataProxy<PromotionSegmentationData> segmentationData_;
    // The criteria check accepts everything, so no offer is turned down here because of its
    // criteria.
    PromotionSegmentationController segmentation_{segmentationData_, configs_,
                                                  [](const CriteriaArray&) { return true; }};
    platform::reactive::Subject<PromotionTriggerPair> triggers_;
    platform::reactive::Subject<Unit> seconds_;
    platform::reactive::Subject<Unit> balanceReloaded_;

    std::vector<std::pair<std::string, std::string>> activated_;
    std::vector<std::string> closed_;
    int changes_ = 0;
    platform::log::ScopedLogCapture log_;

private:
    // Declared last and so destroyed first, before the configs, records and subjects it was given.
    std::unique_ptr<PromotionsController> controller_;
};

// The fixture is a harness itself. Tests with a table of cases create further harnesses beside it,
// so that no case inherits offers, records or events from the one before.
class PromotionsControllerTest : public ::testing::Test, public StandardHarness {};

TEST_F(PromotionsControllerTest, AMatchingTriggerActivatesThePromotionOnceAndLogsIt) {
    builder_.Add("offer_1").TimerDuration = 600;
    // Initialize alone runs one migration and announces one change, before any trigger.
    Controller();
    EXPECT_EQ(migrations_, 1);
    EXPECT_EQ(changes_, 1);

    Fire(PromotionTriggerType::Zone);
    EXPECT_TRUE(activated_.empty()) << "a pair of another type";

    Fire();
    ASSERT_EQ(activated_.size(), 1u);
    EXPECT_EQ(activated_[0], std::make_pair(std::string("offer_1"), std::string("offer_1_content")));
    const ActivePromotionData& entry = Record().AllActiveStandardPromotions().at("offer_1");
    EXPECT_EQ(entry.Id, "offer_1");
    EXPECT_EQ(entry.StartPromotionTimestamp, Start);
    // The end is the activation time plus the duration: Start + 600.
    EXPECT_EQ(entry.EndPromotionTimestamp, Start + 600);
    EXPECT_EQ(entry.Version, "2.40.0");
    // One change came from Initialize and one from the activation. The Zone trigger started
    // nothing and added none.
    EXPECT_EQ(changes_, 2);
    EXPECT_TRUE(
        log_.Contains(" Promotions> Promotion activated. Id: offer_1 Trigger: Level; Trigger Value: "
                      "FakeTrigger { }"));

    // An active offer is not offered again.
    Fire();
    EXPECT_EQ(activated_.size(), 1u);
}

TEST_F(PromotionsControllerTest, TheFilterRefusesWhatMayNotStart) {
    struct Case {
        const char* name;
        // Runs before the controller exists, so it can alter the offer's config, the config tables
        // or the saved record.
        std::function<void(PromotionParametersConfig&, StandardHarness&)> change;
    };
    const std::vector<Case> cases = {
        {"another platform", [](auto& c, auto&) { c.Platform = common::TobrinsPlatform::iOs; }},
        {"a kind with its own controller", [](auto& c, auto&) { c.Type = PromotionType::Chain; }},
        {"a campaign the player is not from", [](auto& c, auto&) { c.IncludedCampaigns = {"other"}; }},
        {"an excluded campaign the player is from", [](auto& c, auto&) { c.ExcludedCampaigns = {"fits"}; }},
        {"blocked", [](auto&, auto& t) { t.promotions_.ReadWrite().BlockedPromotions.insert("offer"); }},
        {"no content", [](auto&, auto& t) { t.configs_.PromotionContent.erase("offer"); }},
        {"closed after a real-money sale",
         [](auto&, auto& t) {
             // The entry is written straight into the record, as if the sale had happened in an
             // earlier session.
             t.promotions_.ReadWrite().AllClosedStandardPromotions.insert_or_assign(
                 "offer", ClosedPromotionData("offer", CloseReasonType::Bought, "2.40.0"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandardHarness fixture;
        c.change(fixture.builder_.Add("offer"), fixture);
        fixture.Fire();
        EXPECT_FALSE(fixture.Active("offer"));
        EXPECT_TRUE(fixture.activated_.empty());
    }

    // A closed offer paid with gems may be offered again; the fitting campaign passes.
    common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    builder_.Add("gems_offer", PriceType::Gems).IncludedCampaigns = {"fits"};
    promotions_.ReadWrite().AllClosedStandardPromotions.insert_or_assign(
        "gems_offer", ClosedPromotionData("gems_offer", CloseReasonType::TimerEnded, "2.40.0"));
    Fire();
    EXPECT_TRUE(Active("gems_offer"));
}

// A smaller number ranks higher. With a at 1 and b at 2 filling both places, a newcomer at 3 is
// refused. At 2 it is level with b and that already suffices to close b. At 1 it still closes b,
// the lowest of the active ones, and a stays.
TEST_F(PromotionsControllerTest, AtTheParentLimitAnOfferDisplacesOnlyWhatItOutranks) {
    struct Case {
        std::int32_t priority;
        bool activated;
    };
    for (const Case c : {Case{3, false}, Case{2, true}, Case{1, true}}) {
        SCOPED_TRACE(c.priority);
        StandardHarness t;
        t.builder_.Add("a").HighLevelPriority = 1;
        t.builder_.Add("b").HighLevelPriority = 2;
        t.builder_.Add("c").HighLevelPriority = c.priority;
        t.FireFor("a");
        t.FireFor("b");
        t.FireFor("c");
        EXPECT_EQ(t.Active("c"), c.activated);
        EXPECT_TRUE(t.Active("a"));
        EXPECT_EQ(t.Active("b"), !c.activated);
        EXPECT_EQ(t.ClosedAs("b"),
                  c.activated ? std::optional(CloseReasonType::MoreThanTwoActivePromotion) : std::nullopt);
    }
}

// The number at the end of the id is compared as a number. As text, "offer_3" would come after
// "offer_21" and would be the one to go.
TEST_F(PromotionsControllerTest, AmongEqualRanksTheLargestIdNumberIsDisplaced) {
    builder_.Add("offer_21");
    builder_.Add("offer_3");
    builder_.Add("offer_5");
    FireFor("offer_21");
    FireFor("offer_3");
    FireFor("offer_5");
    EXPECT_EQ(ClosedAs("offer_21"), CloseReasonType::MoreThanTwoActivePromotion);
    EXPECT_TRUE(Active("offer_3"));
    EXPECT_TRUE(Active("offer_5"));
    EXPECT_EQ(closed_, std::vector<std::string>{"offer_21"});
}

// Read as one, the limit leaves room for offer_1 while nothing is active. offer_2 then finds the
// single place taken and displaces it.
TEST_F(PromotionsControllerTest, ALimitBelowOneIsReportedOnceAndReadAsOne) {
    maxParents_ = 0;
    builder_.Add("offer_1");
    builder_.Add("offer_2");
    FireFor("offer_1");
    EXPECT_TRUE(Active("offer_1")) << "with no active parent the first offer still starts";
    FireFor("offer_2");
    EXPECT_TRUE(Active("offer_2"));
    EXPECT_EQ(ClosedAs("offer_1"), CloseReasonType::MoreThanTwoActivePromotion);
    // The limit stays at 0 through both triggers, yet one error is logged.
    EXPECT_EQ(log_.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log_.Contains("maxActivatedPromotions is 0", LogLevel::Error));
}

TEST_F(PromotionsControllerTest, AVariantBringsItsParentAndOnlyTheLargerIdNumberOfOneParentStays) {
    builder_.Add("p1");
    // Sold for gems, so that a closed variant may be offered again.
    builder_.Add("p1_v1", PriceType::Gems).ParentPromotionId = "p1";
    builder_.Add("p1_v2", PriceType::Gems).ParentPromotionId = "p1";

    // The trigger matches the variant alone; the parent starts because the variant needs it.
    FireFor("p1_v1");
    EXPECT_TRUE(Active("p1"));
    EXPECT_TRUE(Active("p1_v1"));
    // The parent is active in the record, but it is marked not to pop up, and the view list below
    // names the variant in its place.
    EXPECT_TRUE(Record().RequestNotShowingOnActivate().contains("p1"));
    EXPECT_EQ(Controller().AllActivePromotionsToView(), std::vector<std::string>{"p1_v1"});
    ASSERT_EQ(activated_.size(), 2u);
    // The parent is announced before its variant, so a listener that hears of the variant can
    // already find the parent.
    EXPECT_EQ(activated_[0].first, "p1");
    EXPECT_TRUE(log_.Contains("Id: p1_v1 Trigger: None; Trigger Value: "));

    // The parent is active already, so this concerns the variants alone: the larger number wins
    // and the older variant is closed with a reason of its own.
    FireFor("p1_v2");
    EXPECT_EQ(ClosedAs("p1_v1"), CloseReasonType::MoreThanOneActiveVariantForParentPromotion);
    EXPECT_TRUE(Active("p1_v2"));

    // In the other order the newcomer with the smaller number is refused.
    FireFor("p1_v1");
    EXPECT_FALSE(Active("p1_v1"));
    EXPECT_TRUE(Active("p1_v2"));
}

// The two cases are told apart by log level: a parent that is not in the config is an error, a
// parent that has been closed is a warning. In both the variant is dropped as well, and no
// activation is announced.
TEST_F(PromotionsControllerTest, AVariantOfAMissingOrClosedParentStartsNothing) {
    builder_.Add("lost_v1").ParentPromotionId = "lost";
    builder_.Add("p2");
    builder_.Add("p2_v1").ParentPromotionId = "p2";
    promotions_.ReadWrite().AllClosedStandardPromotions.insert_or_assign(
        "p2", ClosedPromotionData("p2", CloseReasonType::TimerEnded, "2.40.0"));

    FireFor("lost_v1");
    FireFor("p2_v1");
    EXPECT_TRUE(activated_.empty());
    EXPECT_TRUE(log_.Contains("Parent Promotion with id lost is not in config", LogLevel::Error));
    EXPECT_TRUE(log_.Contains("Parent Promotion with id p2 is already closed", LogLevel::Warning));
}

TEST_F(PromotionsControllerTest, AGemsOfferWaitsForTheOtherGemsOfferAndForRoom) {
    builder_.Add("gems_1", PriceType::Gems);
    builder_.Add("gems_2", PriceType::Gems);
    builder_.Add("real_1");
    builder_.Add("real_2");
    // Set well above the number of offers, so that the parent limit cannot be the reason for the
    // refusals below.
    maxParents_ = 5;
    FireFor("gems_1");
    FireFor("gems_2");
    EXPECT_FALSE(Active("gems_2")) << "another parent is sold for gems";

    // Closes the first gems offer and so removes the first obstacle. What refuses gems_2 next is
    // the two active real-money parents, although the limit of 5 would leave room.
    Controller().SetPromotionBought("gems_1");
    FireFor("real_1");
    FireFor("real_2");
    FireFor("gems_2");
    EXPECT_FALSE(Active("gems_2")) << "two parents are active";
}

TEST_F(PromotionsControllerTest, TheChoiceTakesRealMoneyFirstAndElseDrawsAmongTheCandidates) {
    builder_.Add("gems_a", PriceType::Gems);
    builder_.Add("real_b");
    builder_.Add("gems_c", PriceType::Gems);
    // This trigger matches all three offers at once, so the controller has to choose.
    Fire();
    EXPECT_TRUE(Active("real_b"));
    // With a single real-money candidate nothing is drawn, and the random sequence is left
    // untouched.
    EXPECT_TRUE(randomCounts_.empty());

    StandardHarness drawn;
    drawn.builder_.Add("gems_a", PriceType::Gems);
    drawn.builder_.Add("gems_c", PriceType::Gems);
    // Index 1 of the two candidates is gems_c, as the candidates keep the order in which they were
    // added.
    drawn.randomPick_ = 1;
    drawn.Fire();
    EXPECT_EQ(drawn.randomCounts_, std::vector<std::int32_t>{2});
    EXPECT_TRUE(drawn.Active("gems_c"));
    EXPECT_FALSE(drawn.Active("gems_a"));
}

TEST_F(PromotionsControllerTest, AnAutoPromotionStartsOncePerLevelAndKeepsTheRequiredCard) {
    auto& auto_offer =
        builder_.Add("card_offer", PriceType::Real, PromotionTriggerType::ShaftAutomateInability);
    auto_offer.TimerDuration = 60;
    // With this reward line, the card named by the trigger has to be remembered for the offer.
    builder_.AddLine("card_offer", config::UniversalRewardType::RequiredSpecificCard);
    const auto inability = [this](const std::string& card) {
        // Matches every config of its type: the ranges of an empty config hold 0 missing cards.
        triggers_.OnNext({PromotionTriggerType::ShaftAutomateInability,
                          std::make_shared<PromotionShaftAutomateInabilityTrigger>(
                              card, common::RarityType::Common, 0, 0, -1)});
    };
    // The lambda above sends to the subject directly, without the Fire helpers, so the controller
    // has to be created and subscribed by hand first.
    Controller();
    inability("drill_card");
    ASSERT_TRUE(Active("card_offer"));
    // The card id comes from the trigger, not from the config, and is stored under the id of the
    // offer.
    EXPECT_EQ(Record().AutoPromoData().RequiredSpecificCardData.at("card_offer"), "drill_card");

    inability("other_card");
    EXPECT_EQ(activated_.size(), 1u) << "one auto-promotion per level";

    // The offer is still active here. An ordinary offer would not be started again in that state,
    // but an auto-promotion on a new level is, and the new card replaces the stored one.
    level_ = 4;
    inability("other_card");
    EXPECT_EQ(activated_.size(), 2u) << "a new level allows the active auto-promotion again";
    EXPECT_EQ(Record().AutoPromoData().RequiredSpecificCardData.at("card_offer"), "other_card");
}

TEST_F(PromotionsControllerTest, TheTimerClosesExpiredOffersAndNeverThoseWithoutEnd) {
    builder_.Add("endless");
    builder_.Add("timed").TimerDuration = 10;
    FireFor("endless");
    FireFor("timed");
    ASSERT_TRUE(Active("endless"));
    ASSERT_TRUE(Active("timed"));

    // The end itself still belongs to the offer: with a duration of 10 it is open at Start + 10
    // and closes at the tick at Start + 11.
    now_ = Start + 10;
    seconds_.OnNext();
    EXPECT_TRUE(Active("timed")) << "ends after its last second";

    now_ = Start + 11;
    seconds_.OnNext();
    EXPECT_EQ(ClosedAs("timed"), CloseReasonType::TimerEnded);
    // The closing time is the time of the tick that noticed the expiry, not the planned end at
    // Start + 10.
    EXPECT_EQ(Record().AllClosedStandardPromotions().at("timed").ClosePromotionTimestamp, Start + 11);
    EXPECT_EQ(closed_, std::vector<std::string>{"timed"});
    EXPECT_TRUE(log_.Contains("Promotions> Promotion closed. Id: timed; Reason: TimerEnded"));

    // The offer without a duration outlasts even a jump this large, so its missing end is not
    // taken for a time in the past.
    now_ = Start + 1'000'000;
    seconds_.OnNext();
    EXPECT_TRUE(Active("endless"));
}

TEST_F(PromotionsControllerTest, BuyingClosesWhatTheVariantBehaviourNames) {
    struct Case {
        B behaviour;
        bool buyVariant;
        // The expected close reasons of the two offers after the purchase; an empty one means that
        // the offer stays active.
        std::optional<CloseReasonType> parent;
        std::optional<CloseReasonType> variant;
    };
    // Normal closes the other offer in both directions and None in neither. The two remaining
    // behaviours each work one way: under ThisCloseParentOnBuy, buying the variant closes the
    // parent as VariantBought, while buying the parent leaves the variant open.
    const std::vector<Case> cases = {
        {B::Normal, false, CloseReasonType::Bought, CloseReasonType::ParentBought},
        {B::Normal, true, CloseReasonType::VariantBought, CloseReasonType::Bought},
        {B::ThisCloseParentOnBuy, false, CloseReasonType::Bought, std::nullopt},
        {B::ThisCloseParentOnBuy, true, CloseReasonType::VariantBought, CloseReasonType::Bought},
        {B::ParentCloseThisOnBuy, false, CloseReasonType::Bought, CloseReasonType::ParentBought},
        {B::ParentCloseThisOnBuy, true, std::nullopt, CloseReasonType::Bought},
        {B::None, false, CloseReasonType::Bought, std::nullopt},
        {B::None, true, std::nullopt, CloseReasonType::Bought},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.behaviour) << (c.buyVariant ? " variant" : " parent"));
        StandardHarness t;
        t.builder_.Add("p1");
        auto& variant = t.builder_.Add("p1_v1");
        variant.ParentPromotionId = "p1";
        variant.VariantBehaviour = c.behaviour;
        // Starting the variant brings in its parent, so both are active before one of them is
        // bought.
        t.FireFor("p1_v1");
        t.Controller().SetPromotionBought(c.buyVariant ? "p1_v1" : "p1");
        EXPECT_EQ(t.ClosedAs("p1"), c.parent);
        EXPECT_EQ(t.ClosedAs("p1_v1"), c.variant);
        EXPECT_EQ(t.Active("p1"), !c.parent.has_value());
        EXPECT_EQ(t.Active("p1_v1"), !c.variant.has_value());
    }
}

TEST_F(PromotionsControllerTest, BoughtSubscriptionsStayInTheShopAndBannersFindTheirOffers) {
    builder_.Add("vip_1").Type = PromotionType::Subscription;
    builder_.Add("temp_1");
    builder_.AddLine("temp_1", config::UniversalRewardType::TemporaryNoAds);
    builder_.Add("noads_1");
    builder_.AddLine("noads_1", config::UniversalRewardType::NoAds);
    builder_.Add("hud_1").IconName = "icon";
    // All four offers are parents and have to be active together, which the default limit of 2
    // would prevent.
    maxParents_ = 5;
    for (const char* id : {"vip_1", "temp_1", "noads_1", "hud_1"}) {
        FireFor(id);
    }

    // Receives the id from each query in turn, so it has to be checked before the next call
    // overwrites it.
    std::string id;
    EXPECT_TRUE(Controller().TryGetActiveSubscriptionForBannersView(id));
    EXPECT_EQ(id, "vip_1");
    EXPECT_TRUE(Controller().TryGetActiveTemporaryNoAdsForBannersView(id));
    EXPECT_EQ(id, "temp_1");
    EXPECT_TRUE(Controller().TryGetActivePermanentNoAdsForBannersView(id));
    EXPECT_EQ(id, "noads_1");
    // Of the four active offers just the one with an icon name appears here.
    const auto hud = Controller().AllPromotionsToHudView();
    ASSERT_EQ(hud.size(), 1u);
    EXPECT_TRUE(hud.contains("hud_1"));
    EXPECT_TRUE(Controller().IsActiveSpecialOrStandardPromotion("hud_1"));

    Controller().SetPromotionBought("vip_1");
    Controller().SetPromotionBought("temp_1");
    const auto shop = Controller().AllPromotionsToShopView();
    // The bought subscription is still listed, behind the offers that are active, whereas the
    // bought temp_1 is gone.
    EXPECT_EQ(shop, (std::vector<std::string>{"noads_1", "hud_1", "vip_1"}));
}

TEST_F(PromotionsControllerTest, AResumedPromotionStartsAgainWithoutTheFilter) {
    builder_.Add("offer_1").TimerDuration = 10;
    builder_.Add("p2");
    builder_.Add("p2_v1").ParentPromotionId = "p2";
    FireFor("offer_1");
    Controller().SetPromotionBought("offer_1");
    // The filter would refuse an offer in this state, sold for real money, so its return below
    // shows that resuming goes round the filter.
    ASSERT_EQ(ClosedAs("offer_1"), CloseReasonType::Bought);

    now_ = Start + 100;
    Controller().ResumePromotion("offer_1");
    EXPECT_FALSE(ClosedAs("offer_1").has_value());
    // The timer starts afresh from the moment of resuming: Start + 100 + 10, not the old end at
    // Start + 10.
    EXPECT_EQ(Record().AllActiveStandardPromotions().at("offer_1").EndPromotionTimestamp, Start + 110);

    // Resuming a variant that has never run brings in its parent, just as a trigger does.
    Controller().ResumePromotion("p2_v1");
    EXPECT_TRUE(Active("p2"));
    EXPECT_TRUE(Active("p2_v1"));

    // An id that is not in the config is passed over without leaving an active entry.
    Controller().ResumePromotion("unknown");
    EXPECT_FALSE(Active("unknown"));
}

TEST_F(PromotionsControllerTest, ARestartKeepsTheRecordsAndGoesOnFromThem) {
    builder_.Add("real_1").TimerDuration = 50;
    builder_.Add("real_2");
    FireFor("real_1");
    FireFor("real_2");
    Controller().SetPromotionBought("real_2");

    // The saved form, read back into the next scene's record.
    const auto& settings = promotions_.ReadWrite().SerializerSettings();
    // Writing and reading use the record's own serializer settings; with different ones the two
    // sides might not agree on the format.
    const std::string saved = platform::json::ToJson(promotions_.ReadWrite(), settings);
    auto loaded = platform::json::FromJson<PromotionsData>(saved, settings);
    ASSERT_TRUE(loaded.has_value());
    userdata::DetachedUserDataProxy<PromotionsData> next;
    next.SetReadWrite(std::move(*loaded));
    // Both controllers listen to the same subjects, so the old one is stopped before the new one
    // starts. The harness destructor disposes it again, so a second Dispose has to be harmless.
    Controller().Dispose();
    auto restarted = MakeController(next);
    std::vector<std::string> activated;
    // Subscribed before Initialize, so an offer wrongly started again during the restart would
    // show up too.
    restarted->PromotionActivated().Subscribe(
        [&](const std::pair<std::string, std::string>& ids) { activated.push_back(ids.first); });
    restarted->Initialize();

    // Sent to the subject directly because Fire and Record still belong to the old controller and
    // its record. The assertions below therefore read next.
    triggers_.OnNext(Pair(PromotionTriggerType::Level));
    EXPECT_TRUE(activated.empty()) << "one offer is active, the other sold for real money";
    EXPECT_EQ(next.ReadOnly().AllActiveStandardPromotions().at("real_1").EndPromotionTimestamp, Start + 50);

    // The end at Start + 50 comes from the saved record, so the restarted timer closes the offer
    // one unit later without having activated it itself.
    now_ = Start + 51;
    seconds_.OnNext();
    EXPECT_FALSE(next.ReadOnly().AllActiveStandardPromotions().contains("real_1"));
    EXPECT_EQ(next.ReadOnly().AllClosedStandardPromotions().at("real_1").CloseReason,
              CloseReasonType::TimerEnded);
    // Stopped here, while the list its subscriber writes to still exists.
    restarted->Dispose();
}

TEST_F(PromotionsControllerTest, ABalanceReloadMigratesAgainAndSaysTheDataChanged) {
    builder_.Add("level");
    Controller();
    EXPECT_EQ(migrations_, 1);

    // Remembers the count so that the check covers the reload alone and not the changes raised on
    // the way here.
    const int changes = changes_;
    balanceReloaded_.OnNext();
    EXPECT_EQ(migrations_, 2);
    EXPECT_EQ(changes_, changes + 1);
}

TEST_F(PromotionsControllerTest, TheAnalyticsQueryNamesTheOfferWithoutActivatingIt) {
    builder_.Add("offer_1");
    Controller();
    std::optional<PromotionParametersConfig> promotion;
    EXPECT_TRUE(Controller().TryGetPromotionForAnalytics(PromotionTriggerType::Level,
                                                         test_support::FakeTrigger{}, promotion));
    ASSERT_TRUE(promotion.has_value());
    EXPECT_EQ(promotion->Id, "offer_1");
    // The query answers from the same offers as an activation but leaves the record as it was.
    EXPECT_FALSE(Active("offer_1"));
    EXPECT_FALSE(Controller().TryGetPromotionForAnalytics(PromotionTriggerType::Zone,
                                                          test_support::FakeTrigger{}, promotion));
}

TEST_F(PromotionsControllerTest, TheAnalyticsQueryDrawsNothingWhereTheActivationDraws) {
    builder_.Add("gems_a", PriceType::Gems);
    builder_.Add("gems_c", PriceType::Gems);
    // A draw with this index would name gems_c, so the answer gems_a below shows that the query
    // took the first candidate without drawing.
    randomPick_ = 1;
    std::optional<PromotionParametersConfig> promotion;
    for (int ask = 0; ask < 3; ++ask) {
        EXPECT_TRUE(Controller().TryGetPromotionForAnalytics(PromotionTriggerType::Level,
                                                             test_support::FakeTrigger{}, promotion));
        ASSERT_TRUE(promotion.has_value());
        EXPECT_EQ(promotion->Id, "gems_a") << "the first of the equal candidates, every time";
    }
    EXPECT_TRUE(randomCounts_.empty()) << "the game's random sequence is where it was";

    // The real activation does draw and takes gems_c. The offer named by the query can therefore
    // differ from the one that starts when several candidates are equal.
    Fire();
    EXPECT_EQ(randomCounts_, std::vector<std::int32_t>{2});
    EXPECT_TRUE(Active("gems_c"));
}

}  // namespace
}  // namespace tobrins::promotions
