#pragma once

#include <filesystem>

namespace tobrins::common {

struct DirectoryExtension {
    // Moves every file under source, at any depth, to the same relative place under target
    // (created as needed; a file already there is replaced), then deletes source with whatever is
    // left in it, so empty directories are not carried over. Trailing separators and blanks of
    // both paths are ignored.
    //
    // Refused with an error log when source is missing, or when either directory lies within the
    // other or both are the same: the final delete of source would then take the moved files with
    // it. Stops at the first file-system failure and answers false; what was moved stays moved.
    [[nodiscard]] static bool MoveDirectory(const std::filesystem::path& source,
                                            const std::filesystem::path& target);
};

}  // namespace tobrins::common
