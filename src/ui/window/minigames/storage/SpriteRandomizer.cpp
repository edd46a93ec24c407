/*
 * Picks a crate's picture and its mirroring at random, and can undo the mirroring.
 */
#include "ui/window/minigames/storage/SpriteRandomizer.h"

#include "platform/device/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "ui/common/ImageExtensions.h"

namespace tobrins::ui::window::minigames::storage {

void SpriteRandomizer::Randomize(platform::device::RandomSource& random) {
    if (!sprites_.empty()) {
        const auto count = static_cast<std::int32_t>(sprites_.size());
        chosen_ = sprites_[static_cast<std::size_t>(random.NextInt(0, count))];
        if (auto* image = Owner().GetComponent<platform::ui::Image>()) {
            ui::common::ImageExtensions::SetSpriteByName(*image, chosen_);
        }
    }
    // Drawn even when the list is empty, so a crate without pictures to choose from can still be
    // mirrored.
    const bool mirrored = random.NextFloat01() < 0.5f;
    GetTransform().localScale = {mirrored ? -1.0f : 1.0f, 1.0f, 1.0f};
}

// Only the scale is reset; the chosen picture stays.
void SpriteRandomizer::Stop() {
    GetTransform().localScale = {1.0f, 1.0f, 1.0f};
}

}  // namespace tobrins::ui::window::minigames::storage
