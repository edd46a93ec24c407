#pragma once

#include <cstdint>

namespace tobrins::adventure {

// Told which compass threshold of the bonus panel the player tapped.
class IBonusRewardClickHandler {
public:
    virtual ~IBonusRewardClickHandler() = default;

    virtual void OnBonusRewardClicked(std::int32_t threshold) = 0;

protected:
    IBonusRewardClickHandler() = default;
    IBonusRewardClickHandler(const IBonusRewardClickHandler&) = default;
    IBonusRewardClickHandler& operator=(const IBonusRewardClickHandler&) = default;
};

}  // namespace tobrins::adventure
