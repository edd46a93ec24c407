/*
 * Tests the adventure's popup controllers together with the real popups they open, and fakes for
 * the shop, the map data, the rewards and the saved record. A test sets up the fakes, lets a
 * controller show its popup, finishes the animations, presses buttons and then reads the popup's
 * texts or what the fakes recorded. Animations have to be finished again after a press before a
 * popup counts as gone. Two parts do without a controller: the rule for which offers can be sold
 * and the bottom panel of the HUD.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdventureMapFakes.h"
#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureLogicManager.h"
#include "adventure/AdventurePremiumPassManager.h"
#include "adventure/AdventurePremiumPassesConfig.h"
#include "adventure/AdventureRewardsConfig.h"
#include "adventure/AdventureUtils.h"
#include "adventure/AdventureZoneConfigs.h"
#include "adventure/IAdventureConfigs.h"
#include "adventure/IAdventureMapSource.h"
#include "adventure/IAdventureProgressProvider.h"
#include "balance/IUniversalRewardFormulaInfo.h"
#include "common/UILocale.h"
#include "config/ParametersConfig.h"
#include "events/EventState.h"
#include "events/EventsService.h"
#include "meta/rewards/IUniversalRewardEvaluator.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "ui/MemoryRecordProxy.h"
#include "ui/WidgetsFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/adventure/AdventureCompassInfoPopupController.h"
#include "ui/popup/adventure/AdventureCompassInfoPopupProvider.h"
#include "ui/popup/adventure/AdventureIntoTutorialPopupController.h"
#include "ui/popup/adventure/AdventureIntroTutorialPopupProvider.h"
#include "ui/popup/adventure/AdventurePopupControllerFactory.h"
#include "ui/popup/adventure/AdventurePremiumPassInfoPopupController.h"
#include "ui/popup/adventure/AdventurePremiumPassInfoPopupProvider.h"
#include "ui/popup/adventure/AdventurePremiumPassPopupController.h"
#include "ui/popup/adventure/AdventurePremiumPassPopupProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/adventure/AdventureHudBottomPanel.h"
#include "ui/window/events/IEventPresentationWindowController.h"
#include "ui/window/events/IEventRatingWindowController.h"
#include "userdata/IAnrSupervisor.h"
#include "userdata/IMiscDataProvider.h"
#include "userdata/MiscData.h"
#include "userdata/ResourceGiverData.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::ui::popup::adventure {
namespace {

namespace adv = tobrins::adventure;
using adv::AdventurePremiumPassPopupViewData;
using adv::AdventurePremiumPassViewData;
using tobrins::common::EntityType;

// A pass of the zone with as many reward rows as asked.
AdventurePremiumPassViewData PassWith(std::string id, std::size_t rewards) {
    // The number of rewards doubles as the price, and the amounts rise in tens: two rewards give
    // "$2" with "10" and "20". Zero rewards makes a base pass.
    AdventurePremiumPassViewData pass{std::move(id), 2, "$" + std::to_string(rewards), {}};
    for (std::size_t i = 0; i < rewards; ++i) {
        pass.Rewards.push_back({"icon." + std::to_string(i), std::to_string(10 * (i + 1))});
    }
    return pass;
}

AdventurePremiumPassPopupViewData Offer(std::vector<AdventurePremiumPassViewData> passes) {
    // The title is a key of kPopupTable, where it reads "The fjords"; the popup tests look for
    // that text.
    return AdventurePremiumPassPopupViewData{"Zone_Vikings", "ticket.vikings", std::move(passes)};
}

// An offer and whether the pass popup may sell it; the name goes into the failure trace.
struct SellableCase {
    const char* name;
    AdventurePremiumPassPopupViewData data;
    bool sellable;
};

// Sellable means exactly two passes, one without rewards and one with two, in either order. Two of
// the same kind, a third pass or an extended pass with a single reward spoil the offer, as does
// the empty default.
TEST(AdventurePremiumPassPopupRule, SellableOnlyWithOneBaseAndOneExtendedPass) {
    const SellableCase cases[] = {
        {"base and extended", Offer({PassWith("base", 0), PassWith("extended", 2)}), true},
        {"extended first", Offer({PassWith("extended", 2), PassWith("base", 0)}), true},
        {"two extended", Offer({PassWith("a", 2), PassWith("b", 2)}), false},
        {"two base", Offer({PassWith("a", 0), PassWith("b", 0)}), false},
        {"three passes", Offer({PassWith("base", 0), PassWith("extended", 2), PassWith("more", 2)}), false},
        {"one reward too few", Offer({PassWith("base", 0), PassWith("extended", 1)}), false},
        {"nothing to sell", AdventurePremiumPassPopupViewData::Default(), false},
    };
    for (const SellableCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AdventurePremiumPassPopupProvider::IsSellable(c.data), c.sellable);
    }
}

// Offers what the test sets and records the passes bought.
class OfferingPasses final : public adv::AdventurePremiumPassManager {
public:
    AdventurePremiumPassPopupViewData GetPremiumPassesView() const override { return offer; }
    // Asks about the popup at the very moment of the purchase, because the order of closing and
    // buying could not be told afterwards. The callback must be set before a purchase; the fixture
    // does so.
    void BuyPremiumPass(const std::string& id) override { bought.push_back({id, popupOpenAtBuy()}); }

    AdventurePremiumPassPopupViewData offer;
    std::function<bool()> popupOpenAtBuy;
    // Pass ids in the order bought, each with whether the popup was still open at that time.
    std::vector<std::pair<std::string, bool>> bought;
};

// Offers zone 2 for a pass.
class OfferingLogic final : public adv::AdventureLogicManager {
public:
    bool TryGetZoneForPremiumBuy(std::int32_t& zone) const override {
        // Zone 2 is also the zone that PassWith names and the one for which InfoMap holds premium
        // cells, so the three have to change together.
        zone = 2;
        return true;
    }
};

// Hands out its public members by reference, so entries that a test adds later are seen through
// the same object.
class HeldConfigs final : public adv::IAdventureConfigs {
public:
    const adv::AdventureRewardsConfig& AdventureRewardsConfig() const override { return rewards; }
    const adv::AdventurePremiumPassesConfig& AdventurePremiumPassesConfig() const override { return passes; }
    const adv::AdventureZoneConfigs& AdventureZoneConfigs() const override { return zones; }
    adv::AdventureRewardsConfig rewards;
    adv::AdventurePremiumPassesConfig passes;
    adv::AdventureZoneConfigs zones;
};

// A reward's value is its amount formula read as a number.
class FormulaValues final : public meta::rewards::IUniversalRewardEvaluator {
public:
    platform::numeric::BigInteger GetValue(const meta::rewards::UniversalRewardConfig& config,
                                           bool) const override {
        // A reward without a formula is worth 0. Text that does not start with a number makes
        // std::stoll throw, so the tests' amounts have to be plain numbers such as "30".
        return platform::numeric::BigInteger(std::stoll(config.ValueFormula.value_or("0")));
    }
    platform::numeric::BigInteger GetLevel(const meta::rewards::UniversalRewardConfig&) const override {
        return 1;
    }
};

class NumberFormulas final : public balance::IUniversalRewardFormulaInfo {
public:
    std::function<BigInteger()> ParseResourceValueFormula(const std::string& formula) const override {
        // The formula is captured by value because the returned function may run after the
        // caller's string is gone; the number is parsed when it is called.
        return [formula] { return BigInteger(std::stoll(formula)); };
    }
    std::function<std::int32_t()> ParseWorkerLevelFormula(const std::string&) const override {
        return [] { return 1; };
    }
};

// Keeps the requests instead of crediting anything, so a test can count the payments as well as
// read their amount and source.
class CountingCompassGiver final : public meta::rewards::ResourceGiver {
public:
    void GiveCompass(const userdata::ResourceGiverData& data) override { given.push_back(data); }
    std::vector<userdata::ResourceGiverData> given;
};

// Holds the record in memory. One instance used by two controllers stands for the same player
// coming back.
class MemoryMisc final : public userdata::IMiscDataProvider {
public:
    userdata::IUserDataProxy<userdata::MiscData>& MiscData() override { return proxy; }
    testsupport::MemoryRecordProxy<userdata::MiscData> proxy;
};

// Zone 2 of the map: premium cells holding gems (twice), a wooden chest and a common card, one
// plain gem cell; zone 3 has no premium cell.
adv::AdventureLevelData InfoMap() {
    adv::AdventureLevelData map;
    map.FieldSize = {6, 6};
    // A cell's index in this list becomes its x. The loop bound of 5 below has to grow with the
    // list, and the field must stay wide enough.
    const std::pair<EntityType, bool> zone2[] = {{EntityType::AdventureGem, true},
                                                 {EntityType::AdventureWoodenChest, true},
                                                 {EntityType::AdventureGem, true},
                                                 {EntityType::AdventureGem, false},
                                                 {EntityType::AdventureCommonCard, true}};
    for (const std::int32_t zone : {2, 3}) {
        adv::AdventureLevelData::ZoneCells cells;
        for (std::int32_t x = 0; x < (zone == 2 ? 5 : 1); ++x) {
            adv::AdventureEntity cell;
            // Zone 3 gets a single plain gem cell, so it exists on the map but has nothing a pass
            // would add.
            cell.EntityType = zone == 2 ? zone2[x].first : EntityType::AdventureGem;
            cell.IsPremium = zone == 2 && zone2[x].second;
            // The zone number serves as the row, which keeps the cells of the two zones apart.
            cell.GridPosition = {x, zone};
            cell.Cells = {cell.GridPosition};
            cells.insert_or_assign(cell.LocalId(), cell);
        }
        map.ZoneEntities.insert_or_assign(zone, std::move(cells));
        adv::BaseAdventureEntity gate;
        gate.GridPosition = {0, zone};
        map.ZoneGates.insert_or_assign(zone, gate);
    }
    return map;
}

// Builds a reward row for zone 2. The amount is a formula text that FormulaValues later reads as a
// number.
adv::AdventureRewardConfig Reward(config::UniversalRewardType type, bool premium, std::string amount) {
    adv::AdventureRewardConfig reward;
    reward.Zone = 2;
    reward.IsPremium = premium;
    reward.Type = type;
    reward.Amount = std::move(amount);
    return reward;
}

// Sets up a popup controller, a small map with its configs, and passes on offer. Members are
// declared so that what others refer to comes first: maps_, progress_ and saver_ before levels_,
// mainFactory_ before popups_.
class AdventurePopupsTest : public testsupport::WidgetsTest {
protected:
    // Holds the texts that the tests read back. The "{0}" places are filled by the popups, for
    // example with the zone's name or the number of compasses.
    static constexpr std::string_view kPopupTable =
        "key;en\n"
        "Zone_Vikings;The fjords\n"
        "AdventurePremiumPass_Header;Pass to {0}\n"
        "AdventurePremiumPass_RewardCount;{0}\n"
        "AdventurePremiumPassInfo_Text;Pass to {0} opens\n"
        "AdventurePremiumPassInfo_Bonus_Vikings;Viking bonus\n"
        "AdventureIntro_Claim;Take {0}\n";

    AdventurePopupsTest() {
        InitTable(kPopupTable, "en");
        Register<AdventurePremiumPassPopupProvider>();
        Register<AdventureIntroTutorialPopupProvider>();
        Register<AdventurePremiumPassInfoPopupProvider>();
        levels_.SetLevelData(InfoMap());
        configs_.zones.insert_or_assign(
            2, adv::AdventureZoneVisualConfig{2, tobrins::common::AdventureVisualTypes::Vikings,
                                              "Zone_Vikings", 1});
        // The plain gem row of 1 is there to be ignored: a sum that mixed it in would no longer
        // come to 60 for the two premium gem cells.
        configs_.rewards.insert_or_assign(2, std::vector<adv::AdventureRewardConfig>{
                                                 Reward(config::UniversalRewardType::Gem, true, "30"),
                                                 Reward(config::UniversalRewardType::Gem, false, "1"),
                                                 Reward(config::UniversalRewardType::Chest, true, "1"),
                                                 Reward(config::UniversalRewardType::RandomCard, true, "4")});
        // Closed means closing: its scale-out may still run when the store's dialog opens.
        passes_.popupOpenAtBuy = [this] {
            auto* popup = Open<AdventurePremiumPassPopupProvider>();
            return popup != nullptr && !popup->IsClosing();
        };
        // The controller is built on demand and refers to members of this fixture, so it must not
        // outlive the test.
        factory_.Register<AdventurePremiumPassInfoPopupController>([this] {
            return std::make_shared<AdventurePremiumPassInfoPopupController>(popups_, levels_, configs_,
                                                                             values_);
        });
    }
    // popups_ is declared before the configs and level data, so left to itself it would be
    // destroyed after them. Disposing of it here ends the popups while everything they may refer
    // to still exists.
    ~AdventurePopupsTest() override { popups_.Dispose(); }

    template <typename View>
    void Register() {
        templates_.Register(std::string(View::TemplateKey), &View::Build);
        Table<View>();
    }
    // Gives null when no popup of the type is open, which is why the tests assert on the result
    // before using it.
    template <typename View>
    View* Open() {
        View* view = nullptr;
        popups_.TryGetPopupOfType(view);
        return view;
    }
    static std::string TextOf(platform::engine::GameObject& root, const char* path) {
        platform::engine::GameObject* child = root.FindChild(path);
        auto* locale = child != nullptr ? child->GetComponent<tobrins::common::UILocale>() : nullptr;
        return locale != nullptr ? locale->LocalizedValue() : "<none>";
    }

    // Stays empty in these tests; the info popup's controller is registered with factory_ instead,
    // which the pass popup's controller receives.
    PopupControllerFactory mainFactory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            mainFactory_};
    AdventurePopupControllerFactory factory_;
    ui::adventure::test_support::NoAuthoredMaps maps_;
    ui::adventure::test_support::MemoryProgress progress_;
    ui::adventure::test_support::QuietAnr anr_;
    userdata::UserDataSaver saver_{anr_};
    adv::AdventureLevelDataController levels_{maps_, saver_, progress_};
    HeldConfigs configs_;
    FormulaValues values_;
    OfferingPasses passes_;
    OfferingLogic logic_;
};

TEST_F(AdventurePopupsTest, ABuyButtonClosesThePassPopupThenBuysItsPass) {
    passes_.offer = Offer({PassWith("pass.base", 0), PassWith("pass.extended", 2)});
    // A purchase closes the popup, so each button gets a fresh controller and a fresh popup.
    for (const char* button : {"Content/Extended/BuyButton", "Content/Base/BuyButton"}) {
        SCOPED_TRACE(button);
        AdventurePremiumPassPopupController controller(popups_, passes_, factory_, levels_, logic_);
        controller.Show().GetResult();
        FinishAnimations();
        auto* popup = Open<AdventurePremiumPassPopupProvider>();
        ASSERT_NE(popup, nullptr);
        // The offer carries the key Zone_Vikings; the header shows its text, set into "Pass to
        // {0}".
        EXPECT_EQ(TextOf(popup->Owner(), "Content/Header"), "Pass to The fjords");
        EXPECT_EQ(TextOf(popup->Owner(), "Content/Extended/FirstReward/Count"), "10");
        EXPECT_EQ(TextOf(popup->Owner(), "Content/Extended/SecondReward/Count"), "20");
        popup->Owner().FindChild(button)->GetComponent<platform::ui::Button>()->Press();
        // Closing starts within the press itself, before any frame has run.
        EXPECT_TRUE(popup->IsClosing());
        FinishAnimations();
        EXPECT_FALSE(popups_.IsPopupOpenedOfType<AdventurePremiumPassPopupProvider>());
    }
    // The false beside each id says that the popup was no longer open, or was already closing,
    // when the purchase was made.
    EXPECT_EQ(passes_.bought,
              (std::vector<std::pair<std::string, bool>>{{"pass.extended", false}, {"pass.base", false}}));
}

TEST_F(AdventurePopupsTest, ThePassPopupsInfoButtonListsWhatTheZoneOnOfferHolds) {
    passes_.offer = Offer({PassWith("pass.base", 0), PassWith("pass.extended", 2)});
    AdventurePremiumPassPopupController controller(popups_, passes_, factory_, levels_, logic_);
    controller.Show().GetResult();
    FinishAnimations();
    auto* popup = Open<AdventurePremiumPassPopupProvider>();
    ASSERT_NE(popup, nullptr);
    popup->InfoButton()->Press();
    FinishAnimations();
    auto* info = Open<AdventurePremiumPassInfoPopupProvider>();
    ASSERT_NE(info, nullptr);
    // The zone has four premium cells but three kinds, as its two gem cells share one row.
    EXPECT_EQ(info->Items().size(), 3U);
    // The info popup opens on top of the offer, which must still be there to return to.
    EXPECT_TRUE(popups_.IsPopupOpenedOfType<AdventurePremiumPassPopupProvider>());
}

TEST_F(AdventurePopupsTest, APassPopupThatCannotSellLeavesItsButtonsUnwiredAndSaysWhy) {
    // Two extended passes and no base pass: an offer that IsSellable turns down.
    passes_.offer = Offer({PassWith("a", 2), PassWith("b", 2)});
    AdventurePremiumPassPopupController controller(popups_, passes_, factory_, levels_, logic_);
    controller.Show().GetResult();
    FinishAnimations();
    auto* popup = Open<AdventurePremiumPassPopupProvider>();
    ASSERT_NE(popup, nullptr);
    // Both buttons can still be pressed, but nothing is bound to them, so no purchase is made and
    // the popup stays open.
    popup->BuyButtonBasePremium()->Press();
    popup->BuyButtonExtendedPremium()->Press();
    EXPECT_TRUE(passes_.bought.empty());
    EXPECT_TRUE(popups_.IsPopupOpenedOfType<AdventurePremiumPassPopupProvider>());
    EXPECT_TRUE(log_.Contains("Cannot correct fill information about Adventure Premium Passes"));
    // The message contains the passes themselves as JSON, so the log shows which offer was turned
    // down.
    EXPECT_TRUE(log_.Contains("\"Id\":\"a\""));
}

TEST_F(AdventurePopupsTest, TheIntroPaysItsCompassesOnceSavesTheFlagAndCloses) {
    CountingCompassGiver giver;
    MemoryMisc misc;
    NumberFormulas formulas;
    config::ParametersConfig parameters;
    // The amount is given as a formula text; it has to reach both the button's label and the
    // payment.
    parameters.AdventureInitialCompasses = "35";
    // The second round meets the flag saved by the first, through the same misc record. Its press
    // must close the popup without paying.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        AdventureIntoTutorialPopupController controller(popups_, giver, parameters, misc, formulas);
        controller.Show().GetResult();
        FinishAnimations();
        auto* popup = Open<AdventureIntroTutorialPopupProvider>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TextOf(popup->Owner(), "Content/ClaimButton/Label"), "Take 35");
        popup->ClaimButton()->Press();
        // A second press before the popup has gone pays nothing either.
        popup->ClaimButton()->Press();
        FinishAnimations();
        EXPECT_FALSE(popups_.IsPopupOpenedOfType<AdventureIntroTutorialPopupProvider>());
    }
    // Four presses over two showings lead to a single payment.
    ASSERT_EQ(giver.given.size(), 1U);
    EXPECT_EQ(giver.given[0].Amount, 35);
    EXPECT_EQ(giver.given[0].Source, "gameStart");
    EXPECT_TRUE(misc.proxy.ReadOnly().AdventureIntroCompassesClaimed());
    // One save request as well: a showing that pays nothing leaves the record alone.
    EXPECT_EQ(misc.proxy.saveRequests, 1);
}

// Each premium cell adds the amount of the premium reward of its kind: two gem cells at 30 make
// 60, one chest cell makes 1 and one card cell makes 4. The plain gem cell counts for nothing. The
// rows come out in the order in which InfoMap lays out the kinds.
TEST_F(AdventurePopupsTest, ThePassInfoSumsThePremiumCellsOfAZonePerKindInTheirOrder) {
    auto controller = factory_.Construct<AdventurePremiumPassInfoPopupController>();
    ASSERT_NE(controller, nullptr);
    const auto items = controller->BuildItems(2);
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0].Amount, 60);
    EXPECT_EQ(items[0].Icon, "game.header-panel.icon.gem");
    EXPECT_FALSE(items[0].Chest.has_value());
    // A chest is shown by its type, so its icon name stays empty; gems and cards have an icon name
    // and no chest.
    EXPECT_EQ(items[1].Chest, tobrins::common::ChestVisualType::Wooden);
    EXPECT_TRUE(items[1].Icon.empty());
    EXPECT_EQ(items[2].Icon, "card_rarity_resource_icon_common");
    EXPECT_EQ(items[2].Amount, 4);

    // Showing the zone must put the same rows into the popup that BuildItems returned above.
    controller->Show(2).GetResult();
    FinishAnimations();
    auto* popup = Open<AdventurePremiumPassInfoPopupProvider>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Items().size(), 3U);
    EXPECT_EQ(popup->Items()[0]->Value(), items[0]);
    EXPECT_EQ(TextOf(popup->Owner(), "Content/InfoText"), "Pass to The fjords opens");
    // This text stands under a key ending in Vikings, the region that the zone's config names.
    EXPECT_EQ(TextOf(popup->Owner(), "Content/BonusText"), "Viking bonus");
}

TEST_F(AdventurePopupsTest, ThePassInfoOfAZoneWithoutPremiumCellsIsEmptyAndAnUnknownZoneIsLogged) {
    // With a config the zone has a name to show, so what is tested is the empty list alone and not
    // an unknown zone.
    configs_.zones.insert_or_assign(
        3,
        adv::AdventureZoneVisualConfig{3, tobrins::common::AdventureVisualTypes::Vikings, "Zone_Vikings", 2});
    auto empty = factory_.Construct<AdventurePremiumPassInfoPopupController>();
    empty->Show(3).GetResult();
    FinishAnimations();
    auto* popup = Open<AdventurePremiumPassInfoPopupProvider>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Items().empty());
    EXPECT_EQ(TextOf(popup->Owner(), "Content/InfoText"), "Pass to The fjords opens");
    // The first popup has to be gone, or the last expectation of this test would be met by the
    // wrong one.
    popups_.CloseAll().Forget();
    FinishAnimations();

    auto unknown = factory_.Construct<AdventurePremiumPassInfoPopupController>();
    // Zone 9 is neither on the map nor in the configs. The failure ends in the log: the task
    // completes at once, its result does not throw, and the popup is open all the same.
    auto showing = unknown->Show(9);
    EXPECT_TRUE(showing.IsCompleted());
    EXPECT_NO_THROW(showing.GetResult());
    EXPECT_TRUE(log_.Contains("AdventurePremiumPassInfo Error"));
    EXPECT_TRUE(popups_.IsPopupOpenedOfType<AdventurePremiumPassInfoPopupProvider>());
}

// The event's two windows, counting how they were asked to open.
class CountingPresentation final : public window::events::IEventPresentationWindowController {
public:
    // Both fakes write into one list owned by the test, so it shows which window was opened and in
    // what order. The list must outlive them.
    explicit CountingPresentation(std::vector<std::string>& opened) : opened_(opened) {}
    platform::task::Task<> Show(bool closeButtonState, int horizontalIndex, window::WindowSource) override {
        // A bool turns into "1" or "0" here, so "presentation 1 0" means with a close button and
        // at index 0.
        opened_.push_back("presentation " + std::to_string(closeButtonState) + " " +
                          std::to_string(horizontalIndex));
        // Makes the function a coroutine, whose task finishes without showing a window.
        co_return;
    }

private:
    std::vector<std::string>& opened_;
};

class CountingRating final : public window::events::IEventRatingWindowController {
public:
    explicit CountingRating(std::vector<std::string>& opened) : opened_(opened) {}
    platform::task::Task<> Show(bool openCrownSection) override {
        // The digit tells whether the crown section was asked for.
        opened_.push_back("rating " + std::to_string(openCrownSection));
        co_return;
    }

private:
    std::vector<std::string>& opened_;
};

TEST_F(AdventurePopupsTest, TheCompassInfoLeadsToTheEventOrToItsRatingWhileItsRewardsWait) {
    // The fixture's constructor leaves this view out, so it is registered before the first Show.
    Register<AdventureCompassInfoPopupProvider>();
    std::vector<std::string> opened;
    window::WindowControllerFactory windowFactory;
    // The factory is filled under the interface types, so the controller under test gets the fakes
    // without knowing them.
    windowFactory.Register<window::events::IEventPresentationWindowController>(
        [&opened] { return std::make_shared<CountingPresentation>(opened); });
    windowFactory.Register<window::events::IEventRatingWindowController>(
        [&opened] { return std::make_shared<CountingRating>(opened); });
    window::WindowController windows{
        roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); }, windowFactory};
    events::EventsService events;
    // The same button leads to different windows: to the event's presentation while it can be
    // played, and to the rating with its crown section open while rewards wait to be claimed.
    for (const events::EventState state :
         {events::EventState::ReadyToPlay, events::EventState::ClaimRewards}) {
        events.SetEventState(state);
        AdventureCompassInfoPopupController controller(popups_, events, windows);
        controller.Show().GetResult();
        FinishAnimations();
        auto* popup = Open<AdventureCompassInfoPopupProvider>();
        ASSERT_NE(popup, nullptr);
        popup->ToEventButton()->Press();
        FinishAnimations();
        // The popup closes in both cases, so the window that opens is not left beneath it.
        EXPECT_FALSE(popups_.IsAnyPopupOpen());
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"presentation 1 0", "rating 1"}));
    // The controller refers to the factory and the fixture's roots, so it is shut down while both
    // still exist.
    windows.Dispose();
}

// The data hold, in this order, whether cells wait to be claimed, how many, and whether the player
// is out of compasses. The last three fields say what must be visible or pressable.
struct BottomCase {
    const char* name;
    window::adventure::AdventureHudBottomPanel::ViewData data;
    bool panel;
    bool hint;
    bool claim;
};

// The panel shows when cells wait or compasses are missing. Waiting cells take precedence: with
// both true, the claim part is shown and the hint stays hidden.
TEST_F(AdventurePopupsTest, TheBottomPanelShowsTheHintOnlyWithoutCompassesAndTheClaimWhileCellsWait) {
    platform::engine::GameObject& parent = canvas_->CreateChild("Hud");
    auto& panel = window::adventure::AdventureHudBottomPanel::Build(parent);
    const BottomCase cases[] = {
        {"compasses, nothing to claim", {false, 0, false}, false, false, false},
        {"no compass, nothing to claim", {false, 0, true}, true, true, false},
        {"cells to claim", {true, 3, false}, true, false, true},
        {"cells to claim, no compass", {true, 3, true}, true, false, true},
    };
    // One panel goes through all the cases, so SetValue must also undo what the case before
    // switched on, such as the hint when the third case follows the second.
    for (const BottomCase& c : cases) {
        SCOPED_TRACE(c.name);
        panel.SetValue(c.data);
        EXPECT_EQ(panel.Owner().ActiveSelf(), c.panel);
        // ActiveSelf reads the child's own flag, so this check also holds meaning in the first
        // case, where the panel as a whole is hidden.
        EXPECT_EQ(panel.Owner().FindChild("NoCompass")->ActiveSelf(), c.hint);
        EXPECT_EQ(panel.Owner().FindChild("State")->ActiveSelf(), c.claim);
        // The button is looked up in each case and judged by whether it can be pressed, not by
        // whether it is visible.
        EXPECT_EQ(
            panel.Owner().FindChild("ClaimButton")->GetComponent<platform::ui::Button>()->IsInteractable(),
            c.claim);
    }
}

}  // namespace
}  // namespace tobrins::ui::popup::adventure
