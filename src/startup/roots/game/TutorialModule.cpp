#include "startup/roots/game/TutorialModule.h"

#include <memory>
#include <string>
#include <utility>

#include "field/LevelManager.h"
#include "platform/reactive/Unit.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "tutorial/TutorialService.h"
#include "tutorial/runtime/TutorialActivityService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/WindowController.h"

namespace tobrins::startup {

TutorialModule::TutorialModule(GameContext& ctx) : ctx_(ctx) {}

TutorialModule::~TutorialModule() = default;

void TutorialModule::BindTutorial() {
    using platform::reactive::Unit;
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
