#pragma once

namespace tobrins::vudovorav {
struct VudovoravScene;
}

namespace tobrins::vudovorav::view {

// The drive's pictures on the scene's templates, seen from above: the track's floor and walls, the
// vudovorav, each kind of item, the collectors' and the station's mouths and the vaults with their
// red glow. Each picture is an "Art" child of the part it shows, scaled to the part's size, so the
// bodies and sensors stay as the templates made them. The camera is brought close enough for the
// track to fill most of a phone's width.
void DressVudovoravScene(const VudovoravScene& scene);

}  // namespace tobrins::vudovorav::view
