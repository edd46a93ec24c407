/*
 * Runs the world view spawner and the overlay spawner against a real field and scene, with
 * template tables made of short readable keys. Putting an entity on the field makes both spawners
 * react at once, so a test sets the entity up, adds it, then looks up its view by entity and by
 * the view type it expects. Removal goes the same way back, with events whose order is checked.
 * The fixture owns the field, templates, registry and chest config that the spawners refer to, and
 * starts and stops the spawners around each test. The ground platform, shaft work and barrel
 * arrival are tested on top of the same fixture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AnySprites.h"
#include "common/ChestVisualType.h"
#include "common/ISpriteProvider.h"
#include "common/ShaftType.h"
#include "config/ChestsConfig.h"
#include "field/Barrel.h"
#include "field/Cannon.h"
#include "field/Chest.h"
#include "field/Cone.h"
#include "field/Decoration.h"
#include "field/Dynamite.h"
#include "field/ElixirInRock.h"
#include "field/Field.h"
#include "field/Gate.h"
#include "field/Gem.h"
#include "field/MysteryBarrel.h"
#include "field/Portal.h"
#include "field/Rock.h"
#include "field/Shaft.h"
#include "field/SilverChestInRock.h"
#include "field/Wizard.h"
#include "field/Worker.h"
#include "field/WorldEntityContainer.h"
#include "field/view/AirshipEntityWorldView.h"
#include "field/view/BarrelEntityWorldView.h"
#include "field/view/CellsView.h"
#include "field/view/ChestEntityWorldView.h"
#include "field/view/ChestInRockEntityWorldView.h"
#include "field/view/ConeEntityWorldView.h"
#include "field/view/DynamiteEntityWorldView.h"
#include "field/view/EntityUIViewProvider.h"
#include "field/view/EntityUiView.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/EntityUiViewTemplates.h"
#include "field/view/EntityWorldView.h"
#include "field/view/EntityWorldViewProvider.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/IColliderProvider.h"
#include "field/view/PlatformSpawner.h"
#include "field/view/PortalEntityWorldView.h"
#include "field/view/ResourceEntityWorldView.h"
#include "field/view/ResourceInRockEntityWorldView.h"
#include "field/view/ShaftEntityWorldView.h"
#include "field/view/ShaftWorkViews.h"
#include "field/view/ThreeStateEntityUiView.h"
#include "field/view/WorldBarrelArrivalView.h"
#include "field/view/WorldUIRoot.h"
#include "field/view/WorldViewContext.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/Task.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/world/Collider.h"
#include "platform/world/Ray.h"
#include "platform/world/SpriteRenderer.h"

namespace tobrins::field::view {
namespace {

using common::Int2;
using platform::engine::GameObject;
using platform::log::LogLevel;

// A name holding "{}" is stored as a pattern to be filled in per entity, any other as a fixed
// sprite: "rock.{}" becomes SpritePattern and "gate" becomes Sprite. Testing the text and moving
// it in one statement works because std::move is just a cast; the content leaves when the
// assignment runs, after the search.
EntityViewTemplate Template(std::string key, std::string sprite, std::string ready = {}) {
    EntityViewTemplate data;
    data.Key = std::move(key);
    (sprite.find("{}") != std::string::npos ? data.SpritePattern : data.Sprite) = std::move(sprite);
    data.ReadySprite = std::move(ready);
    return data;
}

// Builds a fresh provider on each call, so a test may change its own table without touching
// another test's. The keys are what the tests read back through TemplateKey.
std::shared_ptr<EntityWorldViewProvider> WorldTemplates() {
    auto templates = std::make_shared<EntityWorldViewProvider>();
    templates->CellsView = Template("Cells", "cell");
    templates->LevelPlatform = Template("Platform", "platform");
    templates->Workers.insert_or_assign(config::WorkerModelType::Variant1, Template("Worker", "tobrin.{}"));
    templates->Wizard = Template("Wizard", "wizard");
    templates->ResourceView = Template("Resource", "resource.{}");
    templates->FilledObstacles = {Template("Rock", "rock.{}")};
    templates->Gate = Template("Gate", "gate", "gate.ready");
    templates->Portal = Template("Portal", "portal");
    templates->PortalSurprise = Template("PortalSurprise", "portal.surprise");
    templates->Airship = Template("Airship", "cannon");
    templates->Barrel = Template("Barrel", "barrel");
    templates->MysteryBarrel = Template("MysteryBarrel", "barrel.mystery");
    templates->Cone = Template("Cone", "cone");
    templates->Dynamite = Template("Dynamite", "dynamite.{}");
    templates->Smithy = Template("Smithy", "smithy");
    templates->Shaft = Template("Shaft", "shaft.{}");
    templates->ShaftMirrored = Template("ShaftMirrored", "shaft.{}");
    // Four entries, Dummy0 to Dummy3. The decoration tests accept 100500 and 100503 and expect a
    // placeholder for 100504, so the length of this list matters to them.
    for (int dummy = 0; dummy < 4; ++dummy) {
        templates->Dummies.push_back(Template("Dummy" + std::to_string(dummy), "dummy"));
    }
    templates->Lantern = Template("Lantern", "lantern");
    templates->Wall = Template("Wall", "wall");
    templates->Crystal_1_1 = Template("Crystal", "crystal");
    // Thirty-seven entries whose first one is keyed Decoration4, so a position in the list is the
    // type minus 4: type 22 sits at index 18. A gap or a different start would pair types with the
    // wrong keys.
    for (int type = 4; type <= 40; ++type) {
        templates->Rocks.push_back(Template("Decoration" + std::to_string(type), "decoration"));
    }
    templates->ChestView = Template("Chest", "chest.{}");
    templates->ResourceInRockView = Template("ResourceInRock", "rock_with.{}");
    templates->ChestInRockView = Template("ChestInRock", "rock_with.chest.{}");
    templates->Placeholder = Template("Placeholder", "placeholder");
    return templates;
}

// Overlays are given by template name here, not by description. The names have to match what the
// overlay registry holds once EntityUiViewTemplates::Register has run, because the spawner gets
// that registry to make them from.
std::shared_ptr<EntityUIViewProvider> UiTemplates() {
    auto templates = std::make_shared<EntityUIViewProvider>();
    templates->FilledEntityUiViewTemplate = std::string(EntityUiViewTemplates::FilledEntity);
    templates->WorkerEntityUiViewTemplate = std::string(EntityUiViewTemplates::Worker);
    templates->DynamiteEntityUiView = std::string(EntityUiViewTemplates::Dynamite);
    templates->ResourceEntityUiView = std::string(EntityUiViewTemplates::Resource);
    templates->GateEntityUiView = std::string(EntityUiViewTemplates::Gate);
    templates->PortalEntityUiView = std::string(EntityUiViewTemplates::Portal);
    templates->CannonEntityUiView = std::string(EntityUiViewTemplates::Cannon);
    templates->ShaftEntityUiView = "ShaftEntityUiView";
    templates->SmithyEntityUiView = "SmithyEntityUiView";
    templates->MirroredShaftEntityView = "MirroredShaftEntityUiView";
    return templates;
}

// Both spawners over a field, with the scene nodes their views go under.
class EntityViewSpawnersTest : public platform::engine::testing::EngineTest {
protected:
    // All members, the spawners included, are already constructed when this body runs. The
    // container, overlay templates and chest config are therefore filled in here, before
    // Initialize lets the spawners start work on the field.
    EntityViewSpawnersTest() {
        GameObject& world = Scene().CreateGameObject("World");
        container_ = &world.AddComponent<WorldEntityContainer>();
        container_->SetContainers(&world.CreateChild("Walls"), &world.CreateChild("Common"));
        EntityUiViewTemplates::Register(overlayTemplates_);
        config::ChestConfig gold;
        // The one chest the content knows. The id is the map key as well, and its Golden type is
        // what ends up in the sprite name; any other id is unknown to the tests.
        gold.Id = "gold_chest";
        gold.Type = common::ChestVisualType::Golden;
        chests_.insert_or_assign("gold_chest", gold);
        worldViews_.Initialize();
        overlays_.Initialize();
    }
    ~EntityViewSpawnersTest() override {
        // Stops the spawners in the reverse of their start order, while the field, the templates
        // and the UI roots they refer to still exist; members are destroyed after this body.
        overlays_.Dispose();
        worldViews_.Dispose();
    }

    platform::engine::Scene& Scene() { return scenes->PersistentScene(); }

    // The entity made, set up as given and put on the field.
    template <typename T>
    std::shared_ptr<T> Add(Int2 cell, std::vector<Int2> cells = {},
                           const std::function<void(T&)>& setUp = nullptr) {
        // The set-up callback runs before AddToField, because the views are made on entry from the
        // state the entity has at that moment: a level or chest id given later would miss the
        // first picture.
        auto entity = std::make_shared<T>();
        entity->SetGridPosition(cell);
        // An empty list means a one-cell entity that covers just its own grid position.
        entity->SetCells(cells.empty() ? std::vector<Int2>{cell} : std::move(cells));
        if (setUp) {
            setUp(*entity);
        }
        // This has to be an EXPECT: gtest's ASSERT macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(field_.AddToField(entity));
        return entity;
    }
    // Lets a test pass a set-up callback without spelling out the cells. It has no default
    // argument, so a call with the cell alone still resolves to the overload above.
    template <typename T>
    std::shared_ptr<T> Add(Int2 cell, const std::function<void(T&)>& setUp) {
        return Add<T>(cell, {}, setUp);
    }

    // Null when the spawner holds no view for the entity, which the tests use to see that a view
    // has gone.
    std::shared_ptr<EntityWorldView> View(const Entity& entity) const {
        return worldViews_.Get<EntityWorldView>(entity);
    }
    // The "(none)" text turns an absent view into a readable mismatch instead of a null
    // dereference.
    std::string TemplateOf(const Entity& entity) const {
        const auto view = View(entity);
        return view != nullptr ? view->TemplateKey() : std::string("(none)");
    }

    // Declaration order counts: members are constructed from top to bottom and destroyed from
    // bottom to top, so what the spawners refer to has to stay above them.
    Field field_;
    WorldEntityContainer* container_ = nullptr;
    WorldUIRoot* worldUi_ = &WorldUIRoot::Build(scenes->PersistentScene().CreateGameObject("WorldUI"));
    std::shared_ptr<EntityWorldViewProvider> worldTemplates_ = WorldTemplates();
    std::shared_ptr<EntityUIViewProvider> uiTemplates_ = UiTemplates();
    std::shared_ptr<testing::AnySprites> sprites_ = std::make_shared<testing::AnySprites>();
    platform::engine::ViewTemplateRegistry overlayTemplates_;
    config::ChestsConfig chests_;
    // Read through a lambda when a view is made, so a test can set it after the fixture has
    // started the spawners, as long as the portal is added later.
    bool surprise_ = false;
    // Templates, context and the surprise flag are handed over as functions that read the
    // fixture's current members. That is why container_, still null at this point, can be filled
    // in by the constructor body.
    EntityWorldViewSpawner worldViews_{[this] { return worldTemplates_; },
                                       [this] {
                                           WorldViewContext context;
                                           context.Sprites = sprites_;
                                           // A raw pointer into the fixture, like the container
                                           // and the scene below: the context owns none of them,
                                           // so they must outlive the spawner's use of it.
                                           context.Chests = &chests_;
                                           context.Container = container_;
                                           context.RootScene = &Scene();
                                           return context;
                                       },
                                       field_, [this] { return surprise_; }};
    EntityUiViewSpawner overlays_{field_, worldUi_, [this] { return uiTemplates_; }, overlayTemplates_};
};

// Each kind of entity takes its own template, with the picture of its level, type or look, and
// lies at its cell; the views the player touches carry a collider.
TEST_F(EntityViewSpawnersTest, EachEntityGetsTheTemplateOfItsKind) {
    auto worker = Add<Worker>({3, 3}, [](Worker& entity) { entity.SetLevel(4); });
    auto rock = Add<Rock>({4, 3}, [](Rock& entity) { entity.SetLevel(2); });
    auto gate = Add<Gate>({5, 3});
    auto portal = Add<Portal>({6, 8}, {{6, 8}, {7, 8}, {6, 9}, {7, 9}});
    auto shaft = Add<Shaft>({3, 5}, [](Shaft& entity) { entity.SetType(common::ShaftType::Third); });
    auto smithy = Add<Shaft>({5, 5}, [](Shaft& entity) { entity.SetType(common::ShaftType::Smithy); });
    auto mirrored = Add<Shaft>({7, 5}, [](Shaft& entity) { entity.SetIsMirrored(true); });
    auto cannon = Add<Cannon>({3, 7});
    auto wizard = Add<Wizard>({4, 7});
    auto barrel = Add<Barrel>({5, 7});
    auto cone = Add<Cone>({8, 3});
    auto chest = Add<Chest>({8, 4}, [](Chest& entity) { entity.SetChestId("gold_chest"); });

    // The sprite is the template's pattern with the entity's own value put in: "tobrin.{}" at
    // level 4 gives "tobrin.4", and "shaft.{}" gives "shaft.Third", or "shaft.First" for the
    // mirrored shaft whose type was left at its default. The chest takes a longer way, from its id
    // through the chest config to the type Golden. The smithy is a Shaft too, but its type selects
    // a template of its own with a fixed sprite.
    const struct {
        std::shared_ptr<Entity> entity;
        std::string templateKey;
        std::string sprite;
        bool pickable;
    } cases[] = {
        {worker, "Worker", "tobrin.4", true},
        {rock, "Rock", "rock.2", true},
        {gate, "Gate", "gate", true},
        {portal, "Portal", "portal", true},
        {shaft, "Shaft", "shaft.Third", true},
        {smithy, "Smithy", "smithy", true},
        {mirrored, "ShaftMirrored", "shaft.First", true},
        {cannon, "Airship", "cannon", true},
        {wizard, "Wizard", "wizard", true},
        {barrel, "Barrel", "barrel", true},
        {cone, "Cone", "cone", true},
        {chest, "Chest", "chest.Golden", true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.templateKey);
        const auto view = View(*expected.entity);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->TemplateKey(), expected.templateKey);
        EXPECT_EQ(view->SpriteName(), expected.sprite);
        EXPECT_EQ(view->SceneObject().GetTransform().Position(), expected.entity->WorldPosition());
        EXPECT_EQ(view->SceneObject().Parent(), container_->CommonContainer());
        const auto collider = worldViews_.Get<IColliderProvider>(*expected.entity);
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->Collider() != nullptr, expected.pickable);
    }
    // One view per entity added, so nothing was registered twice or left over.
    EXPECT_EQ(worldViews_.Count(), std::size(cases));
}

// The portal's collider covers its four cells, so a touch on any of them picks it.
TEST_F(EntityViewSpawnersTest, AViewSpansTheCellsOfItsEntity) {
    auto portal = Add<Portal>({6, 8}, {{6, 8}, {7, 8}, {6, 9}, {7, 9}});
    const auto view = View(*portal);
    ASSERT_NE(view, nullptr);
    const auto* collider = view->Collider();
    ASSERT_NE(collider, nullptr);
    // Grid y is world z: a cell (x, y) has its centre at (x + 0.5, y + 0.5) on the ground plane.
    // The rays start at height 5 and go straight down, so a hit depends on the collider's
    // footprint alone.
    const platform::engine::Vector3 down{0.0f, -1.0f, 0.0f};
    for (const Int2 cell : portal->Cells()) {
        SCOPED_TRACE(cell.x * 100 + cell.y);
        const platform::world::Ray ray{{cell.x + 0.5f, 5.0f, cell.y + 0.5f}, down};
        EXPECT_TRUE(collider->Raycast(ray, 100.0f).has_value());
    }
    // The centre of cell (8, 8), directly beside the portal's cell (7, 8). A collider one cell too
    // wide would pass the loop above and be caught here.
    const platform::world::Ray beside{{8.5f, 5.0f, 8.5f}, down};
    EXPECT_FALSE(collider->Raycast(beside, 100.0f).has_value());
}

TEST_F(EntityViewSpawnersTest, BorderWallsGoUnderTheWallsAndTheRestUnderTheCommonContainer) {
    // The values sit on both sides of the range edges used below: 10 and 11, 21 and 22, and the
    // last wall type, 40.
    for (const std::int32_t type : {1, 2, 3, 4, 10, 11, 21, 22, 40, 100500, 100503}) {
        SCOPED_TRACE(type);
        auto decoration = std::make_shared<Decoration>();
        decoration->SetType(static_cast<DecorationType>(type));
        decoration->SetGridPosition({1, 1});
        decoration->SetCells({{1, 1}});
        // All of these share cell (1, 1), and the field accepts them there, so one cell is enough
        // for the whole loop.
        ASSERT_TRUE(field_.AddToField(decoration));
        const auto view = View(*decoration);
        ASSERT_NE(view, nullptr);
        // Walls are type 2 and the ranges 4 to 10 and 22 to 40. Types 1, 3, 11, 21, 100500 and
        // 100503 go under the common container.
        const bool isWall = type == 2 || (type >= 4 && type <= 10) || (type >= 22 && type <= 40);
        EXPECT_EQ(view->SceneObject().Parent(),
                  isWall ? container_->WallsContainer() : container_->CommonContainer());
        EXPECT_EQ(view->Collider(), nullptr) << "scenery takes no touches";
        EXPECT_NE(view->TemplateKey(), "Placeholder");
    }
    // The front entry is the decoration added first, type 1, which has the lantern template.
    EXPECT_EQ(TemplateOf(*field_.GetAll<Decoration>().front()), "Lantern");
}

// A level file that names a decoration type or a chest the content does not know costs that one
// picture: the entity shows the placeholder, the log names it and the value, and the rest of the
// level gets its views.
TEST_F(EntityViewSpawnersTest, AnUnknownDecorationTypeOrChestIdShowsThePlaceholder) {
    // Opened before anything is added, since the errors are written while the views are being
    // made.
    platform::log::ScopedLogCapture log;
    std::vector<std::shared_ptr<Entity>> bad;
    // Values outside the known types: 0 and -3 lie below the lowest accepted type, 41 follows the
    // last entry of the rock list, and 100504 follows 100503, which the wall test accepts.
    for (const std::int32_t type : {0, -3, 41, 99999, 100504}) {
        auto decoration = std::make_shared<Decoration>();
        // A distinct id per decoration lets a log entry be traced to its entity: type 0 gets id
        // 7000 and type 41 gets 7041.
        decoration->SetId(7000 + type);
        decoration->SetType(static_cast<DecorationType>(type));
        decoration->SetGridPosition({0, 2});
        decoration->SetCells({{0, 2}});
        ASSERT_TRUE(field_.AddToField(decoration));
        bad.push_back(decoration);
    }
    auto chest = Add<Chest>({4, 4}, [](Chest& entity) {
        entity.SetId(4242);
        entity.SetChestId("no_such_chest");
    });
    bad.push_back(chest);
    auto worker = Add<Worker>({3, 3});

    for (const auto& entity : bad) {
        SCOPED_TRACE(entity->Id());
        EXPECT_EQ(TemplateOf(*entity), "Placeholder");
    }
    EXPECT_EQ(TemplateOf(*worker), "Worker");
    // Five decorations and one chest give six errors, so a bad entity is reported once and the
    // good worker adds none.
    ASSERT_EQ(log.Count(LogLevel::Error), bad.size());
    // Looks at error messages alone, so the same words in an entry of another level would not
    // count.
    const auto logged = [&log](const std::string& part) {
        for (const auto& message : log.Messages()) {
            if (message.level == LogLevel::Error && message.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(logged("7000")) << "the entity";
    EXPECT_TRUE(logged("decoration type 0"));
    EXPECT_TRUE(logged("decoration type 41"));
    EXPECT_TRUE(logged("4242"));
    EXPECT_TRUE(logged("'no_such_chest'"));
}

TEST_F(EntityViewSpawnersTest, APortalOfALevelStartedWithTheSurpriseTakesTheSurpriseTemplate) {
    // Set before the portal is added, because the template is picked when the view is made.
    surprise_ = true;
    auto portal = Add<Portal>({6, 8});
    EXPECT_EQ(TemplateOf(*portal), "PortalSurprise");
}

TEST_F(EntityViewSpawnersTest, AFilledGateShowsItsReadyPicture) {
    auto gate = std::make_shared<Gate>();
    gate->SetGridPosition({5, 3});
    gate->SetCells({{5, 3}});
    // The gate is full before it enters the field, so this checks the picture a new view starts
    // with, not a change to one already shown. "gate.ready" is the third argument of the gate's
    // template.
    gate->SetFillRatio(1.0f);
    ASSERT_TRUE(field_.AddToField(gate));
    const auto view = View(*gate);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->SpriteName(), "gate.ready");
}

// Leaving: the before-remove event first, while the view is still registered; then the view is
// destroyed and announced, and nothing finds it any more.
TEST_F(EntityViewSpawnersTest, AnEntityThatLeavesTakesItsViewsWithIt) {
    auto rock = Add<Rock>({4, 3});
    // A weak reference, so the test can ask about the object later without being what keeps it
    // alive.
    const std::weak_ptr<GameObject> object = View(*rock)->SceneObject().Weak();
    std::vector<std::string> events;
    // The lookup runs inside the handler, so the recorded text tells whether the view was still
    // registered at the moment of the event.
    auto before = worldViews_.BeforeViewRemoveStream().Subscribe([&](const std::shared_ptr<Entity>& entity) {
        events.push_back(View(*entity) != nullptr ? "before, registered" : "before, gone");
    });
    auto removed = worldViews_.ViewRemoveStream().Subscribe(
        [&](const std::shared_ptr<Entity>&) { events.push_back("removed"); });
    auto overlayRemoved = overlays_.ViewRemoveStream().Subscribe(
        [&](const EntityUiViewSpawner::ViewPair&) { events.push_back("overlay removed"); });

    field_.RemoveFromField(rock, 0);

    EXPECT_EQ(events, (std::vector<std::string>{"before, registered", "removed", "overlay removed"}));
    EXPECT_EQ(View(*rock), nullptr);
    EXPECT_EQ(overlays_.Get<IEntityUiView>(*rock), nullptr);
    // Lookups are empty as soon as the entity has left, but the scene object is given a frame
    // before it is checked.
    RunFrames(1);
    // Gone means either freed or still held somewhere but marked destroyed. The expired test must
    // come first: it keeps lock() from being dereferenced when it would return null.
    EXPECT_TRUE(object.expired() || object.lock()->IsDestroyed());
}

// A used dynamite or an opened barrel leaves the registry at once but its view stays for its
// blast and goes when the blast is over; a dynamite merged into another has no blast and goes at
// once.
TEST_F(EntityViewSpawnersTest, AUsedDynamiteOrAnOpenedBarrelGoesAfterItsBlastAMergedDynamiteAtOnce) {
    struct Case {
        const char* name;
        // A function rather than a ready entity: all the cases use cell (4, 3), so each entity is
        // made in its own pass, after the previous one has left the field.
        std::function<std::shared_ptr<Entity>()> add;
        bool blastPlays;
    };
    const Case cases[] = {
        {"used dynamite",
         [this] {
             return Add<Dynamite>({4, 3}, [](Dynamite& made) { made.SetLevel(1); });
         },
         true},
        {"merged dynamite",
         [this] {
             return Add<Dynamite>({4, 3}, [](Dynamite& made) {
                 made.SetLevel(1);
                 // The merge mark is set before the dynamite is added and is the one thing that
                 // sets this case apart from the used dynamite.
                 made.SetIsDeletedAfterMerge(true);
             });
         },
         false},
        {"opened barrel",
         [this] {
             return Add<Barrel>({4, 3});
         },
         true},
        {"opened mystery barrel",
         [this] {
             return Add<MysteryBarrel>({4, 3});
         },
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto entity = test.add();
        const auto view = View(*entity);
        ASSERT_NE(view, nullptr);
        const std::weak_ptr<GameObject> object = view->SceneObject().Weak();
        int removed = 0;
        auto subscription =
            worldViews_.ViewRemoveStream().Subscribe([&](const std::shared_ptr<Entity>&) { ++removed; });

        field_.RemoveFromField(entity, 0);

        // Holds for every case: the registry forgets the view at once, whether or not a blast
        // keeps the object in the scene.
        EXPECT_EQ(View(*entity), nullptr);
        // The remove event marks the end of the view, not of the entity, so with a blast it is
        // still to come at this point.
        EXPECT_EQ(removed, test.blastPlays ? 0 : 1);
        if (test.blastPlays) {
            RunFrames(1);
            EXPECT_FALSE(object.lock()->IsDestroyed()) << "the blast is still on";
            // Long enough for the blast to run out; the event must then have come exactly once.
            RunFrames(120);
            EXPECT_EQ(removed, 1);
        }
        RunFrames(1);
        EXPECT_TRUE(object.expired() || object.lock()->IsDestroyed());
        // The handler refers to this pass's own counter, so it is taken off before the counter
        // goes out of scope. Otherwise it could also hear the next case's removal.
        subscription.Dispose();
    }
}

// The overlays: which entities have one, under which root, and what it shows at first.
TEST_F(EntityViewSpawnersTest, OverlaysFollowTheTableOfEntityKinds) {
    auto worker = Add<Worker>({3, 3}, [](Worker& entity) { entity.SetLevel(5); });
    auto rock = Add<Rock>({4, 3}, [](Rock& entity) { entity.SetLevel(3); });
    auto gate = Add<Gate>({5, 3});
    auto cannon = Add<Cannon>({3, 7});
    // A value of 250000 is chosen to show the shortened form on the overlay, "250K".
    auto cone =
        Add<Cone>({8, 3}, [](Cone& entity) { entity.SetValue(platform::numeric::BigInteger(250000)); });
    // These kinds have world views but no overlay. They are added to the same field, so the count
    // at the end also shows that they brought none.
    std::vector<std::shared_ptr<Entity>> without{
        Add<Wizard>({4, 7}), Add<Barrel>({5, 7}),
        Add<Chest>({8, 4}, [](Chest& entity) { entity.SetChestId("gold_chest"); })};
    auto decoration = std::make_shared<Decoration>();
    decoration->SetType(DecorationType::Lantern);
    decoration->SetGridPosition({1, 1});
    decoration->SetCells({{1, 1}});
    ASSERT_TRUE(field_.AddToField(decoration));
    without.push_back(decoration);

    // Returns null for an entity without an overlay, so a missing one shows up as a failed
    // comparison with its root.
    const auto parentOf = [this](const Entity& entity) {
        const auto view = overlays_.Get<ISceneObjectProvider>(entity);
        return view != nullptr ? view->SceneObject().Parent() : nullptr;
    };
    EXPECT_EQ(parentOf(*worker), worldUi_->StaticRoot());
    EXPECT_EQ(parentOf(*rock), worldUi_->StaticRoot());
    EXPECT_EQ(parentOf(*cone), worldUi_->StaticRoot());
    EXPECT_EQ(parentOf(*gate), worldUi_->DynamicRoot());
    EXPECT_EQ(parentOf(*cannon), worldUi_->DynamicRoot());
    EXPECT_EQ(overlays_.Get<EntityUiView>(*worker)->LevelText()->GetText(), "5");
    const auto rockOverlay = overlays_.Get<EntityUiView>(*rock);
    EXPECT_EQ(rockOverlay->LevelText()->GetText(), "3");
    // The time text already holds a zero time, but its object is inactive, so nothing of it shows
    // at first.
    EXPECT_EQ(rockOverlay->TimeText()->GetText(), "00:00:00");
    EXPECT_FALSE(rockOverlay->TimeText()->Owner().ActiveSelf());
    EXPECT_EQ(overlays_.Get<EntityUiView>(*cone)->AmountText()->GetText(), "250K");
    EXPECT_EQ(overlays_.Get<ThreeStateEntityUiView>(*gate)->State(), common::VisualState::Default);
    for (const auto& entity : without) {
        EXPECT_EQ(overlays_.Get<IEntityUiView>(*entity), nullptr);
    }
    // Worker, rock, gate, cannon and cone have an overlay; the other four of the nine entities do
    // not.
    EXPECT_EQ(overlays_.AllViews().size(), 5u);
}

TEST_F(EntityViewSpawnersTest, ADynamiteOverARockLiftsItsOverlayAndLeavingPutsItBack) {
    auto rock = Add<Rock>({4, 3});
    auto gate = Add<Gate>({5, 3});
    // Kept through the whole test, so the parent checks follow the same overlay as it moves
    // between roots, not a newly made one.
    const auto rockOverlay = overlays_.Get<ISceneObjectProvider>(*rock);

    overlays_.SetDynamiteOverState(*rock, true);
    // The gate's overlay lives under the dynamic root from the start, so lifting it changes
    // nothing. The rock's starts under the static root and has somewhere to return to.
    overlays_.SetDynamiteOverState(*gate, true);
    EXPECT_EQ(rockOverlay->SceneObject().Parent(), worldUi_->DynamicRoot());
    EXPECT_EQ(overlays_.Get<ISceneObjectProvider>(*gate)->SceneObject().Parent(), worldUi_->DynamicRoot());

    overlays_.SetDynamiteOverState(*rock, false);
    EXPECT_EQ(rockOverlay->SceneObject().Parent(), worldUi_->StaticRoot());
}

// The field hears every press no window or popup takes: an overlay's pictures, bars and texts let
// presses through to the tobrins around its entity, only its buttons catch them.
TEST_F(EntityViewSpawnersTest, OnlyAnOverlaysButtonsCatchPresses) {
    struct Case {
        std::string_view overlay;
        const char* path;
        bool catches;
    };
    // A bar and the fill inside it are separate rows because the raycast flag belongs to a single
    // graphic: clearing it on the parent says nothing about the child.
    const Case cases[] = {
        {"ShaftEntityUiView", "ProgressBar", false},
        {"SmithyEntityUiView", "ProgressBar", false},
        {"SmithyEntityUiView", "LevelUp/Bar", false},
        {"SmithyEntityUiView", "LevelUp/Bar/CurrentFill", false},
        {"SmithyEntityUiView", "LevelUp/Price", false},
        {"SmithyEntityUiView", "LevelUp/Button", true},
        {"ShaftEntityUiView", "CollectButton", true},
        {"ShaftEntityUiView", "AutomateButton", true},
        {EntityUiViewTemplates::FilledEntity, EntityUiView::GreenPath, false},
        {EntityUiViewTemplates::FilledEntity, EntityUiView::LevelPath, false},
        {EntityUiViewTemplates::Gate, "ActivateButton", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.overlay) + " " + test.path);
        // Made straight from the registry, without an entity or the spawner, so the flags checked
        // are the ones the template itself sets.
        GameObject* overlay = overlayTemplates_.Instantiate(test.overlay, *worldUi_->StaticRoot());
        ASSERT_NE(overlay, nullptr);
        GameObject* part = overlay->FindChild(test.path);
        ASSERT_NE(part, nullptr);
        const auto* graphic = part->GetComponent<platform::ui::Graphic>();
        // A part without a graphic fails here, so a wrong path target cannot pass as one that lets
        // presses through.
        ASSERT_NE(graphic, nullptr);
        EXPECT_EQ(graphic->RaycastTarget(), test.catches);
    }
}

// A picture of a cell is stretched over every cell of a bigger entity, centred on them, and the
// portal's closed look lies on the same cells rather than on its anchor cell alone.
TEST_F(EntityViewSpawnersTest, AnEntityOfManyCellsIsDrawnOnceOverAllOfThem) {
    // Seven cells from x 2 to 8 with the anchor at 2: the centre lies (8 - 2) / 2 = 3 from the
    // anchor and the width is 7. The portal below covers 3 by 2 cells, so its offset is (1, 0.5)
    // and its scale 3 by 2.
    auto gate = Add<Gate>({2, 8}, {{2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 8}, {8, 8}});
    auto portal = Add<Portal>({4, 12}, {{4, 12}, {5, 12}, {6, 12}, {4, 13}, {5, 13}, {6, 13}});
    struct Case {
        std::shared_ptr<Entity> entity;
        platform::engine::Vector3 centre;
        platform::engine::Vector3 scale;
    };
    for (const Case& c : {Case{gate, {3.0f, 0.0f, 0.0f}, {7.0f, 1.0f, 1.0f}},
                          Case{portal, {1.0f, 0.0f, 0.5f}, {3.0f, 2.0f, 1.0f}}}) {
        SCOPED_TRACE(c.entity->Id());
        const auto view = View(*c.entity);
        ASSERT_NE(view, nullptr);
        GameObject* picture = view->Owner().FindChild(EntityWorldView::SpritePath);
        ASSERT_NE(picture, nullptr);
        const auto& transform = picture->GetTransform();
        EXPECT_NEAR(transform.localPosition.x, c.centre.x, 1e-4f);
        // The second grid axis appears as z in the position but as y in the scale, so the two
        // lines use different components for the same direction.
        EXPECT_NEAR(transform.localPosition.z, c.centre.z, 1e-4f);
        EXPECT_NEAR(transform.localScale.x, c.scale.x, 1e-4f);
        EXPECT_NEAR(transform.localScale.y, c.scale.y, 1e-4f);
    }
    const auto portalView = worldViews_.Get<PortalEntityWorldView>(*portal);
    ASSERT_NE(portalView, nullptr);
    ASSERT_NE(portalView->InactiveState(), nullptr);
    // The closed look has a transform of its own and has to be fitted separately from the main
    // picture; the numbers are those of the 3 by 2 portal.
    const auto& closed = portalView->InactiveState()->GetTransform();
    EXPECT_NEAR(closed.localPosition.x, 1.0f, 1e-4f);
    EXPECT_NEAR(closed.localPosition.z, 0.5f, 1e-4f);
    EXPECT_NEAR(closed.localScale.x, 3.0f, 1e-4f);
    EXPECT_NEAR(closed.localScale.y, 2.0f, 1e-4f);
}

// The ground: the platform made anew at every level load, the cell grid made once and fitted to
// the playable area inside the wall ring.
TEST_F(EntityViewSpawnersTest, ThePlatformIsRemadeAtEachLoadAndTheCellGridFitsTheField) {
    // The platform spawner is driven by hand here: the test sets the grid size and then calls
    // OnLevelLoaded, in that order, because the load reads the size from the field.
    PlatformSpawner platform(
        field_, [this] { return worldTemplates_; }, [this] { return sprites_; }, Scene());
    field_.SetGridSize({11, 16});
    platform.OnLevelLoaded();
    const GameObject* first = platform.Platform();
    ASSERT_NE(first, nullptr);
    const CellsView* cells = platform.Cells();
    ASSERT_NE(cells, nullptr);
    // Two cells are left out on each side: 11 - 4 = 7 across and 16 - 4 = 12 up. The 9 by 10 grid
    // further down leaves 5 by 6 in the same way.
    EXPECT_EQ(cells->CellCount(), 7u * 12u);
    EXPECT_EQ(cells->Owner().Children().size(), 7u * 12u);
    // The ground reaches four cells past the grid below and on the sides, fourteen above it, under
    // the cells.
    const auto* ground = first->GetComponentInChildren<platform::world::SpriteRenderer>();
    ASSERT_NE(ground, nullptr);
    EXPECT_LT(
        ground->SortingOrder(),
        cells->Owner().Children().front()->GetComponent<platform::world::SpriteRenderer>()->SortingOrder());
    // Across, the ground runs from -4 to 11 + 4 = 15: width 19, centre 5.5. Upwards it runs from
    // -4 to 16 + 14 = 30: length 34, centre 13.
    const auto& spread = ground->GetTransform();
    EXPECT_NEAR(spread.localPosition.x, 5.5f, 1e-4f);
    EXPECT_NEAR(spread.localPosition.z, 13.0f, 1e-4f);
    EXPECT_NEAR(spread.localScale.x, 19.0f, 1e-4f);
    EXPECT_NEAR(spread.localScale.y, 34.0f, 1e-4f);

    field_.SetGridSize({9, 10});
    platform.OnLevelLoaded();
    // The first pointer is just compared, not followed, since its platform has been replaced. The
    // cell grid must still be the same object, now refitted from 84 cells to 30.
    EXPECT_NE(platform.Platform(), first);
    EXPECT_EQ(platform.Cells(), cells);
    EXPECT_EQ(cells->CellCount(), 5u * 6u);

    platform.DestroyPlatform();
    EXPECT_EQ(platform.Platform(), nullptr);
    // Destroying the platform leaves the cell grid in place, so the two have separate lifetimes.
    EXPECT_EQ(platform.Cells(), cells);
}

// Each kind of entity is shown by the view class that gives its own operations (visuals by kind,
// flights, turns, state objects), and the spawner hands the view its visuals and the shaft its
// potion.
TEST_F(EntityViewSpawnersTest, EachKindGetsItsOwnViewClassWithItsVisualsSet) {
    // The key is the shaft type's name as text. It has to be there before the shaft is added, and
    // the default table holds no potion, so only type Third gets one.
    worldTemplates_->ShaftPotions.ShaftTypeToSpriteDictionary.insert_or_assign("Third", "potion.third");
    worldTemplates_->Dynamite = Template("Dynamite", "dynamite.{}");
    auto gem = Add<Gem>({3, 3});
    auto elixirInRock = Add<ElixirInRock>({4, 3});
    auto chest = Add<Chest>({5, 3}, [](Chest& entity) { entity.SetChestId("gold_chest"); });
    auto chestInRock = Add<SilverChestInRock>({6, 3});
    auto portal = Add<Portal>({6, 8});
    auto shaft = Add<Shaft>({3, 5}, [](Shaft& entity) { entity.SetType(common::ShaftType::Third); });
    auto smithy = Add<Shaft>({5, 5}, [](Shaft& entity) { entity.SetType(common::ShaftType::Smithy); });
    auto cannon = Add<Cannon>({3, 7});
    auto barrel = Add<Barrel>({5, 7});
    auto mystery = Add<MysteryBarrel>({6, 7});
    auto cone = Add<Cone>({8, 3});
    auto dynamite = Add<Dynamite>({8, 4}, [](Dynamite& entity) { entity.SetLevel(2); });

    // Asking by the concrete class checks which class the spawner chose; the sprite checks then
    // show that the entity's kind reached the pattern, such as "gem" in "resource.{}" and "Silver"
    // in "rock_with.chest.{}".
    EXPECT_NE(worldViews_.Get<ResourceEntityWorldView>(*gem), nullptr);
    EXPECT_EQ(View(*gem)->SpriteName(), "resource.gem");
    EXPECT_NE(worldViews_.Get<ResourceInRockEntityWorldView>(*elixirInRock), nullptr);
    EXPECT_EQ(View(*elixirInRock)->SpriteName(), "rock_with.elixir");
    EXPECT_NE(worldViews_.Get<ChestEntityWorldView>(*chest), nullptr);
    EXPECT_NE(worldViews_.Get<ChestInRockEntityWorldView>(*chestInRock), nullptr);
    EXPECT_EQ(View(*chestInRock)->SpriteName(), "rock_with.chest.Silver");
    EXPECT_NE(worldViews_.Get<PortalEntityWorldView>(*portal), nullptr);
    EXPECT_NE(worldViews_.Get<AirshipEntityWorldView>(*cannon), nullptr);
    EXPECT_NE(worldViews_.Get<BarrelEntityWorldView>(*barrel), nullptr);
    // A mystery barrel shares the barrel's view class and differs from it in its template.
    EXPECT_NE(worldViews_.Get<BarrelEntityWorldView>(*mystery), nullptr);
    EXPECT_NE(worldViews_.Get<ConeEntityWorldView>(*cone), nullptr);
    EXPECT_NE(worldViews_.Get<DynamiteEntityWorldView>(*dynamite), nullptr);
    EXPECT_EQ(View(*dynamite)->SpriteName(), "dynamite.2");

    const auto shaftView = worldViews_.Get<ShaftEntityWorldView>(*shaft);
    ASSERT_NE(shaftView, nullptr);
    ASSERT_NE(shaftView->PotionRenderer(), nullptr);
    EXPECT_TRUE(shaftView->PotionRenderer()->Owner().ActiveSelf());
    EXPECT_EQ(shaftView->PotionRenderer()->Sprite().key, "potion.third");
    // The smithy brews no potion.
    const auto smithyView = worldViews_.Get<ShaftEntityWorldView>(*smithy);
    ASSERT_NE(smithyView, nullptr);
    // The smithy's view does have a potion renderer, so it can be dereferenced here; what differs
    // is that its object is switched off.
    EXPECT_FALSE(smithyView->PotionRenderer()->Owner().ActiveSelf());
}

// The shaft work reaches the shafts' world views through the spawner; a shaft without one is
// told apart.
TEST_F(EntityViewSpawnersTest, TheShaftWorkPlaysOnTheShaftsWorldView) {
    auto shaft = Add<Shaft>({3, 5}, [](Shaft& entity) { entity.SetType(common::ShaftType::Second); });
    ShaftWorkViews views(overlays_, &worldViews_);
    views.ShowIncomeEffect(*shaft);
    EXPECT_TRUE(worldViews_.Get<ShaftEntityWorldView>(*shaft)->IsShowingIncome());
    EXPECT_TRUE(views.PlayMoveOutAnimation(*shaft));
    // Not put on the field, so neither spawner made a view for it. The false result lets a caller
    // tell that no animation is going to play.
    Shaft elsewhere;
    EXPECT_FALSE(views.PlayMoveOutAnimation(elsewhere));
}

// A barrel waits hidden while the airship turns to its cell, then flies from the airship's shoot
// point to where it lies; without an airship view there is nothing to shoot it.
TEST_F(EntityViewSpawnersTest, ABarrelArrivesFromTheAirshipOverTheWorldViews) {
    platform::engine::tween::TweenManager tweens;
    // Turn and flight are tweens, and time passes for them only through the Update calls below.
    // The manager is a local object, so the current pointer is cleared again at the end of the
    // test, before the manager goes away.
    platform::engine::tween::TweenManager::SetCurrent(&tweens);
    auto cannon = Add<Cannon>({3, 7});
    auto barrel = Add<Barrel>({6, 3});
    WorldBarrelArrivalView arrivals(worldViews_, nullptr);
    ASSERT_TRUE(arrivals.HasAirship(*cannon));
    // Answers true when, as here, null was given as the second constructor argument.
    EXPECT_TRUE(arrivals.IsOnlyNotClosableWindowsOpened());
    const auto barrelView = worldViews_.Get<BarrelEntityWorldView>(*barrel);
    // The picture is a child of the barrel's view, and it is this child that is hidden and flown;
    // its resting place is read before either happens.
    GameObject* node = barrelView->SceneObject().FindChild(EntityWorldView::SpritePath);
    const float landingX = node->GetTransform().Position().x;

    arrivals.SetBarrelVisible(*barrel, false);
    EXPECT_FALSE(node->ActiveSelf());
    auto turn = arrivals.RotateAirshipTo(*cannon, *barrel, {});
    // One step of 0.1 is enough to finish the turn, and the task it returned reports success
    // without any frame being run.
    tweens.Update(0.1, 0.1);
    EXPECT_EQ(turn.Status(), platform::task::TaskStatus::Succeeded);
    arrivals.ShootBarrel(*cannon, *barrel);
    // Shooting shows the barrel again by itself; the test does not call SetBarrelVisible a second
    // time.
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_TRUE(barrelView->IsFlying());
    const auto airship = worldViews_.Get<AirshipEntityWorldView>(*cannon);
    // Checked before any tween update, so the barrel has to be placed at the shoot point as part
    // of the call, not by the first step of the flight.
    EXPECT_NEAR(node->GetTransform().Position().x, airship->BarrelShootStartPoint()->Position().x, 1e-4f);
    tweens.Update(0.3, 0.3);
    EXPECT_FALSE(barrelView->IsFlying());
    // The flight ends exactly at the place read before the barrel was hidden, so the entity's
    // position and its picture agree again.
    EXPECT_NEAR(node->GetTransform().Position().x, landingX, 1e-4f);

    // Taking the cannon off the field removes its view, which is what HasAirship goes by; the
    // cannon object itself is still alive.
    field_.RemoveFromField(cannon, 0);
    EXPECT_FALSE(arrivals.HasAirship(*cannon));
    platform::engine::tween::TweenManager::SetCurrent(nullptr);
}

// Hiding or showing the platform before any level has loaded has nothing to act on.
TEST_F(EntityViewSpawnersTest, ShowingOrHidingThePlatformBeforeALoadDoesNothing) {
    PlatformSpawner platform(
        field_, [this] { return worldTemplates_; }, [this] { return sprites_; }, Scene());
    // Counting the scene's root objects shows that neither call creates a platform just to switch
    // it on or off.
    const std::size_t roots = Scene().RootObjects().size();
    platform.ShowHidePlatform(false);
    platform.ShowHidePlatform(true);
    EXPECT_EQ(platform.Platform(), nullptr);
    EXPECT_EQ(platform.Cells(), nullptr);
    EXPECT_EQ(Scene().RootObjects().size(), roots);

    // The same spawner still works after the early calls: once a level is loaded, hiding switches
    // the platform's object off and keeps it, so Platform() stays non-null.
    field_.SetGridSize({9, 10});
    platform.OnLevelLoaded();
    platform.ShowHidePlatform(false);
    ASSERT_NE(platform.Platform(), nullptr);
    EXPECT_FALSE(platform.Platform()->ActiveSelf());
}

}  // namespace
}  // namespace tobrins::field::view
