#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tobrins::userdata {

// Unpacks a zip archive held in memory into a directory. The archive is checked before anything
// is written: an entry that would land outside the directory (an absolute name, "..", a
// backslash), a link, or sizes beyond the limits refuse the whole archive.
class ZipExtractor {
public:
    // Far above any prepared progress; an archive beyond it is not one.
    static constexpr std::uint64_t MaxTotalBytes = 512ULL * 1024 * 1024;
    static constexpr std::uint64_t MaxEntries = 100'000;

    // True when every entry was written under `directory` (created when missing). On false,
    // `problem` tells why, and what was written so far is left for the caller to remove. A file
    // whose name `ownerOnly` accepts is readable by the user only from its first byte on.
    static bool Extract(std::string_view archive, const std::filesystem::path& directory,
                        std::string& problem,
                        const std::function<bool(std::string_view fileName)>& ownerOnly = {});

    // Whether an entry name stays inside the directory it is unpacked into.
    static bool IsSafeEntryName(std::string_view name);
};

}  // namespace tobrins::userdata
