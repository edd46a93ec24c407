/*
 * Opens the two gift popup layouts over a real popup manager and checks what they put on the
 * screen at a list of screen sizes. The fixture first points process-wide services (clock, device,
 * asset loader, sprite source) at its own objects, and its destructor takes them back once the
 * popups are gone. Check then runs one cycle per screen and view state: set the size, open, fill
 * the view, let frames pass, dump the scene to JSON, test the dump and close. The data goes
 * straight to the view, so no controller or gift config takes part.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PopupLayoutSupport.h"
#include "UiFrameworkFixture.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "common/RarityTypeExtensions.h"
#include "common/ServerTime.h"
#include "common/SpriteProviderComposite.h"
#include "config/UniversalRewardType.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/TemporaryDirectory.h"
#include "startup/roots/UiDumpChecks.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/gifts/GiftPopupProviderV1.h"
#include "ui/popup/gifts/GiftPopupProviderV2.h"
#include "ui/popup/gifts/GiftViewData.h"

namespace tobrins::ui::popup::gifts {
namespace {

using platform::device::ScreenSize;

// The clock stands still at this second, so a countdown shows the same text on each run and in
// each saved picture.
constexpr std::int64_t kGiftLayoutNow = 1'760'000'000;

// Both gift layouts at the screen sizes players have, with the pack's strings and art: every element
// inside the screen, every picture with its sprite, every text resolved.
class GiftPopupLayoutTest : public testsupport::UiFrameworkTest {
protected:
    // The setters below replace state shared by the whole process, and device_ and loader_ are
    // handed over by address, so the destructor has to clear them before these members are
    // destroyed.
    GiftPopupLayoutTest() {
        tobrins::common::ServerTime::SetCurrentUtcSource([] { return kGiftLayoutNow; });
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
        // The lambda holds its own copy of the shared pointer, so the source keeps the provider
        // alive until the destructor replaces it with null.
        common::ImageExtensions::SetSpriteSource([sprites = sprites_] { return sprites; });
        testsupport::RegisterPopupView<GiftPopupProviderV1>(templates_, table_);
        testsupport::RegisterPopupView<GiftPopupProviderV2>(templates_, table_);
    }
    // Popups go first, while loader, sprites and clock are still in place for whatever their
    // disposal touches. Clearing the globals afterwards keeps a later test in the same process
    // from reaching this fixture's dead members.
    ~GiftPopupLayoutTest() override {
        popups_.Dispose();
        common::ImageExtensions::SetSpriteSource(nullptr);
        platform::assets::AssetLoader::SetCurrent(nullptr);
        platform::device::DeviceInfo::SetCurrent(nullptr);
        tobrins::common::ServerTime::SetCurrentUtcSource({});
    }

    template <typename View>
    void Check(const char* name, const std::vector<GiftViewData>& states) {
        for (const ScreenSize screen : testsupport::kLayoutScreens) {
            for (std::size_t index = 0; index < states.size(); ++index) {
                SCOPED_TRACE(std::string(name) + " at " + std::to_string(screen.width) + "x" +
                             std::to_string(screen.height) + ", state " + std::to_string(index));
                // The size is set before the popup opens, so the layout starts out on this screen
                // instead of being resized from the previous one.
                device_.SetScreenSize(screen);
                // The task is not awaited; FinishAnimations drives the opening to its end, and the
                // popup is looked up after that.
                popups_.ShowPopupOfType<View>().Forget();
                FinishAnimations();
                View* view = nullptr;
                // A failed assertion returns from Check, so the remaining screens and states are
                // not tried.
                ASSERT_TRUE(popups_.TryGetPopupOfType(view));
                view->Show(states[index]);
                ui::common::ViewSkin::Apply(view->Owner());
                RunFrames(40);
                const platform::json::Value dump =
                    startup::test_support::DumpNow(*scenes_, screen, directory_.Path() / "dump.json");
                startup::test_support::ExpectInside(dump, screen);
                startup::test_support::ExpectEveryImageHasASprite(dump);
                startup::test_support::ExpectEveryTextResolved(dump, strings_);
                SavePicture(screen, std::string(name) + "-" + std::to_string(index));
                // The popup is closed and its animation finished before the next round, so the
                // next lookup by type cannot find a view that still holds this state.
                popups_.CloseAllPopups();
                FinishAnimations();
            }
        }
    }

    // At 720x1280, a picture for a person to look at, when TOBRINS_SCREENS_DIR names a directory.
    void SavePicture(const ScreenSize& screen, const std::string& name) {
        const char* directory = std::getenv("TOBRINS_SCREENS_DIR");
        // The width alone is compared, and the file name carries the layout and state but no size,
        // so a second screen 720 wide would overwrite the first one's pictures.
        if (directory == nullptr || screen.width != 720) {
            return;
        }
        auto offscreen = platform::backend::OffscreenRenderer::Create(screen.width, screen.height);
        ASSERT_NE(offscreen, nullptr);
        offscreen->Draw({&scenes_->PersistentScene()});
        EXPECT_TRUE(offscreen->SaveScreenshot(std::filesystem::path(directory) / (name + ".png")));
    }

    // The pack's welcome gift: its card, gems and elixir, ending in two hours.
    static GiftViewData Welcome(bool withResources) {
        GiftViewData view;
        view.GiftId = "welcome_gift";
        // 7265 seconds are 2 hours, 1 minute and 5 seconds, so hours, minutes and seconds of the
        // countdown are all non-zero.
        view.EndTimeStamp = kGiftLayoutNow + 7265;
        GiftCardViewData card;
        card.CalculatedValue = platform::numeric::BigInteger(1);
        card.CardModel.Id = "shaft_manager_1";
        card.CardModel.NameToken = "card_name_shaft_manager_1";
        card.CardModel.Icon = "card_icon_shaft_manager_1";
        card.CardModel.CardBackground = tobrins::common::RarityTypeExtensions::RarityCardTitleBackgroundKey(
            tobrins::common::RarityType::Common);
        card.CardModel.State = userdata::LockingState::Found;
        card.CardModel.Level = 1;
        view.Rewards.emplace_back(card);
        if (withResources) {
            using Names = balance::UniversalRewardTypeExtensions;
            // The resources follow the card in a fixed order, 25 gems and then 1500 elixir;
            // without them the view gets a single reward.
            view.Rewards.emplace_back(GiftResourceViewData{
                platform::numeric::BigInteger(25), Names::ToChestIconName(config::UniversalRewardType::Gem)});
            view.Rewards.emplace_back(
                GiftResourceViewData{platform::numeric::BigInteger(1500),
                                     Names::ToChestIconName(config::UniversalRewardType::Elixir)});
        }
        return view;
    }

    platform::device::DeviceInfo device_;
    platform::assets::AssetLoader loader_{std::filesystem::path(TOBRINS_SOURCE_DIR) / "content"};
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites_;
    platform::device::test_support::TemporaryDirectory directory_;
    std::map<std::string, std::string> strings_;
    PopupControllerFactory factory_;
    // Declared last and so destroyed first, before the factory it is built with. The lambda
    // captures this and finds a view's template by its type name.
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
};

TEST_F(GiftPopupLayoutTest, TheFirstLayoutFitsWithAllTilesAndWithTheCardOnly) {
    Check<GiftPopupProviderV1>("gift-v1", {Welcome(true), Welcome(false)});
}

TEST_F(GiftPopupLayoutTest, TheSecondLayoutFitsWithItsCountdownAndWithout) {
    // An end of 0 lies far before the fixed clock, so state 1 in the traces and picture names is a
    // gift whose time has run out.
    GiftViewData ended = Welcome(true);
    ended.EndTimeStamp = 0;
    Check<GiftPopupProviderV2>("gift-v2", {Welcome(true), ended});
}

}  // namespace
}  // namespace tobrins::ui::popup::gifts
