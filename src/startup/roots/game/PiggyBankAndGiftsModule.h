#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::meta::piggybank {
class IPiggyBankPurchases;
class PiggyBankEvents;
}  // namespace tobrins::meta::piggybank

namespace tobrins::startup {

class GameContext;

// The game scene's side of the piggy bank: the global bank is handed the scene's level loads,
// resource giver and purchases, and its popups are registered with the scene's popup factory.
class PiggyBankAndGiftsModule final {
public:
    explicit PiggyBankAndGiftsModule(GameContext& ctx);
    ~PiggyBankAndGiftsModule();
    PiggyBankAndGiftsModule(const PiggyBankAndGiftsModule&) = delete;
    PiggyBankAndGiftsModule& operator=(const PiggyBankAndGiftsModule&) = delete;

    // Right after the scene's services are built, before any of them starts and before pending
    // store purchases are worked off, so a purchase completed in an earlier run pays out now.
    void BindPiggyBankAndGifts();
    // The bank lets go of the scene's objects; then this module's services go.
    void ReleasePiggyBankAndGifts();

    meta::piggybank::PiggyBankEvents& PiggyBankEvents() const {
        return SceneService(piggyBankEvents_, "PiggyBankEvents");
    }

private:
    GameContext& ctx_;

    std::unique_ptr<meta::piggybank::IPiggyBankPurchases> piggyBankPurchases_;
    std::unique_ptr<meta::piggybank::PiggyBankEvents> piggyBankEvents_;
};

}  // namespace tobrins::startup
