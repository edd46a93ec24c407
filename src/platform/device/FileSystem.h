#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tobrins::platform::device {

// The file and folder operations the game needs. None of them throws for an ordinary failure
// (missing file, permission, disk full): they return false or nothing and log a warning naming
// the path, so a caller can skip the operation and go on.
class FileSystem {
public:
    static bool Exists(const std::filesystem::path& path);
    static bool FileExists(const std::filesystem::path& path);
    static bool DirectoryExists(const std::filesystem::path& path);

    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path);

    // Writes in place (creating or truncating the file); the parent directory must exist.
    // Saved records go through AtomicFile instead, which never leaves a half-written file.
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);

    // A file that is already gone counts as deleted.
    static bool DeleteFile(const std::filesystem::path& path);
    // Creates the directory and its missing parents; true when it exists afterwards.
    static bool CreateDirectories(const std::filesystem::path& path);
    // Deletes the directory with everything in it; a directory that is already gone counts as deleted.
    static bool DeleteDirectory(const std::filesystem::path& path);

    // The regular files directly in the directory, sorted by name. With an extension ("json" or
    // ".json") only files whose name ends in it are listed.
    static std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& directory,
                                                        std::string_view extension = {});
    // The directories directly in the directory, sorted by name.
    static std::vector<std::filesystem::path> ListDirectories(const std::filesystem::path& directory);

    // Moves or renames a file or directory. An existing target file is replaced; a move to
    // another file system falls back to copy and delete.
    static bool Move(const std::filesystem::path& source, const std::filesystem::path& target);

    static std::optional<std::uintmax_t> FileSize(const std::filesystem::path& path);
};

}  // namespace tobrins::platform::device
