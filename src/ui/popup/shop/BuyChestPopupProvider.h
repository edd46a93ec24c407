#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "ui/popup/shop/BuyItemPopupProvider.h"
#include "ui/window/chest/ChestUiView.h"

namespace tobrins::ui::popup::shop {

// The buy popup of a chest: a paid one, or the free chest at the head of the queue with the
// state of its free and ad chests.
//
//   Content (besides the base's parts)
//     ChestView        the chest and its contents
//     ReplenishTimer   the time to the next free chest
//     FreeButton, AdFreeButton   further buy buttons (free, free for an ad); AdFreeButton/Label
//     NotReadyButton   shown while no chest is to be had
//     AdNotLoaded      shown while an ad chest waits for an ad
class BuyChestPopupProvider : public BuyItemPopupProvider {
public:
    static constexpr std::string_view ViewType = "BuyChestPopupProvider";
    static constexpr std::string_view TemplateKey = "BuyChestPopup";

    struct SpecificViewData {
        std::optional<window::chest::ChestUiView::ViewData> Chest;
        platform::reactive::Observable<std::int64_t> ReplenishRemainingTime;
        bool IsFree = false;
        bool IsNoAdsActive = false;
        platform::reactive::Observable<bool> IsFreeChestAvailable;
        platform::reactive::Observable<bool> IsAdChestAvailable;
        platform::reactive::Observable<bool> IsRewardedAdLoaded;
    };

    static void Build(platform::engine::GameObject& root);

    // Replaces the chest and what follows the free chests.
    void SetSpecificValue(const SpecificViewData& data);

protected:
    void OnDestroy() override;

private:
    platform::reactive::CompositeDisposable own_;
};

}  // namespace tobrins::ui::popup::shop
