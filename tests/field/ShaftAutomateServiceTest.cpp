/*
 * Drives the smithy's start-up, the automate buttons and the card upgrade markers through real
 * user-data containers, with fakes for the calculator, the UI unlocks and the overlays. A test
 * starts one of the two services, places shafts on the field, then pushes a change through a
 * subject or a data setter and reads what the fake overlay recorded. The automation service is
 * told of overlays through viewAdded_, so its tests start it before they attach one. The marker
 * service looks overlays up by shaft instead, so it can start after them.
 */
#include "field/ShaftAutomateService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "FakeShaftUiView.h"
#include "balance/CardInfoProvider.h"
#include "config/CardsConfig.h"
#include "events/EventsService.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/IUIUnlockService.h"
#include "field/Shaft.h"
#include "field/ShaftAutomationCardUpgradeNotificationService.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::field {
namespace {

using common::ShaftType;
using field::AutomateButtonVisualState;
using field::ShaftAutomationInfo;
using platform::numeric::BigInteger;
using test_support::FakeShaftUiView;

// Answers the state set per shaft; an automated shaft is IsAutomated, as the real calculator says.
class FakeAutomationInfo final : public field::ShaftAutomationInfoCalculator {
public:
    // The card id is filled in for every shaft, manual ones and the smithy included. A marker left
    // unset on such an overlay therefore comes from the service's own choice of shafts, not from a
    // missing id.
    ShaftAutomationInfo CalculateShaftAutomationInfo(const Shaft& shaft) const override {
        ShaftAutomationInfo info;
        info.VisualState = shaft.IsAutomated() ? AutomateButtonVisualState::IsAutomated : state;
        info.RequiredCardId = cardId;
        return info;
    }
    // Applies to shafts that are not automated. Changing it between two redraws lets a test see
    // that the button was drawn from a fresh answer.
    AutomateButtonVisualState state = AutomateButtonVisualState::CanBeAutomated;
    std::string cardId = "r1";
};

class FakeUiUnlock final : public IUIUnlockService {
public:
    bool IsBuyAbsentResourcesUnlocked() const override { return isBuyAbsentUnlocked; }
    platform::reactive::Observable<std::pair<config::UIButtons, bool>> CheckStream() const override {
        return checks;
    }
    // Setting the flag publishes nothing: a test must also emit on checks to announce the change.
    bool isBuyAbsentUnlocked = false;
    platform::reactive::Subject<std::pair<config::UIButtons, bool>> checks;
};

class ShaftAutomationTest : public userdata::test_support::SaverFixture {
protected:
    // The configs are filled before the containers and the card provider are built from them. The
    // only card, r1, is rare, so the rare cost table is the only one needed.
    ShaftAutomationTest() {
        config::CardConfig card;
        card.Id = "r1";
        card.Rarity = common::RarityType::Rare;
        configs_.Cards = config::CardsConfig({card});
        // Level 1 to 2 takes 2 copies and 10 elixir; five levels at most.
        configs_.CardsUpgradeCosts.insert_or_assign(
            common::RarityType::Rare,
            std::vector<config::CardUpgradeCostConfig>{{0, 1}, {10, 2}, {20, 4}, {40, 8}, {80, 16}});
        globalUserData_ = std::make_unique<state::GlobalUserDataContainer>(saver_, "1.0.0");
        userData_ =
            std::make_unique<state::UserDataContainer>(configs_, saver_, *globalUserData_, globalConfigs_);
        cardInfo_ = std::make_unique<balance::CardInfoProvider>(userData_->Resource(), *globalUserData_,
                                                                configs_.Cards, configs_.CardsUpgradeCosts,
                                                                configs_.CardsUpgradeRewards);
        // Level 1 with 2 copies already covers the copies for level 2, so by default the elixir
        // alone decides whether the upgrade can be paid.
        HoldCard(1, 2);
    }
    // A test may have started either service, so both are checked for null. They are disposed and
    // destroyed before the card provider and the containers they were built on, and the global
    // user data goes last because userData_ was built from it.
    ~ShaftAutomationTest() override {
        if (markers_) {
            markers_->Dispose();
        }
        if (service_) {
            service_->Dispose();
        }
        markers_.reset();
        service_.reset();
        cardInfo_.reset();
        userData_.reset();
        globalUserData_.reset();
    }

    // The popup callback only records its shaft, so popups_ holds the clicks that came through, in
    // order. isLevelLoaded_ goes in as a read-only view: the test alone switches it.
    void StartAutomation() {
        service_ = std::make_unique<ShaftAutomateService>(
            [this](const std::shared_ptr<Shaft>& shaft) { popups_.push_back(shaft); }, *userData_, *userData_,
            userData_->Persistent(), viewAdded_, viewRemoved_, entityStateChanged_, field_, automationInfo_,
            *globalUserData_, uiUnlock_, isLevelLoaded_.AsReadOnly());
        service_->Initialize();
    }
    void StartMarkers() {
        markers_ = std::make_unique<ShaftAutomationCardUpgradeNotificationService>(
            entityStateChanged_, field_, *userData_, *userData_, *cardInfo_, automationInfo_,
            [this](const Shaft& shaft) -> std::shared_ptr<IShaftUiView> {
                // find leaves the map untouched for an unknown shaft, and the service then gets
                // null, meaning that the shaft has no overlay.
                const auto found = views_.find(&shaft);
                return found != views_.end() ? found->second : nullptr;
            });
        markers_->Initialize();
    }

    // Writes the record directly. Before reading a marker the tests follow it with an Unlock on
    // the card or a SetElixir, which gives the service a change to react to.
    void HoldCard(std::int32_t level, std::int32_t copies) {
        auto& card = userData_->Resource().ReadWrite().Cards.GetItemSafe("r1");
        card.Level = level;
        card.SetValue(BigInteger(copies));
    }
    // Also serves as a redraw trigger: with a level loaded, each call adds one recorded state to a
    // live overlay.
    void SetElixir(std::int32_t elixir) { userData_->ElixirResource().ResetWithRedraw(BigInteger(elixir)); }
    void SetPlayerLevel(std::int32_t level) { userData_->Persistent().ReadWrite().Level = level; }

    // The shaft covers just the cell it stands on, so shafts placed together need different cells.
    // The check is an EXPECT because gtest's ASSERT macros only work in functions returning void.
    std::shared_ptr<Shaft> PlaceShaft(ShaftType type, common::Int2 cell, bool activated = false,
                                      bool automated = false) {
        auto shaft = std::make_shared<Shaft>();
        shaft->SetType(type);
        shaft->SetLevel(1);
        shaft->SetIsActivated(activated);
        shaft->SetIsAutomated(automated);
        shaft->SetGridPosition(cell);
        shaft->SetCells({cell});
        EXPECT_TRUE(field_.AddToField(shaft));
        return shaft;
    }
    // The overlay enters views_ before the event goes out, so a lookup during the event already
    // finds it. Attaching does not record an automation state; the first one comes with the next
    // change.
    std::shared_ptr<FakeShaftUiView> AddView(const std::shared_ptr<Shaft>& shaft) {
        auto view = std::make_shared<FakeShaftUiView>();
        views_[shaft.get()] = view;
        viewAdded_.OnNext(ShaftUiViewPair(shaft, view));
        return view;
    }

    state::SpecificConfigContainer configs_;
    state::GlobalConfigContainer globalConfigs_;
    std::unique_ptr<state::GlobalUserDataContainer> globalUserData_;
    std::unique_ptr<state::UserDataContainer> userData_;
    std::unique_ptr<balance::CardInfoProvider> cardInfo_;
    Field field_;
    EntityStateChanged entityStateChanged_;
    FakeAutomationInfo automationInfo_;
    FakeUiUnlock uiUnlock_;
    // Starts true so that elixir, card and unlock changes redraw the buttons without further
    // setup.
    platform::reactive::ReactiveProperty<bool> isLevelLoaded_{true};
    platform::reactive::Subject<ShaftUiViewPair> viewAdded_;
    platform::reactive::Subject<ShaftUiViewPair> viewRemoved_;
    std::unordered_map<const Shaft*, std::shared_ptr<FakeShaftUiView>> views_;
    std::vector<std::shared_ptr<Shaft>> popups_;
    std::unique_ptr<ShaftAutomateService> service_;
    std::unique_ptr<ShaftAutomationCardUpgradeNotificationService> markers_;
};

// One service handles all rows, and player levels count from 0. The last row shows that
// activation, not automation, is the condition: an activated but manual smithy stays manual even
// at level 3.
TEST_F(ShaftAutomationTest, AnInactiveSmithyIsPutToWorkOutsideTheMainGamesFirstLevel) {
    struct Case {
        const char* name;
        const char* eventId;
        std::int32_t playerLevel;
        bool wasActivated;
        bool expectActivated;
        bool expectAutomated;
        std::size_t expectDispatches;
    };
    const Case cases[] = {
        {"main game, first level: left to the tutorial", "Main", 0, false, false, false, 0},
        {"main game, second level", "Main", 1, false, true, true, 1},
        {"live event, first level", "Event7", 0, false, true, true, 1},
        {"already activated: left as it is", "Main", 3, true, true, false, 0},
    };
    StartAutomation();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The event id is static state shared beyond this fixture, so each row sets its own; the
        // last row leaves it at Main.
        events::EventsService::SetCurrentEventId(row.eventId);
        SetPlayerLevel(row.playerLevel);
        auto smithy = PlaceShaft(ShaftType::Smithy, {1, 1}, row.wasActivated);
        std::vector<std::shared_ptr<Entity>> dispatched;
        // Subscribed after the shaft is placed and disposed before it is removed, so only
        // dispatches made during OnLevelLoaded are counted.
        auto subscription = entityStateChanged_.EntityChangeStream().Subscribe(
            [&dispatched](const std::shared_ptr<Entity>& entity) { dispatched.push_back(entity); });
        service_->OnLevelLoaded();
        subscription.Dispose();
        EXPECT_EQ(smithy->IsActivated(), row.expectActivated);
        EXPECT_EQ(smithy->IsAutomated(), row.expectAutomated);
        EXPECT_EQ(dispatched.size(), row.expectDispatches);
        // Takes the smithy away so that the next row can use the same cell and OnLevelLoaded meets
        // only that row's smithy.
        field_.RemoveFromField(smithy, 0);
    }
}

TEST_F(ShaftAutomationTest, ALevelWithoutASmithyIsSkippedWithOneLogLine) {
    StartAutomation();
    SetPlayerLevel(2);
    auto shaft = PlaceShaft(ShaftType::First, {1, 1}, true);
    auto view = AddView(shaft);
    platform::log::ScopedLogCapture log;
    service_->OnLevelLoaded();
    // Brings a second redraw: it adds the second of the two recorded states and must not repeat
    // the warning.
    SetElixir(5);
    EXPECT_TRUE(log.Contains("ShaftAutomate> The level 2 has no smithy", platform::log::LogLevel::Warning));
    EXPECT_EQ(log.Count(platform::log::LogLevel::Warning), 1U);
    // The other buttons are still drawn.
    EXPECT_EQ(view->automationStates.size(), 2U);
    EXPECT_FALSE(shaft->IsAutomated());
}

// The size of automationStates is a running count of redraws. Each step adds exactly one or none,
// so a change that is handled twice fails as surely as one that is missed.
TEST_F(ShaftAutomationTest, ButtonsFollowTheShaftTheElixirsTheUnlocksAndTheCards) {
    StartAutomation();
    SetPlayerLevel(0);
    auto shaft = PlaceShaft(ShaftType::First, {1, 1}, true);
    auto view = AddView(shaft);

    automationInfo_.state = AutomateButtonVisualState::CantBeAutomated;
    entityStateChanged_.Dispatch(shaft);
    ASSERT_EQ(view->automationStates.size(), 1U);
    EXPECT_EQ(view->automationStates.back().state, AutomateButtonVisualState::CantBeAutomated);
    EXPECT_FALSE(view->automationStates.back().isBuyAbsentUnlocked);

    uiUnlock_.isBuyAbsentUnlocked = true;
    uiUnlock_.checks.OnNext({config::UIButtons::Shop, true});
    ASSERT_EQ(view->automationStates.size(), 2U);
    EXPECT_TRUE(view->automationStates.back().isBuyAbsentUnlocked);

    SetElixir(3);
    EXPECT_EQ(view->automationStates.size(), 3U);
    // A lock and unlock pair raises the card's redraw without changing its value. The pair counts
    // as one redraw, from 3 to 4.
    userData_->CardReadOnly()["r1"].Lock();
    userData_->CardReadOnly()["r1"].Unlock();
    EXPECT_EQ(view->automationStates.size(), 4U);

    // The automation unlock is followed frame by frame, changes only.
    service_->Tick();
    EXPECT_EQ(view->automationStates.size(), 4U);
    globalUserData_->MechanicsData().ReadWrite().IsAutomationMechanicUnlocked = true;
    service_->Tick();
    // The second Tick sees the same unlock value as the first, so the count moves from 4 to 5 and
    // stays there.
    service_->Tick();
    EXPECT_EQ(view->automationStates.size(), 5U);

    // While no level is loaded only the shaft's own change redraws its button.
    isLevelLoaded_.SetValue(false);
    SetElixir(4);
    EXPECT_EQ(view->automationStates.size(), 5U);
    entityStateChanged_.Dispatch(shaft);
    EXPECT_EQ(view->automationStates.size(), 6U);

    // A removed or destroyed overlay is left alone.
    isLevelLoaded_.SetValue(true);
    view->destroyed = true;
    SetElixir(5);
    EXPECT_EQ(view->automationStates.size(), 6U);
}

TEST_F(ShaftAutomationTest, TheAutomateButtonOpensThePopupAndLogsForAnAutomatedShaft) {
    StartAutomation();
    auto plain = PlaceShaft(ShaftType::First, {1, 1}, true);
    auto automated = PlaceShaft(ShaftType::Second, {3, 1}, true, true);
    auto plainView = AddView(plain);
    auto automatedView = AddView(automated);
    platform::log::ScopedLogCapture log;

    plainView->ClickAutomate();
    EXPECT_FALSE(log.Contains("PRUVO2-1444"));
    automatedView->ClickAutomate();
    // The match covers line breaks, field names and the True/False spelling, so a change in the
    // message format fails here. The popup still opens for the automated shaft, as the second
    // entry shows.
    EXPECT_TRUE(log.Contains("PRUVO2-1444\nIsAutomated: True\nIsActivated: True\nshaftType: Second"));
    ASSERT_EQ(popups_.size(), 2U);
    EXPECT_EQ(popups_[0], plain);
    EXPECT_EQ(popups_[1], automated);

    // The test still holds the overlay, so it can be clicked after its removal. The count stays at
    // 2 only if the service no longer listens to it.
    viewRemoved_.OnNext(ShaftUiViewPair(plain, plainView));
    plainView->ClickAutomate();
    EXPECT_EQ(popups_.size(), 2U);
}

TEST_F(ShaftAutomationTest, TheCardMarkerShowsWhenCopiesAndElixirPayTheUpgrade) {
    SetElixir(9);
    auto automated = PlaceShaft(ShaftType::First, {1, 1}, true, true);
    auto manual = PlaceShaft(ShaftType::Second, {3, 1}, true, false);
    auto smithy = PlaceShaft(ShaftType::Smithy, {5, 1}, true, true);
    auto automatedView = AddView(automated);
    auto manualView = AddView(manual);
    auto smithyView = AddView(smithy);
    // The overlays exist already and the first expectation follows without another event, so
    // starting the service has to set the markers by itself.
    StartMarkers();

    // Copies enough, elixir one short.
    EXPECT_EQ(automatedView->upgradeCardMarker, false);
    // Exactly the price of level 2, so holding just enough must count as enough.
    SetElixir(10);
    EXPECT_EQ(automatedView->upgradeCardMarker, true);
    // The copies falling short hide it again at the card's next redraw.
    HoldCard(1, 1);
    userData_->CardReadOnly()["r1"].Unlock();
    EXPECT_EQ(automatedView->upgradeCardMarker, false);
    // A card at its highest level has nothing to upgrade.
    HoldCard(5, 100);
    SetElixir(1000);
    EXPECT_EQ(automatedView->upgradeCardMarker, false);

    // An empty optional means the marker was never written, which differs from false, where the
    // service hid it.
    EXPECT_FALSE(manualView->upgradeCardMarker.has_value());
    EXPECT_FALSE(smithyView->upgradeCardMarker.has_value());
}

// Needs no shaft or overlay, since the query depends only on the card and the elixir. The rows at
// levels 0 and -1 hold plenty of both, so it is the level that refuses them. Level 5 is the end of
// the five-entry cost table.
TEST_F(ShaftAutomationTest, CanUpgradeCardAsksForAFoundCardWithCopiesAndElixir) {
    StartMarkers();
    struct Case {
        const char* name;
        std::int32_t level;
        std::int32_t copies;
        std::int32_t elixir;
        bool expected;
    };
    const Case cases[] = {
        {"copies and elixir enough", 1, 2, 10, true},
        {"elixir short", 1, 2, 9, false},
        {"copies short", 1, 1, 10, false},
        {"not found yet", 0, 5, 100, false},
        {"locked", -1, 5, 100, false},
        {"at the highest level", 5, 100, 1000, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        HoldCard(row.level, row.copies);
        SetElixir(row.elixir);
        EXPECT_EQ(markers_->CanUpgradeCard("r1"), row.expected);
    }
    EXPECT_FALSE(markers_->CanUpgradeCard(""));
    EXPECT_FALSE(markers_->CanUpgradeCard("unknown"));
}

}  // namespace
}  // namespace tobrins::field
