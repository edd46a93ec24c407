#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "analytics/AnalyticsEventBase.h"
#include "platform/reactive/Observable.h"
#include "shop/IShopAnalytics.h"
#include "ui/window/WindowSource.h"

namespace tobrins::analytics::marketing {

// "shop_open" with the place the shop window was opened from, and "shop_click" with the offer tapped
// there and its section.
class ShopAnalytics final : public AnalyticsEventBase, public shop::IShopAnalytics {
public:
    // The view type of the shop window.
    static constexpr const char* ShopWindowView = "ShopWindowProvider";

    // windowOpened: each window opened, with its source and its view type.
    ShopAnalytics(
        IAnalytics& analytics,
        platform::reactive::Observable<std::pair<ui::window::WindowSource, std::string>> windowOpened);

    void Initialize() override { AnalyticsEventBase::Initialize(); }
    void Dispose() override { AnalyticsEventBase::Dispose(); }
    void ShopItemClick(const std::string& slotId, shop::ShopCategoryType categoryType) override;

    // The codes "shop_open" and "shop_click" report; -1 for what has none.
    static std::int32_t SourceCode(ui::window::WindowSource source);
    static std::int32_t CategoryCode(shop::ShopCategoryType categoryType);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void OnShopWindowOpen(ui::window::WindowSource source);

    platform::reactive::Observable<std::pair<ui::window::WindowSource, std::string>> windowOpened_;
};

}  // namespace tobrins::analytics::marketing
