#pragma once

#include <string_view>

#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/rewards/IRewardPopup.h"

namespace tobrins::ui::window::chest {
class ChestRewardWindow;
}
namespace tobrins::ui::window::rewards {
class ItemQueueRewardWindow;
}

namespace tobrins::ui::popup::rewards {

// The purchase rewards popup: one frame around the item queue window and the chest reward window,
// one of them active at a time ("Content/ItemQueueRewardWindow", "Content/ChestRewardWindow").
class IAPRewardsPopupProvider : public BasePopupProvider, public IRewardPopup {
public:
    static constexpr std::string_view ViewType = "IAPRewardsPopupProvider";
    static constexpr std::string_view TemplateKey = "IAPRewardsPopup";
    static void Build(platform::engine::GameObject& root);

    window::rewards::ItemQueueRewardWindow* ItemQueueRewardWindow() const {
        return itemQueueRewardWindow_.Get();
    }
    window::chest::ChestRewardWindow* ChestRewardWindow() const { return chestRewardWindow_.Get(); }

    // The item queue window on, the chest window off.
    void SetAsItemQueue();
    // The reverse.
    void SetAsChest();

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<window::rewards::ItemQueueRewardWindow> itemQueueRewardWindow_;
    platform::ui::ComponentRef<window::chest::ChestRewardWindow> chestRewardWindow_;
};

}  // namespace tobrins::ui::popup::rewards
