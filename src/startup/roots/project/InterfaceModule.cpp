/*
 * Builds the interface objects of the run in stages: the roots, hidden popups and text settings
 * first, then the loading window, the dialogs, and the audio and vibration. Later stages use what
 * earlier ones stored, so BindInterface has to run before BindStartupDialogs, which needs the
 * interface root and both popup providers. Views built on game objects are kept as plain pointers,
 * while services and controllers are owned through unique pointers. The testers' overlay is
 * optional, and its service is built only when the overlay exists.
 */
#include "startup/roots/project/InterfaceModule.h"

#include <string>

#include "analytics/HelpDeskService.h"
#include "common/RoutineRunner.h"
#include "common/TobrinTextSettings.h"
#include "field/view/AudioSystem.h"
#include "field/view/IAudioDataLoader.h"
#include "field/view/VibrationController.h"
#include "platform/device/Vibrator.h"
#include "platform/engine/GameObject.h"
#include "server/ConnectionChecker.h"
#include "startup/AppTrackingTransparencyService.h"
#include "startup/roots/FpsCounterAndInfoService.h"
#include "startup/roots/LoadingWindowController.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "tutorial/view/FactoryTutorialView.h"
#include "tutorial/view/TutorialView.h"
#include "ui/debug/DebugConsoleContainer.h"
#include "ui/debug/FpsCounterAndInfo.h"
#include "ui/popup/diskspace/DiskSpaceController.h"
#include "ui/popup/diskspace/DiskSpacePopupProvider.h"
#include "ui/popup/gdpr/GDPRPopupController.h"
#include "ui/popup/gdpr/GDPRPopupProvider.h"
#include "ui/root/UIBlockerService.h"
#include "ui/root/UIProvider.h"
#include "userdata/IGdprDataProvider.h"

namespace tobrins::startup {

InterfaceModule::InterfaceModule(ProjectContext& ctx) : ctx_(ctx) {}

// Defined here because the header only forward-declares the owned types, and a unique pointer
// needs the complete type to delete its object.
InterfaceModule::~InterfaceModule() = default;

void InterfaceModule::BindInterface() {
    // The component belongs to the root's game object, so the module only keeps its address and
    // must not delete it.
    routineRunner_ = &ctx_.Owner().AddComponent<common::RoutineRunner>();
    uiProvider_ = &ui::UIProvider::Build(ctx_.Owner().CreateChild("UIProvider"));
    // Both tutorial views hang from the interface root, so they can be built only after it.
    tutorialView_ = &tutorial::TutorialView::Build(*uiProvider_->TutorialView());
    factoryTutorialView_ =
        &tutorial::FactoryTutorialView::Build(uiProvider_->Owner().CreateChild("FactoryTutorialView"));
    // From here on the interface root is read through the checked getter, which needs the pointer
    // stored above.
    uiBlockerService_ = std::make_unique<ui::UIBlockerService>(UIProvider());
    BuildStartupPopups();
    debugConsoleContainer_ = std::make_unique<ui::debug::DebugConsoleContainer>();
    textRendererRegistry_ = std::make_unique<common::TextRendererRegistry>();
    // The settings take the registry by reference, so the registry is created first.
    tobrinTextSettings_ = std::make_unique<common::TobrinTextSettings>(*textRendererRegistry_);
    // Without this option the pointer stays null, and BindStartupDialogs reads that as no overlay.
    // The debug console is passed in, so it has to exist already.
    if (ctx_.RootTemplate().ShowFpsOverlay) {
        fpsCounterAndInfo_ = &ui::debug::FpsCounterAndInfo::Build(
            ctx_.Owner().CreateChild(std::string(ui::debug::FpsCounterAndInfo::ObjectName)),
            debugConsoleContainer_.get());
    }
}

// Needs the records and the help desk service, so it is a step apart from BindInterface, which
// reads neither.
void InterfaceModule::BindLoadingWindow() {
    loadingWindowController_ = std::make_unique<startup::LoadingWindowController>(
        ctx_.Records().GlobalUserDataContainer(), ctx_.Platform().HelpDeskService(),
        ctx_.RootTemplate().CodeVersionConfig.Version);
}

// Each dialog controller pairs a popup provider made by BuildStartupPopups with the interface
// root. Both also receive the template's setting for whether a player can answer.
void InterfaceModule::BindStartupDialogs() {
    gdprPopupController_ = std::make_unique<ui::popup::gdpr::GDPRPopupController>(
        GDPRPopupProvider(), ctx_.Records().IGdprDataProvider(), UIProvider(),
        ui::popup::gdpr::GDPRPopupController::Links{ctx_.RootTemplate().TermsOfUseUrl,
                                                    ctx_.RootTemplate().PrivacyPolicyUrl},
        ctx_.RootTemplate().PlayerCanAnswer);
    appTrackingTransparencyService_ = std::make_unique<startup::AppTrackingTransparencyService>();
    diskSpaceController_ = std::make_unique<ui::popup::diskspace::DiskSpaceController>(
        DiskSpacePopupProvider(), UIProvider(), ctx_.RootTemplate().PlayerCanAnswer);
    // The service dereferences the overlay, so it is built only if BindInterface created one;
    // otherwise its pointer stays null.
    if (fpsCounterAndInfo_ != nullptr) {
        fpsCounterAndInfoService_ = std::make_unique<startup::FpsCounterAndInfoService>(
            *fpsCounterAndInfo_, ctx_.Records().GlobalUserDataContainer(),
            ctx_.GameServer().ConnectionChecker(), ctx_.RootTemplate().CodeVersionConfig.Version);
    }
}

void InterfaceModule::BindAudioAndVibration() {
    // The audio lives for the whole run; it plays on the process's audio device.
    audioSystem_ = std::make_unique<field::view::AudioSystem>(ctx_.Content().IAudioDataLoader(),
                                                              ctx_.Records().IAudioSettings());
    // Created before the vibration controller, which is handed a reference to it.
    vibrator_ = std::make_unique<platform::device::DesktopVibrator>();
    vibrationController_ = std::make_unique<field::view::VibrationController>(
        ctx_.Records().GlobalUserDataContainer(), *vibrator_, ctx_.RootTemplate().ContentDirectory / "build");
}

// Runs inside BindInterface, once the interface root is stored. It leaves both providers set,
// which the dialog controllers later require.
void InterfaceModule::BuildStartupPopups() {
    // Over the loading window, hidden until a check needs them.
    platform::engine::GameObject* layer = UIProvider().PopupRootOverLoading();
    platform::engine::GameObject& gdpr =
        layer->CreateChild(std::string(ui::popup::gdpr::GDPRPopupProvider::ObjectName));
    gdprPopupProvider_ = &ui::popup::gdpr::GDPRPopupProvider::Build(gdpr);
    // Switched off right after building, so the popup object exists for its controller but does
    // not show.
    gdpr.SetActive(false);
    platform::engine::GameObject& diskSpace =
        layer->CreateChild(std::string(ui::popup::diskspace::DiskSpacePopupProvider::ObjectName));
    diskSpacePopupProvider_ = &ui::popup::diskspace::DiskSpacePopupProvider::Build(diskSpace);
    diskSpace.SetActive(false);
}

}  // namespace tobrins::startup
