/*
 * Teaches the window and popup factories how to make the magic level window and its upgrade popup.
 * Registration stores only recipes; the controllers are made when a factory runs them, and they
 * collect their resource and info providers from the context at that moment.
 */
#include <memory>

#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/MagicLevelInfoProvider.h"
#include "balance/RareItemsInfoProvider.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/ItemUpgradePopupsModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/AddressablesService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/magiclevel/UpgradeMagicLevelController.h"
#include "ui/popup/rewards/UIViewTemplateProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/magiclevel/MagicLevelWindowController.h"

namespace tobrins::startup {

// Both factories must be built before this call, because their pointers are dereferenced at once.
void ItemUpgradePopupsModule::BindMagicLevelWindow() {
    namespace magiclevel = ui::window::magiclevel;
    // The same window in the main game and in a live event; the shared templates are asked for
    // when the window opens, after the content has loaded.
    const auto window = [this] {
        // Looked up inside the recipe, so each window gets the providers that are current when it
        // is made.
        ProjectContext& parent = ctx_.Parent();
        RecordsModule& records = parent.Records();
        // The project context is captured by reference, not the local recipe state, so the
        // function can still be called after the recipe has returned.
        magiclevel::MagicLevelWindowController::ViewTemplates templates =
            [&parent]() -> std::shared_ptr<const ui::popup::rewards::UIViewTemplateProvider> {
            return parent.Content().AddressablesService().UIViewTemplates();
        };
        return std::make_shared<magiclevel::MagicLevelWindowController>(
            ctx_.Windows().WindowController(), std::move(templates),
            records.ILegendaryItemsResourceProvider(), records.IRareItemsResourceProvider(),
            ctx_.Field().LegendaryItemsInfoProvider(), ctx_.Field().RareItemsInfoProvider(),
            ctx_.Field().MagicLevelInfoProvider(), records.IMysteryPageResourceProvider(),
            records.IMagicLevelResourceProvider(), ctx_.Popups().PopupController());
    };
    ui::window::WindowControllerFactory& windows = *ctx_.Windows().FindWindowControllerFactory();
    // One recipe is registered under both kinds, so a change to the window's dependencies reaches
    // the main game and the events together.
    windows.Register<magiclevel::MagicLevelWindowController>(window);
    windows.RegisterEvent<magiclevel::MagicLevelWindowController>(window);
    // The popup shares the magic level info provider with the window, so both read the level from
    // the same source.
    ctx_.Popups().FindPopupControllerFactory()->Register<ui::popup::magiclevel::UpgradeMagicLevelController>(
        [this] {
            return std::make_shared<ui::popup::magiclevel::UpgradeMagicLevelController>(
                ctx_.Popups().PopupController(), ctx_.Field().MagicLevelInfoProvider());
        });
}

}  // namespace tobrins::startup
