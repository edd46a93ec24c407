/*
 * Opens the real window and popups from their templates and checks their layout, texts and
 * behaviour over simulated frames. VudovoravScreens sits on top of a window controller and a popup
 * controller, which fetch templates by type name from the fixture's tables; the tests act through
 * it or directly on the window it opened. Opening, counting down and showing the end popup return
 * tasks, so a test runs frames and then asks whether the task is complete. The fixture installs
 * process-wide pointers to its own device and asset loader, which it must withdraw before those
 * members die.
 */
#include "vudovorav/view/VudovoravScreens.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "common/Constants.h"
#include "common/SpriteProviderComposite.h"
#include "common/UILocale.h"
#include "config/AbTestGroup.h"
#include "config/VudovoravConfig.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ViewTemplateFinishing.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "startup/roots/UiDumpChecks.h"
#include "ui/MemoryRecordProxy.h"
#include "ui/PopupLayoutSupport.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "vudovorav/ScriptedLevel.h"
#include "vudovorav/VudovoravProgressBar.h"
#include "vudovorav/VudovoravService.h"
#include "vudovorav/view/AnimatedCounter.h"
#include "vudovorav/view/VudovoravEndPopup.h"
#include "vudovorav/view/VudovoravProgressBarsView.h"
#include "vudovorav/view/VudovoravTimerPopup.h"
#include "vudovorav/view/VudovoravWindow.h"
#include "vudovorav/view/VudovoravWindowCountdown.h"

namespace tobrins::vudovorav::view {
namespace {

using platform::device::ScreenSize;
using platform::task::Task;

// Builds the state a frame would hand to the window; fields other than the timer and the points
// keep their defaults.
VudovoravGameData State(double secondsLeft, std::int32_t points) {
    VudovoravGameData state;
    state.Timer = VudovoravGameData::Seconds(secondsLeft);
    state.Points = points;
    return state;
}

// The game's window and popups built from their templates, finished with the pack's skin and
// sprites as the game's are, on the scene's window and popup managers.
class VudovoravScreensTest : public ui::testsupport::UiFrameworkTest {
protected:
    // The order matters: the loader has to exist before the sprites are read, and the strings, the
    // sprite source and the finishing step are in place before the views are registered and the
    // windows initialised.
    VudovoravScreensTest() {
        const std::filesystem::path content = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content";
        std::ifstream file(content / "locale" / "Localisation.csv");
        std::stringstream text;
        text << file.rdbuf();
        InitTable(text.str(), "en");
        // A second copy of the strings, kept by the test itself, against which ExpectFits checks
        // the texts found in the dump.
        strings_ = startup::test_support::StringTable(content);
        platform::device::DeviceInfo::SetCurrent(&device_);
        platform::assets::AssetLoader::SetCurrent(&loader_);
        sprites_ =
            loader_.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        // The lambda holds its own shared pointer to the sprites, so the source stays valid
        // whatever happens to sprites_, until the destructor replaces it.
        ui::common::ImageExtensions::SetSpriteSource([sprites = sprites_] { return sprites; });
        platform::engine::SetViewTemplateFinishingStep(&ui::common::ViewSkin::Apply);
        ui::testsupport::RegisterPopupView<VudovoravWindow>(templates_, table_);
        ui::testsupport::RegisterPopupView<VudovoravTimerPopup>(templates_, table_);
        ui::testsupport::RegisterPopupView<VudovoravEndPopup>(templates_, table_);
        windows_.Initialize();
    }
    // Popups and windows are disposed while the device, loader and sprites are still current. The
    // global hooks are then cleared, because the members they point to are destroyed right after
    // this body and the next test would otherwise find dangling pointers.
    ~VudovoravScreensTest() override {
        popups_.Dispose();
        windows_.Dispose();
        platform::engine::SetViewTemplateFinishingStep({});
        ui::common::ImageExtensions::SetSpriteSource(nullptr);
        platform::assets::AssetLoader::SetCurrent(nullptr);
        platform::device::DeviceInfo::SetCurrent(nullptr);
    }

    // Every element inside the screen, every picture with its sprite, every text resolved.
    void ExpectFits(const ScreenSize& screen, const std::string& name) {
        // The checks work on a dump of the scenes at this moment, so callers first run the frames
        // that bring the screen to the state they want to examine.
        const platform::json::Value dump =
            startup::test_support::DumpNow(*scenes_, screen, directory_.Path() / "dump.json");
        startup::test_support::ExpectInside(dump, screen);
        startup::test_support::ExpectEveryImageHasASprite(dump);
        startup::test_support::ExpectEveryTextResolved(dump, strings_);
        SavePicture(screen, name);
    }

    // At 720x1280, a picture for a person to look at, when TOBRINS_SCREENS_DIR names a directory.
    void SavePicture(const ScreenSize& screen, const std::string& name) {
        // The file name carries no size, so drawing at one width alone keeps the pictures of the
        // other sizes from overwriting each other. Without the variable nothing is rendered.
        const char* directory = std::getenv("TOBRINS_SCREENS_DIR");
        if (directory == nullptr || screen.width != 720) {
            return;
        }
        auto offscreen = platform::backend::OffscreenRenderer::Create(screen.width, screen.height);
        // An ASSERT leaves just this helper; the calling test carries on with its failure
        // recorded.
        ASSERT_NE(offscreen, nullptr);
        offscreen->Draw({&scenes_->PersistentScene()});
        EXPECT_TRUE(offscreen->SaveScreenshot(std::filesystem::path(directory) / (name + ".png")));
    }

    platform::device::DeviceInfo device_;
    platform::assets::AssetLoader loader_{std::filesystem::path(TOBRINS_SOURCE_DIR) / "content"};
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites_;
    platform::device::test_support::TemporaryDirectory directory_;
    std::map<std::string, std::string> strings_;
    ui::window::WindowControllerFactory windowFactory_;
    // The template is looked up when a view is opened, not when the controller is built. Tests
    // rely on this: erasing an entry from table_ later makes the opening fail.
    ui::window::WindowController windows_{
        roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); }, windowFactory_};
    ui::popup::PopupControllerFactory popupFactory_;
    ui::popup::PopupController popups_{
        roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); }, popupFactory_};
    // Built from the two controllers, so it has to stay declared after them; members are
    // constructed in order of declaration and destroyed in reverse.
    VudovoravScreens screens_{windows_, popups_};
};

// A run's screens one after another at each size: the window with its timer, points and
// countdown, the countdown popup over it, and the end popup after the window closed.
TEST_F(VudovoravScreensTest, TheWindowAndThePopupsFitAtEverySize) {
    for (const ScreenSize screen : ui::testsupport::kLayoutScreens) {
        SCOPED_TRACE(startup::test_support::ScreenName(screen));
        // The size is set before the window opens, so the window is laid out for it from its first
        // frame.
        device_.SetScreenSize(screen);
        Task<> opened = screens_.OpenWindow();
        RunFrames(2);
        ASSERT_TRUE(opened.IsCompleted());
        // GetResult rethrows a failure stored in the task, so this tells an opening that succeeded
        // from one that merely finished.
        EXPECT_NO_THROW(opened.GetResult());
        ASSERT_NE(screens_.Window(), nullptr);
        screens_.SetState(State(30.0, 0));
        FinishAnimations();

        Task<> countdown = screens_.Countdown();
        FinishAnimations();
        // The popup has finished appearing but its count is still running, which is the moment to
        // check its layout.
        EXPECT_FALSE(countdown.IsCompleted());
        ExpectFits(screen, "vudovorav-timer-popup");
        // Four seconds at 60 frames a second, the time the popup stands.
        RunFrames(4 * 60);
        EXPECT_TRUE(countdown.IsCompleted());
        FinishAnimations();
        EXPECT_FALSE(popups_.IsPopupOpenedOfType<VudovoravTimerPopup>());

        // The last seconds: the counter pops 4 and the timer reads 0:04.
        screens_.SetState(State(12.0, 40));
        // 3.4 seconds are rounded up, not to the nearest: both the counter and the timer show 4.
        screens_.SetState(State(3.4, 40));
        // A third of a second is run instead of finishing the animations, so the counter is caught
        // while it is still active.
        RunFrames(20);
        ExpectFits(screen, "vudovorav-window");
        platform::engine::GameObject* counter = screens_.Window()->Owner().FindChild("Countdown/Counter");
        ASSERT_NE(counter, nullptr);
        EXPECT_TRUE(counter->ActiveSelf());
        EXPECT_EQ(counter->GetComponent<platform::ui::Text>()->GetText(), "4");

        screens_.HideJoystick();
        screens_.CloseWindow();
        FinishAnimations();
        // Window() has to turn null once the closing animation is over, since a kept pointer would
        // refer to a window that is gone.
        EXPECT_EQ(screens_.Window(), nullptr);
        EXPECT_FALSE(windows_.IsWindowOpenedOfType<VudovoravWindow>());

        Task<> ended = screens_.ShowEndPopup(37);
        FinishAnimations();
        VudovoravEndPopup* popup = nullptr;
        // The popup type is taken from the pointer passed in, which is filled on success; the
        // assertion guards the dereferences that follow.
        ASSERT_TRUE(popups_.TryGetPopupOfType(popup));
        EXPECT_EQ(popup->Owner().FindChild("Content/Points")->GetComponent<platform::ui::Text>()->GetText(),
                  "Points: 37");
        ExpectFits(screen, "vudovorav-end-popup");
        EXPECT_FALSE(ended.IsCompleted());
        // Pressing the button is what lets the task finish. Press reports whether the button took
        // the press, so a disabled button fails here and not later as a task that hangs.
        ASSERT_TRUE(popup->Owner()
                        .FindChild("Content/TakeRewardsButton")
                        ->GetComponent<platform::ui::Button>()
                        ->Press());
        FinishAnimations();
        EXPECT_TRUE(ended.IsCompleted());
        EXPECT_NO_THROW(ended.GetResult());
        EXPECT_FALSE(popups_.IsPopupOpenedOfType<VudovoravEndPopup>());
    }
    // Checked once after the loop, so an error logged at any of the sizes fails the test.
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0u);
}

// A whole run on the scene's window and popup managers: the window opens over the hidden windows,
// the countdown popup stands four seconds, the drive runs out, the window closes and the end popup
// waits for the player; taking the rewards ends the game with its scene gone. Without the end
// popup in the tables the run still ends, with a log line.
TEST_F(VudovoravScreensTest, ARunOnTheGameScreensEndsOnceTheRewardsAreTaken) {
    scenes_->RegisterScene("1.Game", [](platform::engine::Scene&) {});
    scenes_->RegisterScene(std::string(tobrins::common::Constants::SceneId::VudovoravName),
                           [](platform::engine::Scene&) {});
    // A game scene must be active before the run starts, because the run loads its own scene and
    // unloads it again at the end.
    scenes_->LoadScene("1.Game");
    RunFrames(1);
    config::VudovoravConfig config;
    // One second of driving keeps the run short; an empty entry for level 1 is enough for the game
    // to be offered.
    config.Global.TimerBaseValue = 1.0f;
    config.Levels[1] = {};
    ui::testsupport::MemoryRecordProxy<userdata::PersistentData> persistent;
    ui::testsupport::MemoryRecordProxy<userdata::AbTestData> abTests;
    abTests.ReadWrite().Tests["vudovorav"] = config::AbTestGroup::B;
    testsupport::ScriptedLevel level;
    // The lambdas capture config and level by reference, so both are declared before the service
    // and outlive it. The factory wraps the one scripted level in a new forwarder for each run,
    // which lets the same level serve both passes.
    VudovoravService service(VudovoravService::Services{
        [&config]() -> const config::VudovoravConfig& { return config; },
        abTests,
        persistent,
        *scenes_,
        screens_,
        {},
        [&level] { return std::make_unique<testsupport::ForwardingLevel>(level); }});
    ASSERT_TRUE(service.IsAvailable());
    const auto vudovoravScene = [this] {
        return scenes_->GetScene(tobrins::common::Constants::SceneId::VudovoravName) != nullptr;
    };

    // The pass with the end popup has to come first: the second pass erases its entry from the
    // table and nothing puts it back.
    for (const bool endPopupInTables : {true, false}) {
        SCOPED_TRACE(endPopupInTables ? "with the end popup" : "without the end popup");
        if (!endPopupInTables) {
            table_.erase(std::string(VudovoravEndPopup::ViewType));
        }
        // Cleared for each pass, so that the final check on the log speaks of this run alone.
        log_.Clear();
        Task<> game = service.StartGame(1, {});
        RunFrames(3);
        EXPECT_TRUE(vudovoravScene());
        EXPECT_TRUE(windows_.IsWindowOpenedOfType<VudovoravWindow>());
        // The countdown follows a pause of half a second, about 30 frames; 40 more frames get past
        // it and into the popup.
        RunFrames(40);
        EXPECT_TRUE(popups_.IsPopupOpenedOfType<VudovoravTimerPopup>());
        // 240 frames cover the four seconds of the popup; the other 80 leave room for the
        // one-second drive and the closing of the window.
        RunFrames(4 * 60 + 80);
        EXPECT_FALSE(popups_.IsPopupOpenedOfType<VudovoravTimerPopup>());
        EXPECT_FALSE(windows_.IsWindowOpenedOfType<VudovoravWindow>());
        VudovoravEndPopup* popup = nullptr;
        if (endPopupInTables) {
            ASSERT_TRUE(popups_.TryGetPopupOfType(popup));
            EXPECT_FALSE(game.IsCompleted());
            ASSERT_TRUE(popup->Owner()
                            .FindChild("Content/TakeRewardsButton")
                            ->GetComponent<platform::ui::Button>()
                            ->Press());
        } else {
            // No popup and no button here: the game has to finish by itself, which the completion
            // check below confirms.
            EXPECT_FALSE(popups_.TryGetPopupOfType(popup));
        }
        FinishAnimations();
        ASSERT_TRUE(game.IsCompleted());
        EXPECT_NO_THROW(game.GetResult());
        EXPECT_FALSE(vudovoravScene());
        EXPECT_FALSE(popups_.IsPopupOpenedOfType<VudovoravEndPopup>());
        // The error line must be present in the pass without the popup and absent in the other, so
        // one comparison covers both.
        EXPECT_EQ(log_.Contains("The end popup failed", platform::log::LogLevel::Error), !endPopupInTables);
    }
}

TEST_F(VudovoravScreensTest, AnEndPopupThatCannotOpenFailsItsShowing) {
    table_.erase(std::string(VudovoravEndPopup::ViewType));
    Task<> ended = screens_.ShowEndPopup(5);
    RunFrames(2);
    // The failure does not escape from the call. The task completes and keeps the exception, and
    // GetResult throws it.
    ASSERT_TRUE(ended.IsCompleted());
    EXPECT_THROW(ended.GetResult(), std::runtime_error);
}

// The last seconds are counted out once each, from 5 down to 1; a time boost that lifts the timer
// above five seconds starts the count again when the time falls back.
TEST_F(VudovoravScreensTest, TheCountdownPopsEachOfTheLastFiveSecondsOnce) {
    Task<> opened = screens_.OpenWindow();
    RunFrames(2);
    VudovoravWindow* window = screens_.Window();
    ASSERT_NE(window, nullptr);
    platform::engine::GameObject* counter = window->Owner().FindChild("Countdown/Counter");
    ASSERT_NE(counter, nullptr);
    // Gives the digit on the screen, or an empty string while the counter is switched off, so
    // "nothing shown" can be compared like a text.
    const auto shown = [counter] {
        return counter->ActiveSelf() ? counter->GetComponent<platform::ui::Text>()->GetText() : std::string();
    };
    // 5.2 seconds are still above the limit, so neither the counter nor the low-time animation may
    // start.
    window->SetState(State(5.2, 0));
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(window->TimerAnimationState(), "");
    std::string pops;
    // Steps of 0.25 are exact in binary, so the loop meets the whole seconds precisely and stops
    // at 0. Each digit covers four steps: 4.0, 3.75, 3.5 and 3.25 all round up to 4.
    for (double left = 5.0; left > 0.0; left -= 0.25) {
        const std::string before = shown();
        window->SetState(State(left, 0));
        // A digit is noted when SetState changes what is shown. If the counter had gone out and
        // the same second popped again, the digit would be added twice and the result would not be
        // "54321".
        if (shown() != before && !shown().empty()) {
            pops += shown();
        }
        RunFrames(3);
    }
    EXPECT_EQ(pops, "54321");
    EXPECT_EQ(window->TimerAnimationState(), "LowTime");
    window->SetState(State(3.0, 0));
    // Jumping from 3 to 25 seconds stands for a time boost: the low-time animation ends and the
    // count is armed again, so 4.5 then pops a 5.
    window->SetState(State(25.0, 0));
    EXPECT_EQ(window->TimerAnimationState(), "");
    window->SetState(State(4.5, 0));
    EXPECT_EQ(shown(), "5");
    window->SetState(State(0.0, 0));
    EXPECT_EQ(window->TimerAnimationState(), "StaticRed");
}

// The bars over the collectors and the upgrade station stand in the window where the drive's camera
// shows their objects, follow the camera, count ten times the coins still missing and hide while
// their object is off the screen, inactive or gone; the closed window lets go of them.
TEST_F(VudovoravScreensTest, TheBarsStandWhereTheCameraShowsThemAndCountTheCoinsMissing) {
    device_.SetScreenSize({720, 1280});
    platform::engine::Scene& scene = scenes_->PersistentScene();
    platform::engine::GameObject& cameraObject = scene.CreateGameObject("DriveCamera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    // The camera stays at the origin of x and y, so a world point lands at (360 + 200x, 640 +
    // 200y) on this screen, with y growing upwards.
    auto& camera = cameraObject.AddComponent<platform::world::Camera>();
    // 3.2 units above and below the middle of a 1280-pixel screen: 200 pixels a unit.
    camera.SetOrthographicSize(3.2f);
    const auto bar = [&scene](const char* name, platform::engine::Vector3 at) -> VudovoravProgressBar& {
        platform::engine::GameObject& object = scene.CreateGameObject(name);
        object.GetTransform().SetPosition(at);
        return object.AddComponent<VudovoravProgressBar>();
    };
    VudovoravProgressBar& near = bar("Collector", {1.0f, 0.5f, 0.0f});
    VudovoravProgressBar& far = bar("FarCollector", {0.0f, 10.0f, 0.0f});
    VudovoravProgressBar& station = bar("Station", {-1.0f, -1.0f, 0.0f});
    // Drawn before the window had views for it: the views show it once they come.
    near.SetProgress(2, 5);
    // Ten units up is 640 + 2000 = 2640 pixels, far above the 1280 of the screen.
    far.SetProgress(0, 3);
    station.SetProgress(0, 4);
    // The station lies within the view, so being inactive is the one reason for its plate to be
    // hidden at first.
    station.Owner().SetActive(false);

    Task<> opened = screens_.OpenWindow();
    RunFrames(2);
    ASSERT_NE(screens_.Window(), nullptr);
    screens_.SetState(State(30.0, 0));
    FinishAnimations();
    screens_.ShowProgressBars({&near, &far, &station}, &camera);
    // The plates are placed during a frame, so one has to pass before their positions can be read,
    // here and after each camera move.
    RunFrames(1);
    VudovoravProgressBarsView* view = screens_.Window()->ProgressBars();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Count(), 3u);
    platform::engine::GameObject& bars = view->Owner();
    // Plates are numbered from 1 in the order in which the bars were passed: 1 is near, 2 is far,
    // 3 is the station.
    const auto plate = [&bars](int n) { return bars.FindChild("Bar " + std::to_string(n)); };
    const auto centre = [&](int n) {
        return platform::ui::RectTransform::Of(*plate(n)).ScreenRect().Center();
    };
    const auto text = [&](int n) {
        return plate(n)->FindChild("Text")->GetComponent<platform::ui::Text>()->GetText();
    };
    const auto fill = [&](int n) {
        return plate(n)->FindChild("Fill")->GetComponent<platform::ui::Image>()->FillAmount();
    };
    // The helpers above dereference the plate without a check, so its presence is asserted before
    // they are used.
    for (int n = 1; n <= 3; ++n) {
        ASSERT_NE(plate(n), nullptr) << n;
    }

    ASSERT_TRUE(plate(1)->ActiveSelf());
    // The near bar at (1, 0.5) gives 360 + 200 = 560 and 640 + 100 = 740.
    EXPECT_NEAR(centre(1).x, 560.0f, 0.5f);
    EXPECT_NEAR(centre(1).y, 740.0f, 0.5f);
    EXPECT_EQ(text(1), "30");
    EXPECT_FLOAT_EQ(fill(1), 0.4f);
    EXPECT_FALSE(plate(2)->ActiveSelf()) << "off the screen";
    // A hidden plate still carries its numbers, so it is right the moment it comes into view: 3
    // missing coins make 30.
    EXPECT_EQ(text(2), "30");
    EXPECT_FALSE(plate(3)->ActiveSelf()) << "its object is inactive";
    ExpectFits({720, 1280}, "vudovorav-bars");

    // Coins go in, the camera moves up the track and the far collector comes into view.
    near.SetProgress(5, 5);
    // With the camera at y = 8 the far bar lies 2 units above the middle, at 640 + 400 = 1040,
    // while the near one falls to 640 - 1500 = -860.
    cameraObject.GetTransform().SetPosition({0.0f, 8.0f, -10.0f});
    station.Owner().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(text(1), "0");
    EXPECT_FLOAT_EQ(fill(1), 1.0f);
    EXPECT_FALSE(plate(1)->ActiveSelf()) << "left behind under the screen";
    ASSERT_TRUE(plate(2)->ActiveSelf());
    EXPECT_NEAR(centre(2).x, 360.0f, 0.5f);
    EXPECT_NEAR(centre(2).y, 1040.0f, 0.5f);
    EXPECT_FALSE(plate(3)->ActiveSelf()) << "left behind under the screen";
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    RunFrames(1);
    ASSERT_TRUE(plate(3)->ActiveSelf());
    // The station at (-1, -1) gives 360 - 200 = 160 and 640 - 200 = 440.
    EXPECT_NEAR(centre(3).x, 160.0f, 0.5f);
    EXPECT_NEAR(centre(3).y, 440.0f, 0.5f);
    EXPECT_EQ(text(3), "40");

    // A bar that goes takes its plate off the screen; the others stay.
    platform::engine::Destroy(near.Owner());
    RunFrames(2);
    EXPECT_FALSE(plate(1)->ActiveSelf());
    EXPECT_TRUE(plate(3)->ActiveSelf());

    // The closed window lets go: the bars draw into nothing.
    const platform::ui::ComponentRef<VudovoravProgressBarsView> kept(view);
    screens_.HideJoystick();
    screens_.CloseWindow();
    FinishAnimations();
    // Either outcome is accepted, a destroyed view or a living one without bars; the null test
    // must come first because the second half dereferences.
    EXPECT_TRUE(kept.Get() == nullptr || kept->Count() == 0u);
    // Progress reported after the closing must not reach text or fill objects that went with the
    // window.
    far.SetProgress(1, 3);
    station.SetProgress(4, 4);
    RunFrames(2);
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0u);
}

TEST_F(VudovoravScreensTest, TwoPointGainsInOneFrameCountUpOnceToTheLastValue) {
    Task<> opened = screens_.OpenWindow();
    RunFrames(2);
    VudovoravWindow* window = screens_.Window();
    ASSERT_NE(window, nullptr);
    auto* counter = window->Owner().FindChild("PointsPanel/Points")->GetComponent<AnimatedCounter>();
    ASSERT_NE(counter, nullptr);
    // Both gains arrive before a frame runs, so the second has to replace the target of the first:
    // the counter heads for 9, not for 4 and then 9, nor for 13.
    window->SetState(State(20.0, 4));
    window->SetState(State(20.0, 9));
    EXPECT_EQ(counter->Target(), 9);
    // Two frames in, the number is caught on its way between 0 and 9, with the points text
    // enlarged.
    RunFrames(2);
    EXPECT_GT(counter->Shown(), 0);
    EXPECT_LT(counter->Shown(), 9);
    EXPECT_GT(window->PointsScale(), 1.0f);
    // One more second is enough for the count to settle on its target.
    RunFrames(60);
    EXPECT_EQ(counter->Shown(), 9);
    EXPECT_EQ(window->Owner().FindChild("PointsPanel/Points")->GetComponent<platform::ui::Text>()->GetText(),
              "Points: 9");
}

}  // namespace
}  // namespace tobrins::vudovorav::view
