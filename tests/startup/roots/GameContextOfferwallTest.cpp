// The scene's offerwalls on the desktop: they start after the surprise services, the points state
// reports the start, the facade picks the survey wall for a player without a score, and the
// offerwall analytics hear the survey wall open once the internet is there; a player with a positive
// score gets Tapjoy, which on the desktop has no offers and pays nothing.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "AnalyticsDumpFields.h"
#include "RootsTestSupport.h"
#include "ads/BitLabsOfferwallService.h"
#include "ads/ITapJoySdk.h"
#include "ads/OfferwallFacade.h"
#include "ads/OfferwallStateService.h"
#include "ads/OfferwallType.h"
#include "common/UILocale.h"
#include "platform/log/LogMessage.h"
#include "platform/numeric/BigInteger.h"
#include "server/ConnectionChecker.h"
#include "server/peer/LoopbackGameServer.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/GlobalSdkBridges.h"
#include "startup/roots/game/OfferwallModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/ResourceBarsModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/commonpopups/InfoPopupProvider.h"
#include "ui/popup/commonpopups/NoInternetPopupProvider.h"
#include "userdata/HardResource.h"
#include "userdata/MiscData.h"

namespace tobrins::startup {
namespace {

using server::testing::LoopbackGameServer;

class GameContextOfferwallTest : public test_support::RootsFixture {
protected:
    // The consent record is written in the constructor, so it is on disk before any test calls
    // `Boot`.
    GameContextOfferwallTest() { Write("gdpr.json", R"({"IsGdprAccepted":true,"TCFv2FlowAccepted":false})"); }

    // Counts messages, not occurrences: a message that contains the part twice still adds one. The
    // match is case-sensitive and covers the messages logged so far.
    int Logged(const std::string& part) const {
        return static_cast<int>(std::count_if(log_.Messages().begin(), log_.Messages().end(),
                                              [&part](const platform::log::LogMessage& message) {
                                                  return message.text.find(part) != std::string::npos;
                                              }));
    }
    // A game server on this machine answers the start, so the connection checker sees the internet.
    void BootOnline(LoopbackGameServer& peer) {
        // The time is computed for each request, so a later answer carries a later time.
        peer.On("time/current", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json("{\"time\": " + std::to_string(ServerNowUtc()) + "}");
        });
        peer.On("game/start", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json(
                R"({"at": "SECRET-AT", "user": {"id": 42}, "game": {"session": {"id": 5}}})");
        });
        peer.On("profile/save", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json(R"({"version": 1})");
        });
        // The address has to be set before `Boot`, and the handlers are in place by then, so the
        // first request of the start finds its answer.
        gameServerUri_ = peer.BaseUri();
        Boot();
        // The assertions here leave only this helper when they fail, which is why callers wrap it
        // in `ASSERT_NO_FATAL_FAILURE`. The peer belongs to the caller and is destroyed at the end
        // of the test body, before the fixture, so those tests end with `Quit`.
        ASSERT_TRUE(RunUntilInRealTime([this] { return GameReady(); }));
        ASSERT_TRUE(RunUntilInRealTime(
            [this] { return root_->GameServer().ConnectionChecker().IsInternetReachable(); }));
    }
    // Returns the amount by value, so a result kept in a variable stays as a snapshot to compare
    // with a later call.
    platform::numeric::BigInteger Gems() const {
        return root_->Records().GlobalUserDataContainer().HardResource().ReadOnly().Value();
    }
    // Returns a reference into the live record, so each check sees the value of that moment.
    const userdata::MiscData::ReadOnly& Misc() const {
        return root_->Records().GlobalUserDataContainer().MiscData().ReadOnly();
    }
};

TEST_F(GameContextOfferwallTest, TheOfferwallsStartAfterTheSurpriseAndOfflineTheButtonOffersTheConnection) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    EXPECT_LT(StepIndex("SurpriseNotificationManager.Initialize"), StepIndex("OfferwallServices.Initialize"));
    EXPECT_LT(StepIndex("MysteryPagesEvents.Initialize"), StepIndex("OfferwallEvents.Initialize"));

    game::OfferwallModule& offerwalls = Game()->Offerwalls();
    ASSERT_NE(offerwalls.FindOfferwallStateService(), nullptr);
    EXPECT_EQ(offerwalls.FindOfferwallStateService()->Type().Value(), ads::OfferwallType::NoOfferwall)
        << "a new player's offerwall is locked";
    // An empty history is the state without a score, which the choice of the survey wall below
    // rests on.
    EXPECT_EQ(Misc().OfferwallPointsHistoryLength(), 0);

    ads::OfferwallFacade* facade = Game()->ResourceBars().FindOfferwallFacade();
    ASSERT_EQ(facade, offerwalls.FindOfferwallFacade()) << "the HUD and the shop hold the scene's facade";
    EXPECT_EQ(facade->CurrentOfferwallService(), offerwalls.FindBitLabsOfferwallService())
        << "without a positive score the survey wall is chosen";
    EXPECT_TRUE(Misc().IsBitLabsActive());
    // The survey wall counts as ready even without a connection; the missing internet shows only
    // when `Show` is called.
    EXPECT_TRUE(facade->Data().Value().IsReady);
    // At least one switch is asked for, not exactly one, so a repeated switch during the start
    // does not fail the test.
    EXPECT_GE(Logged("OfferwallFacade> Switched to BitLabs Offerwall"), 1);

    facade->Show();
    ui::popup::commonpopups::NoInternetPopupProvider* popup = nullptr;
    // The popup may take some frames to appear; the wait gives up after 240.
    EXPECT_TRUE(RunUntil([&] { return Game()->Popups().PopupController().TryGetPopupOfType(popup); }, 240));
    EXPECT_EQ(Logged("OfferwallEvents send: offerwall_open"), 0) << "nothing was opened";
    Quit();

    // The event is read from the dump in the save directory after the game has quit. Field values
    // are raw JSON text, so the string keeps its quotes while the number 0 stands bare.
    const auto started = test_support::FirstDumpedEventFields(save_.Path(), "tapjoy_points");
    ASSERT_TRUE(started.has_value()) << "the start of the game reports the points";
    EXPECT_EQ(started->at("reason"), "\"startGame\"");
    EXPECT_EQ(started->at("count"), "0");
}

TEST_F(GameContextOfferwallTest, OnlineTheOfferwallAnalyticsHearTheSurveyWallOpen) {
    LoopbackGameServer peer;
    ASSERT_NO_FATAL_FAILURE(BootOnline(peer));
    ads::OfferwallFacade* facade = Game()->ResourceBars().FindOfferwallFacade();
    ASSERT_NE(facade, nullptr);
    facade->Show();
    // Counted straight after `Show` with no frame run between, so the event has to be sent within
    // the call itself. Exactly one is expected, where the offline test expects none.
    EXPECT_EQ(Logged("OfferwallEvents send: offerwall_open"), 1);
    EXPECT_GE(Logged("BitLabs SDK Bridge"), 1) << "the desktop has no survey wall to open";
    ui::popup::commonpopups::NoInternetPopupProvider* popup = nullptr;
    EXPECT_FALSE(Game()->Popups().PopupController().TryGetPopupOfType(popup));
    Quit();
}

TEST_F(GameContextOfferwallTest, APositiveScoreGetsTapjoyWhichOnTheDesktopHasNoOffersAndSaysSo) {
    // Written before the boot so that the game loads a history with the single value 2. That score
    // is positive, so the type becomes `Bonus50Percent`, and the half bonus appears in the
    // placement name as x1.5.
    Write("misc.json", R"({"offerwallPointsHistory":{"values":[2]}})");
    LoopbackGameServer peer;
    ASSERT_NO_FATAL_FAILURE(BootOnline(peer));

    game::OfferwallModule& offerwalls = Game()->Offerwalls();
    EXPECT_EQ(offerwalls.FindOfferwallStateService()->Type().Value(), ads::OfferwallType::Bonus50Percent)
        << "the saved score gives the half bonus at the level load";
    ads::OfferwallFacade* facade = offerwalls.FindOfferwallFacade();
    ASSERT_NE(facade, nullptr);
    // The same comparison as in the offline test with the opposite result: the positive score
    // moves the facade away from the survey wall, and the stored flag follows.
    EXPECT_NE(facade->CurrentOfferwallService(), offerwalls.FindBitLabsOfferwallService());
    EXPECT_FALSE(Misc().IsBitLabsActive());
    const ads::ITapJoySdk& tapJoy = root_->Platform().SdkBridges().TapJoySdk();
    EXPECT_EQ(tapJoy.CurrentPlacementName(), "tobrins_content_x1.5");
    EXPECT_FALSE(tapJoy.IsContentReady().Value()) << "the desktop has no offerwall content";
    // Here the facade's readiness is false along with the content's, unlike the survey wall, which
    // was ready even offline.
    EXPECT_FALSE(facade->Data().Value().IsReady);
    // Taken before `Show`, so that any payment made by the attempt would show as a difference.
    const platform::numeric::BigInteger gems = Gems();

    facade->Show();
    ui::popup::commonpopups::InfoPopupProvider* info = nullptr;
    // With the internet reachable, the refusal comes as an info popup rather than the no-internet
    // one.
    ASSERT_TRUE(RunUntil([&] { return Game()->Popups().PopupController().TryGetPopupOfType(info); }, 240));
    ASSERT_NE(info->Header(), nullptr);
    // The localization tokens are compared instead of the displayed text, so the check does not
    // depend on the language.
    EXPECT_EQ(info->Header()->TokenValue(), "Offerwall_CantBeShown_Header");
    EXPECT_EQ(info->Description()->TokenValue(), "Offerwall_CantBeShown_Description");
    // Ten more frames give a delayed payment time to arrive before the balance is compared.
    RunFrames(10);
    EXPECT_EQ(Gems(), gems) << "nothing is paid without a verified reward";
    // A refused opening must not be reported to the analytics as an opened wall.
    EXPECT_EQ(Logged("OfferwallEvents send: offerwall_open"), 0);
    Quit();
}

}  // namespace
}  // namespace tobrins::startup
