/*
 * Sets and checks owner-only access through POSIX mode bits, and tells by name which files hold
 * credentials.
 */
#include "userdata/PrivateFiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "common/Constants.h"
#include "platform/log/Logger.h"
#include "userdata/CredentialSealer.h"

namespace tobrins::userdata {

bool PrivateFiles::RestrictToOwner(const std::filesystem::path& path) {
    if (::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0) {
        platform::log::Logger::Warning("Credentials> {} cannot be made private: {}", path.string(),
                                       std::error_code(errno, std::generic_category()).message());
        return false;
    }
    return true;
}

bool PrivateFiles::HoldsCredentials(std::string_view fileName) {
    using Data = common::Constants::Paths::Data;
    // Compares the whole text exactly, without splitting off a directory or folding case.
    return fileName == Data::AuthorizationData || fileName == Data::AppleSignIn ||
           fileName == Data::RemoveProgress || fileName == CredentialSealer::KeyFileName;
}

bool PrivateFiles::IsOwnerOnly(const std::filesystem::path& path) {
    struct stat info {};
    // The mask 077 covers group and others: 0600 leaves 0 and passes, 0640 leaves 040 and fails.
    // When stat fails, as for a missing file, the answer is false.
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & 077) == 0;
}

}  // namespace tobrins::userdata
