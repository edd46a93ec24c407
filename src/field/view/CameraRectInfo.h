#pragma once

#include "platform/ui/Rect.h"

namespace tobrins::field {
class WorldSizeProvider;
}

namespace tobrins::field::view {

class CameraService;

// The part of the level, in level units, that the camera may show: the world's width, from the
// bottom edge less what the bottom screen inset hides up to a margin above the world's top.
class CameraRectInfo {
public:
    // Level units shown above the world's top.
    static constexpr float kMainTopMargin = 7.0f;
    static constexpr float kAdventureTopMargin = 2.6f;

    CameraRectInfo(const WorldSizeProvider& worldSizeProvider, const CameraService& cameraService)
        : worldSizeProvider_(worldSizeProvider), cameraService_(cameraService) {}

    bool IsAdventure() const { return isAdventure_; }
    void SetIsAdventure(bool isAdventure) { isAdventure_ = isAdventure; }

    // Computed afresh at each read: the world and the safe area may have changed.
    platform::ui::Rect CameraRect() const;

private:
    const WorldSizeProvider& worldSizeProvider_;
    const CameraService& cameraService_;
    bool isAdventure_ = false;
};

}  // namespace tobrins::field::view
