#pragma once

#include <memory>

#include "startup/roots/project/GlobalService.h"

namespace tobrins::common {
class RoutineRunner;
class TextRendererRegistry;
class TobrinTextSettings;
}  // namespace tobrins::common
namespace tobrins::field::view {
class AudioSystem;
class VibrationController;
}  // namespace tobrins::field::view
namespace tobrins::platform::device {
class DesktopVibrator;
}  // namespace tobrins::platform::device
namespace tobrins::tutorial {
class FactoryTutorialView;
class TutorialView;
}  // namespace tobrins::tutorial
namespace tobrins::ui {
class UIBlockerService;
class UIProvider;
}  // namespace tobrins::ui
namespace tobrins::ui::popup::diskspace {
class DiskSpaceController;
class DiskSpacePopupProvider;
}  // namespace tobrins::ui::popup::diskspace
namespace tobrins::ui::debug {
class DebugConsoleContainer;
class FpsCounterAndInfo;
}  // namespace tobrins::ui::debug
namespace tobrins::ui::popup::gdpr {
class GDPRPopupController;
class GDPRPopupProvider;
}  // namespace tobrins::ui::popup::gdpr

namespace tobrins::startup {

class AppTrackingTransparencyService;
class FpsCounterAndInfoService;
class LoadingWindowController;
class ProjectContext;

// The interface roots and the input blocker, the start-up's popups and dialogs, the loading window, the
// debug console, the text settings, the testers' overlay, and the audio and vibration.
class InterfaceModule final {
public:
    explicit InterfaceModule(ProjectContext& ctx);
    ~InterfaceModule();
    InterfaceModule(const InterfaceModule&) = delete;
    InterfaceModule& operator=(const InterfaceModule&) = delete;

    // The interface roots, the input blocker, the start-up's popups (hidden), the debug console, the
    // text settings and the testers' overlay when the template asks for it: built first of all.
    void BindInterface();
    void BindLoadingWindow();
    // The consent, tracking and disk-space dialogs and the overlay's service.
    void BindStartupDialogs();
    // The audio lives for the whole run; it plays on the process's audio device.
    void BindAudioAndVibration();

    common::RoutineRunner& RoutineRunner() const { return GlobalService(routineRunner_, "RoutineRunner"); }
    // The interface roots and the input blocker live for the whole run.
    ui::UIProvider& UIProvider() const { return GlobalService(uiProvider_, "UIProvider"); }
    // The tutorial's layer on the interface's "TutorialView" root: its dark overlay and the root of
    // its hands and bubbles.
    tutorial::TutorialView& TutorialView() const { return GlobalService(tutorialView_, "TutorialView"); }
    // The root a tutorial of the factory screens would place its views under.
    tutorial::FactoryTutorialView& FactoryTutorialView() const {
        return GlobalService(factoryTutorialView_, "FactoryTutorialView");
    }
    ui::UIBlockerService& UIBlockerService() const {
        return GlobalService(uiBlockerService_, "UIBlockerService");
    }
    ui::popup::gdpr::GDPRPopupProvider& GDPRPopupProvider() const {
        return GlobalService(gdprPopupProvider_, "GDPRPopupProvider");
    }
    ui::popup::diskspace::DiskSpacePopupProvider& DiskSpacePopupProvider() const {
        return GlobalService(diskSpacePopupProvider_, "DiskSpacePopupProvider");
    }
    ui::debug::DebugConsoleContainer& DebugConsoleContainer() const {
        return GlobalService(debugConsoleContainer_, "DebugConsoleContainer");
    }
    // The text renderer's extra fonts and materials; the pack names none beyond the renderer's own.
    common::TextRendererRegistry& TextRendererRegistry() const {
        return GlobalService(textRendererRegistry_, "TextRendererRegistry");
    }
    common::TobrinTextSettings& TobrinTextSettings() const {
        return GlobalService(tobrinTextSettings_, "TobrinTextSettings");
    }
    // The testers' overlay; null unless the template asks for it.
    ui::debug::FpsCounterAndInfo* FpsCounterAndInfo() const { return fpsCounterAndInfo_; }
    startup::LoadingWindowController& LoadingWindowController() const {
        return GlobalService(loadingWindowController_, "LoadingWindowController");
    }
    ui::popup::gdpr::GDPRPopupController& GDPRPopupController() const {
        return GlobalService(gdprPopupController_, "GDPRPopupController");
    }
    startup::AppTrackingTransparencyService& AppTrackingTransparencyService() const {
        return GlobalService(appTrackingTransparencyService_, "AppTrackingTransparencyService");
    }
    ui::popup::diskspace::DiskSpaceController& DiskSpaceController() const {
        return GlobalService(diskSpaceController_, "DiskSpaceController");
    }
    field::view::AudioSystem& AudioSystem() const { return GlobalService(audioSystem_, "AudioSystem"); }
    field::view::VibrationController& VibrationController() const {
        return GlobalService(vibrationController_, "VibrationController");
    }

private:
    friend class ProjectContext;

    void BuildStartupPopups();

    ProjectContext& ctx_;

    // The root releases these in its one order across the modules (ProjectContext::ReleaseServices).
    common::RoutineRunner* routineRunner_ = nullptr;
    // Its sources go first, while the assets of its clips are still there.
    std::unique_ptr<field::view::AudioSystem> audioSystem_;
    // The device has no vibrator here; the stand-in keeps the requests.
    std::unique_ptr<platform::device::DesktopVibrator> vibrator_;
    std::unique_ptr<field::view::VibrationController> vibrationController_;
    // On the root's own object.
    ui::UIProvider* uiProvider_ = nullptr;
    tutorial::TutorialView* tutorialView_ = nullptr;
    tutorial::FactoryTutorialView* factoryTutorialView_ = nullptr;
    std::unique_ptr<ui::UIBlockerService> uiBlockerService_;
    std::unique_ptr<startup::LoadingWindowController> loadingWindowController_;
    // The start-up's popups, on the interface's topmost layer; the consent popup goes once accepted.
    ui::popup::gdpr::GDPRPopupProvider* gdprPopupProvider_ = nullptr;
    ui::popup::diskspace::DiskSpacePopupProvider* diskSpacePopupProvider_ = nullptr;
    std::unique_ptr<ui::popup::gdpr::GDPRPopupController> gdprPopupController_;
    std::unique_ptr<ui::popup::diskspace::DiskSpaceController> diskSpaceController_;
    std::unique_ptr<startup::AppTrackingTransparencyService> appTrackingTransparencyService_;
    std::unique_ptr<ui::debug::DebugConsoleContainer> debugConsoleContainer_;
    std::unique_ptr<common::TextRendererRegistry> textRendererRegistry_;
    std::unique_ptr<common::TobrinTextSettings> tobrinTextSettings_;
    ui::debug::FpsCounterAndInfo* fpsCounterAndInfo_ = nullptr;
    std::unique_ptr<startup::FpsCounterAndInfoService> fpsCounterAndInfoService_;
};

}  // namespace tobrins::startup
