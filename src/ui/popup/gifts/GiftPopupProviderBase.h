#pragma once

#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/gifts/GiftViewData.h"

namespace tobrins::platform::ui {
class Button;
}
namespace tobrins::ui::window::cards {
class CardProvider;
}

namespace tobrins::ui::popup::gifts {

class GiftBaseResourceView;

// The gift popup: its title, one card and two resources, the card's info button and one button
// that claims the gift or opens its promotion. The layouts derive from it.
//
//   Content
//     CloseButton, Title
//     FirstReward (a card), CardInfoButton, SecondReward, ThirdReward
//     GetButton   Label
class GiftPopupProviderBase : public BasePopupProvider {
public:
    // What both layouts' templates share; the layout adds its parts and its component.
    static platform::engine::GameObject& BuildGiftFrame(platform::engine::GameObject& root,
                                                        const char* getToken);

    virtual void Show(const GiftViewData& viewData);
    virtual void UpdateTick() {}

    platform::reactive::Observable<platform::reactive::Unit> CardInfoClickStream() const {
        return cardInfoClick_.AsObservable();
    }

    platform::ui::Button* GetButton() const;
    platform::ui::Button* CardInfoButton() const;
    window::cards::CardProvider* FirstReward() const;
    GiftBaseResourceView* SecondReward() const;
    GiftBaseResourceView* ThirdReward() const;

protected:
    void SetCard(const GiftCardViewData& card);
    void SetOther(const GiftResourceViewData& second, const GiftResourceViewData& third);
    void SetTitle(const std::string& key);

private:
    platform::reactive::Subject<platform::reactive::Unit> cardInfoClick_;
};

}  // namespace tobrins::ui::popup::gifts
