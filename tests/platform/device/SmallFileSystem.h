#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

namespace tobrins::platform::device::test_support {

// A small file system of the test's own (a tmpfs, which counts its space in whole pages of 4096
// bytes), so that it can be filled up like a full disk. Mounting needs root; a test without it
// skips.
class SmallFileSystem {
public:
    static constexpr std::uint64_t PageSize = 4096;

    explicit SmallFileSystem(const std::filesystem::path& at, const std::string& size = "16m") : at_(at) {
        std::filesystem::create_directories(at_);
        const std::string options = "size=" + size;
        if (::mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            problem_ = std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallFileSystem() {
        if (mounted_) {
            ::umount2(at_.c_str(), MNT_DETACH);
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Problem() const { return problem_; }

    // Takes every free byte; a write after this fails with ENOSPC.
    void Fill() const {
        const int fd = ::open(Filler().c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const std::string chunk(64 * 1024, 'x');
        while (fd >= 0 && ::write(fd, chunk.data(), chunk.size()) > 0) {
        }
        const std::string byte(1, 'x');
        while (fd >= 0 && ::write(fd, byte.data(), 1) > 0) {
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // Leaves exactly that many pages free.
    void LeaveFree(std::uint64_t pages) const {
        Fill();
        std::error_code ignored;
        const std::uintmax_t size = std::filesystem::file_size(Filler(), ignored);
        // Whole pages of the filler, so that each one cut frees one.
        const std::uintmax_t whole = size / PageSize * PageSize;
        std::filesystem::resize_file(Filler(), whole > pages * PageSize ? whole - pages * PageSize : 0,
                                     ignored);
    }
    void Free() const { std::filesystem::remove(Filler()); }

private:
    std::filesystem::path Filler() const { return at_ / "filler"; }

    std::filesystem::path at_;
    bool mounted_ = false;
    std::string problem_;
};

}  // namespace tobrins::platform::device::test_support
