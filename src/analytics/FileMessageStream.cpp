#include "analytics/FileMessageStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/device/AtomicFile.h"

namespace tobrins::analytics {
namespace {

[[noreturn]] void ThrowFileError(const std::filesystem::path& file, const char* what, int error = errno) {
    throw std::system_error(error, std::generic_category(), std::string(what) + " " + file.string());
}

}  // namespace

FileMessageStream::FileMessageStream(std::filesystem::path file) : file_(std::move(file)) {
    OpenFile();
}

FileMessageStream::~FileMessageStream() {
    if (descriptor_ >= 0) {
        try {
            Flush();
        } catch (const std::system_error&) {
            // The owner flushes before it lets go; nothing can be told from here.
        }
        ::close(descriptor_);
    }
}

void FileMessageStream::OpenFile() {
    // O_APPEND: every write goes to the end whatever was read last. The events carry the
    // device's ids, so only the user reads them.
    descriptor_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (descriptor_ < 0) {
        ThrowFileError(file_, "cannot open");
    }
    // An older build's file too: readable by the user alone.
    if (::fchmod(descriptor_, 0600) != 0) {
        ::close(descriptor_);
        descriptor_ = -1;
        ThrowFileError(file_, "cannot make private");
    }
}

void FileMessageStream::Append(std::string_view bytes) {
    pending_ += bytes;
}

std::string FileMessageStream::ReadAll() {
    Flush();
    std::string bytes;
    char chunk[65536];
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(descriptor_, chunk, sizeof chunk, offset);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowFileError(file_, "cannot read");
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
        offset += got;
    }
}

void FileMessageStream::Clear() {
    pending_.clear();
    if (::ftruncate(descriptor_, 0) != 0) {
        ThrowFileError(file_, "cannot truncate");
    }
}

void FileMessageStream::Replace(std::string_view bytes) {
    std::error_code error;
    if (!platform::device::AtomicFile::Write(file_, bytes, &error)) {
        throw std::system_error(error, "cannot replace " + file_.string());
    }
    // The old descriptor still names the file that was renamed over.
    pending_.clear();
    ::close(descriptor_);
    descriptor_ = -1;
    OpenFile();
}

void FileMessageStream::Flush() {
    std::size_t written = 0;
    while (written < pending_.size()) {
        const ssize_t done = ::write(descriptor_, pending_.data() + written, pending_.size() - written);
        if (done < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            // What went out stays out; the rest is kept for the next flush.
            pending_.erase(0, written);
            ThrowFileError(file_, "cannot write", error);
        }
        written += static_cast<std::size_t>(done);
    }
    pending_.clear();
}

std::uint64_t FileMessageStream::Length() {
    Flush();
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) {
        ThrowFileError(file_, "cannot measure");
    }
    return static_cast<std::uint64_t>(status.st_size);
}

}  // namespace tobrins::analytics
