#pragma once

namespace tobrins::platform::engine {
class Scene;
}
namespace tobrins::platform::physics {
class PhysicsWorld;
}
namespace tobrins::platform::world {
class Camera;
class FollowCamera;
}  // namespace tobrins::platform::world

namespace tobrins::vudovorav {

class VudovoravLevelBuilder;

// What the drive's scene needs before a level is built in it.
struct VudovoravScene {
    platform::physics::PhysicsWorld* World = nullptr;
    platform::world::Camera* Camera = nullptr;
    platform::world::FollowCamera* FollowCamera = nullptr;
    VudovoravLevelBuilder* Builder = nullptr;
};

// Sets the drive's scene up in code: the physics world (the scene's own when it has one), the
// camera over the track with its follow camera, and the level builder with the fragment and item
// templates. The templates carry the bodies, sensors and parts the game needs, and no pictures:
// whoever dresses the scene adds its sprites to the named objects.
//
// The track is 2.5 wide around x 4.5. Every track fragment has side walls ("Walls"); the start a
// back wall and the finish a front wall. The vudovorav's moving object is "Models" (a 0.5 by 0.8
// body with a magnet reach of 1.5, heading along +y). A heap spreads its items over 2 by 2; a
// collector takes what enters its "Mouth" (1.2 across, at the fragment's middle); a vault holds
// containers "Container 1" to "Container 3" (0.75 wide per size, with walls) behind a "Trigger"
// strip across the track, its glow drawn on the renderers the dresser hands to its VaultEffect; the
// upgrade station's "Mouth" and settling "Listener" sit at the right of the track, mirrored to the
// left.
VudovoravScene CreateVudovoravScene(platform::engine::Scene& scene);

}  // namespace tobrins::vudovorav
