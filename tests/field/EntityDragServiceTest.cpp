/*
 * Plays whole drag gestures through the field input and checks where the held entity goes, what is
 * announced and which aids are shown. Pointer events pass from the listener through the input
 * service to the drag service, which moves the entity, raises begin, drag and end, and drives the
 * highlight or a rock's overlay. The fixture writes the three events down as text, and small test
 * views record what they are told. A test places its entities first, then reports the level as
 * loaded to the pathfinding, and after that starts the gesture with Press, Move and Release.
 */
#include "field/view/EntityDragService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/CameraWorld.h"
#include "field/EntityClasses.h"
#include "field/NeighbourInfoService.h"
#include "field/PathfindingInfoService.h"
#include "field/view/EntityColliderService.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/HighlightEffectService.h"
#include "field/view/IAdditionalFillUiProvider.h"
#include "field/view/IEntityUiView.h"
#include "field/view/IHighlightView.h"
#include "field/view/IProgressBarBackgroundPresenter.h"
#include "field/view/IRemainingTimeUiProvider.h"
#include "field/view/InputEntityProvider.h"
#include "field/view/InputEventsListener.h"
#include "field/view/InputEventsService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

namespace tobrins::field::testing {
namespace {

using common::Direction;
using common::Int2;
using platform::ui::Vector2;

// What a highlight was last told. It lives in the fixture and not in the view, so a test can read
// it without a hold on the view that the service owns.
struct DragHighlightState {
    bool active = false;
    Int2 cell{};
    platform::ui::Color color{};
    bool arrow = false;
    Direction direction = Direction::Undefined;
};

// A rock's overlay as the dynamite preview drives it: the bar's fill, and what it was told.
class DragTestFillOverlay final : public view::IEntityUiView,
                                  public view::IAdditionalFillUiProvider,
                                  public view::IRemainingTimeUiProvider,
                                  public view::IProgressBarBackgroundPresenter {
public:
    // Keeps a reference, so the bar, which belongs to a scene object, must outlive the overlay.
    explicit DragTestFillOverlay(platform::ui::Image& bar) : bar_(bar) {}
    bool IsDestroyed() const override { return false; }
    void SetAdditionalFillAmount(float shown, float added) override { preview = {shown, added}; }
    platform::ui::Text* RemainingTimeText(common::VisualState) const override { return nullptr; }
    // The same bar is given for each visual state, so the fill that the drag service reads does
    // not depend on the state it asks for.
    platform::ui::Image* RemainingTimeProgressBar(common::VisualState) const override { return &bar_; }
    void SetIsInMineState(bool) override {}
    void SetIsDynamiteOver(bool isDynamiteOver) override { dynamiteOver = isDynamiteOver; }

    // Starts at a pair that the previews in these tests do not produce. That tells an overlay that
    // was never addressed from one that was reset to zero.
    std::pair<float, float> preview{-1.0f, -1.0f};
    bool dynamiteOver = false;

private:
    platform::ui::Image& bar_;
};

class DragTestHighlight final : public view::IHighlightView {
public:
    explicit DragTestHighlight(DragHighlightState& state) : state_(state) {}
    void SetActive(bool active) override { state_.active = active; }
    void SetPosition(const platform::engine::Vector3& position) override {
        // Turns the world position back into a cell by cutting off the fraction, with z as the
        // cell's y: (2.5, 0, 6.5) becomes {2, 6}. Cutting equals rounding down here because the
        // field has no negative coordinates.
        state_.cell = {static_cast<std::int32_t>(position.x), static_cast<std::int32_t>(position.z)};
    }
    void SetColor(const platform::ui::Color& color) override { state_.color = color; }
    void SetArrowActive(bool active) override { state_.arrow = active; }
    void SetArrowRotation(Direction direction) override { state_.direction = direction; }

private:
    DragHighlightState& state_;
};

// The field input with the drag on a level without views: the picks come from the cells.
class EntityDragServiceTest : public CameraWorld {
protected:
    EntityDragServiceTest() {
        cameraService->SetTarget({5.5f, 6.0f});
        // Started from the services that others rely on to the one that uses them; the destructor
        // goes the other way.
        pathfinding.Initialize();
        input.Initialize();
        drag.Initialize();
        // Makes a handler that writes an event as text, such as "begin 7 (5,6)" for entity 7 on
        // cell {5, 6}. The captured word is a string literal, so the pointer stays valid for as
        // long as the handler does.
        const auto record = [this](const char* what) {
            return [this, what](const std::shared_ptr<Entity>& entity, Int2 cell) {
                events.push_back(std::string(what) + " " + std::to_string(entity->Id()) + " (" +
                                 std::to_string(cell.x) + "," + std::to_string(cell.y) + ")");
            };
        };
        drag.BeginDrag().Add(record("begin"));
        drag.Drag().Add(record("drag"));
        drag.EndDrag().Add(record("end"));
    }
    ~EntityDragServiceTest() override {
        drag.Dispose();
        input.Dispose();
        pathfinding.Dispose();
    }

    template <typename T>
    std::shared_ptr<T> Place(Int2 cell, std::int32_t level = 1) {
        auto entity = std::make_shared<T>();
        entity->SetGridPosition(cell);
        entity->SetCells({cell});
        // Kinds without a level ignore the argument. The branch is dropped at compile time for
        // them, so they need no SetLevel to be placed.
        if constexpr (std::is_base_of_v<LevelEntity, T>) {
            entity->SetLevel(level);
        }
        EXPECT_TRUE(field.AddToField(entity));
        return entity;
    }

    // Builds the text that the recorder in the constructor writes. The two formats must stay the
    // same, or the comparisons fail for no reason in the drag itself.
    std::string Event(const char* what, const Entity& entity, Int2 cell) const {
        return std::string(what) + " " + std::to_string(entity.Id()) + " (" + std::to_string(cell.x) + "," +
               std::to_string(cell.y) + ")";
    }

    // The screen point over a point of the level given in cells.
    Vector2 At(float x, float y) const { return ScreenOf(x, y); }

    // Puts the finger down without starting a drag; that takes a first Move.
    void Press(Vector2 point) {
        auto& source = listener.Events();
        source.OnPointerDown(Pointer(point));
        source.OnInitializePotentialDrag(Pointer(point));
    }
    // The first move of a gesture passes true and begins the drag at the old point before dragging
    // to the new one. Later moves pass false, and their old point then serves the reader alone.
    void Move(Vector2 from, Vector2 to, bool begins) {
        auto& source = listener.Events();
        if (begins) {
            source.OnBeginDrag(Pointer(from));
        }
        source.OnDrag(Pointer(to));
    }
    // The pointer goes up before the drag ends, so the service must cope with the release while
    // the drag is still open.
    void Release(Vector2 point) {
        auto& source = listener.Events();
        source.OnPointerUp(Pointer(point));
        source.OnEndDrag(Pointer(point));
    }

    // From here on the members are in order of dependence: each service takes references to ones
    // declared above it, and drag, which takes most of them, comes last.
    NeighbourInfoService neighbours{field};
    PathfindingInfoService pathfinding{field, neighbours};
    platform::reactive::Subject<view::EntityColliderEvent> viewAdded;
    platform::reactive::Subject<view::EntityColliderEvent> viewRemoved;
    view::EntityColliderService colliders{viewAdded.AsObservable(), viewRemoved.AsObservable()};
    view::InputEntityProvider provider{*cameraService, field, colliders};
    view::InputEventsListener listener{nullptr};
    view::InputEventsService input{listener, provider};
    view::EntityUiViewSpawner overlays;
    // Sized once and not grown, because the highlights hold references into it and a reallocation
    // would leave them dangling. at() throws if a ninth highlight is asked for.
    std::vector<DragHighlightState> highlights = std::vector<DragHighlightState>(8);
    std::size_t madeHighlights = 0;
    view::HighlightEffectService highlightService{[this]() -> std::shared_ptr<view::IHighlightView> {
        return std::make_shared<DragTestHighlight>(highlights.at(madeHighlights++));
    }};
    float dynamiteFill = 0.4f;
    // The last argument gives the fill a dynamite would add to a rock. It reads dynamiteFill at
    // the time of the call, which makes the second number of the expected previews known: 0.4.
    view::EntityDragService drag{input.EntityEvents(),
                                 *cameraService,
                                 field,
                                 overlays,
                                 provider,
                                 pathfinding,
                                 highlightService,
                                 [this](const Dynamite&, const FilledEntity&) { return dynamiteFill; }};
    std::vector<std::string> events;

    // Returns the active highlight or null, and fails the test if two are active at once.
    const DragHighlightState* Shown() const {
        const DragHighlightState* shown = nullptr;
        for (const auto& state : highlights) {
            if (state.active) {
                EXPECT_EQ(shown, nullptr) << "one highlight at a time";
                shown = &state;
            }
        }
        return shown;
    }
};

TEST_F(EntityDragServiceTest, TheDropCellLeansToTheNeighbourOnceTheFingerNearsAnEdge) {
    const auto worker = Place<Worker>({5, 6});
    Place<Rock>({7, 6});
    struct Case {
        const char* name;
        common::Float2 finger;
        Int2 expected;
    };
    // The fraction of the finger's position picks the cell. In the corner case (5.25, 6.1) the
    // finger is 0.25 from the left edge and 0.1 from the lower one, so the lower neighbour {5, 5}
    // wins. Lower means smaller y. The last row gives {1, 6}, a wall cell: this method does not
    // bring the result back onto the field.
    const Case cases[] = {
        {"the centre of its own cell", {5.5f, 6.5f}, {5, 6}},
        {"a fifth from the lower edge", {5.5f, 6.2f}, {5, 5}},
        {"near the upper edge", {5.5f, 6.8f}, {5, 7}},
        {"near the left edge", {5.1f, 6.5f}, {4, 6}},
        {"near the right edge", {5.9f, 6.5f}, {6, 6}},
        {"in a corner the nearer neighbour", {5.25f, 6.1f}, {5, 5}},
        {"over another entity's cell", {7.5f, 6.5f}, {7, 6}},
        {"an empty cell", {3.5f, 9.5f}, {3, 9}},
        {"over the wall ring", {1.5f, 6.5f}, {1, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drag.GetDropCell(*worker, c.finger), c.expected);
    }
}

TEST_F(EntityDragServiceTest, APickedTobrinFollowsTheFingerAndTheGestureIsAnnounced) {
    const auto worker = Place<Worker>({5, 6});
    const auto other = Place<Worker>({5, 9});
    pathfinding.OnLevelLoaded();

    Press(At(5.5f, 6.5f));
    Move(At(5.5f, 6.5f), At(5.5f, 9.5f), true);
    // The point goes from the level to the screen and back, so it is compared with a tolerance.
    EXPECT_NEAR(worker->WorldPosition().x, 5.5f, 1e-3f);
    EXPECT_NEAR(worker->WorldPosition().z, 9.5f, 1e-3f);
    EXPECT_EQ(drag.EnteredEntity(), other);
    Release(At(5.5f, 9.5f));

    // Begin names the entity's own cell, drag and end the cell under the finger. One move gives
    // one drag event, and the release adds none.
    EXPECT_EQ(events,
              (std::vector<std::string>{Event("begin", *worker, {5, 6}), Event("drag", *worker, {5, 9}),
                                        Event("end", *worker, {5, 9})}));
    EXPECT_EQ(drag.HeldEntity(), nullptr);
    EXPECT_EQ(drag.EnteredEntity(), nullptr);
}

TEST_F(EntityDragServiceTest, TheBlueHighlightShowsWhereADropOffTheFieldLands) {
    const auto worker = Place<Worker>({3, 6});
    pathfinding.OnLevelLoaded();

    Press(At(3.5f, 6.5f));
    // x 1.2 lies in column 1, on the wall ring. The highlight is expected in column 2, the nearest
    // field cell of that row, and without an arrow because there is nothing to face.
    Move(At(3.5f, 6.5f), At(1.2f, 6.5f), true);
    const auto* shown = Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->cell, (Int2{2, 6}));
    EXPECT_EQ(shown->color, view::EntityDragService::kHighlightBlue);
    EXPECT_FALSE(shown->arrow);

    // Over an empty cell of the field nothing is highlighted.
    Move(At(1.2f, 6.5f), At(4.5f, 8.5f), false);
    EXPECT_EQ(Shown(), nullptr);
    Release(At(4.5f, 8.5f));
    // The highlight must also be gone after the release, so that none is left behind by a finished
    // gesture.
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(EntityDragServiceTest, OverARockTheGreenHighlightShowsWhereTheTobrinWillStandAndFace) {
    const auto worker = Place<Worker>({3, 6});
    Place<Rock>({6, 6});
    pathfinding.OnLevelLoaded();

    Press(At(3.5f, 6.5f));
    // Over the rock's left part: the tobrin would stand left of it, facing right.
    Move(At(3.5f, 6.5f), At(6.1f, 6.5f), true);
    const auto* shown = Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->cell, (Int2{5, 6}));
    EXPECT_EQ(shown->color, view::EntityDragService::kHighlightGreen);
    EXPECT_TRUE(shown->arrow);
    EXPECT_EQ(shown->direction, Direction::Right);

    // Over its upper part: above it, facing down.
    Move(At(6.1f, 6.5f), At(6.5f, 6.95f), false);
    // Looked up again, because the service is free to show another highlight than before.
    shown = Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->cell, (Int2{6, 7}));
    EXPECT_EQ(shown->direction, Direction::Down);
    Release(At(6.5f, 6.95f));
}

// A dynamite over a rock it can reach previews its blast on the rock's bar, from where the bar's
// fill is now, and marks the bar; leaving takes both away. A rock it cannot reach shows nothing.
TEST_F(EntityDragServiceTest, ADynamiteOverAReachableRockPreviewsItsFillOnTheBar) {
    const auto dynamite = Place<Dynamite>({3, 6});
    const auto rock = Place<Rock>({6, 6});
    // Walled in by rocks of its own, out of reach.
    const auto enclosed = Place<Rock>({8, 11});
    // The four cells that share a side with {8, 11}. Diagonal ones such as {7, 10} stay open, so
    // the rock is out of reach only as long as paths do not run diagonally.
    for (const Int2 cell : {Int2{7, 11}, Int2{9, 11}, Int2{8, 10}, Int2{8, 12}}) {
        Place<Rock>(cell);
    }
    pathfinding.OnLevelLoaded();
    auto& bar = Scene().CreateGameObject("Bar").AddComponent<platform::ui::Image>();
    bar.SetFillAmount(0.25f);
    // Both overlays share one bar, so a difference between them can come only from what the drag
    // service told each.
    auto overlay = std::make_shared<DragTestFillOverlay>(bar);
    auto enclosedOverlay = std::make_shared<DragTestFillOverlay>(bar);
    overlays.Add(rock, overlay);
    overlays.Add(enclosed, enclosedOverlay);

    Press(At(3.5f, 6.5f));
    Move(At(3.5f, 6.5f), At(6.5f, 6.5f), true);
    // First the fill that the bar shows now, then the fill the dynamite would add.
    EXPECT_EQ(overlay->preview, (std::pair<float, float>{0.25f, 0.4f}));
    EXPECT_TRUE(overlay->dynamiteOver);
    // The rock goes on filling under the finger.
    bar.SetFillAmount(0.5f);
    // The finger stays within cell {6, 6}, so this passes only if the preview is renewed on each
    // move and not just when the rock is entered.
    Move(At(6.5f, 6.5f), At(6.4f, 6.6f), false);
    EXPECT_EQ(overlay->preview, (std::pair<float, float>{0.5f, 0.4f}));

    Move(At(6.4f, 6.6f), At(8.5f, 11.5f), false);
    EXPECT_EQ(overlay->preview, (std::pair<float, float>{0.0f, 0.0f}));
    EXPECT_FALSE(overlay->dynamiteOver);
    // Still the starting pair: the rock out of reach was not addressed at all, not even with
    // zeros.
    EXPECT_EQ(enclosedOverlay->preview, (std::pair<float, float>{-1.0f, -1.0f}));
    EXPECT_FALSE(enclosedOverlay->dynamiteOver);
    Release(At(8.5f, 11.5f));
    // The release resets the overlay under the finger even though it had shown no preview, so the
    // pair changes from -1 to 0 here.
    EXPECT_EQ(enclosedOverlay->preview, (std::pair<float, float>{0.0f, 0.0f}));
}

TEST_F(EntityDragServiceTest, AHeldEntityTakenOffTheFieldEndsItsDrag) {
    const auto worker = Place<Worker>({5, 6});
    pathfinding.OnLevelLoaded();

    Press(At(5.5f, 6.5f));
    Move(At(5.5f, 6.5f), At(5.5f, 8.5f), true);
    // Taken off in the middle of the gesture, as when something else removes the entity while the
    // finger is down.
    field.RemoveFromField(worker, 0);
    EXPECT_EQ(drag.HeldEntity(), nullptr);
    // The rest of the gesture has nothing to act on. The list below still ends with the one end
    // event at {5, 8}, raised by the removal, and the worker stays where the finger had brought
    // it.
    Move(At(5.5f, 8.5f), At(6.5f, 8.5f), false);
    Release(At(6.5f, 8.5f));

    EXPECT_EQ(events,
              (std::vector<std::string>{Event("begin", *worker, {5, 6}), Event("drag", *worker, {5, 8}),
                                        Event("end", *worker, {5, 8})}));
    EXPECT_NEAR(worker->WorldPosition().z, 8.5f, 1e-3f);
}

TEST_F(EntityDragServiceTest, AHoveredEntityThatLeavesOrMovesIsNoLongerEntered) {
    Place<Worker>({5, 6});
    const auto hovered = Place<Worker>({5, 9});
    pathfinding.OnLevelLoaded();

    Press(At(5.5f, 6.5f));
    Move(At(5.5f, 6.5f), At(5.5f, 9.5f), true);
    ASSERT_EQ(drag.EnteredEntity(), hovered);
    // The finger does not move here, so the entered entity has to be cleared by the change on the
    // field and not by a pointer event.
    field.MoveTo(hovered, {7, 9});
    EXPECT_EQ(drag.EnteredEntity(), nullptr);

    // Following the entity to its new cell enters it again, which sets up the second case: removal
    // from the field.
    Move(At(5.5f, 9.5f), At(7.5f, 9.5f), false);
    ASSERT_EQ(drag.EnteredEntity(), hovered);
    field.RemoveFromField(hovered, 0);
    EXPECT_EQ(drag.EnteredEntity(), nullptr);
    Release(At(7.5f, 9.5f));
}

TEST_F(EntityDragServiceTest, SwitchingDraggingOffDropsTheHeldEntityWhereItIs) {
    const auto worker = Place<Worker>({5, 6});
    pathfinding.OnLevelLoaded();

    Press(At(5.5f, 6.5f));
    Move(At(5.5f, 6.5f), At(5.5f, 8.5f), true);
    // Switching off in mid-drag ends the drag at the cell under the finger, {5, 8}, and not at {5,
    // 6} where it began.
    drag.SetIsEnabled(false);
    EXPECT_EQ(events.back(), Event("end", *worker, {5, 8}));
    // Cleared so that the check after the next gesture sees that gesture's events alone.
    events.clear();

    // While off, a gesture moves nothing and announces nothing.
    Press(At(5.5f, 8.5f));
    Move(At(5.5f, 8.5f), At(3.5f, 3.5f), true);
    Release(At(3.5f, 3.5f));
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(worker->WorldPosition().z, 8.5f, 1e-3f);
}

TEST_F(EntityDragServiceTest, ATapKeepsTheEntityHeldUntilTheNextTouchDropsItOnItsCell) {
    const auto worker = Place<Worker>({5, 6});
    // No drag will move the worker in this test, so its world position is set by hand to the
    // centre of its cell.
    worker->SetWorldPosition({5.5f, 0.0f, 6.5f});
    pathfinding.OnLevelLoaded();

    Press(At(5.5f, 6.5f));
    // Only the pointer goes up, without the end of a drag that Release would add, because no drag
    // was begun.
    listener.Events().OnPointerUp(Pointer(At(5.5f, 6.5f)));
    EXPECT_EQ(drag.HeldEntity(), worker);
    EXPECT_TRUE(events.empty());

    Press(At(2.5f, 12.5f));
    // The end names the worker's own cell and not the touched {2, 12}. No begin came before it, so
    // a listener to the end event cannot count on having seen one.
    EXPECT_EQ(events, (std::vector<std::string>{Event("end", *worker, {5, 6})}));
    EXPECT_EQ(drag.HeldEntity(), nullptr);
}

}  // namespace
}  // namespace tobrins::field::testing
