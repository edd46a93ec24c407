#pragma once

#include <filesystem>
#include <string_view>

#include "analytics/MessageStorageBase.h"

namespace tobrins::platform::device {
class Preferences;
}

namespace tobrins::analytics {

// The event store over the files "A" and "B" of one directory, which take turns as the write and
// the read file; the preferences remember which is which across runs. Not initialised when the
// directory cannot be written (the client then falls back to memory).
class FileMessageStorage final : public MessageStorageBase {
public:
    static constexpr std::string_view FileA = "A";
    static constexpr std::string_view FileB = "B";
    static constexpr std::string_view InFileKey = "MESSAGE_IN_FILE";
    static constexpr std::string_view OutFileKey = "MESSAGE_OUT_FILE";
    static constexpr std::string_view MigrationKey = "vudovorav_migration_111";

    // Throws std::invalid_argument for an empty path, and the open's own error when a file of a
    // writable directory cannot be opened.
    FileMessageStorage(std::filesystem::path basePath, platform::device::Preferences& preferences);

    void RemoveInvalidEventsFromStorage() override;

protected:
    bool CreateStreams() override;
    void SwapStreams() override;

private:
    void MigrateStageTime();
    bool IsDirectoryWritable() const;

    std::filesystem::path basePath_;
    platform::device::Preferences& preferences_;
};

}  // namespace tobrins::analytics
