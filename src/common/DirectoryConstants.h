#pragma once

#include <filesystem>

namespace tobrins::common {

struct DirectoryConstants {
    // The persistent data directory, fixed the first time it is asked for, so that records of one
    // run never end up in two places.
    static const std::filesystem::path& SaveDirectory();

    static constexpr const char* CacheDirectory = "cacheData";
};

}  // namespace tobrins::common
