/*
 * A snapshot that joins the client details of a session with the player's levels, balances and
 * build, and describes them all to the reflection layer under camelCase names. It has no logic of
 * its own: whoever creates it fills the members, and those left alone stay at zero or empty.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/SessionClientData.h"

namespace tobrins::userdata {

// The player's state at the start of one session.
struct SessionHistoryClientData {
    // Nested as a whole, so its members appear under "sessionData" and not beside the levels and
    // balances.
    SessionClientData SessionData;
    std::int64_t Level = 0;
    std::int64_t MagicLevel = 0;
    // The balances from here on are BigInteger, unlike the 64-bit levels above, so copying one
    // into a fixed-width integer can lose part of its value.
    platform::numeric::BigInteger MagicCurrent{0};
    platform::numeric::BigInteger HiddenMagicCurrent{0};
    platform::numeric::BigInteger Hard{0};
    // Elixirs.
    platform::numeric::BigInteger Soft{0};
    // Crystals.
    platform::numeric::BigInteger Soft2{0};
    platform::numeric::BigInteger Jettons{0};
    platform::numeric::BigInteger Compass{0};
    // An integer, not a bool, so it is described as a number.
    std::int64_t NoAds = 0;
    std::string CurrentBuild;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SessionHistoryClientData>& type) {
        // The quoted names are separate from the member names: renaming a member leaves the
        // described name as it was, while changing a string changes the name that readers of the
        // data must match.
        type.Name("SessionHistoryClientData")
            .Field("SessionData", &SessionHistoryClientData::SessionData, "sessionData")
            .Field("Level", &SessionHistoryClientData::Level, "level")
            .Field("MagicLevel", &SessionHistoryClientData::MagicLevel, "magicLevel")
            .Field("MagicCurrent", &SessionHistoryClientData::MagicCurrent, "magicCurrent")
            .Field("HiddenMagicCurrent", &SessionHistoryClientData::HiddenMagicCurrent, "hiddenMagicCurrent")
            .Field("Hard", &SessionHistoryClientData::Hard, "hard")
            .Field("Soft", &SessionHistoryClientData::Soft, "soft")
            .Field("Soft2", &SessionHistoryClientData::Soft2, "soft2")
            .Field("Jettons", &SessionHistoryClientData::Jettons, "jettons")
            .Field("Compass", &SessionHistoryClientData::Compass, "compass")
            .Field("NoAds", &SessionHistoryClientData::NoAds, "noAds")
            .Field("CurrentBuild", &SessionHistoryClientData::CurrentBuild, "currentBuild");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::SessionHistoryClientData)
