#pragma once

#include <cstdint>
#include <filesystem>

namespace tobrins::userdata {

// What the game clock and the install time need of the record store. They are built below it, so
// they see the saver through this face; UserDataSaver provides it.
class IUserDataSaver {
public:
    virtual ~IUserDataSaver() = default;

    // The save directory shared by all modes.
    virtual std::filesystem::path GlobalDirectory() const = 0;

    // "LastVisitTimeUtc" of the current mode's "persistent.json". A missing file is first written
    // with the record's defaults; an unreadable one is kept aside (renamed, never deleted),
    // reported, and replaced by the defaults. Throws only when the file system fails.
    virtual std::int64_t LoadLastVisitTimeUtc() = 0;
};

}  // namespace tobrins::userdata
