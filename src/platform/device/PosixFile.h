#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tobrins::platform::device {

// An owned POSIX file descriptor. Used instead of iostreams because the callers need the real
// errno of a failure (disk full must be told apart) and an fsync before a rename.
class PosixFile {
public:
    PosixFile() = default;
    ~PosixFile();
    PosixFile(PosixFile&& other) noexcept;
    PosixFile& operator=(PosixFile&& other) noexcept;
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    // Creates or truncates the file for writing, with exactly the given permission bits.
    static PosixFile OpenForWriting(const std::filesystem::path& path, std::error_code& error,
                                    unsigned int mode = 0644);
    // Opens the file for writing without cutting it, creating it (with the given bits) when it is
    // missing; `created` tells which. Rewriting a file in place this way keeps its blocks, where
    // truncating it to nothing makes some file systems allocate the new ones at once.
    static PosixFile OpenForUpdate(const std::filesystem::path& path, std::error_code& error,
                                   unsigned int mode = 0644, bool* created = nullptr);
    static PosixFile OpenForReading(const std::filesystem::path& path, std::error_code& error);
    static PosixFile OpenDirectory(const std::filesystem::path& path, std::error_code& error);

    bool IsOpen() const { return fd_ >= 0; }

    // Called before each chunk with the number of bytes already written; a non-zero code it
    // returns ends the write with that error (lets tests fail a write halfway).
    using ChunkCheck = std::function<std::error_code(std::size_t bytesWritten)>;
    std::error_code WriteAll(std::string_view data, const ChunkCheck& check = {});
    std::error_code ReadAll(std::string& out);
    std::error_code Sync();
    // Flushes the data and only the metadata needed to read it back (the size), not the times.
    std::error_code DataSync();
    std::error_code Truncate(std::uint64_t size);
    // Cuts the file to the size when it is longer; a truncation to the size it has still costs a
    // transaction of the file system.
    std::error_code TruncateIfLonger(std::uint64_t size);
    // Closing can report a delayed write error, so it is checked rather than left to the destructor.
    std::error_code Close();

private:
    explicit PosixFile(int fd) : fd_(fd) {}

    int fd_ = -1;
};

}  // namespace tobrins::platform::device
