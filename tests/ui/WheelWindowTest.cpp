/*
 * Drives the wheel window and its controller with a scripted wheel, fake ads and recorded flights,
 * and checks the panel, the turning, the reward view and the release of the counters.
 * MakeServices() ties the controller to the fixture: a spin asks WheelTestWheel for the winning
 * index, a reward goes to flights_, and locks_ and unlocks_ count the hold on the counters. Open()
 * makes a new controller and window, and RunFrames() then moves the spin along. The wheel turns
 * for three seconds, 180 frames, before the reward animation starts, so the frame counts below
 * pick the moment a check looks at.
 */
#include "ui/window/wheel/WheelWindowController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AdPopupsFixture.h"
#include "UiFrameworkFixture.h"
#include "balance/IUniversalRewardFormulaInfo.h"
#include "common/BigIntExtensions.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"
#include "platform/reactive/Subject.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "startup/roots/WindowViewTemplates.h"
#include "ui/window/WindowCloseReason.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/wheel/WheelAnimationReward.h"
#include "ui/window/wheel/WheelContainerProvider.h"
#include "ui/window/wheel/WheelDiscGraphic.h"
#include "ui/window/wheel/WheelOneObjectProvider.h"
#include "ui/window/wheel/WheelWindowProvider.h"

namespace tobrins::ui::window::wheel {
namespace {

using balance::WheelSpinSource;
using config::UniversalRewardType;
using platform::numeric::BigInteger;

// Formulas are plain numbers here.
class WheelTestFormulas final : public balance::IUniversalRewardFormulaInfo {
public:
    // The number is read when the formula is parsed, and the returned function only hands it back.
    // Text that does not begin with a number makes std::stoll throw.
    std::function<BigInteger()> ParseResourceValueFormula(const std::string& formula) const override {
        const std::int64_t value = std::stoll(formula);
        return [value] { return BigInteger(value); };
    }
    std::function<std::int32_t()> ParseWorkerLevelFormula(const std::string& formula) const override {
        const std::int32_t value = std::stoi(formula);
        return [value] { return value; };
    }
};

// All weights are equal, as they decide nothing here: the winner is the index that
// WheelTestWheel::Reward() returns.
config::WheelSlot WheelTestSlot(std::int32_t index, UniversalRewardType type, std::string value) {
    config::WheelSlot slot;
    slot.Index = index;
    slot.Type = type;
    slot.Value = std::move(value);
    slot.Weight = 1;
    return slot;
}

// The wheel's counts and spins as the test sets them: a spin spends the free one first and wins
// the slot the test names.
struct WheelTestWheel {
    bool hasFree = true;
    std::int32_t adsCount = 2;
    std::int32_t maxAds = 3;
    // 3725 seconds is one hour, two minutes and five seconds.
    std::chrono::seconds refill{3725};
    std::int32_t nextIndex = 0;
    bool failNext = false;
    std::vector<WheelSpinSource> spins;
    int refreshes = 0;

    // The source is only recorded. What is spent depends on hasFree, so with a free spin left even
    // an ad spin would use the free one.
    std::int32_t Reward(WheelSpinSource source) {
        // Throws before anything is changed, so a failed spin leaves the free spin, the ad spins
        // and the list of spins as they were.
        if (failNext) {
            throw std::runtime_error("no spin left");
        }
        spins.push_back(source);
        if (hasFree) {
            hasFree = false;
        } else {
            --adsCount;
        }
        return nextIndex;
    }
};

// One call of FlyReward: the kind and amount that were sent flying to the counters.
struct WheelTestFlight {
    UniversalRewardType kind;
    BigInteger amount;
};

class WheelWindowTest : public testsupport::UiFrameworkTest {
protected:
    // Each format adds its own word, so a text also tells which key it came from: 5 through
    // WheelGem reads "5 gems", and 3600 coins go through CoinsFormat.
    static constexpr std::string_view kWheelTable =
        "key;en\n"
        "SimpleText;{0}\n"
        "CoinsFormat;{0} coins\n"
        "WheelGem;{0} gems\n"
        "WheelTobrinLvl;Tobrin {0}\n"
        "WheelTime;{0} min\n"
        "WheelAdsCounter;Ads {0}\n"
        "WheelAdsTimer;In {0}\n";

    WheelWindowTest() {
        InitTable(kWheelTable, "en");
        // The templates and texts have to be there before a test opens the window, so the
        // constructor sets them up and leaves the opening to the test.
        startup::WindowViewTemplates::Register(templates_);
        Table<WheelWindowProvider>();
        windows_.Initialize();
        // Each slot's Index equals its position. The value is an amount for gems, a level for a
        // worker and minutes for a time potion.
        slots_ = {WheelTestSlot(0, UniversalRewardType::Gem, "5"),
                  WheelTestSlot(1, UniversalRewardType::Worker, "2"),
                  WheelTestSlot(2, UniversalRewardType::TimePotion, "30"),
                  WheelTestSlot(3, UniversalRewardType::Gem, "25"),
                  WheelTestSlot(4, UniversalRewardType::Worker, "1"),
                  WheelTestSlot(5, UniversalRewardType::TimePotion, "15"),
                  WheelTestSlot(6, UniversalRewardType::Gem, "10"),
                  WheelTestSlot(7, UniversalRewardType::TimePotion, "60")};
    }
    // Disposed while the fixture's streams, counters and services still exist, since the windows
    // and their controller hold pointers to them.
    ~WheelWindowTest() override { windows_.Dispose(); }

    // Everything is passed as a pointer to the fixture or as a lambda over it, so a test can
    // change wheel_, slots_ or the flags after the window has opened and the controller sees it at
    // its next call.
    WheelWindowController::Services MakeServices() {
        WheelWindowController::Services services;
        services.Windows = &windows_;
        services.Panel = [this] {
            return WheelWindowController::PanelFacts{wheel_.hasFree, wheel_.adsCount, wheel_.maxAds,
                                                     wheel_.refill};
        };
        services.RefreshWheelState = [this] { ++wheel_.refreshes; };
        services.Reward = [this](WheelSpinSource source) { return wheel_.Reward(source); };
        services.Slots = [this] { return slots_; };
        services.RewardFormulas = &formulas_;
        services.RewardedAds = &ads_;
        services.NoAds = &noAds_;
        services.Impressions = &impressions_;
        services.RegisterAdRewardWithoutAd = [this] { ++adRewardsWithoutAd_; };
        services.SecondPassed = seconds_.AsObservable();
        services.BeforeEventReload = reload_.AsObservable();
        // Two coins per second: a 30 minute potion is 1800 seconds and brings 3600 coins.
        services.QuickenedCoins = [](std::int64_t seconds) { return BigInteger(seconds * 2); };
        services.LockCounters = [this] { ++locks_; };
        services.UnlockCounters = [this] { ++unlocks_; };
        // Records the flight when it starts, not when it lands. Normally the returned task is
        // already complete; with holdFlights_ set it stays open until the test completes
        // flightLanding_.
        services.FlyReward = [this](UniversalRewardType kind, BigInteger amount, platform::engine::Vector3) {
            flights_.push_back({kind, std::move(amount)});
            if (!holdFlights_) {
                return platform::task::Task<>::FromResult();
            }
            // Each held flight gets a new completion source, and the previous one is replaced. A
            // test can therefore hold only one flight at a time.
            flightLanding_ = platform::task::TaskCompletionSource<void>();
            return flightLanding_.Task();
        };
        return services;
    }

    // The window opened through a controller the test then drops, as the HUD does.
    WheelWindowProvider* Open() {
        controller_ = std::make_shared<WheelWindowController>(MakeServices());
        auto shown = controller_->Show(WindowSource::Unknown);
        FinishAnimations();
        EXPECT_TRUE(shown.IsCompleted());
        return controller_->Window();
    }

    // A missing button counts as not shown. Only the object's own active flag is read, not those
    // of its parents.
    static bool Shown(const platform::ui::Button* button) {
        return button != nullptr && button->Owner().ActiveSelf();
    }
    static bool Shown(const platform::engine::GameObject* object) {
        return object != nullptr && object->ActiveSelf();
    }
    // The angle as it has added up over the turns, not cut to 360: it stands at 3960 after a spin
    // to slot 0.
    static float RotorAngle(const WheelWindowProvider& window) { return window.Wheel()->RotorAngle(); }

    // Clicks the button the panel shows and runs the spin to its end (the wheel's three seconds,
    // the reward animation and the flight).
    void SpinAndFinish(platform::ui::Button* button) {
        ASSERT_TRUE(Shown(button));
        ASSERT_TRUE(button->Press());
        // 330 frames are five and a half seconds: three for the wheel and the rest for the reward
        // animation and the flight.
        RunFrames(60 * 5 + 30);
    }

    WheelTestWheel wheel_;
    std::vector<config::WheelSlot> slots_;
    WheelTestFormulas formulas_;
    testsupport::FakeRewardedAds ads_;
    testsupport::FakeNoAds noAds_;
    testsupport::RecordingImpressions impressions_;
    platform::reactive::Subject<platform::reactive::Unit> seconds_;
    platform::reactive::Subject<platform::reactive::Unit> reload_;
    int adRewardsWithoutAd_ = 0;
    int locks_ = 0;
    int unlocks_ = 0;
    std::vector<WheelTestFlight> flights_;
    // Must be set before the spin reaches its reward, because FlyReward reads it when the flight
    // starts.
    bool holdFlights_ = false;
    platform::task::TaskCompletionSource<void> flightLanding_;
    WindowControllerFactory windowFactory_;
    // Refers to windowFactory_, so it stands after it and is destroyed before it.
    WindowController windows_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                              windowFactory_};
    std::shared_ptr<WheelWindowController> controller_;
};

// What the panel shows for each state of the spins: which of the four spin controls, the ad spins'
// line with its timer, whether the close button works, the ads button's text.
TEST_F(WheelWindowTest, ThePanelShowsTheControlsOfEachState) {
    struct Case {
        const char* name;
        WheelPanelState state;
        bool ads, free, notReady, adNotLoaded, info, timer, closable;
    };
    // The maximum is fixed at 3 and the refill time at 90 seconds, so 3 ad spins mean a full
    // stock.
    const auto state = [](bool busy, bool hasFree, int ads, bool ready) {
        return WheelPanelState{busy, hasFree, ads, 3, std::chrono::seconds(90), "WheelSpinButtonAd", ready};
    };
    // At most one of the four spin controls is on in each row. Being busy beats everything and
    // shows the not-ready button with the close button off; then comes the free spin, then the ad
    // spins with or without a loaded ad. The ad line is hidden while there is a free spin, and the
    // timer goes only when the stock is full.
    const Case cases[] = {
        {"free spin, ad spins too: the free spin", state(false, true, 2, true), false, true, false, false,
         false, true, true},
        {"ad spins and an ad", state(false, false, 2, true), true, false, false, false, true, true, true},
        {"ad spins, no ad loaded", state(false, false, 2, false), false, false, false, true, true, true,
         true},
        {"a full stock: no timer", state(false, false, 3, true), true, false, false, false, true, false,
         true},
        {"nothing left", state(false, false, 0, true), false, false, true, false, true, true, true},
        {"spinning", state(true, false, 2, true), false, false, true, false, true, true, false},
        {"spinning the free spin", state(true, true, 2, true), false, false, true, false, false, true, false},
    };
    WheelWindowProvider* window = Open();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state goes straight to the view, past the controller, so the window opened once can
        // be drawn in every state.
        window->UpdateView(c.state);
        EXPECT_EQ(Shown(window->AdsButton()), c.ads);
        EXPECT_EQ(window->IsAdsButtonVisible(), c.ads);
        EXPECT_EQ(Shown(window->FreeButton()), c.free);
        EXPECT_EQ(Shown(window->NotReadyButton()), c.notReady);
        EXPECT_EQ(Shown(window->AdNotLoaded()), c.adNotLoaded);
        EXPECT_EQ(Shown(window->AdsInfoRoot()), c.info);
        // This is the timer's own flag. It can be on while the line around it is hidden, as in the
        // free spin rows, where info is false and timer is true.
        EXPECT_EQ(Shown(&window->AdsSpinTimerText()->Owner()), c.timer);
        EXPECT_EQ(window->CloseButton()->Interactable(), c.closable);
        // The counter is filled in every state, also when its line is hidden: 2 ad spins read "Ads
        // 2/3".
        EXPECT_EQ(window->AdsSpinCounterText()->Owner().GetComponent<platform::ui::Text>()->GetText(),
                  "Ads " + std::to_string(c.state.AdsCount) + "/3");
    }
}

// The controller's side of the panel: the ad's readiness and the button's text follow the loaded
// ad and the no-ads purchase, and the impressions are told what the player sees.
TEST_F(WheelWindowTest, TheControllerDrawsThePanelFromTheWheelAndTheAds) {
    struct Case {
        const char* name;
        bool hasFree, loaded, noAds;
        bool adsShown, adNotLoadedShown;
        const char* token;
        std::vector<std::string> impressions;
    };
    // No-ads makes the ad spin available without a loaded ad and changes the button's text. The
    // impressions differ too: "start" is reported only where an ad would be watched, so the no-ads
    // row expects the loaded flag alone.
    const Case cases[] = {
        {"a free spin", true, true, false, false, false, "WheelSpinButtonAd", {"free", "loaded:1"}},
        {"an ad loaded", false, true, false, true, false, "WheelSpinButtonAd", {"start", "loaded:1"}},
        {"no fill", false, false, false, false, true, "WheelSpinButtonAd", {"start", "loaded:0"}},
        {"no-ads bought, no fill", false, false, true, true, false, "WheelSpinButtonNoAd", {"loaded:0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wheel_.hasFree = c.hasFree;
        ads_.Loaded.SetValue(c.loaded);
        noAds_.Set(c.noAds);
        WheelWindowProvider* window = Open();
        ASSERT_NE(window, nullptr);
        // Opening the window reports impressions of its own. Clearing them leaves just the calls
        // of the one update that follows.
        impressions_.Calls.clear();
        controller_->UpdateWheelPanelView();
        EXPECT_EQ(Shown(window->AdsButton()), c.adsShown);
        EXPECT_EQ(Shown(window->AdNotLoaded()), c.adNotLoadedShown);
        EXPECT_EQ(window->PanelState().AdsButtonToken, c.token);
        EXPECT_EQ(impressions_.Calls, c.impressions);
        window->Close(WindowCloseReason::CloseButtonClick);
        FinishAnimations();
        EXPECT_EQ(impressions_.Count("finish"), 1) << "the close ends the ad impression";
    }
}

// Each segment shows its slot: the sprite and the text with the amount (a worker's level).
TEST_F(WheelWindowTest, TheSegmentsShowTheSlotsInWheelOrder) {
    WheelWindowProvider* window = Open();
    ASSERT_NE(window, nullptr);
    const std::pair<const char*, const char*> expected[] = {
        {"game.header-panel.icon.gem", "5 gems"},  {"worker_icon", "Tobrin 2"}, {"time_potion", "30 min"},
        {"game.header-panel.icon.gem", "25 gems"}, {"worker_icon", "Tobrin 1"}, {"time_potion", "15 min"},
        {"game.header-panel.icon.gem", "10 gems"}, {"time_potion", "60 min"}};
    for (std::int32_t index = 0; index < 8; ++index) {
        SCOPED_TRACE(index);
        // The sprite name is checked on the data made from the slot, and the text is checked again
        // on the segment itself.
        EXPECT_EQ(controller_->CreateSlotViewData(slots_[static_cast<std::size_t>(index)]),
                  (WheelSlotViewData{expected[index].first, expected[index].second}));
        WheelOneObjectProvider* segment = window->Wheel()->GetObjectByIndex(index);
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->Text()->GetText(), expected[index].second);
    }
}

// A spin to index i ends at 3960 - 45 i degrees with segment i under the pointer; each spin turns
// the full eleven turns, also after an earlier one.
TEST_F(WheelWindowTest, EachSpinTurnsElevenTimesToItsSegment) {
    // Eleven turns are 11 * 360 = 3960 degrees, and each segment takes 45: slot 7 stops 315
    // degrees short of that, at 3645.
    EXPECT_FLOAT_EQ(WheelContainerProvider::TargetAngle(0), 3960.0f);
    EXPECT_FLOAT_EQ(WheelContainerProvider::TargetAngle(7), 3645.0f);
    // The loop spins three times, once for free and twice from the ad spins. With no-ads on, the
    // ad spins start at the press and need no answer from an ad.
    wheel_.adsCount = 3;
    noAds_.Set(true);
    WheelWindowProvider* window = Open();
    ASSERT_NE(window, nullptr);
    for (const std::int32_t index : {0, 7, 3}) {
        SCOPED_TRACE(index);
        wheel_.nextIndex = index;
        platform::ui::Button* button = wheel_.hasFree ? window->FreeButton() : window->AdsButton();
        ASSERT_TRUE(Shown(button));
        ASSERT_TRUE(button->Press());
        RunFrames(2);
        const float start = RotorAngle(*window);
        // The spin to slot 0 leaves the rotor at 3960. A start below 360 shows that the angle was
        // brought back first; otherwise the next spin to 3645 would have to turn backwards.
        EXPECT_LT(start, 360.0f) << "the spin starts within the first turn";
        // The toolkit draws rectangles unturned: the disc's picture and the segments' places show
        // the turning rotor.
        RunFrames(30);
        const WheelDiscGraphic* disc =
            window->Wheel()->Owner().FindChild("Rotor/Disc")->GetComponent<WheelDiscGraphic>();
        ASSERT_NE(disc, nullptr);
        EXPECT_GT(RotorAngle(*window), start + 45.0f) << "the wheel turns";
        // The picture needs only the position within one turn, so the rotor's 1000 degrees, for
        // example, would be 280 on the disc.
        EXPECT_FLOAT_EQ(disc->Angle(), std::fmod(RotorAngle(*window), 360.0f));
        EXPECT_FALSE(disc->GetMesh().vertices.empty());
        RunFrames(60 * 5);
        EXPECT_FLOAT_EQ(RotorAngle(*window), WheelContainerProvider::TargetAngle(index));
        // The way back from an angle to an index has to agree with TargetAngle(), because the
        // segment under the pointer is looked up by the rotor's angle.
        EXPECT_EQ(WheelContainerProvider::IndexAtRotation(RotorAngle(*window)), index);
        EXPECT_EQ(window->Wheel()->GetObjectByRotation(RotorAngle(*window)),
                  window->Wheel()->GetObjectByIndex(index));
        // The won segment stands at the top, under the pointer, where it is drawn too.
        const platform::engine::Vector3 centre = window->Wheel()->Owner().GetTransform().Position();
        const platform::engine::Vector3 won =
            window->Wheel()->GetObjectByIndex(index)->Owner().GetTransform().Position();
        // The segment stands straight above the wheel's centre: within one unit sideways and more
        // than 100 units up.
        EXPECT_NEAR(won.x, centre.x, 1.0f);
        EXPECT_GT(won.y, centre.y + 100.0f);
        const platform::ui::Rect wheelRect =
            platform::ui::RectTransform::Of(window->Wheel()->Owner()).ScreenRect();
        const platform::ui::Rect wonRect =
            platform::ui::RectTransform::Of(window->Wheel()->GetObjectByIndex(index)->Owner()).ScreenRect();
        // The same place measured on the rectangles as they are drawn, since the transforms could
        // be right while the layout is not.
        EXPECT_NEAR(wonRect.x + wonRect.width / 2.0f, wheelRect.x + wheelRect.width / 2.0f, 1.0f);
        EXPECT_GT(wonRect.y, wheelRect.y + wheelRect.height / 2.0f);
        // The disc's picture stands as it did before the spin: segment i's colour on top.
        const auto& corners = disc->GetMesh().vertices;
        ASSERT_EQ(corners.size(), 4u);
        // The edge from corner 0 to corner 1 points straight up, at 90 degrees, when the disc is
        // not turned, so the disc's turn is this angle minus 90.
        const float turned = std::atan2(corners[1].position.y - corners[0].position.y,
                                        corners[1].position.x - corners[0].position.x) *
                             180.0f / 3.14159265f;
        // Adding 7200, twenty full turns, keeps the sum positive, because std::fmod takes the sign
        // of its first argument. For slot 3 the target is 3825, the edge points to -45, and -45 -
        // 90 - 3825 + 7200 = 3240, nine full turns, which leaves 0.
        const float off =
            std::fmod(turned - 90.0f - WheelContainerProvider::TargetAngle(index) + 7200.0f, 360.0f);
        // A tiny error below zero shows up as nearly 360, so the shorter way round is compared:
        // 359.95 counts as 0.05.
        EXPECT_NEAR(std::min(off, 360.0f - off), 0.0f, 0.1f);
    }
}

// However a spin ends, the counters' hold is let go exactly once and the panel is idle again; the
// reward step (the flight) runs at most once per spin.
TEST_F(WheelWindowTest, TheCountersAreLetGoHoweverASpinEnds) {
    enum class End { Landed, WindowClosed, EventReload, SpinFails, NoTimingSignal, Worker, UnknownSlot };
    struct Case {
        const char* name;
        End end;
        std::int32_t index;
        std::optional<WheelTestFlight> flight;
        bool windowStays;
    };
    // The flight is what the spin must send, with no value for none. A time potion flies coins and
    // not itself: 30 minutes give 30 * 60 * 2 = 3600. Without the timing signal the gems must
    // still fly.
    const Case cases[] = {
        {"gems land", End::Landed, 0, WheelTestFlight{UniversalRewardType::Gem, BigInteger(5)}, true},
        {"a time potion's coins land", End::Landed, 2,
         WheelTestFlight{UniversalRewardType::Coin, BigInteger(30 * 60 * 2)}, true},
        {"the window closed mid-spin", End::WindowClosed, 3, std::nullopt, false},
        {"an event reload mid-spin", End::EventReload, 3, std::nullopt, true},
        {"the spin fails", End::SpinFails, 0, std::nullopt, true},
        {"no timing signal", End::NoTimingSignal, 6,
         WheelTestFlight{UniversalRewardType::Gem, BigInteger(10)}, true},
        {"a worker flies nothing", End::Worker, 1, std::nullopt, true},
        {"a slot the config lacks", End::UnknownSlot, 5, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row used up the free spin and may have set failNext, so every row starts
        // with a new wheel.
        wheel_ = WheelTestWheel{};
        wheel_.nextIndex = c.index;
        wheel_.failNext = c.end == End::SpinFails;
        slots_.resize(8);
        if (c.end == End::UnknownSlot) {
            // After this, position 5 holds the slot with Index 6, so the missing slot is noticed
            // only if the lookup goes by Index; by position it would fly 10 gems. Keep this row
            // last: resize(8) would add an empty slot at the end and not bring slot 5 back.
            slots_.erase(slots_.begin() + 5);
        }
        locks_ = unlocks_ = 0;
        flights_.clear();
        WheelWindowProvider* window = Open();
        ASSERT_NE(window, nullptr);
        if (c.end == End::NoTimingSignal) {
            // With an empty list the reward clip no longer signals when to fly the reward. It is
            // set between the opening and the press, before the animation plays.
            ASSERT_TRUE(window->RewardAnimation()->SetClipEvents(WheelWindowProvider::ShowRewardState, {}));
        }
        ASSERT_TRUE(window->FreeButton()->Press());
        // One second into the three-second turn, so the endings below strike while the wheel is
        // moving. A spin that fails is over by now, which is why the next checks leave it out.
        RunFrames(60);
        if (c.end != End::SpinFails) {
            EXPECT_TRUE(controller_->IsBusy());
            EXPECT_TRUE(Shown(window->NotReadyButton()));
            EXPECT_FALSE(window->CloseButton()->Interactable()) << "no close while the wheel turns";
            EXPECT_EQ(unlocks_, 0);
        }
        const float stoppedAt = RotorAngle(*window);
        if (c.end == End::WindowClosed) {
            // The close button is off during a spin, so the window is closed directly, as when all
            // windows are cleared.
            window->Close(WindowCloseReason::ClearAll);
        } else if (c.end == End::EventReload) {
            reload_.OnNext(platform::reactive::Unit{});
        }
        // Six seconds are more than a whole spin with its reward takes, so a second unlock or
        // flight would have happened by then.
        RunFrames(60 * 6);
        // Also 1 for the spin that fails: the hold is taken before the wheel is asked for its
        // result, so a failure has to let it go too.
        EXPECT_EQ(locks_, 1);
        EXPECT_EQ(unlocks_, 1) << "the counters are let go and redrawn once";
        EXPECT_FALSE(controller_->IsBusy());
        EXPECT_FALSE(controller_->AreCountersLocked());
        // Fatal, because the next lines read the first flight.
        ASSERT_EQ(flights_.size(), c.flight.has_value() ? 1u : 0u);
        if (c.flight.has_value()) {
            EXPECT_EQ(flights_[0].kind, c.flight->kind);
            EXPECT_EQ(flights_[0].amount, c.flight->amount);
        }
        if (!c.windowStays) {
            // The window is gone in this row, so the loop goes on before anything reads the window
            // pointer again.
            EXPECT_FALSE(windows_.IsWindowOpenedOfType<WheelWindowProvider>());
            continue;
        }
        ASSERT_EQ(controller_->Window(), window);
        if (c.end == End::EventReload) {
            EXPECT_FLOAT_EQ(RotorAngle(*window), stoppedAt) << "the wheel stops where it stood";
            // Slot 3 would end at 3825 degrees. Being below that shows the wheel was really
            // stopped on its way and had not already arrived.
            EXPECT_LT(stoppedAt, WheelContainerProvider::TargetAngle(c.index));
        }
        EXPECT_TRUE(window->CloseButton()->Interactable());
        // A failed spin spends nothing; any other has spent the free spin.
        EXPECT_EQ(Shown(window->FreeButton()), c.end == End::SpinFails);
        EXPECT_EQ(Shown(window->AdsButton()), c.end != End::SpinFails);
        window->Close(WindowCloseReason::CloseButtonClick);
        FinishAnimations();
    }
}

// The reward view shows the won slot; a time potion adds the coins its time skip brings.
TEST_F(WheelWindowTest, TheRewardViewShowsTheWonSlot) {
    struct Case {
        std::int32_t index;
        const char* text;
        std::optional<std::string> income;
    };
    // Slot 0 has no income line, and slot 2 expects its 3600 coins in readable form, put through
    // CoinsFormat.
    const Case cases[] = {
        {0, "5 gems", std::nullopt},
        {2, "30 min", tobrins::common::BigIntExtensions::ToReadable(BigInteger(3600)) + " coins"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        wheel_ = WheelTestWheel{};
        wheel_.nextIndex = c.index;
        WheelWindowProvider* window = Open();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->FreeButton()->Press());
        // 20 frames after the wheel's 180, early in the reward animation, when the reward has just
        // appeared.
        RunFrames(60 * 3 + 20);
        WheelAnimationReward* reward = window->EmitterOrigin();
        ASSERT_TRUE(reward->Owner().ActiveSelf()) << "the reward animation shows the reward";
        EXPECT_EQ(reward->RewardLocale()->Owner().GetComponent<platform::ui::Text>()->GetText(), c.text);
        platform::engine::GameObject& income = reward->TimePotionRewardLocale()->Owner();
        // The income line must be hidden for gems, or it could still show the coins of an earlier
        // potion.
        EXPECT_EQ(income.ActiveSelf(), c.income.has_value());
        if (c.income.has_value()) {
            EXPECT_EQ(income.GetComponent<platform::ui::Text>()->GetText(), *c.income);
        }
        window->Close(WindowCloseReason::CloseButtonClick);
        FinishAnimations();
    }
}

// Two spins in a row each fly their reward once: one timing signal per reward animation, and the
// next click puts the reward shown away.
TEST_F(WheelWindowTest, EachRewardAnimationPaysItsFlightOnce) {
    // With no-ads the second spin, taken from the ad spins, starts at once and still counts as an
    // ad reward.
    noAds_.Set(true);
    WheelWindowProvider* window = Open();
    ASSERT_NE(window, nullptr);
    SpinAndFinish(window->FreeButton());
    ASSERT_EQ(flights_.size(), 1u);
    EXPECT_TRUE(window->EmitterOrigin()->Owner().ActiveSelf()) << "the reward stays until the next spin";
    // The first spin won slot 0 with 5 gems. Another slot for the second one makes sure the new
    // flight carries the new reward.
    wheel_.nextIndex = 6;
    SpinAndFinish(window->AdsButton());
    ASSERT_EQ(flights_.size(), 2u);
    EXPECT_EQ(flights_[1].amount, BigInteger(10));
    EXPECT_EQ(wheel_.spins, (std::vector<WheelSpinSource>{WheelSpinSource::Free, WheelSpinSource::Ads}));
    // One unlock per spin: two here show that the second spin took and released its own hold.
    EXPECT_EQ(unlocks_, 2);
    EXPECT_EQ(adRewardsWithoutAd_, 1) << "the no-ads spin counts as an ad reward";
    EXPECT_TRUE(ads_.Requests.empty()) << "no ad under no-ads";
}

// An ad spin waits for the watched ad; a second click meanwhile asks no second ad, and an ad
// closed early spins nothing.
TEST_F(WheelWindowTest, AnAdSpinWaitsForTheWatchedAd) {
    wheel_.hasFree = false;
    WheelWindowProvider* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown(window->AdsButton()));
    ASSERT_TRUE(window->AdsButton()->Press());
    // The button still takes the second click; it is the controller that must ignore it while the
    // first ad is open.
    ASSERT_TRUE(window->AdsButton()->Press());
    RunFrames(2);
    ASSERT_EQ(ads_.Requests.size(), 1u);
    EXPECT_EQ(ads_.Requests[0].AdSource, ads::AdSource::Wheel);
    ads_.Answer(false);
    RunFrames(2);
    EXPECT_TRUE(wheel_.spins.empty());
    // The counters are not held while the ad plays, so an ad closed early has nothing to let go.
    EXPECT_EQ(locks_, 0);

    // After the refused ad the same button must work again, which shows that the waiting state was
    // cleared. The requests add up, so this one is the second.
    ASSERT_TRUE(window->AdsButton()->Press());
    RunFrames(2);
    ASSERT_EQ(ads_.Requests.size(), 2u);
    ads_.Answer(true);
    RunFrames(60 * 5 + 30);
    EXPECT_EQ(wheel_.spins, std::vector<WheelSpinSource>{WheelSpinSource::Ads});
    EXPECT_EQ(unlocks_, 1);
    EXPECT_EQ(flights_.size(), 1u);
}

// A window closed while the reward flies: the flight still lands, and only then are the counters
// let go.
TEST_F(WheelWindowTest, AFlightUnderWayLandsAfterTheWindowCloses) {
    // Set before the spin, so its flight stays in the air until the test lands it.
    holdFlights_ = true;
    WheelWindowProvider* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->FreeButton()->Press());
    // Five seconds take the spin past the start of the flight, which then waits for
    // flightLanding_.
    RunFrames(60 * 5);
    ASSERT_EQ(flights_.size(), 1u);
    EXPECT_TRUE(controller_->AreCountersLocked());
    window->Close(WindowCloseReason::ClearAll);
    FinishAnimations();
    // Drops the test's reference to the controller. The unlock has to come even though neither the
    // window nor the test holds on to it.
    controller_.reset();
    EXPECT_EQ(unlocks_, 0) << "the gems are still on their way";
    // Completes the task FlyReward returned; the two frames after it give the waiting code time to
    // go on.
    flightLanding_.TrySetResult();
    RunFrames(2);
    EXPECT_EQ(unlocks_, 1);
}

// Each second refreshes the wheel's state and redraws the panel.
TEST_F(WheelWindowTest, EachSecondRefreshesTheWheel) {
    wheel_.hasFree = false;
    wheel_.adsCount = 0;
    WheelWindowProvider* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window->NotReadyButton()));
    // Changing the wheel alone redraws nothing. The panel picks up the new count at the next
    // second.
    wheel_.adsCount = 1;
    seconds_.OnNext(platform::reactive::Unit{});
    // Exactly one refresh, which also shows that opening the window does not ask for one. No
    // frames are run, so the refresh and the redraw happen within OnNext().
    EXPECT_EQ(wheel_.refreshes, 1);
    EXPECT_TRUE(Shown(window->AdsButton()));
    EXPECT_FALSE(Shown(window->NotReadyButton()));
}

}  // namespace
}  // namespace tobrins::ui::window::wheel
