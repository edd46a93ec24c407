#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "config/ParametersConfig.h"
#include "field/Portal.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "userdata/CardContainer.h"
#include "userdata/MysteryPageResource.h"
#include "userdata/PersistentData.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::startup {
namespace {

// The game ends a level through its portal and is killed at some frame of the sequence; its next
// start must have paid the portal exactly once by the time the player has finished it.
class PortalKillTest : public test_support::RootsFixture {
protected:
    // What the player holds: the level, the mystery pages, the unlocked cards.
    std::string Holdings() const {
        state::UserDataContainer& mode = root_->Records().UserDataContainer();
        return std::to_string(mode.Persistent().ReadOnly().Level()) + " " +
               root_->Records().GlobalUserDataContainer().MysteryPageReadOnly().Value().ToString() + " " +
               std::to_string(mode.CardContainer().GetUnlockedCards().size());
    }

    bool Active() const { return Game()->Portal().PortalActivationLogic().IsActivationLogicActive().Value(); }

    // Plays the sequence on, closing every popup as a player would.
    bool PlayThrough() {
        return RunUntil(
            [this] {
                Game()->Popups().PopupController().CloseAllPopups();
                return !Active();
            },
            3000);
    }

    // The level gives a mystery page between levels, so that a payment shows in the holdings.
    void GivePagesBetweenLevels() {
        Game()->Parent().Records().SpecificConfigContainer().Parameters.MinLevelForBookInRewardBetweenLevels =
            0;
        root_->Records().UserDataContainer().Persistent().ReadWrite().LastLevelWithMisterypage = -1;
    }

    // Starts the end of the level and runs the frames given; -1 plays it through.
    std::string Activate(int frames) {
        GivePagesBetweenLevels();
        Game()->Portal().PortalActivationLogic().OnPortalActivation(std::make_shared<field::Portal>());
        if (frames < 0) {
            if (!PlayThrough()) {
                return "the sequence did not end";
            }
        } else {
            RunFrames(frames);
        }
        return Holdings();
    }
};

TEST_F(PortalKillTest, AGameKilledInsideThePortalSequencePaysThePortalOnce) {
    const std::filesystem::path reference = save_.Path() / "reference";
    const std::string paidOnce = InChild(reference, [this] {
        const std::string before = Holdings();
        return before + " | " + Activate(-1);
    });
    const auto split = paidOnce.find(" | ");
    ASSERT_NE(split, std::string::npos) << paidOnce;
    const std::string fresh = paidOnce.substr(0, split);
    const std::string finished = paidOnce.substr(split + 3);
    ASSERT_NE(fresh, finished) << "the portal pays something and moves on";

    for (const int frames : {0, 1, 3, 10, 40}) {
        SCOPED_TRACE("killed " + std::to_string(frames) + " frames into the sequence");
        const std::filesystem::path data = save_.Path() / ("killed-" + std::to_string(frames));
        const std::string atKill = InChild(data, [this, frames] { return Activate(frames); });
        ASSERT_FALSE(atKill.empty());

        // The next start: either the portal is still to be done, or it was paid and the next level
        // is there.
        const std::string restarted = InChild(data, [this, &fresh] {
            std::string report = Holdings();
            if (report == fresh) {
                const std::string after = Activate(-1);
                report += " | " + after;
            } else {
                report += " | " + Holdings();
            }
            return report;
        });
        const auto at = restarted.find(" | ");
        ASSERT_NE(at, std::string::npos) << restarted;
        const std::string onStart = restarted.substr(0, at);
        EXPECT_TRUE(onStart == fresh || onStart == finished) << "found on the next start: " << onStart;
        EXPECT_EQ(restarted.substr(at + 3), finished);
    }
}

}  // namespace
}  // namespace tobrins::startup
