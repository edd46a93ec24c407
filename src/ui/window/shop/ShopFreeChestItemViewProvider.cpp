/*
 * Extends the chest slot with a free count, a timer and button labels that follow live data. Build
 * reuses the base's parts and adds labels, and SetSpecificData subscribes to the streams, with
 * each callback switching or rewriting its own labels. Those subscriptions live in specific_,
 * which is emptied before new data is attached and disposed of when the slot is destroyed. The
 * extra parts are looked up by path on each use instead of being cached.
 */
#include "ui/window/shop/ShopFreeChestItemViewProvider.h"

#include <string>

#include "common/UILocale.h"
#include "platform/reactive/CombineLatest.h"
#include "platform/ui/Image.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/shop/ShopItemParts.h"

namespace tobrins::ui::window::shop {

ShopFreeChestItemViewProvider& ShopFreeChestItemViewProvider::Build(platform::engine::GameObject& parent,
                                                                    const char* name) {
    namespace parts = common::parts;
    // BuildParts is used and not the base's Build, which would put a second, plain chest provider
    // on the same root.
    platform::engine::GameObject& root = BuildParts(parent, name);
    ShopItemParts::LocaleText(root, "RemainingAmount", "SimpleText", 110.0f, 44.0f);
    platform::engine::GameObject& timer = parts::Child(root, "Timer", {0.0f, -90.0f}, {260.0f, 44.0f});
    ShopItemParts::LocaleText(timer, "Label", "SimpleText", 0.0f, 44.0f);
    platform::engine::GameObject& button = *root.FindChild("Button");
    ShopItemParts::LocaleText(button, "FreeLabel", "FreeChest_Free", 0.0f, 64.0f);
    // The temporary string provides the C string that LocaleText takes, and lives until the end of
    // this statement.
    ShopItemParts::LocaleText(button, "AdLabel", std::string(AdsFreeToken).c_str(), 0.0f, 64.0f);
    ShopItemParts::LocaleText(button, "NotReadyLabel", "FreeChest_NotReady", 0.0f, 64.0f);
    // The free chest costs nothing: its button says how it is had instead of a price.
    root.FindChild("Button/Price")->SetActive(false);
    return root.AddComponent<ShopFreeChestItemViewProvider>();
}

std::unique_ptr<platform::engine::Behaviour> ShopFreeChestItemViewProvider::Clone() const {
    return std::make_unique<ShopFreeChestItemViewProvider>();
}

// Searches anew on each call, so it needs no binding step. Null stands for a missing or destroyed
// part, and the helpers below pass that on.
platform::engine::GameObject* ShopFreeChestItemViewProvider::Part(const char* path) const {
    platform::engine::GameObject* part = Owner().FindChild(path);
    return part != nullptr && !part->IsDestroyed() ? part : nullptr;
}

namespace shopfreechest {

// Accepts null, so a lookup by path can be chained without a check in between.
tobrins::common::UILocale* LocaleOf(platform::engine::GameObject* part) {
    return part != nullptr ? part->GetComponent<tobrins::common::UILocale>() : nullptr;
}

void SetActive(platform::engine::GameObject* part, bool active) {
    if (part != nullptr) {
        part->SetActive(active);
    }
}

}  // namespace shopfreechest

tobrins::common::UILocale* ShopFreeChestItemViewProvider::RemainingAmountLabel() const {
    return shopfreechest::LocaleOf(Part("RemainingAmount"));
}

tobrins::common::UILocale* ShopFreeChestItemViewProvider::TimerLabel() const {
    return shopfreechest::LocaleOf(Part("Timer/Label"));
}

tobrins::common::UILocale* ShopFreeChestItemViewProvider::AdsButtonLabel() const {
    return shopfreechest::LocaleOf(Part("Button/AdLabel"));
}

platform::engine::GameObject* ShopFreeChestItemViewProvider::TimerObject() const {
    return Part("Timer");
}

platform::engine::GameObject* ShopFreeChestItemViewProvider::FreeLabel() const {
    return Part("Button/FreeLabel");
}

platform::engine::GameObject* ShopFreeChestItemViewProvider::AdLabel() const {
    return Part("Button/AdLabel");
}

platform::engine::GameObject* ShopFreeChestItemViewProvider::NotReadyLabel() const {
    return Part("Button/NotReadyLabel");
}

void ShopFreeChestItemViewProvider::SetSpecificData(const SpecificViewData& data) {
    using shopfreechest::SetActive;
    // Drops the subscriptions of the previous data first. Otherwise the old streams would go on
    // writing to the same labels as the new ones.
    specific_.Clear();
    // Count and timer exclude each other: a count of 2 shows "x2" and hides the timer, while 0
    // hides the count and shows the timer.
    data.FreeChestCount
        .Subscribe([this](const std::int32_t& count) {
            if (auto* label = RemainingAmountLabel()) {
                label->SetParams({"x" + std::to_string(count)});
                label->Owner().SetActive(count != 0);
            }
            SetActive(TimerObject(), count == 0);
        })
        .AddTo(specific_);
    // The text is written whether or not the timer is visible; showing it is up to the count's
    // callback above.
    data.RemainingTime
        .Subscribe([this](const std::int64_t& seconds) {
            if (auto* label = TimerLabel()) {
                label->SetParams({tobrins::common::UILocale::GetAliquotTime(seconds, 3)});
            }
        })
        .AddTo(specific_);
    data.IsAdChestAvailable.Subscribe([this](const bool& available) { SetActive(AdLabel(), available); })
        .AddTo(specific_);
    data.IsFreeChestAvailable.Subscribe([this](const bool& available) { SetActive(FreeLabel(), available); })
        .AddTo(specific_);
    // IsNoAdsActive is a plain value read once here, unlike the streams, so a change to it shows
    // only after another SetSpecificData.
    if (auto* ads = AdsButtonLabel()) {
        ads->SetNewToken(std::string(data.IsNoAdsActive ? NoAdsFreeToken : AdsFreeToken));
    }
    // Derived from both streams, so a change in either updates the label. It shows only when
    // neither chest is available: free false and ad true gives false and keeps it hidden.
    platform::reactive::CombineLatest(data.IsFreeChestAvailable, data.IsAdChestAvailable,
                                      [](const bool& free, const bool& ad) { return !free && !ad; })
        .Subscribe([this](const bool& notReady) { SetActive(NotReadyLabel(), notReady); })
        .AddTo(specific_);
}

void ShopFreeChestItemViewProvider::OnDestroy() {
    // The callbacks capture this, so they are cut off before the base finishes its own teardown,
    // which ends the glow.
    specific_.Dispose();
    ShopChestItemViewProvider::OnDestroy();
}

}  // namespace tobrins::ui::window::shop
