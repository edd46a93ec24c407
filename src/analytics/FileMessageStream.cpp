#include "analytics/FileMessageStream.h"

#include <unistd.h>
#include <cerrno>
#include <system_error>

namespace tobrins::analytics {
namespace {

[[noreturn]] void ThrowFileError(const std::filesystem::path& file, const char* what) {
    throw std::system_error(errno, std::generic_category(), std::string(what) + " " + file.string());
}

}  // namespace

FileMessageStream::FileMessageStream(std::filesystem::path file) : file_(std::move(file)) {
    // "a+": reads anywhere, and every write goes to the end whatever was read last.
    handle_ = std::fopen(file_.c_str(), "a+b");
    if (handle_ == nullptr) {
        ThrowFileError(file_, "cannot open");
    }
}

FileMessageStream::~FileMessageStream() {
    if (handle_ != nullptr) {
        std::fclose(handle_);
    }
}

void FileMessageStream::Append(std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), handle_) != bytes.size()) {
        ThrowFileError(file_, "cannot write");
    }
}

std::string FileMessageStream::ReadAll() {
    Flush();
    if (std::fseek(handle_, 0, SEEK_SET) != 0) {
        ThrowFileError(file_, "cannot seek");
    }
    std::string bytes;
    char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, handle_)) > 0) {
        bytes.append(chunk, got);
    }
    if (std::ferror(handle_) != 0) {
        ThrowFileError(file_, "cannot read");
    }
    std::clearerr(handle_);
    return bytes;
}

void FileMessageStream::Clear() {
    Flush();
    if (::ftruncate(::fileno(handle_), 0) != 0) {
        ThrowFileError(file_, "cannot truncate");
    }
    std::rewind(handle_);
}

void FileMessageStream::Flush() {
    if (std::fflush(handle_) != 0) {
        ThrowFileError(file_, "cannot flush");
    }
}

std::uint64_t FileMessageStream::Length() {
    Flush();
    std::error_code error;
    const auto size = std::filesystem::file_size(file_, error);
    if (error) {
        throw std::system_error(error, "cannot measure " + file_.string());
    }
    return size;
}

}  // namespace tobrins::analytics
