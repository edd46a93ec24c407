#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace tobrins::platform::device {

// Test hook: every change PosixFile makes to a file or to a name, and every flush, in the order
// they are made, so that a test can rebuild what a power cut at any moment would have left on the
// device (what was flushed, and any part of what was not).
class FileTrace {
public:
    enum class Kind {
        // A new, empty file under `path` (OpenForUpdate made it).
        Create,
        // Opened with truncation: a new empty file, or the file cut to nothing.
        CreateOrTruncate,
        // `data` at `offset`.
        Write,
        // Cut (or extended with zeros) to `offset` bytes.
        Truncate,
        // Blocks reserved for `offset` bytes; the contents and the size stay.
        Reserve,
        // The file's contents (and size) reached the device.
        SyncFile,
        // The names in the directory `path` reached the device.
        SyncDirectory,
        // `path` renamed over `to`.
        Rename,
        // `path` unlinked.
        Remove,
    };

    struct Event {
        Kind kind = Kind::Write;
        const std::filesystem::path& path;
        const std::filesystem::path* to = nullptr;
        std::uint64_t offset = 0;
        std::string_view data;
    };

    using Observer = std::function<void(const Event& event)>;

    // Returns the previous observer; an empty one ends the trace.
    static Observer SetObserverForTests(Observer observer);

    static bool Active() { return static_cast<bool>(Current()); }
    static void Note(const Event& event) {
        if (const Observer& observer = Current()) {
            observer(event);
        }
    }

private:
    static Observer& Current();
};

}  // namespace tobrins::platform::device
