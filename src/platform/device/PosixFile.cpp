#include "platform/device/PosixFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace tobrins::platform::device {
namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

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

}  // namespace

PosixFile::~PosixFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

PosixFile::PosixFile(PosixFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

PosixFile& PosixFile::operator=(PosixFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

PosixFile PosixFile::OpenForWriting(const std::filesystem::path& path, std::error_code& error,
                                    unsigned int mode) {
    const int fd =
        OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
    error = fd < 0 ? LastError() : std::error_code{};
    PosixFile file(fd);
    // The creation mode only applies to a new file; a leftover one keeps its old rights otherwise.
    if (!error && mode != 0644 && ::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
        error = LastError();
    }
    return file;
}

PosixFile PosixFile::OpenForUpdate(const std::filesystem::path& path, std::error_code& error,
                                   unsigned int mode, bool* created) {
    int fd = OpenRetrying(path.c_str(), O_WRONLY | O_CLOEXEC, 0);
    bool made = false;
    if (fd < 0 && errno == ENOENT) {
        fd = OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
        made = fd >= 0;
    }
    error = fd < 0 ? LastError() : std::error_code{};
    PosixFile file(fd);
    if (created != nullptr) {
        *created = made;
    }
    if (!error && !made && mode != 0644 && ::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
        error = LastError();
    }
    return file;
}

PosixFile PosixFile::OpenForReading(const std::filesystem::path& path, std::error_code& error) {
    const int fd = OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    error = fd < 0 ? LastError() : std::error_code{};
    return PosixFile(fd);
}

PosixFile PosixFile::OpenDirectory(const std::filesystem::path& path, std::error_code& error) {
    const int fd = OpenRetrying(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    error = fd < 0 ? LastError() : std::error_code{};
    return PosixFile(fd);
}

std::error_code PosixFile::WriteAll(std::string_view data, const ChunkCheck& check) {
    std::size_t written = 0;
    while (written < data.size()) {
        if (check) {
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
        written += static_cast<std::size_t>(result);
    }
    return {};
}

std::error_code PosixFile::ReadAll(std::string& out) {
    out.clear();
    struct stat info {};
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
    return ::fsync(fd_) == 0 ? std::error_code{} : LastError();
}

std::error_code PosixFile::DataSync() {
    return ::fdatasync(fd_) == 0 ? std::error_code{} : LastError();
}

std::error_code PosixFile::Truncate(std::uint64_t size) {
    int result = -1;
    do {
        result = ::ftruncate(fd_, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    return result == 0 ? std::error_code{} : LastError();
}

std::error_code PosixFile::TruncateIfLonger(std::uint64_t size) {
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        return LastError();
    }
    return static_cast<std::uint64_t>(status.st_size) > size ? Truncate(size) : std::error_code{};
}

std::error_code PosixFile::Close() {
    const int fd = std::exchange(fd_, -1);
    // After a failed close the descriptor is gone on Linux; retrying on EINTR could close another one.
    return ::close(fd) == 0 ? std::error_code{} : LastError();
}

}  // namespace tobrins::platform::device
