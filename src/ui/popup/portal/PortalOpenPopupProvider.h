#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ChestConfig.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/reactive/Observable.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/portal/PortalRewardView.h"
#include "ui/popup/portal/VudovoravStartPopup.h"

namespace tobrins::ui::common {
class ChestThirdDRender;
class Custom3dModel;
}  // namespace tobrins::ui::common

namespace tobrins::ui::popup::portal {

// The portal popup: the start popup's title and button, with the portal's model, the chest the
// portal gives (model, name and an information button) and one line per regular reward.
//
// Parts under "Content", beside the start popup's: "PortalModel", "Rewards" (the lines' root),
// "Chest", "ChestName" and "ChestInfoButton". The chest's parts are hidden while no chest is
// shown, so its information button never stands there without a chest behind it.
class PortalOpenPopupProvider : public VudovoravStartPopup {
public:
    static constexpr std::string_view ViewType = "PortalOpenPopupProvider";
    static constexpr std::string_view TemplateKey = "PortalOpenPopup";

    struct ViewData : VudovoravStartPopup::ViewData {
        platform::engine::ViewTemplate PortalModel;
        // None: the level's portal gives no chest that can be shown.
        std::optional<config::ChestConfig> ChestReward;
        std::vector<PortalRewardView::ViewData> RegularRewards;
    };

    static void Build(platform::engine::GameObject& root);
    // A model of the portal for the holder: its picture; an empty template without a picture.
    static platform::engine::ViewTemplate PortalModelOf(std::string key, std::string sprite);

    void SetValue(const ViewData& value);
    // The information button's clicks, each as the chest shown.
    platform::reactive::Observable<config::ChestConfig> ChestInfoClick() const;
    // Whether the information button is offered at all (it is hidden without a chest or when
    // nobody can show the chest's contents).
    void SetChestInfoAvailable(bool isAvailable);

    void SetRewardTemplate(platform::engine::ViewTemplate row) { rewardTemplate_ = std::move(row); }

    common::Custom3dModel* PortalModel() const { return portalModel_.Get(); }
    common::ChestThirdDRender* Chest() const { return chest_.Get(); }
    tobrins::common::UILocale* ChestName() const { return chestName_.Get(); }
    platform::ui::Button* ChestInfoButton() const { return chestInfo_.Get(); }
    // The lines shown, in order.
    std::vector<PortalRewardView*> RewardRows() const;
    const std::optional<config::ChestConfig>& ShownChest() const { return chestConfig_; }

protected:
    void PopupAwake() override;

private:
    void UpdateChestInfoButton();

    platform::ui::ComponentRef<common::Custom3dModel> portalModel_;
    std::weak_ptr<platform::engine::GameObject> rewardsRoot_;
    platform::ui::ComponentRef<common::ChestThirdDRender> chest_;
    platform::ui::ComponentRef<tobrins::common::UILocale> chestName_;
    platform::ui::ComponentRef<platform::ui::Button> chestInfo_;
    platform::engine::ViewTemplate rewardTemplate_;
    std::optional<config::ChestConfig> chestConfig_;
    bool chestInfoAvailable_ = true;
};

}  // namespace tobrins::ui::popup::portal
