#pragma once

namespace tobrins::meta::cones {

// The cones' popups: the rewards of the cones progress.
//
// Declared here with what the HUD calls; the cones come with their own feature. Until then the
// rewards popup does not open.
class ConesUiService {
public:
    ConesUiService() = default;
    ConesUiService(const ConesUiService&) = delete;
    ConesUiService& operator=(const ConesUiService&) = delete;
    virtual ~ConesUiService() = default;

    virtual void ShowRewardsPopup() {}
};

}  // namespace tobrins::meta::cones
