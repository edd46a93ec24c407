/*
 * Checks the text of the loading screen for given progress values, then runs a whole start and
 * compares the screen with the start's progress frame by frame. The screen is looked up by name in
 * the persistent scene after each frame, because it removes itself during the run and a kept
 * pointer would dangle.
 */
#include "app/LoadingScreen.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/RootsTestSupport.h"
#include "startup/roots/StartupProgress.h"

namespace tobrins::app {
namespace {

// Values outside 0 to 1 are clamped, so -0.5 reads 0% and 3.0 reads 100%. NaN fails every ordered
// comparison and could slip through a clamp, so it has a row of its own, which expects 0%.
TEST(LoadingScreenLabelTest, ShowsWholePercentsWithinZeroAndHundred) {
    const struct {
        float progress;
        const char* label;
    } cases[] = {
        {0.0f, "Loading... 0%"},
        {startup::StartupProgress::StepShare, "Loading... 2%"},
        {42.0f * startup::StartupProgress::StepShare, "Loading... 98%"},
        {1.0f, "Loading... 100%"},
        {-0.5f, "Loading... 0%"},
        {3.0f, "Loading... 100%"},
        {std::numeric_limits<float>::quiet_NaN(), "Loading... 0%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadingScreen::Label(c.progress), c.label) << c.progress;
    }
}

class LoadingScreenTest : public startup::test_support::RootsFixture {
protected:
    platform::engine::GameObject* Object() const {
        return scenes->PersistentScene().Find(LoadingScreen::kObjectName);
    }
    // Needs a living screen: Object() is dereferenced without a test for null.
    std::string Label() const {
        return Object()->FindChild("Label")->GetComponent<platform::ui::Text>()->GetText();
    }
    static float Progress() {
        // Before Boot there may be no project context; progress then counts as 0.
        const startup::ProjectContext* root = startup::ProjectContext::Instance();
        return root != nullptr ? root->Progress().Value() : 0.0f;
    }
};

TEST_F(LoadingScreenTest, TheBarFollowsTheStartAndTheScreenGoesOnceTheGameSceneIsUp) {
    LoadingScreen& screen = LoadingScreen::Build(
        scenes->PersistentScene().CreateGameObject(std::string(LoadingScreen::kObjectName)));
    EXPECT_EQ(screen.ShownProgress(), 0.0f);
    EXPECT_EQ(Label(), "Loading... 0%");

    Boot();
    float before = Progress();
    float last = 0.0f;
    int frames = 0;
    // The limit of 600 frames turns a start that never finishes into a failed check below instead
    // of an endless loop.
    while (Object() != nullptr && frames < 600) {
        RunFrames(1);
        ++frames;
        const float after = Progress();
        // The screen can go during the frame just run. Leaving here keeps `last` and `before` at
        // the values of the last frame in which it was still there.
        if (Object() == nullptr) {
            break;
        }
        // The screen read the progress at some point of the frame.
        const float shown = Object()->GetComponent<LoadingScreen>()->ShownProgress();
        EXPECT_GE(shown, before) << "frame " << frames;
        EXPECT_LE(shown, after) << "frame " << frames;
        EXPECT_EQ(Label(), LoadingScreen::Label(shown)) << "frame " << frames;
        EXPECT_FALSE(GameReady()) << "the screen is still there over the running game, frame " << frames;
        last = shown;
        before = after;
    }
    EXPECT_EQ(Object(), nullptr) << "the screen is still there after " << frames << " frames";
    EXPECT_TRUE(GameReady());
    // Its last frame showed where the start had got to.
    EXPECT_GT(last, 0.0f);
    // Both values come from that same frame, so equality means the screen was not lagging behind
    // the progress when it was last seen.
    EXPECT_EQ(last, before);
}

}  // namespace
}  // namespace tobrins::app
