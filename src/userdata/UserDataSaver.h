#pragma once

#include <filesystem>

#include "userdata/PersistentData.h"

namespace tobrins::userdata {

// Reads and writes the player's saved records. Only the part the clock and the install time
// need so far; the record store itself implements it.
class UserDataSaver {
public:
    virtual ~UserDataSaver() = default;

    // The save directory shared by all modes.
    virtual std::filesystem::path GlobalDirectoryPath() const = 0;

    // The current mode's saved record of this kind. A missing file is first written with the
    // record's defaults, so a first start gives the defaults. A file that cannot be read or
    // deserialised is kept aside (renamed, never deleted) and reported by throwing.
    virtual PersistentData Load(PersistentData record) = 0;
};

}  // namespace tobrins::userdata
