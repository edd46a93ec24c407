/*
 * Runs the wizard boost service against a real field, drag events and path lookup, with no views.
 * Tests put entities on the field, start the service with OnLevelLoaded, then drive it through
 * drag events, moves and removals. Results are read from the workers' boost flags, the wizard's
 * own worker list and the entity changes recorded by the fixture.
 */
#include "field/WizardBoostService.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/EntityClasses.h"
#include "field/EntityDragEvents.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/NeighbourInfoService.h"
#include "field/PathfindingInfoService.h"
#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::field {
namespace {

using common::Int2;

class WizardBoostServiceTest : public ::testing::Test {
protected:
    WizardBoostServiceTest() {
        field_.SetGridSize({11, 16});
        subscriptions_.Add(changes_.EntityChangeStream().Subscribe(
            [this](const std::shared_ptr<Entity>& entity) { changed_.push_back(entity.get()); }));
    }
    // The subscription's callback writes to changed_, which is declared last and so destroyed
    // first; disposing here ends the callbacks while that vector still exists.
    ~WizardBoostServiceTest() override {
        boost_.OnBeforeLevelUnloaded();
        subscriptions_.Dispose();
    }

    template <typename T>
    std::shared_ptr<T> Put(Int2 cell) {
        // Position, cells and level are set before the entity joins the field, so whatever reacts
        // to the addition sees a complete entity.
        auto entity = std::make_shared<T>();
        entity->SetGridPosition(cell);
        entity->SetCells({cell});
        entity->SetLevel(1);
        EXPECT_TRUE(field_.AddToField(entity));
        return entity;
    }

    static std::vector<const Worker*> Boosted(const Wizard& wizard) {
        std::vector<const Worker*> workers;
        for (const auto& worker : wizard.BoostedWorkers()) {
            workers.push_back(worker.get());
        }
        return workers;
    }

    // Declaration order matters: each service takes references to members declared above it.
    Field field_;
    NeighbourInfoService neighbours_{field_};
    PathfindingInfoService pathfinding_{field_, neighbours_};
    EntityDragEvents drag_;
    EntityStateChanged changes_;
    WizardBoostService boost_{field_, drag_, pathfinding_, changes_};
    platform::reactive::CompositeDisposable subscriptions_;
    std::vector<const Entity*> changed_;
};

TEST_F(WizardBoostServiceTest, TheRingAroundTheWizardIsBoostedCornersIncluded) {
    const auto wizard = Put<Wizard>({5, 5});
    const auto diagonal = Put<Worker>({6, 6});
    const auto beside = Put<Worker>({4, 5});
    // Two columns away from the wizard on the same row, so just outside the ring.
    const auto twoAway = Put<Worker>({7, 5});

    boost_.OnLevelLoaded();

    EXPECT_TRUE(diagonal->IsBoostedByWizard());
    EXPECT_TRUE(beside->IsBoostedByWizard());
    EXPECT_FALSE(twoAway->IsBoostedByWizard());
    // Vector equality also checks order: the worker put on the field first is listed first.
    EXPECT_EQ(Boosted(*wizard), (std::vector<const Worker*>{diagonal.get(), beside.get()}));
    // Mining hears of each tobrin whose boost changed, and of no other.
    EXPECT_EQ(changed_, (std::vector<const Entity*>{diagonal.get(), beside.get()}));
}

TEST_F(WizardBoostServiceTest, AHeldWizardBoostsNobodyUntilItIsDropped) {
    const auto wizard = Put<Wizard>({5, 5});
    const auto oldNeighbour = Put<Worker>({5, 6});
    const auto newNeighbour = Put<Worker>({8, 9});
    boost_.OnLevelLoaded();
    ASSERT_TRUE(oldNeighbour->IsBoostedByWizard());

    drag_.BeginDrag().Invoke(wizard, wizard->GridPosition());
    EXPECT_FALSE(oldNeighbour->IsBoostedByWizard());
    // The drop moves it first; the end of the drag then counts it again.
    field_.MoveTo(wizard, {8, 8});
    EXPECT_FALSE(newNeighbour->IsBoostedByWizard());
    drag_.EndDrag().Invoke(wizard, {8, 8});

    EXPECT_TRUE(newNeighbour->IsBoostedByWizard());
    EXPECT_FALSE(oldNeighbour->IsBoostedByWizard());
    // The wizard now stands at (8, 8), next to (8, 9) but three columns from (5, 6), so the old
    // neighbour stays without a boost.
    EXPECT_EQ(Boosted(*wizard), std::vector<const Worker*>{newNeighbour.get()});
}

TEST_F(WizardBoostServiceTest, AHeldTobrinLosesItsBoostForTheDrag) {
    Put<Wizard>({5, 5});
    const auto worker = Put<Worker>({5, 6});
    boost_.OnLevelLoaded();

    drag_.BeginDrag().Invoke(worker, worker->GridPosition());
    EXPECT_FALSE(worker->IsBoostedByWizard());
    // The drop is on the cell the drag began from, so the boost must return even though nothing
    // moved.
    drag_.EndDrag().Invoke(worker, worker->GridPosition());
    EXPECT_TRUE(worker->IsBoostedByWizard());
}

TEST_F(WizardBoostServiceTest, TobrinsLeavingAndTheWizardLeavingEndTheBoost) {
    const auto wizard = Put<Wizard>({5, 5});
    const auto merged = Put<Worker>({5, 6});
    const auto raised = Put<Worker>({6, 6});
    boost_.OnLevelLoaded();

    field_.RemoveFromField(merged, 0);
    EXPECT_EQ(Boosted(*wizard), std::vector<const Worker*>{raised.get()});
    EXPECT_TRUE(raised->IsBoostedByWizard());

    field_.RemoveFromField(wizard, 0);
    EXPECT_FALSE(raised->IsBoostedByWizard());
}

TEST_F(WizardBoostServiceTest, AfterTheUnloadNothingIsWatched) {
    Put<Wizard>({5, 5});
    boost_.OnLevelLoaded();
    // The fixture's destructor makes this call again, so a second unload has to be harmless.
    boost_.OnBeforeLevelUnloaded();

    const auto late = Put<Worker>({5, 6});
    EXPECT_FALSE(late->IsBoostedByWizard());
}

}  // namespace
}  // namespace tobrins::field
