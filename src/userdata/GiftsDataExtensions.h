#pragma once

#include <string>

#include "userdata/GiftsData.h"

namespace tobrins::userdata {

struct GiftsDataExtensions {
    // True when there is no gift of that id; otherwise only when the stored gift is neither running
    // nor waiting to be taken and may be activated again.
    static bool CanCreateNewGift(const GiftsData& gifts, const std::string& giftId);
};

}  // namespace tobrins::userdata
