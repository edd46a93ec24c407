#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace tobrins::userdata {

// The writes the save journal makes to the player's files, which its journal already holds: none
// flushes on its own (the journal flushes whole batches of them at once), and none leaves a file
// torn on a full disk.
struct InPlaceFile {
    // Rewrites the file in place without a rename, so that its blocks are kept. When the new
    // contents need more blocks than the file has, they are reserved first: a full disk then fails
    // the rewrite before its first byte, and the file keeps its old contents. Where the file system
    // cannot reserve, the contents go beside the file and are renamed over it. A file this call
    // made is removed again when its write fails, so that a failure never leaves an empty file
    // behind. Asks AtomicFile's fault injector the steps of a replacing write. `modified`, when
    // given, gets the file's time of last change once rewritten in place (not beside).
    static std::error_code Rewrite(const std::filesystem::path& path, std::string_view contents,
                                   unsigned int mode, std::filesystem::file_time_type* modified = nullptr);

    // Makes the file's contents durable (AtomicFile's Sync step).
    static std::error_code Flush(const std::filesystem::path& path);
    // Makes the names in the directory durable (AtomicFile's SyncDirectory step).
    static std::error_code FlushDirectory(const std::filesystem::path& directory);
};

}  // namespace tobrins::userdata
