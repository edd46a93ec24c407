/*
 * Provides the fixture and two fakes for tests of the tutorial views. The fixture installs its own
 * clock, scheduler and tween manager as the current ones, builds a UI tree and fills the pools, so
 * a test can start an animation at once and move it with Advance. The fakes answer with public
 * members that a test sets. The current instances are shared static state, so the destructor
 * clears them again.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SimulatedFramePacer.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/graph/ITutorialFinder.h"
#include "tutorial/graph/TutorialObject.h"
#include "tutorial/nodes/activities/ITutorialScreens.h"
#include "tutorial/nodes/activities/TutorialHandPlacement.h"
#include "tutorial/view/TutorialProvider.h"
#include "tutorial/view/TutorialProviderPool.h"
#include "tutorial/view/TutorialView.h"

namespace tobrins::tutorial::testing {

// A scene with the tutorial's layers and pools, its tweens moved by hand.
class TutorialViewsTest : public ::testing::Test {
protected:
    TutorialViewsTest() {
        // Installed before the first object is created, so that code asking for a current instance
        // while the scene is built finds this fixture's.
        platform::time::FrameClock::SetCurrent(&clock_);
        platform::task::MainLoopScheduler::SetCurrent(&scheduler_);
        platform::engine::tween::TweenManager::SetCurrent(&tweens_);
        platform::engine::GameObject& ui = scenes_->PersistentScene().CreateGameObject("UI");
        // Gives the two stretched layers below a definite area to fill.
        platform::ui::RectTransform::Of(ui).SetSizeDelta({1080.0f, 1920.0f});
        worldRoot_ = &ui.CreateChild("TutorialWorldRoot");
        platform::ui::RectTransform::Of(*worldRoot_).StretchToParent();
        view_ = &TutorialView::Build(ui.CreateChild("TutorialView"));
        platform::ui::RectTransform::Of(view_->Owner()).StretchToParent();
        pool_ =
            std::make_unique<TutorialProviderPool>(TutorialProvider::Default(nullptr), *view_->ItemsRoot());
        pool_->Initialize();
    }
    ~TutorialViewsTest() override {
        // Users go before what they use: the pool before the scene its views live in, and the loop
        // before the scene manager it was built on. The current instances are cleared last, so
        // they can still be found during the shutdown.
        pool_.reset();
        scenes_->Shutdown();
        loop_.reset();
        scenes_.reset();
        platform::engine::tween::TweenManager::SetCurrent(nullptr);
        platform::task::MainLoopScheduler::SetCurrent(nullptr);
        platform::time::FrameClock::SetCurrent(nullptr);
    }

    TutorialUiLayers Layers() { return TutorialUiLayers{*view_, *worldRoot_}; }
    // Moves the tweens alone, without a frame of the main loop.
    void Advance(double seconds) { tweens_.Update(seconds, seconds); }
    // Lets destroyed objects go, as the end of a frame does.
    void EndFrame() { loop_->RunFrame(); }

    platform::time::FrameClock clock_;
    platform::task::MainLoopScheduler scheduler_;
    platform::engine::tween::TweenManager tweens_;
    std::unique_ptr<platform::engine::SceneManager> scenes_ =
        std::make_unique<platform::engine::SceneManager>();
    // Must stay declared after scenes_, which its initializer dereferences.
    std::unique_ptr<platform::engine::MainLoop> loop_ = std::make_unique<platform::engine::MainLoop>(
        *scenes_, std::make_unique<platform::engine::SimulatedFramePacer>());
    platform::engine::GameObject* worldRoot_ = nullptr;
    TutorialView* view_ = nullptr;
    std::unique_ptr<TutorialProviderPool> pool_;
};

// The windows and popups as a test sets them.
struct FakeScreens final : ITutorialScreens {
    bool onlyHud = true;
    bool popupOpen = false;
    bool IsOnlyNotClosableWindowsOpened() const override { return onlyHud; }
    bool IsAnyPopupOpen() const override { return popupOpen; }
};

// A finder node whose answer the test sets.
template <typename T>
class FakeFinder final : public TutorialObject, public ITutorialFinder<T> {
public:
    explicit FakeFinder(SerializableGuid guid) : TutorialObject(guid) {}
    T Get() override { return value; }
    // Value-initialized, so for a pointer type an unset finder answers null.
    T value{};
};

}  // namespace tobrins::tutorial::testing
