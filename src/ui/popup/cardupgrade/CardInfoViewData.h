#pragma once

#include "balance/CardViewModel.h"
#include "ui/popup/BasePopupWithHeaderProvider.h"
#include "ui/popup/panels/InfoPanel.h"
#include "ui/popup/panels/ParameterWithLevelPanel.h"

namespace tobrins::balance {
class CardInfoProvider;
}
namespace tobrins::config {
struct CardConfig;
}
namespace tobrins::ui::window::cards {
class CardProvider;
}

namespace tobrins::ui::popup::cardupgrade {

// What the popups that show one card up close share: the header with the card's name and level,
// the card as an info view, its description panel and, for a found card, its parameter now and
// after the next upgrade with the crystals that upgrade pays.
struct CardInfoViewData : BasePopupWithHeaderProvider::ViewData {
    balance::CardViewModel Card;
    panels::InfoPanel::ViewData Info;
    panels::ParameterWithLevelPanel::ViewData Parameter;

    // The card as the player holds it. The crystals show once the magic level is open, below the
    // card's highest level.
    static void Fill(CardInfoViewData& data, const balance::CardInfoProvider& cards,
                     const config::CardConfig& card, bool isMagicLevelLocked);
    // Gives the parts that a popup has their data.
    void ShowIn(window::cards::CardProvider* cardView, panels::InfoPanel* info,
                panels::ParameterWithLevelPanel* parameter) const;
};

}  // namespace tobrins::ui::popup::cardupgrade
