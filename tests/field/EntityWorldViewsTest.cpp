/*
 * Checks how the field's entity views pick their pictures, follow states and types, and run their
 * timed motions. The fixture installs its own tween manager as the current one and builds views
 * from small templates into the persistent scene, with a sprite provider that can be told to lack
 * a name. Time moves on two separate paths: Step advances tweens, while RunFrames lets the engine
 * carry out work such as a requested destruction. The motion tests therefore start a move, step
 * part or all of it, and then look at transforms, callbacks or task status. Objects handed to a
 * view or installed as current, such as animators and the random source, are locals of the tests,
 * so they are detached before they go out of scope.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/ChestVisualType.h"
#include "common/ISpriteProvider.h"
#include "common/ShaftType.h"
#include "common/VisualState.h"
#include "field/Coin.h"
#include "field/Cone.h"
#include "field/Crown.h"
#include "field/CrownInRock.h"
#include "field/Crystal.h"
#include "field/CrystalInRock.h"
#include "field/Elixir.h"
#include "field/ElixirInRock.h"
#include "field/Gem.h"
#include "field/GemInRock.h"
#include "field/Key.h"
#include "field/KeyInRock.h"
#include "field/Rock.h"
#include "field/view/AirshipEntityWorldView.h"
#include "field/view/BarrelEntityWorldView.h"
#include "field/view/CannonEntityWorldView.h"
#include "field/view/ChestEntityWorldView.h"
#include "field/view/ChestInRockEntityWorldView.h"
#include "field/view/ConeEntityWorldView.h"
#include "field/view/EntityViewTemplate.h"
#include "field/view/GateEntityWorldView.h"
#include "field/view/ParticleSystemEmit.h"
#include "field/view/PortalEntityWorldView.h"
#include "field/view/ResourceEntityWorldView.h"
#include "field/view/ResourceInRockEntityWorldView.h"
#include "field/view/ShaftEntityElementsMap.h"
#include "field/view/ShaftEntityWorldView.h"
#include "field/view/ShaftPotionSwitcher.h"
#include "platform/device/RandomSource.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/animation/AnimatorManager.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/world/Collider.h"
#include "platform/world/ParticleSystem.h"

namespace tobrins::field::view {
namespace {

using platform::engine::GameObject;
using platform::engine::Vector3;
using platform::log::LogLevel;

// Knows every picture but those it is told to lack.
class WorldViewsSprites final : public common::ISpriteProvider {
public:
    // The set is read on each query, so a name added to it takes effect for lookups made
    // afterwards, even by views that already hold this provider. The copy to a string is needed
    // because the set's default ordering has no lookup by string_view.
    bool HasSprite(std::string_view name) const override { return !missing.contains(std::string(name)); }
    std::optional<platform::assets::Sprite> GetSpriteByKey(std::string_view name) const override {
        if (!HasSprite(name)) {
            return std::nullopt;
        }
        // The sprite carries its key and nothing else, which is enough for tests that compare
        // sprite names.
        platform::assets::Sprite sprite;
        sprite.key = std::string(name);
        return sprite;
    }
    std::set<std::string> missing;
};

// Chooses the template field from the text itself: "resource.{}" contains a placeholder and goes
// to SpritePattern, while "cone" goes to Sprite, and the other field keeps its default. The search
// still sees the full text, because std::move is just a cast and the string is emptied by the
// assignment, not before it.
EntityViewTemplate WorldViewsTemplate(std::string key, std::string sprite) {
    EntityViewTemplate data;
    data.Key = std::move(key);
    (sprite.find("{}") != std::string::npos ? data.SpritePattern : data.Sprite) = std::move(sprite);
    return data;
}

// The views made from their templates, on a tween manager stepped by hand.
class EntityWorldViewsTest : public platform::engine::testing::EngineTest {
protected:
    // The current manager is a process-wide pointer, so it is set before a test body can make a
    // view that starts tweens.
    EntityWorldViewsTest() { platform::engine::tween::TweenManager::SetCurrent(&tweens_); }
    ~EntityWorldViewsTest() override {
        // Members of this class are destroyed before the inherited ones, so without this reset the
        // scenes would outlive tweens_ and views would be torn down after their tween manager had
        // gone. Resetting here ends them while the manager is still alive and still current.
        scenes.reset();
        platform::engine::tween::TweenManager::SetCurrent(nullptr);
    }

    template <typename View>
    View& Make(const EntityViewTemplate& data) {
        // The new object belongs to the persistent scene, not to the caller. The returned
        // reference stays usable until that object is destroyed or the fixture drops its scenes,
        // and several views made in one test live side by side.
        GameObject* object = View::MakeTemplate(data, sprites_).Instantiate(scenes->PersistentScene());
        return *object->template GetComponent<View>();
    }
    // Advances tweens without running an engine frame. The time is split into equal updates, so
    // Step(0.1, 15) covers 1.5 seconds in fifteen calls, and things that happen between updates
    // get their chance.
    void Step(double seconds, int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            tweens_.Update(seconds, seconds);
        }
    }
    // A null object counts as not shown. A false result thus covers both a hidden child and one
    // that was not found, while a true result also proves that the child exists.
    static bool Shown(const GameObject* object) { return object != nullptr && object->ActiveSelf(); }

    platform::engine::tween::TweenManager tweens_;
    std::shared_ptr<WorldViewsSprites> sprites_ = std::make_shared<WorldViewsSprites>();
};

// Each resource shows the picture of its exact class; a rock with a find that of its class or a
// subclass; an entity that holds no resource is a programming error.
TEST_F(EntityWorldViewsTest, ResourcesAndRocksWithAFindShowTheirResource) {
    auto& resource = Make<ResourceEntityWorldView>(WorldViewsTemplate("Resource", "resource.{}"));
    // The entities are held as pointers to the base type, so the view has to find the picture from
    // the runtime type. For a Coin the placeholder in "resource.{}" becomes "coin", giving
    // "resource.coin".
    const struct {
        std::shared_ptr<Entity> entity;
        std::string sprite;
    } resources[] = {
        {std::make_shared<Coin>(), "resource.coin"}, {std::make_shared<Elixir>(), "resource.elixir"},
        {std::make_shared<Gem>(), "resource.gem"},   {std::make_shared<Crown>(), "resource.crown"},
        {std::make_shared<Key>(), "resource.key"},   {std::make_shared<Crystal>(), "resource.crystal"}};
    // One view serves the whole table, so each call must also replace the picture left by the
    // entry before it.
    for (const auto& expected : resources) {
        resource.SetVisuals(*expected.entity);
        EXPECT_TRUE(resource.HasVisuals()) << expected.sprite;
        EXPECT_EQ(resource.SpriteName(), expected.sprite);
    }
    EXPECT_THROW(resource.SetVisuals(Cone()), std::invalid_argument);

    auto& inRock = Make<ResourceInRockEntityWorldView>(WorldViewsTemplate("InRock", "rock_with.{}"));
    // The name filled in is that of the find, without any mention of the rock: GemInRock turns
    // "rock_with.{}" into "rock_with.gem".
    const struct {
        std::shared_ptr<Entity> entity;
        std::string sprite;
    } finds[] = {{std::make_shared<GemInRock>(), "rock_with.gem"},
                 {std::make_shared<ElixirInRock>(), "rock_with.elixir"},
                 {std::make_shared<KeyInRock>(), "rock_with.key"},
                 {std::make_shared<CrownInRock>(), "rock_with.crown"},
                 {std::make_shared<CrystalInRock>(), "rock_with.crystal"}};
    for (const auto& expected : finds) {
        inRock.SetVisuals(*expected.entity);
        EXPECT_EQ(inRock.SpriteName(), expected.sprite);
    }
    // A try block is used instead of EXPECT_THROW because the message is checked too. ADD_FAILURE
    // covers the case where nothing is thrown, which would otherwise pass unnoticed.
    try {
        inRock.SetVisuals(Rock());
        ADD_FAILURE() << "a plain rock has no find to show";
    } catch (const std::invalid_argument& error) {
        // The fixed start of the message is compared and the type name after it is left open, so
        // the test does not depend on how that name is spelled.
        EXPECT_NE(std::string(error.what()).find("Unsupported visuals for entity of type "),
                  std::string::npos);
    }
}

// A coin whose picture the content lacks says so, with the view's name, and shows nothing rather
// than a stand-in.
TEST_F(EntityWorldViewsTest, AResourceWhosePictureIsMissingLogsAndShowsNothing) {
    // This is the name that the pattern below yields for a coin, so the lookup made by SetVisuals
    // finds nothing.
    sprites_->missing.insert("resource.coin");
    auto& resource = Make<ResourceEntityWorldView>(WorldViewsTemplate("Resource", "resource.{}"));
    // The expected message includes the owner's name, so the name has to be set before the failing
    // call.
    resource.Owner().SetName("CoinView");
    // Capturing starts after the view is made, so the message found below comes from SetVisuals
    // and not from building the template.
    platform::log::ScopedLogCapture log;
    EXPECT_NO_THROW(resource.SetVisuals(Coin()));
    EXPECT_TRUE(log.Contains("PRUVO2-1758 still not fixed. CoinView", LogLevel::Error));
    EXPECT_FALSE(resource.HasVisuals());
    EXPECT_EQ(resource.SpriteName(), "");
    EXPECT_FALSE(Shown(resource.Owner().FindChild(EntityWorldView::SpritePath)));
}

// A chest shows the look of its visual type, free or in a rock.
TEST_F(EntityWorldViewsTest, ChestsShowTheLookOfTheirVisualType) {
    auto& chest = Make<ChestEntityWorldView>(WorldViewsTemplate("Chest", "chest.{}"));
    // The visual type's name enters the pattern with its capital letter, unlike the lower-case
    // resource names: Royal gives "chest.Royal".
    chest.SetVisuals(common::ChestVisualType::Royal);
    EXPECT_EQ(chest.SpriteName(), "chest.Royal");
    auto& inRock = Make<ChestInRockEntityWorldView>(WorldViewsTemplate("ChestInRock", "rock_with.chest.{}"));
    inRock.SetVisuals(common::ChestVisualType::Wooden);
    EXPECT_EQ(inRock.SpriteName(), "rock_with.chest.Wooden");
}

// The portal's closed look shows only while it cannot be activated; the surprise's shine plays.
TEST_F(EntityWorldViewsTest, ThePortalsClosedLookShowsOnlyInTheDefaultState) {
    auto& portal = Make<PortalEntityWorldView>(WorldViewsTemplate("Portal", "portal"));
    ASSERT_NE(portal.InactiveState(), nullptr);
    // A freshly made portal already shows its closed look, before any call to ShowState.
    EXPECT_TRUE(Shown(portal.InactiveState()));
    // Default comes last on purpose: after two states that hide the closed look, it proves that
    // the look comes back and is not merely left over from the start.
    for (const auto& [state, shown] :
         std::vector<std::pair<common::VisualState, bool>>{{common::VisualState::ReadyForActivation, false},
                                                           {common::VisualState::Active, false},
                                                           {common::VisualState::Default, true}}) {
        portal.ShowState(state);
        EXPECT_EQ(Shown(portal.InactiveState()), shown) << static_cast<int>(state);
    }
    portal.ShowShineEffect();
    EXPECT_TRUE(portal.IsShining());
}

// A gate bursts when it becomes ready, also when its template names no burst; it keeps its
// picture by state like any field view.
TEST_F(EntityWorldViewsTest, AGateHasItsOwnBurst) {
    EntityViewTemplate data = WorldViewsTemplate("Gate", "gate");
    data.ReadySprite = "gate.ready";
    // With the template's own effect switched off, a burst seen later has to come from the gate
    // itself.
    data.HasReadyEffect = false;
    auto& gate = Make<GateEntityWorldView>(data);
    EXPECT_FALSE(gate.IsBursting());
    gate.ShowState(common::VisualState::ReadyForActivation);
    EXPECT_EQ(gate.SpriteName(), "gate.ready");
    // The burst is checked after this call and not after ShowState, whose effect is checked here
    // through the picture alone.
    gate.ShowSmokeEffect();
    EXPECT_TRUE(gate.IsBursting());
    EXPECT_NE(gate.Collider(), nullptr) << "a gate is tapped";
}

// A shaft whose template has no ready picture has no such look: asking for it keeps the picture.
TEST_F(EntityWorldViewsTest, AShaftWithoutAReadyObjectKeepsItsStateWhenAskedForReady) {
    EntityViewTemplate data = WorldViewsTemplate("Smithy", "smithy");
    // The template gets an active picture but no ready one, so the request for ready has nothing
    // to switch to.
    data.ActiveSprite = "smithy.active";
    auto& shaft = Make<ShaftEntityWorldView>(data);
    shaft.ShowState(common::VisualState::Active);
    // Asked for from the active state, so that keeping the picture can be told apart from falling
    // back to the default: the expected name is "smithy.active", not "smithy".
    shaft.ShowState(common::VisualState::ReadyForActivation);
    EXPECT_EQ(shaft.SpriteName(), "smithy.active");
    shaft.ShowState(common::VisualState::Default);
    EXPECT_EQ(shaft.SpriteName(), "smithy");
}

// The elements of each map follow the shaft type; a map with one empty entry says so on every
// change and changes nothing; an empty list of maps, or a list with a missing map, leaves every
// map alone.
TEST_F(EntityWorldViewsTest, ShaftElementMapsFollowTheTypeAndABrokenMapChangesNothing) {
    // The shaft hands a type to its maps, and each map switches its own child objects. The gears
    // map is driven through the shaft; the broken one is driven directly and is not added to the
    // shaft's list, so its errors do not affect the gears.
    auto& shaft = Make<ShaftEntityWorldView>(WorldViewsTemplate("Shaft", "shaft.{}"));
    GameObject& root = shaft.Owner();
    shaft.EnableAnimationElements(common::ShaftType::Second);  // no maps: nothing to do

    GameObject& gearsObject = root.CreateChild("Gears");
    auto& gears = gearsObject.AddComponent<ShaftEntityElementsMap>();
    GameObject& first = gearsObject.CreateChild("First");
    GameObject& second = gearsObject.CreateChild("Second");
    gears.AddElement(common::ShaftType::First, &first);
    gears.AddElement(common::ShaftType::Second, &second);
    shaft.AddElementsMap(&gears);
    // The element of the requested type ends up active and the other one inactive.
    shaft.EnableAnimationElements(common::ShaftType::Second);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_TRUE(second.ActiveSelf());
    {
        platform::log::ScopedLogCapture log;
        // A type the map does not know is a warning, not a refusal: both elements go off, and
        // Ninth still becomes the current type, as the last check of this test relies on.
        shaft.EnableAnimationElements(common::ShaftType::Ninth);
        EXPECT_TRUE(log.Contains("ShaftEntityElementsMap> In Gears not found type Ninth", LogLevel::Warning));
        EXPECT_FALSE(first.ActiveSelf());
        EXPECT_FALSE(second.ActiveSelf());
    }

    GameObject& brokenObject = root.CreateChild("Wheels");
    auto& broken = brokenObject.AddComponent<ShaftEntityElementsMap>();
    GameObject& wheel = brokenObject.CreateChild("Wheel");
    broken.AddElement(common::ShaftType::First, &wheel);
    // The null entry belongs to Second, yet it blocks changes to First as well, because one empty
    // entry makes the whole map unusable.
    broken.AddElement(common::ShaftType::Second, nullptr);
    // Each change runs under a log capture of its own, so a single message from the first one
    // cannot satisfy the check for the other two.
    for (const auto& change :
         std::vector<std::function<void()>>{[&] { broken.SetType(common::ShaftType::First); },
                                            [&] { broken.Disable(); }, [&] { broken.Enable(); }}) {
        platform::log::ScopedLogCapture log;
        change();
        EXPECT_TRUE(log.Contains("ShaftEntityElementsMap> In Wheels for type Second value has null!",
                                 LogLevel::Error));
        EXPECT_TRUE(wheel.ActiveSelf());
    }
    EXPECT_EQ(broken.CurrentType(), common::ShaftType::First);

    // A list with a missing map changes none of its maps.
    shaft.AddElementsMap(nullptr);
    // The gears map comes before the null one in the list. Had the shaft worked through the list
    // until it met the gap, "First" would now be active and the current type would be First, so
    // the list must be found complete before a map is touched.
    shaft.EnableAnimationElements(common::ShaftType::First);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(gears.CurrentType(), common::ShaftType::Ninth);
}

// The work animation sets its two switches, and the gears bring the elements in; without a state
// machine the three plays do nothing.
TEST_F(EntityWorldViewsTest, TheShaftsWorkAnimationSetsItsSwitches) {
    auto& shaft = Make<ShaftEntityWorldView>(WorldViewsTemplate("Shaft", "shaft.{}"));
    GameObject& gearsObject = shaft.Owner().CreateChild("Gears");
    auto& gears = gearsObject.AddComponent<ShaftEntityElementsMap>();
    GameObject& third = gearsObject.CreateChild("Third");
    gears.AddElement(common::ShaftType::Third, &third);
    // The element starts switched off so that its later appearance can be put down to the gears
    // animation.
    third.SetActive(false);
    shaft.AddElementsMap(&gears);
    // Setting the type does not bring the element in by itself: it is still expected to be off
    // below, after the plays made without an animator.
    gears.SetType(common::ShaftType::Third);

    shaft.PlayMoveInAnimation();
    shaft.PlayGearsInAnimation();
    EXPECT_FALSE(third.ActiveSelf());

    platform::engine::animation::AnimatorController controller;
    controller.name = "Shaft";
    // The controller declares both switches under the view's own constants, so the names the view
    // sets and the names read back here cannot drift apart.
    controller.AddBool(ShaftEntityWorldView::InProgressName).AddBool(ShaftEntityWorldView::IsActiveName);
    platform::engine::animation::AnimatorManager animators;
    platform::engine::animation::Animator animator(controller, &animators);
    shaft.SetAnimator(&animator);
    shaft.PlayMoveInAnimation();
    EXPECT_TRUE(animator.GetBool(ShaftEntityWorldView::InProgressName));
    // Moving out clears the same switch that moving in sets. The gears use the second switch,
    // which is why it is checked separately.
    shaft.PlayMoveOutAnimation();
    EXPECT_FALSE(animator.GetBool(ShaftEntityWorldView::InProgressName));
    shaft.PlayGearsInAnimation();
    EXPECT_TRUE(animator.GetBool(ShaftEntityWorldView::IsActiveName));
    EXPECT_TRUE(third.ActiveSelf());
    // The animator is a local, while the shaft lives until the fixture drops its scenes, so the
    // view must let go of the pointer first.
    shaft.SetAnimator(nullptr);
}

// The potion of a type goes to the action; a type without one is a content error and leaves the
// caller's picture as it was.
TEST_F(EntityWorldViewsTest, ThePotionSwitcherGivesThePictureOfTheType) {
    ShaftPotionSwitcher potions;
    // The dictionary is keyed by the type's name as text, so the key has to match the enumerator's
    // spelling.
    potions.ShaftTypeToSpriteDictionary.insert_or_assign("Second", "potion.second");
    std::vector<std::string> given;
    potions.Switch(common::ShaftType::Second, [&given](const std::string& name) { given.push_back(name); });
    platform::log::ScopedLogCapture log;
    // Fifth has no entry, so the action must not run at all: the list still holds the one potion
    // from the first call, with no empty name added.
    potions.Switch(common::ShaftType::Fifth, [&given](const std::string& name) { given.push_back(name); });
    EXPECT_EQ(given, std::vector<std::string>{"potion.second"});
    EXPECT_TRUE(log.Contains("Fifth", LogLevel::Error));
}

// A cone hops to its cell and ends there, clickable and sparkling, at its end scale; one whose view
// goes mid-hop still tells its caller the hop is over, once.
TEST_F(EntityWorldViewsTest, AConeEndsItsHopAndCallsBackEvenWhenDestroyedMidFlight) {
    auto& cone = Make<ConeEntityWorldView>(WorldViewsTemplate("Cone", "cone"));
    // The owner is placed before the end position is read, because moving it moves the picture
    // node's world position too.
    cone.Owner().GetTransform().SetPosition(Vector3{3.5f, 0.0f, 4.5f});
    GameObject* node = cone.Owner().FindChild(EntityWorldView::SpritePath);
    // The node's resting place is the end of the hop, so it has to be read before MoveToTarget
    // takes the node away from it.
    const Vector3 end = node->GetTransform().Position();
    int arrived = 0;
    cone.MoveToTarget(Vector3{0.0f, 2.0f, 0.0f}, Vector3{0.0f, 90.0f, 0.0f}, 0.4f, [&arrived] { ++arrived; });
    // While the cone is in the air it cannot be tapped and its stars are hidden; the collider is
    // enabled again after landing.
    EXPECT_FALSE(cone.Collider()->Enabled());
    EXPECT_FALSE(Shown(cone.Owner().FindChild(ConeEntityWorldView::StarsPath)));
    // Fifteen steps of 0.1 go well past the landing, so the count of one also shows that extra
    // updates do not repeat the callback.
    Step(0.1, 15);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(node->GetTransform().Position().x, end.x, 1e-4f);
    EXPECT_NEAR(node->GetTransform().Position().z, end.z, 1e-4f);
    EXPECT_NEAR(node->GetTransform().localScale.x, 0.4f, 1e-4f);
    EXPECT_TRUE(cone.Collider()->Enabled());
    EXPECT_TRUE(Shown(cone.Owner().FindChild(ConeEntityWorldView::LightPath)));

    auto& flying = Make<ConeEntityWorldView>(WorldViewsTemplate("Cone", "cone"));
    int flown = 0;
    flying.MoveToTarget(Vector3{0.0f, 2.0f, 0.0f}, Vector3::Zero(), 1.0f, [&flown] { ++flown; });
    // Three steps, 0.3 seconds in all, leave the hop unfinished, which the zero count below
    // confirms.
    Step(0.1, 3);
    EXPECT_EQ(flown, 0);
    platform::engine::Destroy(flying.Owner());
    // Destroy is a request, and the frame carries it out. No tween time passes here, so the
    // callback comes from the view's teardown and not from the hop reaching its end.
    RunFrames(1);
    EXPECT_EQ(flown, 1);
    // Enough time for a whole hop passes after the view has gone. The count must stay at one, so a
    // leftover tween may not report the arrival a second time.
    Step(0.1, 15);
    EXPECT_EQ(flown, 1);
}

// A barrel flies in small from the shoot point and lands with its dust; one whose view goes in the
// air lands nowhere.
TEST_F(EntityWorldViewsTest, ABarrelLandsWithDustUnlessItsViewGoesMidFlight) {
    GameObject& shootPoint = scenes->PersistentScene().CreateGameObject("ShootStart");
    shootPoint.GetTransform().SetPosition(Vector3{1.0f, 3.0f, 1.0f});

    auto& barrel = Make<BarrelEntityWorldView>(WorldViewsTemplate("Barrel", "barrel"));
    barrel.Owner().GetTransform().SetPosition(Vector3{4.5f, 0.0f, 5.5f});
    GameObject* node = barrel.Owner().FindChild(EntityWorldView::SpritePath);
    // As with the cone, the landing place is read before the flight moves the node.
    const Vector3 end = node->GetTransform().Position();
    barrel.MoveBarrelToTarget(shootPoint.GetTransform());
    // No step has been made yet, so the node must jump to the shoot point and shrink within the
    // call itself. Otherwise the barrel would be seen at its landing place first.
    EXPECT_NEAR(node->GetTransform().Position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(node->GetTransform().localScale.x, BarrelEntityWorldView::LaunchScale, 1e-4f);
    EXPECT_TRUE(barrel.IsFlying());
    // Five steps of 0.05 make 0.25 seconds, enough to finish the flight but with the landing still
    // under way.
    Step(0.05, 5);
    EXPECT_FALSE(barrel.IsFlying());
    EXPECT_TRUE(barrel.IsLanding());
    EXPECT_NEAR(node->GetTransform().Position().x, end.x, 1e-4f);
    EXPECT_NEAR(node->GetTransform().localScale.x, 1.0f, 1e-4f);

    auto& falling = Make<BarrelEntityWorldView>(WorldViewsTemplate("Barrel", "barrel"));
    // The stop of the fast-fall effect serves as the sign of a landing, since the view can no
    // longer be asked once it is destroyed. The subscription is made before the launch so that no
    // stop is missed.
    auto* fastFall = falling.Owner()
                         .FindChild(BarrelEntityWorldView::FastFallPath)
                         ->GetComponent<platform::world::ParticleSystem>();
    int landed = 0;
    auto subscription =
        fastFall->StoppedStream().Subscribe([&landed](platform::reactive::Unit) { ++landed; });
    falling.MoveBarrelToTarget(shootPoint.GetTransform());
    Step(0.05, 1);
    platform::engine::Destroy(falling.Owner());
    RunFrames(1);
    // Half a second is twice what the first barrel needed, so a landing that was still pending
    // would show up in the count.
    Step(0.05, 10);
    EXPECT_EQ(landed, 0);
    // The manager is shared by both barrels, so zero means that the finished flight and the
    // interrupted one have both left nothing running.
    EXPECT_EQ(tweens_.ActiveCount(), 0u);
}

// The airship floats and spins as long as it lives, turns to face a target and then is done
// turning; its loops end with it.
TEST_F(EntityWorldViewsTest, TheAirshipFloatsTurnsToItsTargetAndStopsWithItsView) {
    auto& airship = Make<AirshipEntityWorldView>(WorldViewsTemplate("Airship", "cannon"));
    airship.Owner().GetTransform().SetPosition(Vector3{2.0f, 0.0f, 2.0f});
    // The floating is checked after a frame has run, not straight after the view is made.
    RunFrames(1);
    EXPECT_TRUE(airship.IsFloating());
    ASSERT_NE(airship.BarrelShootStartPoint(), nullptr);

    // The target differs from the ship's position by +1 in x and 0 in z, which is a heading of 90
    // degrees, the value checked on the model root below.
    auto turn = airship.RotateToTarget(Vector3{3.0f, 0.0f, 2.0f});
    EXPECT_TRUE(airship.IsTurning());
    Step(0.02, 4);
    EXPECT_EQ(turn.Status(), platform::task::TaskStatus::Succeeded);
    EXPECT_FALSE(airship.IsTurning());
    EXPECT_NEAR(airship.ModelRoot()->GetTransform().localRotation.y, 90.0f, 1e-3f);

    // This target lies at an offset of -2 in z, a heading of 180 degrees, so the ship has a real
    // turn left to make when its view is destroyed. The pending task must then end as canceled
    // instead of staying open for whoever awaits it.
    auto unfinished = airship.RotateToTarget(Vector3{2.0f, 0.0f, 0.0f});
    platform::engine::Destroy(airship.Owner());
    RunFrames(1);
    EXPECT_EQ(unfinished.Status(), platform::task::TaskStatus::Canceled);
    // The count covers the float and spin loops as well as the turn. Loops do not run out by
    // themselves, so they have to be ended with the view.
    EXPECT_EQ(tweens_.ActiveCount(), 0u);
}

// The cannon fires as it turns; a turn called off stops where it is.
TEST_F(EntityWorldViewsTest, TheCannonFiresAndTurnsAndACanceledTurnStops) {
    auto& cannon = Make<CannonEntityWorldView>(WorldViewsTemplate("Cannon", "cannon"));
    platform::engine::animation::AnimatorController controller;
    controller.name = "Cannon";
    controller.AddTrigger(CannonEntityWorldView::FireTrigger);
    platform::engine::animation::AnimatorManager animators;
    platform::engine::animation::Animator animator(controller, &animators);
    cannon.SetAnimator(&animator);

    // The empty second argument is a default token, one that this test has no means of canceling.
    auto turn = cannon.RotateToTarget(Vector3{-1.0f, 0.0f, 0.0f}, {});
    // Checked before any step, so the shot goes off at the start of the turn and not on arrival.
    EXPECT_TRUE(animator.IsTriggerSet(CannonEntityWorldView::FireTrigger));
    Step(0.1);
    EXPECT_EQ(turn.Status(), platform::task::TaskStatus::Succeeded);

    platform::task::CancellationTokenSource cancel;
    auto canceled = cannon.RotateToTarget(Vector3{0.0f, 0.0f, 5.0f}, cancel.Token());
    // Neither a step nor a frame follows, so the cancellation has to end the turn within this
    // call.
    cancel.Cancel();
    EXPECT_EQ(canceled.Status(), platform::task::TaskStatus::Canceled);
    EXPECT_FALSE(cannon.IsTurning());
    ASSERT_NE(cannon.VfxStartPoint(), nullptr);
    cannon.SetAnimator(nullptr);
}

// Each listed effect sends a count within its own range, both ends possible; an effect gone since
// is skipped.
TEST_F(EntityWorldViewsTest, ABurstSendsACountWithinEachRange) {
    // A fixed seed makes the sequence repeatable, so the check that both ends of the range turn up
    // cannot pass on one run and fail on the next.
    platform::device::RandomSource random(7);
    platform::device::RandomSource::SetCurrent(&random);
    GameObject& root = scenes->PersistentScene().CreateGameObject("Burst");
    auto& burst = root.AddComponent<ParticleSystemEmit>();
    auto& sparks = root.CreateChild("Sparks").AddComponent<platform::world::ParticleSystem>();
    auto& stars = root.CreateChild("Stars").AddComponent<platform::world::ParticleSystem>();
    GameObject& goneObject = root.CreateChild("Gone");
    auto& gone = goneObject.AddComponent<platform::world::ParticleSystem>();
    burst.AddParticleSystem(sparks, 2, 3);
    // A range with equal ends leaves no choice, so the total is exact: 5 in each of 40 bursts, 200
    // in all.
    burst.AddParticleSystem(stars, 5, 5);
    burst.AddParticleSystem(gone, 1, 1);
    // Destroyed after it was listed, so EmitAll meets an entry whose effect has gone and must
    // still serve the others.
    platform::engine::Destroy(goneObject);
    std::set<long long> sparkCounts;
    long long before = 0;
    for (int i = 0; i < 40; ++i) {
        burst.EmitAll();
        // EmittedCount is a running total, so the size of one burst is the difference from the
        // total before it: totals of 2 and then 5 stand for bursts of 2 and 3.
        sparkCounts.insert(sparks.EmittedCount() - before);
        before = sparks.EmittedCount();
    }
    platform::device::RandomSource::SetCurrent(nullptr);
    // Comparing the whole set checks two things at once: no count fell outside the range, and both
    // 2 and 3 were drawn.
    EXPECT_EQ(sparkCounts, (std::set<long long>{2, 3}));
    EXPECT_EQ(stars.EmittedCount(), 5 * 40);
    EXPECT_EQ(gone.EmittedCount(), 0);
}

}  // namespace
}  // namespace tobrins::field::view
