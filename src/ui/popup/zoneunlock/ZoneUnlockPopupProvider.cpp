/*
 * Builds the zone unlock popup's tree, binds its parts when the popup awakes, and fills them from
 * one ViewData. A click on the unlock button closes the popup and publishes the gate stored by the
 * latest SetValue. The bonus rows, their names and the Bonus enumerators share one index, so a
 * change in the order of one has to be made in all of them. Parts that PopupAwake does not find
 * stay unbound, and the later steps skip them.
 */
#include "ui/popup/zoneunlock/ZoneUnlockPopupProvider.h"

#include "common/UILocale.h"
#include "field/Gate.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/Custom3dModel.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/window/chest/ChestUiViewTemplate.h"

namespace tobrins::ui::popup::zoneunlock {

namespace zone_unlock_popup_detail {

// Must follow the order of Bonus. Each name serves as the row's object name, as part of the path
// PopupAwake looks up and as the end of the title's text key. A name left out would still compile
// and leave an empty one at the end of the array.
constexpr std::array<std::string_view, ZoneUnlockPopupProvider::BonusCount> kBonusNames = {
    "ShaftBonus",       "BuyWorkerDiscount",      "FreeWorkerTimeBonus",
    "WorkerLimitBonus", "MysteryBarrelGoldBonus", "RockGoldBonus",
    "ShaftSpeedBonus",  "CriticalHitChanceBonus", "CriticalHitDamageBonus"};

}  // namespace zone_unlock_popup_detail

// A value outside the enumerators makes at() throw std::out_of_range.
std::string_view ZoneUnlockPopupProvider::BonusName(Bonus bonus) {
    return zone_unlock_popup_detail::kBonusNames.at(static_cast<std::size_t>(bonus));
}

void ZoneUnlockPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.95f);
    commonpopups::parts::Text(content, "Header", 560.0f, 60.0f, "ZoneUnlockPopup_Header");
    ui::common::Custom3dModel::Build(content, "Gate");
    platform::ui::RectTransform::Of(*content.FindChild("Gate")).SetAnchoredPosition({0.0f, 440.0f});
    commonpopups::parts::Text(content, "ChestName", 390.0f, 50.0f, "ZoneUnlockPopup_Chest");
    window::chest::ChestUiViewTemplate settings;
    settings.Key = "ZoneUnlockPopup.ChestView";
    settings.IsGuaranteedPanelAvailable = false;
    if (platform::engine::GameObject* view =
            window::chest::ChestUiView::MakeTemplate(settings, nullptr).Instantiate(content)) {
        // PopupAwake finds the view by this name. If nothing was instantiated, the popup simply
        // has no chest view and SetValue passes over it.
        view->SetName("ChestView");
        platform::ui::RectTransform::Of(*view).SetAnchoredPosition({0.0f, 40.0f});
        platform::ui::RectTransform::Of(*view).SetSizeDelta({660.0f, 480.0f});
    }
    platform::engine::GameObject& bonuses = content.CreateChild("Bonuses");
    platform::ui::RectTransform::Of(bonuses).SetAnchoredPosition({0.0f, -330.0f});
    // Rows go down in steps of 40: the first of the nine lies at 160 and the last at 160 - 8 * 40
    // = -160, which centres the block on its parent.
    float y = 160.0f;
    for (const std::string_view name : zone_unlock_popup_detail::kBonusNames) {
        const std::string rowName(name);
        platform::engine::GameObject& row = bonuses.CreateChild(rowName);
        auto& rect = platform::ui::RectTransform::Of(row);
        rect.SetSizeDelta({600.0f, 36.0f});
        rect.SetAnchoredPosition({0.0f, y});
        // The row RockGoldBonus, for example, takes its title from ZoneUnlockPopup_RockGoldBonus.
        commonpopups::parts::Text(row, "Title", 0.0f, 36.0f, "ZoneUnlockPopup_" + rowName);
        platform::engine::GameObject& value = row.CreateChild("Value");
        auto& valueRect = platform::ui::RectTransform::Of(value);
        valueRect.SetSizeDelta({200.0f, 36.0f});
        valueRect.SetAnchoredPosition({220.0f, 0.0f});
        value.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
        y -= 40.0f;
    }
    commonpopups::parts::LabelledButton(content, "UnlockButton", 0.0f, -560.0f, "ZoneUnlockPopup_Unlock");
    // Placed at the same height as the unlock button; SetValue shows one of the two and hides the
    // other.
    commonpopups::parts::Text(content, "Hint", -560.0f, 60.0f, "ZoneUnlockPopup_Hint");
    root.AddComponent<ZoneUnlockPopupProvider>();
}

void ZoneUnlockPopupProvider::PopupAwake() {
    platform::engine::GameObject& owner = Owner();
    platform::engine::GameObject* button = owner.FindChild("Content/UnlockButton");
    unlockButton_.Reset(button != nullptr ? button->GetComponent<platform::ui::Button>() : nullptr);
    platform::engine::GameObject* view = owner.FindChild("Content/ChestView");
    chestView_.Reset(view != nullptr ? view->GetComponent<window::chest::ChestUiView>() : nullptr);
    platform::engine::GameObject* gate = owner.FindChild("Content/Gate");
    gateModel_.Reset(gate != nullptr ? gate->GetComponent<ui::common::Custom3dModel>() : nullptr);
    chestName_.Reset(commonpopups::parts::LocaleAt(owner, "Content/ChestName", ViewType));
    if (platform::engine::GameObject* hint = owner.FindChild("Content/Hint")) {
        // Held weakly, like the bonus rows below: the reference does not keep the object alive,
        // and locking it gives null once the object is gone.
        hint_ = hint->Weak();
    }
    for (std::size_t index = 0; index < BonusCount; ++index) {
        const std::string path =
            "Content/Bonuses/" + std::string(zone_unlock_popup_detail::kBonusNames[index]);
        if (platform::engine::GameObject* row = owner.FindChild(path)) {
            bonusRows_[index] = row->Weak();
        }
    }
    if (auto* unlock = unlockButton_.Get()) {
        // The handler captures this, so the subscription is tied to the object that carries this
        // component and ends with it.
        unlock->OnClick()
            .Subscribe([this](const platform::reactive::Unit&) { OnUnlockClicked(); })
            .AddTo(owner);
    }
}

// The flag is set before anything else happens, so a press that comes in during Close or from a
// stream subscriber returns at once. Subscribers hear of the gate after Close has been called.
// Before the first SetValue the published gate would be null.
void ZoneUnlockPopupProvider::OnUnlockClicked() {
    if (unlocked_ || IsClosing()) {
        return;
    }
    unlocked_ = true;
    if (auto* unlock = unlockButton_.Get()) {
        unlock->SetInteractable(false);
    }
    Close();
    unlock_.OnNext(gate_);
}

// Presses the button rather than calling OnUnlockClicked, so the request takes the same path as a
// click, including the guard against repeats. Without a button nothing happens.
void ZoneUnlockPopupProvider::Unlock() {
    if (auto* unlock = unlockButton_.Get()) {
        unlock->Press();
    }
}

// May be called again with new data, since each bound part is either filled or hidden anew. It
// does not reset unlocked_: after a click has been taken, a further SetValue can show the button,
// but its clicks stay ignored.
void ZoneUnlockPopupProvider::SetValue(const ViewData& data) {
    gate_ = data.Gate;
    if (auto* view = chestView_.Get()) {
        // Without a chest the view is hidden and keeps its previous content; the name label below
        // is treated the same way.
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
    if (auto* model = gateModel_.Get()) {
        model->SetModel(data.GateModel);
    }
    if (auto* unlock = unlockButton_.Get()) {
        unlock->Owner().SetActive(data.IsGateCanBeActivated);
    }
    if (const auto hint = hint_.lock()) {
        hint->SetActive(!data.IsGateCanBeActivated);
    }
    for (std::size_t index = 0; index < BonusCount; ++index) {
        const auto row = bonusRows_[index].lock();
        if (row == nullptr) {
            continue;
        }
        const BonusEntry& entry = data.Bonuses[index];
        row->SetActive(entry.IsVisible);
        platform::engine::GameObject* value = row->FindChild("Value");
        if (auto* text = value != nullptr ? value->GetComponent<platform::ui::Text>() : nullptr) {
            // A hidden row's text is cleared, so no value from an earlier SetValue remains in it.
            text->SetText(entry.IsVisible ? entry.Text : std::string());
        }
    }
}

// The lock is released on return, so the raw pointer is good only while the popup's tree holds the
// row; callers should not store it.
platform::engine::GameObject* ZoneUnlockPopupProvider::BonusRow(Bonus bonus) const {
    return bonusRows_.at(static_cast<std::size_t>(bonus)).lock().get();
}

// Reads the text back from the row's component, not from the view data. ActiveSelf looks at the
// row's own flag, so a hidden parent does not make the result empty.
std::string ZoneUnlockPopupProvider::BonusText(Bonus bonus) const {
    platform::engine::GameObject* row = BonusRow(bonus);
    if (row == nullptr || !row->ActiveSelf()) {
        return {};
    }
    platform::engine::GameObject* value = row->FindChild("Value");
    auto* text = value != nullptr ? value->GetComponent<platform::ui::Text>() : nullptr;
    return text != nullptr ? std::string(text->GetText()) : std::string();
}

}  // namespace tobrins::ui::popup::zoneunlock
