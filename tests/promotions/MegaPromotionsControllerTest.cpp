/*
 * Runs mega promotions, groups of offers with a line of bonus rewards, from start to close on a
 * clock the tests set by hand. A harness feeds the controller through subjects for seconds,
 * triggers, purchases and config reloads, and records what it announces. Trigger emissions start
 * promotions; ticks open rewards and close promotions; purchases and claims change the saved slots
 * in between. The checks read the saved record as well as the recorded events. A second fixture
 * puts the view service on top of the same controller, and further tests cover the info provider,
 * the close confirmation and default-built objects.
 */
#include "promotions/MegaPromotionsController.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "platform/task/TaskCompletionSource.h"
#include "promotions/IMegaPromotionTrigger.h"
#include "promotions/MegaPromotionCloseConfirmation.h"
#include "promotions/MegaPromotionConfig.h"
#include "promotions/MegaPromotionsInfoProvider.h"
#include "promotions/MegaPromotionsViewService.h"
#include "promotions/PromotionControllerTestSupport.h"
#include "promotions/PromotionSegmentationController.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::promotions {
namespace {

using common::PromotionTriggerType;
using platform::log::LogLevel;
using platform::reactive::Unit;
using State = MegaPromotionRewardState;

constexpr std::int64_t MegaStart = 1'700'000'000;
constexpr std::int64_t MegaEnd = MegaStart + 10'000;

// Matches every mega config whose window holds now, whatever the level.
class FakeMegaTrigger final : public IMegaPromotionTrigger {
public:
    // The start second belongs to the window, the end second does not. The shared clock is read on
    // each call, so the answer follows the harness's time.
    bool IsTriggered(const MegaPromotionConfig& config) const override {
        const std::int64_t now = common::ServerTime::CurrentUtc();
        return config.StartTimestamp <= now && now < config.EndTimestamp;
    }
    void SetLevel(std::int32_t) override {}
    // This text is part of the activation message that a test looks for in the log.
    std::string ToString() const override { return "FakeMegaTrigger { }"; }
};

// A mega controller over an in-memory record on a fixed clock, with the group's offers as
// standard promotions. Popups are open while `popups_` holds an unfinished source.
class MegaHarness {
public:
    // The source captures this and reads now_ each time, so assigning now_ is enough to move the
    // clock.
    MegaHarness() {
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    }
    // The clock source and the controller's callbacks point to this very object; a copy would
    // leave them reading the original's members.
    MegaHarness(const MegaHarness&) = delete;
    MegaHarness& operator=(const MegaHarness&) = delete;
    // The controller goes before the subjects and configs it works on. The global clock source is
    // released last, since it would otherwise keep pointing to a destroyed harness.
    virtual ~MegaHarness() {
        controller_.reset();
        common::ServerTime::SetCurrentUtcSource({});
    }

    // A mega promotion of the offers, with bonus rewards taking these times.
    void AddMega(const std::string& id, const std::vector<std::string>& offers,
                 std::initializer_list<std::int64_t> timesToNext, bool withRewards = true) {
        MegaPromotionConfig config;
        config.Id = id;
        config.StartTimestamp = MegaStart;
        config.EndTimestamp = MegaEnd;
        config.Promotions = offers;
        configs_.MegaPromotions.insert_or_assign(id, config);
        for (const std::string& offer : offers) {
            builder_.Add(offer);
        }
        // Leaves the promotion without an entry for rewards, which differs from an entry with an
        // empty list.
        if (!withRewards) {
            return;
        }
        MegaPromotionBonusRewardsConfig rewards;
        // Amounts count up from 1, so a paid amount tells which reward it came from: index 1 pays
        // "2".
        std::int64_t amount = 1;
        for (const std::int64_t time : timesToNext) {
            MegaPromotionBonusRewardConfig reward;
            reward.Amount = std::to_string(amount++);
            reward.TimeToNextReward = time;
            rewards.push_back(reward);
        }
        configs_.MegaPromotionBonusRewards.insert_or_assign(id, rewards);
    }

    // Built on first use, so a test can fill configs and open popups beforehand. The recorders
    // subscribe before Initialize, so announcements made during it are caught too.
    MegaPromotionsController& Controller() {
        if (!controller_) {
            builder_.Apply();
            controller_ = std::make_unique<MegaPromotionsController>(
                configs_, promotions_, segmentation_,
                MegaPromotionsController::Sources{
                    seconds_.AsObservable(), triggers_.AsObservable(), standardClosed_.AsObservable(),
                    specialClosed_.AsObservable(), balanceReloaded_.AsObservable(),
                    [this] {
                        // Without a source the task is already finished, so the controller need
                        // not wait.
                        return popups_.has_value() ? popups_->Task() : platform::task::Task<>::FromResult();
                    },
                    [] { return std::string("2.40.0"); }, [] { return false; }});
            controller_->MegaPromotionActivated().Subscribe(
                [this](const std::string& id) { activated_.push_back(id); });
            controller_->MegaPromotionClosed().Subscribe(
                [this](const std::string& id) { closed_.push_back(id); });
            controller_->BonusRewardClaimed().Subscribe(
                [this](const BonusRewardEvent& event) { claimed_.push_back(event); });
            controller_->AllBonusRewardClaimed().Subscribe(
                [this](const std::vector<BonusRewardEvent>& events) { claimedTogether_.push_back(events); });
            controller_->Initialize();
        }
        return *controller_;
    }

    // The controller is built first because a subject delivers an emission only to those already
    // subscribed.
    void Fire() {
        Controller();
        triggers_.OnNext({PromotionTriggerType::Time, std::make_shared<FakeMegaTrigger>()});
    }
    // Time is set before the second is sent, so the controller's check sees the new time. A single
    // tick may jump over any number of seconds.
    void Tick(std::int64_t at) {
        now_ = at;
        Controller();
        seconds_.OnNext();
    }
    // The purchase processor closes a bought standard offer, and the controller hears of it.
    void Buy(const std::string& offer) {
        // The closed entry is written before the event, which carries just the offer's id; whoever
        // hears it finds the purchase in the record.
        promotions_.ReadWrite().AllClosedStandardPromotions.insert_or_assign(
            offer, ClosedPromotionData(offer, CloseReasonType::Bought, "2.40.0"));
        standardClosed_.OnNext(offer);
    }
    // Special offers have their own closed map and their own stream.
    void BuySpecial(const std::string& offer) {
        promotions_.ReadWrite().ClosedSpecialPromotions.insert_or_assign(
            offer, ClosedPromotionData(offer, CloseReasonType::Bought, "2.40.0"));
        specialClosed_.OnNext(offer);
    }

    // Throws when the id has no slots, so it is for promotions that are active.
    std::vector<State> States(const std::string& id) const {
        std::vector<State> states;
        for (const MegaPromotionRewardData& slot :
             promotions_.ReadOnly().ActiveMegaPromotionsRewardData().at(id)) {
            states.push_back(slot.State);
        }
        return states;
    }
    bool Active(const std::string& id) const {
        return promotions_.ReadOnly().ActiveMegaPromotions().contains(id);
    }
    // An empty result means that no close was recorded, which is also the case for a promotion
    // that was dropped for lack of config.
    std::optional<CloseReasonType> ClosedAs(const std::string& id) const {
        const auto& closed = promotions_.ReadOnly().ClosedMegaPromotions();
        const auto entry = closed.find(id);
        return entry == closed.end() ? std::nullopt : std::optional(entry->second.CloseReason);
    }

    std::int64_t now_ = MegaStart;
    PromotionModeConfigs configs_;
    test_support::ConfigBuilder builder_{configs_};
    userdata::DetachedUserDataProxy<PromotionsData> promotions_;
    userdata::DetachedUserDataProxy<PromotionSegmentationData> segmentationData_;
    // Accepts all criteria, so a start in these tests cannot fail on the player's segment.
    PromotionSegmentationController segmentation_{segmentationData_, configs_,
                                                  [](const CriteriaArray&) { return true; }};
    platform::reactive::Subject<Unit> seconds_;
    platform::reactive::Subject<MegaPromotionTriggerPair> triggers_;
    platform::reactive::Subject<std::string> standardClosed_;
    platform::reactive::Subject<std::string> specialClosed_;
    platform::reactive::Subject<Unit> balanceReloaded_;
    std::optional<platform::task::TaskCompletionSource<>> popups_;

    std::vector<std::string> activated_;
    std::vector<std::string> closed_;
    std::vector<BonusRewardEvent> claimed_;
    std::vector<std::vector<BonusRewardEvent>> claimedTogether_;
    platform::log::ScopedLogCapture log_;

private:
    // Declared after what it works on, so it is also destroyed before it.
    std::unique_ptr<MegaPromotionsController> controller_;
};

class MegaPromotionsControllerTest : public ::testing::Test, public MegaHarness {};

TEST_F(MegaPromotionsControllerTest, AStartWritesTheEntryAndTheFirstSlotsAndIsAnnouncedOncePopupsClose) {
    AddMega("mega_a", {"offer_1", "offer_2"}, {0, 60, 60});
    AddMega("mega_b", {"offer_3"}, {0});
    popups_.emplace();
    Fire();
    ASSERT_TRUE(Active("mega_a"));
    EXPECT_FALSE(Active("mega_b")) << "one start per emission, the first fitting in file order";
    const ActivePromotionData& entry = promotions_.ReadOnly().ActiveMegaPromotions().at("mega_a");
    EXPECT_EQ(entry.StartPromotionTimestamp, MegaStart);
    EXPECT_EQ(entry.EndPromotionTimestamp, MegaEnd);
    EXPECT_EQ(entry.Version, "2.40.0");
    // The first reward takes no time and is open at once, the second counts its 60 seconds, and
    // the third waits for its turn.
    EXPECT_EQ(States("mega_a"), (std::vector{State::Open, State::Opening, State::Closed}));
    // The entry and slots are saved at once; just the announcement waits for the popups.
    EXPECT_TRUE(activated_.empty());

    // The source is moved out and popups_ emptied before completion, because the waiting code runs
    // inside TrySetResult and must find no popups open by then.
    auto popups = std::move(*popups_);
    popups_.reset();
    popups.TrySetResult();
    EXPECT_EQ(activated_, std::vector<std::string>{"mega_a"});
    EXPECT_TRUE(
        log_.Contains("Promotion activated. Id: mega_a; Trigger: Time; Trigger Value: FakeMegaTrigger { }"));

    // mega_a is already active, so this emission moves on to mega_b. With no popups open it is
    // announced right away.
    Fire();
    EXPECT_EQ(activated_, (std::vector<std::string>{"mega_a", "mega_b"}));

    // One that closes while the popups are open is not announced.
    AddMega("mega_c", {"offer_4"}, {0});
    // An end five seconds after the start lets the tick at second 6 close this promotion while its
    // announcement is still waiting.
    configs_.MegaPromotions.at("mega_c").EndTimestamp = MegaStart + 5;
    popups_.emplace();
    Fire();
    ASSERT_TRUE(Active("mega_c"));
    Tick(MegaStart + 6);
    ASSERT_EQ(ClosedAs("mega_c"), CloseReasonType::TimerEnded);
    auto later = std::move(*popups_);
    popups_.reset();
    later.TrySetResult();
    EXPECT_EQ(activated_.size(), 2U);
    EXPECT_EQ(Controller().ActiveMegaPromotions().size(), 2U);
    EXPECT_TRUE(Controller().IsActiveMegaPromotion("mega_b"));
}

TEST_F(MegaPromotionsControllerTest, NothingStartsWithoutBonusRewardsOrWithAGroupOfferWithoutContent) {
    AddMega("no_rewards", {"offer_1"}, {}, false);
    Fire();
    EXPECT_FALSE(Active("no_rewards"));
    EXPECT_TRUE(log_.Contains("MegaPromotions has no bonus reward. Check MegaPromotionsBonusRewardsConfig",
                              LogLevel::Error));

    // With the first promotion gone, the next emission can pick only the new one.
    configs_.MegaPromotions.clear();
    AddMega("no_content", {"offer_1", "missing"}, {0});
    // One offer without content holds back the whole group, including offer_1.
    configs_.PromotionContent.erase("missing");
    Fire();
    EXPECT_FALSE(Active("no_content"));
    EXPECT_TRUE(log_.Contains("MegaPromotions> Promotion with id missing has no content", LogLevel::Error));
    EXPECT_TRUE(segmentationData_.ReadOnly().IssuedContent().empty()) << "no content is issued";
}

TEST_F(MegaPromotionsControllerTest, AClaimPaysTheRewardAtItsIndexAndRestartsThePausedLine) {
    AddMega("mega", {"offer_1"}, {0, 60, 60});
    Fire();
    // The 60 seconds have run out and the second slot is open. The third does not begin counting
    // by itself; it waits until the second is claimed.
    Tick(MegaStart + 61);
    ASSERT_EQ(States("mega"), (std::vector{State::Open, State::Open, State::Closed}));

    // Claiming late shows where the next countdown begins: at the claim, 500 + 60 = 560, and not
    // at second 60 when the slot opened.
    now_ = MegaStart + 500;
    Controller().ClaimBonusReward("mega", 1);
    ASSERT_EQ(claimed_.size(), 1U);
    EXPECT_EQ(claimed_[0].PromoId, "mega");
    EXPECT_EQ(claimed_[0].Index, 1);
    EXPECT_EQ(claimed_[0].Reward.Amount, "2");
    EXPECT_EQ(States("mega"), (std::vector{State::Open, State::Claimed, State::Opening}));
    EXPECT_EQ(promotions_.ReadOnly().ActiveMegaPromotionsRewardData().at("mega")[2].OpenEndTime,
              MegaStart + 560);

    // Claims that find nothing to pay do nothing.
    Controller().ClaimBonusReward("mega", 1);
    Controller().ClaimBonusReward("mega", 2);
    Controller().ClaimBonusReward("mega", 7);
    Controller().ClaimBonusReward("mega", -1);
    Controller().ClaimBonusReward("other", 0);
    EXPECT_EQ(claimed_.size(), 1U);
}

TEST_F(MegaPromotionsControllerTest, AClaimWhoseRewardVanishedFromTheConfigLeavesTheSlotOpen) {
    AddMega("mega", {"offer_1"}, {0, 60});
    Fire();
    // The config loses the mega promotion itself while the slots are still there.
    const MegaPromotionConfig kept = configs_.MegaPromotions.at("mega");
    configs_.MegaPromotions.clear();
    Controller().ClaimBonusReward("mega", 0);
    EXPECT_TRUE(claimed_.empty());
    EXPECT_TRUE(log_.Contains("MegaPromotion> Something wrong. Cannot find reward for mega with index 0",
                              LogLevel::Error));
    // The slot must not be marked as claimed before its reward is found, or the player would lose
    // it. Being still open, it can be claimed once the config is back.
    EXPECT_EQ(States("mega")[0], State::Open);

    configs_.MegaPromotions.insert_or_assign("mega", kept);
    Controller().ClaimBonusReward("mega", 0);
    EXPECT_EQ(claimed_.size(), 1U);
    EXPECT_EQ(States("mega")[0], State::Claimed);
}

TEST_F(MegaPromotionsControllerTest, BuyingTheWholeGroupOpensEveryRewardAndClaimingThemAllClosesIt) {
    AddMega("mega", {"offer_1", "offer_2"}, {0, 60, 60});
    Fire();
    // Part of the group changes nothing: the countdown goes on and the third slot stays closed.
    Buy("offer_1");
    EXPECT_EQ(States("mega"), (std::vector{State::Open, State::Opening, State::Closed}));
    // The last missing purchase opens the counting slot and the closed one alike, with no time
    // having passed.
    Buy("offer_2");
    EXPECT_EQ(States("mega"), (std::vector{State::Open, State::Open, State::Open}));

    for (std::int32_t index = 0; index < 3; ++index) {
        Controller().ClaimBonusReward("mega", index);
    }
    EXPECT_EQ(claimed_.size(), 3U);
    // The window has almost its whole length left, so the close at this tick comes from the
    // purchases and claims and not from the timer.
    Tick(MegaStart + 1);
    EXPECT_EQ(ClosedAs("mega"), CloseReasonType::AllPromotionsBoughtAndClaimed);
    EXPECT_EQ(closed_, std::vector<std::string>{"mega"});
    // The slots are removed together with the active entry.
    EXPECT_FALSE(promotions_.ReadOnly().ActiveMegaPromotionsRewardData().contains("mega"));

    Fire();
    EXPECT_FALSE(Active("mega")) << "a closed mega promotion never starts again";

    // A group without offers is never taken for bought.
    AddMega("empty", {}, {0, 60});
    Fire();
    ASSERT_TRUE(Active("empty"));
    // For an empty group "every offer is bought" would hold trivially, so a purchase from
    // elsewhere must not open the waiting slot.
    Buy("offer_9");
    EXPECT_EQ(States("empty"), (std::vector{State::Open, State::Opening}));
}

TEST_F(MegaPromotionsControllerTest, TheEndClaimsTheOpenRewardsOfABoughtGroupAndClosesTheOthersByTimer) {
    AddMega("bought", {"offer_1"}, {0, 60, 60});
    AddMega("unbought", {"offer_2"}, {0, 60});
    AddMega("with_special", {"offer_3", "special_1"}, {0});
    // Each emission starts one promotion, so three are needed for three.
    Fire();
    Fire();
    Fire();
    // Buying its single offer opens all three slots. After the claim of index 0, indexes 1 and 2
    // are still open when the window ends.
    Buy("offer_1");
    Controller().ClaimBonusReward("bought", 0);
    Buy("offer_3");
    BuySpecial("special_1");
    EXPECT_EQ(States("with_special"), std::vector{State::Open})
        << "a bought special offer counts for opening";

    // One second past the end, a single tick closes all three promotions, each with its own
    // reason.
    Tick(MegaEnd + 1);
    EXPECT_EQ(ClosedAs("bought"), CloseReasonType::AllPromotionsBoughtAndTimerEnded);
    EXPECT_EQ(ClosedAs("unbought"), CloseReasonType::TimerEnded);
    EXPECT_EQ(ClosedAs("with_special"), CloseReasonType::TimerEnded) << "but not for the end";
    // Rewards claimed by the close arrive as one list in slot order, from the bought group alone;
    // the open rewards of the other two are not paid.
    ASSERT_EQ(claimedTogether_.size(), 1U);
    ASSERT_EQ(claimedTogether_[0].size(), 2U);
    EXPECT_EQ(claimedTogether_[0][0].Index, 1);
    EXPECT_EQ(claimedTogether_[0][1].Index, 2);
    EXPECT_TRUE(log_.Contains("Promotion closed. Id: bought; Reason: AllPromotionsBoughtAndTimerEnded"));
}

TEST_F(MegaPromotionsControllerTest, ASavedMegaPromotionWithoutConfigIsDroppedAndMayStartAgain) {
    AddMega("mega", {"offer_1"}, {0, 60});
    Fire();
    const MegaPromotionBonusRewardsConfig rewards = configs_.MegaPromotionBonusRewards.at("mega");
    // Only the rewards are taken away; the promotion's own config stays, and that is already
    // enough to count as having no config.
    configs_.MegaPromotionBonusRewards.clear();
    EXPECT_TRUE(Controller().ActiveMegaPromotions().empty()) << "hidden at once";
    // Hiding it needs no event, but the saved entry is removed when the balance is reloaded.
    balanceReloaded_.OnNext();
    EXPECT_FALSE(Active("mega"));
    // Dropping writes no closed record, although the closed stream reports it. A closed record
    // would keep the promotion from starting again once its rewards are back.
    EXPECT_FALSE(ClosedAs("mega").has_value());
    EXPECT_EQ(closed_, std::vector<std::string>{"mega"});
    EXPECT_TRUE(
        log_.Contains("will be deleted from active mega promotions, cause has no config", LogLevel::Warning));

    configs_.MegaPromotionBonusRewards.insert_or_assign("mega", rewards);
    Fire();
    EXPECT_TRUE(Active("mega"));
}

TEST_F(MegaPromotionsControllerTest, TheInfoProviderListsTheGroupOffersStillOnSale) {
    AddMega("mega", {"offer_1", "offer_2", "offer_3"}, {0});
    configs_.MegaPromotions.at("mega").BackgroundSpriteName = "mega_bg";
    // The provider works from configs and saved data. No controller is built in this test, so the
    // event sent by Buy has no listener and the answer rests on the closed entries alone.
    const MegaPromotionsInfoProvider info(configs_, promotions_);
    Buy("offer_2");
    // Any close reason takes an offer off sale.
    promotions_.ReadWrite().AllClosedStandardPromotions.insert_or_assign(
        "offer_3", ClosedPromotionData("offer_3", CloseReasonType::TimerEnded, "2.40.0"));
    EXPECT_EQ(info.GetPromotions("mega"), std::vector<std::string>{"offer_1"});
    EXPECT_EQ(info.GetBackgroundSpriteName("mega"), "mega_bg");
    // An unknown id gives empty results and no failure.
    EXPECT_TRUE(info.GetPromotions("unknown").empty());
    EXPECT_EQ(info.GetBackgroundSpriteName("unknown"), "");
}

// The view service over the harness's controller; popups opened are listed.
class MegaPromotionsViewServiceTest : public MegaPromotionsControllerTest {
protected:
    // Creates the controller first, then the service on top of it. The recorder of BeforeShow
    // subscribes before Initialize, so an automatic opening during it would be recorded too.
    MegaPromotionsViewService& Service() {
        if (!service_) {
            Controller();
            service_ = std::make_unique<MegaPromotionsViewService>(
                Controller(), configs_, promotions_, info_,
                MegaPromotionsViewService::Sources{levelLoaded_.AsObservable(), popupHiding_.AsObservable(),
                                                   [this] {
                                                       return popups_.has_value()
                                                                  ? popups_->Task()
                                                                  : platform::task::Task<>::FromResult();
                                                   },
                                                   [this](const std::string& id) { opened_.push_back(id); }});
            service_->BeforeShow().Subscribe(
                [this](const MegaPromotionOpenEvent& event) { events_.push_back(event); });
            service_->Initialize();
        }
        return *service_;
    }

    MegaPromotionsInfoProvider info_{configs_, promotions_};
    platform::reactive::Subject<Unit> levelLoaded_;
    platform::reactive::Subject<std::string> popupHiding_;
    std::vector<std::string> opened_;
    std::vector<MegaPromotionOpenEvent> events_;
    // Members of this class are destroyed before the harness base, so the service goes while the
    // controller it refers to still exists.
    std::unique_ptr<MegaPromotionsViewService> service_;
};

TEST_F(MegaPromotionsViewServiceTest, AStartOpensThePopupAndALevelLoadReopensItOnlyAfterThePause) {
    AddMega("mega", {"offer_1", "offer_2"}, {0, 60});
    configs_.MegaPromotions.at("mega").TimeBeforeNextAutoShow = 100;
    // The service has to be listening before the start, since the popup opens on the controller's
    // announcement.
    Service();
    Fire();
    EXPECT_EQ(opened_, std::vector<std::string>{"mega"});
    ASSERT_EQ(events_.size(), 1U);
    EXPECT_EQ(events_[0],
              (MegaPromotionOpenEvent{"mega", {"offer_1", "offer_2"}, MegaPromotionOpenSource::Auto}));

    // Never closed: a level load does not reopen it.
    levelLoaded_.OnNext();
    // No close time is saved yet, and the pause can be measured only from one.
    EXPECT_EQ(opened_.size(), 1U);

    // Hiding the popup saves the current time, from which the pause of 100 seconds counts.
    popupHiding_.OnNext("mega");
    EXPECT_EQ(promotions_.ReadOnly().MegaPromotionLastClose().at("mega"), MegaStart);
    now_ = MegaStart + 100;
    levelLoaded_.OnNext();
    EXPECT_EQ(opened_.size(), 1U) << "the pause must have passed, not just been reached";

    // The pause is over, but popups are open again. An offer is bought in the meantime, which
    // shows that the offers listed are those on sale when the popup opens, not when the level
    // loaded.
    now_ = MegaStart + 101;
    popups_.emplace();
    Buy("offer_1");
    levelLoaded_.OnNext();
    EXPECT_EQ(opened_.size(), 1U) << "waits for the open popups";
    auto popups = std::move(*popups_);
    popups_.reset();
    popups.TrySetResult();
    EXPECT_EQ(opened_.size(), 2U);
    EXPECT_EQ(events_.back().PromotionIds, std::vector<std::string>{"offer_2"});

    // A direct call passes its own source on, so listeners can tell a click from an automatic
    // opening.
    Service().ShowMegaPromotionPopup("mega", MegaPromotionOpenSource::UiClick);
    EXPECT_EQ(events_.back().Source, MegaPromotionOpenSource::UiClick);
}

TEST_F(MegaPromotionsViewServiceTest, TheStripPartsComeFromTheSavedSlots) {
    AddMega("mega", {"offer_1"}, {0, 60, 60, 60});
    Fire();
    // The service is built after the start and has missed its announcement, so these values come
    // from the saved record. The slots are Open, Opening, Closed, Closed: the timer belongs to
    // index 1, while the view begins at the open slot 0.
    const BonusRewardMetaData started = Service().GetBonusRewardMetaData("mega");
    EXPECT_EQ(started.ElementIndexToTimerView, 1);
    EXPECT_EQ(started.TotalElementsCount, 4);
    EXPECT_EQ(Service().GetFirstElementWithActiveTimer("mega"), 1);
    EXPECT_EQ(Service().GetStartViewBonusRewardElementIndex("mega"), 0);

    EXPECT_EQ(Service().GetBonusRewardMetaData("unknown"), BonusRewardMetaData{});
    // Without slots there is no timer to point at, given as -1, while the view falls back to the
    // first element.
    EXPECT_EQ(Service().GetFirstElementWithActiveTimer("unknown"), -1);
    EXPECT_EQ(Service().GetStartViewBonusRewardElementIndex("unknown"), 0);
}

TEST_F(MegaPromotionsControllerTest, TheLaterButtonAsksOnlyWhenTheFirstOfferShownWantsIt) {
    // Add returns the config it created, and the flag is set on it before Controller() applies the
    // builder.
    builder_.Add("asks").ShowConfirmationPopup = true;
    builder_.Add("own_texts").ShowConfirmationPopup = true;
    builder_.Add("quiet");
    Controller();
    // Answers that texts of its own exist for one offer alone, so the others have to use the
    // common keys.
    const auto hasKey = [](const std::string& key) {
        return key == "AreYouSureYouWantToCloseThisOffer_own_texts" ||
               key == "AuthorizationPopup_Confirmation_own_texts";
    };
    using Confirmation = MegaPromotionCloseConfirmation;
    EXPECT_EQ(Confirmation::For({}, Controller(), hasKey), std::nullopt);
    // Just the first offer in the list decides: "quiet" does not ask, so "asks" behind it has no
    // say. No offers and an unknown first offer give no confirmation either.
    EXPECT_EQ(Confirmation::For({"quiet", "asks"}, Controller(), hasKey), std::nullopt);
    EXPECT_EQ(Confirmation::For({"unknown"}, Controller(), hasKey), std::nullopt);
    EXPECT_EQ(Confirmation::For({"asks"}, Controller(), hasKey),
              (Confirmation{"AreYouSureYouWantToCloseThisOffer", "AuthorizationPopup_Confirmation"}));
    // When keys ending in an underscore and the offer's id exist, they replace the common ones for
    // both texts.
    EXPECT_EQ(Confirmation::For({"own_texts"}, Controller(), hasKey),
              (Confirmation{"AreYouSureYouWantToCloseThisOffer_own_texts",
                            "AuthorizationPopup_Confirmation_own_texts"}));
}

// Default-built objects have been given no configs, saved data or event sources, so each call has
// to return without touching them and the queries give empty values.
TEST(MegaPromotionsControllerInertTest, ADefaultControllerHasNothingActiveAndIgnoresClaims) {
    MegaPromotionsController controller;
    controller.Initialize();
    controller.CheckOnSecondsPassed();
    controller.ClaimBonusReward("mega", 0);
    EXPECT_TRUE(controller.ActiveMegaPromotions().empty());
    EXPECT_FALSE(controller.IsActiveMegaPromotion("mega"));

    MegaPromotionsViewService service;
    service.Initialize();
    service.ShowMegaPromotionPopup("mega", MegaPromotionOpenSource::UiClick);
    service.TryShowPromotionByTime();
    EXPECT_EQ(service.GetBonusRewardMetaData("mega"), BonusRewardMetaData{});
}

}  // namespace
}  // namespace tobrins::promotions
