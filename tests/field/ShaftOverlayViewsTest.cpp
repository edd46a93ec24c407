/*
 * Drives a real shaft overlay through simulated frames and checks what can be seen and pressed on
 * it: label texts, sprites, active children and clicks. A shared fixture owns the clock,
 * scheduler, tweens, animators, scenes and loop, publishes the first four as the current ones and
 * builds each overlay into the persistent scene. Tests call the overlay's setters, run frames
 * where something has to count, and read the result back from the view tree. The last test joins
 * an overlay to a spawner and the activation service, with a recording popup at the far end.
 */
#include "field/view/ShaftEntityUiView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/LocaleTestSupport.h"
#include "common/UILocale.h"
#include "field/Field.h"
#include "field/Shaft.h"
#include "field/ZonesService.h"
#include "field/view/BonusIncomeUiProvider.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/Marker.h"
#include "field/view/ShaftLevelUpButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SimulatedFramePacer.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/animation/AnimatorManager.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/task/Task.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/activation/ActivationRequestService.h"
#include "ui/popup/shaftactivate/ShaftActivatePopupController.h"

namespace tobrins::field::view {
namespace {

using field::AutomateButtonVisualState;
using platform::engine::GameObject;
using platform::numeric::BigInteger;

// The first row names the columns, each later row maps a key to its English pattern, and {0} takes
// the argument, so CoinsFormatBig with 1.5K reads "1.5K coins". The strings expected in the tests
// below change with these patterns.
constexpr std::string_view kTable =
    "key;en\n"
    "ShaftLevel;Lvl {0}\n"
    "ShaftPlusLevel;+{0}\n"
    "CoinsFormatBig;{0} coins\n"
    "EventCoinsFormatBig;{0} event coins\n"
    "ShaftIncome;{0}\n"
    "ShaftIncomeAds;{0} x2\n"
    "ShaftBonusIncome;{0}\n"
    "ShaftBonusMultiplier;x{0}\n"
    "ShaftBonusElixirs;+{0}\n";

// Ticks the tweens and animators after every Update, as the game's frame does.
class FrameServices final : public platform::engine::Behaviour {
protected:
    // Looks the managers up on each call, so the fixture has to publish them before the first
    // frame runs.
    void LateUpdate() override {
        platform::engine::tween::TweenManager::Current().Tick();
        platform::engine::animation::AnimatorManager::Current().Tick();
    }
};

// The member order matters: loop_ is initialized from *scenes_, so scenes_ has to be declared
// before it.
class ShaftOverlayTest : public common::testsupport::LocaleTest {
protected:
    // Publishes the managers before anything is created in a scene, because components reach them
    // through Current(). The pointers refer to members of this fixture, which is why the
    // destructor clears them.
    ShaftOverlayTest() {
        platform::time::FrameClock::SetCurrent(&clock_);
        platform::task::MainLoopScheduler::SetCurrent(&scheduler_);
        platform::engine::tween::TweenManager::SetCurrent(&tweens_);
        platform::engine::animation::AnimatorManager::SetCurrent(&animators_);
        InitTable(kTable, "en");
        scenes_->PersistentScene().CreateGameObject("FrameServices").AddComponent<FrameServices>();
    }
    // Shuts the scenes down while the managers are still current, so components can reach them
    // during teardown. The loop goes before the scenes it was built on, and the current pointers
    // are cleared before the members they point to are destroyed.
    ~ShaftOverlayTest() override {
        scenes_->Shutdown();
        loop_.reset();
        scenes_.reset();
        platform::engine::animation::AnimatorManager::SetCurrent(nullptr);
        platform::engine::tween::TweenManager::SetCurrent(nullptr);
        platform::task::MainLoopScheduler::SetCurrent(nullptr);
        platform::time::FrameClock::SetCurrent(nullptr);
    }

    // Returns a reference that stays usable until the overlay's object is destroyed or the fixture
    // shuts the scenes down; the caller does not own it. One frame runs first, so a test starts
    // with a view that has already been through the loop.
    ShaftEntityUiView& MakeOverlay() {
        const platform::engine::ViewTemplate overlay(
            std::string(ShaftEntityUiView::ShaftTemplateKey),
            [](GameObject& root) { ShaftEntityUiView::Build(root); });
        ShaftEntityUiView* view = overlay.InstantiateAs<ShaftEntityUiView>(scenes_->PersistentScene());
        EXPECT_NE(view, nullptr);
        RunFrames(1);
        return *view;
    }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            loop_->RunFrame();
        }
    }

    // Reads the finished text, pattern and argument combined, so a wrong format key fails a test
    // just as a wrong argument does.
    static std::string Shown(const common::UILocale* label) { return label->LocalizedValue(); }
    // Null counts as inactive. ActiveInHierarchy also depends on the parents, so a child that is
    // switched on inside a hidden block still reads as inactive here.
    static bool IsActive(const GameObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    }
    static std::string SpriteOf(const platform::ui::Image* image) { return image->SpriteKey(); }

    platform::time::FrameClock clock_;
    platform::task::MainLoopScheduler scheduler_;
    platform::engine::tween::TweenManager tweens_;
    platform::engine::animation::AnimatorManager animators_;
    std::unique_ptr<platform::engine::SceneManager> scenes_ =
        std::make_unique<platform::engine::SceneManager>();
    std::unique_ptr<platform::engine::MainLoop> loop_ = std::make_unique<platform::engine::MainLoop>(
        *scenes_, std::make_unique<platform::engine::SimulatedFramePacer>());
};

// First checks that each setter reaches its own label or bar, then that the button's look and its
// clicks agree for each row of flags.
TEST_F(ShaftOverlayTest, TheLevelUpButtonShowsWhatTheCoinsBuyAndTakesClicksOnlyThen) {
    ShaftEntityUiView& overlay = MakeOverlay();
    ShaftLevelUpButtonView& button = *overlay.LevelUpButtonView();
    overlay.SetCurrentLevelText(7);
    overlay.SetPlusLevelText(3);
    overlay.SetPriceText("CoinsFormatBig", "1.5K");
    overlay.SetCurrentLevelFill(0.25f);
    overlay.SetPossibleLevelFill(0.75f);
    EXPECT_EQ(Shown(button.CurrentLevelText()), "Lvl 7");
    EXPECT_EQ(Shown(button.PlusLevelText()), "+3");
    EXPECT_EQ(Shown(button.PriceText()), "1.5K coins");
    EXPECT_FLOAT_EQ(button.CurrentLevelFill()->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(button.PossibleLevelFill()->FillAmount(), 0.75f);
    // The format key is passed with the price, so the same label can switch from coins to event
    // coins.
    overlay.SetPriceText("EventCoinsFormatBig", "20");
    EXPECT_EQ(Shown(button.PriceText()), "20 event coins");

    // Expected keys come from the default Sprites value instead of literals, so renaming a sprite
    // there needs no change here.
    const ShaftLevelUpButtonView::Sprites sprites;
    struct Case {
        const char* what;
        bool interactable;
        bool affordable;
        bool bonusInReach;
        bool clickable;
        bool bonusSprites;
        bool effect;
    };
    // A click needs both interactable and affordable; the bonus sprites and the effect need the
    // bonus level in reach as well. The last row has the coins and the bonus, yet the lock alone
    // keeps the unavailable look and the effect off.
    const Case cases[] = {
        {"a level affordable, the bonus level out of reach", true, true, false, true, false, false},
        {"the bonus level within reach", true, true, true, true, true, true},
        {"nothing affordable", true, false, false, false, false, false},
        {"locked by the tutorial, whatever the coins", false, true, true, false, false, false},
    };
    // One button goes through the rows in order, so a look left over from the row before is caught
    // too, such as the bonus sprites of the second row in the third.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        button.SetIsInteractable(test.interactable);
        // As the level-up service updates it.
        overlay.UpdateLevelUpButtonView(test.affordable, test.bonusInReach);
        overlay.UpdateBonusLevelEffectVisibility(test.bonusInReach);

        const GameObject& root = button.Owner();
        EXPECT_EQ(SpriteOf(root.FindChild("Button")->GetComponent<platform::ui::Image>()),
                  test.clickable ? sprites.available.key : sprites.notAvailable.key);
        EXPECT_EQ(SpriteOf(root.FindChild("Bar")->GetComponent<platform::ui::Image>()),
                  test.clickable ? sprites.availableBar.key : sprites.notAvailableBar.key);
        EXPECT_EQ(SpriteOf(button.PossibleLevelFill()), test.bonusSprites
                                                            ? sprites.availableBonusLevelPossibleBar.key
                                                            : sprites.notAvailableBonusLevelPossibleBar.key);
        EXPECT_EQ(SpriteOf(button.CurrentLevelFill()), test.bonusSprites
                                                           ? sprites.availableBonusLevelCurrentBar.key
                                                           : sprites.notAvailableBonusLevelCurrentBar.key);
        EXPECT_EQ(IsActive(root.FindChild("BonusEffect")), test.effect);
        for (const auto* group : root.GetComponentsInChildren<platform::ui::CanvasGroup>(true)) {
            EXPECT_FLOAT_EQ(group->Alpha(),
                            test.clickable ? 1.0f : ShaftLevelUpButtonView::NotAvailableAlpha);
        }
        // The counter lives for one pass while the button lives on, so the subscription is
        // disposed before its captured reference would dangle. A refused press must both return
        // false and publish nothing.
        int clicks = 0;
        const auto subscription = overlay.LevelUpClicks().Subscribe([&clicks] { ++clicks; });
        EXPECT_EQ(button.LevelUpButton()->Press(), test.clickable);
        EXPECT_EQ(clicks, test.clickable ? 1 : 0);
        subscription.Dispose();
    }
}

// CantBeAutomated has two looks. With the rarity met, the level not met and buying not unlocked,
// the button shows AutomationIsLocked and refuses clicks; with the wrong rarity, or with buying
// unlocked, it shows CantBeAutomated and takes them.
TEST_F(ShaftOverlayTest, TheAutomateButtonShowsOneStateAndTakesClicksOnlyWhereItMayOpenThePopup) {
    ShaftEntityUiView& overlay = MakeOverlay();
    const GameObject& automate = overlay.AutomatizeButton()->Owner();
    struct Case {
        const char* what;
        AutomateButtonVisualState state;
        bool rarityMet;
        bool levelMet;
        bool buyAbsentUnlocked;
        const char* shown;  // nullptr: none
        bool clickable;
    };
    // CanBeAutomatedAfterCardUpgrade shares the CanBeAutomated child although its level
    // requirement is not met, and a button that is already automated still takes clicks.
    const Case cases[] = {
        {"hidden", AutomateButtonVisualState::Hidden, false, false, false, nullptr, false},
        {"card of another rarity", AutomateButtonVisualState::CantBeAutomated, false, false, false,
         "CantBeAutomated", true},
        {"card too low, buying not offered yet", AutomateButtonVisualState::CantBeAutomated, true, false,
         false, "AutomationIsLocked", false},
        {"card too low, buying offered", AutomateButtonVisualState::CantBeAutomated, true, false, true,
         "CantBeAutomated", true},
        {"after a card upgrade", AutomateButtonVisualState::CanBeAutomatedAfterCardUpgrade, true, false,
         false, "CanBeAutomated", true},
        {"can be automated", AutomateButtonVisualState::CanBeAutomated, true, true, false, "CanBeAutomated",
         true},
        {"automated", AutomateButtonVisualState::IsAutomated, true, true, false, "IsAutomated", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        field::ShaftAutomationInfo info;
        info.VisualState = test.state;
        info.IsRarityRequirementMet = test.rarityMet;
        info.IsLevelRequirementMet = test.levelMet;
        overlay.UpdateVisuals(info, test.buyAbsentUnlocked);
        for (const char* state : {"CantBeAutomated", "CanBeAutomated", "AutomationIsLocked", "IsAutomated"}) {
            // The null check comes first because a std::string cannot be built from a null
            // pointer. Building the string also makes this a comparison of characters, not of
            // addresses.
            EXPECT_EQ(automate.FindChild(state)->ActiveSelf(),
                      test.shown != nullptr && std::string(test.shown) == state)
                << state;
        }
        EXPECT_EQ(overlay.AutomatizeButton()->Interactable(), test.clickable);
    }
}

TEST_F(ShaftOverlayTest, TheCardMarkerChangesOnlyWhenAskedForTheOtherState) {
    ShaftEntityUiView& overlay = MakeOverlay();
    const GameObject& holder = overlay.UpgradeCardMarker()->Owner();
    // The marker's holder sits inside the object that is switched on and off, so visibility is
    // read from the parent and the marker data from the holder.
    const GameObject* canUpgrade = holder.Parent();
    overlay.UpdateUpgradeCardState(true);
    EXPECT_TRUE(canUpgrade->ActiveSelf());
    const Marker::ViewData ready{true, MarkerColor::Green, MarkerIcon::Exclamation};
    EXPECT_EQ(overlay.UpgradeCardMarker()->Value(), ready);
    // A second call with the same state changes nothing, not even the marker's data.
    overlay.UpgradeCardMarker()->SetValue({true, MarkerColor::Red, MarkerIcon::Check});
    overlay.UpdateUpgradeCardState(true);
    // Red survives, so the repeated call did not write the green marker again. Code that
    // overwrites the marker itself cannot restore it by asking for the same state.
    EXPECT_EQ(overlay.UpgradeCardMarker()->Value().Color, MarkerColor::Red);
    overlay.UpdateUpgradeCardState(false);
    EXPECT_FALSE(canUpgrade->ActiveSelf());
}

// The flag picks one of two labels and hides the other. The amount is shown as passed: the caller
// hands in 240 already doubled, and the pattern merely appends "x2".
TEST_F(ShaftOverlayTest, TheIncomeTextAndCollectButtonFollowTheShaftWork) {
    ShaftEntityUiView& overlay = MakeOverlay();
    overlay.SetIncomeTexts("120", false);
    EXPECT_TRUE(IsActive(&overlay.ResourceAmountText()->Owner()));
    EXPECT_FALSE(IsActive(&overlay.ResourceAdsAmountText()->Owner()));
    EXPECT_EQ(Shown(overlay.ResourceAmountText()), "120");
    overlay.SetIncomeTexts("240", true);
    EXPECT_FALSE(IsActive(&overlay.ResourceAmountText()->Owner()));
    EXPECT_TRUE(IsActive(&overlay.ResourceAdsAmountText()->Owner()));
    EXPECT_EQ(Shown(overlay.ResourceAdsAmountText()), "240 x2");

    int collects = 0;
    const auto subscription = overlay.CollectClicks().Subscribe([&collects] { ++collects; });
    // The button and the bar have separate setters, so the caller has to flip both. A press on the
    // hidden button is refused, which is why two presses end in one collect.
    overlay.SetCollectButtonVisible(false);
    overlay.SetProgressBarVisible(true);
    EXPECT_FALSE(overlay.CollectShaftButton()->Press());
    EXPECT_TRUE(IsActive(overlay.Owner().FindChild("ProgressBar")));
    overlay.SetCollectButtonVisible(true);
    overlay.SetProgressBarVisible(false);
    EXPECT_TRUE(overlay.CollectShaftButton()->Press());
    EXPECT_FALSE(IsActive(overlay.Owner().FindChild("ProgressBar")));
    EXPECT_EQ(collects, 1);
    subscription.Dispose();
}

// Two plays merge into one: the multipliers multiply (2 * 3 = 6), the elixirs add up (10 + 20 =
// 30) and the income ends at the later value, 600. Completion runs once, with the elixir sum of
// 30, and not once for each play.
TEST_F(ShaftOverlayTest, ABonusLevelCountsTheIncomeAndElixirsUpAndCompletesOnce) {
    ShaftEntityUiView& overlay = MakeOverlay();
    BonusIncomeUiProvider& bonus = *overlay.BonusIncome();
    std::vector<BigInteger> completed;
    // Derives the starting income from the end value: play(2, 200, 10) counts from 200 / 2 = 100
    // up to 200. Both plays append to the same list, so its length shows how many completions ran.
    const auto play = [&completed](std::int64_t multiplier, std::int64_t income, std::int64_t elixirs) {
        return IShaftUiView::BonusIncomePlay{
            1, multiplier, income / multiplier, income, 0, elixirs, [&completed](const BigInteger& paid) {
                completed.push_back(paid);
            }};
    };
    const GameObject& block = bonus.Owner();
    const auto label = [&block](const char* path) {
        return Shown(block.FindChild(path)->GetComponent<common::UILocale>());
    };

    // Nothing shows before a bonus comes; hidden, the block waits until it is shown.
    EXPECT_FALSE(IsActive(block.FindChild("Resources")));
    overlay.PlayBonusIncome(play(2, 200, 10));
    // ActiveSelf is the child's own flag; the block around it is still hidden, so IsActive would
    // not show that the bonus has been accepted.
    EXPECT_TRUE(block.FindChild("Resources")->ActiveSelf());
    // The same 180 frames are enough to finish the merged count further down, so an empty list
    // here means that the count waits for the block to be shown.
    RunFrames(180);
    EXPECT_TRUE(completed.empty());
    overlay.SetBonusIncomeVisible(true);
    RunFrames(30);
    // The second bonus arrives while the first still counts: one run to the merged end.
    overlay.PlayBonusIncome(play(3, 600, 20));
    // Read before another frame runs: the merged multiplier must be in place as soon as the second
    // play is accepted.
    EXPECT_EQ(label("Resources/Multiplier"), "x6");
    RunFrames(180);
    EXPECT_EQ(completed, std::vector<BigInteger>{BigInteger(30)});
    EXPECT_EQ(label("Resources/Elixirs"), "+30");
    EXPECT_EQ(label("Resources/Income"), "600");
    EXPECT_FALSE(bonus.IsAnimating());
    EXPECT_FALSE(IsActive(block.FindChild("Resources"))) << "the counted bonus goes";
    EXPECT_FALSE(IsActive(block.FindChild("Ads")));

    // The ads boost has its own child: it ends at the first argument, 1200 = 600 * 2, while
    // Resources stays hidden.
    overlay.PlayForAdsBoost(1200, 600, 2);
    RunFrames(60);
    EXPECT_TRUE(IsActive(block.FindChild("Ads")));
    EXPECT_FALSE(IsActive(block.FindChild("Resources")));
    EXPECT_EQ(label("Ads/Income"), "1200");
    EXPECT_EQ(label("Ads/Multiplier"), "x2");
}

// Stops the count after 20 frames and gives it 120 more to show that destroying the overlay drops
// the callback. Code that relies on the completion must allow for it not coming.
TEST_F(ShaftOverlayTest, AnOverlayDestroyedMidCountNeverCompletes) {
    ShaftEntityUiView& overlay = MakeOverlay();
    overlay.SetBonusIncomeVisible(true);
    int completions = 0;
    overlay.PlayBonusIncome({1, 2, 50, 100, 0, 10, [&completions](const BigInteger&) { ++completions; }});
    RunFrames(20);
    platform::engine::Destroy(overlay.Owner());
    RunFrames(120);
    EXPECT_EQ(completions, 0);
}

// The real overlay's activate button reaches the activation requests through the spawner.
class StandInZones final : public ZonesService {};

// Notes the shaft it is asked to show instead of opening anything. The list belongs to the test
// and is held by reference, so it must outlive the popups made by the factory.
class RecordingShaftPopup final : public ui::popup::shaftactivate::ShaftActivatePopupController {
public:
    explicit RecordingShaftPopup(std::vector<std::shared_ptr<Shaft>>& shown) : shown_(shown) {}
    platform::task::Task<> Show(std::shared_ptr<Shaft> shaft) override {
        shown_.push_back(std::move(shaft));
        return {};
    }

private:
    std::vector<std::shared_ptr<Shaft>>& shown_;
};

// The press travels from the button through the spawner to the activation service, which opens the
// popup for the shaft the view was added with. The service is initialized before the view exists,
// so it has to pick up views that are added later.
TEST_F(ShaftOverlayTest, ItsActivateButtonAsksToActivateItsShaft) {
    Field field;
    EntityUiViewSpawner spawner;
    StandInZones zones;
    ui::popup::PopupControllerFactory popupFactory;
    ui::popup::PopupController popups{popupFactory};
    std::vector<std::shared_ptr<Shaft>> shown;
    popupFactory.Register<ui::popup::shaftactivate::ShaftActivatePopupController>(
        [&shown] { return std::make_shared<RecordingShaftPopup>(shown); });
    ui::popup::activation::ActivationRequestService requests(
        field, spawner, zones, [] { return 0; }, popups);
    requests.Initialize();

    auto shaft = std::make_shared<Shaft>();
    ShaftEntityUiView& overlay = MakeOverlay();
    // This shared_ptr points to the view component but shares ownership of its GameObject, so the
    // component gets no second owner that would delete it.
    spawner.Add(shaft, std::shared_ptr<ShaftEntityUiView>(overlay.Owner().shared_from_this(), &overlay));
    EXPECT_NE(spawner.Get<IShaftUiView>(*shaft), nullptr);
    EXPECT_TRUE(overlay.ActivateButton()->Press());
    EXPECT_EQ(shown, std::vector<std::shared_ptr<Shaft>>{shaft});

    platform::engine::Destroy(overlay.Owner());
    // No frame runs after Destroy, so the spawner must treat a destroyed view as absent at once.
    EXPECT_EQ(spawner.Get<IShaftUiView>(*shaft), nullptr);
    requests.Dispose();
}

}  // namespace
}  // namespace tobrins::field::view
