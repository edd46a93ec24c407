/*
 * Declares the facade through which features fill the HUD's side columns, together with the id and
 * group strings that identify their buttons. The facade holds the views, the controller and the
 * configs, and each setter combines them with one feature's record. It keeps no record itself, so
 * what a setter receives goes to the controller at once or, without views, nowhere.
 */
#pragma once

#include <optional>
#include <string>

#include "config/SidebarButtonConfigs.h"
#include "ui/window/gamehud/SidebarsController.h"

namespace tobrins::ui::window::gamehud {

// Forward declarations are enough here because the records appear only behind references. A caller
// that builds an optional or a map of a record must include the header that defines it.
class AdventureHudButton;
class DelayedRewardsHudButton;
class DoubleIncomeHudButton;
class JettonsHudButton;
class OfferwallIconHudView;
class PiggyBankHudView;
class SidebarButton;
class SidebarButtonSimple;
class SidebarsView;
class WheelHudButton;
struct DelayedRewardsHudButtonViewData;
struct DoubleIncomeHudButtonViewData;
struct JettonsHudButtonViewData;
struct OfferwallIconHudViewData;
struct PiggyBankHudViewData;
struct SidebarButtonSimpleViewData;
struct SidebarButtonViewData;
struct WheelHudButtonViewData;

// The side buttons of the HUD as one facade, one setter per feature. A single button's setter
// takes its record, none meaning that the button must not exist; the two promotion setters take
// every button of their group that must exist, by the promotion's id (empty: none).
class TobrinsSidebars {
public:
    // Button ids and group names, as the saved placements keep them.
    struct Ids {
        // Changing an id or a group name cuts the button off from the placements already saved
        // under the old string.
        static constexpr const char* Mail = "mail_1";
        static constexpr const char* DoubleIncome = "doubleIncome_1";
        static constexpr const char* MiniGame = "miniGame_1";
        static constexpr const char* JettonsShop = "jettonsShop_1";
        static constexpr const char* PiggyBank = "piggyBank_1";
        static constexpr const char* DelayedRewards = "delayedRewards_1";
        static constexpr const char* Offerwall = "offerwall_1";
        static constexpr const char* Adventure = "adventure_1";
        static constexpr const char* DailyTasks = "dailyTasks_1";
        // The one id here without the "_1" ending; it has to stay as it is to match what was
        // saved.
        static constexpr const char* RubyPromotion = "rubyPromotion";
        static constexpr const char* Wheel = "wheel_1";
    };
    // Ids and group names are separate strings: the mail button is "mail_1" in the group "Mail".
    // Single buttons have a group of their own, while the promotion groups take their ids from the
    // input map.
    struct Groups {
        static constexpr const char* Mail = "Mail";
        static constexpr const char* DoubleIncome = "DoubleIncome";
        static constexpr const char* MiniGame = "MiniGame";
        static constexpr const char* JettonsShop = "JettonsShop";
        static constexpr const char* PiggyBank = "PiggyBank";
        static constexpr const char* DelayedRewards = "DelayedRewards";
        static constexpr const char* Offerwall = "Offerwall";
        static constexpr const char* Adventure = "Adventure";
        static constexpr const char* DailyTasks = "DailyTasks";
        static constexpr const char* RubyPromotion = "RubyPromotion";
        static constexpr const char* Wheel = "Wheel";
        // Plural here, while the matching config member is Promotion; the chain promotions use the
        // singular in both places.
        static constexpr const char* Promotions = "Promotions";
        static constexpr const char* ChainPromotion = "ChainPromotion";
    };

    // views: the middle window's sidebars; none (no middle window) makes every setter do nothing.
    TobrinsSidebars(SidebarsView* views, SidebarsController& controller, config::SidebarButtonConfigs configs);

    // Null when the facade was built without a middle window, so callers must check it.
    SidebarsView* SidebarView() const { return views_; }
    SidebarsController& Controller() const { return sidebars_; }
    const config::SidebarButtonConfigs& Configs() const { return configs_; }

    void SetMail(const std::optional<SidebarButtonSimpleViewData>& value);
    void SetDoubleIncome(const std::optional<DoubleIncomeHudButtonViewData>& value);
    void SetMiniGame(const std::optional<JettonsHudButtonViewData>& value);
    void SetJettonsShop(const std::optional<JettonsHudButtonViewData>& value);
    void SetPiggyBank(const std::optional<PiggyBankHudViewData>& value);
    void SetDelayedRewards(const std::optional<DelayedRewardsHudButtonViewData>& value);
    void SetOfferwall(const std::optional<OfferwallIconHudViewData>& value);
    // Shown by an AdventureHudButton.
    void SetAdventure(const std::optional<SidebarButtonSimpleViewData>& value);
    void SetDailyTasks(const std::optional<SidebarButtonSimpleViewData>& value);
    void SetRubyPromotion(const std::optional<SidebarButtonSimpleViewData>& value);
    void SetWheel(const std::optional<WheelHudButtonViewData>& value);
    // The map must be complete on every call, because a promotion left out is taken as one that
    // must not exist.
    void SetPromotions(const SidebarInput<SidebarButtonViewData>& value);
    void SetChainPromotions(const SidebarInput<SidebarButtonViewData>& value);

private:
    // Both templates are defined in the .cpp and can be instantiated only there; a setter written
    // inline in this header would not link from other sources.
    template <typename TButton, typename TData>
    void Update(const std::string& id, const std::optional<TData>& value, const std::string& group,
                const config::SidebarButtonConfig& config, const TButton* buttonTemplate);
    template <typename TButton, typename TData>
    void Update(const std::string& group, const config::SidebarButtonConfig& config, const TButton* buttonTemplate,
                const SidebarInput<TData>& input);

    // Not owned and never reassigned: the views must live as long as setters are called, and a new
    // window's views need a new facade.
    SidebarsView* views_;
    // Not owned; the controller must outlive the facade.
    SidebarsController& sidebars_;
    // The facade's own copy, so later changes to the caller's configs don't reach it.
    config::SidebarButtonConfigs configs_;
};

}  // namespace tobrins::ui::window::gamehud
