/*
 * Turns a comparison result into readable text.
 */
#include "server/ProfileCompareResult.h"

namespace tobrins::server {

std::string ToString(ProfileCompareResult result) {
    switch (result) {
        case ProfileCompareResult::Equal:
            return "Equal";
        case ProfileCompareResult::TakeRemote:
            return "TakeRemote";
        case ProfileCompareResult::TakeCurrent:
            return "TakeCurrent";
        case ProfileCompareResult::PaymentsNotEqual:
            return "PaymentsNotEqual";
        case ProfileCompareResult::NeedToUpdateGame:
            return "NeedToUpdateGame";
    }
    // Reached only by a value cast from outside the enumeration, such as 7, which gives "7". The
    // switch has no default, so compilers can warn about an unhandled name.
    return std::to_string(static_cast<std::int32_t>(result));
}

}  // namespace tobrins::server
