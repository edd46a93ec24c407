/*
 * Builds whole levels in a test scene, drives them frame by frame and reads back what happened.
 * Build turns a list of part configs into Objects, which hands the tests the vudovorav, spawners,
 * collectors, vaults and station. From there a test teleports a body or drops in a resource item,
 * runs frames so that physics and updates see it, and checks events, sounds and component state.
 * Subscriptions come before the frames whose events they gather. Two tests go through
 * VudovoravLevel itself, from Build through StartDriving to Dispose, and the last one checks which
 * exception a failed build throws.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "DriveTestSupport.h"
#include "config/VudovoravConfig.h"
#include "config/VudovoravObjectConfig.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/physics/VehicleController.h"
#include "platform/world/Camera.h"
#include "platform/world/FollowCamera.h"
#include "vudovorav/UpgradeCollisionsListener.h"
#include "vudovorav/VaultEffect.h"
#include "vudovorav/VudovoravAudioSwitcher.h"
#include "vudovorav/VudovoravCollectorFragment.h"
#include "vudovorav/VudovoravCollisionsListener.h"
#include "vudovorav/VudovoravEffects.h"
#include "vudovorav/VudovoravHeapFragment.h"
#include "vudovorav/VudovoravHitTrigger.h"
#include "vudovorav/VudovoravLevel.h"
#include "vudovorav/VudovoravLevelBuilder.h"
#include "vudovorav/VudovoravLevelRules.h"
#include "vudovorav/VudovoravMagnetBoost.h"
#include "vudovorav/VudovoravMainFragment.h"
#include "vudovorav/VudovoravProgressBar.h"
#include "vudovorav/VudovoravResourceCollider.h"
#include "vudovorav/VudovoravResourcesSpawner.h"
#include "vudovorav/VudovoravSceneTemplates.h"
#include "vudovorav/VudovoravSpeedBoost.h"
#include "vudovorav/VudovoravTrack.h"
#include "vudovorav/VudovoravUpgradeFragment.h"
#include "vudovorav/VudovoravVaultFragment.h"
#include "vudovorav/VudovoravViewSwitcher.h"

namespace tobrins::vudovorav {
namespace {

using config::VudovoravCollectorResourceType;
using config::VudovoravObjectConfig;
using platform::engine::GameObject;
using platform::engine::Vector3;
using platform::physics::Body;
using platform::physics::BodyType;
using platform::physics::ShapeOptions;

// Shape options for a trigger volume. The trap in the drive test uses them, so that a coin inside
// its box raises OnTriggerEnter.
ShapeOptions Sensor() {
    ShapeOptions options;
    options.sensor = true;
    return options;
}

// The drive's scene as the game sets it up, with its fragment templates.
class VudovoravLevelTest : public testing::DriveTest {
protected:
    // Tests step and query the fixture's world, so the scene has to be set up on that same one.
    // The builder and camera are plain pointers into this scene and last no longer than their
    // objects.
    VudovoravLevelTest() {
        const VudovoravScene made = CreateVudovoravScene(Scene());
        EXPECT_EQ(made.World, world);
        builder = made.Builder;
        camera = made.FollowCamera;
    }

    // The vudovorav, a heap of 20 coins and a speed booster, a collector of 3, a vault of size 2
    // (its length and its container) with 6 rubies, and the upgrade station: sizes 1, 2, 1, 2, 1.
    static std::vector<VudovoravObjectConfig> Level() {
        // Each part starts where the sizes before it end: at fragments 0, 1, 3, 4 and 6, seven
        // fragments in all. Tests rely on these places, and the failure cases reach the vault as
        // level[3] and the station as level[4].
        std::vector<VudovoravObjectConfig> level(5);
        level[0].Empty.emplace().Size = 1;
        auto& heap = level[1].Heap.emplace();
        heap.Size = 2;
        heap.Resources[VudovoravCollectorResourceType::Coins] = 20;
        heap.Resources[VudovoravCollectorResourceType::SpeedBoost] = 1;
        level[2].Collector.emplace().Coins = 3;
        auto& vault = level[3].Vault.emplace();
        vault.Size = 2;
        vault.Resources[VudovoravCollectorResourceType::Rubies] = 6;
        level[4].Upgrade.emplace().UpgradeCoins = {5, 10};
        return level;
    }

    // Calls CreateLevelObjects directly and hands its result to the test. The VudovoravLevel here
    // is a temporary, gone when the call returns, so the objects have to work without it. The
    // global config is taken as it stands, so a test that needs other values sets them before
    // calling.
    std::unique_ptr<VudovoravLevel::Objects> Build(const std::vector<VudovoravObjectConfig>& level) {
        return VudovoravLevel(*scenes).CreateLevelObjects(config::VudovoravObjectSequence(level), global);
    }

    VudovoravLevelBuilder* builder = nullptr;
    platform::world::FollowCamera* camera = nullptr;
    config::VudovoravGlobalConfig global;
};

TEST_F(VudovoravLevelTest, ALevelIsBuiltAlongTheTrackWithItsPartsWiredAndTheNearHeapSettled) {
    const std::vector<VudovoravObjectConfig> level = Level();
    // The build steps the world itself to settle the near heap, so the count is taken before it
    // and compared below.
    const std::int64_t stepsBefore = world->StepCount();
    const auto objects = Build(level);

    ASSERT_EQ(objects->Decorations.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(objects->Decorations[i]->GetTransform().Position(), FragmentPosition(static_cast<int>(i)))
            << i;
        // The view reaches two fragments ahead: from fragment 0 the decorations 0, 1 and 2 are
        // shown, and 3 to 6 are hidden.
        EXPECT_EQ(objects->Decorations[i]->ActiveSelf(), i <= 2) << i;
    }
    ASSERT_NE(objects->VudovoravView, nullptr);
    EXPECT_EQ(objects->VudovoravView->GetTransform().Position(), FragmentPosition(0));
    ASSERT_EQ(objects->Collectors.size(), 1u);
    EXPECT_EQ(objects->Collectors[0]->Index(), 1);
    // The start's 1 and the heap's 2 put the collector at fragment 3. It takes one fragment
    // itself, so the vault follows at 4 and, being 2 long, leaves the station at 6.
    EXPECT_EQ(objects->Collectors[0]->GetTransform().Position(), FragmentPosition(3));
    ASSERT_EQ(objects->Vaults.size(), 1u);
    EXPECT_EQ(objects->Vaults[0]->GetTransform().Position(), FragmentPosition(4));
    ASSERT_NE(objects->VudovoravUpgrade, nullptr);
    EXPECT_EQ(objects->VudovoravUpgrade->GetTransform().Position(), FragmentPosition(6));

    // The heap at fragment 1 spawned and settled while the level was built; the vault at 4 waits.
    ASSERT_EQ(objects->Spawners.size(), 2u);
    EXPECT_TRUE(objects->Spawners[0]->HasStarted());
    // The heap's 20 coins and its 1 speed booster.
    EXPECT_EQ(objects->Spawners[0]->Resources().size(), 21u);
    EXPECT_FALSE(objects->Spawners[1]->HasStarted());
    // The vault's spawner stands in the common list as well, so driving on can wake it in the same
    // way as a heap's.
    EXPECT_EQ(&objects->Vaults[0]->Spawner(), objects->Spawners[1]);
    EXPECT_GE(world->StepCount() - stepsBefore, VudovoravLevel::SettleSteps);
    // Automatic stepping has to be on after the build, because the other tests count on RunFrames
    // alone to move the bodies.
    EXPECT_TRUE(world->AutoSimulation());
    // The station takes coins once the level stands.
    EXPECT_FALSE(objects->VudovoravUpgrade->Owner().FindChild("Listener")->ActiveSelf());
    // Listener and mouth have changed places by now: a station that has not been through a build
    // has the listener on and the mouth off, as the settling test further down shows.
    EXPECT_TRUE(objects->VudovoravUpgrade->Owner().FindChild("Mouth")->ActiveSelf());

    // The camera follows the vudovorav and draws again.
    EXPECT_EQ(objects->VudovoravCameraController, camera);
    EXPECT_EQ(objects->VudovoravCamera, camera->Owner().GetComponent<platform::world::Camera>());
    EXPECT_EQ(camera->Target(), objects->VudovoravView->Views()->ModelsRoot());
    EXPECT_FALSE(camera->BlackScreen());

    // Only the vault's second container is there.
    GameObject& vault = objects->Vaults[0]->Owner();
    EXPECT_FALSE(vault.FindChild("Container 1")->ActiveSelf());
    EXPECT_TRUE(vault.FindChild("Container 2")->ActiveSelf());
    EXPECT_FALSE(vault.FindChild("Container 3")->ActiveSelf());
    // As many containers as the level rules allow vault sizes.
    EXPECT_NE(vault.FindChild("Container " + std::to_string(VaultContainerCount)), nullptr);
    EXPECT_EQ(vault.FindChild("Container " + std::to_string(VaultContainerCount + 1)), nullptr);
}

TEST_F(VudovoravLevelTest, DrivingOnWakesTheVaultAndMovesTheShownDecorations) {
    const std::vector<VudovoravObjectConfig> level = Level();
    const auto objects = Build(level);
    std::vector<std::int32_t> changes;
    // The first frame already reports fragment 0, so a subscription made after RunFrames would
    // miss it.
    objects->VudovoravView->VudovoravFragmentChanged().Subscribe(
        [&](std::int32_t f) { changes.push_back(f); });
    RunFrames(2);
    EXPECT_EQ(objects->VudovoravView->FragmentIndex(), 0);
    // The first look shows as the drive starts.
    EXPECT_EQ(objects->VudovoravView->Views()->Index(), 1);

    Body& body = *objects->VudovoravView->Views()->ModelsRoot()->GetComponent<Body>();
    // The jump from 0 to 2 passes over fragment 1, so the list of changes holds no 1.
    body.Teleport(FragmentPosition(2));
    RunFrames(2);

    // The first frame reports where the vudovorav starts.
    EXPECT_EQ(changes, (std::vector<std::int32_t>{0, 2}));
    EXPECT_TRUE(objects->Spawners[1]->HasStarted());
    for (std::size_t i = 0; i < objects->Decorations.size(); ++i) {
        // From fragment 2 the view reaches 2 + 2 = 4. The decorations already passed, 0 and 1,
        // stay shown.
        EXPECT_EQ(objects->Decorations[i]->ActiveSelf(), i <= 4) << i;
    }
}

TEST_F(VudovoravLevelTest, BoostersArePickedUpByTouchAndCoinsArePushed) {
    const std::vector<VudovoravObjectConfig> level = Level();
    const auto objects = Build(level);
    std::vector<VudovoravCollectorResourceType> collected;
    objects->ResourceCollected().Subscribe(
        [&](VudovoravCollectorResourceType kind) { collected.push_back(kind); });
    RunFrames(1);
    const Vector3 at = objects->VudovoravView->Views()->ModelsRoot()->GetTransform().Position();

    // Both items start a distance of 1 away and head for the vudovorav at speed 3, so contact
    // takes about a third of a second at most.
    VudovoravResourceItem& booster =
        Item(VudovoravCollectorResourceType::TimeBoost, at + Vector3{0.0f, 1.0f, 0.0f});
    VudovoravResourceItem& coin =
        Item(VudovoravCollectorResourceType::Coins, at + Vector3{0.0f, -1.0f, 0.0f});
    // The booster is destroyed when it is picked up, which would leave the plain reference
    // dangling. The ResourceItemRef can still be asked afterwards and gives null for an item that
    // is gone.
    const ResourceItemRef boosterRef(booster);
    const ResourceItemRef coinRef(coin);
    booster.RigidBody()->SetVelocity({0.0f, -3.0f, 0.0f});
    coin.RigidBody()->SetVelocity({0.0f, 3.0f, 0.0f});
    RunFrames(40);

    // The coin met the same body and raised no event. Coins count when they reach a collector, as
    // the next test shows.
    EXPECT_EQ(collected,
              std::vector<VudovoravCollectorResourceType>{VudovoravCollectorResourceType::TimeBoost});
    EXPECT_EQ(boosterRef.Get(), nullptr);
    ASSERT_NE(coinRef.Get(), nullptr);
    EXPECT_TRUE(coinRef.Get()->IsValid());
}

TEST_F(VudovoravLevelTest, TheVudovoravPushesCoinsIntoACollectorWhichFillsAndOpensTheFirstVault) {
    // The vudovorav, a collector of 3 two fragments on, a vault of 4 rubies, the station.
    std::vector<VudovoravObjectConfig> level(4);
    level[0].Empty.emplace().Size = 2;
    level[1].Collector.emplace().Coins = 3;
    auto& vaultConfig = level[2].Vault.emplace();
    vaultConfig.Size = 1;
    vaultConfig.Resources[VudovoravCollectorResourceType::Rubies] = 4;
    level[3].Upgrade.emplace().UpgradeCoins = {50};
    const auto objects = Build(level);
    std::vector<VudovoravCollectorResourceType> collected;
    std::vector<std::int32_t> filled;
    objects->ResourceCollected().Subscribe(
        [&](VudovoravCollectorResourceType kind) { collected.push_back(kind); });
    objects->CollectorFilled().Subscribe([&](std::int32_t index) { filled.push_back(index); });
    // Taken now because the queue loses the vault when it opens; front() on the emptied queue
    // could not be used for the checks below.
    VudovoravVaultFragment* vault = objects->Vaults.front();
    RunFrames(2);

    // Straight below the collector's mouth, three coins side by side just ahead of the vudovorav.
    const Vector3 mouth = objects->Collectors[0]->Owner().FindChild("Mouth")->GetTransform().Position();
    Body& body = *objects->VudovoravView->Views()->ModelsRoot()->GetComponent<Body>();
    // The coins lie 3.0 - 2.45 = 0.55 ahead of the body, in line with the mouth, so full throttle
    // without steering pushes them straight in.
    body.Teleport({mouth.x, mouth.y - 3.0f, 0.0f}, 0.0f);
    for (const float across : {-0.2f, 0.0f, 0.2f}) {
        Item(VudovoravCollectorResourceType::Coins, {mouth.x + across, mouth.y - 2.45f, 0.0f});
    }
    objects->VudovoravView->UpdateControls(0.0f, 1.0f);

    // Stops as soon as the collector reports itself full, and gives up after 4 simulated seconds.
    // The limit is worked out from FrameSeconds, so it stays 4 seconds if the frame length
    // changes.
    ASSERT_TRUE(RunUntil([&] { return !filled.empty(); }, static_cast<int>(4.0 / FrameSeconds)));
    // The collector asks for 3 coins and exactly three lie in front of it, so all of them have to
    // arrive before it fills.
    EXPECT_EQ(collected,
              std::vector<VudovoravCollectorResourceType>(3, VudovoravCollectorResourceType::Coins));
    EXPECT_EQ(filled, std::vector<std::int32_t>{1});
    // Opening takes the vault out of the queue, while the fragment itself lives on and can still
    // be asked.
    EXPECT_TRUE(vault->IsUnlocked());
    EXPECT_TRUE(objects->Vaults.empty());

    // The opened vault's spawner is gone with its containers; driving on asks only the others.
    RunFrames(2);
    EXPECT_TRUE(objects->Spawners.empty());
    // No expectation follows this: the frames after it only have to run through without reaching
    // for the spawner that was removed.
    objects->SetVudovoravFragmentIndex(3);
    RunFrames(2);
}

TEST_F(VudovoravLevelTest, AMegaCoinInTheStationPaysBothUpgradesAndTheLooksFollow) {
    // Set before Build, which reads the global config. A value of 20 covers the costs of 5 and 10,
    // 15 together, so a single mega coin pays for both upgrades and the look goes from 1 to 3.
    global.MegaCoinValue = 20;
    const std::vector<VudovoravObjectConfig> level = Level();
    const auto objects = Build(level);
    RunFrames(2);
    VudovoravViewSwitcher& views = *objects->VudovoravView->Views();
    ASSERT_EQ(views.Index(), 1);

    GameObject& mouth = *objects->VudovoravUpgrade->Owner().FindChild("Mouth");
    ASSERT_NE(objects->VudovoravUpgrade->Bar(), nullptr);
    GameObject& bar = objects->VudovoravUpgrade->Bar()->Owner();
    EXPECT_TRUE(bar.ActiveSelf());
    Item(VudovoravCollectorResourceType::MegaCoins, mouth.GetTransform().Position());
    RunFrames(3);

    EXPECT_EQ(views.Index(), 3);
    // The vehicle's preset moves with the look, so the way the vudovorav drives and the way it
    // looks stay on the same step.
    EXPECT_EQ(objects->VudovoravView->Vehicle()->PresetIndex(), 3);
    EXPECT_TRUE(objects->VudovoravUpgrade->Progress().IsDone());
    EXPECT_FALSE(mouth.ActiveSelf());
    // Nothing is missing any more: the bar goes with the mouth.
    EXPECT_FALSE(bar.ActiveSelf());
    EXPECT_EQ(audio.Count(common::SoundType::VudovoravUpgrade), 3u);
}

TEST_F(VudovoravLevelTest, ALockedVaultThudsAndGlowsWhileTheVudovoravPressesOnIt) {
    const std::vector<VudovoravObjectConfig> level = Level();
    const auto objects = Build(level);
    RunFrames(2);
    GameObject& vault = objects->Vaults.front()->Owner();
    auto& glow = *vault.GetComponent<VaultEffect>();
    Body& body = *objects->VudovoravView->Views()->ModelsRoot()->GetComponent<Body>();
    const Vector3 start = body.Position();

    // Up against the wall, over the trigger before it.
    body.Teleport(vault.FindChild("Trigger")->GetTransform().Position() + Vector3{0.0f, -0.25f, 0.0f});
    // Ten frames of contact give one thud: it sounds on arrival and is not repeated frame by
    // frame, while the glow stays on.
    RunFrames(10);
    EXPECT_TRUE(glow.IsActive());
    EXPECT_GT(glow.Strength(), 0.5f);
    EXPECT_EQ(audio.Count(common::SoundType::VudovoravVaultWallCollision), 1u);

    body.Teleport(start);
    RunFrames(2);
    // Moving away ends the glow within two frames and adds no second thud.
    EXPECT_FALSE(glow.IsActive());
    EXPECT_EQ(audio.Count(common::SoundType::VudovoravVaultWallCollision), 1u);
}

TEST_F(VudovoravLevelTest, TheEngineSoundLoopsWhileThePlayerDrivesAndRestsWithTheInputs) {
    const std::vector<VudovoravObjectConfig> level = Level();
    const auto objects = Build(level);
    RunFrames(2);
    // Inputs as small as 0.005 on both axes count as rest, so a joystick that trembles near its
    // centre starts no engine sound.
    objects->VudovoravView->UpdateControls(0.005f, 0.005f);
    RunFrames(2);
    EXPECT_TRUE(audio.looped.empty());

    // Steering without throttle is enough to start the engine sound. The list holds one entry
    // after two frames, so the loop is started once and left running.
    objects->VudovoravView->UpdateControls(0.5f, 0.0f);
    RunFrames(2);
    EXPECT_EQ(audio.looped, std::vector<common::SoundType>{common::SoundType::Vudovorav1});
    objects->VudovoravView->UpdateControls(0.0f, 0.0f);
    RunFrames(2);
    EXPECT_EQ(audio.stopped, std::vector<common::SoundType>{common::SoundType::Vudovorav1});
}

TEST_F(VudovoravLevelTest, WhileTheLevelSettlesTheStationPutsWhatFallsInItOutAcrossItsMiddle) {
    // Made straight from the template and not through Build, so the station stays in the state it
    // has while a level settles.
    GameObject& station = *platform::engine::Instantiate(*builder->Upgrade, Scene());
    station.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    station.SetActive(true);
    RunFrames(1);
    ASSERT_TRUE(station.FindChild("Listener")->ActiveSelf());
    ASSERT_FALSE(station.FindChild("Mouth")->ActiveSelf());

    // The listener sits at x 10.7 and the station's middle at 10: an item falling in at 10.8 lands
    // at 9.2.
    VudovoravResourceItem& item = Item(VudovoravCollectorResourceType::Coins, {10.8f, 0.0f, 0.0f});
    RunFrames(2);
    // The item is mirrored about the middle: 2 * 10 - 10.8 = 9.2. It is moved and stays valid,
    // where the mouth would have taken it in.
    EXPECT_NEAR(item.Position().x, 9.2f, 0.05f);
    EXPECT_TRUE(item.IsValid());
}

TEST_F(VudovoravLevelTest, TheDriveSteersBoostsAndSeesTheLevelItBuiltUntilItLetsGo) {
    VudovoravLevel level(*scenes);
    // Nothing is built yet: silent streams, idle operations.
    level.SetControls(1.0f, 1.0f);
    level.AddSpeedBoost(5.0);
    EXPECT_EQ(level.ScreenToGround({3.0f, 4.0f}), (platform::ui::Vector2{3.0f, 4.0f}));

    const std::vector<VudovoravObjectConfig> config = Level();
    level.Build(config::VudovoravObjectSequence(config), global);
    ASSERT_NE(level.Built(), nullptr);
    std::vector<std::string> faults;
    level.Faults().Subscribe([&](const std::string& fault) { faults.push_back(fault); });
    // Kept as a reference because Built() is null after Dispose, yet the steering is read once
    // more at the end. Dispose therefore has to leave this fragment alive in the scene.
    VudovoravMainFragment& vudovorav = *level.Built()->VudovoravView;
    RunFrames(2);

    level.StartDriving();
    EXPECT_EQ(vudovorav.Effects()->Effect(), VudovoravEffectsType::Smoke);
    const VudovoravLevel::Axes axes = level.VehicleAxes();
    EXPECT_NEAR(axes.Forward.y, 1.0f, 1e-5f);
    EXPECT_NEAR(axes.Right.x, 1.0f, 1e-5f);
    level.SetControls(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(vudovorav.Vehicle()->Steering(), 0.25f);
    EXPECT_FLOAT_EQ(vudovorav.Vehicle()->Motor(), 0.5f);
    level.AddSpeedBoost(2.0);
    // The check allows for the time that passes in the next frame: a little less than 3 seconds
    // remain, and anything above 2.5 will do.
    level.AddMagnetBoost(3.0);
    RunFrames(1);
    EXPECT_TRUE(vudovorav.SpeedBoost()->IsActive());
    EXPECT_GT(vudovorav.MagnetBoost()->Remaining(), 2.5f);
    // Takes effect at once, with no frame needed before the check.
    level.StopSpeedBoost();
    EXPECT_FALSE(vudovorav.SpeedBoost()->IsActive());

    // The camera sits over the vudovorav: the middle of the screen is where the vudovorav is.
    const platform::ui::Rect screen = level.Built()->VudovoravCamera->PixelRect();
    const platform::ui::Vector2 middle =
        level.ScreenToGround({screen.x + screen.width / 2.0f, screen.y + screen.height / 2.0f});
    const Vector3 at = vudovorav.Views()->ModelsRoot()->GetTransform().Position();
    EXPECT_NEAR(middle.x, at.x, 0.05f);
    EXPECT_NEAR(middle.y, at.y, 0.05f);

    // A physics handler of the level's world that throws is reported as a fault.
    GameObject& trap = Scene().CreateGameObject("Trap");
    trap.GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
    Body& sensor = trap.AddComponent<Body>(BodyType::Static);
    sensor.AddBox({0.5f, 0.5f, 0.0f}, Sensor());
    // The exception must not escape from RunFrames and end the test. The level has to catch it on
    // the way and pass its text on through Faults.
    sensor.OnTriggerEnter(
        [](const platform::physics::ContactEvent&) { throw std::runtime_error("trap sprung"); });
    Item(VudovoravCollectorResourceType::Coins, {20.0f, 0.0f, 0.0f});
    RunFrames(2);
    // Two frames ran with the coin in the box, but entering happens once, so there is one fault.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults.front().find("trap sprung"), std::string::npos) << faults.front();

    level.Dispose();
    EXPECT_EQ(level.Built(), nullptr);
    // A disposed level ignores input: the steering keeps the 0.25 set earlier and does not become
    // 1.
    level.SetControls(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(vudovorav.Vehicle()->Steering(), 0.25f);
}

TEST_F(VudovoravLevelTest, EveryLevelOfTheDefaultPackIsBuiltAndDrivenWithoutAFault) {
    const std::string path =
        std::string(TOBRINS_SOURCE_DIR) + "/content/configs/1.0/global/VudovoravConfig.json";
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const std::optional<config::VudovoravConfig> pack =
        platform::json::FromJson<config::VudovoravConfig>(text.str());
    ASSERT_TRUE(pack.has_value()) << path;

    for (const auto& [number, entries] : pack->Levels) {
        SCOPED_TRACE(number);
        // Each run in a fresh scene, as the game loads it for every drive.
        scenes->LoadScene("2.Vudovorav");
        // The frame lies between loading and the use of Scene(), which should then be the new
        // scene. The fixture's builder and camera were made for the first scene, so this test uses
        // neither.
        RunFrames(1);
        CreateVudovoravScene(Scene());
        // Starts after the scene is set up and before the level is built, so errors logged by the
        // build count as well. Each level gets its own capture, which ties a failure to the number
        // in the trace.
        platform::log::ScopedLogCapture capture;
        VudovoravLevel level(*scenes);
        level.Build(config::VudovoravObjectSequence(entries), pack->Global);
        std::vector<std::string> faults;
        level.Faults().Subscribe([&](const std::string& fault) { faults.push_back(fault); });
        level.StartDriving();
        // Full ahead, weaving a little, for eight seconds.
        for (int frame = 0; frame < static_cast<int>(8.0 / FrameSeconds); ++frame) {
            // Steers 0.3 in frames 0 to 49, -0.3 in frames 50 to 99 and so on, with full throttle
            // throughout.
            level.SetControls((frame / 50) % 2 == 0 ? 0.3f : -0.3f, 1.0f);
            RunFrames(1);
        }
        // Without this a vudovorav stuck at the start would pass as a drive without faults.
        EXPECT_GT(level.Built()->VudovoravView->FragmentIndex(), 0);
        // The message after << is evaluated only when the check fails, and then there is a first
        // fault to print.
        EXPECT_TRUE(faults.empty()) << faults.front();
        EXPECT_EQ(capture.Count(platform::log::LogLevel::Error), 0u);
        EXPECT_EQ(capture.Count(platform::log::LogLevel::Exception), 0u);
        // Ends the level while the faults list still exists. The subscription writes into that
        // list, and locals are destroyed in reverse order, so the list would go before the level.
        level.Dispose();
    }
}

TEST_F(VudovoravLevelTest, ALevelThatCannotBeBuiltFailsWithItsReason) {
    struct Case {
        const char* name;
        void (*breakIt)(std::vector<VudovoravObjectConfig>&);
    };
    // The indices are those of Level(). Size 4 is one more than the vault's three containers.
    const Case cases[] = {
        {"a vault larger than its containers", [](auto& level) { level[3].Vault->Size = 4; }},
        {"no upgrade station", [](auto& level) { level.pop_back(); }},
        {"an upgrade station without costs", [](auto& level) { level[4].Upgrade->UpgradeCoins.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<VudovoravObjectConfig> level = Level();
        c.breakIt(level);
        // A level that breaks the rules throws invalid_argument, while the missing builder below
        // throws runtime_error, so a caller can tell bad data from a bad scene.
        EXPECT_THROW(Build(level), std::invalid_argument);
    }
    // The level used from here on is sound, so the failure comes from the builder alone. The frame
    // gives the destruction time to take effect, and the builder pointer must not be used after
    // it.
    platform::engine::Destroy(builder->Owner());
    RunFrames(1);
    const std::vector<VudovoravObjectConfig> level = Level();
    EXPECT_THROW(Build(level), std::runtime_error);
}

}  // namespace
}  // namespace tobrins::vudovorav
