/*
 * Lays a chest view, a countdown and free and ad buttons over the base popup's parts, then
 * switches between a paid and a free look. A paid chest uses the base's buy button and follows no
 * streams here. For a free chest, SetSpecificValue subscribes to the availability, ad and
 * countdown streams, whose values toggle the parts. Those subscriptions sit in own_, apart from
 * the base's, and are renewed with each value.
 */
#include "ui/popup/shop/BuyChestPopupProvider.h"

#include <memory>
#include <string>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/CombineLatest.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/CompositeButton.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/window/chest/ChestUiViewTemplate.h"

namespace tobrins::ui::popup::shop {

void BuyChestPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildParts(root, 0.85f);
    PlaceParts(content, 700.0f, -500.0f, -690.0f);
    window::chest::ChestUiViewTemplate settings;
    settings.Key = "BuyChestPopup.ChestView";
    // Without a view the popup is still built; SetSpecificValue then skips the chest picture but
    // still names the chest in the header.
    if (platform::engine::GameObject* view =
            window::chest::ChestUiView::MakeTemplate(settings, nullptr).Instantiate(content)) {
        view->SetName("ChestView");
        platform::ui::RectTransform::Of(*view).SetAnchoredPosition({0.0f, 60.0f});
    }
    commonpopups::parts::Text(content, "ReplenishTimer", -580.0f, 60.0f, "FreeChestNew_Timer");
    commonpopups::parts::Text(content, "AdNotLoaded", -500.0f, 60.0f, "FreeChestNew_AdNotLoaded");
    platform::ui::Button& free =
        commonpopups::parts::LabelledButton(content, "FreeButton", 0.0f, -690.0f, "FreeChestNew_Free");
    platform::ui::Button& adFree =
        commonpopups::parts::LabelledButton(content, "AdFreeButton", 0.0f, -690.0f, "FreeChestNew_AdsFree");
    commonpopups::parts::LabelledButton(content, "NotReadyButton", 0.0f, -690.0f, "FreeChestNew_NotReady");
    // Joining the base's CompositeButton sends clicks on the two free buttons through the base's
    // buy handling, so they too end in BuyStream or CantBuyStream. NotReadyButton is left out and
    // takes no part in buying.
    if (platform::engine::GameObject* buy = content.FindChild("BuyButton")) {
        if (auto* buttons = buy->GetComponent<common::CompositeButton>()) {
            buttons->Buttons.push_back(&free);
            buttons->Buttons.push_back(&adFree);
        }
    }
    for (const char* button : {"FreeButton", "AdFreeButton", "NotReadyButton"}) {
        SizeButton(content, button);
    }
    for (const char* hidden :
         {"ReplenishTimer", "AdNotLoaded", "FreeButton", "AdFreeButton", "NotReadyButton"}) {
        if (platform::engine::GameObject* child = content.FindChild(hidden)) {
            child->SetActive(false);
        }
    }
    root.AddComponent<BuyChestPopupProvider>();
}

void BuyChestPopupProvider::OnDestroy() {
    // The callbacks capture this, so they are dropped before the base tears down.
    own_.Clear();
    BuyItemPopupProvider::OnDestroy();
}

void BuyChestPopupProvider::SetSpecificValue(const SpecificViewData& data) {
    // Ends the previous value's subscriptions first, so a late emission cannot toggle parts that
    // now show another chest.
    own_.Clear();
    platform::engine::GameObject* chest = Owner().FindChild("Content/ChestView");
    if (auto* view = chest != nullptr ? chest->GetComponent<window::chest::ChestUiView>() : nullptr) {
        view->Owner().SetActive(data.Chest.has_value());
        if (data.Chest.has_value()) {
            view->SetValue(*data.Chest);
        }
    }
    // Header() is null until the base has bound its parts, so the name is set only after SetValue
    // or waking.
    if (data.Chest.has_value() && Header() != nullptr) {
        Header()->SetParams({data.Chest->ChestConfig.ChestNameToken()});
    }
    SetActive("Content/ReplenishTimer", false);
    SetActive("Content/BuyButton", !data.IsFree);
    for (const char* part :
         {"Content/FreeButton", "Content/AdFreeButton", "Content/NotReadyButton", "Content/AdNotLoaded"}) {
        SetActive(part, false);
    }
    if (!data.IsFree) {
        return;
    }
    SetActive("Content/Price", false);
    SetText("Content/AdFreeButton/Label", "FreeChestNew_AdsFree");
    // The latest of each, for the parts that depend on two of them.
    auto freeAvailable = std::make_shared<bool>(false);
    // Shared ownership, because the callbacks go on using both flags after this method returns.
    auto adAvailable = std::make_shared<bool>(false);
    auto refreshNotReady = [this, freeAvailable, adAvailable] {
        SetActive("Content/NotReadyButton", !*freeAvailable && !*adAvailable);
    };
    own_.Add(data.IsFreeChestAvailable.Subscribe([this, freeAvailable, refreshNotReady](bool available) {
        *freeAvailable = available;
        SetActive("Content/FreeButton", available);
        refreshNotReady();
    }));
    // With no-ads active the ad chest needs no loaded ad, so the load stream is not followed and
    // AdNotLoaded stays hidden.
    if (data.IsNoAdsActive) {
        own_.Add(data.IsAdChestAvailable.Subscribe([this, adAvailable, refreshNotReady](bool available) {
            *adAvailable = available;
            SetActive("Content/AdFreeButton", available);
            refreshNotReady();
        }));
    } else {
        // Emits once both streams have a value. For (true, false) AdNotLoaded shows and
        // AdFreeButton hides; NotReadyButton stays hidden too, because adAvailable takes the
        // availability alone.
        own_.Add(platform::reactive::CombineLatest(
                     data.IsAdChestAvailable, data.IsRewardedAdLoaded,
                     [](bool available, bool loaded) { return std::pair(available, loaded); })
                     .Subscribe([this, adAvailable, refreshNotReady](const std::pair<bool, bool>& state) {
                         *adAvailable = state.first;
                         SetActive("Content/AdFreeButton", state.first && state.second);
                         SetActive("Content/AdNotLoaded", state.first && !state.second);
                         refreshNotReady();
                     }));
    }
    // Covers streams that emit nothing on subscribing: NotReadyButton was hidden above and would
    // stay so until a first value.
    refreshNotReady();
    // Subscribed last, so a countdown value delivered at once sees a free flag already updated.
    // With 90 seconds left and no free chest the timer shows; at 0 it hides.
    own_.Add(data.ReplenishRemainingTime.Subscribe([this, freeAvailable](std::int64_t seconds) {
        const bool shown = seconds >= 1 && !*freeAvailable;
        SetActive("Content/ReplenishTimer", shown);
        if (shown) {
            SetText("Content/ReplenishTimer", "FreeChestNew_Timer",
                    tobrins::common::UILocale::GetAliquotTime(seconds, 3));
        }
    }));
}

}  // namespace tobrins::ui::popup::shop
