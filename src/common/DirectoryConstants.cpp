/*
 * Keeps the platform's data directory in a function-local static, so the returned reference stays
 * valid between calls.
 */
#include "common/DirectoryConstants.h"

#include "platform/device/DataDirectory.h"

namespace tobrins::common {

const std::filesystem::path& DirectoryConstants::SaveDirectory() {
    static const std::filesystem::path directory = platform::device::DataDirectory::Directory();
    return directory;
}

}  // namespace tobrins::common
