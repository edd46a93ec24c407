/*
 * Maps the position of a level's list in the shared table to a strike sound.
 */
#include "field/view/WorkerWeaponSoundResolver.h"

#include <array>

namespace tobrins::field::view {

common::SoundType WorkerWeaponSoundResolver::Answer(std::size_t index) const {
    using common::SoundType;
    // Ordered like the level lists, so reordering either changes the sounds: level 16 stands in
    // list 3 and gets WorkerSound_9.
    static constexpr std::array<SoundType, ListCount> sounds{
        SoundType::WorkerSound_1, SoundType::WorkerSound_4, SoundType::WorkerSound_2,
        SoundType::WorkerSound_9, SoundType::WorkerSound_3, SoundType::WorkerSound_4,
        SoundType::WorkerSound_4, SoundType::WorkerSound_5, SoundType::WorkerSound_5,
        SoundType::WorkerSound_8};
    return index < sounds.size() ? sounds[index] : Fallback();
}

}  // namespace tobrins::field::view
