#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "minigames/MiniGameService.h"
#include "minigames/storage/StorageMiniGame.h"
#include "platform/device/FileSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/numeric/BigInteger.h"
#include "startup/roots/game/MiniGamesModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/UserDataContainer.h"
#include "userdata/IJettonsResourceProvider.h"
#include "userdata/JettonResource.h"
#include "userdata/SaveJournal.h"

namespace tobrins::startup {
namespace {

using platform::numeric::BigInteger;

constexpr std::int64_t JettonsBeforeTheTap = 50;

constexpr const char* GemsOnlyCrates =
    "{\"columns\": 4, \"rows\": 3, \"cost\": 1, \"maxHistoryLength\": 10,"
    " \"ultimatePrizeDropFormula\": \"0.0f\","
    " \"ultimatePrizes\": [{\"typeNumber\": 1, \"rewardType\": \"Gem\", \"valueFormula\": \"bi(5)\","
    " \"dropChanceFormula\": \"1.0f\"}],"
    " \"basicPrizes\": [{\"typeNumber\": 2, \"rewardType\": \"Gem\", \"valueFormula\": \"bi(5)\","
    " \"dropChanceFormula\": \"1.0f\"}]}";

// The default pack with crates that hold gems only: a tap then changes the jettons by its price
// alone (a chest or a jetton prize would pay jettons of its own).
class MiniGameTapKillTest : public test_support::RootsFixture {
protected:
    MiniGameTapKillTest() {
        std::filesystem::copy(Content(), contentCopy_.Path(), std::filesystem::copy_options::recursive);
        const bool written = platform::device::FileSystem::WriteAllText(
            contentCopy_.Path() / "configs" / "1.0" / "main" / "StorageMiniGameConfig.json", GemsOnlyCrates);
        EXPECT_TRUE(written);
        UseContent(contentCopy_.Path());
    }

    userdata::JettonResource& Jettons() const {
        return root_->Records().IJettonsResourceProvider().JettonResource();
    }

    minigames::storage::StorageMiniGame* Storage() const {
        if (!GameReady()) {
            return nullptr;
        }
        return dynamic_cast<minigames::storage::StorageMiniGame*>(
            Game()->MiniGames().MiniGameService().MiniGame());
    }

    // Draws the mode's storage game under an object of the test's own, as the mini-game window does.
    bool ShowStorageGame() {
        if (!RunUntil([this] { return Storage() != nullptr; })) {
            return false;
        }
        platform::engine::Scene* scene = scenes->GetScene("1.Game");
        platform::engine::GameObject& parent = scene->CreateGameObject("MiniGameWindowStandIn");
        shown_ = Game()->MiniGames().MiniGameService().Visualise(parent.GetTransform());
        return RunUntil([this] { return shown_.IsCompleted() && !Storage()->NeedsInputBlock().Value(); });
    }

    // The child's part: starts the game, draws the storage field, taps its first crate and plays
    // on until it is killed.
    [[noreturn]] void TapInChild(int signal) {
        const auto fail = [this](int code) {
            for (const auto& message : log_.Messages()) {
                std::fprintf(stderr, "child: %s\n", message.text.c_str());
            }
            ::_exit(code);
        };
        Boot();
        if (!RunUntil([this] { return GameReady(); })) {
            fail(10);
        }
        Jettons().SetValue(BigInteger(JettonsBeforeTheTap));
        root_->Records().UserDataContainer().ForceSave();
        if (!ShowStorageGame()) {
            fail(11);
        }
        if (Storage()->Data().Field.IsOpen({0, 0})) {
            fail(12);
        }
        platform::task::Task<> tap = Storage()->OnElementClicked(0, 0);
        const char begun = 't';
        if (::write(signal, &begun, 1) != 1) {
            fail(13);
        }
        for (;;) {
            RunFrames(1);
        }
    }

    platform::device::test_support::TemporaryDirectory contentCopy_;
    platform::task::Task<> shown_;
};

// The game is killed at a random moment of a tap on a crate: every record it left is whole, and
// at the next start the crate is open exactly when its price was taken; tapping it again then
// takes nothing more.
TEST_F(MiniGameTapKillTest, KilledInsideATapTheCrateIsOpenExactlyWhenItWasPaidFor) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        TapInChild(pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    const test_support::KilledChild killed = test_support::KillWhenReached(child, pipeEnds[0], 300);
    ASSERT_TRUE(killed.Reached) << "the child did not get to the tap (exit " << killed.ExitCode << ")";
    SCOPED_TRACE("killed " + std::to_string(killed.DelayMs) + " ms into the tap");

    userdata::SaveJournal::Recover(save_.Path());
    ExpectEveryRecordWhole();

    Boot();
    ASSERT_TRUE(RunUntil([this] { return Storage() != nullptr; }));
    const BigInteger cost = Storage()->Cost();
    const bool open = Storage()->Data().Field.IsOpen({0, 0});
    const BigInteger jettons = Jettons().Value();
    EXPECT_EQ(jettons, open ? BigInteger(JettonsBeforeTheTap) - cost : BigInteger(JettonsBeforeTheTap))
        << (open ? "the crate is open" : "the crate is closed");

    ASSERT_TRUE(ShowStorageGame());
    platform::task::Task<> again = Storage()->OnElementClicked(0, 0);
    RunFrames(60);
    if (open) {
        EXPECT_EQ(Jettons().Value(), jettons) << "an open crate was paid for again";
    }
    EXPECT_TRUE(Storage()->Data().Field.IsOpen({0, 0}));
}

}  // namespace
}  // namespace tobrins::startup
