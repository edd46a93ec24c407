/*
 * Works out the rectangle the camera may show from the world's size, the current mode's top margin
 * and the bottom inset.
 */
#include "field/view/CameraRectInfo.h"

#include "common/Constants.h"
#include "field/WorldSizeProvider.h"
#include "field/view/CameraServiceExtensions.h"

namespace tobrins::field::view {

platform::ui::Rect CameraRectInfo::CameraRect() const {
    const common::Float2 world = worldSizeProvider_.Size();
    const float topMargin =
        (isAdventure_ ? kAdventureTopMargin : kMainTopMargin) * common::Constants::Cell::LevelSize.y;
    const float inset = CameraServiceExtensions::GetSafeAreaToLevelSpaceProjectionLength(cameraService_);
    // The negative lower edge gives the view room below the world.
    return platform::ui::Rect::MinMax(0.0f, -inset, world.x, world.y + topMargin);
}

}  // namespace tobrins::field::view
