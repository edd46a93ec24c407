#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "common/LocaleTestSupport.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SimulatedFramePacer.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/time/FrameClock.h"
#include "ui/root/UIBlockerService.h"
#include "ui/root/UIProvider.h"

namespace tobrins::ui::testsupport {

// Ticks the tweens after every Update, as the game's frame does.
class UiFrameworkFrameServices final : public platform::engine::Behaviour {
protected:
    void LateUpdate() override { platform::engine::tween::TweenManager::Current().Tick(); }
};

// A headless frame loop at 60 frames a second with the interface's roots and the input blocker, a
// registry of view templates, and a table from view type to template key standing in for the
// mode's template table.
class UiFrameworkTest : public tobrins::common::testsupport::LocaleTest {
protected:
    static constexpr std::string_view kTable =
        "key;en\n"
        "AuthorizationPopup_OkButton;OK\n"
        "AuthorizationPopup_NoButton;No\n"
        "Question;Sure?\n"
        "Question_gift7;Keep the gift?\n"
        "WithParam;Value {0}\n";

    UiFrameworkTest() {
        platform::time::FrameClock::SetCurrent(&clock_);
        platform::engine::tween::TweenManager::SetCurrent(&tweens_);
        InitTable(kTable, "en");
        scenes_->PersistentScene().CreateGameObject("FrameServices").AddComponent<UiFrameworkFrameServices>();
    }
    ~UiFrameworkTest() override {
        scenes_->Shutdown();
        loop_.reset();
        scenes_.reset();
        platform::engine::tween::TweenManager::SetCurrent(nullptr);
        platform::task::MainLoopScheduler::SetCurrent(nullptr);
        platform::time::FrameClock::SetCurrent(nullptr);
    }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            loop_->RunFrame();
        }
    }
    // Long enough for any open or close animation (0.2 s) to end.
    void FinishAnimations() { RunFrames(20); }

    // The template of a view type, as the mode's table and the registry give it.
    platform::engine::ViewTemplate TemplateOf(std::string_view viewType) const {
        const auto found = table_.find(std::string(viewType));
        if (found == table_.end()) {
            return {};
        }
        return templates_.Find(found->second);
    }
    template <typename View>
    void Table() {
        table_[std::string(View::ViewType)] = std::string(View::TemplateKey);
    }

    platform::time::FrameClock clock_;
    platform::task::MainLoopScheduler scheduler_;
    // The current scheduler before the roots below are built: their canvases post their first
    // layout pass to it, and a pass posted to a scheduler nobody runs holds back every later one.
    const bool schedulerIsCurrent_ = (platform::task::MainLoopScheduler::SetCurrent(&scheduler_), true);
    platform::engine::tween::TweenManager tweens_;
    std::unique_ptr<platform::engine::SceneManager> scenes_ =
        std::make_unique<platform::engine::SceneManager>();
    std::unique_ptr<platform::engine::MainLoop> loop_ = std::make_unique<platform::engine::MainLoop>(
        *scenes_, std::make_unique<platform::engine::SimulatedFramePacer>());
    platform::log::ScopedLogCapture log_;
    UIProvider& roots_ = UIProvider::Build(scenes_->PersistentScene().CreateGameObject("UIProvider"));
    UIBlockerService blocker_{roots_};
    platform::engine::ViewTemplateRegistry templates_;
    std::map<std::string, std::string> table_;
};

}  // namespace tobrins::ui::testsupport
