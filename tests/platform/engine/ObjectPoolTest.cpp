/*
 * Checks a pool of plain values and a pool of game objects, both driven by callbacks that the
 * tests supply. Idle items are handed out again, new ones are made when none is left, and returns
 * beyond the maximum are destroyed. The plain tests follow this through a journal of callbacks,
 * where a number identifies each item. The game object tests also check activation and what
 * happens to objects that die while idle.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/GameObjectPool.h"
#include "platform/engine/ObjectPool.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::engine {
namespace {

using testing::EngineTest;
using testing::Journal;

// Items are numbers handed out in order; the journal records every callback.
class ObjectPoolTest : public ::testing::Test {
protected:
    // The callbacks capture the fixture, and a pool still calls onDestroy from its destructor, so
    // a pool must not outlive the fixture. The tests keep theirs in locals for that reason.
    // isAlive stays empty because a number cannot die.
    ObjectPool<int>::Callbacks Callbacks() {
        return {
            .create = [this] { return ++made; },
            .onGet = [this](int& item) { journal.push_back("get " + std::to_string(item)); },
            .onRelease = [this](int& item) { journal.push_back("release " + std::to_string(item)); },
            .onDestroy = [this](int& item) { journal.push_back("destroy " + std::to_string(item)); },
            .isAlive = {},
        };
    }

    // Counts the items made and doubles as the number of the newest one, across all pools of a
    // test.
    int made = 0;
    Journal journal;
};

TEST_F(ObjectPoolTest, ReturnedItemsAreReusedLastInFirstOut) {
    ObjectPool<int> pool(Callbacks());
    const int first = pool.Get();
    const int second = pool.Get();
    EXPECT_EQ(pool.CountAll(), 2u);
    EXPECT_EQ(pool.CountActive(), 2u);
    pool.Release(first);
    pool.Release(second);
    EXPECT_EQ(pool.CountInactive(), 2u);
    EXPECT_EQ(pool.Get(), second);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(made, 2);
    // No third item is made: both later calls are served from the idle items, newest first.
    EXPECT_EQ(journal, (Journal{"get 1", "get 2", "release 1", "release 2", "get 2", "get 1"}));
}

TEST_F(ObjectPoolTest, ASecondReturnIsLoggedAndIgnored) {
    ObjectPool<int> pool(Callbacks(), {.name = "hands"});
    const int item = pool.Get();
    pool.Release(item);
    log::ScopedLogCapture capture;
    pool.Release(item);
    EXPECT_TRUE(capture.Contains("Pool 'hands'", log::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("twice", log::LogLevel::Error));
    EXPECT_EQ(pool.CountInactive(), 1u);
    EXPECT_EQ(pool.Get(), item);
    // Had the second return been kept, item 1 would be handed out twice. The pool has to make item
    // 2 instead.
    EXPECT_EQ(pool.Get(), 2);
    EXPECT_EQ(journal, (Journal{"get 1", "release 1", "get 1", "get 2"}));
}

// The check can be switched off; one item then counts as two idle ones, and keeping returns single
// is up to the caller.
TEST_F(ObjectPoolTest, WithoutTheCheckASecondReturnIsKept) {
    ObjectPool<int> pool(Callbacks(), {.collectionCheck = false});
    const int item = pool.Get();
    pool.Release(item);
    pool.Release(item);
    EXPECT_EQ(pool.CountInactive(), 2u);
}

TEST_F(ObjectPoolTest, ReturnsBeyondTheMaximumAreDestroyed) {
    ObjectPool<int> pool(Callbacks(), {.defaultCapacity = 1, .maxSize = 2});
    // A braced list is evaluated from left to right, so the items are 1, 2 and 3 in that order.
    const std::vector<int> items = {pool.Get(), pool.Get(), pool.Get()};
    journal.clear();
    for (int item : items) {
        pool.Release(item);
    }
    // Item 3 goes through onRelease like the others and is destroyed only afterwards, because two
    // idle items already fill the pool. The total drops from 3 to 2.
    EXPECT_EQ(journal, (Journal{"release 1", "release 2", "release 3", "destroy 3"}));
    EXPECT_EQ(pool.CountInactive(), 2u);
    EXPECT_EQ(pool.CountAll(), 2u);
}

TEST_F(ObjectPoolTest, ClearDestroysIdleItemsOnlyAndThePoolGoesOn) {
    ObjectPool<int> pool(Callbacks());
    const int kept = pool.Get();
    // Takes item 2 and returns it at once, so one item is idle and item 1 is still in use when the
    // pool is cleared.
    pool.Release(pool.Get());
    journal.clear();
    pool.Clear();
    EXPECT_EQ(journal, (Journal{"destroy 2"}));
    EXPECT_EQ(pool.CountAll(), 1u);
    EXPECT_EQ(pool.CountActive(), 1u);
    pool.Release(kept);
    EXPECT_EQ(pool.Get(), kept);
    {
        // The new pool shares the fixture's counter, so its first item is 3. Its destructor
        // destroys that idle item at the end of the block.
        ObjectPool<int> scoped(Callbacks());
        scoped.Release(scoped.Get());
        journal.clear();
    }
    EXPECT_EQ(journal, (Journal{"destroy 3"}));
}

TEST_F(ObjectPoolTest, BadSettingsAreRefusedOrCorrected) {
    // Without a create callback the pool could never hand anything out, so construction throws.
    EXPECT_THROW(ObjectPool<int>({}), std::invalid_argument);
    log::ScopedLogCapture capture;
    // A maximum of zero is logged and raised instead of refused: an item is still kept after its
    // return.
    ObjectPool<int> pool(Callbacks(), {.maxSize = 0});
    EXPECT_TRUE(capture.Contains("maximum size of 0", log::LogLevel::Error));
    pool.Release(pool.Get());
    pool.Release(pool.Get());
    EXPECT_EQ(pool.CountInactive(), 1u);
}

class Highlight : public Behaviour {
public:
    int uses = 0;
};

class GameObjectPoolTest : public EngineTest {
protected:
    GameObjectPoolTest() {
        scenes->RegisterScene("Main", [](Scene&) {});
        scenes->LoadScene("Main");
        RunFrames(1);
        root = &scenes->ActiveScene()->CreateGameObject("Root");
    }

    // New objects hang under root, where a test can move them to another parent. onRelease notes
    // whether the object is still active at that moment, and with onDestroy empty the pool has to
    // destroy objects by itself.
    GameObjectPool<Highlight>::Callbacks Callbacks() {
        return {
            .create =
                [this] {
                    ++made;
                    return &root->CreateChild("Highlight").AddComponent<Highlight>();
                },
            .onGet = [](Highlight& item) { ++item.uses; },
            .onRelease =
                [this](Highlight& item) { journal.push_back(item.Owner().ActiveSelf() ? "active" : "idle"); },
            .onDestroy = {},
        };
    }

    GameObject* root = nullptr;
    int made = 0;
};

TEST_F(GameObjectPoolTest, TakingActivatesAndReturningDeactivates) {
    GameObjectPool<Highlight> pool(Callbacks());
    Highlight* item = pool.Get();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->Owner().ActiveSelf());
    pool.Release(*item);
    EXPECT_FALSE(item->Owner().ActiveSelf());
    // onRelease runs before the object is switched off, so the callback still sees it active.
    EXPECT_EQ(journal, (Journal{"active"}));

    EXPECT_EQ(pool.Get(), item);
    EXPECT_TRUE(item->Owner().ActiveSelf());
    // The count lives on the component, so 2 shows that the same object came back with its state
    // kept.
    EXPECT_EQ(item->uses, 2);
    EXPECT_EQ(made, 1);

    pool.Release(*item);
    log::ScopedLogCapture capture;
    pool.Release(*item);
    EXPECT_TRUE(capture.Contains("twice", log::LogLevel::Error));
    EXPECT_EQ(pool.CountInactive(), 1u);
}

TEST_F(GameObjectPoolTest, DiscardedObjectsAreDestroyedAndDeadOnesDropped) {
    GameObjectPool<Highlight> pool(Callbacks(), {.maxSize = 1});
    Highlight* first = pool.Get();
    Highlight* second = pool.Get();
    // A weak handle can be asked after the object is gone, when the raw pointer no longer can.
    const auto secondLife = second->Owner().Weak();
    pool.Release(*first);
    pool.Release(*second);
    // The pool is full with one idle object, so the second is marked for destruction. Its memory
    // lasts until the next frame, which is why it can still be read here.
    EXPECT_TRUE(second->Owner().IsDestroyed());
    RunFrames(1);
    EXPECT_TRUE(secondLife.expired());

    // The idle one dies with its parent while pooled: the next Get makes a fresh one.
    GameObject& otherRoot = scenes->ActiveScene()->CreateGameObject("Other");
    first->Owner().SetParent(&otherRoot);
    Destroy(otherRoot);
    RunFrames(1);
    // The pool does not notice a death when it happens: the dead object counts as idle until the
    // next Get comes across it.
    EXPECT_EQ(pool.CountInactive(), 1u);
    Highlight* fresh = pool.Get();
    ASSERT_NE(fresh, nullptr);
    // Two objects were made at the start and one to replace the dead one. The dead one has left
    // the total, so CountAll is 1.
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pool.CountAll(), 1u);
    EXPECT_TRUE(fresh->Owner().ActiveInHierarchy());

    pool.Release(*fresh);
    pool.Clear();
    EXPECT_TRUE(fresh->Owner().IsDestroyed());
}

// A failed create is logged under the pool's name and passed on as null, and it must not raise the
// total, since there is nothing that could ever be returned.
TEST_F(GameObjectPoolTest, ACreateThatGivesNothingIsLogged) {
    GameObjectPool<GameObject>::Callbacks callbacks;
    callbacks.create = [] { return static_cast<GameObject*>(nullptr); };
    GameObjectPool<GameObject> pool(callbacks, {.name = "bubbles"});
    log::ScopedLogCapture capture;
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_TRUE(capture.Contains("Pool 'bubbles'", log::LogLevel::Error));
    EXPECT_EQ(pool.CountAll(), 0u);
}

}  // namespace
}  // namespace tobrins::platform::engine
