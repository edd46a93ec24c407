/*
 * Builds and fills the popups of rare and legendary items, which share one set of parts.
 * BuildItemParts creates that set, and each concrete Build adds its own extras and then its own
 * component. On waking, the parts are resolved by path into references that may be empty, and
 * SetValue skips an empty one. Several buttons lie on the same spot, so the visibility conditions
 * in the two SetValue methods have to be read and changed together.
 */
#include "ui/popup/cardupgrade/ItemUpgradePopupProvider.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ActionButtonProvider.h"
#include "ui/common/PopupHeaderWithDescriptionProvider.h"
#include "ui/popup/cardupgrade/LegendaryItemUpgradePopupProvider.h"
#include "ui/popup/cardupgrade/RareItemUpgradePopupProvider.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/window/portrait/PortraitProvider.h"
#include "ui/window/portrait/PortraitProviderTemplate.h"

namespace tobrins::ui::popup::cardupgrade {

using platform::engine::GameObject;

namespace item_upgrade_popup_provider_detail {

// Gives null both when the path leads to no child and when the child lacks the component, so a
// popup built without some part still wakes up and just leaves that part out.
template <typename T>
T* ComponentAt(GameObject& owner, const char* path) {
    GameObject* child = owner.FindChild(path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

void Place(GameObject& object, platform::ui::Vector2 position) {
    platform::ui::RectTransform::Of(object).SetAnchoredPosition(position);
}

void SetShown(GameObject* object, bool isShown) {
    if (object != nullptr) {
        object->SetActive(isShown);
    }
}

}  // namespace item_upgrade_popup_provider_detail

// Attaches no popup component itself; the Build of the concrete popup does that once its own parts
// are in place. The content is returned so that such a Build can add parts beside the shared ones.
GameObject& ItemUpgradePopupProvider::BuildItemParts(GameObject& root) {
    namespace detail = item_upgrade_popup_provider_detail;
    GameObject& content = BuildFrame(root, 0.85f);
    BuildHeader(content);
    window::portrait::PortraitProviderTemplate portrait;
    portrait.Key = "ItemUpgradePopup.Portrait";
    if (GameObject* placed =
            window::portrait::PortraitProvider::MakeTemplate(portrait, nullptr).Instantiate(content)) {
        placed->SetName("Portrait");
        detail::Place(*placed, {-170.0f, 90.0f});
    }
    detail::Place(panels::InfoPanel::Build(content, "InfoPanel").Owner(), {150.0f, 90.0f});
    detail::Place(panels::ParameterWithLevelPanel::Build(content, "ParameterPanel").Owner(), {0.0f, -90.0f});
    detail::Place(panels::RequirementsPanel::Build(content, "RequirementsPanel").Owner(), {0.0f, -190.0f});
    // Shares the height of -190 with the requirements panel. ItemUpgradeViewData hides the
    // requirements at maximum level, which is just when SetValue shows this label.
    commonpopups::parts::Text(content, "MaxLevelLabel", -190.0f, 50.0f, MaxLevelToken);
    detail::Place(common::ActionButtonProvider::Build(content, "ActionButton").Owner(), {0.0f, -290.0f});
    // A greyed look with no action behind it.
    platform::ui::Button& inactive =
        commonpopups::parts::LabelledButton(content, "InactiveUpgradeButton", 0.0f, -290.0f, UpgradeToken);
    // Turned off for good here; SetValue later changes only whether the button is shown.
    inactive.SetInteractable(false);
    if (auto* picture = inactive.Owner().GetComponent<platform::ui::Image>()) {
        picture->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    }
    detail::Place(panels::NotFoundItemPanel::Build(content, "NotFoundPanel").Owner(), {0.0f, -140.0f});
    return content;
}

// The paths repeat the names given in BuildItemParts; a part renamed on one side only would
// resolve to null and silently stay unfilled.
void ItemUpgradePopupProvider::PopupAwake() {
    namespace detail = item_upgrade_popup_provider_detail;
    portrait_.Reset(detail::ComponentAt<window::portrait::PortraitProvider>(Owner(), "Content/Portrait"));
    info_.Reset(detail::ComponentAt<panels::InfoPanel>(Owner(), "Content/InfoPanel"));
    parameter_.Reset(detail::ComponentAt<panels::ParameterWithLevelPanel>(Owner(), "Content/ParameterPanel"));
    requirements_.Reset(detail::ComponentAt<panels::RequirementsPanel>(Owner(), "Content/RequirementsPanel"));
    if (GameObject* label = Owner().FindChild("Content/MaxLevelLabel")) {
        maxLevelLabel_ = label->Weak();
    }
    actionButton_.Reset(detail::ComponentAt<common::ActionButtonProvider>(Owner(), "Content/ActionButton"));
    inactiveUpgradeButton_.Reset(
        detail::ComponentAt<platform::ui::Button>(Owner(), "Content/InactiveUpgradeButton"));
    notFound_.Reset(detail::ComponentAt<panels::NotFoundItemPanel>(Owner(), "Content/NotFoundPanel"));
}

// The object can be marked destroyed while something still holds it, so a successful lock alone is
// not enough. The returned pointer does not own the label, so fetch it anew for each use instead
// of storing it.
GameObject* ItemUpgradePopupProvider::MaxLevelLabel() const {
    const auto label = maxLevelLabel_.lock();
    return label != nullptr && !label->IsDestroyed() ? label.get() : nullptr;
}

// Not virtual: a call through an ItemUpgradePopupProvider pointer updates the shared parts only
// and leaves the rare popup's extra buttons as they were.
void ItemUpgradePopupProvider::SetValue(const ViewData& value) {
    namespace detail = item_upgrade_popup_provider_detail;
    BasePopupWithHeaderProvider::SetValue(value);
    const balance::PortraitViewData& item = value.ItemViewModel;
    const bool isMax = item.IsMaxLevel;
    const bool isFound = item.State == userdata::LockingState::Found;
    if (auto* portrait = portrait_.Get()) {
        portrait->SetValue(item);
        portrait->SetAsInfoView();
    }
    if (auto* info = info_.Get()) {
        info->SetValue(value.Info);
    }
    if (auto* parameter = parameter_.Get()) {
        parameter->SetValue(value.Parameter);
    }
    if (auto* requirements = requirements_.Get()) {
        requirements->SetValue(value.Requirement);
    }
    detail::SetShown(MaxLevelLabel(), isMax);
    if (auto* action = actionButton_.Get()) {
        // Only a found item can read as maximum level or upgrade; both other states get the store
        // token, though a Locked item never shows it because the next condition hides the button.
        action->SetToken(isFound && isMax ? MaxLevelToken : isFound ? UpgradeToken : GoToStoreToken);
        action->Owner().SetActive(!isMax && value.IsUpgradable &&
                                  item.State != userdata::LockingState::Locked);
    }
    if (auto* inactive = inactiveUpgradeButton_.Get()) {
        // Stands in for the action button when nothing can be done. A found item below maximum
        // level with both flags false shows this one; with only CanBuyAbsentResource true, both
        // this and the action button are hidden and the rare popup's buy button fills the spot.
        inactive->Owner().SetActive(!isMax && !value.IsUpgradable && !value.CanBuyAbsentResource &&
                                    item.State != userdata::LockingState::NotFound);
    }
    if (auto* notFound = notFound_.Get()) {
        notFound->SetValue(value.NotFoundViewModel);
    }
}

void RareItemUpgradePopupProvider::Build(GameObject& root) {
    namespace detail = item_upgrade_popup_provider_detail;
    GameObject& content = BuildItemParts(root);
    common::ActionButtonProvider& buy =
        common::ActionButtonProvider::Build(content, "BuyAbsentResourcesButton");
    buy.SetToken(BuyAbsentResourcesToken);
    // The buy, store, action and inactive buttons all sit at (0, -290), so the conditions in
    // SetValue should let through one at a time. With IsUpgradable and CanBuyAbsentResource both
    // true on a found item below maximum level, two would overlap.
    detail::Place(buy.Owner(), {0.0f, -290.0f});
    common::ActionButtonProvider& store = common::ActionButtonProvider::Build(content, "StoreButton");
    store.SetToken(StoreToken);
    detail::Place(store.Owner(), {0.0f, -290.0f});
    root.AddComponent<RareItemUpgradePopupProvider>();
}

void RareItemUpgradePopupProvider::PopupAwake() {
    namespace detail = item_upgrade_popup_provider_detail;
    // The base resolves the shared parts; without this call its SetValue would find each of them
    // empty.
    ItemUpgradePopupProvider::PopupAwake();
    buyAbsentResources_.Reset(
        detail::ComponentAt<common::ActionButtonProvider>(Owner(), "Content/BuyAbsentResourcesButton"));
    store_.Reset(detail::ComponentAt<common::ActionButtonProvider>(Owner(), "Content/StoreButton"));
}

void RareItemUpgradePopupProvider::SetValue(const ViewData& value) {
    ItemUpgradePopupProvider::SetValue(value);
    const balance::PortraitViewData& item = value.ItemViewModel;
    if (auto* buy = buyAbsentResources_.Get()) {
        buy->Owner().SetActive(!item.IsMaxLevel && value.CanBuyAbsentResource);
    }
    if (auto* store = store_.Get()) {
        // storeAvailable_ is not part of the view data, so this call uses whatever it holds at the
        // moment. For an item not found with both flags false, this is the only button of the four
        // that can show.
        store->Owner().SetActive(storeAvailable_ && item.State == userdata::LockingState::NotFound);
    }
}

void LegendaryItemUpgradePopupProvider::Build(GameObject& root) {
    // The returned content is not needed, as this popup adds no buttons of its own.
    BuildItemParts(root);
    root.AddComponent<LegendaryItemUpgradePopupProvider>();
}

}  // namespace tobrins::ui::popup::cardupgrade
