#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::analytics::marketing {
class ShopAnalytics;
}
namespace tobrins::ui::shop {
class ShopUtilities;
}

namespace tobrins::startup {

class GameContext;

}  // namespace tobrins::startup

namespace tobrins::startup::game {

// The shop as the player meets it: the shop window (opened from the HUD, the resource bar and the
// offers), the real-money gate near an event's end with the gem offer, the offer of what an
// upgrade lacks, and the popup that applies a time potion.
class ShopModule final {
public:
    explicit ShopModule(GameContext& ctx);
    ~ShopModule();
    ShopModule(const ShopModule&) = delete;
    ShopModule& operator=(const ShopModule&) = delete;

    // After the purchases, the popups, the windows and the resource bars.
    void BindShop();

    ui::shop::ShopUtilities& ShopUtilities() const { return SceneService(shopUtilities_, "ShopUtilities"); }
    // "shop_open" and the shop window's taps; started and ended with the scene's analytics groups.
    analytics::marketing::ShopAnalytics& ShopAnalytics() const {
        return SceneService(shopAnalytics_, "ShopAnalytics");
    }

private:
    friend class startup::GameContext;

    void RegisterPopups();
    void RegisterShopWindow();

    GameContext& ctx_;
    std::unique_ptr<ui::shop::ShopUtilities> shopUtilities_;
    std::unique_ptr<analytics::marketing::ShopAnalytics> shopAnalytics_;
};

}  // namespace tobrins::startup::game
