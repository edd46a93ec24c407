#include "ui/window/gamehud/GameHudMethods.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "config/SidebarButtonConfigs.h"
#include "config/UIUnlockConfigs.h"
#include "events/EventState.h"
#include "events/EventsService.h"
#include "platform/engine/GameObject.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/common/UIUnlockService.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/WindowViewTemplates.h"
#include "ui/window/gamehud/BackToGameFieldButton.h"
#include "ui/window/gamehud/BottomHudButton.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/BuyWorkerHudButton.h"
#include "ui/window/gamehud/EventHudButton.h"
#include "ui/window/gamehud/GameHudInterface.h"
#include "ui/window/gamehud/HudButtonLabel.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "ui/window/gamehud/SidebarsController.h"
#include "ui/window/gamehud/TobrinsSidebars.h"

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
        const std::vector<GameHudMethods::UnitStream> streams{first, second, {}};
        if (invoke) {
            GameHudMethods::Subscribe([&calls] { ++calls; }, disposable, streams);
        } else {
            GameHudMethods::SubscribeWithoutInvoke([&calls] { ++calls; }, disposable, streams);
        }
        const int atOnce = invoke ? 1 : 0;
        EXPECT_EQ(calls, atOnce);
        first.OnNext(Unit{});
        second.OnNext(Unit{});
        second.OnNext(Unit{});
        EXPECT_EQ(calls, atOnce + 3);
        disposable.Clear();
        first.OnNext(Unit{});
        EXPECT_EQ(calls, atOnce + 3);
    }
}

// An offer's key carries its end time, so a new end time is a new button; two offers with one id
// and one end time make one button, and the repeat is logged instead of taking the others away.
TEST(GameHudMethodsOffersTest, OffersAreKeyedByIdAndEndTimeAndARepeatedKeyIsShownOnce) {
    platform::log::ScopedLogCapture log;
    const std::vector<GameHudMethods::HudOffer> offers{{"mega", 1700000000, "mega_icon"},
                                                       {"gift7", 0, "gift_icon"},
                                                       {"mega", 1700000000, "other_icon"},
                                                       {"mega", 1700000060, "mega_icon"}};
    const auto keyed = GameHudMethods::KeyedOffers(offers);
    ASSERT_EQ(keyed.size(), 3u);
    EXPECT_EQ(keyed[0].first, "mega_1700000000");
    EXPECT_EQ(keyed[0].second.iconName, "mega_icon") << "the first of two equal keys stays";
    EXPECT_EQ(keyed[1].first, "gift7_0");
    EXPECT_EQ(keyed[2].first, "mega_1700000060");
    EXPECT_TRUE(log.Contains("mega_1700000000", platform::log::LogLevel::Error));
}

config::UIUnlockConfig HudMethodsTestRule(std::int32_t level) {
    config::UIUnlockConfig rule;
    rule.Level = level;
    rule.State = true;
    rule.StateBeforeUnlock = false;
    return rule;
}

// The HUD's two windows open on the headless backend, with services the test sets.
class GameHudMethodsTest : public testsupport::UiFrameworkTest {
protected:
    GameHudMethodsTest() {
        WindowViewTemplates::Register(templates_);
        Table<MiddleHudComponentWindow>();
        Table<BottomHudComponentWindow>();
        templates_.Register("TestShopWindow", &HudMethodsTestShop::Build);
        table_["ShopWindowProvider"] = "TestShopWindow";
        windows_.Initialize();
        middle_ = windows_.ShowWindowOfType<MiddleHudComponentWindow>(WindowSource::Unknown).GetResult();
        bottom_ = windows_.ShowWindowOfType<BottomHudComponentWindow>(WindowSource::Unknown).GetResult();
        FinishAnimations();
        unlocks_.Check();
    }
    ~GameHudMethodsTest() override {
        disposable_.Clear();
        windows_.Dispose();
    }

    // A closable window standing in for the shop.
    class HudMethodsTestShop final : public BaseWindow {
    public:
        static constexpr std::string_view ViewType = "ShopWindowProvider";
        static void Build(platform::engine::GameObject& root) { root.AddComponent<HudMethodsTestShop>(); }
        std::string_view WindowType() const override { return "ShopWindowProvider"; }
    };

    common::UIUnlockService::Sources UnlockSources() {
        common::UIUnlockService::Sources sources;
        sources.rules = [this] { return &rules_; };
        sources.isMainMode = [] { return true; };
        sources.mainLevel = [this] { return level_ + 1; };
        sources.isTutorialActive = [] { return false; };
        sources.tutorialProgress = [] { return common::UIUnlockService::ReachedSteps{}; };
        sources.isPiggyBankUnlocked = [] { return false; };
        return sources;
    }

    GameHudMethods::Sources Sources() {
        GameHudMethods::Sources sources;
        sources.windows = &windows_;
        sources.unlocks = &unlocks_;
        sources.hud = &hud_;
        sources.level = [this] { return level_; };
        sources.levelLoaded = levelLoaded_;
        sources.isLevelLoaded = [] { return true; };
        sources.isMagicLevelLocked = [this] { return magicLocked_; };
        sources.magicLevelLockChanged = magicLockChanged_;
        sources.magicLevelUnlockLevel = [] { return 12; };
        sources.workers = [this] { return workers_; };
        sources.workersChanged = {workersChanged_};
        sources.events = &events_;
        sources.eventVisits = [this] { return visits_; };
        sources.eventAvailabilityLevel = [] { return 20; };
        sources.eventIconKey = [] { return std::string("event_icon_halloween"); };
        return sources;
    }

    void Start() {
        methods_ = std::make_unique<GameHudMethods>(Sources());
        methods_->Initialize(middle_, bottom_, sidebars_, disposable_);
    }

    std::int32_t level_ = 6;
    bool magicLocked_ = true;
    std::int32_t visits_ = 0;
    GameHudMethods::WorkerFacts workers_{3, 0.5F, platform::numeric::BigInteger(250), true, 4, 10};
    config::UIUnlockConfigs rules_{{config::UIButtons::Shop, HudMethodsTestRule(5)},
                                   {config::UIButtons::Cards, HudMethodsTestRule(9)},
                                   {config::UIButtons::Event, HudMethodsTestRule(15)}};
    platform::reactive::Subject<Unit> levelLoaded_;
    platform::reactive::Subject<Unit> magicLockChanged_;
    platform::reactive::Subject<Unit> workersChanged_;
    WindowControllerFactory factory_;
    WindowController windows_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                              factory_, &hud_};
    GameHudInterface hud_;
    common::UIUnlockService unlocks_{UnlockSources()};
    ::tobrins::events::EventsService events_;
    SidebarsController sidebarsController_;
    TobrinsSidebars sidebars_{nullptr, sidebarsController_, config::SidebarButtonConfigs{}};
    MiddleHudComponentWindow* middle_ = nullptr;
    BottomHudComponentWindow* bottom_ = nullptr;
    platform::reactive::CompositeDisposable disposable_;
    std::unique_ptr<GameHudMethods> methods_;
};

// A freshly opened HUD shows every bottom button as the services stand, before any of them speaks.
TEST_F(GameHudMethodsTest, AtTheStartEveryBottomButtonShowsTheServicesState) {
    middle_->CurrentLevel()->SetNewToken("WithParam");
    middle_->AlternativeCurrentLevel()->SetNewToken("WithParam");
    Start();
    EXPECT_EQ(middle_->CurrentLevel()->LocalizedValue(), "Value 7") << "the level is shown plus one";
    EXPECT_EQ(middle_->AlternativeCurrentLevel()->LocalizedValue(), "Value 7");
    ASSERT_NE(bottom_->Shop(), nullptr);
    EXPECT_TRUE(bottom_->Shop()->IsUnlocked()) << "the shop opens at level 5; the player is at 7";
    EXPECT_FALSE(bottom_->Cards()->IsUnlocked());
    EXPECT_FALSE(bottom_->MagicLevel()->IsUnlocked());
    EXPECT_FALSE(bottom_->Shop()->SelectedBackground()->ActiveSelf());
    EXPECT_TRUE(bottom_->Buy()->Owner().ActiveSelf());
    EXPECT_TRUE(bottom_->Buy()->CanBuyWorker());
    EXPECT_FALSE(bottom_->BackToGame()->Owner().ActiveSelf());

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
    FinishAnimations();
    EXPECT_FALSE(bottom_->Buy()->Owner().ActiveSelf());
    EXPECT_TRUE(bottom_->BackToGame()->Owner().ActiveSelf());
    EXPECT_EQ(bottom_->BackToGame()->Label()->LabelText()->TokenValue(), "HudLevel");
    EXPECT_TRUE(bottom_->Shop()->SelectedBackground()->ActiveSelf());

    HudMethodsTestShop* shop = nullptr;
    ASSERT_TRUE(windows_.TryGetOpenedWindowOfType(shop));
    shop->Close(WindowCloseReason::Undefined);
    FinishAnimations();
    EXPECT_TRUE(bottom_->Buy()->Owner().ActiveSelf());
    EXPECT_FALSE(bottom_->BackToGame()->Owner().ActiveSelf());
    EXPECT_FALSE(bottom_->Shop()->SelectedBackground()->ActiveSelf());

    disposable_.Clear();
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
    disposable_.Add(hud_.BuyWorkerClicked().Subscribe([&buys](const Unit&) { ++buys; }));
    disposable_.Add(hud_.ShopClicked().Subscribe([&shops](const Unit&) { ++shops; }));
    disposable_.Add(hud_.LockedClicked().Subscribe(
        [&locked](const IGameHudInterface::LockedClick& click) { locked.push_back(click); }));
    bottom_->Buy()->Clicked().OnNext(Unit{});
    bottom_->Shop()->Clicked().OnNext(Unit{});
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(shops, 1);

    platform::engine::GameObject* balloon = bottom_->Cards()->BalloonRoot();
    bottom_->Cards()->LockClicked().OnNext(balloon);
    bottom_->MagicLevel()->LockClicked().OnNext(balloon);
    ASSERT_EQ(locked.size(), 2u);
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
    EXPECT_EQ(bottom_->Event()->Label()->LabelText()->TokenValue(), "BottomPanel_EventButton_NoEventText");
    EXPECT_FALSE(bottom_->Event()->IsUnlocked()) << "the events open at level 15";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.token);
        visits_ = test.visits;
        events_.SetEventState(test.state);
        EXPECT_EQ(bottom_->Event()->Label()->LabelText()->TokenValue(), test.token);
        EXPECT_TRUE(bottom_->Event()->Label()->LabelRoot()->ActiveSelf());
        EXPECT_EQ(bottom_->Event()->Icon()->SpriteKey(), test.icon);
    }
}

}  // namespace
}  // namespace tobrins::ui::window::gamehud
