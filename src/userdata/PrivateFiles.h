#pragma once

#include <filesystem>
#include <string_view>

namespace tobrins::userdata {

// Files only the user may read: the saved records that hold credentials and the key that seals
// them.
struct PrivateFiles {
    // Sets the file's mode to 0600; false, with a warning, when that fails (a missing file too).
    static bool RestrictToOwner(const std::filesystem::path& path);
    // True when neither group nor others have any access to the file.
    static bool IsOwnerOnly(const std::filesystem::path& path);
    // The names of those files (the key file and the files of the records that hold credentials),
    // for code that puts such files in place without the saver: an unpacked progress.
    static bool HoldsCredentials(std::string_view fileName);
};

}  // namespace tobrins::userdata
