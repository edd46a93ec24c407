/*
 * Follows items from the spawner to the collector in a running scene. The fragment index decides
 * when the spawner fills the vault's container, batch by batch, and the items freeze there once
 * settled. A collector reports each item that enters its mouth and publishes its index when it is
 * full. The fixture hands that index to the level's Objects, which open the next vault and set its
 * items free. Tests set the fragment index, push items by velocity and run frames until the result
 * shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "DriveTestSupport.h"
#include "config/VudovoravCollectorConfig.h"
#include "config/VudovoravVaultConfig.h"
#include "platform/log/ScopedLogCapture.h"
#include "vudovorav/VudovoravCollectorFragment.h"
#include "vudovorav/VudovoravLevel.h"
#include "vudovorav/VudovoravResourceCollider.h"
#include "vudovorav/VudovoravResourcesSpawner.h"
#include "vudovorav/VudovoravVaultFragment.h"

namespace tobrins::vudovorav {
namespace {

using config::VudovoravCollectorResourceType;
using platform::engine::GameObject;
using platform::engine::Vector3;
using platform::physics::Body;
using platform::physics::BodyType;

// Changes only the offset, so the shape keeps its other defaults and, unlike the mouth, is not
// marked as a sensor.
platform::physics::ShapeOptions At(const Vector3& offset) {
    platform::physics::ShapeOptions options;
    options.offset = offset;
    return options;
}

// A collector whose mouth is a sensor box at (0, 5), a vault at (5, 5) whose one container is
// filled with rubies, and the level's objects wiring the collector to the vault.
class VudovoravCollectionTest : public testing::DriveTest {
protected:
    VudovoravCollectionTest() {
        GameObject& collectorObject = Scene().CreateGameObject("Collector");
        // Kept off until the mouth, the parts and the config are in place, like the vault further
        // down.
        collectorObject.SetActive(false);
        collectorObject.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
        GameObject& mouth = collectorObject.CreateChild("Mouth");
        platform::physics::ShapeOptions sensor;
        // Items pass through the mouth and are reported; a solid box would stop them at its edge.
        sensor.sensor = true;
        mouth.AddComponent<Body>(BodyType::Static).AddBox({0.5f, 0.5f, 0.0f}, sensor);
        collider = &mouth.AddComponent<VudovoravResourceCollider>();
        collector = &collectorObject.AddComponent<VudovoravCollectorFragment>();
        // The second part is left null, so the tests read the count from Progress().
        collector->SetParts(*collider, nullptr);
        config::VudovoravCollectorConfig collectorConfig;
        collectorConfig.Coins = 3;
        // The last argument is the collector's index, the value that Filled publishes and the
        // tests find in the filled list.
        collector->SetConfig(collectorConfig, global, 1);
        collectorObject.SetActive(true);

        GameObject& vaultObject = Scene().CreateGameObject("Vault");
        vaultObject.SetActive(false);
        vaultObject.GetTransform().SetPosition({5.0f, 5.0f, 0.0f});
        GameObject& container = vaultObject.CreateChild("Container 1");
        spawner = &container.AddComponent<VudovoravResourcesSpawner>();
        // Templates and area must be known before the spawner starts, which happens only when a
        // test sets the fragment index.
        spawner->SetTemplates(templates);
        spawner->SetSpawnArea(Vector3::Zero(), {1.0f, 1.0f, 0.0f});
        // The container's walls.
        auto& walls = container.CreateChild("Walls").AddComponent<Body>(BodyType::Static);
        walls.AddBox({0.6f, 0.05f, 0.0f}, At({0.0f, -0.65f, 0.0f}));
        walls.AddBox({0.6f, 0.05f, 0.0f}, At({0.0f, 0.65f, 0.0f}));
        walls.AddBox({0.05f, 0.6f, 0.0f}, At({-0.65f, 0.0f, 0.0f}));
        walls.AddBox({0.05f, 0.6f, 0.0f}, At({0.65f, 0.0f, 0.0f}));
        vault = &vaultObject.AddComponent<VudovoravVaultFragment>();
        vault->SetParts({spawner}, nullptr, nullptr);
        config::VudovoravVaultConfig vaultConfig;
        vaultConfig.Size = 1;
        vaultConfig.Resources[VudovoravCollectorResourceType::Rubies] = 12;
        // The spawner gets its rubies through the vault: nothing in this constructor configures it
        // directly. The index 0 is where the vault stands along the drive.
        vault->SetConfig(vaultConfig, 0);
        vaultObject.SetActive(true);

        // The level's objects hold plain pointers; the scene owns the components. The spawner is
        // listed by itself as well, so that fragment changes reach it.
        objects.Vaults.push_back(vault);
        objects.Spawners.push_back(spawner);
        // Stands between the collector and the vault as the level would. The index is recorded
        // first, so the list shows it even if opening the vault fails.
        collector->Filled().Subscribe([this](std::int32_t index) {
            filled.push_back(index);
            objects.OnCollectorFilled(index);
        });
        collector->Collected().Subscribe(
            [this](VudovoravCollectorResourceType kind) { collected.push_back(kind); });
        // Gives the components a first frame before a test acts on them.
        RunFrames(1);
    }

    // The spawner goes with its container when the vault opens: read its items before that.
    std::vector<VudovoravResourceItem*> VaultItems() const { return Alive(spawner->Resources()); }

    // Leaves out references whose item is gone. The pointers returned are good only until more
    // frames destroy something, so tests ask again instead of keeping them.
    static std::vector<VudovoravResourceItem*> Alive(const std::vector<ResourceItemRef>& refs) {
        std::vector<VudovoravResourceItem*> items;
        for (const ResourceItemRef& ref : refs) {
            if (VudovoravResourceItem* item = ref.Get()) {
                items.push_back(item);
            }
        }
        return items;
    }

    config::VudovoravGlobalConfig global;
    VudovoravResourceCollider* collider = nullptr;
    VudovoravCollectorFragment* collector = nullptr;
    VudovoravResourcesSpawner* spawner = nullptr;
    VudovoravVaultFragment* vault = nullptr;
    VudovoravLevel::Objects objects;
    std::vector<std::int32_t> filled;
    std::vector<VudovoravCollectorResourceType> collected;
};

TEST_F(VudovoravCollectionTest, CoinsPushedIntoACollectorFillItAndOpenTheFirstVault) {
    // Index 2 is already past the vault at 0, so its spawner is due.
    objects.SetVudovoravFragmentIndex(2);
    // Items come in batches of five, so the twelve arrive as 5, 5 and 2 and need several frames.
    ASSERT_TRUE(RunUntil([&] { return VaultItems().size() == 12u; }, 200));
    // Frozen and out of the magnet's reach until the vault opens. Settled items freeze batch by
    // batch, and all of them two seconds after the last.
    ASSERT_TRUE(
        RunUntil([&] { return VaultItems().front()->RigidBody()->Type() == BodyType::Kinematic; }, 30));
    // The last ruby belongs to the unfinished batch of two, so it still moves when the first batch
    // is frozen.
    EXPECT_EQ(VaultItems().back()->RigidBody()->Type(), BodyType::Dynamic);
    // The wait is 125 frames, half a second more than the two seconds after which the rest freeze.
    ASSERT_TRUE(RunUntil(
        [&] {
            const std::vector<VudovoravResourceItem*> items = VaultItems();
            return std::all_of(items.begin(), items.end(), [](VudovoravResourceItem* item) {
                return item->RigidBody()->Type() == BodyType::Kinematic;
            });
        },
        static_cast<int>(2.5 / FrameSeconds)));
    for (VudovoravResourceItem* item : VaultItems()) {
        EXPECT_FALSE(item->IsMagnetic());
    }

    // Has to be a copy: the list inside the spawner goes away with the container when the vault
    // opens.
    const std::vector<ResourceItemRef> vaultItems = spawner->Resources();

    // A ruby and four coins roll toward the mouth, one behind the other.
    std::vector<VudovoravResourceItem*> rolling{
        &Item(VudovoravCollectorResourceType::Rubies, {-3.0f, 5.0f, 0.0f})};
    for (int coin = 0; coin < 4; ++coin) {
        // Coins start at -3.5, -4.0, -4.5 and -5.0. At a speed of 4 the gap of 0.5 puts 0.125
        // seconds, about six frames, between them, so they go in one at a time and in a known
        // order.
        rolling.push_back(&Item(VudovoravCollectorResourceType::Coins, {-3.5f - 0.5f * coin, 5.0f, 0.0f}));
    }
    for (VudovoravResourceItem* item : rolling) {
        // With the template's damping the items would slow down and might stop short of the mouth.
        item->RigidBody()->SetLinearDamping(0.0f);
        item->RigidBody()->SetVelocity({4.0f, 0.0f, 0.0f});
    }
    ASSERT_TRUE(RunUntil([&] { return !filled.empty(); }, 200));
    // Leaves 0.4 seconds for the fourth coin, only 0.125 behind the third, to arrive and be
    // counted if the mouth were still open.
    RunFrames(20);

    EXPECT_EQ(filled, std::vector<std::int32_t>{1});
    // The ruby is reported as collected although this collector asks only for coins.
    EXPECT_EQ(collected, (std::vector<VudovoravCollectorResourceType>{
                             VudovoravCollectorResourceType::Rubies, VudovoravCollectorResourceType::Coins,
                             VudovoravCollectorResourceType::Coins, VudovoravCollectorResourceType::Coins}));
    // Only the wanted kind counts toward the goal: three coins, without the ruby.
    EXPECT_EQ(collector->Progress().Collected(), 3);
    // The mouth closed behind the third coin: the fourth stays in play.
    EXPECT_FALSE(collider->Owner().ActiveSelf());
    EXPECT_TRUE(rolling.back()->IsValid());
    // At most two coin sounds start within two seconds.
    EXPECT_EQ(audio.Count(common::SoundType::VudovoravCoinsEffect), 2u);

    // An opened vault leaves the list, so the next full collector would open the one after it.
    EXPECT_TRUE(vault->IsUnlocked());
    EXPECT_TRUE(objects.Vaults.empty());
    // Its containers are gone with the spawner in them.
    EXPECT_THROW(vault->Spawner(), std::invalid_argument);
    RunFrames(1);
    const std::vector<VudovoravResourceItem*> freed = Alive(vaultItems);
    // All twelve outlive the container they were spawned in, and the loop below finds them movable
    // and magnetic again.
    ASSERT_EQ(freed.size(), 12u);
    for (VudovoravResourceItem* item : freed) {
        EXPECT_EQ(item->RigidBody()->Type(), BodyType::Dynamic);
        EXPECT_TRUE(item->IsMagnetic());
    }

    // The collected items vanish a second after they went in.
    std::vector<ResourceItemRef> rollingRefs;
    // The bare pointers must still be good here. The ruby went in about 0.38 seconds before the
    // third coin and 21 frames, 0.42 seconds, have passed since, so about 0.8 of its last second
    // is gone.
    for (VudovoravResourceItem* item : rolling) {
        rollingRefs.emplace_back(*item);
    }
    RunFrames(60);
    // The first four are the ruby and the three counted coins; number 4 is the coin that found the
    // mouth shut.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rollingRefs[i].Get(), nullptr) << i;
    }
    ASSERT_NE(rollingRefs[4].Get(), nullptr);
    EXPECT_TRUE(rollingRefs[4].Get()->IsValid());
}

TEST_F(VudovoravCollectionTest, ACollectorThatFillsWithNoVaultLeftOpensNothingAndSaysSo) {
    // Opens the fixture's only vault, so the next call finds the list empty.
    objects.OnCollectorFilled(1);
    EXPECT_TRUE(vault->IsUnlocked());
    // Starts after the first opening, so the message can only come from the second.
    platform::log::ScopedLogCapture capture;
    objects.OnCollectorFilled(2);
    EXPECT_TRUE(
        capture.Contains("Collector 2 filled with no vault left to open", platform::log::LogLevel::Error));
}

TEST_F(VudovoravCollectionTest, AVaultOpenedWhileStillFillingStopsAfterTheBatchAndItsItemsStayFree) {
    objects.SetVudovoravFragmentIndex(0);
    ASSERT_TRUE(RunUntil([&] { return VaultItems().size() >= 5u; }, 50));
    const std::vector<ResourceItemRef> spawned = spawner->Resources();
    // Comes before another frame can run, while only the first batch exists and seven rubies are
    // still due.
    objects.OnCollectorFilled(1);
    RunFrames(60);

    const std::vector<VudovoravResourceItem*> items = Alive(spawned);
    // The references were taken before the opening, so this shows both that the first batch was
    // five and that all of it survived.
    EXPECT_EQ(items.size(), 5u);
    for (VudovoravResourceItem* item : items) {
        EXPECT_EQ(item->RigidBody()->Type(), BodyType::Dynamic);
        EXPECT_TRUE(item->IsMagnetic());
    }
}

TEST_F(VudovoravCollectionTest, ASpawnerFarAheadWaitsForTheVudovoravAndSpawnsOnce) {
    config::VudovoravVaultConfig vaultConfig;
    vaultConfig.Resources[VudovoravCollectorResourceType::Dust] = 3;
    // Replaces the twelve rubies at index 0 with three dust items at index 7. Index 3 is four
    // fragments away and too far, index 4 is three away and near enough.
    spawner->SetConfig(vaultConfig, 7);
    objects.SetVudovoravFragmentIndex(3);
    EXPECT_FALSE(spawner->HasStarted());
    objects.SetVudovoravFragmentIndex(4);
    EXPECT_TRUE(spawner->HasStarted());
    RunFrames(5);
    ASSERT_EQ(spawner->Resources().size(), 3u);

    // Driving on and coming back to a fragment that already triggered the spawner must not fill it
    // again.
    objects.SetVudovoravFragmentIndex(5);
    objects.SetVudovoravFragmentIndex(4);
    RunFrames(5);
    EXPECT_EQ(spawner->Resources().size(), 3u);
}

TEST_F(VudovoravCollectionTest, AnItemRollingIntoAShutCollectorIsNotCollected) {
    // Only the component is switched off; the mouth's object stays active, so the coin still
    // passes through the sensor.
    collider->SetEnabled(false);
    VudovoravResourceItem& coin = Item(VudovoravCollectorResourceType::Coins, {-1.0f, 5.0f, 0.0f});
    coin.RigidBody()->SetLinearDamping(0.0f);
    coin.RigidBody()->SetVelocity({4.0f, 0.0f, 0.0f});
    // Thirty frames at speed 4 cover about 2.4, from -1.0 to about 1.4, which is beyond the mouth.
    RunFrames(30);

    EXPECT_TRUE(collected.empty());
    EXPECT_TRUE(coin.IsValid());
    EXPECT_GT(coin.Position().x, 1.0f);
}

TEST_F(VudovoravCollectionTest, AnItemFrozenWhileItStillMovesStaysWhereItWasFrozen) {
    VudovoravResourceItem& ruby = Item(VudovoravCollectorResourceType::Rubies, {-5.0f, 0.0f, 0.0f});
    ruby.RigidBody()->SetVelocity({1.0f, 0.5f, 0.0f});
    // Spin is given as well as speed, so freezing has to stop a body that moves in both ways.
    ruby.RigidBody()->SetAngularVelocity(90.0f);
    RunFrames(3);
    ruby.SetKinematic(true);
    // One frame lets the change take effect before the position to compare with is read.
    RunFrames(1);
    const Vector3 frozen = ruby.Position();
    RunFrames(50);

    EXPECT_NEAR(ruby.Position().x, frozen.x, 1e-4f);
    EXPECT_NEAR(ruby.Position().y, frozen.y, 1e-4f);
    EXPECT_EQ(ruby.Velocity(), Vector3::Zero());
}

TEST_F(VudovoravCollectionTest, ASpawnerWithoutUsableTemplatesSaysSoAndSpawnsNothing) {
    config::VudovoravHeapConfig heap;
    heap.Resources[VudovoravCollectorResourceType::Coins] = 3;
    // Has a body but no resource item, so it can be copied yet is useless as an item.
    GameObject& bare = Template("Bare");
    bare.AddComponent<Body>(BodyType::Dynamic).AddCircle(0.1f);
    VudovoravItemTemplates broken;
    broken.Default = &bare;
    struct Case {
        const char* name;
        const VudovoravItemTemplates* templates;
        const char* log;
    };
    for (const Case& c : {Case{"no templates", nullptr, "has no item templates"},
                          Case{"a template without an item", &broken, "has no resource item"}}) {
        SCOPED_TRACE(c.name);
        GameObject& object = Scene().CreateGameObject("Heap");
        auto& heapSpawner = object.AddComponent<VudovoravResourcesSpawner>();
        // The first case never calls SetTemplates, so the spawner is tested as it was constructed.
        if (c.templates != nullptr) {
            heapSpawner.SetTemplates(*c.templates);
        }
        heapSpawner.SetConfig(heap, 0);
        platform::log::ScopedLogCapture capture;
        // The index equals the spawner's own, so spawning is due and only the templates can be the
        // reason that nothing appears.
        heapSpawner.SpawnResourcesIfRequired(0);
        RunFrames(2);
        EXPECT_TRUE(heapSpawner.Resources().empty());
        EXPECT_TRUE(capture.Contains(c.log, platform::log::LogLevel::Error));
    }
}

}  // namespace
}  // namespace tobrins::vudovorav
