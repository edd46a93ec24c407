/*
 * Checks the effects that accompany dragging, merging and levelling up by raising the events their
 * services listen to and looking at what appears. Each test builds its service over the fixture's
 * shared field, drag events and factories, initialises it, raises events and disposes of it.
 * Results are read from world positions, from highlights that record their last state and from
 * weak handles to effect objects. Time moves in two separate ways: Tween advances the glides,
 * RunFrames advances the objects in the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/DraggableExtensions.h"
#include "field/EntityClasses.h"
#include "field/EntityDragEvents.h"
#include "field/EntityTransitionRequested.h"
#include "field/Field.h"
#include "field/view/HighlightEffectService.h"
#include "field/view/IHighlightView.h"
#include "field/view/LevelUpEffectService.h"
#include "field/view/MergeEffectService.h"
#include "field/view/MergeHighlightEffectService.h"
#include "field/view/ParticleEffect.h"
#include "field/view/WorldPositionAnimatedTransitionService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/ui/Color.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/WorldTestSupport.h"

namespace tobrins::field::view {
namespace {

using common::Int2;
using platform::engine::Vector3;

// The position, cells and level are set before the entity joins the field, so services that watch
// the field meet it complete, and setting this first level does not count as a level change.
template <typename T>
std::shared_ptr<T> PutOn(Field& field, Int2 cell, std::int32_t level) {
    auto entity = std::make_shared<T>();
    entity->SetGridPosition(cell);
    entity->SetCells({cell});
    entity->SetLevel(level);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(field.AddToField(entity));
    return entity;
}

// Keeps the last values it was given. The arrow calls are dropped because these tests look at
// activity, place and colour alone.
class EffectsTestHighlight final : public IHighlightView {
public:
    void SetActive(bool isActive) override { active = isActive; }
    void SetPosition(const Vector3& at) override { position = at; }
    void SetColor(const platform::ui::Color& shown) override { color = shown; }
    void SetArrowActive(bool) override {}
    void SetArrowRotation(common::Direction) override {}

    bool active = false;
    Vector3 position;
    platform::ui::Color color;
};

class DragEffectsTest : public platform::world::testing::WorldTest {
protected:
    DragEffectsTest() {
        // The manager is a member of the fixture, so the destructor has to clear the current
        // pointer before the member dies.
        platform::engine::tween::TweenManager::SetCurrent(&tweens);
        // The grid must be sized before entities are added; the cells used below reach {8, 9},
        // well inside 11 by 16.
        field.SetGridSize({11, 16});
    }
    ~DragEffectsTest() override { platform::engine::tween::TweenManager::SetCurrent(nullptr); }

    void Tween(double seconds) { tweens.Update(seconds, seconds); }

    // Returns the active highlights in the order they were made. The comparison of positions in
    // the green highlight test relies on that order.
    std::vector<const EffectsTestHighlight*> ShownHighlights() const {
        std::vector<const EffectsTestHighlight*> shown;
        for (const auto& highlight : made) {
            if (highlight->active) {
                shown.push_back(highlight.get());
            }
        }
        return shown;
    }

    // A new effect in the scene, kept for the test to look at.
    ParticleEffect* MakeEffect() {
        auto& object = Scene().CreateGameObject("Effect");
        auto& particles = object.AddComponent<platform::world::ParticleSystem>(0.5);
        auto& effect = object.AddComponent<ParticleEffect>(&particles);
        effect.Play();
        // The handle is weak so that this list does not keep a finished effect alive. Entries are
        // not removed, so the size of the list is the number of effects ever made.
        effects.push_back(object.Weak());
        return &effect;
    }

    // An effect counts as live if its object still exists and is not marked destroyed; an object
    // may be marked while something still holds it.
    std::size_t LiveEffects() const {
        std::size_t live = 0;
        for (const auto& effect : effects) {
            const auto object = effect.lock();
            live += object != nullptr && !object->IsDestroyed() ? 1 : 0;
        }
        return live;
    }

    platform::engine::tween::TweenManager tweens;
    Field field;
    EntityDragEvents drag;
    std::vector<std::shared_ptr<EffectsTestHighlight>> made;
    // The service and the made list share each highlight, which lets a test read what the service
    // did to it. made is declared first and so outlives the service.
    HighlightEffectService highlights{[this] {
        made.push_back(std::make_shared<EffectsTestHighlight>());
        return made.back();
    }};
    std::vector<std::weak_ptr<platform::engine::GameObject>> effects;
};

TEST_F(DragEffectsTest, AReturnGlidesAtFiveUnitsASecondForHalfASecondAtMost) {
    EntityTransitionRequested requested;
    WorldPositionAnimatedTransitionService transitions(requested);
    transitions.Initialize();
    struct Case {
        const char* name;
        Int2 cell;
        double duration;
    };
    // The worker starts at x 5.5, the centre of column 5. One cell is 1 unit, and 1 / 5 gives 0.2
    // s. Three cells would take 3 / 5 = 0.6 s, so the limit of 0.5 s applies.
    const Case cases[] = {
        {"one cell", {6, 6}, 0.2},
        {"three cells", {8, 6}, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto worker = std::make_shared<Worker>();
        worker->SetWorldPosition({5.5f, 0.0f, 6.5f});
        worker->SetGridPosition(c.cell);
        requested.Dispatch(worker);
        // A step of zero comes before the timed ones, so that these are measured from the start of
        // the glide.
        Tween(0.0);
        // Nine tenths of the time must leave the worker short of the target by more than a
        // thousandth. The last tenth gets a microsecond extra, so that rounding cannot leave the
        // glide just unfinished.
        Tween(c.duration * 0.9);
        EXPECT_LT(worker->WorldPosition().x, static_cast<float>(c.cell.x) + 0.5f - 1e-3f);
        Tween(c.duration * 0.1 + 1e-6);
        EXPECT_FLOAT_EQ(worker->WorldPosition().x, static_cast<float>(c.cell.x) + 0.5f);
        EXPECT_FLOAT_EQ(worker->WorldPosition().z, 6.5f);
    }
    transitions.Dispose();
}

TEST_F(DragEffectsTest, ANewReturnStartsWhereTheRunningOneHasGot) {
    EntityTransitionRequested requested;
    WorldPositionAnimatedTransitionService transitions(requested);
    transitions.Initialize();
    auto worker = std::make_shared<Worker>();
    worker->SetWorldPosition({2.5f, 0.0f, 2.5f});
    worker->SetGridPosition({6, 2});
    requested.Dispatch(worker);
    Tween(0.0);
    // The way from x 2.5 to 6.5 is 4 units, which the limit cuts from 0.8 s to 0.5 s, so after 0.2
    // s the glide is still running.
    Tween(0.2);
    const float midway = worker->WorldPosition().x;
    ASSERT_GT(midway, 2.5f);

    // Sent back to its old cell: the first glide never ends at its target.
    worker->SetGridPosition({2, 2});
    requested.Dispatch(worker);
    Tween(0.0);
    // Together the two steps last twice the longest glide. Had the first glide gone on beside the
    // second, it would have had time to carry the worker to 6.5.
    Tween(0.5);
    Tween(0.5);
    EXPECT_FLOAT_EQ(worker->WorldPosition().x, 2.5f);
    transitions.Dispose();
}

TEST_F(DragEffectsTest, EveryEqualPartnerIsHighlightedGreenWhileATobrinIsHeld) {
    MergeHighlightEffectService mergeHighlights(drag, field, highlights);
    mergeHighlights.Initialize();
    const auto dragged = PutOn<Worker>(field, {2, 2}, 2);
    PutOn<Worker>(field, {3, 5}, 2);
    PutOn<Worker>(field, {4, 6}, 2);
    PutOn<Worker>(field, {7, 9}, 2);
    // A worker of another level and, below, a dynamite of the same level: neither is a partner, so
    // three highlights are expected. The held worker gets none either.
    PutOn<Worker>(field, {8, 9}, 3);
    PutOn<Dynamite>(field, {5, 5}, 2);

    drag.BeginDrag().Invoke(dragged, dragged->GridPosition());
    const auto shown = ShownHighlights();
    ASSERT_EQ(shown.size(), 3u);
    std::vector<Vector3> positions;
    for (const auto* highlight : shown) {
        EXPECT_EQ(highlight->color, (platform::ui::Color{0.0f, 1.0f, 0.0f, 1.0f}));
        positions.push_back(highlight->position);
    }
    // A highlight sits at the centre of its cell, with the cell's y as the world's z: {3, 5}
    // becomes (3.5, 0, 5.5). The order is that in which the partners were put on the field.
    EXPECT_EQ(positions, (std::vector<Vector3>{{3.5f, 0.0f, 5.5f}, {4.5f, 0.0f, 6.5f}, {7.5f, 0.0f, 9.5f}}));

    drag.EndDrag().Invoke(dragged, dragged->GridPosition());
    EXPECT_TRUE(ShownHighlights().empty());
    mergeHighlights.Dispose();
}

TEST_F(DragEffectsTest, TheMergeEffectFollowsMergeableCellsAndDiesOutElsewhere) {
    MergeEffectService mergeEffect([this] { return MakeEffect(); }, drag, field);
    mergeEffect.Initialize();
    const auto dragged = PutOn<Worker>(field, {2, 2}, 2);
    PutOn<Worker>(field, {4, 4}, 2);
    PutOn<Worker>(field, {6, 4}, 2);
    PutOn<Worker>(field, {8, 4}, 1);

    // The dragged worker is itself a level 2 worker standing on this cell, so a check of kind and
    // level alone would find it mergeable with itself.
    drag.Drag().Invoke(dragged, dragged->GridPosition());
    EXPECT_EQ(mergeEffect.Effect(), nullptr) << "never over its own cell";

    drag.Drag().Invoke(dragged, {4, 4});
    ParticleEffect* effect = mergeEffect.Effect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().Position(), (Vector3{4.5f, 0.0f, 4.5f}));
    drag.Drag().Invoke(dragged, {6, 4});
    // The pointer must be the same one: between two mergeable cells the service reuses its effect,
    // so the particles do not restart.
    EXPECT_EQ(mergeEffect.Effect(), effect) << "moved, not made again";
    EXPECT_EQ(effect->GetTransform().Position(), (Vector3{6.5f, 0.0f, 4.5f}));

    drag.Drag().Invoke(dragged, {8, 4});
    // The service lets go of the effect at once when the cell holds a worker of another level. The
    // object itself may live a little longer, hence the frames before the count.
    EXPECT_EQ(mergeEffect.Effect(), nullptr);
    RunFrames(2);
    EXPECT_EQ(LiveEffects(), 0u) << "the stopped effect removes itself";
    mergeEffect.Dispose();
}

TEST_F(DragEffectsTest, ALevelChangeBurstsAtTheEntityWhileItIsOnTheField) {
    LevelUpEffectService levelUp([this] { return MakeEffect(); }, field);
    // Placed before Initialize, so the service has to watch the entities already on the field as
    // well as those added later.
    const auto early = PutOn<Rock>(field, {3, 3}, 1);
    levelUp.Initialize();
    const auto worker = PutOn<Worker>(field, {5, 5}, 1);

    worker->SetLevel(2);
    // Exactly one effect means that adding the worker made none; only its change from level 1 to 2
    // did.
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects.back().lock()->GetTransform().Position(), worker->WorldPosition());
    early->SetLevel(2);
    EXPECT_EQ(effects.size(), 2u) << "what stood on the field before counts too";

    field.RemoveFromField(worker, 0);
    // Off the field the entity is no longer watched: the count stays at two although the level
    // changes.
    worker->SetLevel(3);
    EXPECT_EQ(effects.size(), 2u);
    // Enough frames for both bursts to play out and remove their objects.
    RunFrames(60);
    EXPECT_EQ(LiveEffects(), 0u);
    levelUp.Dispose();
}

}  // namespace
}  // namespace tobrins::field::view
