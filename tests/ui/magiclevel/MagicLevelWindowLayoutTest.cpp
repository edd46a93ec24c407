/*
 * Opens the magic-level window and its level-up popup with the real content at each layout screen
 * size and checks a dump of the scene for elements off the screen, missing sprites and unresolved
 * texts. The fixture points process-wide hooks for device, assets, sprites and skin at its own
 * members and takes them back when it ends. The test goes through three states per size: the
 * window with the button, the popup, and the window at level 2. Pictures are saved only on
 * request.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MagicLevelWindowFixture.h"
#include "common/SpriteProviderComposite.h"
#include "config/LegendaryItemConfig.h"
#include "config/RareItemConfig.h"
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
#include "ui/PopupLayoutSupport.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"

namespace tobrins::ui::window::magiclevel {
namespace {

using platform::device::ScreenSize;
using platform::numeric::BigInteger;
using userdata::LockingState;

// The window with the pack's item portraits, texts and skin, at the screen sizes players have:
// every element inside the screen, every picture with its sprite, every text resolved.
class MagicLevelWindowLayoutTest : public testsupport::MagicLevelWindowTestBase {
protected:
    // The base constructor has already registered the templates, and nothing is opened until the
    // test body, so all the hooks set here are in place before the first view is built.
    MagicLevelWindowLayoutTest() {
        const std::filesystem::path content = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content";
        std::ifstream file(content / "locale" / "Localisation.csv");
        std::stringstream text;
        text << file.rdbuf();
        InitTable(text.str(), "en");
        // This second reading of the texts is kept for Check, which compares what the screen shows
        // with it.
        strings_ = startup::test_support::StringTable(content);
        // The device and the loader are installed as plain addresses of members, so the destructor
        // must clear both before these members go.
        platform::device::DeviceInfo::SetCurrent(&device_);
        platform::assets::AssetLoader::SetCurrent(&loader_);
        sprites_ =
            loader_.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        // The lambda holds its own shared pointer, so the sprites stay alive until the source is
        // cleared, whatever happens to sprites_.
        common::ImageExtensions::SetSpriteSource([sprites = sprites_] { return sprites; });
        platform::engine::SetViewTemplateFinishingStep(&common::ViewSkin::Apply);
        viewTemplates_ =
            loader_.ReadAsset<popup::rewards::UIViewTemplateProvider>("UIViewTemplateProvider.asset");
    }
    // The interface is taken down first, while sprites, loader and device still answer. It cannot
    // be left to the base destructor, which runs after this class's members are destroyed. The
    // hooks are then cleared in the reverse of the order they were set, so no later test finds a
    // pointer to a dead fixture.
    ~MagicLevelWindowLayoutTest() override {
        popups_.Dispose();
        windows_.Dispose();
        platform::engine::SetViewTemplateFinishingStep({});
        common::ImageExtensions::SetSpriteSource(nullptr);
        platform::assets::AssetLoader::SetCurrent(nullptr);
        platform::device::DeviceInfo::SetCurrent(nullptr);
    }

    // Takes a fresh dump of the scene as it is now, so animations have to be finished before the
    // call. All three checks read the same dump, and each call uses the same file name in the
    // temporary directory.
    void Check(const ScreenSize& screen) {
        const platform::json::Value dump =
            startup::test_support::DumpNow(*scenes_, screen, directory_.Path() / "dump.json");
        startup::test_support::ExpectInside(dump, screen);
        startup::test_support::ExpectEveryImageHasASprite(dump);
        startup::test_support::ExpectEveryTextResolved(dump, strings_);
    }

    // At 720x1280, a picture for a person to look at, when TOBRINS_SCREENS_DIR names a directory.
    void SavePicture(const ScreenSize& screen, const std::string& name) {
        // Without the variable the method returns before a renderer is created, so an ordinary run
        // needs no drawing at all.
        const char* directory = std::getenv("TOBRINS_SCREENS_DIR");
        if (directory == nullptr || screen.width != 720) {
            return;
        }
        auto offscreen = platform::backend::OffscreenRenderer::Create(screen.width, screen.height);
        // An ASSERT in a helper leaves only the helper: the test is marked as failed but goes on
        // to the next check.
        ASSERT_NE(offscreen, nullptr);
        offscreen->Draw({&scenes_->PersistentScene()});
        EXPECT_TRUE(offscreen->SaveScreenshot(std::filesystem::path(directory) / (name + ".png")));
    }

    // device_ and loader_ are reachable through the global hooks for as long as the fixture lives.
    // sprites_ comes from loader_ and is declared after it, so it is released first.
    platform::device::DeviceInfo device_;
    platform::assets::AssetLoader loader_{std::filesystem::path(TOBRINS_SOURCE_DIR) / "content"};
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites_;
    platform::device::test_support::TemporaryDirectory directory_;
    std::map<std::string, std::string> strings_;
};

// Level 1 with enough points for level 2: the level-up button shows. The level-up popup is laid
// out after a tap, and the window again at level 2 with its bar.
TEST_F(MagicLevelWindowLayoutTest, TheWindowAndTheLevelUpPopupFitAtEverySize) {
    ASSERT_NE(viewTemplates_, nullptr) << "the pack has no shared view templates";
    using testsupport::MagicLevelItem;
    // The pack's three legendary items (found, not found, locked) and four rare ones, two found:
    // the rare grid ends with two empty blocks.
    const std::vector<std::pair<LockingState, std::int32_t>> legendary = {
        {LockingState::Found, 1}, {LockingState::NotFound, 5}, {LockingState::Locked, 12}};
    // Types count from 1 while the index counts from 0, so the locked entry at index 2 becomes
    // type 3. Only Type is filled in on the config before its name token and icon are read.
    for (std::size_t index = 0; index < legendary.size(); ++index) {
        config::LegendaryItemConfig named;
        named.Type = tobrins::common::LegendaryItemType{static_cast<int>(index) + 1};
        balance::PortraitViewData item =
            MagicLevelItem(legendary[index].first, legendary[index].second, named.NameToken());
        item.Icon = named.Icon();
        // Only the locked item, the one for level 12, shows this text, which puts its token among
        // the texts checked.
        item.IsLockedTextVisible = item.State == LockingState::Locked;
        item.LockedTextToken = "CardLockedText";
        item.ResourceCurrent = 3;
        item.ResourceTarget = 10;
        legendaryInfo_.models.push_back({named.Type, item});
    }
    // Types 1 and 2 are found, 3 and 4 are not, and the type number doubles as the unlock level.
    for (int type = 1; type <= 4; ++type) {
        config::RareItemConfig named;
        named.Type = tobrins::common::RareItemType{type};
        balance::PortraitViewData item =
            MagicLevelItem(type <= 2 ? LockingState::Found : LockingState::NotFound, type, named.NameToken());
        item.Icon = named.Icon();
        item.ResourceCurrent = 1;
        item.ResourceTarget = 4;
        rareInfo_.models.push_back({named.Type, item});
    }
    records_.pages.ResetWithRedraw(BigInteger(12));
    records_.pages.SetLifetimeValue(BigInteger(40));
    for (const ScreenSize screen : ui::testsupport::kLayoutScreens) {
        SCOPED_TRACE("magic-level window at " + startup::test_support::ScreenName(screen));
        device_.SetScreenSize(screen);
        // The tap in the previous pass left the record at level 2, so each size has to start again
        // from level 1. 120 points are past the 100 of level 2 and short of the 300 of level 3, so
        // exactly one level-up is due.
        records_.magicLevel.Level = 1;
        records_.magicLevel.ResetWithRedraw(BigInteger(120));
        auto controller = MakeController();
        MagicLevelWindowProvider* window = Open(*controller);
        ASSERT_NE(window, nullptr);
        RunFrames(30);
        EXPECT_EQ(window->RareItemsRoot()->Children().size(), 6u);
        Check(screen);
        SavePicture(screen, "magic-level-window");

        // The controller is called directly; the button's own press is covered by the controller
        // tests. Without the popup the next check would measure the wrong screen, hence the
        // ASSERT.
        controller->OnMagicLevelUpClick();
        FinishAnimations();
        ASSERT_TRUE(LevelUpPopupOpen());
        Check(screen);
        SavePicture(screen, "magic-level-up-popup");
        // The closing animation has to end before the next check, or the dump would still contain
        // the popup.
        popups_.CloseAllPopups();
        FinishAnimations();
        // Back at level 2 the window shows the bar towards level 3.
        Check(screen);
        SavePicture(screen, "magic-level-window-level-2");
        // Closing by the header button leaves no window open for the next size.
        ASSERT_TRUE(window->HeaderCloseButton()->Press());
        FinishAnimations();
        EXPECT_FALSE(windows_.IsWindowOpenedOfType<MagicLevelWindowProvider>());
    }
    // The log is read once, after all sizes, so an error from any pass fails the test. Messages of
    // other levels are let through.
    for (const platform::log::LogMessage& message : log_.Messages()) {
        EXPECT_NE(message.level, platform::log::LogLevel::Error) << message.text;
    }
}

}  // namespace
}  // namespace tobrins::ui::window::magiclevel
