/*
 * Drives the mini-game window's controller with a fake game and checks what opening and closing do
 * to the HUD panels, the game, the analytics events and the ad impressions. The fixture starts the
 * fake game in its constructor; a test then makes a controller, calls Show() and presses buttons
 * in the window. FinishAnimations carries the asynchronous work on between the steps. The
 * controller gets the HUD panels through two callbacks that can wait, so whether OpenHudPanels
 * runs before or after Show() decides which path is tested. A last test opens the info popup on
 * its own.
 */
#include "ui/window/minigames/MiniGameWindowController.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/IImpressions.h"
#include "analytics/IAnalytics.h"
#include "analytics/MiniGameEvents.h"
#include "balance/ILocaleInfo.h"
#include "balance/MiniGameData.h"
#include "minigames/IMiniGame.h"
#include "minigames/MiniGameJettonsSectionController.h"
#include "minigames/MiniGameService.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/ui/Button.h"
#include "startup/roots/PopupViewTemplates.h"
#include "startup/roots/WindowViewTemplates.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/common/GenericHelpWindow.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/minigames/StorageInfoPopupController.h"
#include "ui/popup/minigames/StorageInfoPopupProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/minigames/MiniGameWindowProvider.h"
#include "ui/window/resourceview/MainResourcesWindowProvider.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::ui::window::minigames {
namespace {

// A mini-game that draws nothing and reports what the window did with it.
class WindowTestMiniGame final : public tobrins::minigames::IMiniGame {
public:
    std::string_view NameToken() const override { return "StorageMiniGame_Name"; }
    platform::numeric::BigInteger Cost() const override { return platform::numeric::BigInteger(10); }
    tobrins::common::MiniGameType Type() const override { return tobrins::common::MiniGameType::Storage; }
    tobrins::minigames::IMiniGameVisualiser* Visualiser() const override { return nullptr; }
    // The returned property follows needsBlock, so a test sets that field and the window reacts as
    // if the game had asked for the block.
    platform::reactive::ReadOnlyReactiveProperty<bool> NeedsInputBlock() const override { return needsBlock; }
    // Kept as a plain flag, so a test can reset it and see whether closing the window sets it
    // again.
    void SetIsInputBlocked(bool value) override { inputBlocked = value; }
    bool IsDisposed() const override { return false; }
    void SetIsDisposed(bool) override {}
    // These tasks are already finished, which lets the fixture's constructor take the result of
    // StartMiniGame without running a frame.
    platform::task::Task<> New() override { return platform::task::Task<>::FromResult(); }
    platform::task::Task<> Load() override { return platform::task::Task<>::FromResult(); }
    platform::task::Task<> Save() override { return platform::task::Task<>::FromResult(); }
    platform::task::Task<> Clear() override {
        ++clears;
        return platform::task::Task<>::FromResult();
    }
    platform::task::Task<> Visualise(tobrins::minigames::IMiniGameVisualiser&) override {
        return platform::task::Task<>::FromResult();
    }
    void SetVisualiser(tobrins::minigames::IMiniGameVisualiser&) override {}
    void Dispose() override {}

    platform::reactive::ReactiveProperty<bool> needsBlock{false};
    bool inputBlocked = false;
    int clears = 0;
};

// Writes the two window events into one list instead of passing them to the base class, so a test
// can check their order and number as well as the close reason.
class WindowTestEvents final : public analytics::MiniGameEvents {
public:
    explicit WindowTestEvents(analytics::IAnalytics& analytics) : MiniGameEvents(analytics) {}
    void OnMiniGameWindowOpened(tobrins::common::MiniGameType) override { log.emplace_back("opened"); }
    void OnMiniGameWindowClosed(tobrins::common::MiniGameType, std::string_view reason) override {
        log.push_back("closed " + std::string(reason));
    }
    std::vector<std::string> log;
};

// Counts finished impressions and ignores the other calls. The jettons section's controller gets
// it through SectionServices.
class WindowTestImpressions final : public ads::IImpressions {
public:
    void RegisterFreeImpression() override {}
    void TryStart(const ads::AdsData&) override {}
    void TrySetIsAdLoaded(bool) override {}
    void SendAdsRewardEvent(const ads::AdsData&) override {}
    void TryFinish(const ads::AdsData&) override { ++finished; }
    int finished = 0;
};

// The tests here do not compare the section's texts, so the key serves as the text and arguments
// are dropped.
class WindowTestLocale final : public balance::ILocaleInfo {
public:
    std::string GetKey(std::string_view key) const override { return std::string(key); }
    std::string GetValue(std::string_view key) const override { return std::string(key); }
    std::string GetValue(std::string_view key, const tobrins::common::LocaleArguments&) const override {
        return std::string(key);
    }
};

class MiniGameWindowTest : public testsupport::UiFrameworkTest {
protected:
    MiniGameWindowTest() {
        startup::WindowViewTemplates::Register(templates_);
        startup::PopupViewTemplates::Register(templates_);
        Table<MiniGameWindowProvider>();
        Table<gamehud::BottomHudComponentWindow>();
        Table<resourceview::MainResourcesWindowProvider>();
        Table<popup::minigames::StorageInfoPopupProvider>();
        windows_.Initialize();
        // Each request makes a new controller, so two presses of the info button do not share one.
        popupFactory_.Register<popup::minigames::StorageInfoPopupController>(
            [this] { return std::make_shared<popup::minigames::StorageInfoPopupController>(popups_); });
        // The game must be running before a test makes a controller, because the window reports on
        // it and Game() reads it from the host.
        host_.StartMiniGame(tobrins::common::MiniGameType::Storage).GetResult();
    }
    ~MiniGameWindowTest() override {
        // Disposed by hand while the members they refer to are all still alive.
        popups_.Dispose();
        windows_.Dispose();
    }

    void OpenHudPanels() {
        // The result is taken without running a frame, so a panel must be available as soon as it
        // is shown; its opening animation may still be going on.
        resources_ =
            windows_.ShowWindowOfType<resourceview::MainResourcesWindowProvider>(WindowSource::Unknown)
                .GetResult();
        bottom_ =
            windows_.ShowWindowOfType<gamehud::BottomHudComponentWindow>(WindowSource::Unknown).GetResult();
        ASSERT_NE(resources_, nullptr);
        ASSERT_NE(bottom_, nullptr);
    }

    std::shared_ptr<MiniGameWindowController> MakeController() {
        MiniGameWindowController::HudPanels panels;
        // The captured pointer lives in the lambda object, not in the coroutine, so the stored
        // function must outlive a wait that has not finished. The wait ends once the panel is
        // open, and until then Show() stays pending.
        panels.resourceWindow = [this]() -> platform::task::Task<BaseWindow*> {
            co_return co_await windows_.GetWindowOfTypeAsync<resourceview::MainResourcesWindowProvider>();
        };
        panels.bottomPanel = [this]() -> platform::task::Task<BaseWindow*> {
            co_return co_await windows_.GetWindowOfTypeAsync<gamehud::BottomHudComponentWindow>();
        };
        return std::make_shared<MiniGameWindowController>(windows_, host_, events_, section_, popups_,
                                                          std::move(panels));
    }

    static void Press(platform::engine::GameObject& owner, const char* path) {
        platform::engine::GameObject* part = owner.FindChild(path);
        ASSERT_NE(part, nullptr) << path;
        // Press() has to report success, so a button that does not take the press fails the test
        // with its path.
        ASSERT_TRUE(part->GetComponent<platform::ui::Button>()->Press()) << path;
    }

    int OpenInfoPopups() const {
        int count = 0;
        // The list of open popups can hold the same type more than once, so matches are counted
        // and not just looked for.
        for (const std::type_index& type : popups_.OpenedPopups()) {
            count += type == std::type_index(typeid(popup::minigames::StorageInfoPopupProvider)) ? 1 : 0;
        }
        return count;
    }

    tobrins::minigames::JettonsViewServices SectionServices() {
        tobrins::minigames::JettonsViewServices services;
        services.Impressions = &impressions_;
        return services;
    }

    // The cast holds because the factory given to host_ makes no other type of game.
    WindowTestMiniGame* Game() const { return static_cast<WindowTestMiniGame*>(host_.MiniGame()); }

    WindowControllerFactory windowFactory_;
    WindowController windows_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                              windowFactory_};
    popup::PopupControllerFactory popupFactory_;
    popup::PopupController popups_{roots_, blocker_,
                                   [this](std::string_view type) { return TemplateOf(type); }, popupFactory_};
    analytics::NullAnalytics analytics_;
    WindowTestEvents events_{analytics_};
    WindowTestImpressions impressions_;
    WindowTestLocale locale_;
    // SectionServices() takes the address of impressions_, which is why that member is declared
    // earlier.
    tobrins::minigames::MiniGameJettonsSectionController section_{SectionServices(), locale_, true};
    userdata::DetachedUserDataProxy<balance::MiniGameData> record_;
    // Declared after record_ and section_, which it refers to, so it is destroyed before them. The
    // null at the end leaves out the visualisation factory, as the fake game has nothing to draw.
    tobrins::minigames::MiniGameService host_{
        record_,
        [](tobrins::common::MiniGameType) -> std::unique_ptr<tobrins::minigames::IMiniGame> {
            return std::make_unique<WindowTestMiniGame>();
        },
        section_, nullptr};
    // Not owned here, and null until OpenHudPanels has run.
    BaseWindow* resources_ = nullptr;
    BaseWindow* bottom_ = nullptr;
};

// One opening: the HUD panels go away, the close button follows the game's input block, the info
// button opens its popup at each press, and closing clears the game before the panels return.
TEST_F(MiniGameWindowTest, TheWindowHidesTheHudFollowsTheInputBlockAndRestoresTheHudOnClose) {
    // The panels are open before Show(), so the controller's wait for them can end and the opening
    // can finish.
    OpenHudPanels();
    FinishAnimations();
    auto controller = MakeController();
    auto shown = controller->Show();
    FinishAnimations();
    ASSERT_TRUE(shown.IsCompleted());
    MiniGameWindowProvider* window = controller->Window();
    ASSERT_NE(window, nullptr);
    // The test gives up its reference here; the steps below show that the open window keeps
    // working without it.
    controller.reset();

    EXPECT_FALSE(resources_->Owner().ActiveSelf());
    EXPECT_FALSE(bottom_->Owner().ActiveSelf());
    EXPECT_EQ(events_.log, std::vector<std::string>{"opened"});
    EXPECT_TRUE(window->IsCloseButtonEnabled());

    // No frame runs between the change and the check, so the button has to follow within the same
    // call.
    Game()->needsBlock.SetValue(true);
    EXPECT_FALSE(window->IsCloseButtonEnabled());
    Game()->needsBlock.SetValue(false);
    EXPECT_TRUE(window->IsCloseButtonEnabled());

    Press(window->Owner(), "Header/InfoButton");
    FinishAnimations();
    Press(window->Owner(), "Header/InfoButton");
    FinishAnimations();
    // Two, not one: the first popup is still open when the second press comes, and the presses are
    // not merged.
    EXPECT_EQ(OpenInfoPopups(), 2);
    popups_.CloseAllPopups();
    FinishAnimations();

    // Reset first, so that the true value checked after closing can come from the closing and not
    // from an earlier step.
    Game()->inputBlocked = false;
    Press(window->Owner(), "Header/CloseButton");
    FinishAnimations();
    EXPECT_EQ(Game()->clears, 1);
    EXPECT_TRUE(Game()->inputBlocked);
    EXPECT_TRUE(resources_->Owner().ActiveSelf());
    EXPECT_TRUE(bottom_->Owner().ActiveSelf());
    EXPECT_EQ(events_.log, (std::vector<std::string>{"opened", "closed CloseButtonClick"}));
    EXPECT_EQ(impressions_.finished, 1);
    EXPECT_FALSE(windows_.IsWindowOpenedOfType<MiniGameWindowProvider>());

    // The game's later reports reach no window.
    Game()->needsBlock.SetValue(true);
    // There is no value to compare here: both changes simply have to run through after the window
    // has closed.
    Game()->needsBlock.SetValue(false);
}

// The window closes while the HUD's panels are not open yet: when they come they stay on, and
// the closing is reported once.
TEST_F(MiniGameWindowTest, ClosingBeforeTheHudPanelsWereFoundLeavesThemOn) {
    // The panels are not open yet, so the controller's wait for them stays pending, and Show()
    // with it, although the window itself can already be pressed.
    auto controller = MakeController();
    auto shown = controller->Show();
    FinishAnimations();
    MiniGameWindowProvider* window = controller->Window();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(shown.IsCompleted());
    Press(window->Owner(), "Header/CloseButton");
    FinishAnimations();

    // The pending wait ends here, after the window was closed. The controller must then leave the
    // panels alone instead of hiding them, as no later closing would bring them back.
    OpenHudPanels();
    FinishAnimations();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(resources_->Owner().ActiveSelf());
    EXPECT_TRUE(bottom_->Owner().ActiveSelf());
    EXPECT_EQ(Game()->clears, 1);
    // No "opened" entry is expected: the window was closed while the opening was still waiting for
    // the panels.
    EXPECT_EQ(events_.log, std::vector<std::string>{"closed CloseButtonClick"});
}

// The info popup starts its help animation once it is open.
TEST_F(MiniGameWindowTest, TheStorageInfoPopupAnimatesItsHelp) {
    // The popup is opened through its controller directly, so neither the mini-game window nor its
    // info button takes part.
    popup::minigames::StorageInfoPopupController info(popups_);
    auto shown = info.Show();
    RunFrames(1);
    ASSERT_TRUE(shown.IsCompleted());
    popup::minigames::StorageInfoPopupProvider* popup = nullptr;
    // The popup type is taken from the pointer passed in, which is set when such a popup is open.
    ASSERT_TRUE(popups_.TryGetPopupOfType(popup));
    ASSERT_NE(popup->HelpWindow(), nullptr);
    EXPECT_TRUE(popup->HelpWindow()->IsAnimating());
}

}  // namespace
}  // namespace tobrins::ui::window::minigames
