/*
 * Opens the real wheel window with the content directory's config, texts and sprites, spins it
 * once at each listed screen size and checks the layout before and after. The constructor points
 * process-wide settings (device, asset loader, sprite source, view finishing) at this fixture, and
 * the destructor takes them back after the windows are disposed. Each pass sets the screen size,
 * opens a new window, dumps the scene for the checks, spins to the reward, dumps again and closes.
 * Pictures are saved only on request.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PopupLayoutSupport.h"
#include "UiFrameworkFixture.h"
#include "balance/IUniversalRewardFormulaInfo.h"
#include "common/SpriteProviderComposite.h"
#include "config/WheelConfig.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateFinishing.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "startup/roots/UiDumpChecks.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"
#include "ui/window/WindowCloseReason.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/wheel/WheelAnimationReward.h"
#include "ui/window/wheel/WheelWindowController.h"
#include "ui/window/wheel/WheelWindowProvider.h"

namespace tobrins::ui::window::wheel {
namespace {

using platform::device::ScreenSize;
using platform::numeric::BigInteger;

// Stands in for the formula parser by reading plain numbers, so "25" gives a function that returns
// 25. The number is parsed once and kept by value, so the returned function does not depend on the
// formula string.
class WheelLayoutFormulas final : public balance::IUniversalRewardFormulaInfo {
public:
    std::function<BigInteger()> ParseResourceValueFormula(const std::string& formula) const override {
        // std::stoll throws std::invalid_argument on text that does not begin with a number, and
        // ignores whatever follows the digits. A config value written as a real formula would
        // therefore not be evaluated here.
        const std::int64_t value = std::stoll(formula);
        return [value] { return BigInteger(value); };
    }
    std::function<std::int32_t()> ParseWorkerLevelFormula(const std::string& formula) const override {
        const std::int32_t value = std::stoi(formula);
        return [value] { return value; };
    }
};

// The wheel window opened by its controller with the pack's wheel config, at the screen sizes players
// have: idle with its free spin, then with a time potion's reward shown after a spin. Every element
// inside the screen, every picture with its sprite, every text resolved.
class WheelWindowLayoutTest : public testsupport::UiFrameworkTest {
protected:
    // The texts, device, loader, sprite source and finishing step are all in place before the view
    // is registered and the windows start.
    WheelWindowLayoutTest() {
        const std::filesystem::path content = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content";
        std::ifstream file(content / "locale" / "Localisation.csv");
        std::stringstream text;
        text << file.rdbuf();
        InitTable(text.str(), "en");
        strings_ = startup::test_support::StringTable(content);
        // SetCurrent() is given the address of a member, so the pointer is valid only as long as
        // this fixture. The same holds for the loader on the next line.
        platform::device::DeviceInfo::SetCurrent(&device_);
        platform::assets::AssetLoader::SetCurrent(&loader_);
        sprites_ =
            loader_.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        // The lambda holds its own shared pointer to the sprites, so they stay alive until the
        // source is replaced, whatever happens to sprites_.
        common::ImageExtensions::SetSpriteSource([sprites = sprites_] { return sprites; });
        platform::engine::SetViewTemplateFinishingStep(&common::ViewSkin::Apply);
        testsupport::RegisterPopupView<WheelWindowProvider>(templates_, table_);
        config_ = PackConfig();
        windows_.Initialize();
    }
    ~WheelWindowLayoutTest() override {
        // The windows go first, while the loader, device and sprite source they were built with
        // are still set. The settings are cleared afterwards, so a later test does not meet
        // pointers into a destroyed fixture.
        windows_.Dispose();
        platform::engine::SetViewTemplateFinishingStep({});
        common::ImageExtensions::SetSpriteSource(nullptr);
        platform::assets::AssetLoader::SetCurrent(nullptr);
        platform::device::DeviceInfo::SetCurrent(nullptr);
    }

    // Reads the wheel config from the content directory. A config that cannot be read is reported
    // as a failure and replaced by a default one.
    static config::WheelConfig PackConfig() {
        std::ifstream file(std::filesystem::path(TOBRINS_SOURCE_DIR) / "content" / "configs" / "1.0" /
                           "main" / "WheelConfig.json");
        std::stringstream text;
        text << file.rdbuf();
        const std::optional<config::WheelConfig> config =
            platform::json::FromJson<config::WheelConfig>(text.str());
        if (!config.has_value()) {
            // ADD_FAILURE() is used because GoogleTest's fatal assertions return from the function
            // without a value, which does not compile in a function that returns a config.
            ADD_FAILURE() << "the pack's wheel config does not read";
            return {};
        }
        return *config;
    }

    // Sets only the services this test needs and leaves the rest at their defaults, with no ads
    // service among them. The test therefore spins with the free button only.
    std::shared_ptr<WheelWindowController> MakeController() {
        WheelWindowController::Services services;
        services.Windows = &windows_;
        // Evaluated anew on each call, so the panel sees hasFree_ change after a spin. The 2 is
        // the ad spins left, and 5400 seconds is a refill time of an hour and a half.
        services.Panel = [this] {
            return WheelWindowController::PanelFacts{hasFree_, 2, config_.MaxAdsLaunchCount,
                                                     std::chrono::seconds(5400)};
        };
        // The result is always nextIndex_, whatever the spin's source. The free spin is used up
        // here, so the test has to give it back before the next screen size.
        services.Reward = [this](balance::WheelSpinSource) {
            hasFree_ = false;
            return nextIndex_;
        };
        services.Slots = [this] {
            return std::vector<config::WheelSlot>(config_.Slots.begin(), config_.Slots.end());
        };
        services.RewardFormulas = &formulas_;
        // The factor makes long numbers for the income text: a skip of 30 minutes is 1800 seconds
        // and brings 1800 * 1500 = 2700000 coins.
        services.QuickenedCoins = [](std::int64_t seconds) { return BigInteger(seconds * 1500); };
        return std::make_shared<WheelWindowController>(std::move(services));
    }

    // At 720x1280, a picture for a person to look at, when TOBRINS_SCREENS_DIR names a directory.
    void SavePicture(const ScreenSize& screen, const std::string& name) {
        const char* directory = std::getenv("TOBRINS_SCREENS_DIR");
        // Without the variable, or at any width but 720, nothing is drawn, so an ordinary run
        // needs no offscreen renderer.
        if (directory == nullptr || screen.width != 720) {
            return;
        }
        auto offscreen = platform::backend::OffscreenRenderer::Create(screen.width, screen.height);
        // A fatal assertion in a helper leaves only the helper: the test is marked as failed but
        // goes on with its next step.
        ASSERT_NE(offscreen, nullptr);
        offscreen->Draw({&scenes_->PersistentScene()});
        EXPECT_TRUE(offscreen->SaveScreenshot(std::filesystem::path(directory) / (name + ".png")));
    }

    // Takes one dump of the scene as it stands and runs all three checks on it, so they judge the
    // same moment. Call it only once the window has reached the state to be checked.
    void CheckScreen(const ScreenSize& screen) {
        const platform::json::Value dump =
            startup::test_support::DumpNow(*scenes_, screen, directory_.Path() / "dump.json");
        startup::test_support::ExpectInside(dump, screen);
        startup::test_support::ExpectEveryImageHasASprite(dump);
        startup::test_support::ExpectEveryTextResolved(dump, strings_);
    }

    platform::device::DeviceInfo device_;
    platform::assets::AssetLoader loader_{std::filesystem::path(TOBRINS_SOURCE_DIR) / "content"};
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites_;
    platform::device::test_support::TemporaryDirectory directory_;
    std::map<std::string, std::string> strings_;
    config::WheelConfig config_;
    WheelLayoutFormulas formulas_;
    bool hasFree_ = true;
    std::int32_t nextIndex_ = 3;
    WindowControllerFactory windowFactory_;
    // Declared after the factory it refers to, so it is destroyed before it. The template is
    // looked up by type only when a window is opened.
    WindowController windows_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                              windowFactory_};
};

TEST_F(WheelWindowLayoutTest, TheWheelAndItsRewardFitAtEverySize) {
    // Fatal, because the wheel has eight segments and a config of another size would make the
    // layout checks meaningless.
    ASSERT_EQ(config_.Slots.size(), 8u) << "one slot per segment";
    for (std::size_t index = 0; index < config_.Slots.size(); ++index) {
        EXPECT_EQ(config_.Slots[index].Index, static_cast<std::int32_t>(index))
            << "the index is the position";
    }
    for (const ScreenSize screen : ui::testsupport::kLayoutScreens) {
        SCOPED_TRACE("wheel window at " + startup::test_support::ScreenName(screen));
        // The size is set before the window opens, so the window is laid out for it from the
        // start.
        device_.SetScreenSize(screen);
        // The previous size spent the free spin, and without it the free button pressed below
        // would not be shown.
        hasFree_ = true;
        auto controller = MakeController();
        auto shown = controller->Show(WindowSource::Unknown);
        RunFrames(60);
        ASSERT_TRUE(shown.IsCompleted());
        WheelWindowProvider* window = controller->Window();
        ASSERT_NE(window, nullptr);
        CheckScreen(screen);
        // The panel stays under the wheel.
        const platform::ui::Rect wheel =
            platform::ui::RectTransform::Of(*window->Owner().FindChild("Wheel")).ScreenRect();
        const platform::ui::Rect panel =
            platform::ui::RectTransform::Of(*window->Owner().FindChild("Panel/FreeButton")).ScreenRect();
        // Screen y grows upwards, so y is a rectangle's lower edge and y + height its upper one.
        // With the button at y 100 and height 80, the wheel's lower edge may be no lower than
        // 179.5; the half pixel allows for rounding.
        EXPECT_GE(wheel.y + 0.5f, panel.y + panel.height);
        SavePicture(screen, "wheel-window-layout");

        ASSERT_TRUE(window->FreeButton()->Press());
        // At 60 frames a second the wheel's three seconds take 180 frames. The 60 after them bring
        // the reward animation to the point where the reward is on view.
        RunFrames(60 * 3 + 60);
        EXPECT_TRUE(window->EmitterOrigin()->Owner().ActiveSelf());
        CheckScreen(screen);
        SavePicture(screen, "wheel-window-layout-reward");
        // Lets the rest of the reward animation and the flight run before the window is closed.
        RunFrames(120);
        window->Close(WindowCloseReason::CloseButtonClick);
        FinishAnimations();
        EXPECT_FALSE(windows_.IsWindowOpenedOfType<WheelWindowProvider>());
    }
    // Counted once for the whole run, so an error logged at any size fails the test.
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace tobrins::ui::window::wheel
