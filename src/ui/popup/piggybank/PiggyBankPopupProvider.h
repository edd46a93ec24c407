#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::popup::piggybank {

// The piggy bank's popup: the jar's gems on a bar with the minimum's mark, the bonus, the price on
// the buy button and a help button. It shows a snapshot: it does not redraw while open.
//
//   Content
//     CloseButton, Header, Jar, FullMarker, Bonus
//     Description
//     Bar            Background, Progressbar, CurrentGems, MinMark (MinGems), MaxGems
//     HelpButton
//     BuyButton      Price
class PiggyBankPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "PiggyBankPopupProvider";
    static constexpr std::string_view TemplateKey = "PiggyBankPopup";
    // Where the minimum's mark sits on the bar.
    static constexpr float FillAmountForMin = 0.3f;
    static void Build(platform::engine::GameObject& root);

    void Show(std::int32_t currentGems, std::int32_t minForBuyGems, std::int32_t maxGems,
              const std::string& buyButtonPriceText, std::int32_t bonus);
    platform::reactive::Observable<platform::reactive::Unit> BuyButtonClickedStream() const;
    platform::reactive::Observable<platform::reactive::Unit> HelpButtonClickedStream() const;

    // The gem icon followed by the count.
    static std::string GetGemsText(std::int32_t count);

    platform::ui::Button* BuyButton() const;
    platform::ui::Button* HelpButton() const;
};

}  // namespace tobrins::ui::popup::piggybank
