/*
 * Lays out the jettons shop popup with the items of the pack's real config file, then the two help
 * popups, and leaves the screen checks to the base fixture's Check. The fixture registers a view
 * for each provider, since Check opens popups by provider type. PackItems reads the config and
 * runs the real view data builder over it, with its outside lookups replaced by fixed answers.
 * Each Check call takes a name and a function that puts the view into the state to be measured.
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

#include <gtest/gtest.h>

#include "PackPopupLayoutTest.h"
#include "PopupLayoutSupport.h"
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

// The jettons shop popup filled from the pack's main shop, its help popup and the storage game's
// info popup, at the screen sizes players have: every element inside the screen, every picture
// with its sprite, every text resolved.
class JettonsShopPopupLayoutTest : public testsupport::PackPopupLayoutTest {
protected:
    JettonsShopPopupLayoutTest() {
        // The base's templates_ and table_ are filled before a test body runs, so a popup added to
        // a test below needs its line here too.
        testsupport::RegisterPopupView<JettonsShopPopupProvider>(templates_, table_);
        testsupport::RegisterPopupView<JettonsShopHelpPopupProvider>(templates_, table_);
        testsupport::RegisterPopupView<minigames::StorageInfoPopupProvider>(templates_, table_);
    }

    // The pack's main shop as the popup shows it, nothing bought yet.
    JettonsShopItemsViewData PackItems() const {
        const std::filesystem::path path = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content" / "configs" /
                                           "1.0" / "main" / "JettonsShopConfig.json";
        // A file that can't be opened does not throw: the text just stays empty and goes to the
        // reader like that.
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        const std::optional<config::JettonsShopConfig> config =
            platform::json::FromJson<config::JettonsShopConfig>(text.str());
        // ADD_FAILURE is used because the ASSERT macros return without a value and don't compile
        // in a function that returns one. The empty result then stops the shop test at its check
        // for two groups.
        if (!config.has_value()) {
            ADD_FAILURE() << "the pack's jettons shop config does not read";
            return {};
        }
        JettonsShopViewDataBuilder builder;
        // Zero purchases keep limited slots on show, as a slot bought up to its limit would be
        // left out of its group.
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
};

TEST_F(JettonsShopPopupLayoutTest, TheShopFitsWithThePacksGroupsAndItsBar) {
    const JettonsShopItemsViewData items = PackItems();
    ASSERT_EQ(items.Groups.size(), 2u);
    Check<JettonsShopPopupProvider>("jettons-shop", [&items](JettonsShopPopupProvider& view) {
        view.SetShopItemsValue(items);
        JettonsShopExtraRewardViewData bar;
        // Twelve jettons of twenty give a fill of 0.6, so the bar is laid out part full, short of
        // its target.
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
