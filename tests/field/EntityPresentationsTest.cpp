#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AnySprites.h"
#include "common/BigIntExtensions.h"
#include "common/ISpriteProvider.h"
#include "common/SoundType.h"
#include "common/UILocale.h"
#include "field/Coin.h"
#include "field/Dynamite.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/Gate.h"
#include "field/Portal.h"
#include "field/Rock.h"
#include "field/Shaft.h"
#include "field/Wizard.h"
#include "field/Worker.h"
#include "field/WorldEntityContainer.h"
#include "field/view/EntityUIViewProvider.h"
#include "field/view/EntityUiPresentation.h"
#include "field/view/EntityUiView.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/EntityUiViewTemplates.h"
#include "field/view/EntityWorldPresentation.h"
#include "field/view/EntityWorldViewProvider.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/GridMiningViewProvider.h"
#include "field/view/WizardEntityWorldView.h"
#include "field/view/WorkerEntityLookAt.h"
#include "field/view/WorkerEntityWorldView.h"
#include "field/view/WorkerOnHitAnimationEvent.h"
#include "field/view/WorldUIRoot.h"
#include "field/view/WorldViewContext.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/ParticleSystem.h"

namespace tobrins::field::view {
namespace {

using common::Int2;
using common::SoundType;
using platform::engine::GameObject;
using platform::engine::Vector3;

EntityViewTemplate Plain(std::string key, std::string sprite) {
    EntityViewTemplate data;
    data.Key = std::move(key);
    data.Sprite = std::move(sprite);
    return data;
}

// A tobrin template of three skins and every tool, as the content lays them out.
EntityViewTemplate TobrinTemplate() {
    EntityViewTemplate data;
    data.Key = "Worker";
    data.SpritePattern = "tobrin.{}";
    data.Skins = {"skin.a", "skin.b", "skin.c"};
    for (std::int32_t tool = 0; tool < WeaponTypeCount; ++tool) {
        data.Tools.insert_or_assign(static_cast<WeaponType>(tool), "tool." + std::to_string(tool + 1));
    }
    data.HitEffect = "hit";
    data.BoosterSprite = "glow";
    data.HasNeckAnimation = true;
    return data;
}

std::shared_ptr<EntityWorldViewProvider> WorldTemplates() {
    auto templates = std::make_shared<EntityWorldViewProvider>();
    templates->Workers.insert_or_assign(config::WorkerModelType::Variant1, TobrinTemplate());
    templates->Wizard = Plain("Wizard", "wizard");
    templates->ResourceView = Plain("Resource", "coin");
    templates->FilledObstacles = {Plain("Rock", "rock")};
    templates->Gate = Plain("Gate", "gate");
    templates->Gate.HasReadyEffect = true;
    templates->Portal = Plain("Portal", "portal");
    templates->Portal.HasReadyEffect = true;
    templates->Shaft = Plain("Shaft", "shaft");
    templates->Shaft.HasReadyEffect = true;
    templates->Dynamite = Plain("Dynamite", "dynamite");
    return templates;
}

std::shared_ptr<EntityUIViewProvider> UiTemplates() {
    auto templates = std::make_shared<EntityUIViewProvider>();
    templates->FilledEntityUiViewTemplate = std::string(EntityUiViewTemplates::FilledEntity);
    templates->WorkerEntityUiViewTemplate = std::string(EntityUiViewTemplates::Worker);
    templates->DynamiteEntityUiView = std::string(EntityUiViewTemplates::Dynamite);
    templates->ResourceEntityUiView = std::string(EntityUiViewTemplates::Resource);
    templates->GateEntityUiView = std::string(EntityUiViewTemplates::Gate);
    templates->PortalEntityUiView = std::string(EntityUiViewTemplates::Portal);
    templates->ShaftEntityUiView = "ShaftEntityUiView";
    return templates;
}

// A field with both spawners and both presentations subscribed in the game's order: overlay
// presentation, world presentation, world spawner, overlay spawner.
class EntityPresentationsTest : public platform::engine::testing::EngineTest {
protected:
    EntityPresentationsTest() {
        platform::engine::tween::TweenManager::SetCurrent(&tweens_);
        GameObject& world = Scene().CreateGameObject("World");
        container_ = &world.AddComponent<WorldEntityContainer>();
        container_->SetContainers(&world.CreateChild("Walls"), &world.CreateChild("Common"));
        GameObject& eye = Scene().CreateGameObject("Camera");
        eye.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
        eye.GetTransform().localRotation = Vector3{90.0f, 0.0f, 0.0f};
        camera_ = &eye.AddComponent<platform::world::Camera>();
        EntityUiViewTemplates::Register(overlayTemplates_);
        overlayPresentation_.Initialize();
        worldPresentation_.Initialize();
        worldViews_.Initialize();
        overlays_.Initialize();
    }
    ~EntityPresentationsTest() override {
        overlays_.Dispose();
        worldViews_.Dispose();
        worldPresentation_.Dispose();
        overlayPresentation_.Dispose();
        platform::engine::tween::TweenManager::SetCurrent(nullptr);
    }

    platform::engine::Scene& Scene() { return scenes->PersistentScene(); }

    template <typename T>
    std::shared_ptr<T> Add(Int2 cell, const std::function<void(T&)>& setUp = nullptr) {
        auto entity = std::make_shared<T>();
        entity->SetGridPosition(cell);
        entity->SetCells({cell});
        if (setUp) {
            setUp(*entity);
        }
        EXPECT_TRUE(field_.AddToField(entity));
        return entity;
    }
    std::shared_ptr<Worker> AddTobrin(Int2 cell, std::int32_t level) {
        return Add<Worker>(cell, [level](Worker& worker) { worker.SetLevel(level); });
    }

    std::shared_ptr<WorkerEntityWorldView> TobrinView(const Entity& entity) const {
        return worldViews_.Get<WorkerEntityWorldView>(entity);
    }
    std::shared_ptr<EntityUiView> Overlay(const Entity& entity) const {
        return overlays_.Get<EntityUiView>(entity);
    }
    static std::string TextOf(const platform::ui::Text* text) {
        return text != nullptr ? text->GetText() : "(none)";
    }

    void AdvanceTweens(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += 0.05) {
            tweens_.Update(0.05, 0.05);
        }
    }

    platform::engine::tween::TweenManager tweens_;
    Field field_;
    EntityStateChanged changes_;
    WorldEntityContainer* container_ = nullptr;
    platform::world::Camera* camera_ = nullptr;
    WorldUIRoot* worldUi_ = &WorldUIRoot::Build(scenes->PersistentScene().CreateGameObject("WorldUI"));
    std::shared_ptr<EntityWorldViewProvider> worldTemplates_ = WorldTemplates();
    std::shared_ptr<EntityUIViewProvider> uiTemplates_ = UiTemplates();
    std::shared_ptr<testing::AnySprites> sprites_ = std::make_shared<testing::AnySprites>();
    platform::engine::ViewTemplateRegistry overlayTemplates_;
    EntityWorldViewSpawner worldViews_{[this] { return worldTemplates_; },
                                       [this] {
                                           WorldViewContext context;
                                           context.Sprites = sprites_;
                                           context.Container = container_;
                                           context.RootScene = &Scene();
                                           return context;
                                       },
                                       field_, [] { return false; }};
    EntityUiViewSpawner overlays_{field_, worldUi_, [this] { return uiTemplates_; }, overlayTemplates_};
    EntityUiPresentation overlayPresentation_{overlays_, [this] { return camera_; }};
    EntityWorldPresentation worldPresentation_{worldViews_, changes_, nullptr};
};

// A merge that raises a tobrin's level in place: the world view takes the tool, skin and sound of
// the new level, the overlay its level and pops the new number; with the older looks the skin
// changes every ten levels and the tool cycles every ten.
TEST_F(EntityPresentationsTest, ALevelChangeGivesTheTobrinTheToolSkinSoundAndBadgeOfItsLevel) {
    const auto tobrin = AddTobrin({3, 3}, 4);
    const auto view = TobrinView(*tobrin);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ToolSpriteName(), "tool.4");
    EXPECT_EQ(view->SpriteName(), "skin.a");
    EXPECT_EQ(view->Sound(), SoundType::WorkerSound_4);
    EXPECT_EQ(TextOf(Overlay(*tobrin)->LevelText()), "4");
    EXPECT_EQ(Overlay(*tobrin)->NewLevelText()->Owner().ActiveSelf(), false) << "no pop for the first level";

    tobrin->SetLevel(11);
    EXPECT_EQ(view->ToolSpriteName(), "tool.1");
    EXPECT_EQ(view->SpriteName(), "skin.b");
    EXPECT_EQ(view->Sound(), SoundType::WorkerSound_1);
    EXPECT_EQ(TextOf(Overlay(*tobrin)->LevelText()), "11");
    EXPECT_EQ(TextOf(Overlay(*tobrin)->NewLevelText()), "11");
    EXPECT_TRUE(Overlay(*tobrin)->NewLevelText()->Owner().ActiveSelf());

    // Beyond the last skin the last one stays.
    tobrin->SetLevel(45);
    EXPECT_EQ(view->SpriteName(), "skin.c");
    EXPECT_EQ(view->ToolSpriteName(), "tool.5");
    EXPECT_EQ(view->Sound(), SoundType::WorkerSound_9);
}

// A merge that removes both tobrins and adds one of the next level: the removed ones lose their
// views and the presentations let go of them; the new one is presented from its own level.
TEST_F(EntityPresentationsTest, AMergeByRemovalAndAdditionPresentsOnlyTheNewTobrin) {
    const auto first = AddTobrin({3, 3}, 2);
    const auto second = AddTobrin({4, 3}, 2);
    ASSERT_NE(TobrinView(*first), nullptr);
    field_.RemoveFromField(first, 0);
    field_.RemoveFromField(second, 0);
    const auto merged = AddTobrin({4, 3}, 3);

    EXPECT_EQ(TobrinView(*first), nullptr);
    EXPECT_EQ(Overlay(*second), nullptr);
    ASSERT_NE(TobrinView(*merged), nullptr);
    EXPECT_EQ(TobrinView(*merged)->ToolSpriteName(), "tool.3");
    EXPECT_EQ(TextOf(Overlay(*merged)->LevelText()), "3");
    // The removed entities' events reach no view any more.
    first->SetLevel(7);
    first->SetWorldPosition({9.0f, 0.0f, 9.0f});
    second->SetIsMining(true);
    EXPECT_EQ(TobrinView(*merged)->ToolSpriteName(), "tool.3");
    EXPECT_EQ(worldViews_.Count(), 1u);
}

// Views move with their entities: the world view to the entity's world position, the overlay to
// that position's place on the screen.
TEST_F(EntityPresentationsTest, ViewsAndOverlaysFollowTheirEntity) {
    const auto tobrin = AddTobrin({3, 3}, 1);
    const Vector3 target{6.5f, 0.0f, 8.5f};
    tobrin->SetWorldPosition(target);
    const Vector3 placed = TobrinView(*tobrin)->Transform().Position();
    EXPECT_FLOAT_EQ(placed.x, target.x);
    EXPECT_FLOAT_EQ(placed.z, target.z);
    const Vector3 screen = camera_->WorldToScreenPoint(target);
    const Vector3 overlay = Overlay(*tobrin)->Owner().GetTransform().Position();
    EXPECT_NEAR(overlay.x, screen.x, 0.01f);
    EXPECT_NEAR(overlay.y, screen.y, 0.01f);
}

// A tobrin that starts mining plays its work loop without turning; one that stops faces the
// player, goes idle with its neck free, and its tool strikes no more.
TEST_F(EntityPresentationsTest, MiningSwitchesTheTobrinBetweenItsWorkLoopAndIdling) {
    const auto tobrin = AddTobrin({3, 3}, 2);
    const auto view = TobrinView(*tobrin);
    EXPECT_EQ(view->PreviousTrigger(), "tool_02_idle");
    AdvanceTweens(0.5);
    const Vector3 idle =
        view->Owner().FindChild(WorkerEntityWorldView::RootPath)->GetTransform().localRotation;
    EXPECT_NEAR(std::fmod(idle.y + 360.0f, 360.0f), 180.0f, 0.01f) << "towards (0, 0, -1)";

    std::vector<SoundType> strikes;
    auto subscription =
        view->SoundHitStream().Subscribe([&strikes](SoundType sound) { strikes.push_back(sound); });
    tobrin->SetIsMining(true);
    EXPECT_EQ(view->PreviousTrigger(), "tool_02_action");
    EXPECT_FLOAT_EQ(view->NeckWeight(), 0.0f);
    RunFrames(60);
    EXPECT_FALSE(strikes.empty());
    EXPECT_EQ(strikes.front(), SoundType::WorkerSound_2);

    tobrin->SetIsMining(false);
    EXPECT_EQ(view->PreviousTrigger(), "tool_02_idle");
    EXPECT_FLOAT_EQ(view->NeckWeight(), 1.0f);
    const std::size_t before = strikes.size();
    RunFrames(60);
    EXPECT_EQ(strikes.size(), before);
}

// Mining turns a working tobrin's view towards its rock, smoothly; picking it up stops the turn.
TEST_F(EntityPresentationsTest, MiningTurnsTheTobrinsViewTowardsItsRock) {
    const auto tobrin = AddTobrin({3, 3}, 1);
    tobrin->SetIsMining(true);
    GridMiningViewProvider mining(worldViews_);
    const GameObject& turning = *TobrinView(*tobrin)->Owner().FindChild(WorkerEntityWorldView::RootPath);
    EXPECT_TRUE(mining.PlayRotateAnimation(*tobrin, {1.0f, 0.0f, 0.0f}));
    AdvanceTweens(WorkerEntityLookAt::RotateSeconds + 0.1);
    EXPECT_NEAR(turning.GetTransform().localRotation.y, 90.0f, 0.01f);

    EXPECT_TRUE(mining.PlayRotateAnimation(*tobrin, {-1.0f, 0.0f, 0.0f}));
    AdvanceTweens(0.05);
    mining.StopRotation(*tobrin);
    const float stopped = turning.GetTransform().localRotation.y;
    AdvanceTweens(0.5);
    EXPECT_FLOAT_EQ(turning.GetTransform().localRotation.y, stopped);
}

// The wizard casts facing up the field while it boosts anyone, idles facing the player otherwise;
// asked for the same loop twice it starts it once.
TEST_F(EntityPresentationsTest, TheWizardCastsWhileItBoostsTobrins) {
    const auto wizard = Add<Wizard>({5, 5});
    const auto view = worldViews_.Get<WizardEntityWorldView>(*wizard);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->PreviousTrigger(), WizardEntityWorldView::IdleTrigger);
    const auto tobrin = AddTobrin({5, 6}, 1);
    wizard->SetBoostedWorkers({tobrin});
    EXPECT_EQ(view->PreviousTrigger(), WizardEntityWorldView::ActionTrigger);
    const int fired = view->TriggerCount();
    wizard->SetBoostedWorkers({tobrin});
    EXPECT_EQ(view->TriggerCount(), fired);
    AdvanceTweens(0.5);
    EXPECT_NEAR(view->Owner().FindChild(WizardEntityWorldView::RootPath)->GetTransform().localRotation.y,
                0.0f, 0.01f);
    wizard->SetBoostedWorkers({});
    EXPECT_EQ(view->PreviousTrigger(), WizardEntityWorldView::IdleTrigger);
}

// The ready burst: a gate or shaft that fills while not activated, the portal whenever it fills;
// never an activated shaft filling again in its work cycle, never a rock.
TEST_F(EntityPresentationsTest, OnlyWhatBecomesReadyForActivationBursts) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<FilledEntity>()> make;
        bool bursts;
    };
    const std::vector<Case> cases{
        {"gate",
         [this] {
             return Add<Gate>({3, 3});
         },
         true},
        {"portal",
         [this] {
             return Add<Portal>({4, 3});
         },
         true},
        {"shaft",
         [this] {
             return Add<Shaft>({5, 3});
         },
         true},
        {"activated shaft",
         [this] {
             return Add<Shaft>({6, 3}, [](Shaft& shaft) { shaft.SetIsActivated(true); });
         },
         false},
        {"rock",
         [this] {
             return Add<Rock>({7, 3});
         },
         false},
    };
    for (const Case& test : cases) {
        const auto entity = test.make();
        entity->SetFillRatio(1.0f);
        const auto view = worldViews_.Get<EntityWorldView>(*entity);
        ASSERT_NE(view, nullptr) << test.name;
        const GameObject* effect = view->Owner().FindChild(EntityWorldView::ReadyEffectPath);
        const bool burst =
            effect != nullptr && effect->GetComponent<platform::world::ParticleSystem>()->IsPlaying();
        EXPECT_EQ(burst, test.bursts) << test.name;
    }
}

// A state change signalled for a shaft, gate or portal shows on its world view.
TEST_F(EntityPresentationsTest, AChangeSignalShowsTheEntitysVisualState) {
    const auto shaft = Add<Shaft>({3, 3});
    const auto view = worldViews_.Get<EntityWorldView>(*shaft);
    shaft->SetIsActivated(true);
    EXPECT_EQ(view->State(), common::VisualState::Default) << "only the signal tells the views";
    changes_.Dispatch(shaft, 0);
    EXPECT_EQ(view->State(), common::VisualState::Active);
}

// A rock's overlay: the ring shows what is left to mine and switches to its mined background at
// the first blow; the time shows only while the rock is mined, written with one unit below an hour.
TEST_F(EntityPresentationsTest, ARocksOverlayShowsItsRingAndTimeWhileMined) {
    const auto rock = Add<Rock>({3, 3}, [](Rock& built) { built.SetLevel(2); });
    const auto overlay = Overlay(*rock);
    ASSERT_NE(overlay, nullptr);
    const platform::ui::Image* ring = overlay->RemainingTimeProgressBar(common::VisualState::Default);
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(overlay->IsInMineState());
    EXPECT_FALSE(overlay->TimeText()->Owner().ActiveSelf());

    rock->SetFillRatio(0.25f);
    rock->SetRemainingTime(std::chrono::duration<double>(59.2));
    rock->SetIsBeingMined(true);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0.75f);
    EXPECT_FALSE(ring->FillClockwise());
    EXPECT_TRUE(overlay->IsInMineState());
    EXPECT_TRUE(overlay->TimeText()->Owner().ActiveSelf());
    EXPECT_EQ(TextOf(overlay->TimeText()), EntityUiPresentation::RemainingTimeText(60.0));
    EXPECT_EQ(TextOf(overlay->LevelText()), "2");

    rock->SetIsBeingMined(false);
    EXPECT_FALSE(overlay->TimeText()->Owner().ActiveSelf());
}

// An activated shaft's bar grows clockwise with its work cycle; a gate's shrinks as it is mined.
TEST_F(EntityPresentationsTest, AnActivatedShaftsBarGrowsWithItsCycleAndAGatesShrinks) {
    // The shafts' own overlays are driven by their work; a three-state overlay stands in for them.
    uiTemplates_->ShaftEntityUiView = std::string(EntityUiViewTemplates::Gate);
    const auto shaft = Add<Shaft>({3, 3}, [](Shaft& built) { built.SetIsActivated(true); });
    const auto gate = Add<Gate>({5, 3});
    struct Case {
        const char* name;
        FilledEntity* entity;
        float fill;
        bool clockwise;
    };
    for (const Case& test : {Case{"shaft", shaft.get(), 0.4f, true}, Case{"gate", gate.get(), 0.6f, false}}) {
        test.entity->SetFillRatio(0.4f);
        const auto bar = overlays_.Get<IRemainingTimeUiProvider>(*test.entity);
        ASSERT_NE(bar, nullptr) << test.name;
        const platform::ui::Image* image = bar->RemainingTimeProgressBar(common::VisualState::Default);
        ASSERT_NE(image, nullptr) << test.name;
        EXPECT_FLOAT_EQ(image->FillAmount(), test.fill) << test.name;
        EXPECT_EQ(image->FillClockwise(), test.clockwise) << test.name;
    }
}

TEST(EntityUiPresentationTimeTest, AnHourOrMoreIsWrittenWithTwoUnits) {
    EXPECT_EQ(EntityUiPresentation::RemainingTimeText(3599.0),
              common::UILocale::GetAliquotTimeWithWordsAndRounding(3599, 1, true));
    EXPECT_EQ(EntityUiPresentation::RemainingTimeText(3599.5),
              common::UILocale::GetAliquotTimeWithWordsAndRounding(3600, 2, true));
    EXPECT_EQ(EntityUiPresentation::RemainingTimeText(7322.0),
              common::UILocale::GetAliquotTimeWithWordsAndRounding(7322, 2, true));
}

// A resource's amount follows its value.
TEST_F(EntityPresentationsTest, AResourcesAmountFollowsItsValue) {
    const auto coin =
        Add<Coin>({3, 3}, [](Coin& built) { built.SetValue(platform::numeric::BigInteger(5)); });
    coin->SetValue(platform::numeric::BigInteger(1500));
    EXPECT_EQ(TextOf(Overlay(*coin)->AmountText()), common::BigIntExtensions::ToReadable(coin->Value()));
}

// A dragged dynamite's preview over a rock: the orange ring starts where the green one ends and
// fills no more than what is shown; (0, 0) clears it.
TEST_F(EntityPresentationsTest, TheDynamitePreviewStartsWhereTheFillEnds) {
    const auto rock = Add<Rock>({3, 3});
    const auto overlay = Overlay(*rock);
    struct Case {
        float shown, added, fill, degrees;
    };
    for (const Case& test : {Case{0.2f, 0.3f, 0.2f, 72.0f}, Case{0.5f, 0.3f, 0.3f, 180.0f}}) {
        overlay->SetAdditionalFillAmount(test.shown, test.added);
        EXPECT_FLOAT_EQ(overlay->OrangeFill()->FillAmount(), test.fill);
        EXPECT_FLOAT_EQ(overlay->OrangeFill()->GetTransform().localRotation.z, test.degrees);
        EXPECT_TRUE(overlay->Owner().FindChild(EntityUiView::BarPath)->ActiveSelf());
    }
    overlay->SetAdditionalFillAmount(0.0f, 0.0f);
    EXPECT_FALSE(overlay->Owner().FindChild(EntityUiView::BarPath)->ActiveSelf());
    // The mined background stays while the rock is mined, whatever the dynamite does.
    overlay->SetIsInMineState(true);
    overlay->SetIsDynamiteOver(false);
    EXPECT_TRUE(overlay->Owner().FindChild(EntityUiView::MineBackgroundPath)->ActiveSelf());
}

// Each strike flashes where it lands and the flash goes back after three seconds; a view
// destroyed meanwhile ends the wait, takes its flashes with it and gets nothing back.
TEST_F(EntityPresentationsTest, AStrikesFlashIsReturnedAfterItsTimeOrEndsWithItsView) {
    const auto tobrin = AddTobrin({3, 3}, 1);
    auto view = TobrinView(*tobrin);
    view->HitRelay()->OnHit();
    view->HitRelay()->OnHit();
    EXPECT_EQ(view->ActiveHitEffects(), 2u);
    RunFrames(200);
    EXPECT_EQ(view->ActiveHitEffects(), 0u);

    view->HitRelay()->OnHit();
    ASSERT_EQ(view->ActiveHitEffects(), 1u);
    std::weak_ptr<GameObject> flash;
    for (GameObject* root : Scene().RootObjects()) {
        if (root->Name() == "HitEffect" && root->ActiveSelf()) {
            flash = root->Weak();
        }
    }
    ASSERT_FALSE(flash.expired());
    // Nothing holds the view but its object, which goes at the end of the frame.
    std::weak_ptr<WorkerEntityWorldView> gone = view;
    view.reset();
    field_.RemoveFromField(tobrin, 0);
    RunFrames(200);
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(flash.expired() || flash.lock()->IsDestroyed());
}

}  // namespace
}  // namespace tobrins::field::view
