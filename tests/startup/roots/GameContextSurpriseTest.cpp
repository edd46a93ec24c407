#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PortalSequenceTap.h"
#include "RootsTestSupport.h"
#include "field/Field.h"
#include "field/LevelData.h"
#include "field/Portal.h"
#include "meta/surprise/SurpriseOpenContext.h"
#include "meta/surprise/SurpriseRewardsService.h"
#include "platform/log/LogLevel.h"
#include "platform/log/LogMessage.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/Task.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/surprise/SurprisePopupController.h"
#include "userdata/PersistentData.h"

namespace tobrins::startup {
namespace {

using platform::log::LogLevel;

// Stands in for the surprise popup: opens and completes at once, and keeps what it was shown.
class RecordingSurprisePopup final : public ui::popup::surprise::SurprisePopupController {
public:
    struct Shown {
        std::int32_t nextLevelIndex = 0;
        std::vector<std::int32_t> rewardsIndexes;
    };
    explicit RecordingSurprisePopup(std::vector<Shown>& shown) : shown_(shown) {}
    platform::task::Task<> Open() override { co_return; }
    platform::task::Task<> Show(std::int32_t nextLevelIndex, std::vector<std::int32_t> rewardsIndexes,
                                std::int32_t /*totalPoints*/) override {
        shown_.push_back({nextLevelIndex, std::move(rewardsIndexes)});
        co_return;
    }

private:
    std::vector<Shown>& shown_;
};

// The default pack's surprise in a running game: the content arms levels 2 and 3, the portal's
// first fill draws the four boxes, and the portal sequence shows them.
class GameContextSurpriseTest : public test_support::RootsFixture {
protected:
    std::int32_t Level() const {
        return root_->Records().UserDataContainer().Persistent().ReadOnly().Level();
    }
    const field::LevelData::ReadOnly& LevelRecord() const {
        return root_->Records().UserDataContainer().Level().ReadOnly();
    }

    bool NextLevel() {
        return test_support::PlayPortalSequence(*Game(),
                                                [this](const std::function<bool()>& condition, int frames) {
                                                    return RunUntil(condition, frames);
                                                });
    }

    void RegisterSurprisePopup() {
        Game()->Popups().FindPopupControllerFactory()->Register<ui::popup::surprise::SurprisePopupController>(
            [this] { return std::make_shared<RecordingSurprisePopup>(shown_); });
    }

    void ExpectNoErrors() const {
        for (const platform::log::LogMessage& message : log_.Messages()) {
            EXPECT_LT(message.level, LogLevel::Error) << message.text;
        }
    }

    std::vector<RecordingSurprisePopup::Shown> shown_;
};

TEST_F(GameContextSurpriseTest, TheSurpriseStartsAfterTheEventsHistoryAndBeforeTheLevel) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    const std::vector<std::string> order = {
        "EventsHistoryUtil.Initialize",      "SurpriseRewardsActivationService.Initialize",
        "SurpriseRewardsService.Initialize", "SurpriseNotificationManager.Initialize",
        "ShaftWorkService.Initialize",       "LevelManager.Initialize"};
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(StepIndex(order[i - 1]), StepIndex(order[i])) << order[i - 1] << " before " << order[i];
    }
    ExpectNoErrors();
}

TEST_F(GameContextSurpriseTest, ASurpriseLevelIsArmedDrawnAndShownByThePortal) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RegisterSurprisePopup();
    ASSERT_EQ(Level(), 0);
    EXPECT_FALSE(LevelRecord().WasSurpriseActivedOnLevelStart());

    // The second level carries a surprise: its start arms it, the portal's first fill draws it.
    ASSERT_TRUE(NextLevel());
    ASSERT_EQ(Level(), 1);
    ASSERT_TRUE(LevelRecord().WasSurpriseActivedOnLevelStart());
    const auto portals = Game()->Field().Field().GetAll<field::Portal>();
    ASSERT_FALSE(portals.empty());
    std::static_pointer_cast<field::Portal>(portals.front())->SetFillRatio(0.3f);
    ASSERT_TRUE(LevelRecord().SurpriseRewardsIndexes().has_value());
    const std::vector<std::int32_t> drawn = *LevelRecord().SurpriseRewardsIndexes();
    EXPECT_EQ(drawn.size(), 4u);

    // The portal sequence shows the drawn boxes; the next level's load closes the surprise.
    ASSERT_TRUE(NextLevel());
    ASSERT_EQ(Level(), 2);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].rewardsIndexes, drawn);
    ExpectNoErrors();
}

TEST_F(GameContextSurpriseTest, TheGamesPopupOffersTheBoxesAndTheFirstIsPaidAndTaken) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    std::vector<meta::surprise::SurpriseCompleteData> completed;
    platform::reactive::Disposable watch =
        Game()->Balance().SurpriseRewardsService().SurpriseCompleteStream().Subscribe(
            [&completed](const meta::surprise::SurpriseCompleteData& data) { completed.push_back(data); });
    ASSERT_TRUE(NextLevel());
    ASSERT_EQ(Level(), 1);
    // The mode's own popup can show a surprise: the second level is armed at its start.
    ASSERT_TRUE(LevelRecord().WasSurpriseActivedOnLevelStart());
    const auto portals = Game()->Field().Field().GetAll<field::Portal>();
    ASSERT_FALSE(portals.empty());
    std::static_pointer_cast<field::Portal>(portals.front())->SetFillRatio(0.3f);
    ASSERT_TRUE(LevelRecord().SurpriseRewardsIndexes().has_value());
    const std::vector<std::int32_t> drawn = *LevelRecord().SurpriseRewardsIndexes();

    // The portal sequence opens the popup: the free box is taken, its reward shown and the
    // surprise closed with one opening, before the next level starts.
    ASSERT_TRUE(NextLevel());
    ASSERT_EQ(Level(), 2);
    watch.Dispose();
    ASSERT_EQ(completed.size(), 1u);
    // The pack's fifth reward opens every box at once: drawn first, the one tap opened all four.
    constexpr std::int32_t CollectAllReward = 5;
    EXPECT_EQ(completed[0].OpeningCount, !drawn.empty() && drawn.front() == CollectAllReward ? 4 : 1)
        << "first box's reward " << (drawn.empty() ? -1 : drawn.front());
    EXPECT_EQ(completed[0].Level, 2);
    ExpectNoErrors();
}

}  // namespace
}  // namespace tobrins::startup
