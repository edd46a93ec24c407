/*
 * Feeds pointer events into the field input and checks which entities come out as taps. An event
 * goes from the listener to the input service, which finds the entity through the provider, then
 * to the click service, whose stream the fixture subscribes to. The fixture collects the results
 * in tapped, in order of arrival. No collider event is raised here, so the provider has just the
 * field's cells to pick from.
 */
#include "field/view/EntityClickService.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/CameraWorld.h"
#include "field/EntityClasses.h"
#include "field/view/EntityColliderService.h"
#include "field/view/InputEntityProvider.h"
#include "field/view/InputEventsListener.h"
#include "field/view/InputEventsService.h"
#include "platform/reactive/Subject.h"

namespace tobrins::field::testing {
namespace {

using common::Int2;
using platform::ui::Vector2;

// The field input on a level without views: the picks come from the cells.
class EntityClickServiceTest : public CameraWorld {
protected:
    EntityClickServiceTest() {
        // The camera is aimed before a test turns a cell into a screen point, so that press and
        // pick agree on the view.
        cameraService->SetTarget({5.5f, 6.0f});
        input.Initialize();
        clicks.Initialize();
        subscription = clicks.EntityClickStream().Subscribe(
            [this](const std::shared_ptr<Entity>& entity) { tapped.push_back(entity); });
    }
    // Taken down from the end of the chain to its start, so no stage still listens to one that is
    // already disposed of.
    ~EntityClickServiceTest() override {
        subscription.Dispose();
        clicks.Dispose();
        input.Dispose();
    }

    template <typename T>
    std::shared_ptr<T> Place(Int2 cell) {
        auto entity = std::make_shared<T>();
        entity->SetGridPosition(cell);
        entity->SetCells({cell});
        EXPECT_TRUE(field.AddToField(entity));
        return entity;
    }

    // Aims at the middle of the cell, away from its edges: {5, 6} gives the point over (5.5, 6.5).
    Vector2 Over(Int2 cell) const {
        return ScreenOf(static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f);
    }
    // A press and a release at one point. The potential drag is announced, as for any press, but
    // no drag begins.
    void Tap(Int2 cell) {
        auto& source = listener.Events();
        source.OnPointerDown(Pointer(Over(cell)));
        source.OnInitializePotentialDrag(Pointer(Over(cell)));
        source.OnPointerUp(Pointer(Over(cell)));
    }
    // The press and the start of the drag are at the first cell, the release over the second. The
    // pointer goes up before the drag ends, so the click service has to know by then that the
    // finger moved.
    void Swipe(Int2 from, Int2 to) {
        auto& source = listener.Events();
        source.OnPointerDown(Pointer(Over(from)));
        source.OnInitializePotentialDrag(Pointer(Over(from)));
        source.OnBeginDrag(Pointer(Over(from)));
        source.OnDrag(Pointer(Over(to)));
        source.OnPointerUp(Pointer(Over(to)));
        source.OnEndDrag(Pointer(Over(to)));
    }

    platform::reactive::Subject<view::EntityColliderEvent> viewAdded;
    platform::reactive::Subject<view::EntityColliderEvent> viewRemoved;
    view::EntityColliderService colliders{viewAdded.AsObservable(), viewRemoved.AsObservable()};
    view::InputEntityProvider provider{*cameraService, field, colliders};
    view::InputEventsListener listener{nullptr};
    view::InputEventsService input{listener, provider};
    view::EntityClickService clicks{input.EntityEvents(), provider};
    std::vector<std::shared_ptr<Entity>> tapped;
    platform::reactive::Disposable subscription;
};

TEST_F(EntityClickServiceTest, APressAndReleaseOnATappableEntityTapsIt) {
    const auto coin = Place<Coin>({5, 6});
    const auto chest = Place<Chest>({6, 8});
    Place<Worker>({4, 6});

    Tap({5, 6});
    Tap({4, 6});  // a tobrin is dragged, not tapped
    Tap({7, 9});  // an empty cell
    Tap({6, 8});

    // Shared pointers compare by identity, so this checks the very entities and the order of the
    // taps.
    EXPECT_EQ(tapped, (std::vector<std::shared_ptr<Entity>>{coin, chest}));
}

TEST_F(EntityClickServiceTest, AFingerThatMovesBeforeLiftingTapsNothing) {
    Place<Coin>({5, 6});
    Place<Worker>({4, 6});

    Swipe({5, 6}, {5, 8});
    // This swipe starts on a tobrin and lifts over the coin, which could be tapped by itself:
    // lifting over an entity is not enough.
    Swipe({4, 6}, {5, 6});

    EXPECT_TRUE(tapped.empty());
}

TEST_F(EntityClickServiceTest, TheFilterLetsOnlyItsEntityBeTappedEvenWithTapsOff) {
    const auto coin = Place<Coin>({5, 6});
    const auto gem = Place<Gem>({6, 6});
    struct Case {
        const char* name;
        bool enabled;
        std::shared_ptr<Entity> filter;
        std::vector<std::shared_ptr<Entity>> expected;
    };
    // With no filter the switch decides: both entities or none. With a filter on the gem the
    // switch no longer matters, and the gem alone is tapped in both rows.
    const Case cases[] = {
        {"taps on, no filter", true, nullptr, {coin, gem}},
        {"taps off, no filter", false, nullptr, {}},
        {"taps on, filter on the gem", true, gem, {gem}},
        {"taps off, filter on the gem", false, gem, {gem}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One service runs through all the rows, so the list is cleared and both settings are
        // written for each row; nothing carries over.
        tapped.clear();
        clicks.SetIsEnabled(c.enabled);
        clicks.SetFilter(c.filter);

        Tap({5, 6});
        Tap({6, 6});

        EXPECT_EQ(tapped, c.expected);
    }
}

TEST_F(EntityClickServiceTest, AfterDisposeNothingIsTapped) {
    Place<Coin>({5, 6});
    // The input service keeps running, so the events still arrive. The fixture's destructor
    // disposes of the click service again, which means a second Dispose must do no harm.
    clicks.Dispose();

    Tap({5, 6});

    EXPECT_TRUE(tapped.empty());
}

}  // namespace
}  // namespace tobrins::field::testing
