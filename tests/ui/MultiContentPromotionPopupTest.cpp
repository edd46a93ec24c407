/*
 * Drives the multi-content promotion popup end to end, from an offer record through the promotion
 * controller and view model to the objects on screen. Each test builds an offer, and most hand it
 * to a real promotion controller held by the fixture and then open the popup on that controller.
 * Time, store purchases and reward payment are replaced by fixture members, so a test moves the
 * clock, sends a tick or delivers a purchase by hand and then looks at the popup. The promotion
 * controller has to exist before a popup is made, and the popup has to be closed before that
 * controller is replaced. Animations are run to their end before checks on whether a popup is
 * open.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PopupLayoutSupport.h"
#include "UiFrameworkFixture.h"
#include "common/BigIntExtensions.h"
#include "common/PromotionTriggerType.h"
#include "common/RarityTypeExtensions.h"
#include "common/ServerTime.h"
#include "common/SpriteProviderComposite.h"
#include "common/UILocale.h"
#include "config/ChestsConfig.h"
#include "config/ItemTypeExtensions.h"
#include "config/ShopConfig.h"
#include "config/UniversalRewardType.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogLevel.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "promotions/MultiContentPromotionData.h"
#include "promotions/PromotionControllerTestSupport.h"
#include "promotions/PromotionMultiContentController.h"
#include "startup/roots/UiDumpChecks.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/commonpopups/ConfirmButton.h"
#include "ui/popup/commonpopups/ConfirmationPopupController.h"
#include "ui/popup/commonpopups/ConfirmationPopupProvider.h"
#include "ui/popup/promotions/GameMultiContentPromotionPopupController.h"
#include "ui/popup/promotions/MultiContentPromotionContentPanel.h"
#include "ui/popup/promotions/MultiContentPromotionPopupProvider.h"
#include "ui/popup/promotions/MultiContentPromotionViewService.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::ui::popup::promotions {
namespace {

using config::UniversalRewardType;
using platform::device::ScreenSize;
using tobrins::promotions::MultiContentPromotionData;
using tobrins::promotions::PromotionContentData;
using tobrins::promotions::PromotionMultiContentController;
using tobrins::promotions::PromotionMultiContentItemsData;

// The fixed time at which every test starts. Offers built here end exactly 3600 seconds later,
// which lets a test step to the last second of an offer and then to its end.
constexpr std::int64_t kMultiNow = 1'790'000'000;

// Sets only the kind and the amount. Kinds that need more, such as a chest id, a potion slot, a
// card rarity or a scroll type, have it filled in by the caller afterwards.
PromotionContentData MultiPopupReward(UniversalRewardType type, std::int64_t amount) {
    PromotionContentData reward;
    reward.RewardType = type;
    reward.RewardAmount = platform::numeric::BigInteger(amount);
    return reward;
}

// A running offer "multi" of `count` contents: a gem pack, a pack with an iron chest and a time
// potion, a pack of elixir, then more gem packs.
MultiContentPromotionData MultiPopupOffer(std::size_t count, bool confirmation = false) {
    MultiContentPromotionData data;
    data.PromotionId = "multi";
    data.IsActive = true;
    data.EndTimestamp = kMultiNow + 3600;
    data.TitleKey = "promo_title_multi_offer";
    data.DescriptionKey = "promo_description_multi_offer";
    data.ShowConfirmationPopup = confirmation;
    // Ids count from zero, so index 1 gives "pack_1" and "store.pack_1". PopupSources takes the
    // price from the last character of the offer id, so prices are distinct only up to ten
    // contents.
    for (std::size_t index = 0; index < count; ++index) {
        PromotionMultiContentItemsData content;
        content.ContentId = "pack_" + std::to_string(index);
        content.OfferId = "store.pack_" + std::to_string(index);
        // Gem amounts grow with the index: 150, 300, 450 and so on. This keeps the packs
        // distinguishable from one another.
        content.Items.push_back(MultiPopupReward(UniversalRewardType::Gem, 150 * (index + 1)));
        if (index == 1) {
            PromotionContentData chest = MultiPopupReward(UniversalRewardType::Chest, 1);
            chest.RewardId = "iron_chest";
            content.Items.push_back(chest);
            PromotionContentData potion = MultiPopupReward(UniversalRewardType::TimePotion, 2);
            potion.TimePotionSlotId = "3";
            content.Items.push_back(potion);
        }
        if (index == 2) {
            // Replaces the gems already added instead of adding to them, so this pack holds a
            // single reward. The first three packs therefore hold 1, 3 and 1 rewards, and the
            // purchase test relies on that total of 5.
            content.Items = {MultiPopupReward(UniversalRewardType::Elixir, 40)};
        }
        data.CurrentContentData.push_back(std::move(content));
    }
    return data;
}

// The multi-content popup over a real controller of an in-memory record, with the pack's art and
// string table.
class MultiContentPromotionPopupTest : public testsupport::UiFrameworkTest {
protected:
    MultiContentPromotionPopupTest() {
        const std::filesystem::path content = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content";
        std::ifstream file(content / "locale" / "Localisation.csv");
        std::stringstream text;
        text << file.rdbuf();
        InitTable(text.str(), "en");
        strings_ = startup::test_support::StringTable(content);
        // The clock reads now_ at each call, so a test changes the time by assigning to now_. The
        // lambda captures the fixture, which is why the destructor has to clear it.
        tobrins::common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        platform::device::DeviceInfo::SetCurrent(&device_);
        platform::assets::AssetLoader::SetCurrent(&loader_);
        sprites_ =
            loader_.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        // The lambda keeps its own shared pointer, so the sprites live for as long as this source
        // is set, whatever happens to sprites_.
        common::ImageExtensions::SetSpriteSource([sprites = sprites_] { return sprites; });
        testsupport::RegisterPopupView<MultiContentPromotionPopupProvider>(templates_, table_);
        testsupport::RegisterPopupView<commonpopups::ConfirmationPopupProvider>(templates_, table_);
        factory_.Register<commonpopups::ConfirmationPopupController>(
            [this] { return std::make_shared<commonpopups::ConfirmationPopupController>(popups_); });
        // controller_ is still empty when this is registered and is dereferenced only when the
        // factory is asked for a popup. Controller() must therefore have run before anything opens
        // this popup through the factory.
        factory_.Register<MultiContentPromotionPopupController>(
            [this]() -> std::shared_ptr<MultiContentPromotionPopupController> {
                return std::make_shared<GameMultiContentPromotionPopupController>(popups_, *controller_,
                                                                                  PopupSources());
            });

        // The key matches the RewardId used by the second pack, and the Iron type is what leads to
        // the icon "chest.img.Iron". Only potion slot "3" is added below, at 3 * 3600 = 10800
        // seconds, so slot "9" is an unknown slot to the tests.
        config::ChestConfig iron;
        iron.Type = tobrins::common::ChestVisualType::Iron;
        chests_.insert_or_assign("iron_chest", iron);
        config::ShopTimeAccelerationPotionConfig potion;
        potion.AcceleratedSeconds = 3 * 3600;
        shop_.TimeAccelerationPotions.insert_or_assign("3", potion);
    }
    // The popups go first, while the promotion controller they were built on still exists. The
    // process-wide settings are then cleared, because they point at device_ and loader_ or capture
    // this, and all of those end with the fixture. Leaving one set would give the next test a
    // dangling pointer.
    ~MultiContentPromotionPopupTest() override {
        popups_.Dispose();
        controller_.reset();
        common::ImageExtensions::SetSpriteSource(nullptr);
        platform::assets::AssetLoader::SetCurrent(nullptr);
        platform::device::DeviceInfo::SetCurrent(nullptr);
        tobrins::common::ServerTime::SetCurrentUtcSource({});
    }

    // A controller over the record as it stands; it pays and ends the offer as the game's does.
    PromotionMultiContentController& Controller(MultiContentPromotionData record) {
        // The old controller is dropped before the record it was built on is replaced, so it
        // cannot react to the new offer. A popup made on the old controller must already be closed
        // at this point, as must any reference returned by an earlier call.
        controller_.reset();
        data_.SetReadWrite(std::move(record));
        PromotionMultiContentController::Sources sources;
        sources.SecondPassed = seconds_.AsObservable();
        sources.PromotionTriggers = triggers_.AsObservable();
        // A purchase is only written down as "promotion/content/offer", for example
        // "multi/pack_1/store.pack_1". Nothing is delivered until the test calls DeliverPurchase
        // itself, which keeps the state between click and delivery observable.
        sources.StartPurchase = [this](const std::string& promotion, const std::string& content,
                                       const std::string& offer) {
            purchases_.push_back(promotion + "/" + content + "/" + offer);
        };
        // Amount formulas are read as plain numbers here, so config rows made by a test must use
        // text such as "100" and not an expression.
        sources.EvaluateAmount = [](const std::string& formula) {
            return platform::numeric::BigInteger::Parse(formula);
        };
        // Counts reward entries, not their amounts: a pack of 300 gems, one chest and two potions
        // adds 3. The returned task is already complete, so payment holds nothing up.
        sources.GiveRewards = [this](std::vector<PromotionContentData> items) {
            paid_ += items.size();
            return platform::task::Task<>::FromResult();
        };
        controller_ = std::make_unique<PromotionMultiContentController>(
            [](const std::vector<std::string>&) { return false; }, configs_, data_, std::move(sources));
        controller_->Initialize();
        return *controller_;
    }

    // The chest and shop lambdas return references to the fixture's own configs, so the sources
    // must not be used after the fixture is gone. A test can also call this without any promotion
    // controller when it needs only a view model.
    GameMultiContentPromotionPopupController::Sources PopupSources() {
        GameMultiContentPromotionPopupController::Sources sources;
        // The price is a dollar sign and the last character of the offer id, so "store.pack_1"
        // costs "$1". The id must not be empty, since size() - 1 would wrap around and substr
        // would throw.
        sources.PriceText = [](const std::string& offerId) {
            return "$" + offerId.substr(offerId.size() - 1);
        };
        sources.Chests = [this]() -> const config::ChestsConfig& { return chests_; };
        sources.Shop = [this]() -> const config::ShopConfig& { return shop_; };
        return sources;
    }

    // Creates the popup controller directly, not through the factory, and needs controller_ to be
    // set. The result is null when no such popup is open once the animations end, so callers that
    // go on to use it check it first. The pointer does not own the popup.
    MultiContentPromotionPopupProvider* Show() {
        popupController_ =
            std::make_shared<GameMultiContentPromotionPopupController>(popups_, *controller_, PopupSources());
        popupController_->Show().Forget();
        FinishAnimations();
        MultiContentPromotionPopupProvider* popup = nullptr;
        popups_.TryGetPopupOfType(popup);
        return popup;
    }

    // The popup controller is released only after the closing animations have run, so it is still
    // there while its popup closes. Tests that loop call this before the next Controller(), which
    // destroys the promotion controller under the popup.
    void CloseAll() {
        popups_.CloseAllPopups();
        FinishAnimations();
        popupController_.reset();
    }

    // Looks below the popup's "Content" object and takes hidden parents into account. A path that
    // does not exist also gives false, so a check for false means most when the same path is seen
    // to be true elsewhere.
    static bool Active(MultiContentPromotionPopupProvider& popup, const std::string& path) {
        platform::engine::GameObject* object = popup.Owner().FindChild("Content/" + path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    static std::string TextOf(MultiContentPromotionPopupProvider& popup, const std::string& path) {
        platform::engine::GameObject* object = popup.Owner().FindChild("Content/" + path);
        const auto* locale = object != nullptr ? object->GetComponent<tobrins::common::UILocale>() : nullptr;
        return locale != nullptr ? locale->LocalizedValue() : "<none>";
    }
    // True only if the button exists and accepts the press. Tests assert on it so that a wrong
    // path stops them before they check the results of a click.
    static bool Press(MultiContentPromotionPopupProvider& popup, const std::string& path) {
        platform::engine::GameObject* object = popup.Owner().FindChild("Content/" + path);
        auto* button = object != nullptr ? object->GetComponent<platform::ui::Button>() : nullptr;
        return button != nullptr && button->Press();
    }

    // Does nothing unless the environment variable names a directory and the screen is 720 wide,
    // so a normal run writes no files. The ASSERT leaves only this helper on failure; the calling
    // test carries on.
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

    std::int64_t now_ = kMultiNow;
    std::size_t paid_ = 0;
    std::vector<std::string> purchases_;
    platform::device::DeviceInfo device_;
    platform::assets::AssetLoader loader_{std::filesystem::path(TOBRINS_SOURCE_DIR) / "content"};
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites_;
    platform::device::test_support::TemporaryDirectory directory_;
    std::map<std::string, std::string> strings_;
    config::ChestsConfig chests_;
    config::ShopConfig shop_;
    tobrins::promotions::PromotionModeConfigs configs_;
    userdata::DetachedUserDataProxy<MultiContentPromotionData> data_;
    platform::reactive::Subject<tobrins::promotions::PromotionTriggerPair> triggers_;
    platform::reactive::Subject<platform::reactive::Unit> seconds_;
    // Declared after the configs, the record and the subjects it is built from, so member
    // destruction would also take it down before them.
    std::unique_ptr<PromotionMultiContentController> controller_;
    PopupControllerFactory factory_;
    // factory_ is handed over in this initializer, so it has to stay declared above popups_.
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
    std::shared_ptr<GameMultiContentPromotionPopupController> popupController_;
};

TEST_F(MultiContentPromotionPopupTest, ThePopupFitsTheScreensWithTwoAndThreeContentsBeforeAndAfterAPurchase) {
    for (const std::size_t contents : {std::size_t{2}, std::size_t{3}}) {
        for (const bool bought : {false, true}) {
            for (const ScreenSize screen : testsupport::kLayoutScreens) {
                SCOPED_TRACE(startup::test_support::ScreenName(screen) + " " + std::to_string(contents) +
                             (bought ? " one bought" : " offered"));
                // The size is set before the popup is built, so that the popup is laid out for
                // this screen from the start.
                device_.SetScreenSize(screen);
                MultiContentPromotionData record = MultiPopupOffer(contents);
                // Only the second content is marked, which is why every case has at least two. At
                // least one content is left to buy, so the offer goes on and the popup stays open
                // for the dump.
                record.CurrentContentData[1].IsPurchased = bought;
                Controller(std::move(record));
                MultiContentPromotionPopupProvider* popup = Show();
                ASSERT_NE(popup, nullptr);
                ui::common::ViewSkin::Apply(popup->Owner());
                RunFrames(40);
                const platform::json::Value dump =
                    startup::test_support::DumpNow(*scenes_, screen, directory_.Path() / "dump.json");
                startup::test_support::ExpectInside(dump, screen);
                startup::test_support::ExpectEveryImageHasASprite(dump);
                startup::test_support::ExpectEveryTextResolved(dump, strings_);
                SavePicture(screen,
                            "multi-content-" + std::to_string(contents) + (bought ? "-bought" : "-offered"));
                // Needed on every pass, because the next one replaces the promotion controller
                // that this popup was built on.
                CloseAll();
            }
        }
    }
}

// What each panel and reward shows, from the saved offer: icons by reward kind, amounts in the short
// form, a time potion's time only where the shop has its slot, at most three contents.
TEST_F(MultiContentPromotionPopupTest, TheViewModelFollowsTheSavedOffer) {
    // One reward with the texts its view element should carry. An empty time means that no time
    // text is expected.
    struct Case {
        const char* name;
        PromotionContentData reward;
        std::string icon;
        std::string amount;
        std::string time;
    };
    PromotionContentData chest = MultiPopupReward(UniversalRewardType::Chest, 1);
    chest.RewardId = "iron_chest";
    PromotionContentData potion = MultiPopupReward(UniversalRewardType::TimePotion, 2);
    potion.TimePotionSlotId = "3";
    // Same potion, but in a slot the shop does not have. The icon still follows the slot id,
    // giving "Shop.Slot.Icon.9", while the time text must come out empty instead of failing.
    PromotionContentData unknownSlot = potion;
    unknownSlot.TimePotionSlotId = "9";
    PromotionContentData card = MultiPopupReward(UniversalRewardType::RandomCard, 3);
    card.CardRarity = tobrins::common::RarityType::Epic;
    PromotionContentData scroll = MultiPopupReward(UniversalRewardType::Scroll, 5);
    scroll.ScrollType = tobrins::common::RareItemType::Undefined;
    const std::vector<Case> cases = {
        {"gems", MultiPopupReward(UniversalRewardType::Gem, 150), "game.header-panel.icon.gem", "x150", ""},
        {"many gems", MultiPopupReward(UniversalRewardType::Gem, 12'500'000), "game.header-panel.icon.gem",
         "x" + tobrins::common::BigIntExtensions::ToReadable(platform::numeric::BigInteger(12'500'000)), ""},
        {"chest", chest, "chest.img.Iron", "x1", ""},
        {"time potion", potion, "Shop.Slot.Icon.3", "x2",
         tobrins::common::UILocale::GetAliquotTimeWithWords(3 * 3600, 1)},
        {"time potion of no slot", unknownSlot, "Shop.Slot.Icon.9", "x2", ""},
        {"card", card, tobrins::common::RarityTypeExtensions::CardIconName(tobrins::common::RarityType::Epic),
         "x3", ""},
        {"scroll", scroll,
         config::RareItemTypeExtensions::GetScrollIcon(tobrins::common::RareItemType::Undefined), "x5", ""},
    };
    const GameMultiContentPromotionPopupController::Sources sources = PopupSources();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a one-pack offer and swaps its items for the case's reward, so the reward
        // under test is the first element of the first panel.
        MultiContentPromotionData record = MultiPopupOffer(1);
        record.CurrentContentData[0].Items = {c.reward};
        const MultiContentPromotionViewData view =
            GameMultiContentPromotionPopupController::CreateViewModel(record, sources);
        ASSERT_EQ(view.RewardPanels.size(), 1U);
        ASSERT_EQ(view.RewardPanels[0].RewardElementViewDataList.size(), 1U);
        const MultiContentPromotionRewardElementViewData& element =
            view.RewardPanels[0].RewardElementViewDataList[0];
        EXPECT_EQ(element.Icon, c.icon);
        EXPECT_EQ(element.Amount, c.amount);
        EXPECT_EQ(element.TimePotionInfoText, c.time);
    }
    // The expected potion time above comes from a helper, so an empty text on both sides would
    // pass there. This makes sure that the known slot yields a real text.
    EXPECT_FALSE(GameMultiContentPromotionPopupController::GetTimePotionInfoText(potion, sources).empty());

    // Four contents, the second bought: the first three in order, each with its price and state.
    MultiContentPromotionData record = MultiPopupOffer(4);
    record.CurrentContentData[1].IsPurchased = true;
    // Drops anything logged so far, so that the warning found at the end belongs to the
    // four-content call.
    log_.Clear();
    const MultiContentPromotionViewData view =
        GameMultiContentPromotionPopupController::CreateViewModel(record, sources);
    // The view model carries the string keys, not translated text.
    EXPECT_EQ(view.TitleText, "promo_title_multi_offer");
    EXPECT_EQ(view.DescriptionText, "promo_description_multi_offer");
    ASSERT_EQ(view.RewardPanels.size(), 3U);
    EXPECT_EQ(view.RewardPanels[0].ContentId, "pack_0");
    EXPECT_EQ(view.RewardPanels[2].ContentId, "pack_2");
    EXPECT_EQ(view.RewardPanels[0].PriceText, "$0");
    EXPECT_EQ(view.RewardPanels[2].PriceText, "$2");
    EXPECT_EQ((std::vector<bool>{view.RewardPanels[0].IsPurchased, view.RewardPanels[1].IsPurchased,
                                 view.RewardPanels[2].IsPurchased}),
              (std::vector<bool>{false, true, false}));
    // The second pack's gems, chest and potion. Being bought does not take the rewards off its
    // panel.
    EXPECT_EQ(view.RewardPanels[1].RewardElementViewDataList.size(), 3U);
    // The fourth pack is left out of the panels, and the log says so.
    EXPECT_TRUE(log_.Contains("the popup shows the first 3", platform::log::LogLevel::Warning));
}

// More or fewer contents than panels, more or fewer rewards than item views: what there is shows in
// the first ones, the rest are hidden, never stale.
TEST_F(MultiContentPromotionPopupTest, PanelsAndItemsFollowTheNumberOfContentsAndRewards) {
    // The mismatch warning is expected for fewer contents than panels only. Four contents are cut
    // to three when the view model is made, so the panels then match and nothing is logged about
    // them.
    struct Case {
        std::size_t contents;
        std::vector<bool> shown;
        bool mismatchLogged;
    };
    const std::vector<Case> cases = {
        {1, {true, false, false}, true},
        {2, {true, true, false}, true},
        {3, {true, true, true}, false},
        {4, {true, true, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.contents) + " contents");
        // Each case checks for the presence or absence of a warning, so messages from the case
        // before must not remain.
        log_.Clear();
        Controller(MultiPopupOffer(c.contents));
        MultiContentPromotionPopupProvider* popup = Show();
        ASSERT_NE(popup, nullptr);
        for (std::size_t index = 0; index < c.shown.size(); ++index) {
            EXPECT_EQ(Active(*popup, "Content" + std::to_string(index)), c.shown[index]) << "panel " << index;
        }
        EXPECT_EQ(log_.Contains("Mismatch between RewardPanels data and contentPanels count",
                                platform::log::LogLevel::Warning),
                  c.mismatchLogged);
        // The panel has to know its own content id, since a purchase is started and marked by that
        // id.
        EXPECT_EQ(popup->Panel(0)->ContentId(), "pack_0");
        // The first pack holds one reward: the other three item views are hidden.
        EXPECT_TRUE(Active(*popup, "Content0/Rewards/Reward0"));
        EXPECT_FALSE(Active(*popup, "Content0/Rewards/Reward1"));
        EXPECT_FALSE(Active(*popup, "Content0/Rewards/Reward3"));
        CloseAll();
    }

    // Six rewards in four item views: the first four show.
    MultiContentPromotionData record = MultiPopupOffer(3);
    record.CurrentContentData[0].Items.clear();
    // The amounts 1 to 6 double as positions. The fourth view showing "x4" proves that the order
    // is kept and that 5 and 6 are the ones left out.
    for (std::int64_t amount = 1; amount <= 6; ++amount) {
        record.CurrentContentData[0].Items.push_back(MultiPopupReward(UniversalRewardType::Gem, amount));
    }
    Controller(std::move(record));
    MultiContentPromotionPopupProvider* popup = Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Active(*popup, "Content0/Rewards/Reward3"));
    EXPECT_EQ(TextOf(*popup, "Content0/Rewards/Reward3/Amount"), "x4");
    // The time text only under the time potion of the middle pack.
    EXPECT_FALSE(Active(*popup, "Content1/Rewards/Reward0/TimePotion"));
    // The middle pack's items are gems, chest and potion in that order, so the potion is in the
    // view with index 2.
    EXPECT_TRUE(Active(*popup, "Content1/Rewards/Reward2/TimePotion"));
    EXPECT_EQ(TextOf(*popup, "Content1/Rewards/Reward2/TimePotion"),
              tobrins::common::UILocale::GetAliquotTimeWithWords(3 * 3600, 1));
    CloseAll();
}

// A buy click starts that content's store purchase; the bought content's panel shows it bought and
// the others keep their buy buttons; the last purchase ends the offer, which closes the popup.
TEST_F(MultiContentPromotionPopupTest, BuyingContentsMarksTheirPanelsAndTheLastOneClosesThePopup) {
    PromotionMultiContentController& offer = Controller(MultiPopupOffer(3));
    MultiContentPromotionPopupProvider* popup = Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(*popup, "Content1/BuyButton/Label"), "$1");
    ASSERT_TRUE(Press(*popup, "Content1/BuyButton"));
    // The click has produced one purchase request for the pressed panel's content and nothing
    // else. The loop below checks that no panel is marked as bought on the click alone.
    EXPECT_EQ(purchases_, (std::vector<std::string>{"multi/pack_1/store.pack_1"}));
    for (int index = 0; index < 3; ++index) {
        const std::string panel = "Content" + std::to_string(index);
        EXPECT_TRUE(Active(*popup, panel + "/BuyButton")) << panel;
        EXPECT_FALSE(Active(*popup, panel + "/ClaimedText")) << panel;
        EXPECT_FALSE(Active(*popup, panel + "/Shade")) << panel;
    }

    // Plays the part of the store confirming the purchase. The panel is checked straight away,
    // without running animations, so the open popup has to update during this call.
    ASSERT_TRUE(offer.DeliverPurchase("multi", "pack_1"));
    EXPECT_FALSE(Active(*popup, "Content1/BuyButton"));
    EXPECT_TRUE(Active(*popup, "Content1/ClaimedText"));
    EXPECT_TRUE(Active(*popup, "Content1/Shade"));
    EXPECT_TRUE(Active(*popup, "Content0/BuyButton"));
    EXPECT_TRUE(Active(*popup, "Content2/BuyButton"));
    EXPECT_FALSE(Active(*popup, "Content2/Shade"));
    // Three reward entries came with the middle pack.
    EXPECT_EQ(paid_, 3U);

    // Packs are delivered in the order 1, 0, 2. With two of three bought the popup must still be
    // open, and only the third delivery ends the offer.
    ASSERT_TRUE(offer.DeliverPurchase("multi", "pack_0"));
    FinishAnimations();
    EXPECT_TRUE(popups_.IsPopupOpenedOfType<MultiContentPromotionPopupProvider>());
    ASSERT_TRUE(offer.DeliverPurchase("multi", "pack_2"));
    FinishAnimations();
    EXPECT_FALSE(offer.IsPromotionActive());
    EXPECT_FALSE(popups_.IsPopupOpenedOfType<MultiContentPromotionPopupProvider>());
    // The middle pack's 3 plus 1 for each of the other two.
    EXPECT_EQ(paid_, 5U);
}

// The offer's time running out closes the open popup; a popup that opens after the end closes
// again at once, with nothing left to buy.
TEST_F(MultiContentPromotionPopupTest, TheEndOfTheOfferClosesThePopup) {
    PromotionMultiContentController& offer = Controller(MultiPopupOffer(2));
    ASSERT_NE(Show(), nullptr);
    // One second before the end. Changing now_ alone is not enough, so each step also sends a tick
    // through seconds_ for the controller to look at the time again.
    now_ = kMultiNow + 3599;
    seconds_.OnNext();
    FinishAnimations();
    EXPECT_TRUE(popups_.IsPopupOpenedOfType<MultiContentPromotionPopupProvider>());
    // Now equal to the end timestamp: the offer is over at that very second, not one later.
    now_ = kMultiNow + 3600;
    seconds_.OnNext();
    FinishAnimations();
    EXPECT_FALSE(offer.IsPromotionActive());
    EXPECT_FALSE(popups_.IsPopupOpenedOfType<MultiContentPromotionPopupProvider>());
    popupController_.reset();

    // Opens a new popup on the controller whose offer has already ended. The returned pointer is
    // ignored because the popup may be gone by the time the call returns.
    Show();
    FinishAnimations();
    EXPECT_FALSE(popups_.IsPopupOpenedOfType<MultiContentPromotionPopupProvider>());
    EXPECT_TRUE(purchases_.empty());
}

// Closing by hand asks first only when the offer wants it, and closes only on a yes.
TEST_F(MultiContentPromotionPopupTest, ClosingAsksOnlyWhenTheOfferWantsIt) {
    Controller(MultiPopupOffer(2, false));
    MultiContentPromotionPopupProvider* popup = Show();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->CloseButton()->Press());
    FinishAnimations();
    EXPECT_FALSE(popups_.IsPopupOpenedOfType<MultiContentPromotionPopupProvider>());
    EXPECT_FALSE(popups_.IsPopupOpenedOfType<commonpopups::ConfirmationPopupProvider>());
    // Released before the next Controller() call, which destroys the promotion controller it was
    // built on.
    popupController_.reset();

    Controller(MultiPopupOffer(2, true));
    popup = Show();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->CloseButton()->Press());
    FinishAnimations();
    // With confirmation on, the close button opens a question over the offer instead of closing
    // it.
    commonpopups::ConfirmationPopupProvider* ask = nullptr;
    ASSERT_TRUE(popups_.TryGetPopupOfType(ask));
    // Declined: the offer stays.
    ask->Close();
    // Closing the question without choosing the right-hand button counts as a no, so the offer's
    // popup must still be there.
    FinishAnimations();
    EXPECT_TRUE(popups_.IsPopupOpenedOfType<MultiContentPromotionPopupProvider>());
    ASSERT_TRUE(popup->CloseButton()->Press());
    FinishAnimations();
    // The second press opens another question, so the pointer is fetched again; the earlier one
    // belonged to a question that has closed.
    ASSERT_TRUE(popups_.TryGetPopupOfType(ask));
    ASSERT_NE(ask->Right(), nullptr);
    // The right-hand button is the yes, and only this path closes the offer's popup.
    ASSERT_TRUE(ask->Right()->Button()->Press());
    FinishAnimations();
    EXPECT_FALSE(popups_.IsPopupOpenedOfType<MultiContentPromotionPopupProvider>());
}

// The view service opens the popup through the factory when an offer is announced, and no longer
// once it is disposed.
TEST_F(MultiContentPromotionPopupTest, TheViewServiceOpensThePopupWhenAnOfferStarts) {
    tobrins::promotions::test_support::ConfigBuilder builder(configs_);
    auto& row = builder.Add("multi");
    row.Type = tobrins::promotions::PromotionType::MultiPromotion;
    // The offer runs for 3600 seconds and may start again 60 seconds after that. The clock steps
    // at the end of the test use the same two numbers.
    row.TimerDuration = 3600;
    row.AfterHowManySecondsToRepeat = 60;
    builder.Apply();
    // The list names the packs of the promotion, and each id must also have an entry in
    // PromotionContent, which the loop below adds.
    configs_.PromotionsMultyContent.insert_or_assign("multi", std::vector<std::string>{"pack_a", "pack_b"});
    for (const std::string id : {"pack_a", "pack_b"}) {
        tobrins::promotions::PromotionContentConfigList content;
        content.ContentId = id;
        content.PriceType = tobrins::promotions::PriceType::Real;
        content.OfferId = "store." + id;
        config::ContentConfig line;
        line.RewardType = UniversalRewardType::Gem;
        line.Amount = "100";
        content.Content.push_back(line);
        configs_.PromotionContent.insert_or_assign(id, content);
    }
    // Starts from a default record, so the offer has to come from the configs when the trigger
    // fires. The configs must be filled in before this point.
    PromotionMultiContentController& offer = Controller({});
    MultiContentPromotionViewService service(offer, popups_);
    // Has to come before the trigger, so that the service is already listening when the offer
    // starts.
    service.Initialize();

    // The test does not call Show() here: the popup can come only from the service, by way of the
    // controller registered with the factory.
    triggers_.OnNext(tobrins::promotions::test_support::Pair(tobrins::common::PromotionTriggerType::Level));
    FinishAnimations();
    ASSERT_TRUE(offer.IsPromotionActive());
    MultiContentPromotionPopupProvider* popup = nullptr;
    ASSERT_TRUE(popups_.TryGetPopupOfType(popup));
    EXPECT_EQ(popup->Panel(1)->ContentId(), "pack_b");
    EXPECT_TRUE(Active(*popup, "Content1/BuyButton"));
    // Two packs fill two panels, and the third stays hidden.
    EXPECT_FALSE(Active(*popup, "Content2"));

    // Ended by time, and started again after its pause: the disposed service opens nothing.
    service.Dispose();
    // Reaches the end of the first run. The open popup still closes although the service is
    // disposed, so closing does not depend on the service.
    now_ += 3600;
    seconds_.OnNext();
    FinishAnimations();
    ASSERT_FALSE(popups_.IsPopupOpenedOfType<MultiContentPromotionPopupProvider>());
    // The pause of 60 seconds is now over, so the same trigger can start the offer a second time.
    now_ += 60;
    triggers_.OnNext(tobrins::promotions::test_support::Pair(tobrins::common::PromotionTriggerType::Level));
    FinishAnimations();
    // Shows that the offer really did start again. Without this check, the missing popup below
    // could just mean that there was nothing to announce.
    EXPECT_TRUE(offer.IsPromotionActive());
    EXPECT_FALSE(popups_.IsPopupOpenedOfType<MultiContentPromotionPopupProvider>());
}

}  // namespace
}  // namespace tobrins::ui::popup::promotions
