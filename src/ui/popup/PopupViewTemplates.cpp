/*
 * Fills the template registry with the popup views listed here, one entry for each class.
 * RegisterView reads the template key and the build function from the class itself, so Register
 * needs just the type and repeats no key strings. Showing a popup goes the other way: its view
 * type is looked up in the mode's PopupProvider table, which gives a template key, and that key
 * leads to the build function stored here. The entries therefore have to be in place before a
 * popup is asked for. They are kept by the registry the caller passes in; this code holds no
 * state.
 */
#include "ui/popup/PopupViewTemplates.h"

#include <string>

#include "platform/engine/ViewTemplateRegistry.h"
#include "ui/popup/activateshafts/ActivateShaftsPopupProvider.h"
#include "ui/popup/ads/AdsDoubledIncomePopupProvider.h"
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
#include "ui/popup/eventrewards/EventRewardPopupProvider.h"
#include "ui/popup/events/CollectAllKeyPopupProvider.h"
#include "ui/popup/events/ExitEventPopupProvider.h"
#include "ui/popup/events/FieldNotClearedPopupProvider.h"
#include "ui/popup/feedback/FeedbackPopupProvider.h"
#include "ui/popup/feedback/FeedbackRequestPopupProvider.h"
#include "ui/popup/feedback/FeedbackSentPopupProvider.h"
#include "ui/popup/idfa/IdfaPopupProvider.h"
#include "ui/popup/magiclevel/MagicLevelHelpProvider.h"
#include "ui/popup/magiclevel/UpgradeMagicLevelProvider.h"
#include "ui/popup/notifications/NotificationsInstructionsProvider.h"
#include "ui/popup/notifications/NotificationsPermissionProvider.h"
#include "ui/popup/portal/PortalOpenPopupProvider.h"
#include "ui/popup/portal/VudovoravStartPopup.h"
#include "ui/popup/rateus/RateUsPopupProvider.h"
#include "ui/popup/removeprogress/CancelRemoveProgressPopupProvider.h"
#include "ui/popup/removeprogress/RequestRemoveProgressPopupProvider.h"
#include "ui/popup/rewards/IAPRewardsPopupProvider.h"
#include "ui/popup/settings/InviteFriendsPopupProvider.h"
#include "ui/popup/settings/LanguageSelectionPopupProvider.h"
#include "ui/popup/settings/SettingsPopupProvider.h"
#include "ui/popup/shaftactivate/ShaftActivatePopupProvider.h"
#include "ui/popup/shaftautomation/ShaftAutomatePopupProvider.h"
#include "ui/popup/shop/BuyItemPopupProvider.h"
#include "ui/popup/signin/SignInPopupProvider.h"
#include "ui/popup/startupchecks/ForceUpdatePopupProvider.h"
#include "ui/popup/startupchecks/TechnicalWorkPopupProvider.h"
#include "ui/popup/unlock/UnlockPopupProvider.h"
#include "ui/popup/zoneunlock/ZoneUnlockPopupProvider.h"

namespace tobrins::ui::popup {
namespace {

// View must offer a TemplateKey and a Build function; a class that lacks either fails to compile
// here instead of failing when its popup opens. A view derived from another view inherits both
// names, so one that forgets to declare its own still compiles and is registered with the base's
// key or build function.
template <typename View>
void RegisterView(platform::engine::ViewTemplateRegistry& registry) {
    // Build is passed by address and not called, so registering creates no game objects. The key
    // is converted explicitly because a string_view does not turn into a std::string by itself.
    registry.Register(std::string(View::TemplateKey), &View::Build);
}

}  // namespace

// A new popup takes three steps: its header above, a line here, and an entry in the PopupProvider
// table of each mode that shows it. Without the table entry that mode has no such popup; without
// the line here the table names a key this function never registered. No line uses the result of
// another.
void PopupViewTemplates::Register(platform::engine::ViewTemplateRegistry& registry) {
    RegisterView<commonpopups::BasicPopupProvider>(registry);
    RegisterView<commonpopups::InfoPopupProvider>(registry);
    RegisterView<commonpopups::LoadingPopupProvider>(registry);
    RegisterView<commonpopups::NoInternetPopupProvider>(registry);
    RegisterView<commonpopups::ConfirmationPopupProvider>(registry);
    RegisterView<shaftactivate::ShaftActivatePopupProvider>(registry);
    RegisterView<magiclevel::UpgradeMagicLevelProvider>(registry);
    RegisterView<startupchecks::ForceUpdatePopupProvider>(registry);
    RegisterView<startupchecks::TechnicalWorkPopupProvider>(registry);
    RegisterView<chestopen::ChestOpenPopupProvider>(registry);
    RegisterView<rewards::IAPRewardsPopupProvider>(registry);
    RegisterView<unlock::UnlockPopupProvider>(registry);
    RegisterView<zoneunlock::ZoneUnlockPopupProvider>(registry);
    RegisterView<chestinfo::BasicChestInfoPopupProvider>(registry);
    // Here the registry receives "ActivateShaftsPopup" with that class's Build. The popup is asked
    // for by a different string, its ViewType "ActivateShaftsPopupProvider", so a mode's table has
    // to map the second to the first.
    RegisterView<activateshafts::ActivateShaftsPopupProvider>(registry);
    RegisterView<shaftautomation::ShaftAutomatePopupProvider>(registry);
    RegisterView<cardupgrade::CardUpgradePopupProvider>(registry);
    RegisterView<cardupgrade::CardToAdventurePopupProvider>(registry);
    RegisterView<magiclevel::MagicLevelHelpProvider>(registry);
    // RegisterView relies on the two static members, not on the class name, so a view without the
    // usual ending registers in the same way.
    RegisterView<portal::VudovoravStartPopup>(registry);
    RegisterView<portal::PortalOpenPopupProvider>(registry);
    RegisterView<cardupgrade::UpgradeAnimatedPopupProvider>(registry);
    RegisterView<cardupgrade::RareItemUpgradePopupProvider>(registry);
    RegisterView<cardupgrade::LegendaryItemUpgradePopupProvider>(registry);
    RegisterView<shop::BuyItemPopupProvider>(registry);
    RegisterView<settings::SettingsPopupProvider>(registry);
    RegisterView<settings::LanguageSelectionPopupProvider>(registry);
    RegisterView<settings::InviteFriendsPopupProvider>(registry);
    RegisterView<signin::SignInPopupProvider>(registry);
    RegisterView<chooseprogress::ChooseProgressProvider>(registry);
    RegisterView<removeprogress::RequestRemoveProgressPopupProvider>(registry);
    RegisterView<removeprogress::CancelRemoveProgressPopupProvider>(registry);
    RegisterView<feedback::FeedbackPopupProvider>(registry);
    RegisterView<feedback::FeedbackRequestPopupProvider>(registry);
    RegisterView<feedback::FeedbackSentPopupProvider>(registry);
    RegisterView<notifications::NotificationsPermissionProvider>(registry);
    RegisterView<notifications::NotificationsInstructionsProvider>(registry);
    RegisterView<idfa::IdfaPopupProvider>(registry);
    RegisterView<rateus::RateUsPopupProvider>(registry);
    RegisterView<ads::AdsDoubledIncomePopupProvider>(registry);
    RegisterView<eventrewards::EventRewardPopupProvider>(registry);
    RegisterView<events::ExitEventPopupProvider>(registry);
    RegisterView<events::CollectAllKeyPopupProvider>(registry);
    RegisterView<events::FieldNotClearedPopupProvider>(registry);
}

}  // namespace tobrins::ui::popup
