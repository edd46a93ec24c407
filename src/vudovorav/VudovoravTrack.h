#pragma once

#include <cstdint>
#include <vector>

#include "config/VudovoravObjectSequence.h"
#include "platform/engine/Vector3.h"

namespace tobrins::vudovorav {

// The fragments a track is drawn with, first to last.
enum class DecorationKind : std::uint8_t { LevelStart, EmptySpace, LevelFinish };

// What a part of the level config puts on the track.
enum class FragmentKind : std::uint8_t { None, Vudovorav, Heap, Collector, Vault, Upgrade };

// One part of the level config with the fragment it stands on.
struct PlacedFragment {
    FragmentKind Kind = FragmentKind::None;
    std::int32_t FragmentIndex = 0;
    const config::VudovoravEmptyConfig* Config = nullptr;
};

// A part's length in fragments. The config is outside input: a length below 0 or above
// MaxFragmentsPerPart is logged and clamped, so a typo cannot lay a track of a billion fragments.
inline constexpr std::int32_t MaxFragmentsPerPart = 100;
std::int32_t FragmentCount(const config::VudovoravEmptyConfig& part);

// The centre of fragment `index`.
platform::engine::Vector3 FragmentPosition(std::int32_t index);

// The fragment under a point of the track, rounded to the nearest, halves to even.
std::int32_t FragmentIndexAt(float trackPosition);

// Start, one empty fragment per fragment between the start and the finish, finish.
std::vector<DecorationKind> ListDecorations(const config::VudovoravObjectSequence& parts);

// The decorations shown around the vudovorav: three behind it and two ahead.
bool IsDecorationActive(std::int32_t vudovoravFragment, std::int32_t decorationIndex);

// Resources are spawned once the vudovorav comes within three fragments.
bool IsWithinSpawnReach(std::int32_t spawnerFragment, std::int32_t vudovoravFragment);

// What a part builds when it starts at `fragmentIndex`: a plain empty part builds the vudovorav at
// the start of the track and nothing elsewhere.
FragmentKind KindOf(const config::VudovoravEmptyConfig& part, std::int32_t fragmentIndex);

// The parts of a level in order with the fragment each starts at, those that build nothing included
// (they still take up their fragments).
std::vector<PlacedFragment> PlaceFragments(const config::VudovoravObjectSequence& parts);

}  // namespace tobrins::vudovorav
