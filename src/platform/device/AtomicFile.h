#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>
#include <system_error>

namespace tobrins::platform::device {

// Replaces a file so that a crash or a failed write leaves either the old or the new contents,
// never a half-written file: the data goes to "<target>.tmp" beside the target, is flushed to
// the device, and is renamed over the target; then the directory is flushed so the rename lasts.
class AtomicFile {
public:
    // The steps of a write, as seen by a fault injector.
    enum class Step { Open, Write, Sync, Close, Rename, SyncDirectory };

    // Returns the error to fail a step with, or an empty code to let it run. For Step::Write it is
    // asked before every chunk with the number of bytes already written, so a test can fail a
    // write halfway; for the other steps bytesWritten is the whole size.
    using FaultInjector = std::function<std::error_code(Step step, std::size_t bytesWritten)>;

    // True when the target holds the new contents, readable by the user alone (mode 0600 from the
    // first byte on: what the game writes is the player's data or the device's credentials). On
    // failure the old target is untouched, the temporary file is removed, a warning is logged and,
    // when given, error tells why (std::errc::no_space_on_device for a full disk).
    static bool Write(const std::filesystem::path& path, std::string_view contents,
                      std::error_code* error = nullptr);

    // One file of a batch; `error` tells, after WriteBatch, why this file kept its old contents.
    struct BatchEntry {
        std::filesystem::path path;
        std::string_view contents;
        unsigned int mode = 0600;
        std::error_code error;
    };

    // Replaces many files with the promise of Write for each of them, at the cost of one flush per
    // file and one per directory: every temporary file is written and flushed, then all are
    // renamed, then each directory is flushed once. A file that fails keeps its old contents and does not
    // stop the others. True when every file holds its new contents.
    static bool WriteBatch(std::span<BatchEntry> entries);

    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);

    // The fault the injector gives for a step; other writers of the player's files ask it too, so
    // that one hook fails every way a file is written.
    static std::error_code InjectedFault(Step step, std::size_t bytesWritten);

    // Test hook; an empty injector turns injection off. Returns the previous one.
    static FaultInjector SetFaultInjector(FaultInjector injector);
};

}  // namespace tobrins::platform::device
