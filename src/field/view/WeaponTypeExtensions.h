#pragma once

#include <array>

#include "common/SoundType.h"
#include "field/view/WeaponType.h"

namespace tobrins::config {
class WorkersAbTestService;
}
namespace tobrins::field {
class Worker;
}

namespace tobrins::field::view {

// The tool and tool sound a tobrin's level gives it. The older looks cycle through a short table
// every ten levels; the newer ones follow the level lists of the weapon resolvers.
struct WeaponTypeExtensions {
    static const std::array<WeaponType, 10> WeaponOrder;
    static const std::array<common::SoundType, 10> SoundOrder;

    // The newer looks are Variant2 and Variant4; without a service, the older look.
    static bool IsNewVisual(const config::WorkersAbTestService* abTest);

    static WeaponType GetWeapon(const Worker& worker, const config::WorkersAbTestService* abTest);
    static common::SoundType GetSound(const Worker& worker, const config::WorkersAbTestService* abTest);
    // The same by level and look.
    static WeaponType GetWeapon(std::int32_t level, bool isNewVisual);
    static common::SoundType GetSound(std::int32_t level, bool isNewVisual);
};

}  // namespace tobrins::field::view
