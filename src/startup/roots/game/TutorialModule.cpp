#include "startup/roots/game/TutorialModule.h"

#include <memory>
#include <string>
#include <utility>

#include "field/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Canvas.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/CameraModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/EntityViewsModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/SpecificConfigContainer.h"
#include "tutorial/TutorialService.h"
#include "tutorial/factory/TutorialNodeServices.h"
#include "tutorial/runtime/TutorialActivityService.h"
#include "tutorial/view/TutorialInputBlocker.h"
#include "tutorial/view/TutorialRaycaster.h"
#include "tutorial/view/TutorialUiAccessProvider.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/root/UIBlockerService.h"
#include "ui/root/UIProvider.h"
#include "ui/window/WindowController.h"

namespace tobrins::startup {

TutorialModule::TutorialModule(GameContext& ctx) : ctx_(ctx) {}

TutorialModule::~TutorialModule() {
    if (const std::shared_ptr<platform::engine::GameObject> filter = inputFilter_.lock();
        filter != nullptr && !filter->IsDestroyed()) {
        platform::engine::Destroy(*filter);
    }
}

void TutorialModule::BindTutorial() {
    using platform::reactive::Unit;
    ui::UIProvider& uiProvider = ctx_.Parent().Interface().UIProvider();
    tutorialInputBlocker_ = std::make_unique<tutorial::TutorialInputBlocker>();
    tutorialUiAccessProvider_ = std::make_unique<tutorial::TutorialUiAccessProvider>(uiProvider);
    // A canvas of its own without graphics: it adds no hits and filters those of the interface and
    // the world UI while a step limits the input.
    if (platform::ui::Canvas* canvas = uiProvider.Canvas()) {
        platform::engine::GameObject& filter = canvas->Owner().CreateChild("TutorialInputFilter");
        filter.AddComponent<platform::ui::Canvas>();
        filter.AddComponent<tutorial::TutorialRaycaster>();
        inputFilter_ = filter.Weak();
    }
    tutorial::TutorialNodeServices& nodes = ctx_.Field().MutableTutorialNodeServices();
    nodes.Field = &ctx_.Field().Field();
    nodes.PathfindingInfoService = &ctx_.Field().PathfindingInfoService();
    nodes.ShaftLevelUpService = &ctx_.Level().ShaftLevelUpService();
    nodes.ShaftAutomationInfoCalculator = &ctx_.Field().ShaftAutomationInfoCalculator();
    nodes.EntityUiViewSpawner = &ctx_.EntityViews().EntityUiViewSpawner();
    nodes.EntityClickService = &ctx_.Portal().EntityClickService();
    nodes.EntityDragService = &ctx_.Drag().EntityDragService();
    nodes.CameraScroll = &ctx_.Camera().CameraScroll();
    nodes.UIProvider = &uiProvider;
    nodes.CardsConfig = &ctx_.Parent().Records().SpecificConfigContainer().Cards;
    nodes.TutorialInputBlocker = tutorialInputBlocker_.get();
    nodes.TutorialUiAccessProvider = tutorialUiAccessProvider_.get();
    tutorial::TutorialActivityService::Sources sources;
    sources.beforeLevelUnload = ctx_.Balance().LevelManager().BeforeLevelUnloadStream().AsUnitObservable();
    sources.windowOpened = ctx_.Windows().WindowController().WindowsOpenStream();
    sources.beforeEventReload =
        ctx_.Parent().Reload().ReloadService().BeforeEventReloadStream().AsUnitObservable();
    ui::UIBlockerService& blocker = ctx_.Parent().Interface().UIBlockerService();
    sources.uiBlockerUpdated = blocker.UpdateStream();
    sources.isUiBlocked = [&blocker] { return blocker.IsBlocked(); };
    ui::popup::PopupController& popups = ctx_.Popups().PopupController();
    sources.popupShown = popups.PopupShowStream().AsUnitObservable();
    sources.popupHidden = popups.PopupHideStream().AsUnitObservable();
    sources.isAnyPopupOpen = [&popups] { return popups.IsAnyPopupOpen(); };
    sources.portalActivationActive = ctx_.Portal().PortalActivationLogic().IsActivationLogicActive();
    tutorialActivityService_ = std::make_unique<tutorial::TutorialActivityService>(
        ctx_.Field().TutorialService(), std::move(sources));
}

}  // namespace tobrins::startup
