#pragma once

namespace tobrins::platform::reactive {

// The value of a stream that only says "it happened".
struct Unit {
    friend constexpr bool operator==(const Unit&, const Unit&) = default;
};

}  // namespace tobrins::platform::reactive
