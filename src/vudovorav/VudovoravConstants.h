#pragma once

#include "platform/engine/Vector3.h"

namespace tobrins::vudovorav {

// The track is a row of equal fragments along the world's y axis, seen from above.
struct VudovoravConstants {
    // The length of one fragment along the track.
    static constexpr float FragmentSizeZ = 2.5f;
    // Where fragment 0 stands.
    static constexpr platform::engine::Vector3 FragmentOffset{4.5f, 1.25f, 0.0f};
    static constexpr platform::engine::Vector3 FragmentSize{2.5f, 2.5f, 0.0f};
};

}  // namespace tobrins::vudovorav
