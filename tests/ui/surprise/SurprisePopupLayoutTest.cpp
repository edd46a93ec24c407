/*
 * Shows the surprise popup with the strings and art of the content folder and checks its layout at
 * a list of screen sizes. The constructor installs the device, the asset loader, the sprite source
 * and the view finishing step through static setters, and the destructor takes them out again. For
 * each size one popup is led through three states; Check lets each state settle, dumps the scene
 * as JSON and runs the shared layout checks on that dump.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "SurprisePopupFixture.h"
#include "common/SpriteProviderComposite.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/engine/ViewTemplateFinishing.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "startup/roots/UiDumpChecks.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"

namespace tobrins::ui::popup::surprise {
namespace {

using platform::device::ScreenSize;

// The surprise popup at the screen sizes players have, with the pack's strings and art: every element
// inside the screen, every picture with its sprite, every text resolved.
class SurprisePopupLayoutTest : public testsupport::SurprisePopupTest {
protected:
    SurprisePopupLayoutTest() {
        const std::filesystem::path content = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content";
        std::ifstream file(content / "locale" / "Localisation.csv");
        std::stringstream text;
        text << file.rdbuf();
        InitTable(text.str(), "en");
        strings_ = startup::test_support::StringTable(content);
        // The static setters receive pointers to members of this fixture, so the destructor has to
        // clear them before those members are destroyed.
        platform::device::DeviceInfo::SetCurrent(&device_);
        platform::assets::AssetLoader::SetCurrent(&loader_);
        sprites_ =
            loader_.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        common::ImageExtensions::SetSpriteSource([sprites = sprites_] { return sprites; });
        platform::engine::SetViewTemplateFinishingStep(&common::ViewSkin::Apply);
    }
    ~SurprisePopupLayoutTest() override {
        // The base class is destroyed only after this class's members are gone. The controller and
        // the popups are therefore taken down here, while the loader and the sprites still exist
        // and are still installed.
        controller_.reset();
        popups_.Dispose();
        platform::engine::SetViewTemplateFinishingStep({});
        common::ImageExtensions::SetSpriteSource(nullptr);
        platform::assets::AssetLoader::SetCurrent(nullptr);
        platform::device::DeviceInfo::SetCurrent(nullptr);
    }

    void Check(const ScreenSize& screen, const std::string& name) {
        SCOPED_TRACE(name + " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
        // Half a second at 60 frames a second, so that the state just entered is measured at rest
        // and not in mid-animation.
        RunFrames(30);
        const platform::json::Value dump =
            startup::test_support::DumpNow(*scenes_, screen, directory_.Path() / "dump.json");
        startup::test_support::ExpectInside(dump, screen);
        startup::test_support::ExpectEveryImageHasASprite(dump);
        startup::test_support::ExpectEveryTextResolved(dump, strings_);
        SavePicture(screen, name);
    }

    // At 720x1280, a picture for a person to look at, when TOBRINS_SCREENS_DIR names a directory.
    void SavePicture(const ScreenSize& screen, const std::string& name) {
        const char* directory = std::getenv("TOBRINS_SCREENS_DIR");
        // The file name carries the state but not the size, so without this condition the other
        // screens would overwrite the same picture. An unset variable is the normal case and saves
        // nothing.
        if (directory == nullptr || screen.width != 720) {
            return;
        }
        auto offscreen = platform::backend::OffscreenRenderer::Create(screen.width, screen.height);
        ASSERT_NE(offscreen, nullptr);
        offscreen->Draw({&scenes_->PersistentScene()});
        EXPECT_TRUE(offscreen->SaveScreenshot(std::filesystem::path(directory) / (name + ".png")));
    }

    platform::device::DeviceInfo device_;
    platform::assets::AssetLoader loader_{std::filesystem::path(TOBRINS_SOURCE_DIR) / "content"};
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites_;
    platform::device::test_support::TemporaryDirectory directory_;
    std::map<std::string, std::string> strings_;
};

// Each size: the closed boxes with the hint, two boxes open with the gems price of the third (short
// of gems), and all four open with the continue button.
TEST_F(SurprisePopupLayoutTest, ThePopupFitsWithItsHintItsPricesAndAllBoxesOpen) {
    for (const ScreenSize screen : ui::testsupport::kLayoutScreens) {
        // The size is set before the popup opens, so the popup is laid out for this screen from
        // the start.
        device_.SetScreenSize(screen);
        // 10 gems fall short of the third box's 20. The 90 added later make 100, which pays 20 and
        // then 40 for the last two boxes.
        SetGems(10);
        StartSurprise();
        Check(screen, "surprise-hint");
        OpenTwoBoxes();
        // Makes sure the popup is in the state the next check is named after.
        ASSERT_TRUE(Bottom().NotEnoughGemsButton()->Owner().ActiveInHierarchy());
        Check(screen, "surprise-gems-short");
        // Gems bought: their redraw offers the paying button.
        gems_.gems.ReadWrite().IncrementWithRedraw(platform::numeric::BigInteger(90), false);
        for (const int place : {2, 3}) {
            ASSERT_TRUE(Bottom().NextRewardButton()->Press());
            RunFrames(30);
            ASSERT_TRUE(TapBoxAt(place));
        }
        // The count rises with the tap itself, before a frame has run; the frames inside Check
        // then let the last box finish opening.
        ASSERT_EQ(controller_->OpenedCount(), 4);
        Check(screen, "surprise-all-open");
        popups_.CloseAllPopups();
        FinishAnimations();
        controller_.reset();
    }
}

}  // namespace
}  // namespace tobrins::ui::popup::surprise
