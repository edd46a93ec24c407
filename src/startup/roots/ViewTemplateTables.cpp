/*
 * Feeds two compile-time lists of view classes, popups and windows, to the registries that need
 * them. PopupViewTemplates and WindowViewTemplates put a key and a build function for each view
 * into the template registry, while TutorialViewKindTable hands the same classes to the tutorial's
 * kinds. Since the lists are types, there is no table at run time: each Register call is unfolded
 * by the compiler into one call per view. A view added to a list therefore reaches both the
 * template registry and the tutorial, and needs its header included here.
 */
#include "startup/roots/PopupViewTemplates.h"
#include "startup/roots/TutorialViewKindTable.h"
#include "startup/roots/WindowViewTemplates.h"

#include <string>

#include "platform/engine/ViewTemplateRegistry.h"
#include "tutorial/nodes/checkers/TutorialViewKinds.h"
#include "ui/popup/activateshafts/ActivateShaftsPopupProvider.h"
#include "ui/popup/ads/AdsDoubledIncomePopupProvider.h"
#include "ui/popup/adventure/AdventureCompassInfoPopupProvider.h"
#include "ui/popup/adventure/AdventureIntroTutorialPopupProvider.h"
#include "ui/popup/adventure/AdventurePremiumPassInfoPopupProvider.h"
#include "ui/popup/adventure/AdventurePremiumPassPopupProvider.h"
#include "ui/popup/buyabsent/BuyAbsentResourcesProvider.h"
#include "ui/popup/cardupgrade/CardToAdventurePopupProvider.h"
#include "ui/popup/cardupgrade/CardUpgradePopupProvider.h"
#include "ui/popup/cardupgrade/LegendaryItemUpgradePopupProvider.h"
#include "ui/popup/cardupgrade/RareItemUpgradePopupProvider.h"
#include "ui/popup/cardupgrade/UpgradeAnimatedPopupProvider.h"
#include "ui/popup/chestinfo/BasicChestInfoPopupProvider.h"
#include "ui/popup/chestopen/ChestOpenPopupProvider.h"
#include "ui/popup/chooseprogress/ChooseProgressProvider.h"
#include "ui/popup/commonpopups/BasicPopupProvider.h"
#include "ui/popup/commonpopups/ConfirmationPopupProvider.h"
#include "ui/popup/commonpopups/InfoPopupProvider.h"
#include "ui/popup/commonpopups/LoadingPopupProvider.h"
#include "ui/popup/commonpopups/NoInternetPopupProvider.h"
#include "ui/popup/cones/ConesHelpPopup.h"
#include "ui/popup/cones/ConesPremiumPopup.h"
#include "ui/popup/cones/ConesRewardPopup.h"
#include "ui/popup/dailytasks/DailyTasksInfoPopupProvider.h"
#include "ui/popup/dailytasks/DailyTasksPopupProvider.h"
#include "ui/popup/eventrewards/EventRewardPopupProvider.h"
#include "ui/popup/events/CollectAllKeyPopupProvider.h"
#include "ui/popup/events/ExitEventPopupProvider.h"
#include "ui/popup/events/FieldNotClearedPopupProvider.h"
#include "ui/popup/feedback/FeedbackPopupProvider.h"
#include "ui/popup/feedback/FeedbackRequestPopupProvider.h"
#include "ui/popup/feedback/FeedbackSentPopupProvider.h"
#include "ui/popup/gifts/GiftPopupProviderV1.h"
#include "ui/popup/gifts/GiftPopupProviderV2.h"
#include "ui/popup/idfa/IdfaPopupProvider.h"
#include "ui/popup/jettonsshop/JettonsShopHelpPopupProvider.h"
#include "ui/popup/jettonsshop/JettonsShopPopupProvider.h"
#include "ui/popup/magiclevel/MagicLevelHelpProvider.h"
#include "ui/popup/magiclevel/UpgradeMagicLevelProvider.h"
#include "ui/popup/mail/LetterPopupProvider.h"
#include "ui/popup/mail/MailPopupProvider.h"
#include "ui/popup/minigames/StorageInfoPopupProvider.h"
#include "ui/popup/notifications/NotificationsInstructionsProvider.h"
#include "ui/popup/notifications/NotificationsPermissionProvider.h"
#include "ui/popup/offlineincome/EventOfflineIncomePopupProvider.h"
#include "ui/popup/offlineincome/MainOfflineIncomePopupProvider.h"
#include "ui/popup/piggybank/PiggyBankHelpPopupProvider.h"
#include "ui/popup/piggybank/PiggyBankPopupProvider.h"
#include "ui/popup/portal/PortalOpenPopupProvider.h"
#include "ui/popup/portal/VudovoravStartPopup.h"
#include "ui/popup/promotions/ChainPromotionPopupProvider.h"
#include "ui/popup/promotions/DelayedRewardsPromotionPopupProvider.h"
#include "ui/popup/promotions/EventJettonsHelpPopupProvider.h"
#include "ui/popup/promotions/MegaPromotionPopupProvider.h"
#include "ui/popup/promotions/MultiContentPromotionPopupProvider.h"
#include "ui/popup/promotions/PromotionCardInfoPopupProvider.h"
#include "ui/popup/promotions/PromotionPopupProvider.h"
#include "ui/popup/promotions/PromotionsHardResourceConfirmPopupProvider.h"
#include "ui/popup/promotions/RubyPromotionInfoPopupProvider.h"
#include "ui/popup/promotions/RubyPromotionPopupProvider.h"
#include "ui/popup/rateus/RateUsPopupProvider.h"
#include "ui/popup/removeprogress/CancelRemoveProgressPopupProvider.h"
#include "ui/popup/removeprogress/RequestRemoveProgressPopupProvider.h"
#include "ui/popup/rewards/IAPRewardsPopupProvider.h"
#include "ui/popup/settings/InviteFriendsPopupProvider.h"
#include "ui/popup/settings/LanguageSelectionPopupProvider.h"
#include "ui/popup/settings/SettingsPopupProvider.h"
#include "ui/popup/shaftactivate/ShaftActivatePopupProvider.h"
#include "ui/popup/shaftautomation/ShaftAutomatePopupProvider.h"
#include "ui/popup/shop/BuyChestPopupProvider.h"
#include "ui/popup/shop/BuyItemPopupProvider.h"
#include "ui/popup/shop/BuyResourcePopupProvider.h"
#include "ui/popup/shop/BuyTimePotionPopupProvider.h"
#include "ui/popup/signin/SignInPopupProvider.h"
#include "ui/popup/startupchecks/ForceUpdatePopupProvider.h"
#include "ui/popup/startupchecks/TechnicalWorkPopupProvider.h"
#include "ui/popup/surprise/SurprisePopupProvider.h"
#include "ui/popup/timepotion/ApplyTimePotionPopupProvider.h"
#include "ui/popup/unlock/UnlockPopupProvider.h"
#include "ui/popup/watchad/WatchAdRewardProvider.h"
#include "ui/popup/zoneunlock/ZoneUnlockPopupProvider.h"
#include "ui/promotions/PromotionViewTemplates.h"
#include "ui/window/adventure/AdventureHudComponentWindow.h"
#include "ui/window/cards/CardWindowProvider.h"
#include "ui/window/events/EventPresentationWindow.h"
#include "ui/window/events/EventRatingWindowProvider.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "ui/window/magiclevel/MagicLevelWindowProvider.h"
#include "ui/window/minigames/MiniGameWindowProvider.h"
#include "ui/window/resourceview/MainResourcesWindowProvider.h"
#include "ui/window/resourceview/event/EventResourceWindowProvider.h"
#include "ui/window/wheel/WheelWindowProvider.h"
#include "vudovorav/view/VudovoravEndPopup.h"
#include "vudovorav/view/VudovoravTimerPopup.h"
#include "vudovorav/view/VudovoravWindow.h"

#include "ui/window/shop/ShopWindowProvider.h"

// The two tables of view templates, the popups' and the windows', and the tutorial's names of the
// same views, in one unit over one list of each.
namespace tobrins::startup {
namespace {

// Any class can stand in a list as long as it has a static TemplateKey that a std::string can be
// built from and a static Build of the type the registry takes. A class without them fails to
// compile here, at the moment its list is unfolded, and not when the view is first asked for.
template <typename View>
void RegisterView(platform::engine::ViewTemplateRegistry& registry) {
    // Only the address of Build is handed over, so no view is constructed while the tables are
    // filled. The explicit std::string lets TemplateKey be a literal or a string_view, which would
    // not convert by itself.
    registry.Register(std::string(View::TemplateKey), &View::Build);
}

// An empty carrier for a pack of types. A function template cannot take a named list of classes
// directly, but it can deduce the pack from a parameter of this type, which is how PopupViews and
// WindowViews are passed around below. An object of it holds no data; only its type matters, so it
// is created on the spot with braces and its parameter stays unnamed.
template <typename... Views>
struct ViewList {};

// Deduces Views from the second argument and folds over the comma operator, which evaluates from
// left to right, so the registration order is the order of the list. For PopupViews it becomes
// RegisterView for BasicPopupProvider, then for InfoPopupProvider, then for LoadingPopupProvider,
// and so on to the end. An empty list is allowed and registers nothing. A registration that throws
// ends the unfolding there, with the views before it already registered.
template <typename... Views>
void RegisterViews(platform::engine::ViewTemplateRegistry& registry, ViewList<Views...>) {
    (RegisterView<Views>(registry), ...);
}

// The popups the game shows, in the order their templates are registered.
using PopupViews = ViewList<
    ui::popup::commonpopups::BasicPopupProvider, ui::popup::commonpopups::InfoPopupProvider,
    ui::popup::commonpopups::LoadingPopupProvider, ui::popup::commonpopups::NoInternetPopupProvider,
    ui::popup::commonpopups::ConfirmationPopupProvider, ui::popup::shaftactivate::ShaftActivatePopupProvider,
    ui::popup::magiclevel::UpgradeMagicLevelProvider, ui::popup::startupchecks::ForceUpdatePopupProvider,
    ui::popup::startupchecks::TechnicalWorkPopupProvider, ui::popup::chestopen::ChestOpenPopupProvider,
    ui::popup::rewards::IAPRewardsPopupProvider, ui::popup::unlock::UnlockPopupProvider,
    ui::popup::zoneunlock::ZoneUnlockPopupProvider, ui::popup::chestinfo::BasicChestInfoPopupProvider,
    ui::popup::activateshafts::ActivateShaftsPopupProvider,
    ui::popup::shaftautomation::ShaftAutomatePopupProvider, ui::popup::cardupgrade::CardUpgradePopupProvider,
    ui::popup::cardupgrade::CardToAdventurePopupProvider,
    ui::popup::adventure::AdventurePremiumPassPopupProvider,
    ui::popup::adventure::AdventureCompassInfoPopupProvider,
    ui::popup::adventure::AdventureIntroTutorialPopupProvider,
    ui::popup::adventure::AdventurePremiumPassInfoPopupProvider,
    ui::popup::magiclevel::MagicLevelHelpProvider, ui::popup::portal::VudovoravStartPopup,
    vudovorav::view::VudovoravTimerPopup, vudovorav::view::VudovoravEndPopup,
    ui::popup::portal::PortalOpenPopupProvider, ui::popup::surprise::SurprisePopupProvider,
    ui::popup::cardupgrade::UpgradeAnimatedPopupProvider,
    ui::popup::cardupgrade::RareItemUpgradePopupProvider,
    ui::popup::cardupgrade::LegendaryItemUpgradePopupProvider, ui::popup::shop::BuyItemPopupProvider,
    ui::popup::shop::BuyChestPopupProvider, ui::popup::shop::BuyTimePotionPopupProvider,
    ui::popup::shop::BuyResourcePopupProvider, ui::popup::buyabsent::BuyAbsentResourcesProvider,
    ui::popup::timepotion::ApplyTimePotionPopupProvider, ui::popup::settings::SettingsPopupProvider,
    ui::popup::settings::LanguageSelectionPopupProvider, ui::popup::settings::InviteFriendsPopupProvider,
    ui::popup::signin::SignInPopupProvider, ui::popup::chooseprogress::ChooseProgressProvider,
    ui::popup::removeprogress::RequestRemoveProgressPopupProvider,
    ui::popup::removeprogress::CancelRemoveProgressPopupProvider, ui::popup::feedback::FeedbackPopupProvider,
    ui::popup::feedback::FeedbackRequestPopupProvider, ui::popup::feedback::FeedbackSentPopupProvider,
    ui::popup::notifications::NotificationsPermissionProvider,
    ui::popup::notifications::NotificationsInstructionsProvider, ui::popup::idfa::IdfaPopupProvider,
    ui::popup::rateus::RateUsPopupProvider, ui::popup::mail::MailPopupProvider,
    ui::popup::mail::LetterPopupProvider, ui::popup::cones::ConesRewardPopup,
    ui::popup::cones::ConesHelpPopup, ui::popup::cones::ConesPremiumPopup,
    ui::popup::piggybank::PiggyBankPopupProvider, ui::popup::piggybank::PiggyBankHelpPopupProvider,
    ui::popup::minigames::StorageInfoPopupProvider, ui::popup::jettonsshop::JettonsShopPopupProvider,
    ui::popup::jettonsshop::JettonsShopHelpPopupProvider, ui::popup::dailytasks::DailyTasksPopupProvider,
    ui::popup::dailytasks::DailyTasksInfoPopupProvider, ui::popup::gifts::GiftPopupProviderV1,
    ui::popup::gifts::GiftPopupProviderV2, ui::popup::ads::AdsDoubledIncomePopupProvider,
    ui::popup::watchad::WatchAdRewardProvider, ui::popup::offlineincome::MainOfflineIncomePopupProvider,
    ui::popup::offlineincome::EventOfflineIncomePopupProvider,
    ui::popup::eventrewards::EventRewardPopupProvider, ui::popup::events::ExitEventPopupProvider,
    ui::popup::events::CollectAllKeyPopupProvider, ui::popup::events::FieldNotClearedPopupProvider,
    ui::popup::promotions::PromotionPopupProvider,
    ui::popup::promotions::PromotionsHardResourceConfirmPopupProvider,
    ui::popup::promotions::PromotionCardInfoPopupProvider, ui::popup::promotions::MegaPromotionPopupProvider,
    ui::popup::promotions::MultiContentPromotionPopupProvider,
    ui::popup::promotions::DelayedRewardsPromotionPopupProvider,
    ui::popup::promotions::ChainPromotionPopupProvider, ui::popup::promotions::RubyPromotionInfoPopupProvider,
    ui::popup::promotions::RubyPromotionPopupProvider, ui::popup::promotions::EventJettonsHelpPopupProvider>;

// The windows the game opens.
using WindowViews =
    ViewList<ui::window::gamehud::MiddleHudComponentWindow, ui::window::gamehud::BottomHudComponentWindow,
             ui::window::resourceview::MainResourcesWindowProvider,
             ui::window::resourceview::event::EventResourceWindowProvider,
             ui::window::adventure::AdventureHudComponentWindow,
             ui::window::events::EventRatingWindowProvider, ui::window::events::EventPresentationWindow,
             ui::window::shop::ShopWindowProvider, ui::window::minigames::MiniGameWindowProvider,
             vudovorav::view::VudovoravWindow,
             ui::window::cards::CardWindowProvider, ui::window::magiclevel::MagicLevelWindowProvider,
             ui::window::wheel::WheelWindowProvider>;

// The counterpart of RegisterViews for the tutorial: the class itself is the template argument and
// no key or build function is passed, so the name is left to TutorialViewKinds to work out from
// the type. The full definition of TutorialViewKinds must be included for this, as the forward
// declaration in the table's header does not show its member templates.
template <typename... Views>
void AddPopups(tutorial::TutorialViewKinds& kinds, ViewList<Views...>) {
    (kinds.AddPopup<Views>(), ...);
}

// Kept apart from AddPopups because windows and popups go in through different members of
// TutorialViewKinds. Passing a list to the wrong one of the two helpers would still compile, since
// neither checks what sort of view it is given.
template <typename... Views>
void AddWindows(tutorial::TutorialViewKinds& kinds, ViewList<Views...>) {
    (kinds.AddWindow<Views>(), ...);
}

}  // namespace

// Fills the registry with the popups first and the offer views after them. The registry is
// borrowed for the call and nothing is remembered here, so each registry that is to build popups
// needs its own call.
void PopupViewTemplates::Register(platform::engine::ViewTemplateRegistry& registry) {
    // The braces create an empty ViewList value whose type carries the whole list of popup classes
    // into the deduction.
    RegisterViews(registry, PopupViews{});
    // The offer views the offer popups place.
    ui::promotions::PromotionViewTemplates::Register(registry);
}

// Works on the registry it is given and does not touch the popups, so a registry that needs both
// sorts of view has to go through PopupViewTemplates::Register as well.
void WindowViewTemplates::Register(platform::engine::ViewTemplateRegistry& registry) {
    // The same helper as for the popups; only the list type differs, and the windows go in from
    // MiddleHudComponentWindow to WheelWindowProvider.
    RegisterViews(registry, WindowViews{});
}

// Uses the very lists that fill the template registry, so a listed view cannot have a template and
// be unknown to the tutorial. The offer views that PopupViewTemplates::Register adds through
// PromotionViewTemplates are in neither list and so are not added here.
void TutorialViewKindTable::Register(tutorial::TutorialViewKinds& kinds) {
    // Popups must go through AddPopups and windows through AddWindows, since the list types
    // themselves do not say which sort they hold.
    AddPopups(kinds, PopupViews{});
    // A class moved from one list to the other changes its sort for the tutorial too, although its
    // template stays under the same key.
    AddWindows(kinds, WindowViews{});
}

}  // namespace tobrins::startup
