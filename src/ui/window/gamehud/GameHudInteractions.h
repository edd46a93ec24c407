#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/Subscriber.h"
#include "ui/window/gamehud/IGameHudInterface.h"

namespace tobrins::adventure {
class AdventureService;
}
namespace tobrins::ads {
class OfferwallFacade;
}
namespace tobrins::events {
class EventsService;
}
namespace tobrins::meta {
class MetaModeConfigs;
}
namespace tobrins::meta::cones {
class ConesUiService;
}
namespace tobrins::meta::piggybank {
class PiggyBankService;
}
namespace tobrins::promotions {
class MegaPromotionsController;
class MegaPromotionsViewService;
class PromotionMultiContentController;
class IActivePromotions;
class IPromotionsViewService;
}  // namespace tobrins::promotions
namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::ui::window::gamehud {

// Turns the HUD's clicks into the windows, popups and service calls they stand for. Windows and
// popups are started and not awaited; a window that is already open is not opened again (but for
// the wheel and the mini-games, whose reopening the window stack only logs).
class GameHudInteractions final : public tobrins::common::Subscriber {
public:
    struct Services {
        WindowController& windows;
        popup::PopupController& popups;
        tobrins::promotions::MegaPromotionsController& megaPromotions;
        tobrins::promotions::MegaPromotionsViewService& megaPromotionsView;
        tobrins::promotions::IActivePromotions& promotions;
        tobrins::promotions::IPromotionsViewService& promotionsView;
        tobrins::promotions::PromotionMultiContentController& multiContentPromotion;
        // The gift configs of the mode, read at each click.
        const tobrins::meta::MetaModeConfigs& configs;
        tobrins::ads::OfferwallFacade& offerwall;
        // The paid worker spawner's purchase, and the number of levels of the current mode.
        std::function<void()> buyWorker;
        std::function<std::int32_t()> currentLevelsCount;
        // None where the mode has no adventure.
        tobrins::adventure::AdventureService* adventure;
        tobrins::events::EventsService& events;
        IGameHudInterface& hud;
        tobrins::meta::cones::ConesUiService& cones;
        tobrins::meta::piggybank::PiggyBankService& piggyBank;
    };

    explicit GameHudInteractions(Services services);

    // The string-table key of the locked balloon's text, which takes the unlock level.
    static constexpr const char* AvailableAfterLevelingUpToken = "GameHudWindow_AvailableAfterLevelingUp";

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void OnShopButtonClicked();
    void OnCardButtonClicked();
    void OnMagicLevelButtonClickedBottom();
    void OnEventClicked();
    void OnLockButtonClicked(const IGameHudInterface::LockedClick& click);
    void OnPromotionButtonClicked(const std::string& promotionId);
    template <typename Controller>
    void ShowPopup();

    Services services_;
};

}  // namespace tobrins::ui::window::gamehud
