/*
 * Looks up animation frames by name and plays skeletal clips one at a time. PlayOnce relies on a
 * flag shared by the callers: the first one sets it and plays, later ones only wait until it is
 * cleared.
 */
#include "ui/window/minigames/storage/StorageAnimationParts.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "common/ISpriteProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/task/Waits.h"
#include "ui/common/ImageExtensions.h"

namespace tobrins::ui::window::minigames::storage::parts {

std::vector<platform::assets::Sprite> StorageAnimationFrames(const std::vector<std::string>& names) {
    std::vector<platform::assets::Sprite> frames;
    const auto sprites = ui::common::ImageExtensions::CurrentSprites();
    if (sprites == nullptr) {
        return frames;
    }
    for (const std::string& name : names) {
        // Missing names leave no gap, so a frame's index can differ from its name's index.
        if (std::optional<platform::assets::Sprite> sprite = sprites->GetSpriteByKey(name)) {
            frames.push_back(std::move(*sprite));
        }
    }
    return frames;
}

platform::task::Task<> PlayOnce(platform::engine::GameObject& object, std::string clip,
                                std::shared_ptr<bool> isPlaying, platform::task::CancellationToken token) {
    if (*isPlaying) {
        // The check runs on later frames, so it holds the object weakly and shares the flag
        // instead of referring to either.
        const std::weak_ptr<platform::engine::GameObject> owner = object.Weak();
        std::function<bool()> ended = [owner, isPlaying] {
            const auto held = owner.lock();
            return held == nullptr || held->IsDestroyed() || !*isPlaying;
        };
        platform::task::Task<> waiting = platform::task::WaitUntil(std::move(ended), token);
        co_await waiting;
        // The caller's own clip is not played after the wait.
        co_return;
    }
    auto* animation = object.GetComponent<platform::ui::UiAnimation>();
    if (animation == nullptr) {
        co_return;
    }
    *isPlaying = true;
    platform::task::Task<> playing = animation->PlayToEnd(std::move(clip), token);
    // A failed play must clear the flag too, or later calls would wait until the object is gone.
    try {
        co_await playing;
    } catch (...) {
        *isPlaying = false;
        throw;
    }
    *isPlaying = false;
}

}  // namespace tobrins::ui::window::minigames::storage::parts
