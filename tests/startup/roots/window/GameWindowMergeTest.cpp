// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): the game scene in a
// real window, a tobrin dragged with the mouse onto an equal one through the window's event queue.
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "field/Field.h"
#include "field/Worker.h"
#include "field/view/CameraService.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/IColliderProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "startup/roots/window/GameWindowFixture.h"

namespace tobrins::startup {
namespace {

using platform::ui::Vector2;

class GameWindowMergeTest : public test_support::GameWindowFixture {
protected:
    // A free cell in the middle of the view that no overlay covers, so a press there reaches the
    // field.
    bool TryGetOpenCell(common::Int2& cell, common::Int2 besides) const {
        GameContext& game = *Game();
        const auto visible = game.Camera().CameraService().VisibleRect();
        const auto middle = static_cast<std::int32_t>((visible.YMin() + visible.YMax()) / 2.0f);
        for (std::int32_t row = middle - 2; row <= middle + 2; ++row) {
            for (std::int32_t column = 2; column < game.Field().Field().GridSize().x - 2; ++column) {
                const common::Int2 candidate{column, row};
                if (candidate != besides && game.Field().Field().IsFree(candidate) &&
                    !platform::ui::EventSystem::Current().IsPointerOverUi(ScreenOfCell(candidate))) {
                    cell = candidate;
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(GameWindowMergeTest, ATobrinDraggedOntoAnEqualOneMergesWithIt) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);  // the level is framed
    GameContext& game = *Game();

    // Two tobrins of the level, of one level. Each stays where it stands when a press there reaches
    // the field; one under a shaft's level-up button, which takes its presses, goes to an open cell
    // (its view goes with it).
    const auto& workers = game.Field().Field().GetAll<field::Worker>();
    ASSERT_GE(workers.size(), 2u);
    const auto dragged = workers[0];
    const auto target = workers[1];
    common::Int2 from = dragged->GridPosition();
    common::Int2 to = target->GridPosition();
    const auto pressable = [&](common::Int2 cell) {
        return !platform::ui::EventSystem::Current().IsPointerOverUi(ScreenOfCell(cell)) &&
               game.Camera().CameraService().VisibleRect().Contains(
                   {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f});
    };
    if (!pressable(from)) {
        ASSERT_TRUE(TryGetOpenCell(from, to));
    }
    if (!pressable(to)) {
        ASSERT_TRUE(TryGetOpenCell(to, from));
    }
    for (const auto& [worker, cell] : {std::pair{dragged, from}, std::pair{target, to}}) {
        if (worker->GridPosition() != cell) {
            game.Field().Field().MoveTo(worker, cell);
            worker->SetWorldPosition(
                {static_cast<float>(cell.x) + 0.5f, 0.0f, static_cast<float>(cell.y) + 0.5f});
        }
    }
    target->SetLevel(dragged->Level());
    RunFrames(2);
    const auto level = dragged->Level();
    const auto tobrins = workers.size();

    const Vector2 press = ScreenOfCell(from);
    const Vector2 release = ScreenOfCell(to);
    DragMouse(press, release);

    EXPECT_EQ(target->Level(), level + 1);
    EXPECT_FALSE(game.Field().Field().HasEntity(*dragged));
    EXPECT_TRUE(dragged->IsDeletedAfterMerge());
    EXPECT_EQ(game.Field().Field().GetAll<field::Worker>().size(), tobrins - 1);
    // The views follow: the merged tobrin's view is gone, the raised one keeps its own.
    EXPECT_EQ(game.EntityViews().EntityWorldViewSpawner().Get<field::view::IColliderProvider>(*dragged),
              nullptr);
    EXPECT_NE(game.EntityViews().EntityWorldViewSpawner().Get<field::view::IColliderProvider>(*target),
              nullptr);
}

}  // namespace
}  // namespace tobrins::startup
