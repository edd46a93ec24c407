/*
 * Builds the services that unlock zones and activate shafts, then registers the lambdas that
 * create the related popups. Both services share the closures for giving chests, showing new cards
 * and reading the event's card unlock config. The field's zones and entity state signal and the
 * popup factory are used at once, so they must be ready before binding. The drag, mining and
 * promotions modules are touched only inside closures, so they are needed no sooner than the first
 * call.
 */
#include "startup/roots/game/FieldPopupsModule.h"

#include "balance/ChestContentInfoService.h"
#include "balance/MagicLevelInfoProvider.h"
#include "common/ISpriteProvider.h"
#include "config/ChestConfigExtensions.h"
#include "field/Field.h"
#include "field/Shaft.h"
#include "field/unlock/ShaftActivationService.h"
#include "field/unlock/ZoneUnlockService.h"
#include "field/view/EntityWorldView.h"
#include "field/view/EntityWorldViewProvider.h"
#include "field/view/ShaftEntityWorldView.h"
#include "meta/chests/ChestGrants.h"
#include "platform/engine/ViewTemplate.h"
#include "promotions/PromotionsStartEventHandler.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/AddressablesService.h"
#include "state/EventConfigContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/activateshafts/ActivateShaftsPopupController.h"
#include "ui/popup/chestinfo/ChestInfoSources.h"
#include "ui/popup/chestinfo/MainChestInfoPopupController.h"
#include "ui/popup/shaftactivate/ShaftActivatePopupController.h"
#include "ui/popup/unlock/UnlockPopupController.h"
#include "ui/popup/zoneunlock/ZoneUnlockPopupController.h"
#include "ui/rewards/ChestService.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tobrins::startup {

FieldPopupsModule::FieldPopupsModule(GameContext& ctx) : ctx_(ctx) {}

FieldPopupsModule::~FieldPopupsModule() = default;

void FieldPopupsModule::BindFieldPopups() {
    namespace popup = ui::popup;
    // Each reads its service when a flow asks, never before.
    const meta::chests::ChestGrants chests{
        [this](const std::string& chestId) {
            // A chest counts as known when the config lookup finds an entry; a null result becomes
            // false.
            return config::ChestConfigExtensions::Get(
                       ctx_.Parent().Records().SpecificConfigContainer().Chests, chestId) != nullptr;
        },
        [this](const std::string& chestId, common::ChestSource source) {
            return ctx_.Drag().ChestService().Grant(chestId, source, std::nullopt);
        },
        [this](meta::chests::ChestOpenData chest) {
            return ctx_.Drag().ChestService().ShowOpenedChest(std::move(chest));
        }};
    // Returns what ShowAndAwaitClosed gives, so a flow can wait for the popup to close before it
    // goes on. The ids are taken by value and moved along.
    auto showNewCards = [this](std::vector<std::string> cardIds) {
        return popup::unlock::UnlockPopupController::ShowAndAwaitClosed(ctx_.Popups().PopupController(),
                                                                        std::move(cardIds));
    };
    // The config is fetched on each call and passed as a raw pointer without ownership.
    auto cardUnlock = [this]() -> const config::EventCardUnlockConfig* {
        return ctx_.Parent().Records().EventConfigContainer().CardUnlock().get();
    };
    // The shared closures are passed without a move because the shaft service below needs them
    // too.
    zoneUnlockService_ = std::make_unique<field::unlock::ZoneUnlockService>(
        showNewCards, ctx_.Field().ZonesService(), ctx_.Field().EntityStateChanged(), chests,
        ctx_.Parent().Records().ICardsResourceProvider(), cardUnlock);
    // The argument order differs from the zone service above: the card unlock config comes first
    // here and the closure for new cards third.
    shaftActivationService_ = std::make_unique<field::unlock::ShaftActivationService>(
        cardUnlock, ctx_.Field().EntityStateChanged(), showNewCards, chests,
        [this](const field::Shaft& shaft) {
            // Tells the promotions about an activated shaft through a callback, so this service
            // needs no direct link to that module.
            ctx_.Promotions().PromotionsStartEventHandler().ShaftActivated(shaft);
        },
        ctx_.Parent().Records().ICardsResourceProvider());

    // Makes a fresh set of sources for each popup. The popup lambdas capture this helper by value,
    // since the local is gone once binding returns, while they may run much later.
    auto chestInfo = [this] {
        popup::chestinfo::ChestInfoSources sources;
        // Points into the config container, which must outlive the popup that holds the sources.
        sources.Chests = &ctx_.Parent().Records().SpecificConfigContainer().Chests;
        sources.State = [this](const std::string& chestId) {
            return ctx_.Mining().ChestContentInfoService().GetChestState(chestId);
        };
        // Kept apart from State because it calls a different method of the same service; swapping
        // the two would compile without complaint.
        sources.StateFromMainMode = [this](const std::string& chestId) {
            return ctx_.Mining().ChestContentInfoService().GetChestStateFromMainMode(chestId);
        };
        sources.MagicLevelChestBonus = [this] { return ctx_.Field().MagicLevelInfoProvider().ChestBonus(); };
        return sources;
    };

    auto& factory = *ctx_.Popups().FindPopupControllerFactory();
    // Registered under the interface while the lambda creates the concrete controller; the zone
    // unlock popup follows the same pattern.
    factory.Register<popup::activateshafts::IActivateShaftsPopupController>([this] {
        return std::make_shared<popup::activateshafts::ActivateShaftsPopupController>(
            ctx_.Popups().PopupController());
    });
    factory.Register<popup::chestinfo::MainChestInfoPopupController>([this, chestInfo] {
        return std::make_shared<popup::chestinfo::MainChestInfoPopupController>(
            ctx_.Popups().PopupController(), chestInfo());
    });
    factory.Register<popup::zoneunlock::IZoneUnlockPopupController>([this, chestInfo] {
        popup::zoneunlock::ZoneUnlockPopupController::Services services;
        // These addresses are taken when the popup is created and are not owned by it, so the
        // services behind them must live longer than the controller.
        services.Popups = &ctx_.Popups().PopupController();
        services.Zones = &ctx_.Field().ZonesService();
        services.Field = &ctx_.Field().Field();
        services.Chests = chestInfo();
        services.Unlock = &ZoneUnlockService();
        services.GateModel = [this]() -> platform::engine::ViewTemplate {
            const auto views = ctx_.Parent().Content().AddressablesService().EntityWorldView();
            // Without the loaded views the popup gets a default template instead of a dereferenced
            // null pointer.
            if (views == nullptr) {
                return {};
            }
            return field::view::EntityWorldView::MakeTemplate(
                views->Gate, ctx_.Parent().Content().AddressablesService().SpriteProvider(), false);
        };
        return std::make_shared<popup::zoneunlock::ZoneUnlockPopupController>(std::move(services));
    });
    factory.Register<popup::shaftactivate::ShaftActivatePopupController>([this, chestInfo] {
        popup::shaftactivate::ShaftActivatePopupController::Services services;
        services.Popups = &ctx_.Popups().PopupController();
        // Passes the address of the configured rewards, so the popup reads the container's own
        // data.
        services.ChestRewards =
            &ctx_.Parent().Records().SpecificConfigContainer().ShaftActivationChestRewards;
        services.Chests = chestInfo();
        // A closure and not a number, so a level gained after the popup was created is still seen.
        services.PlayerLevel = [this] {
            return ctx_.Parent().Records().UserDataContainer().Persistent().ReadOnly().Level();
        };
        services.Activation = &ShaftActivationService();
        services.Picture = [this](const field::Shaft& shaft) {
            popup::shaftactivate::ShaftActivatePopupProvider::ShaftPicture picture;
            // When there are no views the picture is returned with its defaults, so both the shaft
            // view and the potions stay unset.
            if (const auto views = ctx_.Parent().Content().AddressablesService().EntityWorldView()) {
                // The view is selected for the given shaft, so different shafts can show different
                // pictures, whereas the potions below come from one shared entry.
                picture.ShaftView = field::view::ShaftEntityWorldView::MakeTemplate(
                    views->GetShaftView(shaft),
                    ctx_.Parent().Content().AddressablesService().SpriteProvider());
                picture.Potions = views->ShaftPotions;
            }
            return picture;
        };
        // Services is moved into the controller and must be fully filled before this line.
        return std::make_shared<popup::shaftactivate::ShaftActivatePopupController>(std::move(services));
    });
}

}  // namespace tobrins::startup
