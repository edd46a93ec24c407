/*
 * Boots the whole game on its default content and checks that what stands on the field can be
 * seen. Both tests run frames until the game is ready, then ask the view spawners for the view of
 * an entity and the sprite provider whether its picture exists. One walks the entities the level
 * starts with and compares them with the two free functions' expectations; the other puts loose
 * resources on free cells itself. Both finish by requiring a log without errors, so a problem that
 * is only logged fails them too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RootsTestSupport.h"
#include "common/ISpriteProvider.h"
#include "common/ShaftType.h"
#include "field/Cannon.h"
#include "field/Coin.h"
#include "field/Crown.h"
#include "field/Crystal.h"
#include "field/Decoration.h"
#include "field/DecorationType.h"
#include "field/Elixir.h"
#include "field/Field.h"
#include "field/Gate.h"
#include "field/Gem.h"
#include "field/GemInRock.h"
#include "field/Key.h"
#include "field/Portal.h"
#include "field/Rock.h"
#include "field/Shaft.h"
#include "field/Worker.h"
#include "field/WorldEntityContainer.h"
#include "field/view/CellsView.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/EntityWorldView.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/PlatformSpawner.h"
#include "field/view/WorldUIRoot.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogLevel.h"
#include "platform/reflect/EnumInfo.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "state/AddressablesService.h"
#include "ui/root/UIBlockerService.h"
#include "ui/root/UIProvider.h"

namespace tobrins::startup {
namespace {

using platform::log::LogLevel;

// The default content's template names, by what the entity is.
std::string ExpectedTemplate(const field::Entity& entity) {
    // A dynamic_cast also matches derived types, so the first cast that succeeds decides the name.
    // A kind that derives from another one in this chain has to be asked before it.
    if (const auto* decoration = dynamic_cast<const field::Decoration*>(&entity)) {
        const std::string* name = platform::reflect::EnumInfoOf<field::DecorationType>().NameOf(
            static_cast<std::int64_t>(decoration->Type()));
        // NameOf can give null for a value it has no name for; the question mark keeps that from
        // being dereferenced and leaves a readable text in the failure.
        return "Decoration_" + (name != nullptr ? *name : std::string("?"));
    }
    if (const auto* shaft = dynamic_cast<const field::Shaft*>(&entity)) {
        // Decided before mirroring, so a mirrored smithy is still expected with the smithy
        // template.
        if (shaft->Type() == common::ShaftType::Smithy) {
            return "SmithyEntityWorldView";
        }
        return shaft->IsMirrored() ? "ShaftMirroredEntityWorldView" : "ShaftEntityWorldView";
    }
    if (dynamic_cast<const field::Worker*>(&entity) != nullptr) {
        return "WorkerEntityWorldView_Variant1";
    }
    if (dynamic_cast<const field::GemInRock*>(&entity) != nullptr) {
        return "ResourceInRockEntityWorldView";
    }
    if (dynamic_cast<const field::Rock*>(&entity) != nullptr) {
        return "RockEntityWorldView";
    }
    if (dynamic_cast<const field::Gate*>(&entity) != nullptr) {
        return "GateEntityWorldView";
    }
    if (dynamic_cast<const field::Portal*>(&entity) != nullptr) {
        return "PortalEntityWorldView";
    }
    if (dynamic_cast<const field::Cannon*>(&entity) != nullptr) {
        return "AirshipEntityWorldView";
    }
    // Not a template key but a text for the failure message: a new kind placed in the default
    // level ends up here until it gets a branch of its own above.
    return "(a kind the default level does not hold)";
}

// The expectation is used in both directions: a decoration that has an overlay fails the test just
// as another entity without one does.
bool HasOverlay(const field::Entity& entity) {
    return dynamic_cast<const field::Decoration*>(&entity) == nullptr;
}

class EntityViewsSceneTest : public test_support::RootsFixture {};

// The game starts on the default content: every entity of its level gets the world view its
// template gives, with a picture the content has, and its overlay where it has one; the cell grid
// lies under them, and no cover is left up.
TEST_F(EntityViewsSceneTest, EveryEntityOfTheDefaultLevelGetsItsViews) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    GameContext& game = *Game();
    const auto sprites = game.Parent().Content().AddressablesService().SpriteProvider();
    ASSERT_NE(sprites, nullptr);
    const auto& entities = game.Field().Field().GetAll<field::Entity>();
    // Keeps the loop below from passing on an empty or nearly empty field.
    ASSERT_GT(entities.size(), 10u);

    // Counts the overlays found through the entities, to be held against the spawner's own total
    // after the loop.
    std::size_t overlays = 0;
    for (const auto& entity : entities) {
        SCOPED_TRACE(ExpectedTemplate(*entity) + " " + std::to_string(entity->Id()));
        const auto view =
            game.EntityViews().EntityWorldViewSpawner().Get<field::view::EntityWorldView>(*entity);
        // Stops the test at the first entity without a view, since the lines after it dereference
        // the pointer.
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->TemplateKey(), ExpectedTemplate(*entity));
        EXPECT_TRUE(sprites->HasSprite(view->SpriteName())) << view->SpriteName();
        // Either container will do; which entity belongs in which one is not checked here.
        const platform::engine::GameObject* parent = view->SceneObject().Parent();
        EXPECT_TRUE(parent == game.EntityViews().WorldEntityContainer().CommonContainer() ||
                    parent == game.EntityViews().WorldEntityContainer().WallsContainer());
        EXPECT_EQ(view->SceneObject().GetTransform().Position(), entity->WorldPosition());
        const bool hasOverlay =
            game.EntityViews().EntityUiViewSpawner().Get<field::view::IEntityUiView>(*entity) != nullptr;
        EXPECT_EQ(hasOverlay, HasOverlay(*entity));
        overlays += hasOverlay ? 1 : 0;
    }
    // Catches overlays that no entity of the field accounts for: with 12 entities, 2 of them
    // decorations, the loop counts 10, and an eleventh view in the spawner fails here.
    EXPECT_EQ(game.EntityViews().EntityUiViewSpawner().AllViews().size(), overlays);

    const field::view::CellsView* cells = game.EntityViews().PlatformSpawner().Cells();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->GridSize(), game.Field().Field().GridSize());
    EXPECT_GT(cells->CellCount(), 0u);

    EXPECT_FALSE(game.Parent().Interface().UIBlockerService().IsBlocked());
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

// A rock's find lies on its cell once dug: each kind has its picture in the default content, so no
// drop shows an empty cell or logs a missing picture.
TEST_F(EntityViewsSceneTest, EveryKindOfLooseResourceHasItsPicture) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    GameContext& game = *Game();
    const auto sprites = game.Parent().Content().AddressablesService().SpriteProvider();
    ASSERT_NE(sprites, nullptr);
    // The text only labels failures; the entities have no place on the field until the loop below
    // gives them one.
    const std::vector<std::pair<const char*, std::shared_ptr<field::Entity>>> kinds{
        {"coin", std::make_shared<field::Coin>()},     {"gem", std::make_shared<field::Gem>()},
        {"key", std::make_shared<field::Key>()},       {"crown", std::make_shared<field::Crown>()},
        {"elixir", std::make_shared<field::Elixir>()}, {"crystal", std::make_shared<field::Crystal>()},
    };
    std::vector<common::Int2> free;
    // Both loops test the count, so the scan stops in the middle of a row once there is one cell
    // for each of the six kinds. Each cell is visited once, so no two resources share one.
    for (std::int32_t y = 0; y < game.Field().Field().GridSize().y && free.size() < kinds.size(); ++y) {
        for (std::int32_t x = 0; x < game.Field().Field().GridSize().x && free.size() < kinds.size(); ++x) {
            if (game.Field().Field().IsFree({x, y})) {
                free.push_back({x, y});
            }
        }
    }
    // The loop below indexes free by kind, so a level with too few free cells must stop the test
    // here.
    ASSERT_EQ(free.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].first);
        const auto& resource = kinds[i].second;
        // Position and occupied cells are two separate settings, and both name the same single
        // cell. They are set before the resource joins the field, so it is already in place when
        // it is added.
        resource->SetGridPosition(free[i]);
        resource->SetCells({free[i]});
        ASSERT_TRUE(game.Field().Field().AddToField(resource));
        // The view is looked up after a single frame, so a spawner that needed longer would fail
        // the next assertion.
        RunFrames(1);
        const auto view =
            game.EntityViews().EntityWorldViewSpawner().Get<field::view::EntityWorldView>(*resource);
        ASSERT_NE(view, nullptr);
        // Checked apart from the lookup below, so a failure tells a view without any sprite name
        // from a name the content lacks.
        EXPECT_FALSE(view->SpriteName().empty());
        EXPECT_TRUE(sprites->HasSprite(view->SpriteName())) << view->SpriteName();
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace tobrins::startup
