/*
 * Opens the rate-us prompt in a booted game and follows both answers to the popups, records and
 * log lines they lead to. The fixture catches opened links and log messages in vectors, so a test
 * can tell that nothing was opened and why. Each test boots, waits for the scene, lets Ask clear
 * the screen and show the prompt, and then presses its way on, with WaitForPopup finding each
 * following popup.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "meta/rateus/RateUsAction.h"
#include "meta/rateus/RateUsService.h"
#include "platform/device/SystemBrowser.h"
#include "platform/log/LogMessage.h"
#include "platform/log/Logger.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/feedback/FeedbackPopupProvider.h"
#include "ui/popup/feedback/FeedbackRequestPopupProvider.h"
#include "ui/popup/rateus/RateUsPopupProvider.h"
#include "ui/root/UIBlockerService.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/PersistentData.h"
#include "userdata/StatisticsData.h"

namespace tobrins::startup {
namespace {

using meta::rateus::RateUsAction;

// The rate-us prompt in a running game on the desktop, which has no review flow of its own and,
// without a game server, no connection: a yes opens nothing and the player may be asked again; a no
// leads through the feedback request to the game's feedback form (the help desk is off).
class GameContextRateUsTest : public test_support::RootsFixture {
protected:
    // Both hooks are static and hold this. They are in place before a test boots the game, so the
    // messages of the start are caught too.
    GameContextRateUsTest() {
        platform::device::SystemBrowser::SetOpenerForTests(
            [this](const std::string& url) { opened_.push_back(url); });
        logs_ = platform::log::Logger::AddHandler(
            [this](const platform::log::LogMessage& message) { messages_.push_back(message.text); });
    }
    // Takes both hooks back, since they outlive the fixture and would write into its destroyed
    // vectors.
    ~GameContextRateUsTest() override {
        platform::log::Logger::RemoveHandler(logs_);
        platform::device::SystemBrowser::SetOpenerForTests({});
    }

    bool InputFree() const { return !Game()->Parent().Interface().UIBlockerService().IsBlocked(); }

    // A popup counts only once input is free as well, so the caller can press its buttons straight
    // away. The pointer may already be set when the 240 frames run out with input still blocked;
    // null is returned then too.
    template <typename View>
    View* WaitForPopup() {
        View* popup = nullptr;
        const bool open = RunUntil(
            [&] { return Game()->Popups().PopupController().TryGetPopupOfType(popup) && InputFree(); }, 240);
        return open ? popup : nullptr;
    }

    // Opens the prompt as a trigger does, once the popups of the level's start are put off.
    ui::popup::rateus::RateUsPopupProvider* Ask(platform::task::Task<>& showing) {
        // The task goes into the caller's variable, so it lives on after this returns while the
        // test works with the prompt. When the old popups do not go away in time, the result is
        // null and the task is left untouched.
        ui::popup::PopupController& popups = Game()->Popups().PopupController();
        popups.CloseAllPopups();
        if (!RunUntil([&popups, this] { return !popups.IsAnyPopupOpen() && InputFree(); }, 240)) {
            return nullptr;
        }
        showing = Game()->Portal().RateUsService().ShowRateUsPopup();
        return WaitForPopup<ui::popup::rateus::RateUsPopupProvider>();
    }

    std::int32_t ShowCount() const {
        return root_->Records().IStatisticsDataProvider().Statistics().ReadOnly().RateUsShowCount;
    }
    bool Rated() const {
        return root_->Records().UserDataContainer().Persistent().ReadOnly().IsRateUsShowed();
    }

    std::vector<std::string> opened_;
    std::vector<std::string> messages_;
    // The handle from AddHandler, needed to remove this very handler again.
    platform::log::Logger::HandlerId logs_ = 0;
};

TEST_F(GameContextRateUsTest,
       TheSceneStartsThePromptAfterTheLevelUpEffectsAndAYesWithoutAStorePageRatesNothing) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    EXPECT_LT(StepIndex("LevelUpEffectService.Initialize"), StepIndex("RateUsService.Initialize"));
    // Subscribed before the prompt is asked for, because Show is published as part of showing it.
    std::vector<RateUsAction> published;
    Game()->Portal().RateUsService().RateUsActionStream().Subscribe(
        [&published](RateUsAction action) { published.push_back(action); });

    platform::task::Task<> showing;
    ui::popup::rateus::RateUsPopupProvider* popup = Ask(showing);
    ASSERT_NE(popup, nullptr) << "the prompt opens";
    // The showing itself is counted, before the player has answered.
    EXPECT_EQ(ShowCount(), 1);
    ASSERT_NE(popup->YesButton(), nullptr);
    ASSERT_TRUE(popup->YesButton()->Press());
    ASSERT_TRUE(RunUntil([this] { return !Game()->Popups().PopupController().IsAnyPopupOpen(); }, 240));
    // The yes is published as Like even though no review can follow it.
    EXPECT_EQ(published, (std::vector<RateUsAction>{RateUsAction::Show, RateUsAction::Like}));
    EXPECT_TRUE(opened_.empty());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves the rest of the message open.
    EXPECT_TRUE(std::any_of(messages_.begin(), messages_.end(), [](const std::string& text) {
        return text.rfind("RateUs> No connection", 0) == 0;
    })) << "without a game server the game is offline";
    EXPECT_FALSE(Rated()) << "no review ran";
    // One of the two showings is used and the player has not rated, so another prompt is still
    // allowed.
    EXPECT_TRUE(Game()->Portal().RateUsService().CanShowRateUs()) << "the pack's cap is two showings";
}

TEST_F(GameContextRateUsTest, ANoLeadsThroughTheFeedbackRequestToTheFeedbackForm) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    platform::task::Task<> showing;
    ui::popup::rateus::RateUsPopupProvider* popup = Ask(showing);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->NoButton(), nullptr);
    ASSERT_TRUE(popup->NoButton()->Press());

    // The request is a popup of its own type, so the prompt that is closing cannot be mistaken for
    // it.
    auto* request = WaitForPopup<ui::popup::feedback::FeedbackRequestPopupProvider>();
    ASSERT_NE(request, nullptr) << "a no offers to leave feedback";
    ASSERT_NE(request->LeaveFeedbackButton(), nullptr);
    ASSERT_TRUE(request->LeaveFeedbackButton()->Press());
    EXPECT_NE(WaitForPopup<ui::popup::feedback::FeedbackPopupProvider>(), nullptr)
        << "without the help desk the game's own form opens";
    // Going through to the feedback form does not mark the player as having rated.
    EXPECT_FALSE(Rated());
}

}  // namespace
}  // namespace tobrins::startup
