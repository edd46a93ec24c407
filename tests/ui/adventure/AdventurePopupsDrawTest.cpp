#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventurePremiumPassPopupViewData.h"
#include "common/LocaleTestSupport.h"
#include "common/SpriteProviderComposite.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/device/FileSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/LogMessage.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/testing/GameDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/TestSourceDir.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"
#include "ui/popup/adventure/AdventureCompassInfoPopupProvider.h"
#include "ui/popup/adventure/AdventureIntroTutorialPopupProvider.h"
#include "ui/popup/adventure/AdventurePremiumPassInfoPopupProvider.h"
#include "ui/popup/adventure/AdventurePremiumPassPopupProvider.h"
#include "ui/window/adventure/AdventureHudBottomPanel.h"
#include "ui/window/adventure/AdventureHudPremiumPassPanel.h"

namespace tobrins::ui::popup::adventure {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// The adventure's popups and HUD panels with the pack's texts and pictures, drawn offscreen one
// picture each ("adventure-<name>.png" in the test's directory): no text key or picture missing.
class AdventurePopupsDraw : public tobrins::common::testsupport::LocaleTest {
protected:
    struct Picture {
        const char* name;
        std::function<void(platform::engine::GameObject& frame)> build;
    };

    void Draw(const Picture& picture) {
        platform::testing::GameDriver driver(
            platform::testing::GameDriverOptions{.screen = platform::device::ScreenSize{kWidth, kHeight}});
        platform::engine::GameObject& canvas = driver.ActiveScene().CreateGameObject("Canvas");
        canvas.AddComponent<platform::ui::Canvas>().SetScaleFactor(static_cast<float>(kWidth) / 1080.0f);
        platform::engine::GameObject& frame = canvas.CreateChild("Frame");
        platform::ui::RectTransform::Of(frame).StretchToParent();
        picture.build(frame);
        common::ViewSkin::Apply(frame);
        driver.RunFrames(5);
        auto offscreen = platform::backend::OffscreenRenderer::Create(kWidth, kHeight);
        ASSERT_NE(offscreen, nullptr);
        offscreen->Draw({&driver.ActiveScene()});
        ASSERT_TRUE(offscreen->SaveScreenshot(std::filesystem::current_path() /
                                              ("adventure-" + std::string(picture.name) + ".png")));
    }
};

template <typename View>
View& Popup(platform::engine::GameObject& frame) {
    platform::engine::GameObject& root = frame.CreateChild(std::string(View::ViewType));
    platform::ui::RectTransform::Of(root).StretchToParent();
    View::Build(root);
    return *root.GetComponent<View>();
}

TEST_F(AdventurePopupsDraw, ThePopupsAndPanelsDrawWithThePacksTextsAndPictures) {
    const auto table = platform::device::FileSystem::ReadAllText(std::filesystem::path(TOBRINS_SOURCE_DIR) /
                                                                 "content" / "locale" / "Localisation.csv");
    ASSERT_TRUE(table.has_value());
    InitTable(*table, "en");
    platform::assets::AssetLoader loader(std::filesystem::path(TOBRINS_SOURCE_DIR) / "content");
    platform::assets::AssetLoader::SetCurrent(&loader);
    platform::log::ScopedLogCapture log;
    {
        const std::shared_ptr<const tobrins::common::ISpriteProvider> sprites =
            loader.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        ASSERT_NE(sprites, nullptr);
        common::ImageExtensions::SetSpriteSource([sprites] { return sprites; });

        const Picture pictures[] = {
            {"pass-popup",
             [](platform::engine::GameObject& frame) {
                 Popup<AdventurePremiumPassPopupProvider>(frame).Show(
                     tobrins::adventure::AdventurePremiumPassPopupViewData{
                         "AdventureZone2",
                         "adventure.ticket.vikings",
                         {{"adventure_pass_2", 2, "$2.99", {}},
                          {"adventure_pass_plus_2",
                           2,
                           "$5.99",
                           {{"game.header-panel.icon.gem", "200"}, {"compassIcon", "1"}}}}});
             }},
            {"compass-popup",
             [](platform::engine::GameObject& frame) { Popup<AdventureCompassInfoPopupProvider>(frame); }},
            {"intro-popup",
             [](platform::engine::GameObject& frame) {
                 Popup<AdventureIntroTutorialPopupProvider>(frame).SetClaimCount(35);
             }},
            {"pass-info-popup",
             [](platform::engine::GameObject& frame) {
                 Popup<AdventurePremiumPassInfoPopupProvider>(frame).SetValue(
                     {{{60, "game.header-panel.icon.gem", std::nullopt, "GemReward"},
                       {2, "", tobrins::common::ChestVisualType::Wooden, "ChestNameWooden"},
                       {4, "card_rarity_resource_icon_common", std::nullopt, "Common"},
                       {1, "time_potion", std::nullopt, "Shop.Slot.Name.4"}},
                      "AdventureZone2",
                      tobrins::common::AdventureVisualTypes::Vikings});
             }},
            {"hud-panels",
             [](platform::engine::GameObject& frame) {
                 window::adventure::AdventureHudPremiumPassPanel::Build(frame).Set(
                     {"AdventureZone2", "3/12", true, "adventure.ticket.vikings"});
                 window::adventure::AdventureHudBottomPanel::Build(frame).SetValue({true, 3, false});
             }},
        };
        for (const Picture& picture : pictures) {
            SCOPED_TRACE(picture.name);
            Draw(picture);
        }
        common::ImageExtensions::SetSpriteSource(nullptr);
    }
    for (const platform::log::LogMessage& message : log.Messages()) {
        EXPECT_EQ(message.text.find("placeholder"), std::string::npos) << message.text;
    }
    EXPECT_FALSE(log.Contains("not in the string table")) << "a text key the popups name is not in the table";
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 0u);
    platform::assets::AssetLoader::SetCurrent(nullptr);
}

}  // namespace
}  // namespace tobrins::ui::popup::adventure
