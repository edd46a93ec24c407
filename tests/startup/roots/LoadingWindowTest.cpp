/*
 * Follows the loading windows through a first start, a change of target, a show and hide by mode,
 * and a reload of the game scene. The start-up progress sets a target, the window controller moves
 * the visible value towards it over several frames, and the window shows that value as a bar and a
 * text. The first-load window is built by the test before Boot and is later taken under the
 * interface's loading root, while the reload windows are owned by that root and are switched on
 * and off by the screen controller.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "startup/roots/LoadingScreenController.h"
#include "startup/roots/LoadingWindowController.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/StartupProgress.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/AddressablesService.h"
#include "ui/root/LoadingRoot.h"
#include "ui/root/UIProvider.h"
#include "ui/window/loading/EventLoadingWindowProvider.h"
#include "ui/window/loading/MainLoadingWindowProvider.h"

namespace tobrins::startup {
namespace {

using ui::window::loading::MainLoadingWindowProvider;

// The values 0.125 and 0.375 are exact in binary, so they give true halves: 12.5 goes down to 12
// and 37.5 up to 38, both even. Rounding halves up would show 13 for the first. NaN has to show as
// 0% and not reach the number conversion.
TEST(LoadingWindowProgressTextTest, ShowsWholePercentsWithHalvesToTheEvenNeighbour) {
    const struct {
        float progress;
        const char* text;
    } cases[] = {
        {0.0f, "Loading... 0%"},
        {StartupProgress::StepShare, "Loading... 2%"},
        {42.0f * StartupProgress::StepShare, "Loading... 98%"},
        {0.125f, "Loading... 12%"},
        {0.375f, "Loading... 38%"},
        {1.0f, "Loading... 100%"},
        {std::numeric_limits<float>::quiet_NaN(), "Loading... 0%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MainLoadingWindowProvider::ProgressText(c.progress), c.text) << c.progress;
    }
}

class LoadingWindowTest : public test_support::RootsFixture {
protected:
    // Has to be called before Boot, so that the window is already up when the project root
    // appears. It lives on the persistent scene and so outlasts a change of the game scene.
    MainLoadingWindowProvider& BuildFirstLoadingWindow() {
        auto& window = MainLoadingWindowProvider::Build(
            scenes->PersistentScene().CreateGameObject(
                std::string(MainLoadingWindowProvider::FirstLoadingObjectName)),
            true);
        firstLoadingWindow_ = &window;
        return window;
    }
    static float Target() {
        // The first frames may run before the root exists; the target then counts as 0, and the
        // bar must stand at 0 too.
        const ProjectContext* root = ProjectContext::Instance();
        return root != nullptr ? root->Progress().Value() : 0.0f;
    }
    static bool Active(const platform::engine::GameObject& object) { return object.ActiveInHierarchy(); }
};

TEST_F(LoadingWindowTest, TheBarFillsThroughTheStartAndTheWindowGoesOnceTheGameSceneIsUp) {
    MainLoadingWindowProvider& window = BuildFirstLoadingWindow();
    platform::ui::Slider& bar = *window.ProgressBar();
    platform::ui::Text& text = *window.ProgressBarText();
    EXPECT_EQ(bar.Value(), 0.0f);

    Boot();
    float last = 0.0f;
    int frames = 0;
    int risingFrames = 0;
    bool movedUnderTheRoot = false;
    // Frames are run one by one, as RunUntil would hide the states in between, and those are what
    // this test is about.
    while (!GameReady() && frames < 600) {
        RunFrames(1);
        ++frames;
        // The window may go in the very frame that makes the game ready, so that frame is left out
        // of the checks below.
        if (GameReady()) {
            break;
        }
        EXPECT_TRUE(Active(window.Owner()))
            << "the window went before the game scene was up, frame " << frames;
        const float shown = bar.Value();
        // The bar may stand still but never go back, and it may trail the target but not pass it.
        // The small margin allows for float rounding.
        EXPECT_GE(shown, last) << "frame " << frames;
        EXPECT_LE(shown, Target() + 1e-6f) << "the bar ran ahead of the start, frame " << frames;
        EXPECT_EQ(text.GetText(), MainLoadingWindowProvider::ProgressText(shown)) << "frame " << frames;
        risingFrames += shown > last ? 1 : 0;
        last = shown;
        // The interface is asked for only once the root has its start-up steps; before that the
        // window is still where the test built it.
        if (ProjectContext::Instance() != nullptr && ProjectContext::Instance()->StartupSteps() != nullptr) {
            const ui::UIProvider& provider = ProjectContext::Instance()->Interface().UIProvider();
            if (window.Owner().Parent() == provider.LoadingRoot()) {
                movedUnderTheRoot = true;
                EXPECT_EQ(window.Owner().SiblingIndex(), 2u);
                EXPECT_EQ(provider.LoadingWindows()->FirstLoadingWindow(), &window);
            }
        }
    }
    ASSERT_TRUE(GameReady()) << "the game scene is not up after " << frames << " frames";
    EXPECT_TRUE(movedUnderTheRoot);
    // A bar that jumped straight to its end would rise in one frame only, so more than three
    // rising frames show a gradual fill.
    EXPECT_GT(risingFrames, 3) << "the bar was not seen filling";
    EXPECT_GT(last, 0.5f);
    EXPECT_FALSE(Active(window.Owner())) << "the first-load window is still over the running game";
}

TEST_F(LoadingWindowTest, ANewTargetGoesOnFromTheValueShownAndTheLabelsFollowTheDevice) {
    MainLoadingWindowProvider& window = BuildFirstLoadingWindow();
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    // Gives the tween time to reach the last target, so that the value shown and the target can be
    // compared.
    RunFrames(30);
    LoadingWindowController& controller = ProjectContext::Instance()->Interface().LoadingWindowController();
    const float settled = controller.VisibleProgress();
    EXPECT_FLOAT_EQ(settled, ProjectContext::Instance()->Progress().Value());
    EXPECT_FLOAT_EQ(window.ProgressBar()->Value(), settled);
    // The next step needs a value above 0.3 to fall from; otherwise the range checked after one
    // frame would be empty.
    ASSERT_GT(settled, 0.3f);

    // Two targets in one frame: the second tween starts where the bar stands, not at the first.
    controller.SetLoadingProgress(0.05f);
    // If this tween began at the first target, the bar would show less than 0.3 in the next frame.
    // Starting from the settled value, it has to lie between 0.3 and that value.
    controller.SetLoadingProgress(0.3f);
    EXPECT_FLOAT_EQ(controller.LoadingProgress(), 0.3f);
    RunFrames(1);
    EXPECT_LE(controller.VisibleProgress(), settled);
    EXPECT_GE(controller.VisibleProgress(), 0.3f);
    RunFrames(30);
    EXPECT_FLOAT_EQ(controller.VisibleProgress(), 0.3f);
    EXPECT_FLOAT_EQ(window.ProgressBar()->Value(), 0.3f);
    EXPECT_EQ(window.ProgressBarText()->GetText(), "Loading... 30%");

    // A fresh install has no player id yet: its label stays hidden.
    EXPECT_FALSE(window.PlayerUID()->Owner().ActiveSelf());
    EXPECT_TRUE(window.IdLabel()->Owner().ActiveSelf());
    // Only the id is searched for, since the words around it depend on the language.
    EXPECT_NE(window.IdLabel()->LocalizedValue().find("device-1"), std::string::npos)
        << window.IdLabel()->LocalizedValue();
    window.ShowPlayerUid(4711);
    EXPECT_TRUE(window.PlayerUID()->Owner().ActiveSelf());
    EXPECT_NE(window.PlayerUID()->LocalizedValue().find("4711"), std::string::npos);
    // Without the help desk the help button stays hidden.
    EXPECT_FALSE(window.HelpButtonRoot()->ActiveSelf());
}

TEST_F(LoadingWindowTest, TheReloadWindowsShowTheModesNameAndPicture) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ProjectContext& root = *ProjectContext::Instance();
    // The live events load the modes' global configs; here the test does.
    platform::task::Task<> load =
        root.Content().AddressablesService().LoadConfigsForEvent(common::EventType::Desert, "1.0", "1.0");
    // Both global configs must have been loaded before a reload window is shown, as the pictures
    // are compared with them.
    ASSERT_TRUE(RunUntil([&load] { return load.IsCompleted(); }));
    load.GetResult();
    LoadingScreenController& screens = root.Reload().LoadingScreenController();
    ui::LoadingRoot& windows = *root.Interface().UIProvider().LoadingWindows();
    EXPECT_FALSE(windows.MainLoadingWindow()->Owner().ActiveSelf());
    EXPECT_FALSE(windows.EventLoadingWindow()->Owner().ActiveSelf());

    // The main id shows the main window with the main game's picture whatever type comes with it.
    screens.ShowReloadScreenForEvent("Main", common::EventType::Desert);
    EXPECT_TRUE(windows.MainLoadingWindow()->Owner().ActiveSelf());
    EXPECT_EQ(screens.ShownReloadWindow(), windows.MainLoadingWindow());
    // The name follows the event type passed in, while the choice of window and picture follows
    // the id, so "Main" with Desert gives the Desert name over the main picture.
    EXPECT_EQ(windows.MainLoadingWindow()->NameLabel()->TokenValue(), "event_Desert");
    const auto& mainConfig = root.Content().AddressablesService().MainEventGlobalConfig();
    ASSERT_NE(mainConfig, nullptr);
    ASSERT_TRUE(mainConfig->LoadingScreen);
    EXPECT_EQ(windows.MainLoadingWindow()->BackgroundImage()->SpriteKey(), mainConfig->LoadingScreen->key);
    // The main reload window shows the frame only.
    EXPECT_FALSE(static_cast<MainLoadingWindowProvider*>(windows.MainLoadingWindow())
                     ->ProgressBar()
                     ->Owner()
                     .ActiveSelf());

    screens.HideReloadScreen();
    EXPECT_FALSE(windows.MainLoadingWindow()->Owner().ActiveSelf());
    EXPECT_EQ(screens.ShownReloadWindow(), nullptr);
    // Hiding again with nothing shown must be accepted, so callers need not track whether a window
    // is up.
    screens.HideReloadScreen();

    screens.ShowReloadScreenForEvent("Event98", common::EventType::Desert);
    EXPECT_TRUE(windows.EventLoadingWindow()->Owner().ActiveSelf());
    const auto& eventConfig = root.Content().AddressablesService().EventGlobalConfig();
    ASSERT_NE(eventConfig, nullptr);
    ASSERT_TRUE(eventConfig->LoadingScreen);
    EXPECT_EQ(windows.EventLoadingWindow()->BackgroundImage()->SpriteKey(), eventConfig->LoadingScreen->key);
    // If both modes had the same picture, the checks above could not tell which config was used.
    EXPECT_NE(eventConfig->LoadingScreen->key, mainConfig->LoadingScreen->key);
    EXPECT_EQ(windows.EventLoadingWindow()->NameLabel()->TokenValue(), "event_Desert");
    screens.HideReloadScreen();
    EXPECT_FALSE(windows.EventLoadingWindow()->Owner().ActiveSelf());
}

TEST_F(LoadingWindowTest, AReloadIsCoveredByTheReloadWindowUntilTheNewSceneIsReady) {
    MainLoadingWindowProvider& first = BuildFirstLoadingWindow();
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ProjectContext& root = *ProjectContext::Instance();
    // The reload windows belong to the project root, which stays through the reload, so this
    // reference can still be used after the old game scene is gone.
    platform::engine::GameObject& reloadWindow =
        root.Interface().UIProvider().LoadingWindows()->MainLoadingWindow()->Owner();
    // The old scene by its object, not its address: the new root may take the freed memory.
    const std::weak_ptr<platform::engine::GameObject> oldScene = Game()->Owner().Weak();

    platform::task::Task<> reload =
        root.Reload().ReloadService().ReloadWithEventId("Main", common::EventType::Main);
    // Checked before any frame has run, so the window must come up within the call itself.
    EXPECT_TRUE(reloadWindow.ActiveSelf()) << "the reload began uncovered";
    bool coveredUntilReady = true;
    ASSERT_TRUE(RunUntil([&] {
        // The old scene still counts as ready when the reload begins, so readiness is accepted
        // only after it has expired and a new one stands in its place.
        const bool ready = Game() != nullptr && oldScene.expired() && GameReady();
        // Once false, this stays false, so a single uncovered frame is remembered. The window may
        // be down only at the poll that finds the new scene ready.
        coveredUntilReady = coveredUntilReady && (ready || reloadWindow.ActiveSelf());
        return ready;
    }));
    EXPECT_TRUE(coveredUntilReady);
    EXPECT_FALSE(reloadWindow.ActiveSelf()) << "the reload window stays over the new scene";
    // The first-load window outlives the first start, so it could be raised again by mistake; a
    // reload must leave it hidden.
    EXPECT_FALSE(first.Owner().ActiveSelf()) << "the first-load window came back";
    reload.GetResult();
}

}  // namespace
}  // namespace tobrins::startup
