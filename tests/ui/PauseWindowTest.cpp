#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/AnimatorManager.h"
#include "platform/reactive/Event.h"
#include "platform/ui/Image.h"
#include "ui/root/AfterPauseRoot.h"
#include "ui/root/PauseWindowController.h"
#include "ui/root/UIProvider.h"

namespace tobrins::ui {
namespace {

using platform::engine::GameObject;
namespace animation = platform::engine::animation;

// Ticks the test's animators after every Update, as the game's frame does.
class PauseTestAnimators final : public platform::engine::Behaviour {
public:
    explicit PauseTestAnimators(animation::AnimatorManager& manager) : manager_(manager) {}

protected:
    void LateUpdate() override { manager_.Tick(); }

private:
    animation::AnimatorManager& manager_;
};

class PauseWindowTest : public platform::engine::testing::EngineTest {
protected:
    PauseWindowTest() {
        animation::AnimatorManager::SetCurrent(&animators_);
        scenes->PersistentScene().CreateGameObject("Animators").AddComponent<PauseTestAnimators>(animators_);
        controller_.Initialize();
    }
    ~PauseWindowTest() override {
        controller_.Dispose();
        scenes.reset();
        animation::AnimatorManager::SetCurrent(nullptr);
    }

    AfterPauseRoot& Cover() const { return *provider_.AfterPauseRoot(); }
    float Opacity() const { return Cover().Panel()->GetColor().a; }
    // Frames of the simulated pacer for that many seconds, and one more.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0) + 1); }

    animation::AnimatorManager animators_;
    UIProvider& provider_ = UIProvider::Build(scenes->PersistentScene().CreateGameObject("UIProvider"));
    platform::reactive::Event<bool> pause_;
    PauseWindowController controller_{provider_, pause_};
};

// Going to the background puts the opaque cover over every other root; the return fades it out
// over the fade's time and then hides it.
TEST_F(PauseWindowTest, TheCoverGoesUpInTheBackgroundAndFadesOutOnTheReturn) {
    ASSERT_NE(provider_.AfterPauseRoot(), nullptr);
    EXPECT_FALSE(Cover().IsShown());
    EXPECT_EQ(provider_.Owner().Children().back(), provider_.PauseRoot()) << "the cover is drawn last";

    pause_.Invoke(true);
    RunFrames(2);
    EXPECT_TRUE(Cover().IsShown());
    EXPECT_FLOAT_EQ(Opacity(), 1.0f);
    const auto* label = provider_.PauseRoot()->FindChild("Panel/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<tobrins::common::UILocale>()->Token, AfterPauseRoot::TextToken);

    pause_.Invoke(false);
    RunSeconds(AfterPauseRoot::FadeSeconds / 2.0);
    ASSERT_TRUE(Cover().IsShown());
    const float halfWay = Opacity();
    EXPECT_GT(halfWay, 0.2f);
    EXPECT_LT(halfWay, 0.8f);

    RunSeconds(AfterPauseRoot::FadeSeconds);
    EXPECT_FALSE(Cover().IsShown());
}

// Back to the background while the cover fades: it is opaque again and stays up until the next
// return, which fades it once more.
TEST_F(PauseWindowTest, APauseDuringTheFadeRaisesTheCoverAgain) {
    pause_.Invoke(true);
    RunFrames(2);
    pause_.Invoke(false);
    RunSeconds(AfterPauseRoot::FadeSeconds / 3.0);
    ASSERT_LT(Opacity(), 1.0f);

    pause_.Invoke(true);
    EXPECT_FLOAT_EQ(Opacity(), 1.0f);
    RunSeconds(3.0 * AfterPauseRoot::FadeSeconds);
    EXPECT_TRUE(Cover().IsShown());
    EXPECT_FLOAT_EQ(Opacity(), 1.0f);

    pause_.Invoke(false);
    RunSeconds(2.0 * AfterPauseRoot::FadeSeconds);
    EXPECT_FALSE(Cover().IsShown());
}

// A return that no pause went before leaves the cover down, and a later pause still raises it;
// once disposed, the controller no longer listens.
TEST_F(PauseWindowTest, AReturnWithoutAPauseLeavesTheCoverDownAndADisposedControllerDoesNothing) {
    pause_.Invoke(false);
    RunSeconds(AfterPauseRoot::FadeSeconds);
    EXPECT_FALSE(Cover().IsShown());

    pause_.Invoke(true);
    RunFrames(1);
    EXPECT_TRUE(Cover().IsShown());
    pause_.Invoke(false);
    RunSeconds(2.0 * AfterPauseRoot::FadeSeconds);
    ASSERT_FALSE(Cover().IsShown());

    controller_.Dispose();
    pause_.Invoke(true);
    RunFrames(1);
    EXPECT_FALSE(Cover().IsShown());
}

}  // namespace
}  // namespace tobrins::ui
