#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "PopupLayoutSupport.h"
#include "UiFrameworkFixture.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "common/SpriteProviderComposite.h"
#include "config/JettonsShopConfig.h"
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
#include "ui/popup/jettonsshop/JettonsShopExtraRewardView.h"
#include "ui/popup/jettonsshop/JettonsShopHelpPopupProvider.h"
#include "ui/popup/jettonsshop/JettonsShopPopupProvider.h"
#include "ui/popup/minigames/StorageInfoPopupProvider.h"

namespace tobrins::ui::popup::jettonsshop {
namespace {

using platform::device::ScreenSize;

// The jettons shop popup filled from the pack's main shop, its help popup and the storage game's
// info popup, at the screen sizes players have: every element inside the screen, every picture
// with its sprite, every text resolved.
class JettonsShopPopupLayoutTest : public testsupport::UiFrameworkTest {
protected:
    JettonsShopPopupLayoutTest() {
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
        testsupport::RegisterPopupView<JettonsShopPopupProvider>(templates_, table_);
        testsupport::RegisterPopupView<JettonsShopHelpPopupProvider>(templates_, table_);
        testsupport::RegisterPopupView<minigames::StorageInfoPopupProvider>(templates_, table_);
    }
    ~JettonsShopPopupLayoutTest() override {
        popups_.Dispose();
        common::ImageExtensions::SetSpriteSource(nullptr);
        platform::assets::AssetLoader::SetCurrent(nullptr);
        platform::device::DeviceInfo::SetCurrent(nullptr);
    }

    template <typename View>
    void Check(const char* name, const std::function<void(View&)>& fill) {
        for (const ScreenSize screen : testsupport::kLayoutScreens) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height));
            device_.SetScreenSize(screen);
            popups_.ShowPopupOfType<View>().Forget();
            FinishAnimations();
            View* view = nullptr;
            ASSERT_TRUE(popups_.TryGetPopupOfType(view));
            fill(*view);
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

    // The pack's main shop as the popup shows it, nothing bought yet.
    JettonsShopItemsViewData PackItems() const {
        const std::filesystem::path path = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content" / "configs" /
                                           "1.0" / "main" / "JettonsShopConfig.json";
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        const std::optional<config::JettonsShopConfig> config =
            platform::json::FromJson<config::JettonsShopConfig>(text.str());
        if (!config.has_value()) {
            ADD_FAILURE() << "the pack's jettons shop config does not read";
            return {};
        }
        JettonsShopViewDataBuilder builder;
        builder.PurchaseCount = [](const std::string&) { return 0; };
        builder.Reward = [](const config::ContentConfig& content) {
            config::RewardViewInfoService::ViewData view;
            view.RewardType = content.RewardType;
            view.Value = platform::numeric::BigInteger(10);
            // Named as the game names them: a chest by its chest's name, a resource by its own.
            if (content.RewardType == config::UniversalRewardType::Chest) {
                view.Chest = tobrins::common::ChestVisualType::Iron;
                view.ChestId = content.RewardQueryId;
                view.Label = "ChestNameIron";
            } else {
                view.SpriteName = "game.header-panel.icon.gem";
                view.Label = balance::UniversalRewardTypeExtensions::ToName(content.RewardType);
            }
            return view;
        };
        builder.StorePrice = [](const std::string&) { return std::string("$0.99"); };
        return builder.Items(*config);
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

TEST_F(JettonsShopPopupLayoutTest, TheShopFitsWithThePacksGroupsAndItsBar) {
    const JettonsShopItemsViewData items = PackItems();
    ASSERT_EQ(items.Groups.size(), 2u);
    Check<JettonsShopPopupProvider>("jettons-shop", [&items](JettonsShopPopupProvider& view) {
        view.SetShopItemsValue(items);
        JettonsShopExtraRewardViewData bar;
        bar.JettonsCurrent = 12;
        bar.JettonsTarget = 20;
        bar.Reward.RewardType = config::UniversalRewardType::Gem;
        bar.Reward.Value = platform::numeric::BigInteger(5);
        bar.Reward.SpriteName = "game.header-panel.icon.gem";
        view.ExtraReward()->SetValue(bar);
        // The shop's jettons strip has no crate to price.
        EXPECT_FALSE(view.Owner().FindChild("Content/JettonsSection/Cost")->ActiveInHierarchy());
    });
}

TEST_F(JettonsShopPopupLayoutTest, TheHelpPopupsFit) {
    Check<JettonsShopHelpPopupProvider>("jettons-shop-help",
                                        [](JettonsShopHelpPopupProvider& view) { view.Show(); });
    Check<minigames::StorageInfoPopupProvider>(
        "storage-info", [](minigames::StorageInfoPopupProvider& view) { view.Show(); });
}

}  // namespace
}  // namespace tobrins::ui::popup::jettonsshop
