/*
 * Runs standard promotions through the user's promotion record: a trigger selects a config, limits
 * are checked, the promotion becomes active, and a timer, a purchase or a competing promotion
 * closes it. Triggers go through Candidates and Choose, then to Activate for a parent, or to
 * RouteVariant for a variant, which needs its parent active. Either limit check may close another
 * promotion to make room. Activate and ClosePromotion change the record before they notify
 * listeners. The view queries read the same record and show an active variant in place of its
 * parent.
 */
#include "promotions/PromotionsController.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "common/ServerTime.h"
#include "common/StringExtensions.h"
#include "common/TobrinsPlatformExtensions.h"
#include "config/EnumName.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "promotions/ClosedPromotionData.h"
#include "promotions/IPromotionTrigger.h"
#include "promotions/PromotionModeConfigs.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionShaftAutomateInabilityTrigger.h"
#include "promotions/SegmentationQueryResult.h"

namespace tobrins::promotions {
namespace {

using platform::log::Logger;
using platform::reactive::Unit;

constexpr std::string_view StandardPrefix = "Promotions> ";

// PassesFilter drops these types, so a trigger does not activate them here.
bool IsHandledElsewhere(PromotionType type) {
    return type == PromotionType::Chain || type == PromotionType::DelayedRewards ||
           type == PromotionType::MultiPromotion || type == PromotionType::RubyPromotion;
}

}  // namespace

// Nothing is subscribed until Initialize, so no trigger or timer tick is handled before that call.
PromotionsController::PromotionsController(CampaignCheck isCampaignActive,
                                           const PromotionModeConfigs& configs,
                                           userdata::IUserDataProxy<PromotionsData>& promotions,
                                           PromotionSegmentationController& segmentation, Sources sources)
    : BasePromotionController(std::move(isCampaignActive), configs),
      promotions_(promotions),
      segmentation_(segmentation),
      sources_(std::move(sources)) {}

// The subscribed callbacks hold this, so they are cleared here too in case Dispose was not called.
PromotionsController::~PromotionsController() {
    disposables_.Clear();
}

void PromotionsController::Initialize() {
    // Runs before anything is subscribed, so the first trigger or tick is handled after the
    // update.
    if (sources_.UpdateFromConfig) {
        sources_.UpdateFromConfig();
    }
    disposables_.Add(sources_.Triggers.Subscribe(
        [this](const PromotionTriggerPair& pair) { OnTrigger(pair.first, pair.second); }));
    disposables_.Add(sources_.SecondPassed.Subscribe([this] { CheckTimers(); }));
    // A changed balance version repeats the update first and only then notifies, so listeners read
    // the state after it.
    disposables_.Add(sources_.AfterBalanceVersionChanged.Subscribe([this] {
        if (sources_.UpdateFromConfig) {
            sources_.UpdateFromConfig();
        }
        dataChanged_.OnNext();
    }));
    dataChanged_.OnNext();
}

void PromotionsController::Dispose() {
    disposables_.Clear();
}

void PromotionsController::OnTrigger(common::PromotionTriggerType type,
                                     const std::shared_ptr<const IPromotionTrigger>& trigger) {
    if (trigger == nullptr) {
        return;
    }
    const auto candidates = Candidates(type, *trigger);
    if (candidates.empty()) {
        return;
    }
    // Several matches are normal and Choose settles them. They are logged as a conflict only when
    // an auto promo is among them, and the choice goes on regardless.
    if (candidates.size() > 1 &&
        std::any_of(candidates.begin(), candidates.end(), [](const auto* c) { return c->IsAutoPromo(); })) {
        std::vector<std::string> ids;
        for (const auto* candidate : candidates) {
            ids.push_back(candidate->Id);
        }
        Logger::Error("{}More then one promo matched for trigger {}. List of conflicts promo: {}",
                      StandardPrefix, config::EnumName::Of(type), platform::json::ToJson(ids));
    }
    const PromotionParametersConfig* chosen = Choose(candidates);
    if (chosen == nullptr) {
        return;
    }
    // ParentLimitAllows refuses variants, so a variant has to go through RouteVariant, which
    // activates the parent first when needed.
    if (chosen->IsVariant()) {
        RouteVariant(*chosen, common::PromotionTriggerType::None, nullptr);
    } else {
        Activate(chosen, type, trigger, Limit::Parent);
    }
}

std::vector<const PromotionParametersConfig*> PromotionsController::Candidates(
    common::PromotionTriggerType type, const IPromotionTrigger& trigger) const {
    std::vector<const PromotionParametersConfig*> candidates;
    for (const auto& [id, config] : Configs().PromotionParameters()) {
        if (PassesFilter(config, type, trigger)) {
            // The pointers lead into the config table itself, so they are usable only while that
            // table is unchanged.
            candidates.push_back(&config);
        }
    }
    return candidates;
}

bool PromotionsController::PassesFilter(const PromotionParametersConfig& config,
                                        common::PromotionTriggerType type,
                                        const IPromotionTrigger& trigger) const {
    // The config has to suit the platform, type, trigger and campaign before the user's record is
    // consulted.
    if (!common::TobrinsPlatformExtensions::IsCurrentPlatform(config.Platform) ||
        IsHandledElsewhere(config.Type) || config.Trigger != type || !trigger.IsTriggered(config) ||
        !IsFitByCampaign(config)) {
        return false;
    }
    const auto& record = promotions_.ReadOnly();
    if (record.BlockedPromotions().contains(config.Id)) {
        return false;
    }
    // Content is needed both for the price type below and because an offer without content cannot
    // be activated.
    const auto content = CurrentContent(config.Id);
    if (!content.has_value()) {
        return false;
    }
    // A promotion that is no auto promo passes at once when PromotionNotInUserData holds for its
    // price type. The rest are decided by AutoPromoLimitsPassed, where true means refused.
    if (record.PromotionNotInUserData(config.Id, content->PriceType) && !config.IsAutoPromo()) {
        return true;
    }
    return !record.AutoPromoLimitsPassed(config, sources_.CurrentLevel(), sources_.CurrentZone());
}

// Picks one candidate: the first one priced as Real wins outright, otherwise one is drawn from
// those with content. With draw false, as TryGetPromotionForAnalytics asks, index 0 is taken and
// RandomIndex is not called.
const PromotionParametersConfig* PromotionsController::Choose(
    const std::vector<const PromotionParametersConfig*>& candidates, bool draw) const {
    if (candidates.empty()) {
        return nullptr;
    }
    std::vector<std::pair<const PromotionParametersConfig*, PromotionContentConfigList>> paired;
    for (const auto* candidate : candidates) {
        if (auto content = CurrentContent(candidate->Id)) {
            paired.emplace_back(candidate, std::move(*content));
        }
    }
    // With no content there are no prices to compare, so the first candidate stands.
    if (paired.empty()) {
        return candidates.front();
    }
    for (const auto& [candidate, content] : paired) {
        if (content.PriceType == PriceType::Real) {
            return candidate;
        }
    }
    const auto count = static_cast<std::int32_t>(paired.size());
    std::int32_t index = draw && sources_.RandomIndex ? sources_.RandomIndex(count) : 0;
    // An index outside 0 to count - 1 would read beyond the vector. With 3 candidates, both 3 and
    // -1 fall back to 0.
    if (index < 0 || index >= count) {
        Logger::Error("{}The random choice {} is outside the {} candidates; the first is taken",
                      StandardPrefix, index, count);
        index = 0;
    }
    return paired[static_cast<std::size_t>(index)].first;
}

// Makes sure the parent is active, then activates the variant under the variant limit. If the
// variant is refused at that last step, a parent activated here stays active.
void PromotionsController::RouteVariant(const PromotionParametersConfig& variant,
                                        common::PromotionTriggerType type,
                                        const std::shared_ptr<const IPromotionTrigger>& trigger) {
    if (!variant.IsVariant()) {
        return;
    }
    const std::string& parentId = variant.ParentPromotionId;
    const PromotionParametersConfig* parent = FindConfig(parentId);
    if (parent == nullptr) {
        Logger::Error(
            "{}Promotion Variant with id {} is triggered, but of Parent Promotion with id {} is not in "
            "config",
            StandardPrefix, variant.Id, parentId);
        return;
    }
    if (!IsActive(parentId)) {
        // A closed parent is not reopened for the sake of its variant; it has to leave the closed
        // map first, as ResumePromotion does for an id.
        if (IsClosed(parentId)) {
            Logger::Warning(
                "{}Promotion Variant with id {} is triggered, but of Parent Promotion with id {} is "
                "already closed",
                StandardPrefix, variant.Id, parentId);
            return;
        }
        Activate(parent, type, trigger, Limit::Parent);
        // Activate returns nothing, so the record is asked whether the parent passed its checks.
        if (!IsActive(parentId)) {
            Logger::Warning(
                "{}Promotion Variant with id {} is triggered, but cannot issue Parent Promotion with "
                "id: {}",
                StandardPrefix, variant.Id, parentId);
            return;
        }
        // Entered only for a parent activated here on behalf of its variant, not for one that was
        // already active.
        promotions_.ReadWrite().RequestNotShowingOnActivate.insert(parentId);
    }
    Activate(&variant, type, trigger, Limit::Variant);
}

// Enters the promotion as active and notifies listeners, or returns with the promotion record
// unchanged when a check refuses it. A caller that needs the outcome has to ask IsActive.
void PromotionsController::Activate(const PromotionParametersConfig* config,
                                    common::PromotionTriggerType type,
                                    const std::shared_ptr<const IPromotionTrigger>& trigger, Limit limit) {
    // This check comes before the limits because a limit check that says yes may already have
    // closed another promotion. In the reverse order one could be closed and nothing activated in
    // its place.
    if (config == nullptr || !IsValidForMoment(*config)) {
        return;
    }
    if (!(limit == Limit::Parent ? ParentLimitAllows(*config) : VariantLimitAllows(*config))) {
        return;
    }
    std::optional<PromotionContentConfigList> content;
    std::vector<PromotionContentConfigList> contents;
    // A promotion with multiple contents takes its first known one and skips segmentation. front()
    // is valid because a true result means the vector is not empty.
    if (IsPromoWithMultiContent(config->Id, contents)) {
        content = contents.front();
    } else {
        // If this leaves content empty, the promotion still becomes active and is announced with
        // an empty content id.
        segmentation_.TryGetContentOrIssue(config->Id, content);
    }

    const std::int32_t level = sources_.CurrentLevel();
    const std::int32_t zone = sources_.CurrentZone();
    auto& record = promotions_.ReadWrite();
    ActivePromotionData entry;
    entry.Id = config->Id;
    entry.StartPromotionTimestamp = common::ServerTime::CurrentUtc();
    entry.EndPromotionTimestamp = config->EndPromotionTimestamp();
    entry.Version = sources_.CurrentBalanceVersion();
    // Activating an id that is already active replaces its entry, which renews the start time and
    // the balance version.
    record.AllActiveStandardPromotions.insert_or_assign(config->Id, std::move(entry));
    if (config->IsAutoPromo()) {
        record.AutoPromoData.SetNewAutoPromo(level, zone);
    }
    if (content.has_value() && content->HasRequiredSpecificCard() &&
        type == common::PromotionTriggerType::ShaftAutomateInability) {
        // A resumed promotion brings its trigger type but a null trigger. dynamic_cast then yields
        // null, and no card id is written.
        if (const auto* inability =
                dynamic_cast<const PromotionShaftAutomateInabilityTrigger*>(trigger.get())) {
            record.AutoPromoData.RequiredSpecificCardData.insert_or_assign(config->Id,
                                                                           inability->RequiredCardId);
        }
    }
    const std::string contentId = content.has_value() ? content->ContentId : std::string{};
    // Sent after the record is filled, so a listener that looks the promotion up finds it active.
    promotionActivated_.OnNext({config->Id, contentId});
    promotions_.RequestSave();
    Logger::Log(" {}Promotion activated. Id: {} Trigger: {}; Trigger Value: {}", StandardPrefix, config->Id,
                config::EnumName::Of(type), trigger != nullptr ? trigger->ToString() : std::string{});
    dataChanged_.OnNext();
}

// Restricts Gems offers; others pass once they have content. A Gems offer needs fewer than two
// active parents and none of them priced in gems: one Real parent lets it pass, two Real parents
// or one Gems parent do not. When a variant is activated, its parent is already active and counts.
bool PromotionsController::IsValidForMoment(const PromotionParametersConfig& config) const {
    const auto content = CurrentContent(config.Id);
    if (!content.has_value()) {
        return false;
    }
    if (content->PriceType != PriceType::Gems) {
        return true;
    }
    const ActiveMap parents = ActivePromotionsParents();
    if (parents.size() >= 2) {
        return false;
    }
    return std::none_of(parents.begin(), parents.end(), [this](const auto& parent) {
        const auto parentContent = CurrentContent(parent.first);
        return parentContent.has_value() && parentContent->PriceType == PriceType::Gems;
    });
}

// The result is at least 1: a configured value below that, or no source for the value, gives 1.
std::int32_t PromotionsController::MaxActiveParents() const {
    const std::int32_t configured =
        sources_.MaxActivatedPromotionsParents ? sources_.MaxActivatedPromotionsParents() : 0;
    if (configured >= 1) {
        // A good value clears the remembered one, so a later bad value is reported again even if
        // it is the same as before.
        reportedParentLimit_.reset();
        return configured;
    }
    // An error is logged only when the bad value differs from the last one reported: 0, 0, -1
    // gives two errors, not three.
    if (reportedParentLimit_ != configured) {
        reportedParentLimit_ = configured;
        Logger::Error(
            "{}The parameter maxActivatedPromotions is {}; at least one promotion must be allowed, so 1 "
            "is used",
            StandardPrefix, configured);
    }
    return 1;
}

// Decides whether a parent may join the active ones, closing one of them if the limit is reached.
// A smaller HighLevelPriority ranks higher. With a limit of 2 and active priorities 1 and 3, a
// newcomer with 2 or 3 replaces the 3, while one with 4 is refused.
bool PromotionsController::ParentLimitAllows(const PromotionParametersConfig& config) {
    if (config.IsVariant()) {
        return false;
    }
    const ActiveMap parents = ActivePromotionsParents();
    if (static_cast<std::int64_t>(parents.size()) < MaxActiveParents()) {
        return true;
    }
    std::vector<const PromotionParametersConfig*> ranked;
    for (const auto& [id, entry] : parents) {
        // An active id without a config has no priority and cannot be selected for closing. If
        // nothing is left to rank, the newcomer is let in.
        if (const auto* parent = FindConfig(id)) {
            ranked.push_back(parent);
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto* a, const auto* b) {
        return a->HighLevelPriority < b->HighLevelPriority;
    });
    if (ranked.empty()) {
        return true;
    }
    // The sort is ascending, so the last element has the largest number and therefore the weakest
    // rank.
    const std::int32_t lowestRank = ranked.back()->HighLevelPriority;
    if (lowestRank < config.HighLevelPriority) {
        return false;
    }
    std::vector<std::string> equals;
    for (const auto* parent : ranked) {
        if (parent->HighLevelPriority == lowestRank) {
            equals.push_back(parent->Id);
        }
    }
    // Among equals the one with the largest id number is closed, whereas VariantLimitAllows drops
    // the smallest. The map cannot be empty here, because ranked.back() is itself one of the
    // equals.
    const auto choose = CreateChooseIntDictionary(equals);
    ClosePromotion(choose.rbegin()->second, CloseReasonType::MoreThanTwoActivePromotion);
    return true;
}

// Among the variants of one parent, the smallest id number gives way. With number 12 active, a
// newcomer numbered 15 closes it; with 15 active, a newcomer numbered 12 is refused.
bool PromotionsController::VariantLimitAllows(const PromotionParametersConfig& config) {
    if (!config.IsVariant()) {
        return false;
    }
    std::vector<std::string> ids;
    for (const auto& [id, entry] : ActivePromotionVariants()) {
        const auto* variant = FindConfig(id);
        // Variants of other parents do not compete, so each parent has a limit of its own.
        if (variant != nullptr && variant->ParentPromotionId == config.ParentPromotionId) {
            ids.push_back(id);
        }
    }
    if (ids.empty()) {
        return true;
    }
    // The new id goes last on purpose of the tie rule: if its number equals an active variant's,
    // the map keeps the active id, and that one is closed when the number is the smallest.
    ids.push_back(config.Id);
    const auto choose = CreateChooseIntDictionary(ids);
    const std::string& smallest = choose.begin()->second;
    if (smallest == config.Id) {
        return false;
    }
    ClosePromotion(smallest, CloseReasonType::MoreThanOneActiveVariantForParentPromotion);
    return true;
}

// Keys each id by its number in ascending order, so begin() and rbegin() give the smallest and the
// largest. On a tie the first id stays and the later one is logged and left out, which makes the
// order of ids matter.
std::map<std::uint32_t, std::string> PromotionsController::CreateChooseIntDictionary(
    const std::vector<std::string>& ids) {
    std::map<std::uint32_t, std::string> choose;
    for (const std::string& id : ids) {
        const std::uint32_t number = common::StringExtensions::GetConcatValueOfAllIntegers(id);
        const auto [kept, added] = choose.try_emplace(number, id);
        if (!added) {
            Logger::Error("{}There are two identical keys in chooseIntDictionary {}! For values: {} and {};",
                          StandardPrefix, number, id, kept->second);
        }
    }
    return choose;
}

// Records the promotion as closed whether or not it was active. promotionId is still read after
// the erase, so it must not refer to the key stored in the active map; the loops here pass ids
// from copies.
void PromotionsController::ClosePromotion(const std::string& promotionId, CloseReasonType reason) {
    auto& record = promotions_.ReadWrite();
    record.AllActiveStandardPromotions.erase(promotionId);
    record.AllClosedStandardPromotions.insert_or_assign(
        promotionId, ClosedPromotionData(promotionId, reason, sources_.CurrentBalanceVersion()));
    Logger::Log("{}Promotion closed. Id: {}; Reason: {}", StandardPrefix, promotionId,
                config::EnumName::Of(reason));
    segmentation_.OnPromotionClose(promotionId);
    promotions_.RequestSave();
    // Both events follow the record change, so listeners already find the promotion closed.
    promotionClosed_.OnNext(promotionId);
    dataChanged_.OnNext();
}

void PromotionsController::CheckTimers() {
    const std::int64_t now = common::ServerTime::CurrentUtc();
    // The ids are collected first because ClosePromotion erases from the map this loop walks.
    std::vector<std::string> expired;
    for (const auto& [id, entry] : promotions_.ReadOnly().AllActiveStandardPromotions()) {
        if (entry.HasExpiredBy(now)) {
            expired.push_back(id);
        }
    }
    for (const std::string& id : expired) {
        ClosePromotion(id, CloseReasonType::TimerEnded);
    }
}

// Closes the bought promotion and, depending on the variant's behaviour, its relatives. Normal
// works both ways: buying either the variant or the parent closes the other. ThisCloseParentOnBuy
// acts only when the variant is bought, ParentCloseThisOnBuy only when the parent is.
void PromotionsController::SetPromotionBought(const std::string& promotionId) {
    if (const PromotionParametersConfig* bought = FindConfig(promotionId)) {
        using B = PromotionVariantBehaviourTypeOnBuy;
        if (bought->IsVariant()) {
            if (bought->VariantBehaviour == B::Normal ||
                bought->VariantBehaviour == B::ThisCloseParentOnBuy) {
                // The loop walks a map returned by value, so closing inside it does not disturb
                // the iteration. A parent that is not active is not found and gets no new closed
                // entry.
                for (const auto& [id, entry] : ActivePromotionsParents()) {
                    if (id == bought->ParentPromotionId) {
                        ClosePromotion(id, CloseReasonType::VariantBought);
                    }
                }
            }
        } else {
            for (const auto& [id, entry] : ActivePromotionVariants()) {
                const auto* variant = FindConfig(id);
                // Each variant's own behaviour decides here, so one purchase may close some
                // variants and leave others active.
                if (variant != nullptr && variant->ParentPromotionId == promotionId &&
                    (variant->VariantBehaviour == B::Normal ||
                     variant->VariantBehaviour == B::ParentCloseThisOnBuy)) {
                    ClosePromotion(id, CloseReasonType::ParentBought);
                }
            }
        }
    }
    // Comes after the relatives are closed, and also runs for an id that has no config.
    ClosePromotion(promotionId, CloseReasonType::Bought);
}

// Activates a promotion again without the trigger filter: PassesFilter is not consulted, but the
// price and limit checks in Activate still apply.
void PromotionsController::ResumePromotion(const std::string& promotionId) {
    try {
        // Taken out first, since Activate does not remove the closed entry. The removal stands
        // even if the activation is then refused.
        TryRemovePromotionFromClosed(promotionId);
        const PromotionParametersConfig* config = FindConfig(promotionId);
        if (config == nullptr) {
            return;
        }
        if (config->IsVariant()) {
            RouteVariant(*config, common::PromotionTriggerType::None, nullptr);
        } else {
            Activate(config, config->Trigger, nullptr, Limit::Parent);
        }
    } catch (const std::exception& error) {
        Logger::Error("{}On Try Resume message: {}", StandardPrefix, error.what());
    }
}

void PromotionsController::TryRemovePromotionFromClosed(const std::string& promotionId) {
    // An id that is not closed causes neither a save nor a notification.
    if (IsClosed(promotionId)) {
        promotions_.ReadWrite().AllClosedStandardPromotions.erase(promotionId);
        promotions_.RequestSave();
        dataChanged_.OnNext();
    }
}

// Reports which promotion a trigger would lead to, without activating it. When a candidate exists
// but fails IsValidForMoment, the result is false and promotion is still filled; it is empty only
// when there is no candidate.
bool PromotionsController::TryGetPromotionForAnalytics(common::PromotionTriggerType triggerType,
                                                       const IPromotionTrigger& trigger,
                                                       std::optional<PromotionParametersConfig>& promotion) {
    promotion.reset();
    const PromotionParametersConfig* chosen = Choose(Candidates(triggerType, trigger), false);
    if (chosen == nullptr) {
        return false;
    }
    // Copies the config, so the caller does not depend on the config table.
    promotion = *chosen;
    return IsValidForMoment(*chosen);
}

bool PromotionsController::IsFitByCampaign(const PromotionParametersConfig& config) const {
    // While this flag is set, subscriptions are refused and permanent no-ads offers pass without
    // the campaign check. Everything else falls through to the base check.
    if (promotions_.ReadOnly().NoNeedToCheckCampaignsConditionForNoAds()) {
        if (config.IsSubscription()) {
            return false;
        }
        const auto content = CurrentContent(config.Id);
        if (content.has_value() && content->IsPermanentNoAds()) {
            return true;
        }
    }
    return IsFitByCampaignBase(config);
}

PromotionsController::ActiveMap PromotionsController::ActivePromotionsParents() const {
    return promotions_.ReadOnly().GetActiveStandardPromotionsParents(Configs());
}

PromotionsController::ActiveMap PromotionsController::ActivePromotionVariants() const {
    return promotions_.ReadOnly().GetActiveStandardPromotionsVariants(Configs());
}

// Gives one id per active parent: the first active variant found for it, or the parent itself if
// it has none. A variant whose parent is not among the active parents is not shown.
std::vector<std::string> PromotionsController::AllActivePromotionsToView() const {
    const ActiveMap variants = ActivePromotionVariants();
    std::vector<std::string> view;
    for (const auto& [parentId, entry] : ActivePromotionsParents()) {
        std::string shown = parentId;
        for (const auto& [variantId, variantEntry] : variants) {
            const auto* variant = FindConfig(variantId);
            if (variant != nullptr && variant->ParentPromotionId == parentId) {
                shown = variantId;
                break;
            }
        }
        if (std::find(view.begin(), view.end(), shown) == view.end()) {
            view.push_back(std::move(shown));
        }
    }
    return view;
}

// A bought subscription is closed in the record but stays in the shop, listed after the active
// promotions. Subscriptions closed for other reasons are not added.
std::vector<std::string> PromotionsController::AllPromotionsToShopView() const {
    std::vector<std::string> view = AllActivePromotionsToView();
    for (const auto& [id, closed] : promotions_.ReadOnly().AllClosedStandardPromotions()) {
        if (closed.CloseReason == CloseReasonType::Bought && IsSubscription(id) &&
            std::find(view.begin(), view.end(), id) == view.end()) {
            view.push_back(id);
        }
    }
    return view;
}

// The shown id is judged by its own ShowOnHud, so a variant that is not for the HUD also keeps its
// parent off it.
PromotionsController::ActiveMap PromotionsController::AllPromotionsToHudView() const {
    ActiveMap hud;
    const auto& active = promotions_.ReadOnly().AllActiveStandardPromotions();
    for (const std::string& id : AllActivePromotionsToView()) {
        const auto* config = FindConfig(id);
        const auto entry = active.find(id);
        if (config != nullptr && config->ShowOnHud() && entry != active.end()) {
            hud.insert_or_assign(id, entry->second);
        }
    }
    return hud;
}

// Subscriptions with temporary no-ads content are skipped here;
// TryGetActiveSubscriptionForBannersView finds those. As in the two queries below, the first match
// in view order wins and promotionId is left unchanged on false.
bool PromotionsController::TryGetActiveTemporaryNoAdsForBannersView(std::string& promotionId) const {
    for (const std::string& id : AllActivePromotionsToView()) {
        const auto content = CurrentContent(id);
        if (content.has_value() && content->IsTemporaryNoAds() && !IsSubscription(id)) {
            promotionId = id;
            return true;
        }
    }
    return false;
}

bool PromotionsController::TryGetActivePermanentNoAdsForBannersView(std::string& promotionId) const {
    for (const std::string& id : AllActivePromotionsToView()) {
        const auto content = CurrentContent(id);
        if (content.has_value() && content->IsPermanentNoAds()) {
            promotionId = id;
            return true;
        }
    }
    return false;
}

bool PromotionsController::TryGetActiveSubscriptionForBannersView(std::string& promotionId) const {
    for (const std::string& id : AllActivePromotionsToView()) {
        if (IsSubscription(id)) {
            promotionId = id;
            return true;
        }
    }
    return false;
}

bool PromotionsController::IsActiveSpecialOrStandardPromotion(const std::string& promotionId) const {
    const auto& record = promotions_.ReadOnly();
    return record.AllActiveStandardPromotions().contains(promotionId) ||
           record.ActiveSpecialPromotions().contains(promotionId);
}

// Fills contents in the order of the config list and skips keys that have no content. If none is
// known the result is false, so Activate turns to segmentation as if the promotion were not
// listed.
bool PromotionsController::IsPromoWithMultiContent(const std::string& promotionId,
                                                   std::vector<PromotionContentConfigList>& contents) const {
    contents.clear();
    const auto listed = Configs().PromotionsMultyContent.find(promotionId);
    if (listed == Configs().PromotionsMultyContent.end()) {
        return false;
    }
    for (const std::string& contentId : listed->second) {
        const auto content = Configs().PromotionContent.find(contentId);
        if (content != Configs().PromotionContent.end()) {
            contents.push_back(content->second);
        }
    }
    return !contents.empty();
}

bool PromotionsController::IsSubscription(const std::string& promotionId) const {
    const auto* config = FindConfig(promotionId);
    return config != nullptr && config->IsSubscription();
}

// Returns a pointer into the config table, or null for an unknown id; callers must handle null,
// since the record may hold ids the table lacks.
const PromotionParametersConfig* PromotionsController::FindConfig(const std::string& promotionId) const {
    const auto& table = Configs().PromotionParameters();
    const auto found = table.find(promotionId);
    return found == table.end() ? nullptr : &found->second;
}

// Returns a copy of the content, or nothing when the query fails or yields no content. Callers
// treat an empty result as an offer that cannot be shown or priced.
std::optional<PromotionContentConfigList> PromotionsController::CurrentContent(
    const std::string& promotionId) const {
    SegmentationQueryResult result;
    if (!segmentation_.QueryContent(promotionId, result) || result.Content() == nullptr) {
        return std::nullopt;
    }
    return *result.Content();
}

bool PromotionsController::IsActive(const std::string& promotionId) const {
    return promotions_.ReadOnly().AllActiveStandardPromotions().contains(promotionId);
}

bool PromotionsController::IsClosed(const std::string& promotionId) const {
    return promotions_.ReadOnly().AllClosedStandardPromotions().contains(promotionId);
}

}  // namespace tobrins::promotions
