/*
 * Gives layout tests a fixture whose Check opens one popup type at each size of kLayoutScreens,
 * fills and skins it, dumps the interface and runs the checks on the dump. The constructor sets up
 * text, sprites and the process-wide device and loader that the interface code reads, and the
 * destructor takes them away again. Each pass closes its popup before the next size, so every size
 * gets a newly opened one.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "PopupLayoutSupport.h"
#include "UiFrameworkFixture.h"
#include "common/SpriteProviderComposite.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/json/Json.h"
#include "startup/roots/UiDumpChecks.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"

namespace tobrins::ui::testsupport {

// Popups with the pack's string table and sprites, shown at the screen sizes players have and
// checked through the interface dump: every element inside the screen, every picture with its
// sprite, every text resolved. With TOBRINS_SCREENS_DIR set, each popup is also saved as a picture
// at 720x1280 for a person to look at.
class PackPopupLayoutTest : public UiFrameworkTest {
protected:
    PackPopupLayoutTest() {
        const std::filesystem::path content = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content";
        std::ifstream file(content / "locale" / "Localisation.csv");
        std::stringstream text;
        text << file.rdbuf();
        InitTable(text.str(), "en");
        strings_ = startup::test_support::StringTable(content);
        // The current device and loader are process-wide pointers to members of this object, so
        // they must be cleared before the object dies.
        platform::device::DeviceInfo::SetCurrent(&device_);
        platform::assets::AssetLoader::SetCurrent(&loader_);
        sprites_ =
            loader_.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        // The lambda holds its own shared pointer rather than this, so the sprites live as long as
        // the source is set.
        common::ImageExtensions::SetSpriteSource([sprites = sprites_] { return sprites; });
    }
    ~PackPopupLayoutTest() override {
        // Popups go first, while device, loader and sprites are still in place for their teardown.
        // Left uncleared, the pointers would dangle into the next test.
        popups_.Dispose();
        common::ImageExtensions::SetSpriteSource(nullptr);
        platform::assets::AssetLoader::SetCurrent(nullptr);
        platform::device::DeviceInfo::SetCurrent(nullptr);
    }

    // Opens the popup at each size, lets `fill` give it what a show would, and checks it.
    template <typename View>
    void Check(const char* name, const std::function<void(View&)>& fill = {}) {
        // A failed ASSERT inside the loop leaves Check, so the remaining sizes are then skipped,
        // but the calling test goes on.
        for (const platform::device::ScreenSize screen : kLayoutScreens) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height));
            // Set before the popup opens, so that it is laid out for this size from the start.
            device_.SetScreenSize(screen);
            popups_.ShowPopupOfType<View>().Forget();
            FinishAnimations();
            View* view = nullptr;
            ASSERT_TRUE(popups_.TryGetPopupOfType(view));
            if (fill) {
                fill(*view);
            }
            // Comes after fill, so it works on the popup as fill left it; the frames below then
            // let both changes settle before the dump.
            ui::common::ViewSkin::Apply(view->Owner());
            RunFrames(200);
            const platform::json::Value dump =
                startup::test_support::DumpNow(*scenes_, screen, directory_.Path() / "dump.json");
            startup::test_support::ExpectInside(dump, screen);
            startup::test_support::ExpectEveryImageHasASprite(dump);
            startup::test_support::ExpectEveryTextResolved(dump, strings_);
            SavePicture(screen, name);
            popups_.CloseAllPopups();
            FinishAnimations();
        }
    }

    void SavePicture(const platform::device::ScreenSize& screen, const std::string& name) {
        const char* directory = std::getenv("TOBRINS_SCREENS_DIR");
        // The file name has no size in it, so one width is picked to keep the sizes from
        // overwriting each other. Without the variable this is a quiet no-op.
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
    popup::PopupControllerFactory factory_;
    // Last of the members, because it is built from factory_ and is to be destroyed before the
    // members above it.
    popup::PopupController popups_{roots_, blocker_,
                                   [this](std::string_view type) { return TemplateOf(type); }, factory_};
};

}  // namespace tobrins::ui::testsupport
