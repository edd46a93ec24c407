/*
 * Computes the HUD badges and publishes each through its own reactive property. Initialize binds
 * streams and per-frame watches to Send methods, then runs them once; from there a stream event or
 * a changed watch value reruns the method bound to it. A Send method takes fresh facts from
 * Sources, picks a colour by priority, the first matching step usually winning, and stores the
 * result. The mini-game badge can also be held back until OnFrame finds a current mini-game.
 * Promotion badges bypass this path: they are built on request and returned as maps keyed by
 * promotion id.
 */
#include "ui/window/gamehud/MarkersNotificationsService.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "common/BigIntExtensions.h"
#include "common/LocaleArgument.h"

namespace tobrins::ui::window::gamehud {

namespace {

using field::view::MarkerColor;
using field::view::MarkerIcon;
using MarkersViewData = MarkersNotificationsService::ViewData;

// Visible exactly when the colour is one.
MarkersViewData MarkersOfColor(MarkerColor color) {
    return {color != MarkerColor::Undefined, color, MarkerIcon::Exclamation};
}

// The result is visible and green whatever the argument, so a caller whose number may be zero has
// to clear IsVisible itself, as the cards badge does.
MarkersViewData MarkersWithText(std::string token, tobrins::common::LocaleArgument argument) {
    return {true, MarkerColor::Green, MarkerIcon::None, std::move(token),
            tobrins::common::LocaleArguments{std::move(argument)}};
}

// The refill steps the mini-game and the jettons shop badges end with; none when no refill waits.
std::optional<MarkerColor> MarkersRefillColor(const MarkersNotificationsService::JettonsRefillFacts& refills,
                                              bool withAds) {
    // The order is the priority: a maximum ads count gives red even when a free reward is waiting
    // too.
    if (refills.isAdsCountMaximum) {
        return MarkerColor::Red;
    }
    if (refills.hasFreeReward) {
        return MarkerColor::Green;
    }
    // The mini-game passes false here because it puts a step of its own between the free reward
    // and the ads reward.
    if (withAds && refills.hasAdsReward) {
        return MarkerColor::Orange;
    }
    return std::nullopt;
}

}  // namespace

// Properties start as nullopt, which lets an observer tell a badge that was not computed yet from
// one computed as hidden.
MarkersNotificationsService::MarkersNotificationsService(Sources sources)
    : sources_(std::move(sources)),
      miniGame_(std::nullopt),
      doubleIncome_(std::nullopt),
      mail_(std::nullopt),
      shop_(std::nullopt),
      cards_(std::nullopt),
      event_(std::nullopt),
      magicLevel_(std::nullopt),
      chain_(std::nullopt),
      delayedRewards_(std::nullopt),
      dailyTasks_(std::nullopt),
      adventure_(std::nullopt),
      offerwall_(std::nullopt),
      jettonsShop_(std::nullopt),
      rubyPromotion_(std::nullopt) {}

// The subscriptions capture this, so they have to end before the members they use are destroyed.
MarkersNotificationsService::~MarkersNotificationsService() {
    Dispose();
}

// Equal to MarkersOfColor(Undefined): the icon is filled in, but IsVisible is false.
MarkersNotificationsService::ViewData MarkersNotificationsService::Hidden() {
    return {false, MarkerColor::Undefined, MarkerIcon::Exclamation};
}

// Both kinds of source end in the same member function pointer, so one Send method serves every
// stream and watch of its trigger. Entries are appended, so binding a trigger twice without
// Dispose in between would run its method twice per change.
void MarkersNotificationsService::Subscribe(const Trigger& trigger,
                                            void (MarkersNotificationsService::*send)()) {
    for (const UnitStream& stream : trigger.streams) {
        disposable_.Add(stream.Subscribe([this, send](const platform::reactive::Unit&) { (this->*send)(); }));
    }
    for (const auto& read : trigger.watches) {
        if (read) {
            // The baseline is read at binding time, so a watch reacts to later changes and not to
            // its starting value; the ManualUpdate at the end of Initialize covers that first
            // state.
            watches_.push_back(Watch{read, read(), send});
        }
    }
}

void MarkersNotificationsService::Initialize() {
    Subscribe(sources_.doubleIncomeTrigger, &MarkersNotificationsService::SendDoubledIncomeMarker);
    // Mail has no trigger of its own: it is polled on the one-second stream, with an empty watch
    // list.
    Subscribe(Trigger{{sources_.second}, {}}, &MarkersNotificationsService::SendMailMarker);
    Subscribe(sources_.shopTrigger, &MarkersNotificationsService::SendShopMarker);
    Subscribe(sources_.cardsTrigger, &MarkersNotificationsService::SendCardsMarker);
    Subscribe(sources_.eventTrigger, &MarkersNotificationsService::SendEventMarker);
    Subscribe(sources_.miniGameTrigger, &MarkersNotificationsService::SendMiniGameMarker);
    Subscribe(sources_.jettonsShopTrigger, &MarkersNotificationsService::SendJettonsShopMarker);
    Subscribe(sources_.magicLevelTrigger, &MarkersNotificationsService::SendMagicLevelMarker);
    Subscribe(sources_.chainTrigger, &MarkersNotificationsService::SendChainMarker);
    Subscribe(sources_.adventureTrigger, &MarkersNotificationsService::SendAdventureMarker);
    Subscribe(sources_.delayedRewardsTrigger,
              &MarkersNotificationsService::SendDelayedRewardsPromotionMarker);
    Subscribe(sources_.dailyTasksTrigger, &MarkersNotificationsService::SendDailyTasksMarker);
    Subscribe(sources_.rubyPromotionTrigger, &MarkersNotificationsService::SendRubyPromotionMarker);
    disposable_.Add(sources_.frame.Subscribe([this](const platform::reactive::Unit&) { OnFrame(); }));
    // Set once here, because the offerwall badge has no facts, no trigger and no part in
    // ManualUpdate.
    offerwall_.SetValue(ViewData(true, MarkerColor::Orange, MarkerIcon::Exclamation));
    // Runs after the binding, so a watched value that changes once its baseline is taken is still
    // picked up by the next frame.
    ManualUpdate();
}

// Recomputes the badges regardless of triggers. While there is no current mini-game, each call
// also adds one more pending wait.
void MarkersNotificationsService::ManualUpdate() {
    SendDoubledIncomeMarker();
    SendMailMarker();
    SendShopMarker();
    SendCardsMarker();
    SendEventMarker();
    SendMiniGameMarker();
    SendJettonsShopMarker();
    SendMagicLevelMarker();
    SendChainMarker();
    SendDelayedRewardsPromotionMarker();
    SendAdventureMarker();
    SendDailyTasksMarker();
    SendRubyPromotionMarker();
}

// The properties keep their last values; they just stop being updated. A repeated call finds the
// lists already empty, so an explicit Dispose followed by the destructor does no extra work.
void MarkersNotificationsService::Dispose() {
    disposable_.Clear();
    watches_.clear();
    pendingMiniGameWaits_ = 0;
}

void MarkersNotificationsService::OnFrame() {
    // A recomputation may add nothing here, but index the watches anyway: the list is only
    // changed by Initialize and Dispose.
    for (std::size_t i = 0; i < watches_.size(); ++i) {
        const std::int64_t value = watches_[i].read();
        if (value != watches_[i].last) {
            // Stored before the send, so a value that moves again during the recomputation differs
            // from last on the next frame and triggers another one.
            watches_[i].last = value;
            (this->*watches_[i].send)();
        }
    }
    // Checked after the watches, so a wait added by a watch in this frame can already end in it. A
    // pending count above zero also implies that the miniGame reader is set, since
    // SendMiniGameMarker returns before counting when it is empty.
    if (pendingMiniGameWaits_ > 0 && sources_.hasCurrentMiniGame && sources_.hasCurrentMiniGame()) {
        // Each pending wait sets the badge as it ends; they all read the same facts.
        pendingMiniGameWaits_ = 0;
        ComputeMiniGameMarker();
    }
}

// An empty reader counts as no subscription.
bool MarkersNotificationsService::IsVipActive() const {
    return sources_.isVipActive && sources_.isVipActive();
}

void MarkersNotificationsService::SendDoubledIncomeMarker() {
    if (!sources_.doubleIncome) {
        doubleIncome_.SetValue(Hidden());
        return;
    }
    const DoubleIncomeFacts facts = sources_.doubleIncome();
    // Uses the VIP flag carried in these facts and not IsVipActive, which serves the promotion
    // maps.
    doubleIncome_.SetValue(ViewData(!facts.isActiveNow && facts.canWatchAd && !facts.isVipActive,
                                    MarkerColor::Orange, MarkerIcon::Exclamation));
}

void MarkersNotificationsService::SendMailMarker() {
    const bool unread = sources_.hasNotReadLetters && sources_.hasNotReadLetters();
    // Colour and icon stay set when nothing is unread, so a reader has to go by IsVisible and not
    // by the colour. An empty reader ends here as well, as not visible but red.
    mail_.SetValue(ViewData(unread, MarkerColor::Red, MarkerIcon::Exclamation));
}

void MarkersNotificationsService::SendShopMarker() {
    if (!sources_.shop) {
        shop_.SetValue(Hidden());
        return;
    }
    const ShopFacts facts = sources_.shop();
    MarkerColor color = MarkerColor::Undefined;
    // The maximum flag matters only with a free chest available. Without one, an ad chest gives
    // orange even if the flag is set.
    if (facts.isFreeChestAvailable) {
        color = facts.isFreeChestsCountMaximum ? MarkerColor::Red : MarkerColor::Green;
    } else if (facts.isAdChestAvailable) {
        color = MarkerColor::Orange;
    }
    shop_.SetValue(MarkersOfColor(color));
}

void MarkersNotificationsService::SendCardsMarker() {
    if (!sources_.cards) {
        cards_.SetValue(Hidden());
        return;
    }
    const std::vector<CardFacts> cards = sources_.cards();
    // One card with a new marker outranks the upgrade count: the badge then shows the exclamation
    // icon instead of a number.
    if (std::any_of(cards.begin(), cards.end(),
                    [](const CardFacts& card) { return card.isNewMarkerVisible; })) {
        cards_.SetValue(ViewData(true, MarkerColor::Green, MarkerIcon::Exclamation));
        return;
    }
    const auto upgradable = static_cast<std::int32_t>(std::count_if(
        cards.begin(), cards.end(), [](const CardFacts& card) { return card.hasEnoughToUpgrade; }));
    ViewData data = MarkersWithText("SimpleText", upgradable);
    // With three upgradable cards the text gets 3 and shows; with none the token and a 0 are still
    // filled in, but the badge is hidden.
    data.IsVisible = upgradable > 0;
    cards_.SetValue(data);
}

void MarkersNotificationsService::SendEventMarker() {
    if (!sources_.event) {
        event_.SetValue(Hidden());
        return;
    }
    const EventFacts facts = sources_.event();
    if (facts.state == ::tobrins::events::EventState::ClaimRewards) {
        // Claimable rewards come first, then an event that is ready and has no visits, then the
        // jettons count. For example, ReadyToPlay with 1 visit and 5 jettons skips the first two
        // steps and shows the count as text.
        event_.SetValue(MarkersOfColor(MarkerColor::Green));
    } else if (facts.state == ::tobrins::events::EventState::ReadyToPlay && facts.visits == 0) {
        event_.SetValue(MarkersOfColor(MarkerColor::Orange));
    } else if (facts.eventJettons > 0) {
        event_.SetValue(MarkersWithText("SimplePlusText",
                                        tobrins::common::BigIntExtensions::ToReadable(facts.eventJettons)));
    } else {
        event_.SetValue(MarkersOfColor(MarkerColor::Undefined));
    }
}

void MarkersNotificationsService::SendMiniGameMarker() {
    if (!sources_.miniGame) {
        miniGame_.SetValue(Hidden());
        return;
    }
    if (sources_.hasCurrentMiniGame && !sources_.hasCurrentMiniGame()) {
        // The property keeps its previous value while waiting. An empty hasCurrentMiniGame reader
        // means no waiting at all: the badge is computed at once.
        ++pendingMiniGameWaits_;
        return;
    }
    ComputeMiniGameMarker();
}

// Calls the miniGame reader without checking it, so both callers must have made sure it is set.
void MarkersNotificationsService::ComputeMiniGameMarker() {
    const MiniGameFacts facts = sources_.miniGame();
    MarkerColor color = MarkerColor::Undefined;
    if (const auto refill = MarkersRefillColor(facts.refills, false)) {
        // With no refill step taken, 51 jettons at level index 10 give green even if an ads reward
        // waits; 50 jettons, or level index 11, fall through to the ads reward and its orange.
        color = *refill;
    } else if (facts.jettons > 50 && facts.level <= 10) {
        color = MarkerColor::Green;
    } else if (facts.refills.hasAdsReward) {
        color = MarkerColor::Orange;
    }
    miniGame_.SetValue(MarkersOfColor(color));
}

void MarkersNotificationsService::SendJettonsShopMarker() {
    if (!sources_.jettonsShop) {
        jettonsShop_.SetValue(Hidden());
        return;
    }
    const JettonsShopFacts facts = sources_.jettonsShop();
    // A locked or slotless shop leaves the property untouched, so it stays nullopt if nothing was
    // set before.
    if (!facts.isUnlocked || facts.slotsCount <= 0) {
        return;
    }
    // A shop without extra rewards has no extra-reward step.
    if (!facts.extraRewardThresholds.empty()) {
        const auto last = static_cast<std::int32_t>(facts.extraRewardThresholds.size()) - 1;
        // The clamp doubles as a range test. With three thresholds last is 2, so an index of 3
        // becomes 2, differs from the original and skips the step; -1 becomes 0 and is skipped the
        // same way.
        const std::int32_t index = std::clamp(facts.extraRewardIndex, 0, last);
        const bool pastTheEnd = index != facts.extraRewardIndex;
        if (!pastTheEnd &&
            facts.extraRewardThresholds[static_cast<std::size_t>(index)] <= facts.jettonsSpent) {
            // Reaching the threshold exactly is enough: with thresholds 100 and 200, index 1 and
            // 200 spent, the badge is red and the refills are not looked at.
            jettonsShop_.SetValue(MarkersOfColor(MarkerColor::Red));
            return;
        }
    }
    jettonsShop_.SetValue(
        MarkersOfColor(MarkersRefillColor(facts.refills, true).value_or(MarkerColor::Undefined)));
}

void MarkersNotificationsService::SendMagicLevelMarker() {
    if (!sources_.magicLevel) {
        magicLevel_.SetValue(Hidden());
        return;
    }
    const MagicLevelFacts facts = sources_.magicLevel();
    MarkerColor color = MarkerColor::Undefined;
    // A level-up hides the item upgrades behind red; a rare item upgradable with scrolls alone
    // ranks last, as orange.
    if (facts.isLevelUpAvailable) {
        color = MarkerColor::Red;
    } else if (facts.canUpgradeLegendaryItem || facts.canUpgradeRareItemWithScrollsAndCrystals) {
        color = MarkerColor::Green;
    } else if (facts.canUpgradeRareItemWithScrolls) {
        color = MarkerColor::Orange;
    }
    magicLevel_.SetValue(MarkersOfColor(color));
}

void MarkersNotificationsService::SendChainMarker() {
    if (!sources_.chain) {
        chain_.SetValue(Hidden());
        return;
    }
    const ChainFacts facts = sources_.chain();
    using ::tobrins::promotions::ChainContentItemPriceType;
    // Green is the starting point and stays for a price that is neither Real nor Ads, including
    // the Free default.
    MarkerColor color = MarkerColor::Green;
    if (facts.currentLinkPrice == ChainContentItemPriceType::Real) {
        color = facts.nextItemPresented ? MarkerColor::Undefined : MarkerColor::Orange;
    } else if (facts.currentLinkPrice == ChainContentItemPriceType::Ads) {
        color = facts.areAdsDisabled ? MarkerColor::Green : MarkerColor::Orange;
    }
    // Tested last so that it overrides the price: a chain not shown yet is red even where the
    // price step chose Undefined.
    if (!facts.wasShown) {
        color = MarkerColor::Red;
    }
    chain_.SetValue(MarkersOfColor(color));
}

void MarkersNotificationsService::SendDelayedRewardsPromotionMarker() {
    if (!sources_.delayedRewards) {
        delayedRewards_.SetValue(Hidden());
        return;
    }
    const OfferFacts facts = sources_.delayedRewards();
    MarkerColor color = MarkerColor::Undefined;
    // An inactive offer is hidden whatever its other flags say. In an active one, not yet viewed
    // outranks claimable, so green appears only after viewing.
    if (facts.isActive) {
        color = !facts.wasViewed ? MarkerColor::Red
                                 : (facts.hasClaimable ? MarkerColor::Green : MarkerColor::Undefined);
    }
    delayedRewards_.SetValue(MarkersOfColor(color));
}

void MarkersNotificationsService::SendRubyPromotionMarker() {
    if (!sources_.rubyPromotion) {
        rubyPromotion_.SetValue(Hidden());
        return;
    }
    const OfferFacts facts = sources_.rubyPromotion();
    MarkerColor color = MarkerColor::Undefined;
    // Same priority as the delayed rewards: unviewed red, then claimable green, and nothing while
    // inactive.
    if (facts.isActive) {
        color = !facts.wasViewed ? MarkerColor::Red
                                 : (facts.hasClaimable ? MarkerColor::Green : MarkerColor::Undefined);
    }
    rubyPromotion_.SetValue(MarkersOfColor(color));
}

void MarkersNotificationsService::SendAdventureMarker() {
    if (!sources_.adventure) {
        adventure_.SetValue(Hidden());
        return;
    }
    const AdventureFacts facts = sources_.adventure();
    // Until the adventure has been shown, red wins over the compass count and the bonus.
    if (!facts.wasShown) {
        adventure_.SetValue(MarkersOfColor(MarkerColor::Red));
        return;
    }
    if (facts.compasses > 0 && facts.hasUnlockedEntity) {
        adventure_.SetValue(
            MarkersWithText("SimpleText", tobrins::common::BigIntExtensions::ToReadable(facts.compasses)));
        return;
    }
    // -1 marks the bonus as off, so it must be caught before the subtraction, where it would add
    // one to the collected count.
    if (facts.initialCompassesCount == BigInteger(-1)) {
        adventure_.SetValue(MarkersOfColor(MarkerColor::Undefined));
        return;
    }
    // The collected count held to the 32-bit range rather than wrapped.
    const BigInteger collectedBig = facts.compasses - facts.initialCompassesCount;
    const BigInteger low(std::numeric_limits<std::int32_t>::min());
    const BigInteger high(std::numeric_limits<std::int32_t>::max());
    // Clamping comes before the narrowing: a difference of 3000000000 becomes 2147483647 and still
    // passes the thresholds below it, where a plain cast could turn negative.
    const auto collected = static_cast<std::int32_t>(
        (collectedBig < low ? low : (collectedBig > high ? high : collectedBig)).ToInt64());
    // Looks for a threshold that is reached and unclaimed. With 25 compasses and an initial count
    // of 10, collected is 15: thresholds 10 and 20 give green while 10 is unclaimed and no badge
    // once it is claimed.
    const bool reached =
        std::any_of(facts.bonusThresholds.begin(), facts.bonusThresholds.end(),
                    [&facts, collected](std::int32_t threshold) {
                        return threshold <= collected && facts.claimedRewards.count(threshold) == 0;
                    });
    adventure_.SetValue(MarkersOfColor(reached ? MarkerColor::Green : MarkerColor::Undefined));
}

void MarkersNotificationsService::SendDailyTasksMarker() {
    const bool completed = sources_.hasCompletedDailyTasks && sources_.hasCompletedDailyTasks();
    // Like mail, the colour stays red when nothing is completed; IsVisible carries the answer.
    dailyTasks_.SetValue(ViewData(completed, MarkerColor::Red, MarkerIcon::Exclamation));
}

std::map<std::string, MarkersNotificationsService::ViewData>
MarkersNotificationsService::GetDataForMegaPromotions(
    const std::map<std::string, std::int32_t>& openRewardsById,
    const std::set<std::string>& activeMegaPromotionsIDs) const {
    std::map<std::string, ViewData> result;
    for (const auto& [id, open] : openRewardsById) {
        MarkerColor color = MarkerColor::Undefined;
        // The active set matters only at zero open rewards. One open reward gives green and two
        // give red, active or not; another count leaves the badge hidden.
        if (open == 0) {
            color = activeMegaPromotionsIDs.count(id) != 0 ? MarkerColor::Orange : MarkerColor::Undefined;
        } else if (open == 1) {
            color = MarkerColor::Green;
        } else if (open == 2) {
            color = MarkerColor::Red;
        }
        result.emplace(id, MarkersOfColor(color));
    }
    return result;
}

std::map<std::string, MarkersNotificationsService::ViewData>
MarkersNotificationsService::GetDataForSpecialPromotions(const std::vector<std::string>& ids) const {
    std::map<std::string, ViewData> result;
    for (const std::string& id : ids) {
        // A repeated id keeps its first entry, and an empty list gives an empty map.
        result.emplace(id, MarkersOfColor(MarkerColor::Orange));
    }
    return result;
}

std::map<std::string, MarkersNotificationsService::ViewData>
MarkersNotificationsService::GetDataForVIPPromotions(const std::vector<std::string>& activeIds) const {
    std::map<std::string, ViewData> result;
    const bool vip = IsVipActive();
    for (const std::string& id : activeIds) {
        // With VIP active the ids still get entries, but invisible ones, so a lookup by id
        // succeeds either way.
        result.emplace(id, ViewData(!vip, MarkerColor::Orange, MarkerIcon::Exclamation));
    }
    return result;
}

std::map<std::string, MarkersNotificationsService::ViewData>
MarkersNotificationsService::GetDataForVIPGiftPromotions(const std::vector<std::string>& ids) const {
    std::map<std::string, ViewData> result;
    // VIP changes the colour here and not the visibility: green with the subscription, orange
    // without.
    const MarkerColor color = IsVipActive() ? MarkerColor::Green : MarkerColor::Orange;
    for (const std::string& id : ids) {
        result.emplace(id, ViewData(true, color, MarkerIcon::Exclamation));
    }
    return result;
}

}  // namespace tobrins::ui::window::gamehud
