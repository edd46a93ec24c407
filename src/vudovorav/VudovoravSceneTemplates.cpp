/*
 * Builds the drive's scene objects in code: a physics world, a camera, and a level builder whose
 * holder object also carries the inactive templates. CreateVudovoravScene is the entry point; it
 * calls one function for each template and stores the results in the builder's fields. The helpers
 * for shapes, mouths and bars are shared, so that the collector and the upgrade station are put
 * together the same way. Parts are wired with pointers and references as they are made, which is
 * why a component is created before the one that is handed it.
 */
#include "vudovorav/VudovoravSceneTemplates.h"

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/VehicleController.h"
#include "platform/world/Camera.h"
#include "platform/world/FollowCamera.h"
#include "vudovorav/UpgradeCollisionsListener.h"
#include "vudovorav/VaultEffect.h"
#include "vudovorav/VudovoravAudioSwitcher.h"
#include "vudovorav/VudovoravCollectorFragment.h"
#include "vudovorav/VudovoravCollisionsListener.h"
#include "vudovorav/VudovoravConstants.h"
#include "vudovorav/VudovoravEffects.h"
#include "vudovorav/VudovoravHeapFragment.h"
#include "vudovorav/VudovoravHitTrigger.h"
#include "vudovorav/VudovoravLevelBuilder.h"
#include "vudovorav/VudovoravMagnetBoost.h"
#include "vudovorav/VudovoravMainFragment.h"
#include "vudovorav/VudovoravProgressBar.h"
#include "vudovorav/VudovoravResourceCollider.h"
#include "vudovorav/VudovoravResourceItem.h"
#include "vudovorav/VudovoravResourcesSpawner.h"
#include "vudovorav/VudovoravSpeedBoost.h"
#include "vudovorav/VudovoravUpgradeFragment.h"
#include "vudovorav/VudovoravVaultFragment.h"
#include "vudovorav/VudovoravViewSwitcher.h"

namespace tobrins::vudovorav {

namespace {

using platform::engine::GameObject;
using platform::engine::Vector3;
using platform::physics::Body;
using platform::physics::BodyType;
using platform::physics::ShapeOptions;

// Half the side of a square track fragment; it serves as the half extent along the track as well
// as across it.
constexpr float Half = VudovoravConstants::FragmentSizeZ / 2.0f;
// Boxes are given by half extents, so a wall is 0.1 thick.
constexpr float WallHalf = 0.05f;
// Used both for the sensor circle and for the reach told to the magnet boost, which have to agree.
constexpr float MagnetReach = 1.5f;

ShapeOptions At(const Vector3& offset) {
    ShapeOptions options;
    options.offset = offset;
    return options;
}

// A sensor reports what overlaps it without pushing it away, so items and the vudovorav can pass
// through.
ShapeOptions Sensor() {
    ShapeOptions options;
    options.sensor = true;
    return options;
}

GameObject& Template(GameObject& holder, const std::string& name) {
    GameObject& object = holder.CreateChild(name);
    // Inactive, so the template itself takes no part in the drive; a copy has to be activated, as
    // the resources spawner does with its items.
    object.SetActive(false);
    return object;
}

// A piece of the track: its side walls, and a wall across its back or front when asked.
GameObject& Track(GameObject& holder, const std::string& name, bool backWall, bool frontWall) {
    GameObject& root = Template(holder, name);
    root.AddComponent<VudovoravLevelFragment>();
    auto& walls = root.CreateChild("Walls").AddComponent<Body>(BodyType::Static);
    // The side walls are centred on the fragment's edges, so each reaches 0.05 into the lane.
    walls.AddBox({WallHalf, Half, 0.0f}, At({-Half, 0.0f, 0.0f}));
    walls.AddBox({WallHalf, Half, 0.0f}, At({Half, 0.0f, 0.0f}));
    if (backWall) {
        walls.AddBox({Half, WallHalf, 0.0f}, At({0.0f, -Half, 0.0f}));
    }
    if (frontWall) {
        walls.AddBox({Half, WallHalf, 0.0f}, At({0.0f, Half, 0.0f}));
    }
    return root;
}

GameObject& VudovoravTemplate(GameObject& holder) {
    GameObject& root = Template(holder, "Vudovorav");
    auto& fragment = root.AddComponent<VudovoravMainFragment>();
    GameObject& models = root.CreateChild("Models");
    auto& body = models.AddComponent<Body>(BodyType::Dynamic);
    body.AddBox({0.25f, 0.4f, 0.0f});
    // The number returned identifies this circle among the body's shapes; the magnet boost gets it
    // below together with the body, so that it can tell the reach from the solid box.
    const int reach = body.AddCircle(MagnetReach, Sensor());
    auto& vehicle = models.AddComponent<platform::physics::VehicleController>();
    models.AddComponent<VudovoravCollisionsListener>();
    auto& effects = models.AddComponent<VudovoravEffects>();
    auto& speed = models.AddComponent<VudovoravSpeedBoost>();
    speed.SetParts(&vehicle, &effects);
    auto& magnet = models.AddComponent<VudovoravMagnetBoost>();
    magnet.SetReach(body, reach, MagnetReach);
    auto& views = models.AddComponent<VudovoravViewSwitcher>();
    views.SetParts(models, nullptr, &vehicle);
    models.AddComponent<VudovoravAudioSwitcher>().SetParts(vehicle, views);
    // The fragment sits on the root but is wired last, because the parts it is given are made on
    // the child in between.
    fragment.SetParts({&views, &vehicle, &speed, &magnet, &effects});
    return root;
}

GameObject& HeapTemplate(GameObject& holder, const VudovoravItemTemplates& items) {
    GameObject& root = Template(holder, "Heap");
    auto& spawner = root.CreateChild("Spawner").AddComponent<VudovoravResourcesSpawner>();
    // The spawner keeps a pointer to the templates and looks an item up only when it spawns, so
    // this has to be the builder's own Items and not a temporary copy.
    spawner.SetTemplates(items);
    spawner.SetSpawnArea(Vector3::Zero(), {2.0f, 2.0f, 0.0f});
    root.AddComponent<VudovoravHeapFragment>().SetSpawner(spawner);
    return root;
}

// A mouth that takes what is pushed into it, with posts on both sides.
VudovoravResourceCollider& Mouth(GameObject& root, const Vector3& at, float halfWidth) {
    GameObject& mouth = root.CreateChild("Mouth");
    mouth.GetTransform().localPosition = at;
    mouth.AddComponent<Body>(BodyType::Static).AddBox({halfWidth, 0.3f, 0.0f}, Sensor());
    auto& posts = root.CreateChild("Posts").AddComponent<Body>(BodyType::Static);
    // Each post is centred one wall half beyond the opening, so its inner face meets the sensor's
    // edge. For the collector, with a half width of 0.6, the right post covers 0.6 to 0.7. The
    // posts' object stays at the root's origin, so the mouth's position is added to the offsets.
    posts.AddBox({WallHalf, 0.3f, 0.0f}, At(at + Vector3{-halfWidth - WallHalf, 0.0f, 0.0f}));
    posts.AddBox({WallHalf, 0.3f, 0.0f}, At(at + Vector3{halfWidth + WallHalf, 0.0f, 0.0f}));
    return mouth.AddComponent<VudovoravResourceCollider>();
}

// The bar on a mouth, which the coins pushed in vanish into.
VudovoravProgressBar& BarOn(GameObject& root, const Vector3& mouthAt) {
    GameObject& bar = root.CreateChild("Bar");
    bar.GetTransform().localPosition = mouthAt;
    return bar.AddComponent<VudovoravProgressBar>();
}

GameObject& CollectorTemplate(GameObject& holder) {
    GameObject& root = Template(holder, "Collector");
    VudovoravResourceCollider& collider = Mouth(root, Vector3::Zero(), 0.6f);
    auto& bar = BarOn(root, Vector3::Zero());
    root.AddComponent<VudovoravCollectorFragment>().SetParts(collider, &bar);
    return root;
}

GameObject& VaultTemplate(GameObject& holder, const VudovoravItemTemplates& items) {
    GameObject& root = Template(holder, "Vault");
    std::vector<VudovoravResourcesSpawner*> containers;
    // The three containers share the root's origin and overlap. They are handed over in order of
    // size, so size 1 is at index 0.
    for (int size = 1; size <= 3; ++size) {
        GameObject& container = root.CreateChild("Container " + std::to_string(size));
        // Size 1 is 0.75 wide inside and size 3 is 2.25.
        const float halfWidth = 0.375f * static_cast<float>(size);
        auto& spawner = container.AddComponent<VudovoravResourcesSpawner>();
        spawner.SetTemplates(items);
        // The area runs from -0.2 to 0.8 along the track. The end walls, centred at -0.25 and 0.85
        // and 0.05 thick to each side, have their inner faces exactly there, so moving one means
        // moving the other.
        spawner.SetSpawnArea({0.0f, 0.3f, 0.0f}, {2.0f * halfWidth, 1.0f, 0.0f});
        auto& walls = container.CreateChild("Walls").AddComponent<Body>(BodyType::Static);
        walls.AddBox({halfWidth + WallHalf, WallHalf, 0.0f}, At({0.0f, -0.25f, 0.0f}));
        walls.AddBox({halfWidth + WallHalf, WallHalf, 0.0f}, At({0.0f, 0.85f, 0.0f}));
        // A half height of 0.55 around 0.3 takes the side walls from -0.25 to 0.85, the centre
        // lines of the end walls, which leaves no gap at the corners.
        walls.AddBox({WallHalf, 0.55f, 0.0f}, At({-halfWidth - WallHalf, 0.3f, 0.0f}));
        walls.AddBox({WallHalf, 0.55f, 0.0f}, At({halfWidth + WallHalf, 0.3f, 0.0f}));
        containers.push_back(&spawner);
    }
    GameObject& trigger = root.CreateChild("Trigger");
    // The strip covers -0.7 to -0.3 and ends where the outer face of the container's near wall
    // begins, so a vudovorav coming up the track touches the trigger before the wall.
    trigger.GetTransform().localPosition = {0.0f, -0.5f, 0.0f};
    trigger.AddComponent<Body>(BodyType::Static).AddBox({Half, 0.2f, 0.0f}, Sensor());
    auto& hit = trigger.AddComponent<VudovoravHitTrigger>();
    auto& effect = root.AddComponent<VaultEffect>();
    root.AddComponent<VudovoravVaultFragment>().SetParts(containers, &hit, &effect);
    return root;
}

GameObject& UpgradeTemplate(GameObject& holder) {
    GameObject& root = Template(holder, "Upgrade");
    // With a half width of 0.35 the opening runs from 0.35 to 1.05, leaving the left part of the
    // track free to drive past.
    const Vector3 mouthAt{0.7f, 0.0f, 0.0f};
    VudovoravResourceCollider& collider = Mouth(root, mouthAt, 0.35f);
    GameObject& listenerObject = root.CreateChild("Listener");
    listenerObject.GetTransform().localPosition = mouthAt;
    // The same size and place as the mouth, but on a body of its own, so the listener gets its
    // contacts apart from the collider's.
    listenerObject.AddComponent<Body>(BodyType::Static).AddBox({0.35f, 0.3f, 0.0f}, Sensor());
    auto& listener = listenerObject.AddComponent<UpgradeCollisionsListener>();
    // The station's middle, in the listener's own space.
    listener.SetMiddlePosition(-mouthAt.x);
    auto& bar = BarOn(root, mouthAt);
    root.AddComponent<VudovoravUpgradeFragment>().SetParts(collider, &bar, &listener);
    return root;
}

GameObject& ItemTemplate(GameObject& holder) {
    GameObject& item = Template(holder, "Item");
    auto& body = item.AddComponent<Body>(BodyType::Dynamic);
    body.AddCircle(0.1f);
    // Damping slows a pushed item down by itself. In a vault it also helps the items drop below
    // the speed at which the spawner freezes them.
    body.SetLinearDamping(2.0f);
    body.SetAngularDamping(2.0f);
    item.AddComponent<VudovoravResourceItem>();
    return item;
}

}  // namespace

VudovoravScene CreateVudovoravScene(platform::engine::Scene& scene) {
    VudovoravScene made;
    // A world already in the scene is reused, so that the bodies do not end up split between two
    // worlds.
    made.World = platform::physics::PhysicsWorld::FindIn(scene);
    if (made.World == nullptr) {
        made.World = &scene.CreateGameObject("Physics").AddComponent<platform::physics::PhysicsWorld>();
    }
    GameObject& cameraObject = scene.CreateGameObject("VudovoravCamera");
    // Ten units back along z from the track's offset, so the camera looks at the track from a
    // distance.
    cameraObject.GetTransform().SetPosition(VudovoravConstants::FragmentOffset + Vector3{0.0f, 0.0f, -10.0f});
    made.Camera = &cameraObject.AddComponent<platform::world::Camera>();
    made.FollowCamera = &cameraObject.AddComponent<platform::world::FollowCamera>();

    GameObject& holder = scene.CreateGameObject("LevelBuilder");
    made.Builder = &holder.AddComponent<VudovoravLevelBuilder>();
    // A reference to the builder itself: the heap and vault spawners below keep the address of its
    // Items, so the builder has to outlive them.
    VudovoravLevelBuilder& builder = *made.Builder;
    builder.Items.Default = &ItemTemplate(holder);
    // The two flags ask for a back wall and a front wall: the start is closed behind, the finish
    // ahead, and the empty piece is open at both ends.
    builder.LevelStart = &Track(holder, "LevelStart", true, false);
    builder.EmptySpace = &Track(holder, "EmptySpace", false, false);
    builder.LevelFinish = &Track(holder, "LevelFinish", false, true);
    builder.Vudovorav = &VudovoravTemplate(holder);
    builder.Heap = &HeapTemplate(holder, builder.Items);
    builder.Collector = &CollectorTemplate(holder);
    builder.Vault = &VaultTemplate(holder, builder.Items);
    builder.Upgrade = &UpgradeTemplate(holder);
    return made;
}

}  // namespace tobrins::vudovorav
