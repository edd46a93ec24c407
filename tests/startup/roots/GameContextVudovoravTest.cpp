/*
 * Plays one portal sequence in a booted game and checks that the timed drive inside it took place
 * and ended. The evidence comes from two sides: the service's start and end streams fill two
 * lists, and three flags are raised while the sequence is still waiting, because the drive's scene
 * is gone again by the end. The lists, the flags, the scene manager, the records and the log are
 * then checked once the sequence is over.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PortalSequenceTap.h"
#include "RootsTestSupport.h"
#include "analytics/VudovoravAnalytics.h"
#include "common/Constants.h"
#include "config/AbTestGroup.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogLevel.h"
#include "platform/log/LogMessage.h"
#include "platform/reactive/Disposable.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/UserDataContainer.h"
#include "ui/window/WindowController.h"
#include "userdata/AbTestData.h"
#include "userdata/IAbTestsDataProvider.h"
#include "vudovorav/VudovoravService.h"
#include "vudovorav/view/VudovoravEndPopup.h"
#include "vudovorav/view/VudovoravWindow.h"

namespace tobrins::startup {
namespace {

// The default pack's drive after the first mine, for a player in the test's group B: the portal
// sequence loads the drive's scene, builds the pack's level in it, opens the game window, lets the
// time run out, waits on the end popup, then unloads the scene and goes on to the next mine.
class GameContextVudovoravTest : public test_support::RootsFixture {};

TEST_F(GameContextVudovoravTest, TheFirstPortalLeadsIntoATimedDriveAndBackToTheMine) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    // The group goes into the live records after the boot and before availability is asked.
    root_->Records().IAbTestsDataProvider().AbTestData().ReadWrite().Tests["vudovorav"] =
        config::AbTestGroup::B;
    vudovorav::VudovoravService& service = Game()->Portal().VudovoravService();
    ASSERT_TRUE(service.IsAvailable());
    // Declared ahead of the subscriptions, whose callbacks hold references to these lists, so the
    // lists are destroyed after them.
    std::vector<analytics::VudovoravAnalytics::Start> starts;
    std::vector<analytics::VudovoravAnalytics::End> ends;
    platform::reactive::Disposable started =
        service.StartStream().Subscribe([&starts](const auto& start) { starts.push_back(start); });
    platform::reactive::Disposable ended =
        service.EndStream().Subscribe([&ends](const auto& end) { ends.push_back(end); });

    bool windowSeen = false;
    bool sceneSeen = false;
    bool endPopupSeen = false;
    // Each wait of the sequence passes through this wrapper, which keeps its condition and frame
    // limit and looks at the scene as often as the condition is polled.
    const bool done =
        test_support::PlayPortalSequence(*Game(), [&](const std::function<bool()>& condition, int frames) {
            return RunUntil(
                [&] {
                    // Once raised, a flag stays up: the left side of the || is true and the lookup
                    // is skipped, so a later unload cannot clear it.
                    sceneSeen =
                        sceneSeen || scenes->GetScene(common::Constants::SceneId::VudovoravName) != nullptr;
                    windowSeen = windowSeen || Game()
                                                   ->Windows()
                                                   .WindowController()
                                                   .IsWindowOpenedOfType<vudovorav::view::VudovoravWindow>();
                    endPopupSeen =
                        endPopupSeen || Game()
                                            ->Popups()
                                            .PopupController()
                                            .IsPopupOpenedOfType<vudovorav::view::VudovoravEndPopup>();
                    // Only the sequence's own condition ends the wait; the flags never shorten or
                    // prolong it.
                    return condition();
                },
                frames);
        });
    ASSERT_TRUE(done);
    EXPECT_TRUE(sceneSeen);
    EXPECT_TRUE(windowSeen);
    EXPECT_TRUE(endPopupSeen);
    // Exactly one start is required, which also keeps the index below within the list.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].Level, 1);
    ASSERT_EQ(ends.size(), 1u);
    // A lower bound only: a drive that ends early fails here, while a few extra frames do no harm.
    EXPECT_GE(ends[0].Time.count(), 29000);
    EXPECT_FALSE(service.IsRunning());
    EXPECT_EQ(scenes->GetScene(common::Constants::SceneId::VudovoravName), nullptr);
    ASSERT_NE(scenes->ActiveScene(), nullptr);
    EXPECT_EQ(scenes->ActiveScene()->Name(), common::Constants::SceneId::GameName);
    // The drive does not count as a mine of its own: one portal moves the level on to 1, not 2.
    EXPECT_EQ(root_->Records().UserDataContainer().Persistent().ReadOnly().Level(), 1);
    for (const platform::log::LogMessage& message : log_.Messages()) {
        EXPECT_LT(message.level, platform::log::LogLevel::Error) << message.text;
    }
}

}  // namespace
}  // namespace tobrins::startup
