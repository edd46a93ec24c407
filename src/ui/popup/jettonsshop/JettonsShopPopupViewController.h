#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "config/ContentConfig.h"
#include "config/RewardViewInfoService.h"
#include "minigames/JettonsViewBasics.h"
#include "platform/engine/Vector3.h"
#include "platform/numeric/BigInteger.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/jettonsshop/JettonsShopPopupController.h"
#include "ui/popup/jettonsshop/JettonsShopViewData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/ShopData.h"

namespace tobrins::balance {
class ILocaleInfo;
}
namespace tobrins::config {
struct JettonsShopConfig;
}
namespace tobrins::meta::jettons {
class JettonsShopService;
}
namespace tobrins::ui::shop {
class ShopUtilities;
}

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::jettonsshop {

class JettonsShopPopupProvider;

// The jettons shop popup: its slots in coloured groups, the jettons section and the bonus bar.
// A slot is bought through the shared buy popups; a jetton slot's price flies into the bar first
// and is paid only when the flight ends with the popup still open. The bar's button claims the
// extra reward it shows. Created for each opening; it lives as long as its popup.
class JettonsShopPopupViewController final
    : public JettonsShopPopupController,
      public tobrins::minigames::JettonsViewBasics,
      public std::enable_shared_from_this<JettonsShopPopupViewController> {
public:
    static constexpr double BuySlotDelaySeconds = 0.33;
    static constexpr double BarCountSeconds = 0.5;
    static constexpr double AfterFlightSeconds = 0.25;

    struct ShopServices {
        PopupController& popups;
        meta::jettons::JettonsShopService& shop;
        userdata::IUserDataProxy<userdata::ShopData>& shopRecord;
        ui::shop::ShopUtilities& utilities;
        const balance::ILocaleInfo& locale;
        // The mode's shop config; none when the mode has no shop.
        std::function<const config::JettonsShopConfig*()> config;
        // The reward cell of a config content (the mode's reward views, without main-mode visuals).
        std::function<config::RewardViewInfoService::ViewData(const config::ContentConfig&)> reward;
        // The store's price label of a product.
        std::function<std::string(const std::string&)> storePrice;
        // Switches the input of the open resource bar, when one is open.
        std::function<void(bool)> setResourceBarInteractable;
        bool isMainMode = true;
    };

    JettonsShopPopupViewController(ShopServices services, tobrins::minigames::JettonsViewServices jettons);
    ~JettonsShopPopupViewController() override;
    JettonsShopPopupViewController(const JettonsShopPopupViewController&) = delete;
    JettonsShopPopupViewController& operator=(const JettonsShopPopupViewController&) = delete;

    // Completes once the popup is open and wired (not when it closes).
    platform::task::Task<> Show() override;

    JettonsShopPopupProvider* View() const;
    JettonsShopItemsViewData ShopItems() const;
    // The bar at a jettons value (nothing without a shop config).
    void UpdateBar(std::int32_t jettons);
    void UpdateBarFromSaved();

    void OnSlotClicked(const JettonsShopClickEvent& click);
    void OnCantBuy(config::UniversalRewardType currency, const platform::numeric::BigInteger& missing);
    platform::task::Task<> Buy(JettonsShopClickEvent click, double delay);
    platform::task::Task<> Claim();
    void SetUiInteractive(bool interactive);

protected:
    ::tobrins::ads::AdSource AdSource() const override { return ::tobrins::ads::AdSource::JettonsShop; }
    ::tobrins::balance::DailyJettonsFeature DailyJettonsFeature() const override {
        return ::tobrins::balance::DailyJettonsFeature::JettonsShop;
    }
    ::tobrins::analytics::MiniGameCoinSource AdjustSource(
        ::tobrins::analytics::MiniGameCoinSource) const override {
        return ::tobrins::analytics::MiniGameCoinSource::JettonsShop;
    }
    platform::task::CancellationToken GetCancellationToken() const override;
    void UpdateJettonsCounter(tobrins::minigames::IMiniGameJettonsSection& view) override;
    void OnBeforeJettonsAnimation() override { SetUiInteractive(false); }
    void OnAfterJettonsAnimation() override { SetUiInteractive(true); }

private:
    JettonsShopViewDataBuilder Builder() const;
    platform::task::Task<> JettonFlight(platform::engine::Vector3 start,
                                        platform::numeric::BigInteger jettons, double delay,
                                        platform::task::CancellationToken token);
    void ShowChestInfo(const std::string& chestId) const;
    void ShowHelp() const;

    ShopServices services_;
    platform::ui::ComponentRef<JettonsShopPopupProvider> view_;
};

}  // namespace tobrins::ui::popup::jettonsshop
