/*
 * Gathers the badges shown on the offers' buttons into one map keyed by offer id. It collects the
 * ids and counts of four kinds of offer from the controllers and the player's records, asks the
 * markers service for a dictionary of each kind, and merges these in a fixed order. It keeps no
 * state, so a call reflects the data at that moment.
 */
#include "startup/roots/game/HudOfferBadges.h"

#include <cstdint>
#include <set>
#include <vector>

#include "promotions/MegaPromotionRewardState.h"
#include "promotions/MegaPromotionsController.h"
#include "promotions/MegaPromotionsRewardsData.h"
#include "promotions/PromotionsController.h"
#include "promotions/PromotionsData.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/game/PromotionsModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/window/gamehud/MarkersNotificationsService.h"
#include "userdata/GiftUserData.h"

namespace tobrins::startup {

std::map<std::string, field::view::Marker::ViewData> GatherOfferBadges(
    GameContext& ctx, const ui::window::gamehud::MarkersNotificationsService& markers) {
    using Badges = std::map<std::string, field::view::Marker::ViewData>;
    const state::SpecificConfigContainer& configs = ctx.Parent().Records().SpecificConfigContainer();
    const promotions::MegaPromotionsController& mega = ctx.Promotions().MegaPromotionsController();
    std::map<std::string, std::int32_t> openRewards;
    for (const auto& [id, rewards] : mega.ActiveMegaPromotionsRewards()) {
        // A promotion with five rewards, two of them Open, is entered with 2; one with none Open
        // is still entered, with 0.
        openRewards.emplace(id, rewards.CountOf(promotions::MegaPromotionRewardState::Open));
    }
    std::set<std::string> activeMega;
    for (const auto& [id, data] : mega.ActiveMegaPromotions()) {
        activeMega.insert(id);
    }
    std::vector<std::string> special;
    for (const auto& [id, data] :
         ctx.Parent().Records().UserDataContainer().PromotionsData().ReadOnly().ActiveSpecialPromotions()) {
        // The ids come from the player's promotion record, not from the special controller's HUD
        // view.
        special.push_back(id);
    }
    const promotions::PromotionsController& standard = ctx.Promotions().PromotionsController();
    std::vector<std::string> subscriptions;
    for (const auto& [id, data] : standard.AllPromotionsToHudView()) {
        if (standard.IsSubscription(id)) {
            subscriptions.push_back(id);
        }
    }
    std::vector<std::string> gifts;
    for (const auto& [id, data] :
         ctx.Parent().Records().UserDataContainer().GiftData().ReadOnly().GetGiftsDataAsHudEntities(
             configs.GiftConfig)) {
        gifts.push_back(id);
    }
    // The first dictionary that has a badge for an id gives it.
    Badges badges = markers.GetDataForMegaPromotions(openRewards, activeMega);
    // The loop variable is a copy because merge moves nodes out of its argument and the list's
    // elements are const. An id already in badges stays as it is, so one with both a mega and a
    // gift badge keeps the mega one.
    for (Badges more :
         {markers.GetDataForSpecialPromotions(special), markers.GetDataForVIPPromotions(subscriptions),
          markers.GetDataForVIPGiftPromotions(gifts)}) {
        badges.merge(more);
    }
    return badges;
}

}  // namespace tobrins::startup
