/*
 * Shows each shop popup in several states at each of the test screen sizes and checks a JSON dump
 * of the resulting interface. A test hands Check a list of functions that fill the open popup, and
 * Check does the rest: show, fill, settle, dump, verify, close. The fixture installs its own
 * device, asset loader and sprite source as the process-wide current ones, so its destructor has
 * to take them back before these members go.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PopupLayoutSupport.h"
#include "UiFrameworkFixture.h"
#include "common/SpriteProviderComposite.h"
#include "config/ChestConfig.h"
#include "config/UniversalRewardType.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/ReactiveProperty.h"
#include "startup/roots/UiDumpChecks.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/buyabsent/BuyAbsentResourcesProvider.h"
#include "ui/popup/shop/BuyChestPopupProvider.h"
#include "ui/popup/shop/BuyResourcePopupProvider.h"
#include "ui/popup/shop/BuyTimePotionPopupProvider.h"
#include "ui/popup/shop/CanBuyData.h"
#include "ui/popup/timepotion/ApplyTimePotionPopupProvider.h"

namespace tobrins::ui::popup {
namespace {

using platform::device::ScreenSize;
using platform::numeric::BigInteger;

// The shop's popups in each state a show can put them in, at the screen sizes players have, with
// the pack's string table: everything lies inside the screen, every picture has its sprite and no
// text is left a key or an unfilled parameter.
class ShopPopupsLayoutTest : public testsupport::UiFrameworkTest {
protected:
    ShopPopupsLayoutTest() {
        const std::filesystem::path content = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content";
        // The string table is loaded twice from the same content directory: once as the texts the
        // popups use, once into strings_, against which the dump's texts are checked.
        std::ifstream file(content / "locale" / "Localisation.csv");
        std::stringstream text;
        text << file.rdbuf();
        InitTable(text.str(), "en");
        strings_ = startup::test_support::StringTable(content);
        platform::device::DeviceInfo::SetCurrent(&device_);
        // The pack's own art, so a picture of a popup shows what players see.
        platform::assets::AssetLoader::SetCurrent(&loader_);
        // Read through loader_, which is declared before sprites_ and so is already built here and
        // destroyed later.
        sprites_ =
            loader_.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        // The lambda holds its own shared pointer, so the sprites stay loaded for as long as the
        // source is installed, whatever happens to the member.
        common::ImageExtensions::SetSpriteSource([sprites = sprites_] { return sprites; });
        Register<buyabsent::BuyAbsentResourcesProvider>();
        Register<timepotion::ApplyTimePotionPopupProvider>();
        Register<shop::BuyChestPopupProvider>();
        Register<shop::BuyTimePotionPopupProvider>();
        Register<shop::BuyResourcePopupProvider>();
        wooden_.Id = "wooden";
    }
    ~ShopPopupsLayoutTest() override {
        // The popups go first, while the sprite source, loader and device they may use are still
        // installed. The three resets then keep later tests from reaching members of a destroyed
        // fixture.
        popups_.Dispose();
        common::ImageExtensions::SetSpriteSource(nullptr);
        platform::assets::AssetLoader::SetCurrent(nullptr);
        platform::device::DeviceInfo::SetCurrent(nullptr);
    }

    template <typename View>
    void Register() {
        testsupport::RegisterPopupView<View>(templates_, table_);
    }

    // Fills a popup that is already on screen, putting it into one of the states under test.
    template <typename View>
    using State = std::function<void(View&)>;

    // Every state gets a newly shown popup on every screen, so nothing set by one state carries
    // over to the next. With three states, as for the chest, that makes three rounds per screen
    // size.
    template <typename View>
    void Check(const char* name, const std::vector<State<View>>& states) {
        for (const ScreenSize screen : testsupport::kLayoutScreens) {
            for (std::size_t index = 0; index < states.size(); ++index) {
                SCOPED_TRACE(std::string(name) + " at " + std::to_string(screen.width) + "x" +
                             std::to_string(screen.height) + ", state " + std::to_string(index));
                // Set before the popup is shown, so that it is laid out for this size from the
                // start.
                device_.SetScreenSize(screen);
                popups_.ShowPopupOfType<View>().Forget();
                FinishAnimations();
                View* view = nullptr;
                // A failure here leaves Check altogether, so the remaining states and screens are
                // not examined.
                ASSERT_TRUE(popups_.TryGetPopupOfType(view));
                states[index](*view);
                ui::common::ViewSkin::Apply(view->Owner());
                // The state has just changed texts and visible parts; these frames let the layout
                // settle before it is measured.
                RunFrames(40);
                // Each round writes to the same file in the temporary directory, so only the last
                // dump remains there until the fixture ends.
                const platform::json::Value dump =
                    startup::test_support::DumpNow(*scenes_, screen, directory_.Path() / "dump.json");
                startup::test_support::ExpectInside(dump, screen);
                startup::test_support::ExpectEveryImageHasASprite(dump);
                startup::test_support::ExpectEveryTextResolved(dump, strings_);
                SavePicture(screen, std::string(name) + "-" + std::to_string(index));
                // Without this, the lookup in the next round could find the popup of this one.
                popups_.CloseAllPopups();
                FinishAnimations();
            }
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
        // The number in the name is the index of the state, so the chest popup's third state is
        // saved as "chest-2.png".
        EXPECT_TRUE(offscreen->SaveScreenshot(std::filesystem::path(directory) / (name + ".png")));
    }

    // Prices everything at 50 gems, with 80 on hand when it can be bought and 10 when it cannot,
    // so that the flag and the amounts agree. Each call overwrites the one shared canBuy_, so two
    // popups cannot hold different answers at the same time.
    shop::BuyItemPopupProvider::ViewData Price(std::string token, bool canBuy) {
        shop::BuyItemPopupProvider::ViewData value;
        value.Cost.Text = "50";
        value.Cost.Resource = config::UniversalRewardType::Gem;
        canBuy_.SetValue(shop::CanBuyData{canBuy, BigInteger(canBuy ? 80 : 10), BigInteger(50)});
        value.CanBuy = canBuy_;
        value.ResourceNameToken = std::move(token);
        return value;
    }

    platform::device::DeviceInfo device_;
    platform::assets::AssetLoader loader_{std::filesystem::path(TOBRINS_SOURCE_DIR) / "content"};
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites_;
    platform::device::test_support::TemporaryDirectory directory_;
    std::map<std::string, std::string> strings_;
    // Declared before popups_, whose constructor receives it.
    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
    platform::reactive::ReactiveProperty<shop::CanBuyData> canBuy_;
    // Fixed answers that the chest states plug in wherever the view expects a reactive flag.
    platform::reactive::ReactiveProperty<bool> no_{false};
    platform::reactive::ReactiveProperty<bool> yes_{true};
    platform::reactive::ReactiveProperty<std::int64_t> hour_{3600};
    config::ChestConfig wooden_;
};

TEST_F(ShopPopupsLayoutTest, TheAbsentResourcesOfferAndTheGemOfferFit) {
    using View = buyabsent::BuyAbsentResourcesProvider;
    // The first state lists absent cards and elixir with their icons, the second switches the same
    // popup to its gem offer with a shortened amount.
    Check<View>("absent resources", {[](View& view) {
                                         view.SetAbsentResources("3 15")
                                             .SetPrice("3")
                                             .SetAbsentCardValue("3", "game.header-panel.icon.scroll")
                                             .SetAbsentElixirsValue("15", "game.header-panel.icon.potion 1");
                                     },
                                     [](View& view) {
                                         view.SetNotEnoughRubiesStateActive(true, "1.23M")
                                             .SetHeader("BuyNotEnoughResources_RubiesHeader")
                                             .SetButtonToken("BuyNotEnoughResources_RubiesButton");
                                     }});
}

TEST_F(ShopPopupsLayoutTest, TheApplyTimePotionPopupFits) {
    using View = timepotion::ApplyTimePotionPopupProvider;
    Check<View>("apply time potion", {[](View& view) {
                    // 5400 seconds are one hour and a half, matching the text given beside them.
                    view.Show(5400, {"time_potion", "1h 30m"}, BigInteger::Parse("123456789012")).Forget();
                }});
}

TEST_F(ShopPopupsLayoutTest, TheChestPopupFitsPaidAndFree) {
    using View = shop::BuyChestPopupProvider;
    // Builds a state from two flags. The inner lambda copies them, since it runs inside Check
    // after the outer call has returned and its parameters are gone.
    auto chest = [this](bool free, bool adLoaded) {
        return [this, free, adLoaded](View& view) {
            // A paid chest is shown as affordable; a free one gets the price that cannot be paid,
            // so its state does not depend on gems.
            view.SetValue(Price(wooden_.ChestNameToken(), !free));
            View::SpecificViewData data;
            window::chest::ChestUiView::ViewData shown;
            shown.ChestConfig = wooden_;
            data.Chest = shown;
            data.IsFree = free;
            // No plain free chest but an ad chest is available, so the free states exercise the ad
            // variant, with an hour left on the timer.
            data.IsFreeChestAvailable = no_;
            data.IsAdChestAvailable = yes_;
            data.IsRewardedAdLoaded = adLoaded ? yes_ : no_;
            data.ReplenishRemainingTime = hour_;
            view.SetSpecificValue(data);
        };
    };
    // In order: paid, free with its ad loaded, and free with the ad not loaded yet.
    Check<View>("chest", {chest(false, true), chest(true, true), chest(true, false)});
}

TEST_F(ShopPopupsLayoutTest, TheTimePotionAndResourcePopupsFit) {
    using Potion = shop::BuyTimePotionPopupProvider;
    auto potion = [this](bool free) {
        return [this, free](Potion& view) {
            // The flag is passed on as affordability too, so the paid potion is laid out with a
            // price that 10 gems cannot meet.
            view.SetValue(Price("TimePotion", free));
            Potion::SpecificViewData data;
            data.Portrait.Icon = "Shop.Slot.Icon.5";
            data.Portrait.Amount = "2h";
            data.IsFree = free;
            data.RemainingUses = 2;
            data.NameToken = "Shop.Slot.Name.5";
            view.SetSpecificValue(data);
        };
    };
    Check<Potion>("time potion", {potion(false), potion(true)});

    using Resource = shop::BuyResourcePopupProvider;
    // One state is enough for this call: the pack at a price out of reach, with its name and
    // description filled in.
    Check<Resource>("elixir pack", {[this](Resource& view) {
                        view.SetValue(Price("MagicDust", false));
                        Resource::SpecificViewData data;
                        data.Resource.Icon = "Shop.Slot.Icon.7";
                        data.Resource.Amount = "500";
                        data.NameToken = "MagicDust";
                        data.DescriptionToken = "BuyResourcePopupBase_DescriptionText";
                        view.SetSpecificValue(data);
                    }});
}

}  // namespace
}  // namespace tobrins::ui::popup
