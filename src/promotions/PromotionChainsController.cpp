/*
 * Runs one chain promotion at a time, from its launch by a trigger to its end by timer or by the
 * last link. Triggers go through TryLaunchPromotion and the segmentation query into RunPromotion,
 * which fills the saved record and announces the start. Free links, watched ads and delivered
 * purchases all meet in StartTake, which advances and saves the record before giving the rewards.
 * The record keeps a short window of upcoming links with their amounts already worked out. Tasks
 * that have to wait are held in running_ until they finish or the controller is disposed.
 */
#include "promotions/PromotionChainsController.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "common/ServerTime.h"
#include "common/TobrinsPlatformExtensions.h"
#include "config/EnumName.h"
#include "platform/log/Logger.h"
#include "platform/task/OperationCanceledException.h"
#include "promotions/IPromotionTrigger.h"
#include "promotions/IPromotionTriggerWithLevel.h"
#include "promotions/PromotionModeConfigs.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/SegmentationQueryResult.h"

namespace tobrins::promotions {
namespace {

const platform::log::FeatureLog& ChainLog() {
    static const platform::log::FeatureLog log("PromotionChainsController");
    return log;
}

// A function-local static, so the reference passed to the base class stays valid after the
// constructor returns.
const PromotionModeConfigs& ChainNoConfigs() {
    static const PromotionModeConfigs configs;
    return configs;
}

std::int64_t ChainNow() {
    return common::ServerTime::CurrentUtc();
}

}  // namespace

// Leaves data_ null, which makes Initialize return at once and the queries give their empty
// answers.
PromotionChainsController::PromotionChainsController()
    : BasePromotionController([](const std::vector<std::string>&) { return false; }, ChainNoConfigs()) {}

// The record proxy and the segmentation controller are not owned and must outlive this object.
PromotionChainsController::PromotionChainsController(
    CampaignCheck isCampaignActive, const PromotionModeConfigs& configs,
    userdata::IUserDataProxy<promotions::ChainPromotionData>& data,
    PromotionSegmentationController& segmentation, Sources sources)
    : BasePromotionController(std::move(isCampaignActive), configs),
      data_(&data),
      segmentation_(&segmentation),
      sources_(std::move(sources)) {}

PromotionChainsController::~PromotionChainsController() {
    Dispose();
}

void PromotionChainsController::Initialize() {
    if (data_ == nullptr) {
        return;
    }
    // Lowered again so that the controller can be started after an earlier Dispose.
    disposed_ = false;
    disposables_.Add(sources_.PromotionTriggers.Subscribe([this](const PromotionTriggerPair& pair) {
        if (pair.second != nullptr) {
            TryLaunchPromotion(pair.first, *pair.second);
        }
    }));
    disposables_.Add(
        sources_.RegistrationAndLevelTriggers.Subscribe([this](const RegistrationTriggerPair& pair) {
            if (pair.second != nullptr) {
                TryLaunchPromotion(pair.first, *pair.second);
            }
        }));
    disposables_.Add(
        sources_.NewLevelShowed.Subscribe([this](std::int32_t) { UpdateTargetPromotionsList(); }));
    UpdateTargetPromotionsList();
    // Resumes the countdown of a chain restored from the save. If its time ran out meanwhile, the
    // first tick ends it.
    TryStartTick();
}

void PromotionChainsController::Dispose() {
    // Raised before the tasks are dropped, so any code that still resumes sees it and stops.
    disposed_ = true;
    disposables_.Clear();
    tick_.Clear();
    running_.clear();
}

const ChainPromotionData::ReadOnly* PromotionChainsController::ChainData() const {
    return data_ == nullptr ? nullptr : &data_->ReadOnly();
}

bool PromotionChainsController::IsActive() const {
    return data_ != nullptr && data_->ReadOnly().IsActive();
}

bool PromotionChainsController::IsInfinite() const {
    return data_ != nullptr && data_->ReadOnly().IsInfinite();
}

std::int32_t PromotionChainsController::CurrentIndex() const {
    return data_ == nullptr ? 0 : data_->ReadOnly().CurrentIndex();
}

// Meaningful only for a running chain with a time limit. EndPromotion sets the start date to 0,
// after which this is just the duration.
std::int64_t PromotionChainsController::EndPromotionTime() const {
    return data_ == nullptr ? 0 : data_->ReadOnly().StartDate() + data_->ReadOnly().Duration();
}

// Returns a copy of the stored window, which can be shorter than the rest of the chain in the
// config.
std::vector<PromotionChainContentItemsData> PromotionChainsController::GetAllRemainingLinks() const {
    if (data_ == nullptr || !data_->ReadOnly().CurrentContentData()) {
        return {};
    }
    return *data_->ReadOnly().CurrentContentData();
}

// Free is also the answer when there is no active link. GetCurrentLinkNumber tells the cases apart
// by returning -1.
ChainContentItemPriceType PromotionChainsController::GetCurrentLinkPriceType() const {
    PromotionChainContentItemsData link;
    return IsActive() && TryGetCurrentIndexData(link) ? link.PriceType : ChainContentItemPriceType::Free;
}

std::int32_t PromotionChainsController::GetCurrentLinkNumber() const {
    PromotionChainContentItemsData link;
    return IsActive() && TryGetCurrentIndexData(link) ? link.Number : -1;
}

bool PromotionChainsController::TryGetCurrentIndexData(PromotionChainContentItemsData& link) const {
    const PromotionChainContentItemsData* current =
        data_ == nullptr ? nullptr : data_->ReadOnly().CurrentLink();
    if (current == nullptr) {
        return false;
    }
    // Copied because the window is rebuilt when a link is taken, which would leave a pointer into
    // it dangling.
    link = *current;
    return true;
}

bool PromotionChainsController::IsCurrentLinkForeReal(std::string& productId) const {
    PromotionChainContentItemsData link;
    productId.clear();
    if (!TryGetCurrentIndexData(link)) {
        return false;
    }
    // The id is filled in for a link of any price type, so rely on the return value and not on
    // whether the id is empty.
    productId = link.AndroidId;
    return link.PriceType == ChainContentItemPriceType::Real;
}

// Keeps copies of the chain rows for this platform, in config order. That order is also the
// priority at launch, where the first row that fits wins.
void PromotionChainsController::UpdateTargetPromotionsList() {
    targets_.clear();
    for (const auto& [id, row] : Configs().AllPromotionsParameters()) {
        if (row.Type == PromotionType::Chain &&
            common::TobrinsPlatformExtensions::IsCurrentPlatform(row.Platform)) {
            targets_.push_back(row);
        }
    }
}

void PromotionChainsController::TryStartTick() {
    // Clearing first means that repeated calls never leave two subscriptions running.
    tick_.Clear();
    if (!IsActive() || IsInfinite()) {
        return;
    }
    tick_.Add(sources_.SecondPassed.Subscribe([this] { CheckEndByTime(); }));
}

void PromotionChainsController::CheckEndByTime() {
    // The end moment itself counts as over. A chain started at 1000 with a duration of 600 ends on
    // the first tick at 1600 or later.
    if (IsActive() && !IsInfinite() && ChainNow() >= EndPromotionTime()) {
        EndPromotion();
    }
}

void PromotionChainsController::TryLaunchPromotion(common::PromotionTriggerType type,
                                                   const IPromotionTrigger& trigger) {
    if (data_ == nullptr || IsActive()) {
        return;
    }
    // Without a mode callback the main mode is assumed. The tutorial gate applies only there, and
    // a missing step callback yields the largest value, which passes it.
    const bool mainMode = !sources_.IsMainMode || sources_.IsMainMode();
    if (mainMode) {
        const std::int64_t step = sources_.TutorialStep ? sources_.TutorialStep(TimeSpeedUpTutorial)
                                                        : std::numeric_limits<std::int64_t>::max();
        if (step <= 2) {
            return;
        }
    }
    const auto& history = data_->ReadOnly().History();
    const PromotionParametersConfig* chosen = nullptr;
    for (const PromotionParametersConfig& row : targets_) {
        if (!IsFitByCampaign(row)) {
            continue;
        }
        // A row that has run before may come back on a Time trigger even if its own trigger type
        // differs, provided that it has a repeat delay. The trigger must still accept the row.
        const bool mayRepeat = history.contains(row.Id) && row.AfterHowManySecondsToRepeat != 0 &&
                               type == common::PromotionTriggerType::Time;
        if ((row.Trigger != type && !mayRepeat) || !trigger.IsTriggered(row)) {
            continue;
        }
        if (CheckLaunchConditions(row)) {
            chosen = &row;
            break;
        }
    }
    if (chosen == nullptr) {
        return;
    }
    // Copied so that the steps below do not depend on a pointer into targets_, which
    // UpdateTargetPromotionsList clears.
    const std::string promotionId = chosen->Id;
    SegmentationQueryResult result;
    // An empty list counts as a failure too, because the first content id is used below.
    if (!segmentation_->QuerySegmentationResult(promotionId, result) || result.ContentIdList.empty()) {
        ChainLog().Error("Content not found: {}", config::EnumName::Of(result.ResultType));
        return;
    }
    RunPromotion(promotionId, result.ContentIdList.front());
}

bool PromotionChainsController::CheckLaunchConditions(const PromotionParametersConfig& row) const {
    if (IsActive()) {
        return false;
    }
    const std::int64_t now = ChainNow();
    const auto& history = data_->ReadOnly().History();
    if (const auto own = history.find(row.Id); own != history.end()) {
        // A zero repeat delay means that the promotion runs once. Otherwise the delay counts from
        // its own last end: an end at 5000 with a delay of 300 allows a start from 5300.
        if (row.AfterHowManySecondsToRepeat == 0) {
            return false;
        }
        const std::int64_t lastEnd = own->second.empty() ? 0 : own->second.back();
        return now >= lastEnd + row.AfterHowManySecondsToRepeat;
    }
    // For a row that has not run yet, the delay counts from the latest end of any chain in the
    // history. If the latest end is 1000 and the delay is 600, it may start from 1600.
    std::optional<std::int64_t> latestEnd;
    for (const auto& [id, ends] : history) {
        for (const std::int64_t end : ends) {
            latestEnd = std::max(latestEnd.value_or(end), end);
        }
    }
    return now >= latestEnd.value_or(now) + row.DelaySecondsBeforeFirstStart;
}

// Both config lookups come before the first write, so a missing row or content leaves the saved
// record unchanged.
void PromotionChainsController::RunPromotion(const std::string& promotionId, const std::string& contentId) {
    const auto row = Configs().AllPromotionsParameters().find(promotionId);
    if (row == Configs().AllPromotionsParameters().end()) {
        ChainLog().Error("Chain config with id {} not found in PromotionParameters!", promotionId);
        return;
    }
    if (!Configs().PromotionChainContentConfig.contains(contentId)) {
        ChainLog().Error("Content for chain with id {} not found in PromotionChainContentConfig!", contentId);
        return;
    }
    auto& data = data_->ReadWrite();
    data.PromotionId = promotionId;
    data.IconName = row->second.IconName;
    data.ContentId = contentId;
    data.CurrentIndex = 0;
    data.StartDate = ChainNow();
    data.Duration = row->second.TimerDuration;
    // A zero duration marks a chain without a time limit, for which TryStartTick sets up no
    // countdown.
    data.IsInfinite = row->second.TimerDuration == 0;
    // The old window has to go first. CalculateCurrentContentData keeps stored links by number
    // alone and would carry over those of the previous chain.
    data.CurrentContentData.reset();
    CalculateCurrentContentData(data);
    data.IsActive = true;
    // The full record is in place and its save requested before listeners hear of the start, so a
    // handler that reads the controller sees the new chain.
    data_->RequestSave();
    TryStartTick();
    activated_.OnNext({promotionId, contentId});
    nextLink_.OnNext(0);
    ChainLog().Log("Run chain promotion with content id {};Start time: {}; Duration: {};", contentId,
                   data_->ReadOnly().StartDate(), data_->ReadOnly().Duration());
}

// Drops the links already taken and tops the window up from the config. If links 1, 2 and 3 are
// stored and CurrentIndex becomes 1, then 2 and 3 stay and number 4 is added if the config has it
// and there is room. Kept links are not rebuilt, so their amounts and chest contents do not
// change.
void PromotionChainsController::CalculateCurrentContentData(promotions::ChainPromotionData& data) const {
    std::vector<PromotionChainContentItemsData> window;
    if (data.CurrentContentData) {
        for (const PromotionChainContentItemsData& link : *data.CurrentContentData) {
            if (link.Number >= data.CurrentIndex + 1) {
                window.push_back(link);
            }
        }
    }
    const auto& contents = Configs().PromotionChainContentConfig;
    if (contents.contains(data.ContentId) &&
        contents.LastLinkNumber(data.ContentId) >= data.CurrentIndex + 1) {
        // Past the taken links even when none was kept, so a gap never brings the first links back.
        std::int32_t next = window.empty() ? data.CurrentIndex + 1 : window.back().Number + 1;
        // Links join in order; the first missing number ends the chain.
        while (window.size() < CashLinksCount && contents.TryGetLink(data.ContentId, next - 1) != nullptr) {
            window.push_back(CreateContentItemsData(data.ContentId, next));
            ++next;
        }
    }
    data.CurrentContentData = std::move(window);
}

// Turns a config link into its saved form, evaluating amounts and rolling chests once, at the
// moment the link enters the window. An unknown link gives a default-constructed entry.
PromotionChainContentItemsData PromotionChainsController::CreateContentItemsData(const std::string& contentId,
                                                                                 std::int32_t number) const {
    PromotionChainContentItemsData link;
    const PromotionChainContentItemsConfig* config =
        Configs().PromotionChainContentConfig.TryGetLink(contentId, number - 1);
    if (config == nullptr) {
        return link;
    }
    link.PriceType = config->PriceType;
    link.AndroidId = config->AndroidId;
    link.IOSId = config->IOSId;
    link.Number = number;
    for (const config::ContentConfig& row : config->Items) {
        PromotionContentData item;
        item.RewardType = row.RewardType;
        item.RewardId = row.RewardQueryId.value_or("");
        item.CardRarity = row.CardRarity;
        item.ScrollType = row.ScrollType;
        item.TimePotionSlotId = row.TimePotionSlotId.value_or("");
        item.RewardAmount = CalculateAmountForResource(row.Amount);
        if (row.RewardType == config::UniversalRewardType::Chest && sources_.RollChest) {
            item.ChestRewards = sources_.RollChest(item.RewardId);
        }
        link.Items.push_back(std::move(item));
    }
    return link;
}

// A missing or empty formula gives 0. Without an evaluator the text is read as a plain integer, so
// "250" gives 250 and text that does not parse gives 0. An evaluator that throws is logged and
// also gives 0, so one bad row does not stop the window from being built.
platform::numeric::BigInteger PromotionChainsController::CalculateAmountForResource(
    const std::optional<std::string>& formula) const {
    if (!formula || formula->empty()) {
        return platform::numeric::BigInteger(0);
    }
    if (!sources_.EvaluateAmount) {
        return platform::numeric::BigInteger::TryParse(*formula).value_or(platform::numeric::BigInteger(0));
    }
    try {
        return sources_.EvaluateAmount(*formula);
    } catch (const std::exception& error) {
        ChainLog().Error("Amount formula '{}' failed: {}", *formula, error.what());
        return platform::numeric::BigInteger(0);
    }
}

void PromotionChainsController::TryBuyCurrentReward() {
    PromotionChainContentItemsData link;
    // Refused while rewards are being given or an ad is showing, so repeated taps cannot take the
    // following link as well.
    if (!IsActive() || giving_ > 0 || adShowing_ || !TryGetCurrentIndexData(link)) {
        return;
    }
    switch (link.PriceType) {
        case ChainContentItemPriceType::Free:
            StartTake({});
            return;
        case ChainContentItemPriceType::Real:
            // Outside the main mode, a purchase is not started when the event is about to end. The
            // player gets a message instead, if a popup callback is set.
            if (sources_.IsMainMode && !sources_.IsMainMode() && sources_.WillEventBeOverSoon &&
                sources_.WillEventBeOverSoon()) {
                if (sources_.ShowInfoPopup) {
                    sources_.ShowInfoPopup("ShopPopup_WillEventBeOverSoon",
                                           "ShopPopup_WillEventBeOverSoonHeader");
                }
                return;
            }
            // Only starts the purchase. The chain moves on when DeliverPurchase receives a
            // matching one.
            if (sources_.StartPurchase) {
                sources_.StartPurchase(data_->ReadOnly().PromotionId(), data_->ReadOnly().ContentId(),
                                       link.AndroidId);
            }
            return;
        case ChainContentItemPriceType::Ads: {
            auto task = BuyWithAdsShow();
            if (!task.IsCompleted()) {
                running_.push_back(std::move(task));
            }
            return;
        }
    }
    ChainLog().Error("Unknown ChainContentItemPriceType with try buy!");
}

platform::task::Task<> PromotionChainsController::BuyWithAdsShow() {
    if (!sources_.ShowRewardedAd) {
        co_return;
    }
    adShowing_ = true;
    bool watched = false;
    try {
        watched = co_await sources_.ShowRewardedAd();
    } catch (const std::exception& error) {
        // A failed ad is treated as not watched, and the flag below is still lowered so that the
        // player can try again.
        ChainLog().Error("Rewarded ad failed: {}", error.what());
    }
    adShowing_ = false;
    if (watched && !disposed_) {
        StartTake({});
    }
}

// Accepts a purchase only if it matches the active chain, its content and the product id of the
// current real-money link. Returning false means that nothing was advanced or given.
bool PromotionChainsController::DeliverPurchase(const ChainLinkPurchase& purchase) {
    if (disposed_ || data_ == nullptr) {
        return false;
    }
    const auto& record = data_->ReadOnly();
    const PromotionChainContentItemsData* current = record.CurrentLink();
    const bool sameChain = record.IsActive() && purchase.PromotionId == record.PromotionId() &&
                           purchase.ContentId == record.ContentId();
    if (current == nullptr || !sameChain || current->PriceType != ChainContentItemPriceType::Real ||
        current->AndroidId != purchase.ProductId) {
        ChainLog().Error("OnPromotionPurchased issue Number: {} Type: {} CurrentId: {} StoreId: {}",
                         current == nullptr ? -1 : current->Number,
                         current == nullptr ? std::string("None") : config::EnumName::Of(current->PriceType),
                         current == nullptr ? std::string() : current->AndroidId, purchase.ProductId);
        return false;
    }
    // The incoming purchase is copied so that the link number can be filled in. This happens
    // before StartTake, which moves the current link on.
    ChainLinkPurchase bought = purchase;
    bought.Number = current->Number;
    bought_.OnNext(bought);
    StartTake(purchase.PriceText);
    return true;
}

void PromotionChainsController::StartTake(std::string priceText) {
    ForgetFinishedTasks();
    auto task = TryGiveRewardsForCurrentIndex(std::move(priceText));
    // A take that finished without waiting is not stored. One that is suspended has to be kept
    // alive in running_.
    if (!task.IsCompleted()) {
        running_.push_back(std::move(task));
    }
}

platform::task::Task<> PromotionChainsController::TryGiveRewardsForCurrentIndex(std::string priceText) {
    try {
        std::int32_t index = data_->ReadOnly().CurrentIndex();
        PromotionChainContentItemsData taken;
        // The link is copied into taken before the window is rebuilt, as the rewards below are
        // given from that copy.
        if (TryGetCurrentIndexData(taken)) {
            // Advanced and saved before anything is paid, so a link is never paid twice.
            auto& data = data_->ReadWrite();
            data.CurrentIndex += 1;
            CalculateCurrentContentData(data);
            data_->RequestSave();
            // Sent once the link is used up but before its rewards are given, so listeners must
            // not assume that the player already has them.
            linkGiven_.OnNext({taken, priceText});
            index += 1;
            ++giving_;
            beforeGiving_.OnNext(platform::reactive::Unit{});
            try {
                for (const PromotionContentData& reward : taken.Items) {
                    // A time potion without a slot id is passed on to be used at once. Other
                    // rewards get false.
                    const bool useNow = reward.RewardType == config::UniversalRewardType::TimePotion &&
                                        reward.TimePotionSlotId.empty();
                    if (sources_.GiveReward) {
                        co_await sources_.GiveReward(reward, useNow);
                    }
                    ChainLog().Log("Give reward: {}", config::EnumName::Of(reward.RewardType));
                }
            } catch (...) {
                // The counter is lowered on failure too. Otherwise TryBuyCurrentReward would go on
                // refusing after an error.
                --giving_;
                throw;
            }
            --giving_;
            // The controller may have been disposed while a reward was awaited, in which case no
            // further events are sent.
            if (disposed_) {
                co_return;
            }
            if (sources_.ClearNextItemPresented) {
                sources_.ClearNextItemPresented();
            }
            nextLink_.OnNext(index);
        }
        const auto& window = data_->ReadOnly().CurrentContentData();
        // No links left means that the chain is complete. If the timer ended it while rewards were
        // being given, EndPromotion returns at its active check and adds no second history entry.
        if (!window || window->empty()) {
            EndPromotion();
        }
    } catch (const platform::task::OperationCanceledException&) {
    } catch (const std::exception& error) {
        ChainLog().Error("{}", error.what());
    }
}

void PromotionChainsController::EndPromotion() {
    if (!IsActive()) {
        return;
    }
    auto& data = data_->ReadWrite();
    // The end time is recorded under the promotion's id. CheckLaunchConditions later reads it for
    // the repeat delay and for the first-start delay of other chains.
    data.History[data.PromotionId].push_back(ChainNow());
    tick_.Clear();
    data.StartDate = 0;
    data.IsActive = false;
    // Left as an empty list rather than unset, so a take still in progress finds no links when it
    // checks the window.
    data.CurrentContentData = std::vector<PromotionChainContentItemsData>{};
    data_->RequestSave();
    finished_.OnNext(platform::reactive::Unit{});
    ChainLog().Log("Finish chain promotion;");
}

// The shown mark is set before the event goes out, so listeners run after it.
void PromotionChainsController::HandlePromotionShown() {
    if (sources_.MarkPromotionShown) {
        sources_.MarkPromotionShown();
    }
    shown_.OnNext(platform::reactive::Unit{});
}

void PromotionChainsController::ForgetFinishedTasks() {
    // Only completed tasks may go. BuyWithAdsShow reaches this point through StartTake while its
    // own task is still running, and erasing that task would destroy the coroutine under itself.
    std::erase_if(running_, [](const platform::task::Task<>& task) { return task.IsCompleted(); });
}

}  // namespace tobrins::promotions
