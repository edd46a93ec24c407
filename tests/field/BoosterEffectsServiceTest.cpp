#include "field/view/BoosterEffectsService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AnySprites.h"
#include "common/ISpriteProvider.h"
#include "field/EntityDragEvents.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/NeighbourInfoService.h"
#include "field/PathfindingInfoService.h"
#include "field/Wizard.h"
#include "field/WizardBoostService.h"
#include "field/Worker.h"
#include "field/view/EntityWorldViewProvider.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/WizardEntityWorldView.h"
#include "field/view/WorkerEntityWorldView.h"
#include "field/view/WorldViewContext.h"
#include "platform/engine/EngineTestSupport.h"

namespace tobrins::field::view {
namespace {

using common::Int2;

std::shared_ptr<EntityWorldViewProvider> BoosterTestTemplates() {
    auto templates = std::make_shared<EntityWorldViewProvider>();
    EntityViewTemplate tobrin;
    tobrin.Key = "Worker";
    tobrin.Sprite = "tobrin";
    tobrin.BoosterSprite = "glow";
    templates->Workers.insert_or_assign(config::WorkerModelType::Variant1, tobrin);
    templates->Wizard.Key = "Wizard";
    templates->Wizard.Sprite = "wizard";
    templates->Wizard.BoosterSprite = "area";
    return templates;
}

// The wizard's boost as the player sees it: the real boost service decides, the effects service
// shows it on the real views, subscribed in the game's order: views and effects at the scene's
// start, the boost once the level has loaded.
class BoosterEffectsServiceTest : public platform::engine::testing::EngineTest {
protected:
    BoosterEffectsServiceTest() {
        field_.SetGridSize({11, 16});
        worldViews_.Initialize();
        effects_.Initialize();
    }
    ~BoosterEffectsServiceTest() override {
        effects_.Dispose();
        boost_.OnBeforeLevelUnloaded();
        worldViews_.Dispose();
    }

    template <typename T>
    std::shared_ptr<T> Put(Int2 cell) {
        auto entity = std::make_shared<T>();
        entity->SetGridPosition(cell);
        entity->SetCells({cell});
        entity->SetLevel(1);
        EXPECT_TRUE(field_.AddToField(entity));
        return entity;
    }
    void LoadLevel() { boost_.OnLevelLoaded(); }
    bool Glows(const Worker& worker) const {
        const auto view = worldViews_.Get<WorkerEntityWorldView>(worker);
        EXPECT_NE(view, nullptr);
        return view != nullptr && view->IsBoosterEffectActive();
    }
    bool AreaShown(const Wizard& wizard) const {
        const auto view = worldViews_.Get<WizardEntityWorldView>(wizard);
        EXPECT_NE(view, nullptr);
        return view != nullptr && view->IsBoosterAreaActive();
    }

    Field field_;
    NeighbourInfoService neighbours_{field_};
    PathfindingInfoService pathfinding_{field_, neighbours_};
    EntityDragEvents drag_;
    EntityStateChanged changes_;
    std::shared_ptr<EntityWorldViewProvider> templates_ = BoosterTestTemplates();
    std::shared_ptr<testing::AnySprites> sprites_ = std::make_shared<testing::AnySprites>(0.0f);
    EntityWorldViewSpawner worldViews_{[this] { return templates_; },
                                       [this] {
                                           WorldViewContext context;
                                           context.Sprites = sprites_;
                                           context.RootScene = &scenes->PersistentScene();
                                           return context;
                                       },
                                       field_, [] { return false; }};
    WizardBoostService boost_{field_, drag_, pathfinding_, changes_};
    BoosterEffectsService effects_{field_, drag_, worldViews_};
};

// Carrying the wizard shows its area and takes the glow off the tobrins it left; dropping it by
// other tobrins hides the area and makes those glow instead.
TEST_F(BoosterEffectsServiceTest, TheGlowFollowsTheWizardAndItsAreaShowsWhileItIsHeld) {
    const auto wizard = Put<Wizard>({5, 5});
    const auto beside = Put<Worker>({5, 6});
    const auto far = Put<Worker>({8, 9});
    LoadLevel();
    EXPECT_TRUE(Glows(*beside));
    EXPECT_FALSE(Glows(*far));
    EXPECT_FALSE(AreaShown(*wizard));

    drag_.BeginDrag().Invoke(wizard, wizard->GridPosition());
    EXPECT_TRUE(AreaShown(*wizard));
    EXPECT_FALSE(Glows(*beside));

    field_.MoveTo(wizard, {8, 8});
    drag_.EndDrag().Invoke(wizard, {8, 8});
    EXPECT_FALSE(AreaShown(*wizard));
    EXPECT_FALSE(Glows(*beside));
    EXPECT_TRUE(Glows(*far));
}

// A held tobrin loses its glow and gets it back when dropped within the area; a tobrin that joins
// the field next to the wizard glows, one that left takes nothing with it.
TEST_F(BoosterEffectsServiceTest, TobrinsThatAreHeldOrArriveShowTheirBoost) {
    Put<Wizard>({5, 5});
    const auto beside = Put<Worker>({5, 6});
    LoadLevel();

    drag_.BeginDrag().Invoke(beside, beside->GridPosition());
    EXPECT_FALSE(Glows(*beside));
    drag_.EndDrag().Invoke(beside, beside->GridPosition());
    EXPECT_TRUE(Glows(*beside));

    const auto arrived = Put<Worker>({4, 4});
    EXPECT_TRUE(Glows(*arrived));
    field_.RemoveFromField(beside, 0);
    field_.MoveTo(arrived, {9, 9});
    EXPECT_FALSE(Glows(*arrived));
}

}  // namespace
}  // namespace tobrins::field::view
