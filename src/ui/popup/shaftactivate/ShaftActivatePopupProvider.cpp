/*
 * Builds the popup's object tree, finds its parts again by path and fills them from the view data.
 * Build names the parts under the content object, PopupAwake resolves those names into references,
 * and SetValue writes through them, so it has an effect only after PopupAwake. A part that cannot
 * be found is skipped, and the others are still filled.
 */
#include "ui/popup/shaftactivate/ShaftActivatePopupProvider.h"

#include "common/UILocale.h"
#include "field/Shaft.h"
#include "field/view/ShaftEntityWorldView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/Custom3dModel.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/window/chest/ChestUiViewTemplate.h"

namespace tobrins::ui::popup::shaftactivate {

// The names given here are the ones PopupAwake searches for under "Content"; renaming a part in
// one place alone leaves its reference empty.
void ShaftActivatePopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.9f);
    commonpopups::parts::Text(content, "Header", 520.0f, 60.0f, "ShaftActivatePopup_Header");
    ui::common::Custom3dModel::Build(content, "Shaft");
    // The child is dereferenced unchecked, so the model must have been built under the name
    // "Shaft" just before.
    platform::ui::RectTransform::Of(*content.FindChild("Shaft")).SetAnchoredPosition({0.0f, 380.0f});
    commonpopups::parts::Text(content, "ChestName", 250.0f, 50.0f, "ShaftActivatePopup_Chest");
    window::chest::ChestUiViewTemplate settings;
    settings.Key = "ShaftActivatePopup.ChestView";
    settings.IsGuaranteedPanelAvailable = false;
    if (platform::engine::GameObject* view =
            window::chest::ChestUiView::MakeTemplate(settings, nullptr).Instantiate(content)) {
        // The instance gets its lookup name here; without it PopupAwake would not find the chest
        // view and SetValue would leave it unfilled.
        view->SetName("ChestView");
        platform::ui::RectTransform::Of(*view).SetAnchoredPosition({0.0f, -60.0f});
    }
    commonpopups::parts::LabelledButton(content, "ActivateButton", 0.0f, -470.0f,
                                        "ShaftActivatePopup_Activate");
    commonpopups::parts::Text(content, "NotFilledDescription", -470.0f, 60.0f,
                              "ShaftActivatePopup_NotFilled");
    // Added last, when the parts that PopupAwake looks up are already in place.
    root.AddComponent<ShaftActivatePopupProvider>();
}

void ShaftActivatePopupProvider::PopupAwake() {
    platform::engine::GameObject& owner = Owner();
    platform::engine::GameObject* button = owner.FindChild("Content/ActivateButton");
    activateButton_.Reset(button != nullptr ? button->GetComponent<platform::ui::Button>() : nullptr);
    platform::engine::GameObject* view = owner.FindChild("Content/ChestView");
    chestView_.Reset(view != nullptr ? view->GetComponent<window::chest::ChestUiView>() : nullptr);
    platform::engine::GameObject* shaft = owner.FindChild("Content/Shaft");
    shaftModel_.Reset(shaft != nullptr ? shaft->GetComponent<ui::common::Custom3dModel>() : nullptr);
    header_.Reset(commonpopups::parts::LocaleAt(owner, "Content/Header", ViewType));
    chestName_.Reset(commonpopups::parts::LocaleAt(owner, "Content/ChestName", ViewType));
    if (platform::engine::GameObject* notFilled = owner.FindChild("Content/NotFilledDescription")) {
        notFilled_ = notFilled->Weak();
    }
}

void ShaftActivatePopupProvider::SetValue(const ViewData& data) {
    if (auto* view = chestView_.Get()) {
        // The chest view and its name follow the same flag, so they appear and vanish together.
        // Without a chest they are hidden and keep their former content.
        view->Owner().SetActive(data.Chest.has_value());
        if (data.Chest.has_value()) {
            view->SetValue(*data.Chest);
        }
    }
    if (auto* name = chestName_.Get()) {
        name->Owner().SetActive(data.Chest.has_value());
        if (data.Chest.has_value()) {
            name->SetNewToken(data.Chest->ChestConfig.ChestNameToken());
        }
    }
    if (auto* header = header_.Get()) {
        header->SetNewToken(data.HeaderToken);
    }
    if (auto* button = activateButton_.Get()) {
        // The button and the not-filled description take opposite values of one flag, so one of
        // them is switched on and the other off.
        button->Owner().SetActive(data.IsFilled);
    }
    if (const auto notFilled = notFilled_.lock()) {
        notFilled->SetActive(!data.IsFilled);
    }
    ShowShaft(data);
}

void ShaftActivatePopupProvider::ShowShaft(const ViewData& data) {
    auto* model = shaftModel_.Get();
    // Without a shaft the model is left as it was, while the texts, the chest and the button have
    // already been set.
    if (model == nullptr || data.Shaft == nullptr) {
        return;
    }
    model->SetModel(data.Picture.ShaftView);
    // The model is read back after SetModel because the sprites and animations below belong to the
    // shown object, not to the template. A model without a shaft view is still displayed, just
    // without these adjustments.
    platform::engine::GameObject* shown = model->Model();
    auto* view = shown != nullptr ? shown->GetComponent<field::view::ShaftEntityWorldView>() : nullptr;
    if (view == nullptr) {
        return;
    }
    const ::tobrins::common::ShaftType type = data.Shaft->Type();
    // The shaft's type selects the potion sprite, which reaches the view through the callback; the
    // same type then selects the animation elements.
    data.Picture.Potions.Switch(type, [view](const std::string& sprite) { view->SetPotionSprite(sprite); });
    view->EnableAnimationElements(type);
}

}  // namespace tobrins::ui::popup::shaftactivate
