#include "ui/popup/promotions/MultiContentPromotionPopupProvider.h"

#include <algorithm>
#include <string>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/promotions/MultiContentPromotionContentPanel.h"

namespace tobrins::ui::popup::promotions {

void MultiContentPromotionPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.7f);
    commonpopups::parts::Text(content, "Title", 580.0f, 90.0f, "promo_title_multi_offer");
    commonpopups::parts::Text(content, "Description", 495.0f, 70.0f, "promo_description_multi_offer");
    for (int index = 0; index < ContentPanelCount; ++index) {
        const std::string name = "Content" + std::to_string(index);
        MultiContentPromotionContentPanel::Build(content, name.c_str(),
                                                 PanelSpacing * static_cast<float>(index - 1));
    }
    root.AddComponent<MultiContentPromotionPopupProvider>();
}

void MultiContentPromotionPopupProvider::PopupAwake() {
    platform::engine::GameObject& owner = Owner();
    titleLabel_.Reset(commonpopups::parts::LocaleAt(owner, "Content/Title", ViewType));
    descriptionLabel_.Reset(commonpopups::parts::LocaleAt(owner, "Content/Description", ViewType));
    for (int index = 0; index < ContentPanelCount; ++index) {
        contentPanels_.push_back(ui::common::parts::ComponentAt<MultiContentPromotionContentPanel>(
            owner, "Content/Content" + std::to_string(index)));
    }
}

void MultiContentPromotionPopupProvider::Initialize() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    for (const auto& panel : contentPanels_) {
        if (MultiContentPromotionContentPanel* alive = panel.Get(); alive != nullptr) {
            alive->OnBuyButtonClicked()
                .Subscribe([this](const std::string& contentId) { buyClicked_.OnNext(contentId); })
                .AddTo(*this);
        }
    }
}

MultiContentPromotionContentPanel* MultiContentPromotionPopupProvider::Panel(int index) const {
    return index >= 0 && index < static_cast<int>(contentPanels_.size()) ? contentPanels_[index].Get()
                                                                         : nullptr;
}

void MultiContentPromotionPopupProvider::UpdatePopup(const MultiContentPromotionViewData& data) {
    if (tobrins::common::UILocale* title = titleLabel_.Get(); title != nullptr) {
        title->SetNewToken(data.TitleText);
    }
    if (tobrins::common::UILocale* description = descriptionLabel_.Get(); description != nullptr) {
        description->SetNewToken(data.DescriptionText);
    }
    if (data.RewardPanels.size() != contentPanels_.size()) {
        // An offer of fewer contents than the popup has panels is a designer's choice, not a fault.
        platform::log::Logger::Warning(
            "MultiContentPromotionPopupProvider> Mismatch between RewardPanels data and contentPanels count. "
            "Contents: {}; panels: {}",
            data.RewardPanels.size(), contentPanels_.size());
    }
    // What there is shows in the first panels, centred side by side; a panel without a content is
    // hidden, never stale.
    const std::size_t shown = std::min(data.RewardPanels.size(), contentPanels_.size());
    for (std::size_t index = 0; index < contentPanels_.size(); ++index) {
        MultiContentPromotionContentPanel* panel = contentPanels_[index].Get();
        if (panel == nullptr) {
            continue;
        }
        panel->Owner().SetActive(index < shown);
        if (index < shown) {
            auto& rect = platform::ui::RectTransform::Of(panel->Owner());
            const float offset = static_cast<float>(index) - static_cast<float>(shown - 1) / 2.0f;
            rect.SetAnchoredPosition({PanelSpacing * offset, rect.AnchoredPosition().y});
            panel->UpdatePanel(data.RewardPanels[index]);
        }
    }
}

}  // namespace tobrins::ui::popup::promotions
