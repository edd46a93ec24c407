/*
 * Builds the rewarded-ad popup's object tree and later finds its parts again by name under the
 * content root. Build lays out the tree and attaches this component last; PopupAwake then binds
 * the two buttons, Initialize hands the reward to the container, and RefreshButtonStates switches
 * the parts that depend on the ad's state. The names given in Build tie these steps together: a
 * part renamed there but not in the lookups is no longer found, and the lookups answer null.
 */
#include "ui/popup/watchad/WatchAdRewardProvider.h"

#include <utility>

#include "common/UILocale.h"
#include "config/WorkersAbTestService.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/banners/BannerSlot.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/watchad/VipBannerBlock.h"
#include "ui/popup/watchad/WatchAdRewardContainer.h"

namespace tobrins::ui::popup::watchad {

void WatchAdRewardProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.6f);
    commonpopups::parts::Text(content, "Header", 400.0f, 60.0f, "WatchAdRewardPopup_Title");
    // The parts switched off in Build are the ones RefreshButtonStates(false, true, false) hides:
    // this picture, GetButton and AdNotLoaded. The template thus starts as a popup whose ad is
    // loaded and not yet watched.
    commonpopups::parts::Picture(content, "WithNoAds", 0.0f, 120.0f, 420.0f, 420.0f).Owner().SetActive(false);
    commonpopups::parts::Picture(content, "WithoutNoAds", 0.0f, 120.0f, 420.0f, 420.0f);
    WatchAdRewardContainer::Build(content);
    commonpopups::parts::Text(content, "WatchAdText", -110.0f, 50.0f, "WatchAdRewardPopup_WatchAd");
    // Shares its position with ShowAdButton, so the two must not be active together.
    commonpopups::parts::LabelledButton(content, "GetButton", 0.0f, -190.0f, "WatchAdRewardPopup_Claim")
        .Owner()
        .SetActive(false);
    commonpopups::parts::LabelledButton(content, "ShowAdButton", 0.0f, -190.0f, "WatchAdRewardPopup_ShowAd");
    commonpopups::parts::Text(content, "AdNotLoaded", -190.0f, 72.0f, "WatchAd_AdNotLoaded")
        .Owner()
        .SetActive(false);
    VipBannerBlock::Build(content, -340.0f);
    banners::BannerSlot::Build(content);
    root.AddComponent<WatchAdRewardProvider>();
}

// Searches the content on each call and caches nothing; null when there is no content root or no
// child of that name.
platform::engine::GameObject* WatchAdRewardProvider::Part(std::string_view name) const {
    platform::engine::GameObject* content = ContentRoot();
    return content != nullptr ? content->FindChild(name) : nullptr;
}

void WatchAdRewardProvider::PopupAwake() {
    auto buttonAt = [this](std::string_view name) {
        platform::engine::GameObject* part = Part(name);
        return part != nullptr ? part->GetComponent<platform::ui::Button>() : nullptr;
    };
    getButton_.Reset(buttonAt("GetButton"));
    showAdButton_.Reset(buttonAt("ShowAdButton"));
}

void WatchAdRewardProvider::Initialize(const field::Entity* entity,
                                       const tobrins::common::ISpriteProvider& spriteProvider,
                                       config::UniversalRewardType type,
                                       WatchAdRewardContainerParams params) {
    WatchAdRewardContainer* container = Container();
    if (container == nullptr) {
        return;
    }
    // Taken out before params is moved into the container on the next line; FillReward still needs
    // the pointer afterwards.
    const config::WorkersAbTestService* abTest = params.WorkersAbTestService;
    container->Initialize(std::move(params));
    container->FillReward(entity, spriteProvider, type, abTest);
}

// With the parts present, exactly one of GetButton, ShowAdButton and AdNotLoaded is shown for any
// input. Once the ad was shown, adLoaded no longer matters: (true, false) gives the claim button,
// while (false, false) gives the sign that no ad is loaded.
void WatchAdRewardProvider::RefreshButtonStates(bool isAdShowed, bool adLoaded, bool isWithNoAdsState) {
    auto show = [](platform::engine::GameObject* part, bool shown) {
        if (part != nullptr) {
            part->SetActive(shown);
        }
    };
    show(Part("WatchAdText"), !isAdShowed);
    show(Part("GetButton"), isAdShowed);
    show(Part("ShowAdButton"), !isAdShowed && adLoaded);
    show(Part("AdNotLoaded"), !isAdShowed && !adLoaded);
    show(Part("WithNoAds"), isWithNoAdsState);
    show(Part("WithoutNoAds"), !isWithNoAdsState);
}

WatchAdRewardContainer* WatchAdRewardProvider::Container() const {
    platform::engine::GameObject* part = Part("WatchAdRewardContainer");
    return part != nullptr ? part->GetComponent<WatchAdRewardContainer>() : nullptr;
}

ui::promotions::VIPSubscriptionPromotionBaner* WatchAdRewardProvider::VIPSubscriptionPromotionBaner() const {
    platform::engine::GameObject* content = ContentRoot();
    return content != nullptr ? VipBannerBlock::Find(*content) : nullptr;
}

platform::engine::GameObject* WatchAdRewardProvider::BannerHolder() const {
    platform::engine::GameObject* content = ContentRoot();
    return content != nullptr ? banners::BannerSlot::Find(*content) : nullptr;
}

}  // namespace tobrins::ui::popup::watchad
