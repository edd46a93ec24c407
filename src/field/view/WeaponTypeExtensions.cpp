/*
 * Chooses a worker's tool and tool sound from its level and the look of its A/B test variant. The
 * overloads taking a Worker reduce it to a level and a flag and pass them to the overloads below.
 * Those ask a resolver for the newer looks and index a ten-entry table for the older one.
 */
#include "field/view/WeaponTypeExtensions.h"

#include <algorithm>

#include "config/WorkerModelType.h"
#include "config/WorkersAbTestService.h"
#include "field/Worker.h"
#include "field/view/WorkerWeaponSoundResolver.h"
#include "field/view/WorkerWeaponViewResolver.h"

namespace tobrins::field::view {
namespace {

// Level 1 takes the first entry, and the table repeats every ten levels; level 0 and below
// take the first entry too.
std::size_t CyclicIndex(std::int32_t level) {
    // Level 12 gives 11 % 10 = 1, the second entry. Level 0 gives -1 % 10 = -1, as the remainder
    // keeps the sign in C++, and the clamp lifts it to 0.
    return static_cast<std::size_t>(std::clamp((level - 1) % 10, 0, 9));
}

}  // namespace

// Levels 8 to 10 of each cycle share Tool08, so the older look does not use Tool09 or Tool10.
const std::array<WeaponType, 10> WeaponTypeExtensions::WeaponOrder{
    WeaponType::Tool01, WeaponType::Tool02, WeaponType::Tool03, WeaponType::Tool04, WeaponType::Tool05,
    WeaponType::Tool06, WeaponType::Tool07, WeaponType::Tool08, WeaponType::Tool08, WeaponType::Tool08};

// Runs parallel to WeaponOrder, with the same index for both, so the two must be edited together.
// The sounds do not simply count up: the fifth entry is WorkerSound_9 and the sixth returns to
// WorkerSound_4.
const std::array<common::SoundType, 10> WeaponTypeExtensions::SoundOrder{
    common::SoundType::WorkerSound_1, common::SoundType::WorkerSound_2, common::SoundType::WorkerSound_3,
    common::SoundType::WorkerSound_4, common::SoundType::WorkerSound_9, common::SoundType::WorkerSound_4,
    common::SoundType::WorkerSound_5, common::SoundType::WorkerSound_6, common::SoundType::WorkerSound_6,
    common::SoundType::WorkerSound_6};

bool WeaponTypeExtensions::IsNewVisual(const config::WorkersAbTestService* abTest) {
    if (abTest == nullptr) {
        return false;
    }
    const config::WorkerModelType variant = abTest->GetWorkerType();
    return variant == config::WorkerModelType::Variant2 || variant == config::WorkerModelType::Variant4;
}

WeaponType WeaponTypeExtensions::GetWeapon(const Worker& worker, const config::WorkersAbTestService* abTest) {
    return GetWeapon(worker.Level(), IsNewVisual(abTest));
}

common::SoundType WeaponTypeExtensions::GetSound(const Worker& worker,
                                                 const config::WorkersAbTestService* abTest) {
    return GetSound(worker.Level(), IsNewVisual(abTest));
}

WeaponType WeaponTypeExtensions::GetWeapon(std::int32_t level, bool isNewVisual) {
    // Built on the first call and shared by the later ones.
    static const WorkerWeaponViewResolver resolver;
    return isNewVisual ? resolver.Resolve(level) : WeaponOrder[CyclicIndex(level)];
}

common::SoundType WeaponTypeExtensions::GetSound(std::int32_t level, bool isNewVisual) {
    static const WorkerWeaponSoundResolver resolver;
    return isNewVisual ? resolver.Resolve(level) : SoundOrder[CyclicIndex(level)];
}

}  // namespace tobrins::field::view
