/*
 * Builds, binds and fills the portal popup on top of the start popup. Build lays out the parts,
 * PopupAwake finds them again by path, and SetValue fills them and adds a row per regular reward.
 * A part missing from a template leaves its reference empty, and the code using it skips it. The
 * shown chest is kept in chestConfig_, which decides whether the chest's parts are visible and
 * what ChestInfoClick sends. PopupAwake has to run before SetValue, or there is nothing to fill.
 */
#include "ui/popup/portal/PortalOpenPopupProvider.h"

#include <string>
#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/common/Custom3dModel.h"
#include "ui/common/ImageExtensions.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::portal {

using platform::engine::GameObject;

namespace portal_open_popup_provider_detail {

platform::engine::ViewTemplate DefaultRewardRow() {
    return platform::engine::ViewTemplate("PortalOpenPopup.RewardRow",
                                          [](GameObject& row) { PortalRewardView::Build(row); });
}

void Place(GameObject& object, platform::ui::Vector2 position) {
    platform::ui::RectTransform::Of(object).SetAnchoredPosition(position);
}

}  // namespace portal_open_popup_provider_detail

// The child names given here are the paths PopupAwake looks up under Content, so a rename has to
// be made in both. The base's Build is not used, as it would also attach a VudovoravStartPopup to
// the root.
void PortalOpenPopupProvider::Build(GameObject& root) {
    namespace detail = portal_open_popup_provider_detail;
    GameObject& content = BuildBase(root, 0.8f);
    detail::Place(common::Custom3dModel::Build(content, "PortalModel").Owner(), {-170.0f, 170.0f});
    detail::Place(common::ChestThirdDRender::Build(content, "Chest").Owner(), {170.0f, 170.0f});
    commonpopups::parts::Text(content, "ChestName", 20.0f, 50.0f);
    commonpopups::parts::LabelledButton(content, "ChestInfoButton", 300.0f, 20.0f,
                                        "PortalOpenPopup_ChestInfo");
    GameObject& rewards = content.CreateChild("Rewards");
    platform::ui::RectTransform::Of(rewards).SetSizeDelta({560.0f, 220.0f});
    detail::Place(rewards, {0.0f, -140.0f});
    root.AddComponent<PortalOpenPopupProvider>();
}

platform::engine::ViewTemplate PortalOpenPopupProvider::PortalModelOf(std::string key, std::string sprite) {
    if (sprite.empty()) {
        return {};
    }
    // The sprite name is captured by copy, so the template can be instantiated after this call has
    // returned.
    return platform::engine::ViewTemplate(std::move(key), [sprite](GameObject& model) {
        platform::ui::RectTransform::Of(model).SetSizeDelta({240.0f, 240.0f});
        auto& picture = model.AddComponent<platform::ui::Image>();
        picture.SetRaycastTarget(false);
        common::ImageExtensions::SetSpriteByName(picture, sprite);
    });
}

void PortalOpenPopupProvider::PopupAwake() {
    VudovoravStartPopup::PopupAwake();
    auto find = [this](const char* path) { return Owner().FindChild(path); };
    if (GameObject* model = find("Content/PortalModel")) {
        portalModel_.Reset(model->GetComponent<common::Custom3dModel>());
    }
    if (GameObject* rewards = find("Content/Rewards")) {
        rewardsRoot_ = rewards->Weak();
    }
    if (GameObject* chest = find("Content/Chest")) {
        chest_.Reset(chest->GetComponent<common::ChestThirdDRender>());
    }
    chestName_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/ChestName", ViewType));
    if (GameObject* info = find("Content/ChestInfoButton")) {
        chestInfo_.Reset(info->GetComponent<platform::ui::Button>());
    }
    // A row template given through SetRewardTemplate before this point is kept. One given later
    // replaces the default, but has to come before SetValue, which makes the rows.
    if (rewardTemplate_.IsEmpty()) {
        rewardTemplate_ = portal_open_popup_provider_detail::DefaultRewardRow();
    }
}

void PortalOpenPopupProvider::SetValue(const ViewData& value) {
    VudovoravStartPopup::SetValue(value);
    if (common::Custom3dModel* model = portalModel_.Get()) {
        model->SetModel(value.PortalModel);
    }
    chestConfig_ = value.ChestReward;
    if (common::ChestThirdDRender* chest = chest_.Get()) {
        chest->Owner().SetActive(chestConfig_.has_value());
        if (chestConfig_.has_value()) {
            chest->SetChestType(chestConfig_->Type);
        }
    }
    if (tobrins::common::UILocale* name = chestName_.Get()) {
        name->Owner().SetActive(chestConfig_.has_value());
        if (chestConfig_.has_value()) {
            name->SetNewToken(chestConfig_->ChestNameToken());
        }
    }
    UpdateChestInfoButton();
    const auto rewards = rewardsRoot_.lock();
    if (rewards == nullptr) {
        return;
    }
    // A new popup each showing: the root holds no earlier lines.
    float y = 70.0f;
    // The first rows sit at y 70, -5 and -80: a step of 75 for rows that the default template
    // makes 70 high leaves a gap of 5. A row that cannot be made is skipped before y moves, so it
    // leaves no hole.
    for (const PortalRewardView::ViewData& row : value.RegularRewards) {
        PortalRewardView* view = rewardTemplate_.InstantiateAs<PortalRewardView>(*rewards);
        if (view == nullptr) {
            continue;
        }
        platform::ui::RectTransform::Of(view->Owner()).SetAnchoredPosition({0.0f, y});
        y -= 75.0f;
        view->SetValue(row);
    }
}

void PortalOpenPopupProvider::SetChestInfoAvailable(bool isAvailable) {
    chestInfoAvailable_ = isAvailable;
    UpdateChestInfoButton();
}

// Both setters call this, so their order does not matter. chestInfoAvailable_ starts true:
// SetValue with a chest shows the button, and SetChestInfoAvailable(false) then hides it.
void PortalOpenPopupProvider::UpdateChestInfoButton() {
    if (platform::ui::Button* info = chestInfo_.Get()) {
        info->Owner().SetActive(chestInfoAvailable_ && chestConfig_.has_value());
    }
}

// The pointers are not owned and are good just as long as the rows live. A destroyed child can
// still be listed under the root, hence the test in the loop.
std::vector<PortalRewardView*> PortalOpenPopupProvider::RewardRows() const {
    std::vector<PortalRewardView*> rows;
    const auto rewards = rewardsRoot_.lock();
    if (rewards == nullptr) {
        return rows;
    }
    for (GameObject* child : rewards->Children()) {
        if (child->IsDestroyed()) {
            continue;
        }
        if (auto* row = child->GetComponent<PortalRewardView>()) {
            rows.push_back(row);
        }
    }
    return rows;
}

platform::reactive::Observable<config::ChestConfig> PortalOpenPopupProvider::ChestInfoClick() const {
    platform::ui::Button* info = chestInfo_.Get();
    if (info == nullptr) {
        return platform::reactive::Observable<config::ChestConfig>::Create(
            [](platform::reactive::Observer<config::ChestConfig>) {
                return platform::reactive::Disposable();
            });
    }
    // Where comes before Select, so the optional is not read while empty. The chest is read at
    // click time, so a later SetValue changes what is sent. Both lambdas hold a bare this: a
    // subscription must end with the view, which Show arranges through AddTo.
    return info->OnClick()
        .Where([this](const platform::reactive::Unit&) { return chestConfig_.has_value(); })
        .Select([this](const platform::reactive::Unit&) { return *chestConfig_; });
}

}  // namespace tobrins::ui::popup::portal
