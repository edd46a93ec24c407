/*
 * Checks how scenery pieces are grouped into batches under a vertex limit, and how a level's
 * decorations end up in one sprite batch. Two tests pass hand-made piece lists straight to the
 * grouping. The fixture tests follow the whole path: an entity added to the field gets a view from
 * the spawner, the view's piece is registered with the environment object, LevelLoaded merges what
 * is registered, and UnloadLevel destroys the result. The field, container and environment object
 * are shared by all these steps, so the fixture sets them up before an entity is added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AnySprites.h"
#include "common/ISpriteProvider.h"
#include "field/Decoration.h"
#include "field/Field.h"
#include "field/Rock.h"
#include "field/WorldEntityContainer.h"
#include "field/view/EntityWorldViewProvider.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/EnvironmentOptimizations.h"
#include "field/view/WorldViewContext.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/world/SpriteBatch.h"
#include "platform/world/SpriteRenderer.h"

namespace tobrins::field::view {
namespace {

using common::Int2;
using platform::engine::GameObject;

// The rows must not be zero, as the row is a remainder by it. With 10 rows the pieces fall on rows
// 0, 7, 4, 1, 8 and so on, and because 7 and 10 share no factor each row gets the same number of
// pieces when the count is a multiple of 10.
std::vector<EnvironmentEntityInfo> Pieces(std::size_t count, std::size_t vertices, std::int32_t rows) {
    std::vector<EnvironmentEntityInfo> pieces;
    for (std::size_t index = 0; index < count; ++index) {
        // Registered out of row order, so the grouping has to sort them.
        const auto row = static_cast<std::int32_t>((index * 7) % static_cast<std::size_t>(rows));
        pieces.push_back(EnvironmentEntityInfo{ObjectTypes::BorderWall, {}, vertices, Int2{2, row}});
    }
    return pieces;
}

// Batches cover consecutive rows and never go over the vertex limit: 100 pieces of 600 vertices
// make batches of 109 (65400 vertices), the 110th opens the next.
TEST(EnvironmentOptimizationsGroupsTest, BatchesRunRowByRowUpToTheVertexLimit) {
    const auto pieces = Pieces(200, 600, 10);
    // The result points into the list of pieces instead of holding copies, so that list has to
    // outlive it and must not grow in between.
    const auto groups = EnvironmentOptimizations::GetEntitiesGroups(pieces);
    ASSERT_EQ(groups.size(), 200u);
    std::vector<std::size_t> sizes;
    // One below the lowest row, so the first piece passes the comparison whatever its row.
    std::int32_t lastRow = -1;
    for (const auto& [group, piece] : groups) {
        // Group numbers serve as indexes here. A number that the grouping skipped would leave a
        // zero in the sizes and fail the final comparison.
        if (group >= sizes.size()) {
            sizes.resize(group + 1, 0);
        }
        ++sizes[group];
        EXPECT_GE(piece->GridPosition.y, lastRow) << "rows ascend";
        lastRow = piece->GridPosition.y;
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{109, 91}));
}

TEST(EnvironmentOptimizationsGroupsTest, APieceThatAloneReachesTheLimitIsLeftOut) {
    std::vector<EnvironmentEntityInfo> pieces = Pieces(3, 4, 3);
    // The count equals the limit, so reaching it is already too much for a piece. This is the
    // middle one of rows 0, 1 and 2, and the other two must still share group 0 with no gap in the
    // numbering.
    pieces[1].VertexCount = EnvironmentOptimizations::MaxVerticesPerBatch;
    const auto groups = EnvironmentOptimizations::GetEntitiesGroups(pieces);
    ASSERT_EQ(groups.size(), 2u);
    for (const auto& [group, piece] : groups) {
        EXPECT_EQ(group, 0u);
        EXPECT_NE(piece, &pieces[1]);
    }
}

// The decorations' views register as the spawner makes them; the level load merges their pictures
// into a batch that draws each of them where it stood, and the unload takes the batch.
class EnvironmentOptimizationsTest : public platform::engine::testing::EngineTest {
protected:
    // The container must have its two child objects before the environment object is made, since
    // that takes the walls object by reference. The spawner starts last, when everything its
    // context hands out exists.
    EnvironmentOptimizationsTest() {
        templates_->Wall.Key = "Wall";
        templates_->Wall.Sprite = "wall";
        templates_->Lantern.Key = "Lantern";
        templates_->Lantern.Sprite = "lantern";
        EntityViewTemplate rock;
        rock.Key = "Rock";
        rock.Sprite = "rock";
        templates_->FilledObstacles = {rock};
        GameObject& world = scenes->PersistentScene().CreateGameObject("World");
        container_ = &world.AddComponent<WorldEntityContainer>();
        container_->SetContainers(&world.CreateChild("Walls"), &world.CreateChild("Common"));
        environment_ = std::make_unique<EnvironmentOptimizations>(*container_->WallsContainer());
        views_.Initialize();
    }
    // Runs before any member is destroyed, so the spawner lets go while the field, container and
    // environment object are still alive.
    ~EnvironmentOptimizationsTest() override { views_.Dispose(); }

    // Type and cells are set before the add, because the view is already registered when
    // AddToField returns. The check is an EXPECT, as an ASSERT cannot be used in a function that
    // returns a value.
    std::shared_ptr<Entity> AddDecoration(Int2 cell, DecorationType type) {
        auto decoration = std::make_shared<Decoration>();
        decoration->SetType(type);
        decoration->SetGridPosition(cell);
        decoration->SetCells({cell});
        EXPECT_TRUE(field_.AddToField(decoration));
        return decoration;
    }

    Field field_;
    WorldEntityContainer* container_ = nullptr;
    std::unique_ptr<EnvironmentOptimizations> environment_;
    std::shared_ptr<EntityWorldViewProvider> templates_ = std::make_shared<EntityWorldViewProvider>();
    std::shared_ptr<testing::AnySprites> sprites_ = std::make_shared<testing::AnySprites>();
    // Both lambdas read the members when they are called, not here, so they see the container and
    // environment object that the constructor body fills in later. Being declared last, the
    // spawner is also destroyed before the members it refers to.
    EntityWorldViewSpawner views_{[this] { return templates_; },
                                  [this] {
                                      WorldViewContext context;
                                      context.Sprites = sprites_;
                                      context.Container = container_;
                                      context.RootScene = &scenes->PersistentScene();
                                      context.Environment = environment_.get();
                                      return context;
                                  },
                                  field_, [] { return false; }};
};

TEST_F(EnvironmentOptimizationsTest, TheLevelsDecorationsAreDrawnAsOneBatch) {
    // The wall is added first but stands on row 4, the lantern second on row 2, so the order of
    // the quads shows whether they follow the rows or the additions.
    const auto wall = AddDecoration({0, 4}, static_cast<DecorationType>(2));
    const auto lantern = AddDecoration({1, 2}, static_cast<DecorationType>(1));
    auto rock = std::make_shared<Rock>();
    rock->SetGridPosition({3, 3});
    rock->SetCells({{3, 3}});
    ASSERT_TRUE(field_.AddToField(rock));
    EXPECT_EQ(environment_->RegisteredCount(ObjectTypes::BorderWall), 2u) << "only decorations";
    const auto wallView = views_.Get<ISceneObjectProvider>(*wall);
    ASSERT_NE(wallView, nullptr);
    // Held weakly so that the test does not keep the object alive itself; the expiry check after
    // the load then tells whether the merge destroyed it.
    const std::weak_ptr<GameObject> wallObject = wallView->SceneObject().Weak();

    environment_->LevelLoaded();
    ASSERT_EQ(environment_->CombinedWalls().size(), 1u);
    // The list holds weak references. This strong one lets the test still ask the batch whether it
    // was destroyed after the unload has emptied the list.
    const auto batch = environment_->CombinedWalls().front().lock();
    ASSERT_NE(batch, nullptr);
    const auto* quads = batch->GetComponent<platform::world::SpriteBatch>();
    ASSERT_NE(quads, nullptr);
    ASSERT_EQ(quads->Quads().size(), 2u);
    // Row by row: the lantern's row comes first; each quad stays where its piece was.
    EXPECT_EQ(quads->Quads()[0].sprite.key, "lantern");
    EXPECT_EQ(quads->Quads()[1].sprite.key, "wall");
    // The quad's own origin taken through its matrix gives the place where its centre is drawn.
    const platform::engine::Vector3 wallCentre = quads->Quads()[1].toWorld.MultiplyPoint({0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(wallCentre.x, wall->WorldPosition().x);
    EXPECT_FLOAT_EQ(wallCentre.z, wall->WorldPosition().z);
    ASSERT_FALSE(wallObject.expired());
    const auto* wallPicture = wallObject.lock()->GetComponentInChildren<platform::world::SpriteRenderer>();
    ASSERT_NE(wallPicture, nullptr);
    EXPECT_FALSE(wallPicture->IsVisible()) << "the batch draws the piece";
    EXPECT_NE(views_.Get<ISceneObjectProvider>(*wall), nullptr) << "the piece is still the wall's view";
    EXPECT_NE(views_.Get<ISceneObjectProvider>(*rock), nullptr) << "the rock is not scenery";
    // Merging uses up the registrations, so the count is back to zero although the views remain.
    EXPECT_EQ(environment_->RegisteredCount(ObjectTypes::BorderWall), 0u);

    environment_->UnloadLevel();
    EXPECT_TRUE(environment_->CombinedWalls().empty());
    EXPECT_TRUE(batch->IsDestroyed());
    // The decorations leave with their views as any entity does.
    field_.RemoveFromField(wall, 0);
    field_.RemoveFromField(lantern, 0);
    EXPECT_EQ(views_.Get<ISceneObjectProvider>(*wall), nullptr);
}

TEST_F(EnvironmentOptimizationsTest, ALevelWithoutDecorationsMakesNoBatch) {
    // With nothing registered the list stays empty instead of holding a batch without quads, and
    // the unload copes with having nothing to remove.
    environment_->LevelLoaded();
    EXPECT_TRUE(environment_->CombinedWalls().empty());
    environment_->UnloadLevel();
    EXPECT_TRUE(environment_->CombinedWalls().empty());
}

}  // namespace
}  // namespace tobrins::field::view
