/*
 * Runs touch picking and gesture routing against a simulated camera, a field and box colliders. A
 * test places entities, may announce views for them through a subject, and mostly gets its touch
 * points by projecting cells back through the same camera. The provider answers which entity a
 * point hits, by collider or else by the cell under it, and on a press the service decides from
 * that whether the scroll hub or the entity hub gets the rest. Each hub writes its events into its
 * own journal, so tests can compare who heard what, and in which order.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "field/CameraWorld.h"
#include "field/Coin.h"
#include "field/Decoration.h"
#include "field/Gate.h"
#include "field/IClickableEntity.h"
#include "field/IDraggableEntity.h"
#include "field/Worker.h"
#include "field/view/EntityColliderService.h"
#include "field/view/InputEntityProvider.h"
#include "field/view/InputEventsListener.h"
#include "field/view/InputEventsService.h"
#include "platform/reactive/Subject.h"
#include "platform/world/BoxCollider.h"

namespace tobrins::field::testing {
namespace {

using platform::engine::Vector3;
using platform::ui::PointerEventData;
using platform::ui::Vector2;

// Picking through the field camera: views are boxes standing on their cells, registered with the
// collider service as the world-view registry announces them.
class InputPickingTest : public CameraWorld {
protected:
    InputPickingTest() {
        cameraService->SetTarget({4.5f, 6.0f});
        colliders.Initialize();
        service.Initialize();
        // The handler outlives the constructor: it holds a reference to the journal, a fixture
        // member, and a bare pointer that stays valid because the callers pass literals.
        const auto record = [](std::vector<std::string>& journal, const char* what) {
            return [&journal, what](const PointerEventData&) { journal.emplace_back(what); };
        };
        for (auto* hub : {&service.ScrollEvents(), &service.EntityEvents()}) {
            auto& journal = hub == &service.ScrollEvents() ? scrolled : entity;
            hub->PointerDown().Add(record(journal, "down"));
            hub->BeginDrag().Add(record(journal, "begin"));
            hub->Drag().Add(record(journal, "drag"));
            hub->EndDrag().Add(record(journal, "end"));
            hub->PointerUp().Add(record(journal, "up"));
        }
    }

    ~InputPickingTest() override {
        service.Dispose();
        colliders.Dispose();
    }

    // The position and the cell are set before the entity joins the field. A refusal is recorded,
    // but the entity is still returned and the test runs on.
    template <typename T>
    std::shared_ptr<T> Place(common::Int2 cell) {
        auto entity = std::make_shared<T>();
        entity->SetGridPosition(cell);
        entity->SetCells({cell});
        EXPECT_TRUE(field.AddToField(entity));
        return entity;
    }

    // A view of the entity: a box on its cell, raised towards the camera by lift units along the view.
    platform::world::Collider& ShowView(const std::shared_ptr<Entity>& entity, float lift = 0.0f) {
        // Field y runs along world z. Cell {4, 6} gives the centre (4.5, 0.5, 6.5), so the unit
        // box covers exactly that cell and rests on height 0.
        const Vector3 centre{static_cast<float>(entity->GridPosition().x) + 0.5f, 0.5f,
                             static_cast<float>(entity->GridPosition().y) + 0.5f};
        auto& box = CreateAt("View", centre - camera->Forward() * lift)
                        .AddComponent<platform::world::BoxCollider>(Vector3::Zero(), Vector3{1, 1, 1});
        viewAdded.OnNext({entity, &box});
        return box;
    }

    // Projects the same centre that ShowView gives a box, so the point lands in the middle of the
    // view. It works for an empty cell as well; the depth in screen.z is dropped.
    Vector2 ScreenOfCell(common::Int2 cell, float lift = 0.0f) const {
        const Vector3 centre =
            Vector3{static_cast<float>(cell.x) + 0.5f, 0.5f, static_cast<float>(cell.y) + 0.5f} -
            camera->Forward() * lift;
        const auto screen = cameraService->WorldPositionToScreenPoint(centre);
        return {screen.x, screen.y};
    }

    // Sends a whole touch in the order the journals rely on: the release comes before the end of
    // the drag, hence "up" ahead of "end". Without movement there is no begin, drag or end. The
    // drag is reported 80 units above the press, yet the release is back at the press point.
    void Gesture(Vector2 press, bool moves) {
        auto& source = listener.Events();
        source.OnPointerDown(Pointer(press));
        source.OnInitializePotentialDrag(Pointer(press));
        if (moves) {
            source.OnBeginDrag(Pointer(press + Vector2{0.0f, 80.0f}));
            source.OnDrag(Pointer(press + Vector2{0.0f, 80.0f}));
        }
        source.OnPointerUp(Pointer(press));
        if (moves) {
            source.OnEndDrag(Pointer(press));
        }
    }

    // The members from here to the service stand in dependency order: the colliders observe the
    // subjects, the provider uses the colliders, and the service uses the listener and the
    // provider. Reordering them would hand out references to members not yet built.
    platform::reactive::Subject<view::EntityColliderEvent> viewAdded;
    platform::reactive::Subject<view::EntityColliderEvent> viewRemoved;
    view::EntityColliderService colliders{viewAdded.AsObservable(), viewRemoved.AsObservable()};
    view::InputEntityProvider provider{*cameraService, field, colliders};
    view::InputEventsListener listener{nullptr};
    view::InputEventsService service{listener, provider};
    std::vector<std::string> scrolled;
    std::vector<std::string> entity;
};

TEST_F(InputPickingTest, TheTopMostColliderIsPickedAndADraggableOneIsPreferred) {
    // A coin's view stands in front of a tobrin's on the same ray.
    auto tobrin = Place<Worker>({4, 6});
    auto coin = Place<Coin>({4, 6});
    ShowView(tobrin);
    ShowView(coin, 2.0f);
    const Vector2 finger = ScreenOfCell({4, 6});

    EXPECT_EQ(provider.GetEntityByScreenPos<Entity>(finger), coin) << "the nearest hit";
    // The second type outranks distance: the search passes over the nearer coin for the draggable
    // tobrin behind it.
    EXPECT_EQ((provider.GetEntityByScreenPosWithPriority<Entity, IDraggableEntity>(finger)), tobrin);
    EXPECT_EQ((provider.GetEntityByScreenPosWithPriority<IClickableEntity, IClickableEntity>(finger)), coin);
    EXPECT_EQ((provider.GetEntityByScreenPosWithPriority<IDraggableEntity, IDraggableEntity>(finger)),
              tobrin);
}

TEST_F(InputPickingTest, WithoutAHitTheCellUnderTheFingerAnswersAndADecorationIsNeverHit) {
    auto wall = Place<Decoration>({2, 6});
    ShowView(wall);
    auto tobrin = Place<Worker>({6, 6});
    ShowView(tobrin);

    // The wall's collider counts for nothing; its cell still holds it.
    EXPECT_EQ(provider.GetEntityByScreenPos<Entity>(ScreenOfCell({2, 6})), wall);
    // The cell lookup respects the requested type too: the wall is in the cell but is not
    // draggable.
    EXPECT_EQ(provider.GetEntityByScreenPos<IDraggableEntity>(ScreenOfCell({2, 6})), nullptr);
    EXPECT_EQ(provider.GetEntityByScreenPos<Entity>(ScreenOfCell({3, 6})), nullptr) << "an empty cell";

    // A removed view drops its collider; the cell under the finger still answers.
    viewRemoved.OnNext({tobrin, nullptr});
    EXPECT_EQ(colliders.GetEntityByCollider(nullptr), nullptr);
    // With the tobrin gone from the field as well, only a leftover collider could still name it,
    // so the null below shows that the removal took effect.
    field.RemoveFromField(tobrin, 0);
    EXPECT_EQ(provider.GetEntityByScreenPos<Entity>(ScreenOfCell({6, 6})), nullptr);
}

TEST_F(InputPickingTest, APointOffTheLevelPlaneMissesCleanlyAndTheGestureScrolls) {
    auto tobrin = Place<Worker>({4, 6});
    // The point is taken while the camera still faces the level, because projecting after the turn
    // would give another one. No view is shown, so only the cell lookup could find the tobrin.
    const Vector2 finger = ScreenOfCell({4, 6});
    rig->SetRotation(-30.0f);  // the camera looks away from the level
    EXPECT_EQ(provider.GetEntityByScreenPos<Entity>(finger), nullptr);
    EXPECT_EQ((provider.GetEntityByScreenPosWithPriority<Entity, IDraggableEntity>(finger)), nullptr);

    Gesture(finger, true);
    EXPECT_EQ(service.DraggableEntity(), nullptr);
    // The press is heard by both hubs; what follows goes to the scroll hub, because the press
    // found no entity.
    EXPECT_EQ(scrolled, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
    EXPECT_EQ(entity, (std::vector<std::string>{"down"}));
}

TEST_F(InputPickingTest, EachGestureGoesToTheHubItsPressDecides) {
    auto tobrin = Place<Worker>({4, 6});
    auto gate = Place<Gate>({6, 6});
    struct Case {
        const char* what;
        common::Int2 cell;
        bool moves;
        std::vector<std::string> scrolled;
        std::vector<std::string> entity;
    };
    // No views are shown in this test, so each press is resolved by its cell.
    const std::vector<Case> cases = {
        // A tobrin is dragged and never scrolls; lifted without moving its release still goes to
        // the entity hub.
        {"drag a tobrin", {4, 6}, true, {"down"}, {"down", "begin", "drag", "up", "end"}},
        {"tap a tobrin", {4, 6}, false, {"down"}, {"down", "up"}},
        // A gate that the finger moves on scrolls, and its release taps nothing.
        {"move on a gate", {6, 6}, true, {"down", "begin", "drag", "up", "end"}, {"down"}},
        {"tap a gate", {6, 6}, false, {"down"}, {"down", "up"}},
        {"drag an empty cell", {5, 8}, true, {"down", "begin", "drag", "up", "end"}, {"down"}},
    };
    for (const Case& c : cases) {
        scrolled.clear();
        entity.clear();
        Gesture(ScreenOfCell(c.cell), c.moves);
        EXPECT_EQ(scrolled, c.scrolled) << c.what;
        EXPECT_EQ(entity, c.entity) << c.what;
    }
}

TEST_F(InputPickingTest, ADragOnTheFieldScrollsTheMine) {
    // The scroll listens to the service's scroll hub, as in the game scene.
    view::CameraScroll fieldScroll(service.ScrollEvents(), *cameraService, *cameraRect, &clock);
    // The fixture's own scroll and controller are stopped so that they do not move the same camera
    // as the pair built here.
    scroll->Dispose();
    controller->Dispose();
    view::CameraController fieldController(field, *cameraService, fieldScroll, entityStateChanged,
                                           *cameraRect, banner, isFirstLoad.AsReadOnly(),
                                           service.ScrollEvents());
    fieldController.Initialize();
    fieldScroll.Initialize();
    fieldScroll.SetVerticalNormalizedOffset(0.5f);
    const float start = cameraService->Target().y;

    auto& source = listener.Events();
    source.OnPointerDown(Pointer(kCentre));
    source.OnInitializePotentialDrag(Pointer(kCentre));
    source.OnBeginDrag(Pointer(kCentre));
    source.OnDrag(Pointer(kCentre + Vector2{0.0f, 400.0f}));
    // The frame announces the new offset, and the camera follows it.
    clock.Step(kFrame);
    fieldScroll.Tick();
    // More than a whole unit is asked for, so a slight drift of the target would not pass.
    EXPECT_LT(cameraService->Target().y, start - 1.0f) << "dragging up shows the level further down";
    source.OnEndDrag(Pointer(kCentre + Vector2{0.0f, 400.0f}));
    fieldScroll.Dispose();
    fieldController.Dispose();
}

}  // namespace
}  // namespace tobrins::field::testing
