/*
 * Drives whole pointer drags through GameDriver and checks which ones reach a listener in the
 * world. The fixture builds a camera, two tiles and a FieldDragListener in the active scene, and
 * the listener subscribes to the router's three drag streams. Each event it receives becomes one
 * line in a journal that the fixture owns, so a test reads the journal to see order, positions and
 * picked objects at once. The other tests cover drags that the UI takes or the driver refuses,
 * where the journal has to stay empty.
 */
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Vector3.h"
#include "platform/input/InputRouter.h"
#include "platform/testing/DriverAssertions.h"
#include "platform/testing/GameDriver.h"
#include "platform/testing/SampleViewFixture.h"
#include "platform/ui/PointerEventData.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/Physics.h"

namespace tobrins::platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Journal = std::vector<std::string>;

// Listens to the world's drags as field input does: picks the collider under the pointer with
// the camera's ray and notes what it got.
class FieldDragListener : public engine::Behaviour {
public:
    // Keeps references only, so the driver, the camera and the journal must outlive the listener's
    // last event.
    FieldDragListener(GameDriver& driver, const world::Camera& camera, Journal& journal)
        : driver_(driver), camera_(camera), journal_(journal) {}

protected:
    // The handlers capture this, so each subscription is handed to the component with AddTo and
    // must not outlive it.
    void Awake() override {
        // Picks at pressPosition, not at the current position: in a one-step drag the pointer may
        // already be over the other tile, yet the drag belongs to the tile that was pressed.
        driver_.Router()
            .BeginDragStream()
            .Subscribe(
                [this](const ui::PointerEventData& e) { Note("BeginDrag on " + Pick(e.pressPosition)); })
            .AddTo(*this);
        driver_.Router()
            .DragStream()
            .Subscribe(
                [this](const ui::PointerEventData& e) { Note(fmt::format("Drag x={:.0f}", e.position.x)); })
            .AddTo(*this);
        driver_.Router()
            .EndDragStream()
            .Subscribe([this](const ui::PointerEventData& e) { Note("EndDrag on " + Pick(e.position)); })
            .AddTo(*this);
    }

private:
    // Only the first hit counts. A ray that meets no collider gives "nothing", so a miss shows up
    // in the journal as a readable line.
    std::string Pick(ui::Vector2 screenPoint) const {
        const auto hits =
            driver_.Physics().Raycast(camera_.ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f}));
        return hits.empty() ? std::string("nothing") : hits.front().collider->Owner().Name();
    }
    void Note(std::string line) { journal_.push_back(std::move(line)); }

    GameDriver& driver_;
    const world::Camera& camera_;
    Journal& journal_;
};

// A camera looking along +z at two tiles on the field, and a listener for world drags. The tiles
// lie low on the screen, below the sample view's parts.
class WorldDragTest : public fixtures::SampleViewTest {
protected:
    static constexpr engine::Vector3 kTile{0.0f, -4.0f, 0.0f};
    static constexpr engine::Vector3 kOther{2.0f, -4.0f, 0.0f};

    // The camera has to exist before the listener, which takes a reference to it, and before
    // ScreenOf is called. One frame then runs before the test body starts.
    WorldDragTest() {
        engine::Scene& scene = driver.ActiveScene();
        engine::GameObject& cameraObject = scene.CreateGameObject("Camera");
        cameraObject.GetTransform().localPosition = {0.0f, 0.0f, -10.0f};
        camera = &cameraObject.AddComponent<world::Camera>();
        AddTile("Tile", kTile);
        AddTile("Other", kOther);
        scene.CreateGameObject("FieldInput").AddComponent<FieldDragListener>(driver, *camera, journal);
        driver.RunFrames(1);
    }

    void AddTile(const std::string& name, const engine::Vector3& position) {
        engine::GameObject& tile = driver.ActiveScene().CreateGameObject(name);
        tile.GetTransform().localPosition = position;
        tile.AddComponent<world::BoxCollider>(engine::Vector3::Zero(), engine::Vector3{1.0f, 1.0f, 0.0f});
    }

    // Goes through the same camera that Pick uses for its ray, so a tile's centre projected here
    // is picked as that tile again.
    ui::Vector2 ScreenOf(const engine::Vector3& world) const {
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // Points to the component added in the constructor; the fixture does not delete it.
    world::Camera* camera = nullptr;
    Journal journal;
};

TEST_F(WorldDragTest, DragReachesTheColliderListenerThroughTheRouter) {
    const ui::Vector2 from = ScreenOf(kTile);
    const ui::Vector2 to = ScreenOf(kOther);
    // A portrait screen of 1920 pixels shows 10 units: the tiles are 384 pixels apart.
    ASSERT_FLOAT_EQ(to.x - from.x, 384.0f);

    // Four steps split 384 pixels into moves of 96. From x=540, the middle of the screen, that
    // gives 636, 732, 828 and 924; the starting point itself gets no Drag line.
    EXPECT_TRUE(Succeeded(driver.Drag(from, to, 4)));
    EXPECT_THAT(journal, ElementsAre("BeginDrag on Tile", "Drag x=636", "Drag x=732", "Drag x=828",
                                     "Drag x=924", "EndDrag on Other"));
    EXPECT_FALSE(driver.Pointer().IsDown());
}

TEST_F(WorldDragTest, DragStartingOnTheUiStaysThere) {
    const ui::Vector2 from = driver.ScreenPointOf("SampleView/OkButton").Value();
    const ActionResult result = driver.Drag(from, ScreenOf(kTile), 3);
    EXPECT_FALSE(result.ok);
    // The message names the label, the button's child under the pointer, rather than the button
    // whose path was asked for.
    EXPECT_THAT(result.message, HasSubstr("the UI took it ('SampleView/OkButton/Label'"));
    EXPECT_TRUE(journal.empty());
    // Leaving the button before the release is no click.
    EXPECT_EQ(view->Clicks(), 0);
}

TEST_F(WorldDragTest, RefusedDragsReachNoListener) {
    const ui::Vector2 from = ScreenOf(kTile);
    const ui::Vector2 to = ScreenOf(kOther);
    {
        // The block lasts as long as the handle, so the inner scope must end before the zero-step
        // drag; otherwise that one would be refused for the block and not for its step count.
        const input::InputBlocker::Handle block = driver.Blocker().Block();
        const ActionResult blocked = driver.Drag(from, to, 2);
        EXPECT_FALSE(blocked.ok);
        EXPECT_THAT(blocked.message, HasSubstr("input is blocked"));
    }
    const ActionResult noSteps = driver.Drag(from, to, 0);
    EXPECT_FALSE(noSteps.ok);
    EXPECT_THAT(noSteps.message, HasSubstr("at least one"));
    EXPECT_TRUE(journal.empty());

    // Neither left a gesture open: the next drag goes through whole.
    EXPECT_TRUE(Succeeded(driver.Drag(from, to, 1)));
    // A single step jumps straight to the end point, hence one Drag line at 540 + 384 = 924.
    EXPECT_THAT(journal, ElementsAre("BeginDrag on Tile", "Drag x=924", "EndDrag on Other"));
}

}  // namespace
}  // namespace tobrins::platform::testing
