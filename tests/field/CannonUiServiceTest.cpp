/*
 * Checks how a cannon overlay is fed: a view that arrives on the subject is shown a state at once,
 * and an active one gets its time, progress and level on a second's tick, a level start or a level
 * load. Time is the fixture's own clock value, which the tests move by hand.
 */
#include "field/CannonUiService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SpawnWorld.h"
#include "common/UILocale.h"
#include "field/ICannonUiView.h"
#include "platform/reactive/Subject.h"

namespace tobrins::field {
namespace {

using platform::reactive::Unit;

// Keeps the whole history of states but only the last of the other values. The -1 defaults and the
// empty text tell a value that was not written from one that was.
class FakeCannonView final : public ICannonUiView {
public:
    void ShowState(common::VisualState shown) override { states.push_back(shown); }
    void SetRemainingTime(const std::string& text) override { remaining = text; }
    void SetProgress(float value) override { progress = value; }
    void SetLevel(std::int32_t value) override { level = value; }
    bool IsDestroyed() const override { return destroyed; }

    std::vector<common::VisualState> states;
    std::string remaining;
    float progress = -1;
    std::int32_t level = -1;
    bool destroyed = false;
};

class CannonUiServiceTest : public test_support::SpawnWorld {
protected:
    CannonUiServiceTest() {
        configs_.Parameters.BaseWorkerSpawnTime = 300;
        service_.Initialize();
    }
    ~CannonUiServiceTest() override { service_.Dispose(); }

    std::shared_ptr<FakeCannonView> AddView() {
        auto view = std::make_shared<FakeCannonView>();
        viewAdded_.OnNext(view);
        return view;
    }

    platform::reactive::Subject<std::shared_ptr<ICannonUiView>> viewAdded_;
    platform::reactive::Subject<Unit> seconds_;
    platform::reactive::Subject<std::int32_t> levelStarts_;
    // Declared last, as it is built from the subjects above and must be destroyed before them.
    CannonUiService service_{viewAdded_, *cannonInfo_, *workers_, seconds_, levelStarts_};
};

TEST_F(CannonUiServiceTest, TheOverlayCountsDownToTheNextFreeTobrin) {
    // 75 of the 300 seconds are gone: 225 remain and progress is 75 / 300 = 0.25.
    SetLastFreeWorkerSpawnUtc(now_ - 75);
    const auto view = AddView();
    EXPECT_EQ(view->states, (std::vector<common::VisualState>{common::VisualState::Active}));

    seconds_.OnNext();
    EXPECT_EQ(view->remaining, common::UILocale::GetAliquotTimeWithWords(225, 2));
    EXPECT_FLOAT_EQ(view->progress, 0.25f);
    EXPECT_EQ(view->level, workers_->LevelOfFreeWorker());

    now_ += 75;
    // 150 of 300 seconds, refreshed by the level start without a tick.
    levelStarts_.OnNext(1);
    EXPECT_FLOAT_EQ(view->progress, 0.5f);
    now_ += 15;
    // 165 of 300 seconds, refreshed by the load.
    service_.OnLevelLoaded();
    EXPECT_FLOAT_EQ(view->progress, 0.55f);
}

TEST_F(CannonUiServiceTest, ALevelWithoutFreeTobrinsShowsDefaultAndIsNeverRefreshed) {
    // Has to be in place before the view is added, as the state is chosen then.
    configs_.Parameters.FreeWorkerStartLevel = 5;
    const auto view = AddView();
    EXPECT_EQ(view->states, (std::vector<common::VisualState>{common::VisualState::Default}));
    seconds_.OnNext();
    service_.OnLevelLoaded();
    EXPECT_TRUE(view->remaining.empty());
    EXPECT_EQ(view->level, -1);
}

TEST_F(CannonUiServiceTest, ADestroyedViewIsLeftAlone) {
    SetLastFreeWorkerSpawnUtc(now_);
    auto view = AddView();
    view->destroyed = true;
    seconds_.OnNext();
    EXPECT_EQ(view->level, -1);
    // The tick after this has no assertion: it only has to get through once the test has let go of
    // the view.
    view.reset();
    seconds_.OnNext();
}

}  // namespace
}  // namespace tobrins::field
