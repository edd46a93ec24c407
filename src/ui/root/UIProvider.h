#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "ui/common/IEmitterRoots.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Canvas;
}
namespace tobrins::field::view {
class WorldUIRoot;
}
namespace tobrins::tutorial {
class TutorialView;
}

namespace tobrins::ui {

class AfterPauseRoot;
class LoadingRoot;
class UIBlackoutRoot;
class UIBlockerRoot;

// The interface's canvas and the roots every screen of the game is parented to. It lives on the
// global root's object for the whole run; both composition roots hand it to the services that
// parent views. The drawing order of the roots is the order of Build, first under.
class UIProvider : public platform::engine::Behaviour, public common::IEmitterRoots {
public:
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    // The canvas with every root on the object, and this component.
    static UIProvider& Build(platform::engine::GameObject& object);

    platform::ui::Canvas* Canvas() const override { return canvas_; }
    platform::engine::GameObject* PopupRoots() const { return popupRoots_; }
    // The three popup layers: under the resource bar, over it, and over the loading screen.
    platform::engine::GameObject* PopupRootUnderResources() const { return popupRootUnderResources_; }
    platform::engine::GameObject* PopupRootOverResources() const { return popupRootOverResources_; }
    platform::engine::GameObject* PopupRootOverLoading() const { return popupRootOverLoading_; }
    platform::engine::GameObject* WindowRoot() const { return windowRoot_; }
    field::view::WorldUIRoot* WorldUIRoot() const { return worldUIRoot_; }
    platform::engine::GameObject* TutorialWorldRoot() const { return tutorialWorldRoot_; }
    platform::engine::GameObject* ResourceRoot() const { return resourceRoot_; }
    platform::engine::GameObject* BottomPanelRoot() const { return bottomPanelRoot_; }
    platform::engine::GameObject* EmitterRoot() const override { return emitterRoot_; }
    platform::engine::GameObject* LoadingRoot() const { return loadingRoot_; }
    // The loading root's windows.
    ui::LoadingRoot* LoadingWindows() const { return loadingWindows_; }
    platform::engine::GameObject* InputEventsListener() const { return inputEventsListener_; }
    // The tutorial's layer, over the popups and under the covers and the loading screen.
    tutorial::TutorialView* TutorialView() const { return tutorialView_; }
    ui::UIBlockerRoot* UIBlockerRoot() const { return uiBlockerRoot_; }
    ui::UIBlackoutRoot* UIBlackoutRoot() const { return uiBlackoutRoot_; }
    platform::engine::GameObject* PauseRoot() const { return pauseRoot_; }
    // The cover on the pause root, over everything else.
    ui::AfterPauseRoot* AfterPauseRoot() const { return afterPauseRoot_; }

private:
    platform::ui::Canvas* canvas_ = nullptr;
    platform::engine::GameObject* popupRoots_ = nullptr;
    platform::engine::GameObject* popupRootUnderResources_ = nullptr;
    platform::engine::GameObject* popupRootOverResources_ = nullptr;
    platform::engine::GameObject* popupRootOverLoading_ = nullptr;
    platform::engine::GameObject* windowRoot_ = nullptr;
    field::view::WorldUIRoot* worldUIRoot_ = nullptr;
    platform::engine::GameObject* tutorialWorldRoot_ = nullptr;
    platform::engine::GameObject* resourceRoot_ = nullptr;
    platform::engine::GameObject* bottomPanelRoot_ = nullptr;
    platform::engine::GameObject* emitterRoot_ = nullptr;
    platform::engine::GameObject* loadingRoot_ = nullptr;
    ui::LoadingRoot* loadingWindows_ = nullptr;
    platform::engine::GameObject* inputEventsListener_ = nullptr;
    tutorial::TutorialView* tutorialView_ = nullptr;
    ui::UIBlockerRoot* uiBlockerRoot_ = nullptr;
    ui::UIBlackoutRoot* uiBlackoutRoot_ = nullptr;
    platform::engine::GameObject* pauseRoot_ = nullptr;
    ui::AfterPauseRoot* afterPauseRoot_ = nullptr;
};

}  // namespace tobrins::ui
