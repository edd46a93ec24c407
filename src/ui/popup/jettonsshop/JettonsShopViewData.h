#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/ContentConfig.h"
#include "config/RewardViewInfoService.h"
#include "config/ShopColor.h"
#include "platform/engine/Vector3.h"
#include "platform/numeric/BigInteger.h"
#include "ui/window/shop/ShopResourceView.h"

namespace tobrins::config {
struct JettonsShopConfig;
struct JettonsShopSlot;
}  // namespace tobrins::config

namespace tobrins::ui::popup::jettonsshop {

// One slot as its view shows it.
struct JettonsShopElementViewData {
    std::string SlotId;
    config::RewardViewInfoService::ViewData Reward;
    window::shop::ShopResourceView::ViewData Price;
    // Purchases left; zero or below for an unlimited slot (no badge).
    std::int32_t Limit = 0;
    config::ShopColor Color = config::ShopColor::Undefined;

    friend bool operator==(const JettonsShopElementViewData&, const JettonsShopElementViewData&) = default;
};

// One group: its title (hidden for the first group) over its colour, and its slots.
struct JettonsShopGroupViewData {
    std::string TitleToken;
    bool IsTitleVisible = false;
    config::ShopColor Color = config::ShopColor::Undefined;
    std::vector<JettonsShopElementViewData> Slots;

    friend bool operator==(const JettonsShopGroupViewData&, const JettonsShopGroupViewData&) = default;
};

struct JettonsShopItemsViewData {
    std::vector<JettonsShopGroupViewData> Groups;

    friend bool operator==(const JettonsShopItemsViewData&, const JettonsShopItemsViewData&) = default;
};

// The bonus bar: the jettons spent against the current extra reward's threshold.
struct JettonsShopExtraRewardViewData {
    std::int32_t JettonsCurrent = 0;
    std::int32_t JettonsTarget = 0;
    config::RewardViewInfoService::ViewData Reward;
    bool IsFullyRewarded = false;

    friend bool operator==(const JettonsShopExtraRewardViewData&,
                           const JettonsShopExtraRewardViewData&) = default;
};

// A press of a slot's buy button, where it was pressed.
struct JettonsShopClickEvent {
    std::string SlotId;
    platform::engine::Vector3 Position;
};

// Builds what the shop shows from its config and the player's purchases.
struct JettonsShopViewDataBuilder {
    // The purchases of a slot so far.
    std::function<std::int32_t(const std::string& slotId)> PurchaseCount;
    // The reward cell of a slot's or an extra reward's content.
    std::function<config::RewardViewInfoService::ViewData(const config::ContentConfig&)> Reward;
    // The store's price label of a product.
    std::function<std::string(const std::string& storeProduct)> StorePrice;

    // Slots in the config's order, grouped by their group in the order of each group's first slot;
    // sold-out slots are left out. A slot whose group the config lacks is logged and left out, the
    // other groups still show.
    JettonsShopItemsViewData Items(const config::JettonsShopConfig& config) const;
    JettonsShopElementViewData Element(const config::JettonsShopSlot& slot, config::ShopColor color) const;
    // The bar at a value of jettons spent, against the extra reward at the index (the last one,
    // fully rewarded, once all are claimed); a shop without extra rewards gives an empty bar.
    JettonsShopExtraRewardViewData ExtraReward(const config::JettonsShopConfig& config,
                                               std::int32_t extraRewardIndex, std::int32_t jettons) const;

    // Jettons spent as the bar counts them: a total beyond its 32-bit range shows a full bar.
    static std::int32_t BarJettons(const platform::numeric::BigInteger& spent);
};

}  // namespace tobrins::ui::popup::jettonsshop
