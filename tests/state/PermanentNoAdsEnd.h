#pragma once

#include <cstdint>

namespace tobrins::state::test_support {

// 1 January 2040, 00:00 UTC: what the global records make of any positive no-ads end.
inline constexpr std::int64_t kPermanentNoAdsEndUtc = 2'208'988'800;

}  // namespace tobrins::state::test_support
