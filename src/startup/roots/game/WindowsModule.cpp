/*
 * Builds the scene's window system in one pass: the controller factory and the view templates,
 * then the window controller on top of them, then the services that listen to it, and last the
 * button unlocks. State that can change during play is reached through lambdas that go back to the
 * context when called, so a switch of mode or a new record is seen without binding again. The
 * streams are different: they are taken once, while binding, so the services that publish them
 * must exist by then.
 */
#include "startup/roots/game/WindowsModule.h"

#include "events/EventsService.h"
#include "field/LevelManager.h"
#include "meta/piggybank/PiggyBankService.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/log/Logger.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/WindowViewTemplates.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/PiggyBankModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalConfigContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "tutorial/TutorialData.h"
#include "tutorial/TutorialService.h"
#include "tutorial/runtime/TutorialSequence.h"
#include "ui/common/UIUnlockService.h"
#include "ui/root/UIProvider.h"
#include "ui/window/GameHudEvents.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/WindowProvider.h"
#include "ui/window/WorldUIService.h"
#include "ui/window/gamehud/GameHudInterface.h"
#include "userdata/EventData.h"
#include "userdata/PersistentData.h"

#include <memory>
#include <string>
#include <string_view>

namespace tobrins::startup {

WindowsModule::WindowsModule(GameContext& ctx) : ctx_(ctx) {}

WindowsModule::~WindowsModule() = default;

// The Interface, Balance, Field and Reload services are dereferenced here and must be bound first.
// Content, Records, Events and PiggyBank are touched inside the lambdas, so they are needed once
// those are called.
void WindowsModule::BindWindows() {
    windowControllerFactory_ = std::make_unique<ui::window::WindowControllerFactory>();
    windowTemplates_ = std::make_unique<platform::engine::ViewTemplateRegistry>();
    startup::WindowViewTemplates::Register(*windowTemplates_);
    // The mode's table is read at each open: a mode switch loads another one.
    auto templates = [this](std::string_view viewType) -> platform::engine::ViewTemplate {
        const auto table = ctx_.Parent().Content().AddressablesService().WindowProvider();
        // Without a table the caller gets an empty template, the same result as for a view type
        // with no key, but this case is logged.
        if (table == nullptr) {
            platform::log::Logger::Error("Windows> No window table is loaded; \"{}\" is not opened",
                                         viewType);
            return {};
        }
        // The lookup has two steps: the mode's table turns the view type into a key, and the
        // registry turns the key into a template. An empty key skips the registry.
        const std::string key = table->TemplateOf(viewType);
        return key.empty() ? platform::engine::ViewTemplate() : windowTemplates_->Find(key);
    };
    // Made before the window controller, which takes it as a raw pointer while this module keeps
    // the ownership.
    gameHudInterface_ = std::make_unique<ui::window::gamehud::GameHudInterface>();
    windowController_ = std::make_unique<ui::window::WindowController>(
        ctx_.Parent().Interface().UIProvider(), ctx_.Parent().Interface().UIBlockerService(),
        std::move(templates), *windowControllerFactory_, gameHudInterface_.get());
    gameHudEvents_ = std::make_unique<ui::window::GameHudEvents>();
    worldUIService_ = std::make_unique<ui::window::WorldUIService>(
        ctx_.Parent().Interface().UIProvider().WorldUIRoot(), *windowController_,
        ctx_.Balance().LevelManager().LevelLoadStream());

    using platform::reactive::Unit;
    ui::common::UIUnlockService::Sources unlocks;
    unlocks.rules = [this] { return &ctx_.Parent().Records().SpecificConfigContainer().UIUnlock; };
    unlocks.isMainMode = [] { return events::EventsService::IsMainMode(); };
    // The result is one above the stored level in both branches: a stored 4 gives 5. During an
    // event the main level comes from the event's own record, not from the persistent one.
    unlocks.mainLevel = [this] {
        return events::EventsService::IsMainMode()
                   ? ctx_.Parent().Records().UserDataContainer().Persistent().ReadOnly().Level() + 1
                   : ctx_.Parent().Events().EventsService().EventData().PlayerLevelInMain + 1;
    };
    unlocks.isTutorialActive = [this] { return !ctx_.Field().TutorialService().Sequences().empty(); };
    unlocks.tutorialEnded = ctx_.Field().TutorialService().TutorialEndedStream().AsUnitObservable();
    unlocks.tutorialStepActivated = ctx_.Field().TutorialService().StepActivated().AsUnitObservable();
    unlocks.tutorialProgress = [this] {
        return ctx_.Parent().Records().UserDataContainer().TutorialData().ReadOnly().TutorialProgress;
    };
    // The level number is dropped: the unlock service gets a bare signal and asks for the level
    // through mainLevel.
    unlocks.levelLoaded =
        ctx_.Balance().LevelManager().LevelLoadStream().Select([](std::int32_t) { return Unit{}; });
    unlocks.balanceVersionChanged = ctx_.Parent().Reload().ReloadService().AfterBalanceVersionChangedStream();
    // The global bank: its button shows while the bank is open for the player.
    unlocks.isPiggyBankUnlocked = [this] {
        return ctx_.Parent().PiggyBank().PiggyBankService().MechanicsUnlocked();
    };
    uiUnlockService_ = std::make_unique<ui::common::UIUnlockService>(std::move(unlocks));
}

}  // namespace tobrins::startup
