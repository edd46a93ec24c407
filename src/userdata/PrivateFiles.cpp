#include "userdata/PrivateFiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "platform/log/Logger.h"

namespace tobrins::userdata {

bool PrivateFiles::RestrictToOwner(const std::filesystem::path& path) {
    if (::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0) {
        platform::log::Logger::Warning("Credentials> {} cannot be made private: {}", path.string(),
                                       std::error_code(errno, std::generic_category()).message());
        return false;
    }
    return true;
}

bool PrivateFiles::IsOwnerOnly(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & 077) == 0;
}

}  // namespace tobrins::userdata
