/*
 * Connects scene streams and a promotion look-up to the source structures the analytics read. One
 * method projects claimed event rewards and opened chests into the values the analytics record.
 * The other installs a callback that finds the promotion id for a shaft type when it is asked.
 * Both resolve the context's streams or services without keeping any state in the module.
 */
#include "startup/roots/game/AnalyticsEventsModule.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "analytics/events/EventEvents.h"
#include "analytics/events/ResourceEvents.h"
#include "common/PromotionTriggerType.h"
#include "common/ShaftType.h"
#include "meta/chests/ChestOpenData.h"
#include "platform/numeric/BigInteger.h"
#include "promotions/PromotionParametersConfig.h"
#include "promotions/PromotionShaftAutomateInabilityTrigger.h"
#include "promotions/PromotionsController.h"
#include "promotions/PromotionsStartEventHandler.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/EventRewardsModule.h"
#include "startup/roots/game/PromotionsModule.h"
#include "ui/popup/eventrewards/EventRewardsInfo.h"
#include "ui/rewards/ChestService.h"
#include "ui/rewards/event/EventRewardsPresentation.h"

namespace tobrins::startup {

void AnalyticsEventsModule::FillSceneStreams(analytics::events::EventEventsSources& events) const {
    using Claim = ui::rewards::event::EventRewardsPresentation::GiveRewardsValue;
    // The claim is announced once its keys and crowns are spent: the counts the event ended with
    // come with it.
    events.RewardsGiven =
        ctx_.EventRewards().EventRewardsPresentation().GiveRewardsStream().Select([](const Claim& claim) {
            // A reference into the claim tuple, so it holds only while this callback runs; the
            // needed fields are copied into the returned record.
            const ui::popup::eventrewards::EventRewardsInfo& paid = std::get<3>(claim);
            analytics::events::EventRewardsGiven given;
            given.EventId = std::get<0>(claim);
            given.Type = std::get<1>(claim);
            given.Visits = std::get<2>(claim);
            // The number of key rewards serves as the stage count: three entries in KeyRewards
            // give 3, an empty list gives 0.
            given.KeyRewardStages = static_cast<std::int32_t>(paid.KeyRewards.size());
            given.CompassesTotal = paid.CompassesTotal;
            given.MaxWorkerLevel = std::get<4>(claim);
            given.EndedKeys = paid.CollectedKeys;
            given.EndedCrowns = paid.CollectedCrowns;
            return given;
        });
    // Each opened chest is reduced to its crown amount with no filter here, so a chest without
    // crowns is not dropped by this step.
    events.ChestCrowns = ctx_.Drag().ChestService().ChestOpenStream().Select(
        [](const meta::chests::ChestOpenData& opened) { return opened.ChestRewards.Crowns; });
}

void AnalyticsEventsModule::FillOfferLookup(analytics::events::ResourceEventsSources& resources) const {
    // A local reference lets the callback capture the context itself instead of this module, so
    // the context must outlive the callback.
    GameContext& ctx = ctx_;
    // The promotions' own look-up for analytics: it draws nothing, so asking leaves the game's
    // random sequence where it was.
    resources.OfferId = [&ctx](common::ShaftType type) -> std::optional<std::string> {
        // The trigger is dereferenced below, so both a failed look-up and a null pointer have to
        // end in no offer.
        std::shared_ptr<const promotions::PromotionShaftAutomateInabilityTrigger> trigger;
        if (!ctx.Promotions().PromotionsStartEventHandler().TryGetShaftAutomateInabilityTrigger(type,
                                                                                                trigger) ||
            trigger == nullptr) {
            return std::nullopt;
        }
        // A second, separate refusal: a trigger may exist while no promotion answers it, and the
        // empty optional must be caught before Id is read.
        std::optional<promotions::PromotionParametersConfig> promotion;
        if (!ctx.Promotions().PromotionsController().TryGetPromotionForAnalytics(
                common::PromotionTriggerType::ShaftAutomateInability, *trigger, promotion) ||
            !promotion) {
            return std::nullopt;
        }
        return promotion->Id;
    };
}

}  // namespace tobrins::startup
