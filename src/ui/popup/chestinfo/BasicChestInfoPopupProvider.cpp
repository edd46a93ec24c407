/*
 * Builds a popup that shows a chest under its name and fills it from chest data. Build lays out
 * the objects, PopupAwake finds them again by path, and SetChestData and HideChest work on the
 * references found there, so the names in Build and the paths in PopupAwake must stay in step.
 */
#include "ui/popup/chestinfo/BasicChestInfoPopupProvider.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/window/chest/ChestUiViewTemplate.h"

namespace tobrins::ui::popup::chestinfo {

void BasicChestInfoPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.85f);
    commonpopups::parts::Text(content, "Header", 420.0f, 70.0f, "ChestInfoPopup_Header");
    window::chest::ChestUiViewTemplate settings;
    settings.Key = "BasicChestInfoPopup.ChestView";
    // Without an instance the popup is still built, just with no "ChestView" child; the null
    // checks in the methods below cover that case.
    if (platform::engine::GameObject* view =
            window::chest::ChestUiView::MakeTemplate(settings, nullptr).Instantiate(content)) {
        view->SetName("ChestView");
        platform::ui::RectTransform::Of(*view).SetAnchoredPosition({0.0f, -20.0f});
    }
    root.AddComponent<BasicChestInfoPopupProvider>();
}

void BasicChestInfoPopupProvider::PopupAwake() {
    platform::engine::GameObject* view = Owner().FindChild("Content/ChestView");
    chestView_.Reset(view != nullptr ? view->GetComponent<window::chest::ChestUiView>() : nullptr);
    header_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/Header", ViewType));
}

void BasicChestInfoPopupProvider::SetChestData(const window::chest::ChestUiView::ViewData& viewData) {
    if (auto* view = chestView_.Get()) {
        // An earlier HideChest may have switched this object off, so it is switched on before it
        // gets the value.
        view->Owner().SetActive(true);
        view->SetValue(viewData);
    }
    if (auto* header = header_.Get()) {
        header->SetNewToken(viewData.ChestConfig.ChestNameToken());
    }
}

void BasicChestInfoPopupProvider::HideChest() {
    if (auto* view = chestView_.Get()) {
        view->Owner().SetActive(false);
    }
}

}  // namespace tobrins::ui::popup::chestinfo
