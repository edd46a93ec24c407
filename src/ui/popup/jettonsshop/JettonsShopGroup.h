#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "ui/popup/jettonsshop/JettonsShopViewData.h"

namespace tobrins::ui::popup::jettonsshop {

// One group of the jettons shop: its title over the group's colour (hidden for the first group)
// and a row of slot views. Parts: "TitleRoot" with "TitleRoot/Background" and "TitleRoot/Title",
// "Slots" (the row) and the hidden "Templates/Slot".
class JettonsShopGroup : public platform::engine::Behaviour {
public:
    using ViewData = JettonsShopGroupViewData;
    static constexpr float SlotWidth = 300.0f;
    static constexpr float SlotHeight = 380.0f;
    static constexpr float TitleHeight = 70.0f;

    static JettonsShopGroup& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // Rebuilds the slot views; the group's height follows its rows of three.
    void SetValue(const ViewData& value);
    const ViewData& Value() const { return value_; }
    platform::reactive::Observable<JettonsShopClickEvent> SlotClicked() const {
        return slotClicked_.AsObservable();
    }
    platform::reactive::Observable<std::string> InfoButtonClicked() const {
        return infoClicked_.AsObservable();
    }
    // The group's height for a number of slots.
    static float HeightFor(std::size_t slots, bool withTitle);

    static std::string TitleSprite(config::ShopColor color);

private:
    ViewData value_;
    platform::reactive::Subject<JettonsShopClickEvent> slotClicked_;
    platform::reactive::Subject<std::string> infoClicked_;
};

}  // namespace tobrins::ui::popup::jettonsshop
