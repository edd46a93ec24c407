/*
 * Tests the code that connects the HUD's two windows and its sidebar buttons to game services,
 * first through its static helpers and then on opened windows. The fixture holds each service's
 * answer as a plain field and gives GameHudMethods callbacks that read those fields, plus Subjects
 * that announce a change. A typical test sets fields, calls Start(), reads the buttons, then
 * changes a field and fires the matching Subject. The order matters: a field must be changed
 * before its Subject fires, because the handler reads the field while it runs. Clicks go the other
 * way, from a button's subject to the streams of the shared GameHudInterface.
 */
#include "ui/window/gamehud/GameHudMethods.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "config/SidebarButtonConfigs.h"
#include "config/UIUnlockConfigs.h"
#include "events/EventState.h"
#include "events/EventsService.h"
#include "field/view/Marker.h"
#include "field/view/MarkersContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "startup/roots/WindowViewTemplates.h"
#include "ui/MemoryRecordProxy.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/common/UIUnlockService.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/gamehud/BackToGameFieldButton.h"
#include "ui/window/gamehud/BottomHudButton.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/BuyWorkerHudButton.h"
#include "ui/window/gamehud/ConesProgressbar.h"
#include "ui/window/gamehud/DoubleIncomeHudButton.h"
#include "ui/window/gamehud/EventHudButton.h"
#include "ui/window/gamehud/GameHudInterface.h"
#include "ui/window/gamehud/HudButtonLabel.h"
#include "ui/window/gamehud/JettonsHudButton.h"
#include "ui/window/gamehud/MarkersNotificationsService.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "ui/window/gamehud/SidebarButton.h"
#include "ui/window/gamehud/SidebarButtonSimple.h"
#include "ui/window/gamehud/SidebarsController.h"
#include "ui/window/gamehud/SidebarsView.h"
#include "ui/window/gamehud/TobrinsSidebars.h"
#include "ui/window/gamehud/WheelHudButton.h"
#include "userdata/IMiscDataProvider.h"
#include "userdata/MiscData.h"

namespace tobrins::ui::window::gamehud {
namespace {

using platform::reactive::Unit;

// One trigger for all the streams: the first call at once (or not), then one call per value of
// any of them, and none once the collection is cleared.
TEST(GameHudMethodsSubscribeTest, OneMethodHearsEveryStreamUntilTheCollectionIsCleared) {
    for (const bool invoke : {true, false}) {
        SCOPED_TRACE(invoke ? "Subscribe" : "SubscribeWithoutInvoke");
        platform::reactive::Subject<Unit> first;
        platform::reactive::Subject<Unit> second;
        platform::reactive::CompositeDisposable disposable;
        int calls = 0;
        // The third entry is a stream with no source, so both calls must accept an empty stream
        // beside the live ones and still listen to the rest.
        const std::vector<GameHudMethods::UnitStream> streams{first, second, {}};
        if (invoke) {
            GameHudMethods::Subscribe([&calls] { ++calls; }, disposable, streams);
        } else {
            GameHudMethods::SubscribeWithoutInvoke([&calls] { ++calls; }, disposable, streams);
        }
        // With the immediate call the count goes from 1 to 4 after the three values, and without
        // it from 0 to 3. Stating the base once lets both variants share the same checks.
        const int atOnce = invoke ? 1 : 0;
        EXPECT_EQ(calls, atOnce);
        first.OnNext(Unit{});
        second.OnNext(Unit{});
        second.OnNext(Unit{});
        EXPECT_EQ(calls, atOnce + 3);
        disposable.Clear();
        // This value arrives after the clear, so the count must stay where the three earlier
        // values left it.
        first.OnNext(Unit{});
        EXPECT_EQ(calls, atOnce + 3);
    }
}

// An offer's key carries its end time, so a new end time is a new button; two offers with one id
// and one end time make one button, and the repeat is logged instead of taking the others away.
TEST(GameHudMethodsOffersTest, OffersAreKeyedByIdAndEndTimeAndARepeatedKeyIsShownOnce) {
    // The capture has to exist before KeyedOffers runs, since the repeated key is reported during
    // that call.
    platform::log::ScopedLogCapture log;
    // The third entry repeats the first one's id and end time but has another icon, which shows
    // which of the two survives. The fourth differs from the first by 60 seconds only, which is
    // enough for a key of its own.
    const std::vector<GameHudMethods::HudOffer> offers{{"mega", 1700000000, "mega_icon"},
                                                       {"gift7", 0, "gift_icon"},
                                                       {"mega", 1700000000, "other_icon"},
                                                       {"mega", 1700000060, "mega_icon"}};
    const auto keyed = GameHudMethods::KeyedOffers(offers);
    // Four offers give three keys, and the order of first appearance is kept: the skipped repeat
    // leaves no gap, so the fourth offer lands at index 2. An end time of 0 is still written into
    // the key, as in gift7_0.
    ASSERT_EQ(keyed.size(), 3u);
    EXPECT_EQ(keyed[0].first, "mega_1700000000");
    EXPECT_EQ(keyed[0].second.iconName, "mega_icon") << "the first of two equal keys stays";
    EXPECT_EQ(keyed[1].first, "gift7_0");
    EXPECT_EQ(keyed[2].first, "mega_1700000060");
    EXPECT_TRUE(log.Contains("mega_1700000000", platform::log::LogLevel::Error));
}

// Builds a rule that is off below the given level and on from it. The level is counted as the
// player sees it, from one, so a rule of 5 is met when level_ is 4 or more.
config::UIUnlockConfig HudMethodsTestRule(std::int32_t level) {
    config::UIUnlockConfig rule;
    rule.Level = level;
    rule.State = true;
    rule.StateBeforeUnlock = false;
    return rule;
}

// Keeps the misc record in memory, so the sidebars controller has something to read and write
// without a real user profile. Each test gets a fresh one with its fixture.
class HudMethodsTestMisc final : public userdata::IMiscDataProvider {
public:
    userdata::IUserDataProxy<userdata::MiscData>& MiscData() override { return proxy; }
    testsupport::MemoryRecordProxy<userdata::MiscData> proxy;
};

// Every feature gets the same two columns, so a missing button in these tests comes from its
// feature's state and not from a config that gives it no place.
config::SidebarButtonConfig HudMethodsTestColumn() {
    config::SidebarButtonConfig config;
    config.Containers = {config::ButtonsContainerType::TopLeft, config::ButtonsContainerType::TopRight};
    return config;
}

// The HUD's two windows open on the headless backend, with services the test sets.
class GameHudMethodsTest : public testsupport::UiFrameworkTest {
protected:
    // Opens both HUD windows and prepares the sidebars, but creates no GameHudMethods. That waits
    // for Start(), so a test can still change the fields that the first reading will see.
    GameHudMethodsTest() {
        startup::WindowViewTemplates::Register(templates_);
        Table<MiddleHudComponentWindow>();
        Table<BottomHudComponentWindow>();
        templates_.Register("TestShopWindow", &HudMethodsTestShop::Build);
        table_["ShopWindowProvider"] = "TestShopWindow";
        windows_.Initialize();
        middle_ = windows_.ShowWindowOfType<MiddleHudComponentWindow>(WindowSource::Unknown).GetResult();
        bottom_ = windows_.ShowWindowOfType<BottomHudComponentWindow>(WindowSource::Unknown).GetResult();
        // The opening animations are run to their end here, so each test begins with both windows
        // settled.
        FinishAnimations();
        // Evaluates the unlock rules once for the starting level. A test that changes level_ later
        // calls Check() again before it expects a different unlock state.
        unlocks_.Check();
        for (config::SidebarButtonConfig* config :
             {&configs_.Mail, &configs_.DoubleIncome, &configs_.MiniGame, &configs_.PiggyBank,
              &configs_.ChainPromotion, &configs_.DelayedRewards, &configs_.Promotion, &configs_.Offerwall,
              &configs_.Adventure, &configs_.DailyTasks, &configs_.Wheel, &configs_.JettonsShop,
              &configs_.RubyPromotion}) {
            *config = HudMethodsTestColumn();
        }
        // Has to come after the middle window is open, because the SidebarsView is a component
        // inside that window, and after the loop above has filled the configs that are passed in.
        sidebars_ = std::make_unique<TobrinsSidebars>(middle_->SidebarsObject()->GetComponent<SidebarsView>(),
                                                      sidebarsController_, configs_);
    }
    // Subscriptions end before the windows are disposed, so no handler can write to a HUD button
    // while its window is being taken down. The fields that the callbacks read are still alive at
    // this point, as members are destroyed only after this body.
    ~GameHudMethodsTest() override {
        disposable_.Clear();
        windows_.Dispose();
    }

    // A closable window standing in for the shop.
    class HudMethodsTestShop final : public BaseWindow {
    public:
        // This string must equal the key put in table_ by the constructor and the value returned
        // by WindowType(), or the window would not be matched to its template.
        static constexpr std::string_view ViewType = "ShopWindowProvider";
        static void Build(platform::engine::GameObject& root) { root.AddComponent<HudMethodsTestShop>(); }
        std::string_view WindowType() const override { return "ShopWindowProvider"; }
    };

    // Runs while the members are still being initialised, for unlocks_. The callbacks read rules_
    // and level_, which are declared above unlocks_ and so already hold their values if the
    // service asks at once.
    common::UIUnlockService::Sources UnlockSources() {
        common::UIUnlockService::Sources sources;
        sources.rules = [this] { return &rules_; };
        sources.isMainMode = [] { return true; };
        // level_ counts from zero and the rules count from one. The starting 6 is therefore level
        // 7 for the rules, the same number the HUD displays.
        sources.mainLevel = [this] { return level_ + 1; };
        sources.isTutorialActive = [] { return false; };
        sources.tutorialProgress = [] { return common::UIUnlockService::ReachedSteps{}; };
        sources.isPiggyBankUnlocked = [] { return false; };
        return sources;
    }

    // Builds the full set of inputs for GameHudMethods. The callbacks capture the fixture and
    // return the field's value at the time of the call, so a test can change a field after Start()
    // and the next trigger picks it up. No markers service is set here; the badge test for the
    // bottom buttons adds one to the result.
    GameHudMethods::Sources Sources() {
        GameHudMethods::Sources sources;
        sources.windows = &windows_;
        sources.unlocks = &unlocks_;
        sources.hud = &hud_;
        sources.level = [this] { return level_; };
        sources.levelLoaded = levelLoaded_;
        // Reporting the level as loaded lets the first reading show it straight away, without a
        // levelLoaded_ value.
        sources.isLevelLoaded = [] { return true; };
        sources.isMagicLevelLocked = [this] { return magicLocked_; };
        sources.magicLevelLockChanged = magicLockChanged_;
        // The magic level has its own lock flag and unlock level, separate from rules_. That is
        // why a click on its lock reports 12, a number no rule contains.
        sources.magicLevelUnlockLevel = [] { return 12; };
        sources.workers = [this] { return workers_; };
        sources.workersChanged = {workersChanged_};
        sources.wheel = [this] { return wheel_; };
        sources.wheelSlotsUpdated = wheelUpdated_;
        sources.doubleIncome = [this] { return doubleIncome_; };
        sources.offers = [this] { return offers_; };
        sources.offersChanged = {offersChanged_};
        sources.offerBadges = [this] { return offerBadges_; };
        sources.delayedRewards = [this] { return delayedRewards_; };
        sources.rubyPass = [this] { return rubyPass_; };
        sources.delayedAndRubyChanged = {delayedAndRubyChanged_};
        sources.chainPromotion = [this] { return chain_; };
        sources.chainPromotionChanged = {chainChanged_};
        sources.secondPassed = second_;
        sources.isMiniGameAvailable = [this] { return miniGame_; };
        sources.secondsToEventEnd = [this] { return secondsToEventEnd_; };
        sources.events = &events_;
        sources.eventVisits = [this] { return visits_; };
        sources.eventAvailabilityLevel = [] { return 20; };
        sources.eventIconKey = [] { return std::string("event_icon_halloween"); };
        // Decided once, when the sources are built, so dailyTasksOpen_ needs a value before
        // Start() if a test wants the feature. Afterwards it may change between false and true but
        // must not be emptied, because the callback dereferences it.
        if (dailyTasksOpen_.has_value()) {
            sources.isDailyTasksUnlocked = [this] { return *dailyTasksOpen_; };
            sources.dailyTasksUnlocked = dailyTasksUnlocked_;
        }
        return sources;
    }

    // The badge on the sidebar button of that id, none when it has no badge or no button.
    std::optional<field::view::Marker::ViewData> BadgeOf(const char* id) {
        auto* view = sidebarsController_.ViewOf(id);
        if (view == nullptr) {
            ADD_FAILURE() << id << " has no button";
            return std::nullopt;
        }
        field::view::MarkersContainer* markers =
            view->Owner().GetComponentInChildren<field::view::MarkersContainer>(true);
        return markers != nullptr ? markers->Value() : std::nullopt;
    }

    // Called once per test, after the fields for the starting state are set. Initialize ties its
    // subscriptions to disposable_, so clearing that collection cuts the HUD off from the
    // services.
    void Start() {
        methods_ = std::make_unique<GameHudMethods>(Sources());
        methods_->Initialize(middle_, bottom_, *sidebars_, disposable_);
    }

    // Shown as 7, since the HUD adds one.
    std::int32_t level_ = 6;
    bool magicLocked_ = true;
    std::int32_t visits_ = 0;
    GameHudMethods::WorkerFacts workers_{3, 0.5F, platform::numeric::BigInteger(250), true, 4, 10};
    // Starts with a free spin. Clearing hasFree changes the caption, while emptying the optional
    // means there is no wheel at all.
    std::optional<GameHudMethods::WheelFacts> wheel_ = GameHudMethods::WheelFacts{true, 1, 3};
    GameHudMethods::DoubleIncomeFacts doubleIncome_{false, true, 0.25F};
    std::vector<GameHudMethods::HudOffer> offers_;
    std::map<std::string, field::view::Marker::ViewData> offerBadges_;
    bool miniGame_ = false;
    // None: the daily tasks are not in the game.
    std::optional<bool> dailyTasksOpen_;
    platform::reactive::Subject<Unit> dailyTasksUnlocked_;
    std::int64_t secondsToEventEnd_ = 60;
    // At the starting level of 7 the two rules of 5 are met, while 9, 10 and 15 are not. Tests
    // rely on this split to see open and locked buttons side by side without changing the level.
    config::UIUnlockConfigs rules_{{config::UIButtons::Shop, HudMethodsTestRule(5)},
                                   {config::UIButtons::Cards, HudMethodsTestRule(9)},
                                   {config::UIButtons::Event, HudMethodsTestRule(15)},
                                   {config::UIButtons::Wheel, HudMethodsTestRule(5)},
                                   {config::UIButtons::AdsBoost, HudMethodsTestRule(10)}};
    platform::reactive::Subject<Unit> wheelUpdated_;
    platform::reactive::Subject<Unit> offersChanged_;
    std::optional<GameHudMethods::Sources::DelayedRewardsFacts> delayedRewards_;
    std::optional<GameHudMethods::Sources::RubyPassFacts> rubyPass_;
    platform::reactive::Subject<Unit> delayedAndRubyChanged_;
    std::optional<GameHudMethods::Sources::ChainPromotionFacts> chain_;
    platform::reactive::Subject<Unit> chainChanged_;
    platform::reactive::Subject<Unit> second_;
    platform::reactive::Subject<Unit> levelLoaded_;
    platform::reactive::Subject<Unit> magicLockChanged_;
    platform::reactive::Subject<Unit> workersChanged_;
    WindowControllerFactory factory_;
    // The template is looked up when a window is opened, not here, so the rows that the
    // constructor body adds to table_ are found.
    WindowController windows_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                              factory_, &hud_};
    GameHudInterface hud_;
    common::UIUnlockService unlocks_{UnlockSources()};
    ::tobrins::events::EventsService events_;
    HudMethodsTestMisc misc_;
    SidebarsController sidebarsController_{misc_};
    config::SidebarButtonConfigs configs_;
    // Held by pointer because it can only be built once the middle window exists, in the
    // constructor body.
    std::unique_ptr<TobrinsSidebars> sidebars_;
    // Both windows are opened through windows_ and only observed here, so these pointers are of no
    // use after windows_.Dispose().
    MiddleHudComponentWindow* middle_ = nullptr;
    BottomHudComponentWindow* bottom_ = nullptr;
    platform::reactive::CompositeDisposable disposable_;
    // Declared last and so destroyed first, while the services, subjects and windows controller
    // that its sources refer to still exist.
    std::unique_ptr<GameHudMethods> methods_;
};

// A freshly opened HUD shows every bottom button as the services stand, before any of them speaks.
TEST_F(GameHudMethodsTest, AtTheStartEveryBottomButtonShowsTheServicesState) {
    // This token's text has a place for a parameter, so the level becomes part of the localised
    // string and can be compared. It is set before Start() so that the first reading already fills
    // it.
    middle_->CurrentLevel()->SetNewToken("WithParam");
    middle_->AlternativeCurrentLevel()->SetNewToken("WithParam");
    Start();
    EXPECT_EQ(middle_->CurrentLevel()->LocalizedValue(), "Value 7") << "the level is shown plus one";
    EXPECT_EQ(middle_->AlternativeCurrentLevel()->LocalizedValue(), "Value 7");
    ASSERT_NE(bottom_->Shop(), nullptr);
    EXPECT_TRUE(bottom_->Shop()->IsUnlocked()) << "the shop opens at level 5; the player is at 7";
    EXPECT_FALSE(bottom_->Cards()->IsUnlocked());
    // Locked by magicLocked_, not by a level rule.
    EXPECT_FALSE(bottom_->MagicLevel()->IsUnlocked());
    EXPECT_FALSE(bottom_->Shop()->SelectedBackground()->ActiveSelf());
    EXPECT_TRUE(bottom_->Buy()->Owner().ActiveSelf());
    EXPECT_TRUE(bottom_->Buy()->CanBuyWorker());
    EXPECT_FALSE(bottom_->BackToGame()->Owner().ActiveSelf());
    ASSERT_NE(middle_->ConesProgressbar(), nullptr);
    EXPECT_FALSE(middle_->ConesProgressbar()->Owner().ActiveSelf()) << "the cones are not in the game yet";

    // The field changes first and the stream fires second. With 7 stored, the label moves from 7
    // to 8, again one above the field.
    level_ = 7;
    levelLoaded_.OnNext(Unit{});
    EXPECT_EQ(middle_->CurrentLevel()->LocalizedValue(), "Value 8");
    magicLocked_ = false;
    magicLockChanged_.OnNext(Unit{});
    EXPECT_TRUE(bottom_->MagicLevel()->IsUnlocked());
    workers_.canBuy = false;
    workersChanged_.OnNext(Unit{});
    EXPECT_FALSE(bottom_->Buy()->CanBuyWorker());
}

// Opening a closable window swaps the buy-worker button for the back-to-game button and selects
// the window's tab; its close swaps them back. Clearing the collection ends every update.
TEST_F(GameHudMethodsTest, AClosableWindowSwapsBuyForBackToGameAndSelectsItsTab) {
    Start();
    ASSERT_NE(windows_.ShowWindowOfType<HudMethodsTestShop>(WindowSource::HudBottom).GetResult(), nullptr);
    // The swap is checked only once the opening animation is over; the closing below is treated
    // the same way.
    FinishAnimations();
    EXPECT_FALSE(bottom_->Buy()->Owner().ActiveSelf());
    EXPECT_TRUE(bottom_->BackToGame()->Owner().ActiveSelf());
    EXPECT_EQ(bottom_->BackToGame()->Label()->LabelText()->TokenValue(), "HudLevel");
    EXPECT_TRUE(bottom_->Shop()->SelectedBackground()->ActiveSelf());

    HudMethodsTestShop* shop = nullptr;
    // The type to look for is taken from the pointer's own type, and the pointer is filled on
    // success. A failed lookup ends the test before the call through it.
    ASSERT_TRUE(windows_.TryGetOpenedWindowOfType(shop));
    shop->Close(WindowCloseReason::Undefined);
    FinishAnimations();
    EXPECT_TRUE(bottom_->Buy()->Owner().ActiveSelf());
    EXPECT_FALSE(bottom_->BackToGame()->Owner().ActiveSelf());
    EXPECT_FALSE(bottom_->Shop()->SelectedBackground()->ActiveSelf());

    disposable_.Clear();
    // The field now disagrees with the button on purpose. A subscription that was still alive
    // would turn the button off on the next value, so the unchanged true proves that the clear
    // reached it.
    workers_.canBuy = false;
    workersChanged_.OnNext(Unit{});
    EXPECT_TRUE(bottom_->Buy()->CanBuyWorker()) << "no update once the HUD's subscriptions ended";
}

// The buttons' clicks reach the HUD's subjects; a locked button reports its unlock level and where
// its balloon points.
TEST_F(GameHudMethodsTest, ClicksReachTheHudAndALockedButtonTellsItsLevel) {
    Start();
    int buys = 0;
    int shops = 0;
    std::vector<IGameHudInterface::LockedClick> locked;
    // These subscriptions go into the fixture's collection too, so they end together with the
    // HUD's own.
    disposable_.Add(hud_.BuyWorkerClicked().Subscribe([&buys](const Unit&) { ++buys; }));
    disposable_.Add(hud_.ShopClicked().Subscribe([&shops](const Unit&) { ++shops; }));
    disposable_.Add(hud_.LockedClicked().Subscribe(
        [&locked](const IGameHudInterface::LockedClick& click) { locked.push_back(click); }));
    // The click is sent straight into the button's subject, which leaves out pointer input and
    // tests the path from the button to the HUD.
    bottom_->Buy()->Clicked().OnNext(Unit{});
    bottom_->Shop()->Clicked().OnNext(Unit{});
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(shops, 1);

    // One object serves for both lock clicks, because only the reported level differs between the
    // buttons. The template may have no balloon root, in which case the transform expected below
    // is null.
    platform::engine::GameObject* balloon = bottom_->Cards()->BalloonRoot();
    bottom_->Cards()->LockClicked().OnNext(balloon);
    bottom_->MagicLevel()->LockClicked().OnNext(balloon);
    ASSERT_EQ(locked.size(), 2u);
    // 9 is the level of the Cards rule. It is the required level that is reported, not the
    // player's 7.
    EXPECT_EQ(locked[0].first, 9);
    EXPECT_EQ(locked[1].first, 12) << "the magic level's own unlock level";
    EXPECT_EQ(locked[0].second, balloon != nullptr ? &balloon->GetTransform() : nullptr);
}

// The event button's caption and icon follow the live events' state and the player's visits.
TEST_F(GameHudMethodsTest, TheEventButtonFollowsTheEventState) {
    using ::tobrins::events::EventState;
    struct Case {
        EventState state;
        std::int32_t visits;
        const char* token;
        const char* icon;
    };
    // ReadyToPlay appears twice: with no visits the caption invites the player to start, and after
    // two visits it is the plain event text. The special icon appears in the ready and claim
    // states and the general one in the rest. Each row's state differs from the one before it, so
    // every step is a real change.
    const Case cases[] = {
        {EventState::EventActiveButPlayerLevelIsLow, 0, "BottomPanel_EventButton_LowLevelText",
         "event_button_resource_icon"},
        {EventState::ComingSoon, 0, "BottomPanel_EventButton_SoonText", "event_button_resource_icon"},
        {EventState::ReadyToPlay, 0, "BottomPanel_EventButton_StartText", "event_icon_halloween"},
        {EventState::ClaimRewards, 1, "BottomPanel_EventButton_ClaimText", "event_icon_halloween"},
        {EventState::ReadyToPlay, 2, "BottomPanelButton_EventText", "event_icon_halloween"},
        {EventState::NoAvailableEvents, 1, "BottomPanel_EventButton_NoEventText",
         "event_button_resource_icon"},
    };
    Start();
    // Before any state is set the caption is already the one for no events, so the label does not
    // wait for the first change.
    EXPECT_EQ(bottom_->Event()->Label()->LabelText()->TokenValue(), "BottomPanel_EventButton_NoEventText");
    // The button stays locked throughout, as the level remains 7. Caption and icon must follow the
    // event state all the same.
    EXPECT_FALSE(bottom_->Event()->IsUnlocked()) << "the events open at level 15";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.token);
        // The visit count has no stream of its own here. It is set before the state, whose change
        // makes the HUD read both.
        visits_ = test.visits;
        events_.SetEventState(test.state);
        EXPECT_EQ(bottom_->Event()->Label()->LabelText()->TokenValue(), test.token);
        EXPECT_TRUE(bottom_->Event()->Label()->LabelRoot()->ActiveSelf());
        EXPECT_EQ(bottom_->Event()->Icon()->SpriteKey(), test.icon);
    }
}

// The side buttons exist exactly while their feature says so: the wheel with its caption, the
// double income once its unlock allows it, and none for the features not in the game.
TEST_F(GameHudMethodsTest, SideButtonsExistWhileTheirFeatureSaysSo) {
    Start();
    const auto* wheel =
        dynamic_cast<WheelHudButton*>(sidebarsController_.ViewOf(TobrinsSidebars::Ids::Wheel));
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->IsUnlocked());
    EXPECT_EQ(wheel->Label()->LabelText()->TokenValue(), "WheelSpinButtonFree");
    // The button is expected to change its caption in place, so the pointer taken above is read
    // again. Once wheel_ is emptied below, the button is gone and that pointer must not be used.
    wheel_->hasFree = false;
    wheelUpdated_.OnNext(Unit{});
    EXPECT_EQ(wheel->Label()->LabelText()->TokenValue(), "WheelSpinButtonRemainingSpins");
    wheel_.reset();
    wheelUpdated_.OnNext(Unit{});
    EXPECT_EQ(sidebarsController_.ViewOf(TobrinsSidebars::Ids::Wheel), nullptr) << "no wheel, no button";

    EXPECT_EQ(sidebarsController_.ViewOf(TobrinsSidebars::Ids::DoubleIncome), nullptr)
        << "the double income opens at level 10";
    // 9 counts as level 10 for the rules, which just meets the AdsBoost rule that governs this
    // button. Check() updates the unlock state first, and the one-second tick then lets the HUD
    // act on it.
    level_ = 9;
    unlocks_.Check();
    second_.OnNext(Unit{});
    EXPECT_NE(
        dynamic_cast<DoubleIncomeHudButton*>(sidebarsController_.ViewOf(TobrinsSidebars::Ids::DoubleIncome)),
        nullptr);

    for (const char* absent :
         {TobrinsSidebars::Ids::Mail, TobrinsSidebars::Ids::MiniGame, TobrinsSidebars::Ids::JettonsShop,
          TobrinsSidebars::Ids::PiggyBank, TobrinsSidebars::Ids::DelayedRewards,
          TobrinsSidebars::Ids::Offerwall, TobrinsSidebars::Ids::Adventure, TobrinsSidebars::Ids::DailyTasks,
          TobrinsSidebars::Ids::RubyPromotion}) {
        EXPECT_EQ(sidebarsController_.ViewOf(absent), nullptr) << absent;
    }
}

// The daily tasks' button shows only while the feature is open: from the moment it opens, and at
// once in a scene that starts with it open; its click reaches the HUD.
TEST_F(GameHudMethodsTest, TheDailyTasksButtonShowsOnlyWhileTheyAreUnlocked) {
    // Set before Start() so that the callback and the stream are connected. Without a value the
    // button would be missing for another reason, and the checks below would prove nothing.
    dailyTasksOpen_ = false;
    Start();
    EXPECT_EQ(sidebarsController_.ViewOf(TobrinsSidebars::Ids::DailyTasks), nullptr);
    // Neither a passing second nor a loaded level may bring the button up while the feature still
    // reports itself closed.
    second_.OnNext(Unit{});
    levelLoaded_.OnNext(Unit{});
    EXPECT_EQ(sidebarsController_.ViewOf(TobrinsSidebars::Ids::DailyTasks), nullptr);

    dailyTasksOpen_ = true;
    dailyTasksUnlocked_.OnNext(Unit{});
    RunFrames(1);
    auto* button =
        dynamic_cast<SidebarButtonSimple*>(sidebarsController_.ViewOf(TobrinsSidebars::Ids::DailyTasks));
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    disposable_.Add(hud_.DailyTasksClicked().Subscribe([&clicks](const Unit&) { ++clicks; }));
    button->Clicked().OnNext(Unit{});
    EXPECT_EQ(clicks, 1);
}

// No unlock value is sent here, so the button can only come from the state read during Start().
TEST_F(GameHudMethodsTest, TheDailyTasksButtonShowsAtOnceInASceneThatStartsWithThemOpen) {
    dailyTasksOpen_ = true;
    Start();
    RunFrames(1);
    EXPECT_NE(
        dynamic_cast<SidebarButtonSimple*>(sidebarsController_.ViewOf(TobrinsSidebars::Ids::DailyTasks)),
        nullptr);
}

// The delayed-rewards and ruby pass buttons show while their promotions run; the offer's end time
// only before its purchase.
TEST_F(GameHudMethodsTest, TheDelayedRewardsAndRubyPassButtonsFollowTheirPromotions) {
    Start();
    EXPECT_EQ(sidebarsController_.ViewOf(TobrinsSidebars::Ids::DelayedRewards), nullptr);
    EXPECT_EQ(sidebarsController_.ViewOf(TobrinsSidebars::Ids::RubyPromotion), nullptr);
    // Both promotions share one change stream, so both fields are set before the single value that
    // makes the HUD read them.
    delayedRewards_ = GameHudMethods::Sources::DelayedRewardsFacts{"promotion_icon", 1700003600, false};
    rubyPass_ = GameHudMethods::Sources::RubyPassFacts{};
    delayedAndRubyChanged_.OnNext(Unit{});
    RunFrames(1);
    EXPECT_NE(sidebarsController_.ViewOf(TobrinsSidebars::Ids::DelayedRewards), nullptr);
    EXPECT_NE(sidebarsController_.ViewOf(TobrinsSidebars::Ids::RubyPromotion), nullptr);
    std::vector<std::string> clicked;
    disposable_.Add(
        hud_.DelayedRewardsClicked().Subscribe([&clicked](const Unit&) { clicked.push_back("delayed"); }));
    disposable_.Add(
        hud_.RubyPromotionClicked().Subscribe([&clicked](const Unit&) { clicked.push_back("ruby"); }));
    // The clicks enter at the HUD's own subjects and not through the two buttons. The order of the
    // recorded names shows that each subject reaches its own stream.
    hud_.DelayedRewardsClickedSubject().OnNext(Unit{});
    hud_.RubyPromotionClickedSubject().OnNext(Unit{});
    EXPECT_EQ(clicked, (std::vector<std::string>{"delayed", "ruby"}));

    delayedRewards_.reset();
    rubyPass_.reset();
    delayedAndRubyChanged_.OnNext(Unit{});
    RunFrames(1);
    EXPECT_EQ(sidebarsController_.ViewOf(TobrinsSidebars::Ids::DelayedRewards), nullptr);
    EXPECT_EQ(sidebarsController_.ViewOf(TobrinsSidebars::Ids::RubyPromotion), nullptr);
}

// Both badges: red until the offer has been opened, then green while something waits to be claimed,
// none otherwise; each follows its promotion's changes.
TEST_F(GameHudMethodsTest, TheDelayedRewardsAndRubyPassBadgesFollowViewedAndClaimable) {
    using field::view::MarkerColor;
    struct Case {
        bool viewed;
        bool claimable;
        std::optional<MarkerColor> color;
    };
    // The second row shows that an unopened offer stays red even with something to claim. The last
    // row follows a green one, so it also checks that a badge already drawn is taken away.
    const std::vector<Case> cases{{false, false, MarkerColor::Red},
                                  {false, true, MarkerColor::Red},
                                  {true, true, MarkerColor::Green},
                                  {true, false, std::nullopt}};
    Start();
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "viewed " << test.viewed << " claimable " << test.claimable);
        delayedRewards_ = GameHudMethods::Sources::DelayedRewardsFacts{"promotion_icon", 1700003600, true,
                                                                       test.viewed, test.claimable};
        rubyPass_ = GameHudMethods::Sources::RubyPassFacts{test.viewed, test.claimable};
        delayedAndRubyChanged_.OnNext(Unit{});
        RunFrames(1);
        for (const char* id : {TobrinsSidebars::Ids::DelayedRewards, TobrinsSidebars::Ids::RubyPromotion}) {
            const std::optional<field::view::Marker::ViewData> badge = BadgeOf(id);
            // A missing badge and a hidden one count as the same here, since the player sees
            // neither. The guard below also keeps the colour from being read when there is no
            // badge.
            const bool shown = badge.has_value() && badge->IsVisible;
            EXPECT_EQ(shown, test.color.has_value()) << id;
            if (shown && test.color.has_value()) {
                EXPECT_EQ(badge->Color, *test.color) << id;
            }
        }
    }
}

// The chain button shows while a chain runs, keyed by its id, with its icon and end; a click opens
// the chain's popup.
TEST_F(GameHudMethodsTest, TheChainButtonFollowsTheRunningChain) {
    Start();
    // This button has no fixed id among the sidebar constants; it is looked up by the id that the
    // chain itself carries.
    EXPECT_EQ(sidebarsController_.ViewOf("chain_offer"), nullptr);
    chain_ = GameHudMethods::Sources::ChainPromotionFacts{"chain_offer", "promotion_icon", 1700007200};
    chainChanged_.OnNext(Unit{});
    RunFrames(1);
    auto* button = dynamic_cast<SidebarButton*>(sidebarsController_.ViewOf("chain_offer"));
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    disposable_.Add(hud_.ChainPromotionClicked().Subscribe([&clicks](const Unit&) { ++clicks; }));
    button->Clicked().OnNext(Unit{});
    EXPECT_EQ(clicks, 1);

    chain_.reset();
    chainChanged_.OnNext(Unit{});
    RunFrames(1);
    EXPECT_EQ(sidebarsController_.ViewOf("chain_offer"), nullptr);
}

// One button per offer, keyed by id and end time: a repeated key makes one button and a log line,
// the other offers keep theirs, and a new end time replaces the button. A click names the offer.
TEST_F(GameHudMethodsTest, OfferButtonsAreOnePerIdAndEndTime) {
    // The first two entries are identical, so the expected keys are gift7_1700000000 and mega_0,
    // with one error logged for the repeat during Start().
    offers_ = {
        {"gift7", 1700000000, "gift_icon"}, {"gift7", 1700000000, "gift_icon"}, {"mega", 0, "mega_icon"}};
    Start();
    EXPECT_TRUE(log_.Contains("gift7_1700000000", platform::log::LogLevel::Error));
    auto* gift = dynamic_cast<SidebarButton*>(sidebarsController_.ViewOf("gift7_1700000000"));
    ASSERT_NE(gift, nullptr);
    EXPECT_NE(sidebarsController_.ViewOf("mega_0"), nullptr);
    std::vector<std::string> clicked;
    disposable_.Add(
        hud_.PromotionClicked().Subscribe([&clicked](const std::string& id) { clicked.push_back(id); }));
    gift->Clicked().OnNext(Unit{});
    // The click carries the bare offer id, without the end time that is part of the button's key.
    EXPECT_EQ(clicked, std::vector<std::string>{"gift7"});

    // The id stays and only the end time moves, by 3600 seconds, so the old key disappears and a
    // new one takes its place. The mega offer is left out of the list and must lose its button as
    // well. The gift pointer belongs to the removed button and is not used again.
    offers_ = {{"gift7", 1700003600, "gift_icon"}};
    offersChanged_.OnNext(Unit{});
    RunFrames(1);
    EXPECT_EQ(sidebarsController_.ViewOf("gift7_1700000000"), nullptr);
    EXPECT_EQ(sidebarsController_.ViewOf("mega_0"), nullptr);
    EXPECT_NE(sidebarsController_.ViewOf("gift7_1700003600"), nullptr);
}

// An offer's button wears the badge given for its id, whatever its end time; an offer without one
// wears none, and a rebuild takes a badge that went away off its button.
TEST_F(GameHudMethodsTest, OfferButtonsWearTheBadgesOfTheirIds) {
    using field::view::MarkerColor;
    offers_ = {{"mega", 1700000000, "mega_icon"}, {"vip", 0, "vip_icon"}, {"gift7", 0, "gift_icon"}};
    field::view::Marker::ViewData green;
    green.IsVisible = true;
    green.Color = MarkerColor::Green;
    // Copied from the green badge so that it is visible too; only the colour differs.
    field::view::Marker::ViewData orange = green;
    orange.Color = MarkerColor::Orange;
    // The badges are keyed by the bare id, while the buttons are found by id and end time. The
    // mega badge must therefore reach the button mega_1700000000, and gift7 has no entry at all.
    offerBadges_ = {{"mega", green}, {"vip", orange}};
    Start();
    // Turns a hidden badge into none, so each expectation is a single comparison with a colour or
    // with nothing.
    const auto shownColour = [this](const char* key) -> std::optional<MarkerColor> {
        const std::optional<field::view::Marker::ViewData> badge = BadgeOf(key);
        return badge.has_value() && badge->IsVisible ? std::optional<MarkerColor>(badge->Color)
                                                     : std::nullopt;
    };
    EXPECT_EQ(shownColour("mega_1700000000"), MarkerColor::Green);
    EXPECT_EQ(shownColour("vip_0"), MarkerColor::Orange);
    EXPECT_EQ(shownColour("gift7_0"), std::nullopt);

    // The offers stay the same and only the badges move, so this value tests that a rebuild reads
    // the badge map again: mega loses its green and gift7 gains the orange.
    offerBadges_ = {{"gift7", orange}};
    offersChanged_.OnNext(Unit{});
    RunFrames(1);
    EXPECT_EQ(shownColour("mega_1700000000"), std::nullopt);
    EXPECT_EQ(shownColour("gift7_0"), MarkerColor::Orange);
}

// In a live event the mini-game button stops taking clicks once five seconds or less are left of
// the event, and stays; the event and offerwall buttons get nothing from a live event's HUD.
TEST_F(GameHudMethodsTest, InAnEventTheMiniGameStopsTakingClicksBeforeTheEnd) {
    miniGame_ = true;
    ::tobrins::events::EventsService::SetCurrentEventId("Desert");
    // The current event id is static and so shared with other tests. It is set to a live event
    // just before this call and put back right after it, ahead of any check that could end the
    // test early. The later checks still expect event behaviour, so the mode is the one found
    // during Start().
    Start();
    ::tobrins::events::EventsService::SetCurrentEventId("Main");
    auto* miniGame =
        dynamic_cast<JettonsHudButton*>(sidebarsController_.ViewOf(TobrinsSidebars::Ids::MiniGame));
    ASSERT_NE(miniGame, nullptr);
    ASSERT_NE(miniGame->Button(), nullptr);
    EXPECT_TRUE(miniGame->Button()->Interactable());
    // Five is the first value that blocks clicks: 6 seconds still allow them, 5 and 0 do not. The
    // first element names the pair type, which gives the whole list its element type.
    for (const auto& [left, interactable] :
         {std::pair<std::int64_t, bool>{6, true}, {5, false}, {0, false}}) {
        secondsToEventEnd_ = left;
        // The remaining time is read again on each one-second tick, so the new value has no effect
        // until this fires.
        second_.OnNext(Unit{});
        EXPECT_EQ(miniGame->Button()->Interactable(), interactable) << left << " seconds left";
        EXPECT_TRUE(miniGame->Owner().ActiveSelf());
    }
    // With no visits this state would give the start caption in the main mode, as the event button
    // test shows. Here the caption must not become that one.
    events_.SetEventState(::tobrins::events::EventState::ReadyToPlay);
    EXPECT_NE(bottom_->Event()->Label()->LabelText()->TokenValue(), "BottomPanel_EventButton_StartText")
        << "the event button is not the event mode's";
}

// With the markers service, the bottom buttons carry the service's badges and redraw with them.
TEST_F(GameHudMethodsTest, BottomButtonsCarryTheMarkersServiceBadges) {
    using field::view::MarkerColor;
    MarkersNotificationsService::ShopFacts shop{true, false, false};
    // Two cards with the same flag set should be counted together, which gives the parameter 2 in
    // the badge text below.
    std::vector<MarkersNotificationsService::CardFacts> cards{{false, true}, {false, true}};
    MarkersNotificationsService::MagicLevelFacts magic;
    platform::reactive::Subject<Unit> shopChanged;
    platform::reactive::Subject<Unit> magicChanged;
    MarkersNotificationsService::Sources markerSources;
    // The callbacks refer to these local variables, so a later change to one is seen when the
    // matching trigger stream fires.
    markerSources.shop = [&shop] { return shop; };
    markerSources.shopTrigger.streams = {shopChanged};
    markerSources.cards = [&cards] { return cards; };
    markerSources.magicLevel = [&magic] { return magic; };
    markerSources.magicLevelTrigger.streams = {magicChanged};
    MarkersNotificationsService markers(std::move(markerSources));
    markers.Initialize();
    // Does the work of Start() by hand, because the markers pointer has to be in the sources
    // before GameHudMethods is built. The service is already initialised by then, so the first
    // reading finds its badges ready.
    GameHudMethods::Sources sources = Sources();
    sources.markers = &markers;
    methods_ = std::make_unique<GameHudMethods>(std::move(sources));
    methods_->Initialize(middle_, bottom_, *sidebars_, disposable_);

    // An inactive marker object counts as no badge, even if it still holds a value from an earlier
    // drawing.
    const auto badge = [](BottomHudButton* button) -> std::optional<field::view::Marker::ViewData> {
        if (button == nullptr || button->Marker() == nullptr || !button->Marker()->Owner().ActiveSelf()) {
            return std::nullopt;
        }
        return button->Marker()->Value();
    };
    ASSERT_TRUE(badge(bottom_->Shop()).has_value());
    EXPECT_EQ(badge(bottom_->Shop())->Color, MarkerColor::Green);
    ASSERT_TRUE(badge(bottom_->Cards()).has_value());
    EXPECT_EQ(badge(bottom_->Cards())->TextToken, "SimpleText");
    EXPECT_EQ(badge(bottom_->Cards())->TextParams, tobrins::common::LocaleArguments{2});
    EXPECT_FALSE(badge(bottom_->MagicLevel()).has_value()) << "no level-up, no upgrade: no badge";

    // The shop already shows green, and the full chest count must override it with red. The magic
    // level goes from no badge to red, each through its own stream.
    shop.isFreeChestsCountMaximum = true;
    shopChanged.OnNext(Unit{});
    magic.isLevelUpAvailable = true;
    magicChanged.OnNext(Unit{});
    ASSERT_TRUE(badge(bottom_->Shop()).has_value());
    EXPECT_EQ(badge(bottom_->Shop())->Color, MarkerColor::Red);
    ASSERT_TRUE(badge(bottom_->MagicLevel()).has_value());
    EXPECT_EQ(badge(bottom_->MagicLevel())->Color, MarkerColor::Red);

    // With all three facts off the badge has to go away, not fall back to the earlier green.
    shop = {false, false, false};
    shopChanged.OnNext(Unit{});
    EXPECT_FALSE(badge(bottom_->Shop()).has_value());
    // Ends the HUD's subscriptions while the local facts, subjects and markers service still
    // exist. They are destroyed when this body returns, before the fixture's destructor would
    // clear the collection.
    disposable_.Clear();
}

}  // namespace
}  // namespace tobrins::ui::window::gamehud
