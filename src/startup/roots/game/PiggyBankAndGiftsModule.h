#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::meta::piggybank {
class IPiggyBankPurchases;
class PiggyBankEvents;
}  // namespace tobrins::meta::piggybank
namespace tobrins::meta::gift {
class GiftController;
class GiftControllerEvents;
class GiftShowService;
}  // namespace tobrins::meta::gift
namespace tobrins::ui::popup::gifts {
class GiftViewService;
}

namespace tobrins::startup {

class GameContext;

// The game scene's side of the piggy bank: the global bank is handed the scene's level loads,
// resource giver and purchases, and its popups are registered with the scene's popup factory.
// The scene's gifts: their controller over the promotions and the service that offers their popup.
class PiggyBankAndGiftsModule final {
public:
    explicit PiggyBankAndGiftsModule(GameContext& ctx);
    ~PiggyBankAndGiftsModule();
    PiggyBankAndGiftsModule(const PiggyBankAndGiftsModule&) = delete;
    PiggyBankAndGiftsModule& operator=(const PiggyBankAndGiftsModule&) = delete;

    // Right after the scene's services are built, before any of them starts and before pending
    // store purchases are worked off, so a purchase completed in an earlier run pays out now.
    void BindPiggyBankAndGifts();
    // The gifts follow the promotions: after the promotion controllers and their day counter.
    void InitializeGiftController();
    // Near the end of the scene's start, before pending store purchases: the entry popup is offered.
    void InitializeGiftShowService();
    // The bank lets go of the scene's objects; then this module's services go.
    void ReleasePiggyBankAndGifts();

    meta::piggybank::PiggyBankEvents& PiggyBankEvents() const {
        return SceneService(piggyBankEvents_, "PiggyBankEvents");
    }

    meta::gift::GiftControllerEvents& GiftControllerEvents() const {
        return SceneService(giftControllerEvents_, "GiftControllerEvents");
    }
    meta::gift::GiftController& GiftController() const {
        return SceneService(giftController_, "GiftController");
    }
    meta::gift::GiftShowService& GiftShowService() const {
        return SceneService(giftShowService_, "GiftShowService");
    }
    // None before the gifts are bound.
    ui::popup::gifts::GiftViewService* FindGiftViewService() const { return giftViewService_.get(); }

private:
    void BindGifts();

    GameContext& ctx_;

    std::unique_ptr<meta::piggybank::IPiggyBankPurchases> piggyBankPurchases_;
    std::unique_ptr<meta::piggybank::PiggyBankEvents> piggyBankEvents_;
    std::unique_ptr<meta::gift::GiftControllerEvents> giftControllerEvents_;
    std::unique_ptr<meta::gift::GiftController> giftController_;
    std::unique_ptr<meta::gift::GiftShowService> giftShowService_;
    std::unique_ptr<ui::popup::gifts::GiftViewService> giftViewService_;
};

}  // namespace tobrins::startup
