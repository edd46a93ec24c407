/*
 * Names the rewarded unit's states for text output; a number outside 0 to 4 falls past the switch
 * and reads Unknown.
 */
#include "ads/AdsState.h"

namespace tobrins::ads {

std::string_view ToString(AdsState state) {
    switch (state) {
        case AdsState::Idle:
            return "Idle";
        case AdsState::InProgress:
            return "InProgress";
        case AdsState::Succeeded:
            return "Succeeded";
        case AdsState::Failed:
            return "Failed";
        case AdsState::Canceled:
            return "Canceled";
    }
    return "Unknown";
}

}  // namespace tobrins::ads
