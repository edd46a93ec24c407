#pragma once

#include <string_view>

#include "platform/ui/ComponentRef.h"
#include "ui/popup/cardupgrade/ItemUpgradePopupProvider.h"

namespace tobrins::ui::popup::cardupgrade {

// The popup that raises a rare item, with the button that buys the crystals still missing
// ("Content/BuyAbsentResourcesButton") and the store button for an item not found yet
// ("Content/StoreButton").
class RareItemUpgradePopupProvider : public ItemUpgradePopupProvider {
public:
    static constexpr std::string_view ViewType = "RareItemUpgradePopupProvider";
    static constexpr std::string_view TemplateKey = "RareItemUpgradePopup";
    static constexpr const char* BuyAbsentResourcesToken = "RareItemUpgradePopup_BuyCrystals";
    static constexpr const char* StoreToken = "CardUpgradeProvider_GoToStore";

    static void Build(platform::engine::GameObject& root);

    void SetValue(const ViewData& value);
    // Hidden while nothing can open the store, so that it is never a button without an action.
    void SetStoreAvailable(bool isAvailable) { storeAvailable_ = isAvailable; }

    common::ActionButtonProvider* BuyAbsentResourcesButton() const { return buyAbsentResources_.Get(); }
    common::ActionButtonProvider* StoreButton() const { return store_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<common::ActionButtonProvider> buyAbsentResources_;
    platform::ui::ComponentRef<common::ActionButtonProvider> store_;
    bool storeAvailable_ = true;
};

}  // namespace tobrins::ui::popup::cardupgrade
