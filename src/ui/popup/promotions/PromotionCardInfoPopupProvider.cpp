#include "ui/popup/promotions/PromotionCardInfoPopupProvider.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/PopupHeaderWithDescriptionProvider.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/cards/CardProviderTemplate.h"

namespace tobrins::ui::popup::promotions {

using platform::engine::GameObject;

namespace {

void PlaceCardInfoPart(GameObject& object, float x, float y) {
    platform::ui::RectTransform::Of(object).SetAnchoredPosition({x, y});
}

}  // namespace

void PromotionCardInfoPopupProvider::Build(GameObject& root) {
    GameObject& content = BuildFrame(root, 0.8f);
    PlaceCardInfoPart(BuildHeader(content).Owner(), 0.0f, 420.0f);
    window::cards::CardProviderTemplate card;
    card.Key = "PromotionCardInfoPopup.Card";
    if (GameObject* placed = window::cards::CardProvider::MakeTemplate(card, nullptr).Instantiate(content)) {
        placed->SetName("Card");
        PlaceCardInfoPart(*placed, -170.0f, 200.0f);
    }
    PlaceCardInfoPart(panels::InfoPanel::Build(content, "Info").Owner(), 150.0f, 200.0f);
    PlaceCardInfoPart(panels::ParameterWithLevelPanel::Build(content, "Parameter").Owner(), 0.0f, 20.0f);
    root.AddComponent<PromotionCardInfoPopupProvider>();
}

void PromotionCardInfoPopupProvider::PopupAwake() {
    const platform::engine::ViewBinder binder(Owner(), std::string(ViewType));
    card_.Reset(&binder.Component<window::cards::CardProvider>("Content/Card"));
    info_.Reset(&binder.Component<panels::InfoPanel>("Content/Info"));
    parameter_.Reset(&binder.Component<panels::ParameterWithLevelPanel>("Content/Parameter"));
}

void PromotionCardInfoPopupProvider::SetValue(const ViewData& value) {
    BasePopupWithHeaderProvider::SetValue(value);
    value.ShowIn(card_.Get(), info_.Get(), parameter_.Get());
}

}  // namespace tobrins::ui::popup::promotions
