#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/shop/ShopChestItemViewProvider.h"

namespace tobrins::ui::window::shop {

// The free chest of the shop: the chests waiting (x2), or the time until the next one, and
// whether the next is free, needs an ad, or is not ready.
//
// Parts beyond the chest item's: "RemainingAmount", "Timer" (with "Label"), and on the button
// "FreeLabel", "AdLabel" (its text says whether the ad is skipped under no-ads) and "NotReadyLabel".
class ShopFreeChestItemViewProvider : public ShopChestItemViewProvider {
public:
    struct SpecificViewData {
        platform::reactive::ReadOnlyReactiveProperty<std::int32_t> FreeChestCount;
        platform::reactive::ReadOnlyReactiveProperty<std::int64_t> RemainingTime;
        platform::reactive::ReadOnlyReactiveProperty<bool> IsFreeChestAvailable;
        platform::reactive::ReadOnlyReactiveProperty<bool> IsAdChestAvailable;
        bool IsNoAdsActive = false;
    };

    static constexpr std::string_view AdsFreeToken = "FreeChest_AdsFree";
    static constexpr std::string_view NoAdsFreeToken = "FreeChest_NoAdsFree";

    static ShopFreeChestItemViewProvider& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // Follows the free chest's values until the view is destroyed (or given new ones).
    void SetSpecificData(const SpecificViewData& data);

    tobrins::common::UILocale* RemainingAmountLabel() const;
    tobrins::common::UILocale* TimerLabel() const;
    tobrins::common::UILocale* AdsButtonLabel() const;
    platform::engine::GameObject* TimerObject() const;
    platform::engine::GameObject* FreeLabel() const;
    platform::engine::GameObject* AdLabel() const;
    platform::engine::GameObject* NotReadyLabel() const;

protected:
    void OnDestroy() override;

private:
    platform::engine::GameObject* Part(const char* path) const;

    platform::reactive::CompositeDisposable specific_;
};

}  // namespace tobrins::ui::window::shop
