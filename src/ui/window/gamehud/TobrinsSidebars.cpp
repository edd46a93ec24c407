/*
 * Turns each feature's record into the input map that the SidebarsController works on. A setter
 * picks the id, group, config and button template of its feature and hands them to the Update
 * overloads; the one for single buttons wraps the record in a map and forwards to the one for
 * groups. That last overload is the only place where the controller is called, so the check for
 * missing views there covers every setter.
 */
#include "ui/window/gamehud/TobrinsSidebars.h"

#include <utility>

#include "ui/window/gamehud/AdventureHudButton.h"
#include "ui/window/gamehud/DelayedRewardsHudButton.h"
#include "ui/window/gamehud/DoubleIncomeHudButton.h"
#include "ui/window/gamehud/JettonsHudButton.h"
#include "ui/window/gamehud/OfferwallIconHudView.h"
#include "ui/window/gamehud/PiggyBankHudView.h"
#include "ui/window/gamehud/SidebarButton.h"
#include "ui/window/gamehud/SidebarButtonSimple.h"
#include "ui/window/gamehud/SidebarButtonTemplates.h"
#include "ui/window/gamehud/SidebarsView.h"
#include "ui/window/gamehud/WheelHudButton.h"

namespace tobrins::ui::window::gamehud {

TobrinsSidebars::TobrinsSidebars(SidebarsView* views, SidebarsController& controller,
                                 config::SidebarButtonConfigs configs)
    : views_(views), sidebars_(controller), configs_(std::move(configs)) {}

// Makes a single button a group of at most one. SetMail with a record passes {"mail_1": record}
// for the group "Mail"; with none it passes an empty map, which is how the button's absence is
// told to the controller.
template <typename TButton, typename TData>
void TobrinsSidebars::Update(const std::string& id, const std::optional<TData>& value, const std::string& group,
                             const config::SidebarButtonConfig& config, const TButton* buttonTemplate) {
    SidebarInput<TData> input;
    if (value.has_value()) {
        input.insert_or_assign(id, *value);
    }
    Update(group, config, buttonTemplate, input);
}

// TButton and TData are deduced from the template pointer and the map, so a setter fixes both by
// the template getter it calls and the record type it takes.
template <typename TButton, typename TData>
void TobrinsSidebars::Update(const std::string& group, const config::SidebarButtonConfig& config,
                             const TButton* buttonTemplate, const SidebarInput<TData>& input) {
    // Without views the input is dropped, not kept for later; a facade built with views has to be
    // given the records again.
    if (views_ == nullptr) {
        return;
    }
    sidebars_.Update(group, config, buttonTemplate, *views_, input);
}

namespace tobrinssidebars {

// Null for two reasons: no views, or views without a template node. In the first case Update stops
// before the controller; in the second the controller does get the call, with a null template.
SidebarButtonTemplates* TemplatesOf(const SidebarsView* views) {
    return views != nullptr ? views->Templates() : nullptr;
}

}  // namespace tobrinssidebars

// The pattern of the single-button setters: the id, group, config and template must all name the
// same feature, as the compiler can't tell a mixed-up pair of strings or configs apart.
void TobrinsSidebars::SetMail(const std::optional<SidebarButtonSimpleViewData>& value) {
    auto* templates = tobrinssidebars::TemplatesOf(views_);
    Update(Ids::Mail, value, Groups::Mail, configs_.Mail, templates != nullptr ? templates->Mail() : nullptr);
}

void TobrinsSidebars::SetDoubleIncome(const std::optional<DoubleIncomeHudButtonViewData>& value) {
    auto* templates = tobrinssidebars::TemplatesOf(views_);
    Update(Ids::DoubleIncome, value, Groups::DoubleIncome, configs_.DoubleIncome,
           templates != nullptr ? templates->DoubleIncome() : nullptr);
}

void TobrinsSidebars::SetMiniGame(const std::optional<JettonsHudButtonViewData>& value) {
    auto* templates = tobrinssidebars::TemplatesOf(views_);
    Update(Ids::MiniGame, value, Groups::MiniGame, configs_.MiniGame,
           templates != nullptr ? templates->MiniGame() : nullptr);
}

// Takes the same record type as SetMiniGame, so only the id, group, config and template keep the
// two buttons apart.
void TobrinsSidebars::SetJettonsShop(const std::optional<JettonsHudButtonViewData>& value) {
    auto* templates = tobrinssidebars::TemplatesOf(views_);
    Update(Ids::JettonsShop, value, Groups::JettonsShop, configs_.JettonsShop,
           templates != nullptr ? templates->JettonsShop() : nullptr);
}

void TobrinsSidebars::SetPiggyBank(const std::optional<PiggyBankHudViewData>& value) {
    auto* templates = tobrinssidebars::TemplatesOf(views_);
    Update(Ids::PiggyBank, value, Groups::PiggyBank, configs_.PiggyBank,
           templates != nullptr ? templates->PiggyBank() : nullptr);
}

void TobrinsSidebars::SetDelayedRewards(const std::optional<DelayedRewardsHudButtonViewData>& value) {
    auto* templates = tobrinssidebars::TemplatesOf(views_);
    Update(Ids::DelayedRewards, value, Groups::DelayedRewards, configs_.DelayedRewards,
           templates != nullptr ? templates->DelayedRewards() : nullptr);
}

void TobrinsSidebars::SetOfferwall(const std::optional<OfferwallIconHudViewData>& value) {
    auto* templates = tobrinssidebars::TemplatesOf(views_);
    Update(Ids::Offerwall, value, Groups::Offerwall, configs_.Offerwall,
           templates != nullptr ? templates->Offerwall() : nullptr);
}

// Shares its record type with the mail, daily tasks and ruby promotion buttons; the template alone
// decides which button class is used.
void TobrinsSidebars::SetAdventure(const std::optional<SidebarButtonSimpleViewData>& value) {
    auto* templates = tobrinssidebars::TemplatesOf(views_);
    Update(Ids::Adventure, value, Groups::Adventure, configs_.Adventure,
           templates != nullptr ? templates->Adventure() : nullptr);
}

void TobrinsSidebars::SetDailyTasks(const std::optional<SidebarButtonSimpleViewData>& value) {
    auto* templates = tobrinssidebars::TemplatesOf(views_);
    Update(Ids::DailyTasks, value, Groups::DailyTasks, configs_.DailyTasks,
           templates != nullptr ? templates->DailyTasks() : nullptr);
}

// A single button with its own group, separate from the group that SetPromotions fills.
void TobrinsSidebars::SetRubyPromotion(const std::optional<SidebarButtonSimpleViewData>& value) {
    auto* templates = tobrinssidebars::TemplatesOf(views_);
    Update(Ids::RubyPromotion, value, Groups::RubyPromotion, configs_.RubyPromotion,
           templates != nullptr ? templates->RubyPromotion() : nullptr);
}

void TobrinsSidebars::SetWheel(const std::optional<WheelHudButtonViewData>& value) {
    auto* templates = tobrinssidebars::TemplatesOf(views_);
    Update(Ids::Wheel, value, Groups::Wheel, configs_.Wheel, templates != nullptr ? templates->Wheel() : nullptr);
}

// The map already carries its ids, so it goes straight to the group overload. Each call hands over
// the whole group: after {a, b}, a call with {b} means that a must no longer exist.
void TobrinsSidebars::SetPromotions(const SidebarInput<SidebarButtonViewData>& value) {
    auto* templates = tobrinssidebars::TemplatesOf(views_);
    Update(Groups::Promotions, configs_.Promotion, templates != nullptr ? templates->SidebarButtonTemplate() : nullptr,
           value);
}

// Same record type as SetPromotions but another group, config and template, so the two sets are
// updated independently of each other.
void TobrinsSidebars::SetChainPromotions(const SidebarInput<SidebarButtonViewData>& value) {
    auto* templates = tobrinssidebars::TemplatesOf(views_);
    Update(Groups::ChainPromotion, configs_.ChainPromotion,
           templates != nullptr ? templates->ChainPromotion() : nullptr, value);
}

}  // namespace tobrins::ui::window::gamehud
