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

    // What the game writes is the player's data or this device's credentials: only the user may
    // read it.
    static constexpr unsigned int PrivateMode = 0600;

    // Creates or truncates the file for writing, with exactly the given permission bits.
    static PosixFile OpenForWriting(const std::filesystem::path& path, std::error_code& error,
                                    unsigned int mode = PrivateMode);
    // A file's size and the bytes of its contents the device holds blocks for: a rewrite that
    // stays within them needs no new space.
    struct Extent {
        std::uint64_t size = 0;
        std::uint64_t allocated = 0;
    };
    // Opens the file for writing without cutting it, creating it (with the given bits) when it is
    // missing; `created` tells which. Rewriting a file in place this way keeps its blocks, where
    // truncating it to nothing makes some file systems allocate the new ones at once. `extent`
    // gets the file's extent as it was opened, from the look the rights check takes anyway.
    static PosixFile OpenForUpdate(const std::filesystem::path& path, std::error_code& error,
                                   unsigned int mode = PrivateMode, bool* created = nullptr,
                                   Extent* extent = nullptr);
    static PosixFile OpenForReading(const std::filesystem::path& path, std::error_code& error);
    // The size and the time of last change of the regular file at the path (following links), as
    // std::filesystem::file_size and last_write_time give them, from one look.
    static std::error_code SizeAndTime(const std::filesystem::path& path, std::uint64_t& size,
                                       std::filesystem::file_time_type& time);
    static PosixFile OpenDirectory(const std::filesystem::path& path, std::error_code& error);

    // rename(2) and unlink(2), seen by FileTrace like the writes.
    static std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    static std::error_code Remove(const std::filesystem::path& path);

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
    // Reserves the blocks for `size` bytes without changing the contents or the size, so that a
    // write of that many bytes cannot run out of space halfway. std::errc::operation_not_supported
    // on a file system that cannot reserve.
    std::error_code Reserve(std::uint64_t size);
    // The file's time of last change, as std::filesystem::last_write_time gives it, without
    // looking the path up again.
    std::error_code ModifiedTime(std::filesystem::file_time_type& time) const;
    // Closing can report a delayed write error, so it is checked rather than left to the destructor.
    std::error_code Close();

private:
    PosixFile(int fd, const std::filesystem::path& path, bool directory);

    int fd_ = -1;
    // Where the next write goes (nothing here seeks).
    std::uint64_t position_ = 0;
    bool directory_ = false;
    // For FileTrace only; empty while no trace runs.
    std::filesystem::path path_;
};

}  // namespace tobrins::platform::device
