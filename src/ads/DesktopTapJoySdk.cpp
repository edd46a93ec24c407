#include "ads/DesktopTapJoySdk.h"

namespace tobrins::ads {

void DesktopTapJoySdk::Initialize() {
    notice_.Report("Initialize");
}

void DesktopTapJoySdk::TryShowPlacement() {
    notice_.Report("TryShowPlacement");
    // The caller waits for this answer to let the player go on.
    showed_.OnNext(TapJoyResultData{false, 0, placementName_});
}

void DesktopTapJoySdk::UpdatePlacement(const std::string& placementName) {
    placementName_ = placementName;
}

}  // namespace tobrins::ads
