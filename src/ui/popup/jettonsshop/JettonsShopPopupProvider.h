#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Vector3.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/jettonsshop/JettonsShopViewData.h"

namespace tobrins::ui::window::minigames {
class MiniGameJettonsSection;
}

namespace tobrins::ui::popup::jettonsshop {

class JettonsShopExtraRewardView;

// The jettons shop popup: the jettons section, the shop's groups of slots and the bonus bar.
//
//   Content
//     CloseButton, Title, InfoButton
//     JettonsSection   (the mini-game window's jettons strip)
//     Groups           one group view per group, from the hidden Templates/Group
//     ExtraReward      the bonus bar, with the flight's landing point "FlightTarget"
//     JettonsFlight    the label of jettons flying from a slot to the bar
class JettonsShopPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "JettonsShopPopupProvider";
    static constexpr std::string_view TemplateKey = "JettonsShopPopup";
    static constexpr const char* TitleToken = "JettonsShopPopup_Title";
    static constexpr const char* FlightState = "JettonsAppear";

    static void Build(platform::engine::GameObject& root);

    // Replaces every group view.
    void SetShopItemsValue(const JettonsShopItemsViewData& value);
    const JettonsShopItemsViewData& ShopItemsValue() const { return items_; }
    platform::reactive::Observable<JettonsShopClickEvent> SlotClicked() const {
        return slotClicked_.AsObservable();
    }
    // The chest ids of the slots' reward cells.
    platform::reactive::Observable<std::string> InfoButtonClicked() const {
        return infoClicked_.AsObservable();
    }
    platform::reactive::Observable<platform::reactive::Unit> PopupInfoButtonClicked() const;

    window::minigames::MiniGameJettonsSection* JettonsSection() const;
    JettonsShopExtraRewardView* ExtraReward() const;
    void SetIsJettonsShopPopupInteractive(bool interactive) { SetIsPopupInteractive(interactive); }

    // The amount flies from the start (a world position) to the bar, then the bar takes it.
    platform::task::Task<> PlayAnimation(platform::engine::Vector3 start, std::int32_t jettons);

private:
    JettonsShopItemsViewData items_;
    platform::reactive::Subject<JettonsShopClickEvent> slotClicked_;
    platform::reactive::Subject<std::string> infoClicked_;
};

}  // namespace tobrins::ui::popup::jettonsshop
