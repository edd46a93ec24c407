/*
 * Builds the template of the main game's offline-income popup and switches it between its three
 * states. Build lays out named parts, and PopupAwake finds the two buttons again by the same
 * names, so a rename has to be made in both places. UpdateViewState then picks the visible parts
 * from two flags that are not stored here, so it has to be called again whenever either flag
 * changes.
 */
#include "ui/popup/offlineincome/MainOfflineIncomePopupProvider.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui/banners/BannerSlot.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/watchad/VipBannerBlock.h"

namespace tobrins::ui::popup::offlineincome {

void MainOfflineIncomePopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content =
        BuildCommon(root, "OfflineIncomePopup_Title", "OfflineIncomePopup_Claim", -200.0f);
    commonpopups::parts::LabelledButton(content, "ShowAdButton", 200.0f, -40.0f, "OfflineIncomePopup_Double");
    // In the close button's place, which it stands in for while ads are off.
    platform::ui::Button& noAds = commonpopups::parts::LabelledButton(content, "NoAdsButton", 0.0f, 0.0f,
                                                                      "OfflineIncomePopup_NoAdsClose");
    // Anchored to the panel's (1, 1) corner, so the offset below counts from that corner and not
    // from the centre.
    auto& noAdsRect = platform::ui::RectTransform::Of(noAds.Owner());
    noAdsRect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    noAdsRect.SetSizeDelta({140.0f, 64.0f});
    noAdsRect.SetAnchoredPosition({-84.0f, -44.0f});
    // Hidden, like AdNotLoaded below, until UpdateViewState runs; before that the ad button and
    // the close button are the ones left showing.
    noAds.Owner().SetActive(false);
    // Same position as ShowAdButton: the sign takes the button's place while no ad is loaded, and
    // UpdateViewState never shows both.
    platform::engine::GameObject& signs = content.CreateChild("AdSigns");
    platform::ui::RectTransform::Of(signs).SetSizeDelta({360.0f, 72.0f});
    platform::ui::RectTransform::Of(signs).SetAnchoredPosition({200.0f, -40.0f});
    commonpopups::parts::Text(signs, "AdNotLoaded", 0.0f, 72.0f, "WatchAd_AdNotLoaded")
        .Owner()
        .SetActive(false);
    watchad::VipBannerBlock::Build(content, -260.0f);
    banners::BannerSlot::Build(content);
    root.AddComponent<MainOfflineIncomePopupProvider>();
}

void MainOfflineIncomePopupProvider::PopupAwake() {
    AbstractOfflineIncomePopupProvider::PopupAwake();
    auto buttonAt = [this](std::string_view path) {
        platform::engine::GameObject* part = Owner().FindChild(path);
        return part != nullptr ? part->GetComponent<platform::ui::Button>() : nullptr;
    };
    // A part that is not found leaves its reference empty, which UpdateViewState checks for. The
    // ad button gets no listener here; it is only handed out through ShowAdButton().
    showAdButton_.Reset(buttonAt("Content/ShowAdButton"));
    noAdsButton_.Reset(buttonAt("Content/NoAdsButton"));
    if (platform::ui::Button* noAds = noAdsButton_.Get()) {
        noAdsListener_ = noAds->OnClick().Subscribe([this](const platform::reactive::Unit&) { Close(); });
    }
}

// Ads off shows NoAdsButton alone, whatever adLoaded says. With ads on, the close button shows
// together with ShowAdButton when an ad is loaded, or with AdNotLoaded when none is.
void MainOfflineIncomePopupProvider::UpdateViewState(bool isNoAdsActive, bool adLoaded) {
    platform::ui::Button* showAd = showAdButton_.Get();
    platform::ui::Button* noAds = noAdsButton_.Get();
    platform::ui::Button* close = CloseButton();
    platform::engine::GameObject* notLoaded = AdNotLoaded();
    // Checked before anything is switched: hiding the close button while NoAdsButton is missing
    // would leave the popup without either of its closing buttons.
    if (showAd == nullptr || noAds == nullptr || close == nullptr || notLoaded == nullptr) {
        return;
    }
    showAd->Owner().SetActive(adLoaded && !isNoAdsActive);
    notLoaded->SetActive(!adLoaded && !isNoAdsActive);
    close->Owner().SetActive(!isNoAdsActive);
    noAds->Owner().SetActive(isNoAdsActive);
    // The sign may just have appeared or vanished, so the layout of its parent, AdSigns, is
    // rebuilt.
    if (platform::engine::GameObject* parent = notLoaded->Parent()) {
        platform::ui::LayoutRebuilder::ForceRebuild(platform::ui::RectTransform::Of(*parent));
    }
}

platform::engine::GameObject* MainOfflineIncomePopupProvider::AdNotLoaded() const {
    return Owner().FindChild("Content/AdSigns/AdNotLoaded");
}

ui::promotions::VIPSubscriptionPromotionBaner* MainOfflineIncomePopupProvider::VIPSubscriptionPromotionBaner()
    const {
    platform::engine::GameObject* content = ContentRoot();
    return content != nullptr ? watchad::VipBannerBlock::Find(*content) : nullptr;
}

platform::engine::GameObject* MainOfflineIncomePopupProvider::BannerHolder() const {
    platform::engine::GameObject* content = ContentRoot();
    return content != nullptr ? banners::BannerSlot::Find(*content) : nullptr;
}

void MainOfflineIncomePopupProvider::OnDestroy() {
    // The listener captures this, so it must not outlive the view.
    noAdsListener_.Dispose();
    AbstractOfflineIncomePopupProvider::OnDestroy();
}

}  // namespace tobrins::ui::popup::offlineincome
