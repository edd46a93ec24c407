/*
 * Builds the analytics groups of four promotion kinds and starts, stops and drops them on request.
 * Binding fills a set of sources for each group, partly with streams and partly with lambdas that
 * ask a controller when they are called, and moves the set into the group; nothing is started
 * there. Each start method works once and sets a flag, and those flags tell Dispose what there is
 * to undo. A start that comes before binding does nothing and leaves its flag clear, so it can be
 * repeated later.
 */
#include "startup/roots/game/PromotionOfferEventsModule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "ads/AdRevenueInfo.h"
#include "analytics/AnalyticsController.h"
#include "analytics/TobrinsAdRevenueBridge.h"
#include "analytics/events/DelayedRewardEvents.h"
#include "analytics/events/MegaPromotionEvents.h"
#include "analytics/events/PromotionChainEvents.h"
#include "analytics/events/RubyPromotionEvents.h"
#include "balance/GemsInfoProvider.h"
#include "balance/PromotionGemsInfo.h"
#include "events/EventsService.h"
#include "platform/reactive/Observable.h"
#include "promotions/BaseShopPromotionConfig.h"
#include "promotions/MegaPromotionsController.h"
#include "promotions/MegaPromotionsInfoProvider.h"
#include "promotions/MegaPromotionsViewService.h"
#include "promotions/PromotionChainsController.h"
#include "promotions/PromotionDelayedRewardsController.h"
#include "promotions/PromotionRubyController.h"
#include "promotions/PromotionSegmentationData.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/AnalyticsModule.h"
#include "startup/roots/game/DelayedAndRubyPromotionsModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PromotionChainsModule.h"
#include "startup/roots/game/PromotionsModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/promotions/DelayedRewardsPromotionPopupProvider.h"
#include "ui/popup/promotions/RubyPromotionInfoPopupProvider.h"

namespace tobrins::startup::game {

PromotionOfferEventsModule::PromotionOfferEventsModule(GameContext& ctx) : ctx_(ctx) {}

PromotionOfferEventsModule::~PromotionOfferEventsModule() = default;

void PromotionOfferEventsModule::BindPromotionOfferEvents() {
    analytics::IAnalytics& analytics = analytics::AnalyticsController::Instance();
    GameContext& ctx = ctx_;
    PromotionsModule& promotionsModule = ctx.Promotions();
    ui::popup::PopupController& popups = ctx.Popups().PopupController();

    analytics::events::MegaPromotionEventsSources mega;
    mega.BeforeShow = promotionsModule.MegaPromotionsViewService().BeforeShow();
    mega.BonusRewardClaimed = promotionsModule.MegaPromotionsController().BonusRewardClaimed();
    mega.MegaPromotionActivated = promotionsModule.MegaPromotionsController().MegaPromotionActivated();
    // Each start becomes a pair of config id and segment id. The config pointer may be null: the
    // first half is then an empty string, while the segment id is still passed on.
    mega.PromotionGemsStarted =
        ctx.Field().GemsInfoProvider().PromotionStarted().Select([](const balance::PromotionGemsInfo& info) {
            return std::pair<std::string, std::string>(
                info.PromotionConfig != nullptr ? info.PromotionConfig->Id : std::string(), info.SegmentId);
        });
    // Captures the module and not the provider, so the provider is looked up at each call instead
    // of being fixed at binding.
    mega.ChildPromotions = [&promotionsModule](const std::string& megaPromotionId) {
        return promotionsModule.MegaPromotionsInfoProvider().GetPromotions(megaPromotionId);
    };
    mega.IssuedContent = [&ctx](const std::string& promotionId) {
        // Looked up in the saved segmentation record at each call, so content issued after binding
        // is found. A promotion with no entry gives an empty string, and the lookup adds nothing
        // to the map.
        const auto& issued =
            ctx.Parent().Records().UserDataContainer().PromotionSegmentationData().ReadOnly().IssuedContent();
        const auto found = issued.find(promotionId);
        return found != issued.end() ? found->second : std::string();
    };
    megaEvents_ = std::make_unique<analytics::events::MegaPromotionEvents>(analytics, std::move(mega));

    promotions::PromotionChainsController& chains = ctx.PromotionChains().PromotionChainsController();
    analytics::events::PromotionChainEventsSources chain;
    chain.ChainLinkGiven = chains.ChainLinkGivenStream();
    // The bridge is optional. Without it AdRevenuePaid keeps its default value and the rest of the
    // chain sources are filled as usual.
    if (analytics::TobrinsAdRevenueBridge* bridge = ctx.Analytics().FindTobrinsAdRevenueBridge()) {
        chain.AdRevenuePaid = bridge->AdRevenuePaidStream();
    }
    chain.ChainData = [&chains]() -> std::optional<analytics::events::PromotionChainEventsSources::Chain> {
        const promotions::ChainPromotionData::ReadOnly* data = chains.ChainData();
        // The controller answers null when it has no chain data, so this test has to come before
        // any field is read. The group then gets an empty optional rather than a chain with blank
        // ids.
        if (data == nullptr) {
            return std::nullopt;
        }
        return analytics::events::PromotionChainEventsSources::Chain{data->PromotionId(), data->ContentId(),
                                                                     data->IsInfinite()};
    };
    chain.EndPromotionTime = [&chains] { return chains.EndPromotionTime(); };
    chain.CurrentLinkNumber = [&chains] { return chains.GetCurrentLinkNumber(); };
    chain.CurrentEventEndTime = [&ctx]() -> std::optional<std::int64_t> {
        // The zero is just a start value for the out argument. It never leaves the lambda as an
        // end time: if the call returns false, the answer is an empty optional.
        std::int64_t end = 0;
        if (ctx.Parent().Events().EventsService().TryGetEventEndTimeUtc(
                events::EventsService::CurrentEventId(), end)) {
            return end;
        }
        return std::nullopt;
    };
    chainEvents_ = std::make_unique<analytics::events::PromotionChainEvents>(analytics, std::move(chain));

    promotions::PromotionDelayedRewardsController& delayed =
        ctx.DelayedAndRubyPromotions().PromotionDelayedRewardsController();
    analytics::events::DelayedRewardEventsSources delayedSources;
    delayedSources.PopupShow = popups.PopupShowStream();
    // Matches the exact type. A provider derived from this one has another type_index and would
    // not count as the delayed rewards popup.
    delayedSources.IsDelayedRewardsPopup = [](std::type_index type) {
        return type == std::type_index(typeid(ui::popup::promotions::DelayedRewardsPromotionPopupProvider));
    };
    delayedSources.ContentClaimed = delayed.ContentClaimed();
    // Hands out the address of data reached through the controller, not a copy, so the group must
    // be gone before the controller is.
    delayedSources.PromotionData = [&delayed] { return &delayed.PromotionDataReadOnly(); };
    delayedRewardEvents_ =
        std::make_unique<analytics::events::DelayedRewardEvents>(analytics, std::move(delayedSources));

    promotions::PromotionRubyController& ruby = ctx.DelayedAndRubyPromotions().PromotionRubyController();
    analytics::events::RubyPromotionEventsSources rubySources;
    rubySources.ContentClaimed = ruby.ContentClaimed();
    rubySources.PopupShow = popups.PopupShowStream();
    rubySources.IsInfoPopup = [](std::type_index type) {
        return type == std::type_index(typeid(ui::popup::promotions::RubyPromotionInfoPopupProvider));
    };
    rubySources.PromotionData = [&ruby] { return &ruby.PromotionDataReadOnly(); };
    rubyEvents_ = std::make_unique<analytics::events::RubyPromotionEvents>(analytics, std::move(rubySources));
}

void PromotionOfferEventsModule::InitializeMegaPromotionEvents() {
    if (megaEvents_ != nullptr && !megaStarted_) {
        megaEvents_->Initialize();
        megaStarted_ = true;
    }
}

void PromotionOfferEventsModule::InitializePromotionChainAndDelayedRewardEvents() {
    // Two groups share one flag, so both must exist before either starts. If one of them were
    // started alone, the flag could not tell Dispose which one to stop.
    if (chainEvents_ != nullptr && delayedRewardEvents_ != nullptr && !chainAndDelayedStarted_) {
        chainEvents_->Initialize();
        delayedRewardEvents_->Initialize();
        chainAndDelayedStarted_ = true;
    }
}

void PromotionOfferEventsModule::InitializeRubyPromotionEvents() {
    if (rubyEvents_ != nullptr && !rubyStarted_) {
        rubyEvents_->Initialize();
        rubyStarted_ = true;
    }
}

// The order is written out here, not recorded from the starts: ruby, delayed rewards, chain, mega.
// If only the mega group was started, the first two blocks are skipped and just that group is
// disposed. Clearing each flag makes a second call do nothing and lets a group be started again.
void PromotionOfferEventsModule::Dispose() {
    if (rubyStarted_) {
        rubyEvents_->Dispose();
        rubyStarted_ = false;
    }
    if (chainAndDelayedStarted_) {
        delayedRewardEvents_->Dispose();
        chainEvents_->Dispose();
        chainAndDelayedStarted_ = false;
    }
    if (megaStarted_) {
        megaEvents_->Dispose();
        megaStarted_ = false;
    }
}

// Dispose has to run first, while the pointers it follows are still set. It also clears the flags,
// so a later Dispose or start finds nothing to do on the empty pointers.
void PromotionOfferEventsModule::Release() {
    Dispose();
    rubyEvents_.reset();
    delayedRewardEvents_.reset();
    chainEvents_.reset();
    megaEvents_.reset();
}

}  // namespace tobrins::startup::game
