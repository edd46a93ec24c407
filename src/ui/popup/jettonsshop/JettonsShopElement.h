#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "ui/popup/jettonsshop/JettonsShopViewData.h"

namespace tobrins::ui::popup::jettonsshop {

// One slot of the jettons shop: its reward cell, its price on the buy button, the purchases left
// when the slot has a limit, over its group's colour. Parts: "Background", "Reward" (a reward
// cell), "Limit" with "Limit/Text", and "BuyButton" with "BuyButton/Price".
class JettonsShopElement : public platform::engine::Behaviour {
public:
    using ViewData = JettonsShopElementViewData;
    static constexpr const char* LimitToken = "JettonsShopPopup_Limit";

    static JettonsShopElement& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value);
    const ViewData& Value() const { return value_; }
    platform::reactive::Observable<JettonsShopClickEvent> SlotClicked() const {
        return slotClicked_.AsObservable();
    }
    // The chest ids of the reward cell's info button.
    platform::reactive::Observable<std::string> InfoButtonClicked() const;

    // The background of a slot of a colour; a colour without one logs the missing key and gives none.
    static std::string SlotSprite(config::ShopColor color);

private:
    void Bind();

    ViewData value_;
    bool bound_ = false;
    platform::reactive::Subject<JettonsShopClickEvent> slotClicked_;
};

}  // namespace tobrins::ui::popup::jettonsshop
