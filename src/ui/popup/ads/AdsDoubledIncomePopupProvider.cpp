#include "ui/popup/ads/AdsDoubledIncomePopupProvider.h"

#include "platform/engine/GameObject.h"
#include "ui/banners/BannerSlot.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::ads {

void AdsDoubledIncomePopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.35f);
    commonpopups::parts::Text(content, "Header", 150.0f, 60.0f, "AdsDoubledIncomePopup_Title");
    commonpopups::parts::Text(content, "Description", 20.0f, 160.0f, "AdsDoubledIncomePopup_Description");
    banners::BannerSlot::Build(content);
    root.AddComponent<AdsDoubledIncomePopupProvider>();
}

platform::engine::GameObject* AdsDoubledIncomePopupProvider::BannerHolder() const {
    platform::engine::GameObject* content = ContentRoot();
    return content != nullptr ? banners::BannerSlot::Find(*content) : nullptr;
}

}  // namespace tobrins::ui::popup::ads
