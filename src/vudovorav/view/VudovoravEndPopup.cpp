/*
 * Builds the popup's template, fills in the points and waits for the press that ends it. Build
 * creates the named children that SetPoints and TakeRewardsClick later find by path, so the names
 * in both places must match. The controller runs the sequence: open, set the points, wait for the
 * button, close.
 */
#include "vudovorav/view/VudovoravEndPopup.h"

#include <stdexcept>

#include "common/LocaleArgument.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/FirstValueAsync.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::vudovorav::view {

namespace endParts = ui::popup::commonpopups::parts;
using platform::task::Task;

void VudovoravEndPopup::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.36f);
    if (platform::engine::GameObject* close = content.FindChild("CloseButton")) {
        close->SetActive(false);
    }
    endParts::Text(content, "Title", 170.0f, 110.0f, TitleToken);
    // The parameter is 0 until SetPoints replaces it on the opened popup.
    endParts::Text(content, "Points", 20.0f, 130.0f, PointsToken)
        .SetParams({tobrins::common::LocaleArgument(0)});
    platform::ui::Button& take =
        endParts::LabelledButton(content, "TakeRewardsButton", 0.0f, -170.0f, TakeRewardsToken);
    platform::ui::RectTransform::Of(take.Owner()).SetSizeDelta({480.0f, 130.0f});
    root.AddComponent<VudovoravEndPopup>();
}

void VudovoravEndPopup::SetPoints(std::int32_t points) {
    // A missing text is passed over without an error; the missing button below throws instead,
    // since there would be no press to wait for.
    if (tobrins::common::UILocale* text = endParts::LocaleAt(Owner(), "Content/Points", ViewType)) {
        text->SetParams({tobrins::common::LocaleArgument(points)});
    }
}

platform::task::Task<> VudovoravEndPopup::TakeRewardsClick() const {
    platform::engine::GameObject* object = Owner().FindChild("Content/TakeRewardsButton");
    platform::ui::Button* button = object != nullptr ? object->GetComponent<platform::ui::Button>() : nullptr;
    if (button == nullptr) {
        throw std::runtime_error("The vudovorav end popup has no take-rewards button");
    }
    co_await platform::task::FirstValueAsync(button->OnClick(), Token());
}

platform::task::Task<> VudovoravEndPopupController::Show(std::int32_t points) {
    Task<VudovoravEndPopup*> opened = popups_.ShowPopupOfType<VudovoravEndPopup>();
    VudovoravEndPopup* popup = co_await std::move(opened);
    if (popup == nullptr) {
        throw std::runtime_error("The vudovorav end popup cannot open");
    }
    popup->SetPoints(points);
    Task<> taken = popup->TakeRewardsClick();
    // Close follows a press; if the wait ends in an exception, Show leaves here with it.
    co_await std::move(taken);
    popup->Close();
}

}  // namespace tobrins::vudovorav::view
