/*
 * Wraps a Linux file descriptor and returns failures as error codes. The open functions give back
 * an object that owns the descriptor until Close, the destructor or a move takes it away.
 * Interrupted opens, reads, writes, truncations and reservations are tried again. Changes and
 * flushes that succeed are reported to FileTrace after the system call, so the observer sees them
 * in the order they took effect.
 */
#include "platform/device/PosixFile.h"

#include "platform/device/FileTrace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <utility>

namespace tobrins::platform::device {
namespace {

// Also sets how often WriteAll asks its check, and the size of the stack buffer in ReadAll.
constexpr std::size_t kChunkSize = 64 * 1024;

// Has to be called straight after the failed call, before another one can overwrite errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

int OpenRetrying(const char* path, int flags, mode_t mode) {
    int fd = -1;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// For events about a single path. The event refers to the caller's path and data, so an observer
// that wants to keep them must copy them.
void Trace(FileTrace::Kind kind, const std::filesystem::path& path, std::uint64_t offset = 0,
           std::string_view data = {}) {
    FileTrace::Note(FileTrace::Event{kind, path, nullptr, offset, data});
}

std::filesystem::file_time_type ModifiedTimeOf(const struct stat& status) {
    using namespace std::chrono;
    // Seconds and nanoseconds are added first and then cut to the precision of the system clock;
    // from_sys moves the result to the clock that std::filesystem uses for file times.
    const system_clock::time_point modified(duration_cast<system_clock::duration>(
        seconds(status.st_mtim.tv_sec) + nanoseconds(status.st_mtim.tv_nsec)));
    return file_clock::from_sys(modified);
}

PosixFile::Extent ExtentOf(const struct stat& status) {
    PosixFile::Extent extent;
    extent.size = static_cast<std::uint64_t>(status.st_size);
    // The blocks of a file that is not sparse cover its size rounded up to whole blocks; counting
    // no further leaves out blocks that hold metadata (or lie beyond the end) rather than data.
    const std::uint64_t block = status.st_blksize > 0 ? static_cast<std::uint64_t>(status.st_blksize) : 4096;
    // With 4096-byte blocks, a size of 5000 gives (5000 + 4095) / 4096 = 2 blocks, so 8192 bytes.
    const std::uint64_t covered = (extent.size + block - 1) / block * block;
    // st_blocks counts units of 512 bytes whatever the block size is. For that file of 5000 bytes,
    // 24 units are 12,288 bytes and are cut to 8192, while 8 units stay 4096 and show a hole.
    extent.allocated = std::min(static_cast<std::uint64_t>(status.st_blocks) * 512, covered);
    return extent;
}

// Gives an open file the mode unless it has it already: a change of rights dirties the file's
// metadata, which every rewrite of a record would otherwise pay for. The look at the file gives
// its extent too, when asked for; without a look the rights are set anyway, and an extent asked
// for fails the open.
std::error_code EnsureMode(int fd, unsigned int mode, PosixFile::Extent* extent = nullptr) {
    struct stat status {};
    const bool looked = ::fstat(fd, &status) == 0;
    // Saved now, since a failing fchmod below would replace errno.
    const std::error_code lookFailed = looked ? std::error_code{} : LastError();
    if (looked && extent != nullptr) {
        *extent = ExtentOf(status);
    }
    // The mask leaves the permission bits and the set-id and sticky bits, and drops the file type,
    // which st_mode also holds.
    if ((!looked || (status.st_mode & 07777) != static_cast<mode_t>(mode)) &&
        ::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
        return LastError();
    }
    return extent != nullptr ? lookFailed : std::error_code{};
}

}  // namespace

FileTrace::Observer& FileTrace::Current() {
    static Observer observer;
    return observer;
}

// The old observer is handed back so that a test can put it in place again.
FileTrace::Observer FileTrace::SetObserverForTests(Observer observer) {
    return std::exchange(Current(), std::move(observer));
}

// The path is kept only if an observer is present at opening. An empty path_ tells the later
// operations to skip the trace, so an observer installed afterwards does not see the writes of a
// file that is already open.
PosixFile::PosixFile(int fd, const std::filesystem::path& path, bool directory)
    : fd_(fd), directory_(directory), path_(FileTrace::Active() ? path : std::filesystem::path()) {}

// An error from this close is lost; a caller who needs to know about it calls Close first.
PosixFile::~PosixFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// The source is left with -1, so its destructor has nothing to close.
PosixFile::PosixFile(PosixFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      position_(other.position_),
      directory_(other.directory_),
      path_(std::move(other.path_)) {}

PosixFile& PosixFile::operator=(PosixFile&& other) noexcept {
    // Without this check, a self-move would close the object's own descriptor.
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
        position_ = other.position_;
        directory_ = other.directory_;
        path_ = std::move(other.path_);
    }
    return *this;
}

PosixFile PosixFile::OpenForWriting(const std::filesystem::path& path, std::error_code& error,
                                    unsigned int mode) {
    const int fd =
        OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
    error = fd < 0 ? LastError() : std::error_code{};
    // Takes ownership before anything else can fail, so the descriptor is closed on every way out.
    PosixFile file(fd, path, false);
    // Noted before the rights are looked at: the file has been cut by now, even if EnsureMode
    // fails and the caller gets an error along with an open file.
    if (fd >= 0) {
        Trace(FileTrace::Kind::CreateOrTruncate, path);
    }
    // The creation mode only applies to a new file; a leftover one keeps its old rights otherwise.
    if (!error) {
        error = EnsureMode(fd, mode);
    }
    return file;
}

// Opens without truncating, so writing starts over the old contents at offset 0, and old bytes
// beyond the new data stay until Truncate removes them.
PosixFile PosixFile::OpenForUpdate(const std::filesystem::path& path, std::error_code& error,
                                   unsigned int mode, bool* created, Extent* extent) {
    int fd = OpenRetrying(path.c_str(), O_WRONLY | O_CLOEXEC, 0);
    bool made = false;
    if (fd < 0 && errno == ENOENT) {
        // O_EXCL makes the answer in created reliable: if the name appears between the two opens,
        // this one fails with EEXIST and does not claim another's file as new.
        fd = OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
        made = fd >= 0;
    }
    error = fd < 0 ? LastError() : std::error_code{};
    PosixFile file(fd, path, false);
    if (made) {
        Trace(FileTrace::Kind::Create, path);
    }
    if (created != nullptr) {
        *created = made;
    }
    if (extent != nullptr) {
        // A file just made is empty and holds no blocks.
        *extent = Extent{};
    }
    if (!error && !made) {
        error = EnsureMode(fd, mode, extent);
    }
    return file;
}

PosixFile PosixFile::OpenForReading(const std::filesystem::path& path, std::error_code& error) {
    const int fd = OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    error = fd < 0 ? LastError() : std::error_code{};
    return PosixFile(fd, path, false);
}

PosixFile PosixFile::OpenDirectory(const std::filesystem::path& path, std::error_code& error) {
    const int fd = OpenRetrying(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    error = fd < 0 ? LastError() : std::error_code{};
    // The directory flag changes only the trace: a flush of this object is reported as names
    // reaching the device, not as file contents.
    return PosixFile(fd, path, true);
}

// Replaces an existing target in one step. The new name is sure to outlast a power cut only after
// the directory that holds it has been flushed.
std::error_code PosixFile::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return LastError();
    }
    FileTrace::Note(FileTrace::Event{FileTrace::Kind::Rename, from, &to, 0, {}});
    return {};
}

std::error_code PosixFile::Remove(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0) {
        return LastError();
    }
    Trace(FileTrace::Kind::Remove, path);
    return {};
}

// Goes on until all data is written, since write may take less than it was offered. 150,000 bytes
// go out as chunks of 65,536, 65,536 and 18,928 if none is cut short. On an error, the chunks
// written before it stay in the file.
std::error_code PosixFile::WriteAll(std::string_view data, const ChunkCheck& check) {
    std::size_t written = 0;
    while (written < data.size()) {
        if (check) {
            // Asked before each attempt with the count written so far, so after an interrupted
            // write it is asked again with the same count. An error it returns ends the write as a
            // real one would.
            if (const auto injected = check(written)) {
                return injected;
            }
        }
        const std::size_t chunk = std::min(kChunkSize, data.size() - written);
        const ssize_t result = ::write(fd_, data.data() + written, chunk);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastError();
        }
        // Reports only the bytes that were accepted, at the offset where they begin, so it must
        // come before written and position_ move on.
        if (!path_.empty()) {
            Trace(FileTrace::Kind::Write, path_, position_,
                  data.substr(written, static_cast<std::size_t>(result)));
        }
        written += static_cast<std::size_t>(result);
        position_ += static_cast<std::uint64_t>(result);
    }
    return {};
}

// Reads from the current offset to the end. On an error, out keeps what was read up to then.
std::error_code PosixFile::ReadAll(std::string& out) {
    out.clear();
    struct stat info {};
    // The size only saves reallocations and does not limit the read: a file that reports 0, as
    // those under /proc do, or that grows meanwhile is still read until read returns 0.
    if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        out.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[kChunkSize];
    for (;;) {
        const ssize_t result = ::read(fd_, buffer, sizeof buffer);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastError();
        }
        if (result == 0) {
            return {};
        }
        out.append(buffer, static_cast<std::size_t>(result));
    }
}

std::error_code PosixFile::Sync() {
    if (::fsync(fd_) != 0) {
        return LastError();
    }
    if (!path_.empty()) {
        Trace(directory_ ? FileTrace::Kind::SyncDirectory : FileTrace::Kind::SyncFile, path_);
    }
    return {};
}

// Leaves out metadata that is not needed to read the data back, such as the modification time. A
// changed size is still flushed, so the trace event is the same as for Sync.
std::error_code PosixFile::DataSync() {
    if (::fdatasync(fd_) != 0) {
        return LastError();
    }
    if (!path_.empty()) {
        Trace(directory_ ? FileTrace::Kind::SyncDirectory : FileTrace::Kind::SyncFile, path_);
    }
    return {};
}

// Does not move the write offset: after cutting below it, the next write starts at the old offset
// and leaves a gap that reads as zeros.
std::error_code PosixFile::Truncate(std::uint64_t size) {
    int result = -1;
    do {
        result = ::ftruncate(fd_, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        return LastError();
    }
    if (!path_.empty()) {
        Trace(FileTrace::Kind::Truncate, path_, size);
    }
    return {};
}

std::error_code PosixFile::Reserve(std::uint64_t size) {
    // fallocate rejects a length of zero, so asking for nothing is answered here as a success.
    if (size == 0) {
        return {};
    }
    int result = -1;
    do {
        // Blocks are set aside from the start of the file, and the flag keeps the visible size as
        // it was, so readers do not see zeros beyond the data.
        result = ::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // ENOSYS from an old kernel means the same to a caller as a file system without it.
        return errno == EOPNOTSUPP || errno == ENOSYS
                   ? std::make_error_code(std::errc::operation_not_supported)
                   : LastError();
    }
    if (!path_.empty()) {
        Trace(FileTrace::Kind::Reserve, path_, size);
    }
    return {};
}

std::error_code PosixFile::ModifiedTime(std::filesystem::file_time_type& time) const {
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        return LastError();
    }
    time = ModifiedTimeOf(status);
    return {};
}

// Follows symbolic links and needs no open file. Both outputs are written only on success, from a
// single stat call, so they belong to the same moment.
std::error_code PosixFile::SizeAndTime(const std::filesystem::path& path, std::uint64_t& size,
                                       std::filesystem::file_time_type& time) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return LastError();
    }
    if (!S_ISREG(status.st_mode)) {
        // As std::filesystem::file_size: only a regular file has a size.
        return std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory
                                                            : std::errc::not_supported);
    }
    size = static_cast<std::uint64_t>(status.st_size);
    time = ModifiedTimeOf(status);
    return {};
}

std::error_code PosixFile::Close() {
    // The member is cleared before the call, so neither the destructor nor a second Close can
    // close a number the system has since given to another file.
    const int fd = std::exchange(fd_, -1);
    // After a failed close the descriptor is gone on Linux; retrying on EINTR could close another one.
    return ::close(fd) == 0 ? std::error_code{} : LastError();
}

}  // namespace tobrins::platform::device
