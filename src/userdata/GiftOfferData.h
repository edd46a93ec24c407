#pragma once

#include <cstdint>
#include <string>

namespace tobrins::userdata {

// A gift as an offer button shows it: which gift, and until when its timer runs. The HUD builds its
// own view of an offer from this.
struct GiftOfferData {
    std::string Id;
    // Unix seconds; 0 while the gift waits to be issued.
    std::int64_t EndPromotionTimestamp = 0;
};

}  // namespace tobrins::userdata
