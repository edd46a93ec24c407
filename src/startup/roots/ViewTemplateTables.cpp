#include "startup/roots/PopupViewTemplates.h"
#include "startup/roots/WindowViewTemplates.h"

#include <string>

#include "platform/engine/ViewTemplateRegistry.h"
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

// The two tables of view templates, the popups' and the windows', in one unit over one helper.
#include "ui/window/shop/ShopWindowProvider.h"
namespace tobrins::startup {
namespace {

template <typename View>
void RegisterView(platform::engine::ViewTemplateRegistry& registry) {
    registry.Register(std::string(View::TemplateKey), &View::Build);
}

}  // namespace

void PopupViewTemplates::Register(platform::engine::ViewTemplateRegistry& registry) {
    RegisterView<ui::popup::commonpopups::BasicPopupProvider>(registry);
    RegisterView<ui::popup::commonpopups::InfoPopupProvider>(registry);
    RegisterView<ui::popup::commonpopups::LoadingPopupProvider>(registry);
    RegisterView<ui::popup::commonpopups::NoInternetPopupProvider>(registry);
    RegisterView<ui::popup::commonpopups::ConfirmationPopupProvider>(registry);
    RegisterView<ui::popup::shaftactivate::ShaftActivatePopupProvider>(registry);
    RegisterView<ui::popup::magiclevel::UpgradeMagicLevelProvider>(registry);
    RegisterView<ui::popup::startupchecks::ForceUpdatePopupProvider>(registry);
    RegisterView<ui::popup::startupchecks::TechnicalWorkPopupProvider>(registry);
    RegisterView<ui::popup::chestopen::ChestOpenPopupProvider>(registry);
    RegisterView<ui::popup::rewards::IAPRewardsPopupProvider>(registry);
    RegisterView<ui::popup::unlock::UnlockPopupProvider>(registry);
    RegisterView<ui::popup::zoneunlock::ZoneUnlockPopupProvider>(registry);
    RegisterView<ui::popup::chestinfo::BasicChestInfoPopupProvider>(registry);
    RegisterView<ui::popup::activateshafts::ActivateShaftsPopupProvider>(registry);
    RegisterView<ui::popup::shaftautomation::ShaftAutomatePopupProvider>(registry);
    RegisterView<ui::popup::cardupgrade::CardUpgradePopupProvider>(registry);
    RegisterView<ui::popup::cardupgrade::CardToAdventurePopupProvider>(registry);
    RegisterView<ui::popup::adventure::AdventurePremiumPassPopupProvider>(registry);
    RegisterView<ui::popup::adventure::AdventureCompassInfoPopupProvider>(registry);
    RegisterView<ui::popup::adventure::AdventureIntroTutorialPopupProvider>(registry);
    RegisterView<ui::popup::adventure::AdventurePremiumPassInfoPopupProvider>(registry);
    RegisterView<ui::popup::magiclevel::MagicLevelHelpProvider>(registry);
    RegisterView<ui::popup::portal::VudovoravStartPopup>(registry);
    RegisterView<vudovorav::view::VudovoravTimerPopup>(registry);
    RegisterView<vudovorav::view::VudovoravEndPopup>(registry);
    RegisterView<ui::popup::portal::PortalOpenPopupProvider>(registry);
    RegisterView<ui::popup::surprise::SurprisePopupProvider>(registry);
    RegisterView<ui::popup::cardupgrade::UpgradeAnimatedPopupProvider>(registry);
    RegisterView<ui::popup::cardupgrade::RareItemUpgradePopupProvider>(registry);
    RegisterView<ui::popup::cardupgrade::LegendaryItemUpgradePopupProvider>(registry);
    RegisterView<ui::popup::shop::BuyItemPopupProvider>(registry);
    RegisterView<ui::popup::shop::BuyChestPopupProvider>(registry);
    RegisterView<ui::popup::shop::BuyTimePotionPopupProvider>(registry);
    RegisterView<ui::popup::shop::BuyResourcePopupProvider>(registry);
    RegisterView<ui::popup::buyabsent::BuyAbsentResourcesProvider>(registry);
    RegisterView<ui::popup::timepotion::ApplyTimePotionPopupProvider>(registry);
    RegisterView<ui::popup::settings::SettingsPopupProvider>(registry);
    RegisterView<ui::popup::settings::LanguageSelectionPopupProvider>(registry);
    RegisterView<ui::popup::settings::InviteFriendsPopupProvider>(registry);
    RegisterView<ui::popup::signin::SignInPopupProvider>(registry);
    RegisterView<ui::popup::chooseprogress::ChooseProgressProvider>(registry);
    RegisterView<ui::popup::removeprogress::RequestRemoveProgressPopupProvider>(registry);
    RegisterView<ui::popup::removeprogress::CancelRemoveProgressPopupProvider>(registry);
    RegisterView<ui::popup::feedback::FeedbackPopupProvider>(registry);
    RegisterView<ui::popup::feedback::FeedbackRequestPopupProvider>(registry);
    RegisterView<ui::popup::feedback::FeedbackSentPopupProvider>(registry);
    RegisterView<ui::popup::notifications::NotificationsPermissionProvider>(registry);
    RegisterView<ui::popup::notifications::NotificationsInstructionsProvider>(registry);
    RegisterView<ui::popup::idfa::IdfaPopupProvider>(registry);
    RegisterView<ui::popup::rateus::RateUsPopupProvider>(registry);
    RegisterView<ui::popup::mail::MailPopupProvider>(registry);
    RegisterView<ui::popup::mail::LetterPopupProvider>(registry);
    RegisterView<ui::popup::cones::ConesRewardPopup>(registry);
    RegisterView<ui::popup::cones::ConesHelpPopup>(registry);
    RegisterView<ui::popup::cones::ConesPremiumPopup>(registry);
    RegisterView<ui::popup::piggybank::PiggyBankPopupProvider>(registry);
    RegisterView<ui::popup::piggybank::PiggyBankHelpPopupProvider>(registry);
    RegisterView<ui::popup::minigames::StorageInfoPopupProvider>(registry);
    RegisterView<ui::popup::jettonsshop::JettonsShopPopupProvider>(registry);
    RegisterView<ui::popup::jettonsshop::JettonsShopHelpPopupProvider>(registry);
    RegisterView<ui::popup::dailytasks::DailyTasksPopupProvider>(registry);
    RegisterView<ui::popup::dailytasks::DailyTasksInfoPopupProvider>(registry);
    RegisterView<ui::popup::gifts::GiftPopupProviderV1>(registry);
    RegisterView<ui::popup::gifts::GiftPopupProviderV2>(registry);
    RegisterView<ui::popup::ads::AdsDoubledIncomePopupProvider>(registry);
    RegisterView<ui::popup::watchad::WatchAdRewardProvider>(registry);
    RegisterView<ui::popup::offlineincome::MainOfflineIncomePopupProvider>(registry);
    RegisterView<ui::popup::offlineincome::EventOfflineIncomePopupProvider>(registry);
    RegisterView<ui::popup::eventrewards::EventRewardPopupProvider>(registry);
    RegisterView<ui::popup::events::ExitEventPopupProvider>(registry);
    RegisterView<ui::popup::events::CollectAllKeyPopupProvider>(registry);
    RegisterView<ui::popup::events::FieldNotClearedPopupProvider>(registry);
    RegisterView<ui::popup::promotions::PromotionPopupProvider>(registry);
    RegisterView<ui::popup::promotions::PromotionsHardResourceConfirmPopupProvider>(registry);
    RegisterView<ui::popup::promotions::PromotionCardInfoPopupProvider>(registry);
    RegisterView<ui::popup::promotions::MegaPromotionPopupProvider>(registry);
    RegisterView<ui::popup::promotions::MultiContentPromotionPopupProvider>(registry);
    RegisterView<ui::popup::promotions::DelayedRewardsPromotionPopupProvider>(registry);
    RegisterView<ui::popup::promotions::ChainPromotionPopupProvider>(registry);
    RegisterView<ui::popup::promotions::RubyPromotionInfoPopupProvider>(registry);
    RegisterView<ui::popup::promotions::RubyPromotionPopupProvider>(registry);
    RegisterView<ui::popup::promotions::EventJettonsHelpPopupProvider>(registry);
    // The offer views the offer popups place.
    ui::promotions::PromotionViewTemplates::Register(registry);
}

void WindowViewTemplates::Register(platform::engine::ViewTemplateRegistry& registry) {
    RegisterView<ui::window::gamehud::MiddleHudComponentWindow>(registry);
    RegisterView<ui::window::gamehud::BottomHudComponentWindow>(registry);
    RegisterView<ui::window::resourceview::MainResourcesWindowProvider>(registry);
    RegisterView<ui::window::resourceview::event::EventResourceWindowProvider>(registry);
    RegisterView<ui::window::adventure::AdventureHudComponentWindow>(registry);
    RegisterView<ui::window::events::EventRatingWindowProvider>(registry);
    RegisterView<ui::window::events::EventPresentationWindow>(registry);
    RegisterView<ui::window::shop::ShopWindowProvider>(registry);
    RegisterView<ui::window::minigames::MiniGameWindowProvider>(registry);
    RegisterView<vudovorav::view::VudovoravWindow>(registry);
    RegisterView<ui::window::cards::CardWindowProvider>(registry);
    RegisterView<ui::window::magiclevel::MagicLevelWindowProvider>(registry);
    RegisterView<ui::window::wheel::WheelWindowProvider>(registry);
}

}  // namespace tobrins::startup
