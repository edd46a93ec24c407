#include "ui/popup/promotions/PromotionPopupProvider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/promotions/PromotionView.h"

namespace tobrins::ui::popup::promotions {

using ui::promotions::PromotionBuyClickEvent;
using ui::promotions::PromotionView;

void PromotionPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.7f);
    content.CreateChild("ViewRoot");
    commonpopups::parts::LabelledButton(content, "LaterButton", 0.0f, -420.0f, "PromotionPopup_LaterButton");
    root.AddComponent<PromotionPopupProvider>();
}

void PromotionPopupProvider::PopupAwake() {
    platform::engine::GameObject* later = Owner().FindChild("Content/LaterButton");
    laterButton_.Reset(later != nullptr ? later->GetComponent<platform::ui::Button>() : nullptr);
    if (platform::ui::Button* button = laterButton_.Get(); button != nullptr) {
        button->OnClick()
            .Subscribe(
                [this](const platform::reactive::Unit&) { laterSubject_.OnNext(platform::reactive::Unit{}); })
            .AddTo(*this);
    }
}

void PromotionPopupProvider::SetView(const platform::engine::ViewTemplate& viewTemplate) {
    platform::engine::GameObject* content = ContentRoot();
    if (Owner().IsDestroyed() || content == nullptr || viewTemplate.IsEmpty()) {
        return;
    }
    platform::engine::GameObject* holder = content->FindChild("ViewRoot");
    platform::engine::GameObject* placed = viewTemplate.Instantiate(holder != nullptr ? *holder : *content);
    if (placed == nullptr) {
        return;
    }
    PromotionView* view = placed->GetComponent<PromotionView>();
    if (view == nullptr) {
        platform::log::Logger::Error("Promotions> the template \"{}\" has no offer view", viewTemplate.Key());
        platform::engine::Destroy(*placed);
        return;
    }
    view_.Reset(view);
    view->BuyButtonClicked()
        .Subscribe([this](const tobrins::promotions::PromotionViewData& data) {
            buyButtonClick_.OnNext(PromotionBuyClickEvent{data, this});
        })
        .AddTo(*placed);
}

void PromotionPopupProvider::HideCloseButtons() {
    if (platform::ui::Button* close = CloseButton(); close != nullptr) {
        close->Owner().SetActive(false);
    }
    if (platform::ui::Button* later = laterButton_.Get(); later != nullptr) {
        later->Owner().SetActive(false);
    }
}

}  // namespace tobrins::ui::popup::promotions
