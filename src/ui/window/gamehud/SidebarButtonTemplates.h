#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::ui::window::gamehud {

class AdventureHudButton;
class DelayedRewardsHudButton;
class DoubleIncomeHudButton;
class JettonsHudButton;
class OfferwallIconHudView;
class PiggyBankHudView;
class SidebarButton;
class SidebarButtonSimple;
class WheelHudButton;

// The templates the sidebars copy their buttons from, each an inactive child named after its
// member ("Mail", "DoubleIncome", ...). A missing one answers nullptr, and its button is not made.
class SidebarButtonTemplates : public platform::engine::Behaviour {
public:
    // Under parent, a node "Templates" (inactive) with one default template per member.
    static SidebarButtonTemplates& Build(platform::engine::GameObject& parent);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<SidebarButtonTemplates>();
    }

    SidebarButtonSimple* Mail() const;
    DoubleIncomeHudButton* DoubleIncome() const;
    JettonsHudButton* MiniGame() const;
    PiggyBankHudView* PiggyBank() const;
    SidebarButton* ChainPromotion() const;
    DelayedRewardsHudButton* DelayedRewards() const;
    // The template of the promotions' buttons.
    SidebarButton* SidebarButtonTemplate() const;
    OfferwallIconHudView* Offerwall() const;
    AdventureHudButton* Adventure() const;
    SidebarButtonSimple* DailyTasks() const;
    WheelHudButton* Wheel() const;
    JettonsHudButton* JettonsShop() const;
    SidebarButtonSimple* RubyPromotion() const;
};

}  // namespace tobrins::ui::window::gamehud
