#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UiAnimation.h"

namespace tobrins::platform::engine {
class GameObject;
}

// What the storage game's views build their clips from: the frames of a sprite sequence by their
// names in the loaded mode's sprites, and the one-at-a-time guard of the skeletal effects.
namespace tobrins::ui::window::minigames::storage::parts {

// The sprites of the names the loaded mode has (those it lacks are left out).
std::vector<platform::assets::Sprite> StorageAnimationFrames(const std::vector<std::string>& names);

// Plays the clip of the object's animation to its end; while one such play still runs on the same
// guard (shared, so a wait never reads a view that is gone), waits (a frame at a time) for it to end instead
// of starting a second. Ends at once when the object has no animation.
platform::task::Task<> PlayOnce(platform::engine::GameObject& object, std::string clip,
                                std::shared_ptr<bool> isPlaying, platform::task::CancellationToken token);

}  // namespace tobrins::ui::window::minigames::storage::parts
