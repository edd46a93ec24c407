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
#include "ui/popup/feedback/FeedbackPopupProvider.h"
#include "ui/popup/feedback/FeedbackRequestPopupProvider.h"
#include "ui/popup/rateus/RateUsPopupProvider.h"

namespace tobrins::ui::popup::rateus {
namespace {

using platform::device::ScreenSize;

// The popups of the rate-us prompt as the player meets them (the question, then on a no the
// feedback request and the feedback form), at the screen sizes players have: every element inside
// the screen, every picture with its sprite, every text resolved.
class RateUsPopupsLayoutTest : public testsupport::UiFrameworkTest {
protected:
    RateUsPopupsLayoutTest() {
        const std::filesystem::path content = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content";
        std::ifstream file(content / "locale" / "Localisation.csv");
        std::stringstream text;
        text << file.rdbuf();
        InitTable(text.str(), "en");
        strings_ = startup::test_support::StringTable(content);
        platform::device::DeviceInfo::SetCurrent(&device_);
        platform::assets::AssetLoader::SetCurrent(&loader_);
        sprites_ =
            loader_.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        common::ImageExtensions::SetSpriteSource([sprites = sprites_] { return sprites; });
        testsupport::RegisterPopupView<RateUsPopupProvider>(templates_, table_);
        testsupport::RegisterPopupView<feedback::FeedbackRequestPopupProvider>(templates_, table_);
        testsupport::RegisterPopupView<feedback::FeedbackPopupProvider>(templates_, table_);
    }
    ~RateUsPopupsLayoutTest() override {
        popups_.Dispose();
        common::ImageExtensions::SetSpriteSource(nullptr);
        platform::assets::AssetLoader::SetCurrent(nullptr);
        platform::device::DeviceInfo::SetCurrent(nullptr);
    }

    template <typename View>
    void Check(const char* name) {
        for (const ScreenSize screen : testsupport::kLayoutScreens) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height));
            device_.SetScreenSize(screen);
            popups_.ShowPopupOfType<View>().Forget();
            FinishAnimations();
            View* view = nullptr;
            ASSERT_TRUE(popups_.TryGetPopupOfType(view));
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

    // At 720x1280, a picture for a person to look at, when TOBRINS_SCREENS_DIR names a directory.
    void SavePicture(const ScreenSize& screen, const std::string& name) {
        const char* directory = std::getenv("TOBRINS_SCREENS_DIR");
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
    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
};

TEST_F(RateUsPopupsLayoutTest, TheQuestionAndTheFeedbackPopupsAfterANoFit) {
    Check<RateUsPopupProvider>("rate-us");
    Check<feedback::FeedbackRequestPopupProvider>("feedback-request");
    Check<feedback::FeedbackPopupProvider>("feedback-form");
}

}  // namespace
}  // namespace tobrins::ui::popup::rateus
