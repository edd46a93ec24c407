/*
 * Turns promotion triggers into one saved offer and runs it to its end. A trigger leads to a
 * search of the parameter table, then to an activation coroutine that builds the contents, fills
 * the user data record and starts the end check. TryBuy only asks the store; the result comes in
 * through DeliverPurchase, which marks the content, starts the payout and may end the offer. The
 * record is the state these steps share, and its save is requested before observers hear of a
 * change. Triggers are heard only after Initialize.
 */
#include "promotions/PromotionMultiContentController.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "common/ServerTime.h"
#include "common/TobrinsPlatformExtensions.h"
#include "config/EnumName.h"
#include "platform/log/Logger.h"
#include "promotions/IPromotionTrigger.h"
#include "promotions/IPromotionTriggerWithLevel.h"
#include "promotions/PromotionModeConfigs.h"

namespace tobrins::promotions {
namespace {

const platform::log::FeatureLog& MultiContentLog() {
    static const platform::log::FeatureLog log("PromotionMultiContentController");
    return log;
}

// A function-local static gives the inert controller a real config object to refer to, one that is
// built before that controller and destroyed after it.
const PromotionModeConfigs& MultiContentNoConfigs() {
    static const PromotionModeConfigs configs;
    return configs;
}

}  // namespace

// The record pointer keeps its null default here, and that null is what the guards in the other
// methods test for.
PromotionMultiContentController::PromotionMultiContentController()
    : BasePromotionController([](const std::vector<std::string>&) { return false; },
                              MultiContentNoConfigs()) {}

// The data proxy is kept by address and not owned, so it must outlive the controller.
PromotionMultiContentController::PromotionMultiContentController(
    CampaignCheck isCampaignActive, const PromotionModeConfigs& configs,
    userdata::IUserDataProxy<MultiContentPromotionData>& data, Sources sources)
    : BasePromotionController(std::move(isCampaignActive), configs),
      data_(&data),
      sources_(std::move(sources)) {}

// Subscriptions and kept tasks use this object, so they are dropped before its members are
// destroyed. Inside a destructor the call resolves to this class's own Dispose.
PromotionMultiContentController::~PromotionMultiContentController() {
    Dispose();
}

void PromotionMultiContentController::Initialize() {
    if (data_ == nullptr) {
        return;
    }
    disposables_.Add(
        sources_.RegistrationAndLevelTriggers.Subscribe([this](const RegistrationTriggerPair& pair) {
            if (pair.second != nullptr) {
                HandlePromotionTriggerInvoked(pair.first, *pair.second);
            }
        }));
    disposables_.Add(sources_.PromotionTriggers.Subscribe([this](const PromotionTriggerPair& pair) {
        if (pair.second != nullptr) {
            HandlePromotionTriggerInvoked(pair.first, *pair.second);
        }
    }));
    // The record may already hold an active offer. Activation, the other place that starts the
    // tick, does not run for it, so its end check has to start here.
    TryStartTick();
}

void PromotionMultiContentController::Dispose() {
    disposables_.Clear();
    tick_.Clear();
    running_.clear();
}

const MultiContentPromotionData::ReadOnly* PromotionMultiContentController::PromotionDataReadOnly() const {
    return data_ == nullptr ? nullptr : &data_->ReadOnly();
}

std::string PromotionMultiContentController::PromotionId() const {
    return data_ == nullptr ? std::string() : data_->ReadOnly().PromotionId();
}

bool PromotionMultiContentController::IsPromotionActive() const {
    return data_ != nullptr && data_->ReadOnly().IsActive();
}

// Tries the first fitting config in table order and no other: if that one is still in its repeat
// pause or has no contents, later matches are not tried. An active offer blocks the search
// altogether.
void PromotionMultiContentController::HandlePromotionTriggerInvoked(common::PromotionTriggerType type,
                                                                    const IPromotionTrigger& trigger) {
    if (data_ == nullptr || IsPromotionActive()) {
        return;
    }
    for (const auto& [id, config] : Configs().AllPromotionsParameters()) {
        if (config.Type == PromotionType::MultiPromotion &&
            common::TobrinsPlatformExtensions::IsCurrentPlatform(config.Platform) && config.Trigger == type &&
            trigger.IsTriggered(config) && IsFitByCampaign(config)) {
            // The trigger is turned into text before the coroutine gets it, so no reference to the
            // trigger has to survive the wait for popups.
            Keep(TryActivatePromotion(config, config::EnumName::Of(type), trigger.ToString()));
            return;
        }
    }
}

// The parameters are taken by value because the coroutine can be suspended while a reload replaces
// the config table; its frame then still owns what it announces and logs.
platform::task::Task<> PromotionMultiContentController::TryActivatePromotion(PromotionParametersConfig config,
                                                                             std::string triggerType,
                                                                             std::string triggerValue) {
    const std::int64_t now = common::ServerTime::CurrentUtc();
    const auto& history = data_->ReadOnly().History();
    // History holds the times at which runs ended, so the pause counts from the last end, not the
    // start. With an end at 1000 and a pause of 3600, triggers are refused up to 4599 and accepted
    // from 4600.
    if (const auto runs = history.find(config.Id);
        runs != history.end() && !runs->second.empty() &&
        now < runs->second.back() + config.AfterHowManySecondsToRepeat) {
        co_return;
    }
    const auto contentIds = Configs().PromotionsMultyContent.find(config.Id);
    if (contentIds == Configs().PromotionsMultyContent.end()) {
        co_return;
    }
    std::vector<PromotionMultiContentItemsData> contents;
    for (const std::string& contentId : contentIds->second) {
        const auto content = Configs().PromotionContent.find(contentId);
        if (content == Configs().PromotionContent.end()) {
            MultiContentLog().Warning("Content {} of promotion {} has no config; skipped", contentId,
                                      config.Id);
            continue;
        }
        PromotionMultiContentItemsData item;
        item.ContentId = contentId;
        item.PriceType = content->second.PriceType;
        item.OfferId = content->second.OfferId;
        item.Items = GetCalculatedRewardItems(content->second.Content);
        contents.push_back(std::move(item));
    }
    // One missing content config only shortens the offer; activation is given up when no content
    // is left. The record has not been touched up to here, so every early exit leaves it as it
    // was.
    if (contents.empty()) {
        co_return;
    }
    auto& data = data_->ReadWrite();
    data.PromotionId = config.Id;
    data.IconName = config.IconName;
    data.EndTimestamp = config.EndPromotionTimestamp();
    data.IsActive = true;
    data.CurrentContentData = std::move(contents);
    data.TitleKey = config.TitleKey();
    data.DescriptionKey = config.DescriptionKey();
    data.ShowConfirmationPopup = config.ShowConfirmationPopup;
    data_->RequestSave();
    // The offer is already active and its time is checked while popups are still open; only the
    // announcement below waits for them.
    TryStartTick();
    if (sources_.AwaitAllPopupsClose) {
        co_await sources_.AwaitAllPopupsClose();
    }
    activated_.OnNext({config.Id, std::string()});
    MultiContentLog().Log("Promotion activated. Id: {}; Trigger: {}; Trigger Value: {}", config.Id,
                          triggerType, triggerValue);
}

std::vector<PromotionContentData> PromotionMultiContentController::GetCalculatedRewardItems(
    const std::vector<config::ContentConfig>& rows) const {
    std::vector<PromotionContentData> items;
    for (const config::ContentConfig& row : rows) {
        PromotionContentData item;
        item.RewardType = row.RewardType;
        item.RewardId = row.RewardQueryId.value_or("");
        item.CardRarity = row.CardRarity;
        item.ScrollType = row.ScrollType;
        item.TimePotionSlotId = row.TimePotionSlotId.value_or("");
        item.RewardAmount = CalculateAmountForResource(row.Amount);
        // The roll uses the reward id, so the id must be set before this point. Other reward
        // types, or a missing roll function, leave ChestRewards at its default.
        if (row.RewardType == config::UniversalRewardType::Chest && sources_.RollChest) {
            item.ChestRewards = sources_.RollChest(item.RewardId);
        }
        items.push_back(std::move(item));
    }
    return items;
}

// A missing or empty amount gives 0. With no evaluator the text must be a plain number, and text
// that does not parse also gives 0.
platform::numeric::BigInteger PromotionMultiContentController::CalculateAmountForResource(
    const std::optional<std::string>& amount) const {
    using platform::numeric::BigInteger;
    if (!amount || amount->empty()) {
        return BigInteger(0);
    }
    BigInteger value(0);
    // A formula that throws costs only its own amount, which becomes 0; the other rewards and the
    // activation go on.
    try {
        value = sources_.EvaluateAmount ? sources_.EvaluateAmount(*amount)
                                        : BigInteger::TryParse(*amount).value_or(BigInteger(0));
    } catch (const std::exception& error) {
        MultiContentLog().Error("Amount formula '{}' failed: {}", *amount, error.what());
        return BigInteger(0);
    }
    // Amounts are 64-bit; a larger value is held at the limit.
    const BigInteger most(std::numeric_limits<std::int64_t>::max());
    const BigInteger least(std::numeric_limits<std::int64_t>::min());
    // Both limits themselves pass unchanged. 9223372036854775808 is one too large and comes back
    // as 9223372036854775807.
    if (value > most || value < least) {
        MultiContentLog().Error("Amount {} of '{}' does not fit 64 bits; held at the limit", value.ToString(),
                                *amount);
        return value > most ? most : least;
    }
    return value;
}

// Changes nothing in the record, since a started purchase may still fail; the content is marked
// only in DeliverPurchase. The promotion id goes along so that the delivery can be matched to its
// offer.
void PromotionMultiContentController::TryBuy(const std::string& contentId) {
    if (data_ == nullptr || data_->ReadOnly().CurrentContentData().empty()) {
        MultiContentLog().Error("Trying to buy a promotion with no content data.");
        return;
    }
    const auto& contents = data_->ReadOnly().CurrentContentData();
    const auto content = std::find_if(contents.begin(), contents.end(),
                                      [&contentId](const auto& item) { return item.ContentId == contentId; });
    // An unknown content id ends in the same error as a content that has no real-money price.
    if (content == contents.end() ||
        (content->PriceType != PriceType::Real && content->PriceType != PriceType::Both)) {
        MultiContentLog().Error("Trying to buy a promotion with no real price type.");
        return;
    }
    if (sources_.StartPurchase) {
        sources_.StartPurchase(data_->ReadOnly().PromotionId(), contentId, content->OfferId);
    }
}

bool PromotionMultiContentController::DeliverPurchase(const std::string& promotionId,
                                                      const std::string& contentId) {
    if (data_ == nullptr || !IsPromotionActive() || promotionId != data_->ReadOnly().PromotionId()) {
        MultiContentLog().Error("Purchase of {} / {} is not for the running offer; nothing given",
                                promotionId, contentId);
        return false;
    }
    // Taken from the writable view, so the flag set through the iterator below lands in the record
    // itself.
    auto& contents = data_->ReadWrite().CurrentContentData;
    const auto content = std::find_if(contents.begin(), contents.end(),
                                      [&contentId](const auto& item) { return item.ContentId == contentId; });
    if (content == contents.end() || content->IsPurchased) {
        MultiContentLog().Error("Purchase of content {} of {} matches no content on sale; nothing given",
                                contentId, promotionId);
        return false;
    }
    // The mark is set and saved before the rewards go out, so a second delivery of the same
    // content finds it and is refused.
    content->IsPurchased = true;
    // The payout gets its own copy: the list is moved into it, and observers of the purchase run
    // first and may change the record.
    std::vector<PromotionContentData> items = content->Items;
    data_->ForceSave();
    purchased_.OnNext(contentId);
    if (sources_.GiveRewards) {
        // The payout runs as a kept task, so the method can return true while reward popups are
        // still showing.
        Keep(sources_.GiveRewards(std::move(items)));
    }
    if (IsAllContentPurchased()) {
        EndPromotion();
    }
    return true;
}

// Expects a record, which its caller has checked. The empty test is needed because all_of is true
// for an empty range, which would count an offer without contents as sold out.
bool PromotionMultiContentController::IsAllContentPurchased() const {
    const auto& contents = data_->ReadOnly().CurrentContentData();
    return !contents.empty() &&
           std::all_of(contents.begin(), contents.end(), [](const auto& item) { return item.IsPurchased; });
}

void PromotionMultiContentController::EndPromotion() {
    auto& data = data_->ReadWrite();
    data.IsActive = false;
    // TryActivatePromotion measures the repeat pause from this time. The index operator creates
    // the list on the first run of an id.
    data.History[data.PromotionId].push_back(common::ServerTime::CurrentUtc());
    data_->ForceSave();
    tick_.Clear();
    // Sent last, so observers find the offer inactive and the tick stopped. The id stays in the
    // record after the end and is read from there.
    closed_.OnNext(data_->ReadOnly().PromotionId());
}

// Clearing first keeps at most one subscription however often this is called; without an active
// offer it just stops the tick.
void PromotionMultiContentController::TryStartTick() {
    tick_.Clear();
    if (IsPromotionActive()) {
        tick_.Add(sources_.SecondPassed.Subscribe([this] { TryEndPromotionByTime(); }));
    }
}

// The end time is already outside the offer: with EndTimestamp 5000 it still runs at 4999 and ends
// at 5000. The activity test comes first because it also covers a null record.
void PromotionMultiContentController::TryEndPromotionByTime() {
    if (IsPromotionActive() && common::ServerTime::CurrentUtc() >= data_->ReadOnly().EndTimestamp()) {
        EndPromotion();
    }
}

// Finished tasks are swept only when another one is added, so the list may hold completed entries
// until then. A task that is already complete on arrival is not stored.
void PromotionMultiContentController::Keep(platform::task::Task<> task) {
    std::erase_if(running_, [](const platform::task::Task<>& kept) { return kept.IsCompleted(); });
    if (!task.IsCompleted()) {
        running_.push_back(std::move(task));
    }
}

}  // namespace tobrins::promotions
