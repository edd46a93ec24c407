/*
 * Presses the buttons of the rare and legendary item popups and follows what comes of it:
 * resources spent, a level gained, and the animated level-up popup opened in place of the first.
 * The records, configs and upgrade services are the game's own, while the offer to buy crystals
 * and the shop window are doubles that note how they were called. A test first sets the player's
 * records, then opens a popup, since its buttons are chosen from those records, and then presses
 * and runs frames. Time passes only through those frames, so the moments of the animation can be
 * checked exactly.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AnrManager.h"
#include "balance/CardInfoProvider.h"
#include "balance/ItemsTestSupport.h"
#include "balance/LegendaryItemUpgradeService.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/RareItemUpgradeService.h"
#include "balance/RareItemsInfoProvider.h"
#include "common/UILocale.h"
#include "config/CardConfig.h"
#include "config/UIUnlockConfigs.h"
#include "events/EventsService.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/AnimatorManager.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "startup/roots/PopupViewTemplates.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalConfigSet.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/MetaViewsFixture.h"
#include "ui/common/ActionButtonProvider.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/buyabsent/IBuyAbsentResourcesPopupController.h"
#include "ui/popup/cardupgrade/LegendaryItemUpgradePopupController.h"
#include "ui/popup/cardupgrade/LegendaryItemUpgradePopupProvider.h"
#include "ui/popup/cardupgrade/RareItemUpgradePopupController.h"
#include "ui/popup/cardupgrade/RareItemUpgradePopupProvider.h"
#include "ui/popup/cardupgrade/UpgradeAnimatedPopupController.h"
#include "ui/popup/cardupgrade/UpgradeAnimatedPopupProvider.h"
#include "ui/popup/cardupgrade/UpgradeAnimationController.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/portrait/PortraitProvider.h"
#include "ui/window/shop/ShopWindowController.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::ui::popup::cardupgrade {
namespace {

using balance::LegendaryItemUpgradeService;
using balance::RareItemUpgradeService;

using platform::numeric::BigInteger;
using tobrins::common::LegendaryItemType;
using tobrins::common::RareItemType;

// Runs the animators every frame, as the game's frame does.
class ItemPopupsTestAnimators final : public platform::engine::Behaviour {
protected:
    // Ticks whichever manager is current, so the fixture sets one before adding this component and
    // takes it away only after the scene has shut down.
    void Update() override { platform::engine::animation::AnimatorManager::Current().Tick(); }
};

// Stands in for the offer to buy missing crystals. Each request is noted and then left hanging
// until the test resolves answer, which makes it possible to tap again while the offer is still
// up.
class ItemPopupsTestBuy final : public buyabsent::IBuyAbsentResourcesPopupController {
public:
    platform::task::Task<bool> ShowForRareItem(RareItemType type) override {
        asked.push_back(type);
        // A source can be resolved only once, so each request gets a new one. Until the first
        // request the optional is empty and must not be dereferenced.
        answer.emplace();
        co_return co_await answer->Task();
    }
    std::vector<RareItemType> asked;
    std::optional<platform::task::TaskCompletionSource<bool>> answer;
};

// Notes its calls in a list owned by the fixture, because the factory makes a new shop for each
// request and the list has to outlive them.
class ItemPopupsTestShop final : public window::shop::ShopWindowController {
public:
    explicit ItemPopupsTestShop(std::vector<std::string>& calls, bool fails) : calls_(calls), fails_(fails) {}
    platform::task::Task<> Show(window::WindowSource source, platform::engine::GameObject*) override {
        // Noted before the throw, so a shop that fails to open still leaves its line in the list.
        calls_.push_back("show " + std::to_string(static_cast<int>(source)));
        if (fails_) {
            throw std::runtime_error("no shop window");
        }
        co_return;
    }
    void ScrollToType(tobrins::shop::ShopCategoryType type) override {
        calls_.push_back("scroll " + std::to_string(static_cast<int>(type)));
    }

private:
    std::vector<std::string>& calls_;
    bool fails_;
};

// The player's records (never saved) with the rare ObstacleReward (to level 1 for 10 scrolls and
// 100 crystals paying 5 magic points, to level 2, the top, for 20 and 200 paying 6), the legendary
// GeneratorSpeed (to level 1, the top, for 30 mystery pages paying 7) and the magical card "wizard",
// over the popup manager with the level-up and the item popups.
class ItemUpgradePopupsTest : public testsupport::MetaViewsTest {
protected:
    ItemUpgradePopupsTest() {
        // The save directory is a static setting that outlasts the fixture; the destructor puts it
        // back.
        userdata::UserDataSaver::SetSaveDirectoryForTests(directory_.Path());
        tobrins::events::EventsService::SetCurrentEventId("Main");
        InitTable(std::string(kMetaTable) +
                      "CardLevelText;Level {0}\n"
                      "UpgradePopup_Level;{0}\n"
                      "CardUpgradeProvider_Upgrade;Upgrade\n"
                      "CardUpgradeProvider_GoToStore;To the store\n"
                      "CardUpgradeWindowBase_incomeValueFormat;{0} -> {1}\n"
                      "CardUpgradeWindowBase_incomeValueFormatWithoutArrow;{0}\n",
                  "en");
        state::GlobalConfigSet set;
        config::RareItemConfig rare;
        rare.Type = RareItemType::ObstacleReward;
        rare.RandomScrollFormula = "weight";
        // The row index is the level, and a row holds the price of reaching it and the reward for
        // it. An item at level 1 with 20 scrolls and 200 crystals pays by row 2 and earns 6. Row 0
        // is the item not found yet, and with no row 3 level 2 is the top.
        rare.Levels = {{0, 0, 0, 0.0f, 0}, {10, 100, 5, 0.1f, 2}, {20, 200, 6, 0.2f, 3}};
        set.RareItemsConfig->insert_or_assign(rare.Type, std::move(rare));
        config::LegendaryItemConfig legendary;
        legendary.Type = LegendaryItemType::GeneratorSpeed;
        // Two rows only, so a single upgrade for 30 pages takes the item from level 0 to its top.
        legendary.Levels = {{0, 0, 0.0f, 0}, {30, 7, 0.5f, 1}};
        set.LegendaryItemsConfig->insert_or_assign(legendary.Type, std::move(legendary));
        globalConfigs_.ReplaceConfigs(std::move(set));
        config::CardConfig wizard;
        wizard.Id = "wizard";
        wizard.Rarity = tobrins::common::RarityType::Magical;
        wizard.Parameters = {1.5f, 2.5f};
        configs_.Cards.Cards.push_back(wizard);
        // Unlocking leaves the card at level 0, which the test of a card's first level starts
        // from.
        mode_.Resource().ReadWrite().Cards.TryUnlockCard("wizard");

        startup::PopupViewTemplates::Register(templates_);
        Table<UpgradeAnimatedPopupProvider>();
        Table<RareItemUpgradePopupProvider>();
        Table<LegendaryItemUpgradePopupProvider>();
        platform::engine::animation::AnimatorManager::SetCurrent(&animators_);
        scenes_->PersistentScene().CreateGameObject("Animators").AddComponent<ItemPopupsTestAnimators>();
        // The factory calls these lambdas when a controller is asked for, so they may use members
        // of the fixture freely. This one makes a new controller for each request.
        popupFactory_.Register<UpgradeAnimatedPopupController>([this] {
            return std::make_shared<UpgradeAnimatedPopupController>(popups_, cards_, rareItems_,
                                                                    legendaryItems_);
        });
        // Hands out the one shared double, so the test can read the requests and answer them
        // through buy_.
        popupFactory_.Register<buyabsent::IBuyAbsentResourcesPopupController>([this] { return buy_; });
        popupFactory_.Register<RareItemUpgradePopupController>([this] { return RareController(); });
    }
    // The order matters. Popups close while the scene still exists, the scene then stops the
    // component that ticks the animators, and only after that is the current manager cleared. The
    // static pointer must not outlive animators_, which is a member of this fixture.
    ~ItemUpgradePopupsTest() override {
        popups_.Dispose();
        scenes_->Shutdown();
        platform::engine::animation::AnimatorManager::SetCurrent(nullptr);
        userdata::UserDataSaver::SetSaveDirectoryForTests({});
    }

    std::shared_ptr<RareItemUpgradePopupController> RareController() {
        return std::make_shared<RareItemUpgradePopupController>(popups_, rareItems_, windows_, uiUnlock_,
                                                                rare_);
    }
    // Until this is called the window factory knows no shop, and the popup of an item not found
    // hides its store button. A later call replaces the earlier registration, which is how one
    // test moves from a failing shop to a working one. The flag is captured by value because the
    // lambda runs after this function has returned.
    void WithShop(bool fails = false) {
        windowFactory_.Register<window::shop::ShopWindowController>(
            [this, fails] { return std::make_shared<ItemPopupsTestShop>(shopCalls_, fails); });
    }

    userdata::GlobalResourcesData& Resources() { return global_.GlobalResources().ReadWrite(); }
    // Sets the amounts instead of adding to them, so a case does not depend on what the one before
    // it left or spent.
    void HoldRare(std::int32_t level, std::int64_t scrolls, std::int64_t crystals) {
        userdata::RareItemResource& item = Resources().RareItems.GetItemSafe(RareItemType::ObstacleReward);
        item.Level = level;
        item.SetValue(BigInteger(scrolls));
        Resources().Crystals.SetValue(BigInteger(crystals));
    }
    std::int32_t RareLevel() {
        return Resources().RareItems.GetItemSafe(RareItemType::ObstacleReward).Level.Get();
    }

    // A tap on the item in the magic-level window: the caller drops the controller at once.
    RareItemUpgradePopupProvider* OpenRare() {
        // The temporary pointer is gone at the end of this statement, so the controller has to
        // stay alive by itself for as long as the popup's buttons need it.
        RareController()->ShowForRareItem(RareItemType::ObstacleReward).Forget();
        FinishAnimations();
        return OpenOf<RareItemUpgradePopupProvider>();
    }
    LegendaryItemUpgradePopupProvider* OpenLegendary() {
        // Held by a shared pointer and dropped at once, just as the rare controller is.
        std::make_shared<LegendaryItemUpgradePopupController>(popups_, legendaryItems_, legendary_)
            ->ShowForLegendaryItem(LegendaryItemType::GeneratorSpeed)
            .Forget();
        FinishAnimations();
        return OpenOf<LegendaryItemUpgradePopupProvider>();
    }
    // Gives null for a popup that is closing as well as for one that never opened. That is why a
    // popup can read as gone one frame after a press, before its closing animation has ended.
    template <typename View>
    View* OpenOf() {
        View* popup = nullptr;
        return popups_.TryGetPopupOfType(popup) && !popup->IsClosing() ? popup : nullptr;
    }
    // Looks at the whole chain of parents, so an active object under a hidden root counts as not
    // shown.
    static bool Shown(platform::engine::GameObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    }
    // False means there was no button or the button refused the press. True says only that the
    // press was accepted, not that anything came of it.
    static bool Pressed(common::ActionButtonProvider* button) {
        return button != nullptr && button->Button() != nullptr && button->Button()->Press();
    }
    // Counts 60 frames to a second and drops any fraction of a frame: 1.5 gives 90 frames and 0.3
    // gives 18.
    void Seconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0)); }

    // The members below refer to ones above them, so the order of declaration is also the order
    // they must be built in. The directory comes first and therefore goes last, after the saver
    // that may use it.
    platform::device::test_support::TemporaryDirectory directory_;
    analytics::AnrManager anr_;
    userdata::UserDataSaver saver_{anr_};
    state::SpecificConfigContainer configs_;
    state::GlobalConfigContainer globalConfigs_;
    state::GlobalUserDataContainer global_{saver_, "1.0.0"};
    state::UserDataContainer mode_{configs_, saver_, global_, globalConfigs_};
    balance::test_support::GlobalItems items_{global_};
    balance::CardInfoProvider cards_{mode_.Resource(), global_, configs_.Cards, configs_.CardsUpgradeCosts,
                                     configs_.CardsUpgradeRewards};
    balance::RareItemsInfoProvider rareItems_{items_, globalConfigs_, global_, global_.GlobalResources()};
    balance::LegendaryItemsInfoProvider legendaryItems_{items_, global_, globalConfigs_, configs_.Parameters};
    // The same container fills all three of the last places, so what an upgrade spends and what it
    // earns both land in the records that Resources() reads.
    RareItemUpgradeService rare_{rareItems_, global_, global_, global_};
    LegendaryItemUpgradeService legendary_{legendaryItems_, global_, global_, global_};
    platform::engine::animation::AnimatorManager animators_;
    // The shop has a default rule, which together with the fixed answers below leaves it unlocked;
    // otherwise the store button would stay hidden even with a shop registered.
    config::UIUnlockConfigs unlockRules_{{config::UIButtons::Shop, config::UIUnlockConfig{}}};
    // A lambda called on the spot, so the sources can be filled in by name inside a member
    // initializer. The rules are read through this, which needs unlockRules_ to be declared above.
    common::UIUnlockService uiUnlock_{[this] {
        common::UIUnlockService::Sources sources;
        sources.rules = [this] { return &unlockRules_; };
        sources.isMainMode = [] { return true; };
        sources.mainLevel = [] { return 1; };
        sources.isTutorialActive = [] { return false; };
        sources.tutorialProgress = [] { return common::UIUnlockService::ReachedSteps{}; };
        sources.isPiggyBankUnlocked = [] { return false; };
        return sources;
    }()};
    PopupControllerFactory popupFactory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            popupFactory_};
    window::WindowControllerFactory windowFactory_;
    // Gives an empty template for any window; the shop double never builds a view, so none is
    // needed.
    window::WindowController windows_{
        roots_, blocker_, [](std::string_view) { return platform::engine::ViewTemplate(); }, windowFactory_};
    std::shared_ptr<ItemPopupsTestBuy> buy_ = std::make_shared<ItemPopupsTestBuy>();
    std::vector<std::string> shopCalls_;
};

// Which buttons a rare item's popup offers, by what its next upgrade lacks.
TEST_F(ItemUpgradePopupsTest, TheRareItemsButtonsFollowWhatItsUpgradeLacks) {
    // Needed for the "not found yet" case, whose store button appears only when there is a shop to
    // open.
    WithShop();
    struct Case {
        const char* name;
        std::int32_t level;
        std::int64_t scrolls;
        std::int64_t crystals;
        bool action, buy, inactive, store, maxLabel, requirements;
        const char* headerDescription;
    };
    // The amounts sit at the edges of the price of level 2, which is 20 scrolls and 200 crystals.
    // Exactly that much allows the upgrade, and 50 crystals too few brings the offer to buy them.
    // One scroll too few leaves the inactive button even with 500 crystals, since crystals cannot
    // stand in for scrolls. In each case just one of the four buttons and the max label is shown.
    const std::vector<Case> cases{
        {"everything there", 1, 20, 200, true, false, false, false, false, true, "CardLevelText"},
        {"only crystals missing", 1, 20, 150, false, true, false, false, false, true, "CardLevelText"},
        {"scrolls missing", 1, 19, 500, false, false, true, false, false, true, "CardLevelText"},
        {"not found yet", 0, 0, 0, false, false, false, true, false, false, "CardNotFoundText"},
        {"at the top level", 2, 50, 500, false, false, false, false, true, false, "CardLevelText"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        HoldRare(test.level, test.scrolls, test.crystals);
        RareItemUpgradePopupProvider* popup = OpenRare();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Shown(&popup->ActionButton()->Owner()), test.action);
        EXPECT_EQ(Shown(&popup->BuyAbsentResourcesButton()->Owner()), test.buy);
        EXPECT_EQ(Shown(&popup->InactiveUpgradeButton()->Owner()), test.inactive);
        EXPECT_EQ(Shown(&popup->StoreButton()->Owner()), test.store);
        EXPECT_EQ(Shown(popup->MaxLevelLabel()), test.maxLabel);
        const ItemUpgradePopupProvider::ViewData data =
            RareController()->CreateViewData(RareItemType::ObstacleReward);
        EXPECT_EQ(data.Requirement.IsVisible, test.requirements);
        EXPECT_EQ(data.HeaderDescriptionToken, test.headerDescription);
        // Only level 1 has both an item found and a further row to earn from; level 0 and the top
        // level show no reward.
        EXPECT_EQ(data.Parameter.IsRewardVisible, test.level == 1);
        // Closed fully before the next case, so that the next lookup finds the popup opened for
        // it.
        popup->Close();
        FinishAnimations();
    }
    // The loop shows a store button but never presses it, and showing it alone must not open the
    // shop.
    EXPECT_TRUE(shopCalls_.empty());
}

TEST_F(ItemUpgradePopupsTest, AnUpgradeClosesThePopupAndAnimatesFromTheValuesBeforeIt) {
    HoldRare(1, 20, 200);
    RareItemUpgradePopupProvider* popup = OpenRare();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Pressed(popup->ActionButton()));
    // Read before any frame has run: the press itself raises the level and takes the crystals, 200
    // - 200 = 0.
    EXPECT_EQ(RareLevel(), 2);
    EXPECT_EQ(Resources().Crystals.Value(), BigInteger(0));
    RunFrames(1);
    EXPECT_EQ(OpenOf<RareItemUpgradePopupProvider>(), nullptr);
    UpgradeAnimatedPopupProvider* animated = OpenOf<UpgradeAnimatedPopupProvider>();
    ASSERT_NE(animated, nullptr);
    EXPECT_EQ(animated->PreviousLevel()->LocalizedValue(), "1");
    EXPECT_EQ(animated->NewLevel()->LocalizedValue(), "2");
    EXPECT_TRUE(Shown(&animated->RareItemView()->Owner()));
    EXPECT_FALSE(Shown(&animated->CardView()->Owner()));
    // The level is already 2 in the records, but the item's view keeps the values from before the
    // upgrade until the animation switches them.
    EXPECT_EQ(TextOf(animated->RareItemView()->Owner(), "Root/Level"), "Lv. 1");
    // The row reached pays 6 magic points.
    EXPECT_TRUE(Shown(animated->RewardRoot()));
    EXPECT_EQ(animated->Reward()->GetText(), "<sprite name=core_icon_resource_crystall>6");

    // With the frame run above, this reaches frame 91 after the press, where the old data still
    // shows. The next 18 frames bring the switch by frame 109, with closing still refused, and 60
    // more take it to frame 169, where closing is allowed.
    Seconds(1.5);
    EXPECT_FALSE(animated->ShowsNewData());
    EXPECT_FALSE(animated->CloseButton()->Press()) << "no closing before the animation lets it";
    Seconds(0.3);
    EXPECT_TRUE(animated->ShowsNewData());
    EXPECT_EQ(TextOf(animated->RareItemView()->Owner(), "Root/Level"), "Lv. 2");
    EXPECT_FALSE(animated->CloseButton()->Press());
    Seconds(1.0);
    EXPECT_TRUE(animated->CloseButton()->Press());
    FinishAnimations();
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
}

TEST_F(ItemUpgradePopupsTest, BuyingTheMissingCrystalsIsAskedOnceAndReopensThePopupUpgradable) {
    HoldRare(1, 20, 150);
    RareItemUpgradePopupProvider* popup = OpenRare();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Pressed(popup->BuyAbsentResourcesButton()));
    EXPECT_TRUE(Pressed(popup->BuyAbsentResourcesButton()));  // a second tap while the offer is up
    // The second press was accepted by the button but led to no second request, because the first
    // was still waiting for its answer.
    EXPECT_EQ(buy_->asked.size(), 1u);

    // Declined: nothing changes and the popup takes the next tap.
    buy_->answer->TrySetResult(false);
    RunFrames(1);
    // The same address: declining leaves the popup as it was and does not open it anew.
    EXPECT_EQ(OpenOf<RareItemUpgradePopupProvider>(), popup);
    EXPECT_EQ(RareLevel(), 1);
    ASSERT_TRUE(Pressed(popup->BuyAbsentResourcesButton()));
    EXPECT_EQ(buy_->asked.size(), 2u);

    // Bought: the popup opens again with the upgrade available.
    Resources().Crystals.SetValue(BigInteger(200));
    // The double buys nothing, so the crystals were set before this answer. In the other order the
    // popup could open again while the records still held 150.
    buy_->answer->TrySetResult(true);
    FinishAnimations();
    RareItemUpgradePopupProvider* reopened = OpenOf<RareItemUpgradePopupProvider>();
    ASSERT_NE(reopened, nullptr);
    // A different popup object from before, and the only one open, so the old one was replaced and
    // not covered.
    EXPECT_NE(reopened, popup);
    EXPECT_EQ(popups_.OpenedPopups().size(), 1u);
    EXPECT_TRUE(Shown(&reopened->ActionButton()->Owner()));
    // Buying the crystals does not spend them on the upgrade; that still takes a press from the
    // player.
    EXPECT_EQ(RareLevel(), 1);
}

TEST_F(ItemUpgradePopupsTest, ANotFoundItemSendsThePlayerToTheShopsChestsOnlyWhenTheShopOpens) {
    HoldRare(0, 0, 0);
    // No shop in the game: no store button to press.
    RareItemUpgradePopupProvider* popup = OpenRare();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(&popup->StoreButton()->Owner()));
    popup->Close();
    FinishAnimations();

    WithShop(/*fails=*/true);
    popup = OpenRare();
    ASSERT_TRUE(Pressed(popup->StoreButton()));
    FinishAnimations();
    // The failure is logged and the player keeps the popup, free to press again.
    EXPECT_EQ(OpenOf<RareItemUpgradePopupProvider>(), popup) << "a shop that failed leaves the popup";
    EXPECT_TRUE(log_.Contains("no shop window", platform::log::LogLevel::Error));
    popup->Close();
    FinishAnimations();

    // The failing shop left a "show" line before it threw; without this the exact comparison below
    // would see it too.
    shopCalls_.clear();
    WithShop();
    popup = OpenRare();
    ASSERT_TRUE(Pressed(popup->StoreButton()));
    FinishAnimations();
    // Both the calls and their order count: the window is shown first and scrolled after. The
    // numbers are enum values cast to int, so renumbering either enum changes these strings.
    EXPECT_EQ(shopCalls_, (std::vector<std::string>{"show 7", "scroll 4"}));
    EXPECT_EQ(OpenOf<RareItemUpgradePopupProvider>(), nullptr);
}

TEST_F(ItemUpgradePopupsTest, ALegendaryItemUpgradesWithItsPagesAndShowsNoRequirementsAtTheTop) {
    Resources().LegendaryItems.GetItemSafe(LegendaryItemType::GeneratorSpeed).Level = 0;
    // One page short of the 30 needed. The popup shows its inactive button, as it does for a rare
    // item that lacks scrolls.
    Resources().MysteryPages.SetValue(BigInteger(29));
    LegendaryItemUpgradePopupProvider* popup = OpenLegendary();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(&popup->ActionButton()->Owner()));
    EXPECT_TRUE(Shown(&popup->InactiveUpgradeButton()->Owner()));
    popup->Close();
    FinishAnimations();

    Resources().MysteryPages.SetValue(BigInteger(31));
    popup = OpenLegendary();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Pressed(popup->ActionButton()));
    // Pressed again with no frame in between, so the popup must refuse from the moment the first
    // press is handled and not from the end of its closing animation.
    EXPECT_FALSE(Pressed(popup->ActionButton())) << "a closing popup takes no second upgrade";
    EXPECT_EQ(Resources().LegendaryItems.GetItemSafe(LegendaryItemType::GeneratorSpeed).Level.Get(), 1);
    // 31 - 30 = 1, so the price was taken once.
    EXPECT_EQ(Resources().MysteryPages.Value(), BigInteger(1));
    RunFrames(1);
    UpgradeAnimatedPopupProvider* animated = OpenOf<UpgradeAnimatedPopupProvider>();
    ASSERT_NE(animated, nullptr);
    EXPECT_TRUE(Shown(&animated->LegendaryItemView()->Owner()));
    EXPECT_EQ(animated->Reward()->GetText(), "<sprite name=core_icon_resource_crystall>7");
    // 180 frames, well past the point where the animation allows closing.
    Seconds(3.0);
    ASSERT_TRUE(animated->CloseButton()->Press());
    FinishAnimations();

    // At the top: the max label, no requirements and no reward to earn.
    popup = OpenLegendary();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->MaxLevelLabel()));
    EXPECT_FALSE(Shown(&popup->ActionButton()->Owner()));
    EXPECT_FALSE(Shown(&popup->InactiveUpgradeButton()->Owner()));
    // Only the view data is wanted here and nothing is opened, so a temporary controller is
    // enough.
    const ItemUpgradePopupProvider::ViewData data =
        LegendaryItemUpgradePopupController(popups_, legendaryItems_, legendary_)
            .CreateViewData(LegendaryItemType::GeneratorSpeed);
    EXPECT_FALSE(data.Requirement.IsVisible);
    EXPECT_FALSE(data.Parameter.IsRewardVisible);
}

TEST_F(ItemUpgradePopupsTest, AMagicalCardsFirstLevelShowsNoPreviousLevelAndAZeroRewardNoRewardLine) {
    // Taken before the level changes, as the popup compares this snapshot with what the provider
    // says when the model is built.
    const balance::CardViewModel before = cards_.GetCardViewModel("wizard");
    ASSERT_EQ(before.Level, 0);
    // The level is written straight into the record, without the upgrade service, so no price is
    // taken and no reward paid.
    mode_.Resource().ReadWrite().Cards.GetItemSafe("wizard").Level = 1;
    UpgradeAnimatedPopupController controller(popups_, cards_, rareItems_, legendaryItems_);
    const UpgradeAnimatedPopupProvider::ViewModel model = controller.CardViewModel(before);
    // The card was at level 0 in the snapshot, and there is no earlier level worth showing beside
    // the first.
    EXPECT_TRUE(model.PreviousLevelHidden);
    EXPECT_EQ(model.NewParameter, cards_.GetCardParameterInfo("wizard").Current);
    // Without this the comparison above would also pass with both texts empty.
    EXPECT_FALSE(model.NewParameter.empty());
    EXPECT_EQ(model.ParameterNameToken, "card_parameter_wizard");

    controller.ShowCard(before).Forget();
    UpgradeAnimatedPopupProvider* animated = OpenOf<UpgradeAnimatedPopupProvider>();
    ASSERT_NE(animated, nullptr);
    EXPECT_TRUE(Shown(&animated->CardView()->Owner()));
    EXPECT_FALSE(Shown(animated->PreviousLevelHeaderRoot()));
    EXPECT_FALSE(Shown(&animated->PreviousLevel()->Owner()));
    EXPECT_EQ(animated->NewLevelHeader()->TokenValue(), UpgradeAnimatedPopupProvider::LevelWithoutArrowToken);
    // The line holds the new value alone, with no old value and arrow in front of it.
    EXPECT_EQ(animated->ParameterValue()->LocalizedValue(), model.NewParameter);
    // The magic level is locked: the upgrade paid no crystals.
    EXPECT_FALSE(Shown(animated->RewardRoot()));
}

TEST_F(ItemUpgradePopupsTest, EachPlayingOfTheAnimationSwitchesOnceAndEnablesCloseOnce) {
    // The item already stands at level 2 and its current model also serves as the one from before.
    // Nothing is upgraded; the test only needs the animation to play.
    HoldRare(2, 0, 0);
    UpgradeAnimatedPopupController controller(popups_, cards_, rareItems_, legendaryItems_);
    controller
        .ShowRareItem(RareItemType::ObstacleReward, rareItems_.GetViewModel(RareItemType::ObstacleReward))
        .Forget();
    UpgradeAnimatedPopupProvider* animated = OpenOf<UpgradeAnimatedPopupProvider>();
    ASSERT_NE(animated, nullptr);
    // The first playing has already begun by now, but its events come more than a second in, so
    // none is missed. The counters are captured by reference and are declared ahead of the
    // subscriptions so as to outlive them.
    int changes = 0;
    int closeEnables = 0;
    platform::reactive::CompositeDisposable counting;
    counting.Add(animated->Animation()->ChangeDataStream().Subscribe([&changes] { ++changes; }));
    counting.Add(
        animated->Animation()->ActivateCloseButtonStream().Subscribe([&closeEnables] { ++closeEnables; }));
    // The first pass watches the playing that ShowRareItem began, and the second starts it again
    // in the same popup. The totals run on, so one event of each kind per playing means they equal
    // the pass number.
    for (int playing = 1; playing <= 2; ++playing) {
        SCOPED_TRACE(playing);
        if (playing == 2) {
            animated->StartAnimation();
            // Starting again has to take the close button away at once, although the first playing
            // had enabled it.
            EXPECT_FALSE(animated->CloseButton()->IsInteractable());
        }
        Seconds(3.5);
        EXPECT_EQ(changes, playing);
        EXPECT_EQ(closeEnables, playing);
        EXPECT_TRUE(animated->CloseButton()->IsInteractable());
    }

    // A model without a card or an item is refused, and its popup is not left open.
    controller.ShowPopup({}).Forget();
    FinishAnimations();
    // The one left is the popup from the playings above, which was never closed; the refused model
    // added none.
    EXPECT_EQ(popups_.OpenedPopups().size(), 1u);
    EXPECT_TRUE(log_.Contains("holds no card and no item", platform::log::LogLevel::Error));
}

}  // namespace
}  // namespace tobrins::ui::popup::cardupgrade
