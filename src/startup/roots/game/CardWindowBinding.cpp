/*
 * Registers one way of making the cards window under both of the window factory's registrations.
 * Nothing is built at bind time: the closure gathers the window's services from the context each
 * time the factory runs it.
 */
#include "startup/roots/game/CardWindowBinding.h"

#include <memory>
#include <string>

#include "balance/CardInfoProvider.h"
#include "meta/cards/UpgradeCardService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/AddressablesService.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/cardupgrade/CardUpgradePopupController.h"
#include "ui/popup/rewards/UIViewTemplateProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/cards/CardWindowController.h"

namespace tobrins::startup {

void BindCardWindow(GameContext& ctx) {
    using ui::window::cards::CardWindowController;
    // Captures the context by reference and is kept by the factory after this function returns, so
    // the context must outlive those registrations.
    const auto window = [&ctx]() -> std::shared_ptr<CardWindowController> {
        ProjectContext& parent = ctx.Parent();
        state::UserDataContainer& records = parent.Records().UserDataContainer();
        const state::AddressablesService& content = parent.Content().AddressablesService();
        ui::popup::PopupController& popups = ctx.Popups().PopupController();
        // The fields are filled by position, so their order must match the declaration of
        // Services.
        CardWindowController::Services services{
            ctx.Windows().WindowController(),
            ctx.Field().CardInfoProvider(),
            [&content] {
                // Read on each call. Without a shared table the card template keeps its default
                // value, but the sprites are still supplied.
                CardWindowController::CardTemplates templates;
                if (const auto shared = content.UIViewTemplates()) {
                    templates.card = shared->CardProviderTemplate;
                }
                templates.sprites = content.SpriteProvider();
                return templates;
            },
            records.CardReadOnly().CardDataChangedStream(),
            records.ElixirReadOnly().RedrawStream(),
            ctx.Field().UpgradeCardService().UpgradedCardsStream(),
            [&popups](const std::string& id) {
                // If no popup controller can be created, choosing a card does nothing.
                if (auto popup =
                        popups.CreateController<ui::popup::cardupgrade::CardUpgradePopupController>()) {
                    popup->ShowForCard(id);
                }
            }};
        return std::make_shared<CardWindowController>(std::move(services));
    };
    // The factory is dereferenced unchecked, so the windows module must have created it before
    // this function is called.
    ui::window::WindowControllerFactory& windows = *ctx.Windows().FindWindowControllerFactory();
    windows.Register<CardWindowController>(window);
    // The same closure serves both registrations, so a change to the window's services reaches the
    // main game and live events together.
    windows.RegisterEvent<CardWindowController>(window);
}

}  // namespace tobrins::startup
