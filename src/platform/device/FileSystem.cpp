/*
 * Wraps std::filesystem and PosixFile so that ordinary failures come back as false or an empty
 * optional instead of an exception. Reads share ReadWhole, listings share ListEntries, and both
 * report through Warn. The yes-or-no queries log nothing. No state is kept between calls, so each
 * answer holds only for the moment it was taken.
 */
#include "platform/device/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/device/PosixFile.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::device {
namespace {

namespace fs = std::filesystem;

const log::FeatureLog& FileSystemLog() {
    static const log::FeatureLog log("FileSystem");
    return log;
}

// The operation is worded to complete the sentence "cannot ... path", for example "read the size
// of".
void Warn(std::string_view operation, const fs::path& path, const std::error_code& error) {
    FileSystemLog().Warning("cannot {} {}: {}", operation, path.string(), error.message());
}

// Opening and reading share one error variable, so either failure ends in a single warning. An
// empty file gives an empty string, which is different from nothing.
std::optional<std::string> ReadWhole(const fs::path& path) {
    std::error_code error;
    auto file = PosixFile::OpenForReading(path, error);
    std::string text;
    if (!error) {
        error = file.ReadAll(text);
    }
    if (error) {
        Warn("read", path, error);
        return std::nullopt;
    }
    return text;
}

// Refuses the paths whose removal can only be a caller's mistake.
bool IsUnsafeToDelete(const fs::path& path) {
    // A path ending in ".." names a parent: removing "data/cache/.." would take all of "data" with
    // it.
    return path.empty() || path == path.root_path() || path.filename() == "." || path.filename() == "..";
}

// Kinds are judged through symbolic links, so a link to a file is listed as a file. If the
// directory cannot be opened the result is empty; if reading stops halfway, the entries found so
// far are still returned, sorted, after a warning.
std::vector<fs::path> ListEntries(const fs::path& directory, bool wantDirectories,
                                  std::string_view extension) {
    std::vector<fs::path> result;
    std::error_code error;
    fs::directory_iterator it(directory, error);
    if (error) {
        Warn("list", directory, error);
        return result;
    }
    std::string suffix;
    if (!extension.empty()) {
        // Both spellings end up with the dot, so "json" does not match a file called "notjson".
        suffix = extension.front() == '.' ? std::string(extension) : "." + std::string(extension);
    }
    // A failed increment turns the iterator into the end iterator, so the loop may finish without
    // reaching the check inside it. The error is therefore looked at again after the loop.
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) {
            break;
        }
        std::error_code typeError;
        const bool matchesKind =
            wantDirectories ? it->is_directory(typeError) : it->is_regular_file(typeError);
        // An entry whose type cannot be read, perhaps because it was removed meanwhile, is skipped
        // without ending the listing.
        if (!matchesKind || typeError) {
            continue;
        }
        const std::string name = it->path().filename().string();
        // A name that is nothing but the suffix, such as ".json", is left out.
        if (!suffix.empty() && (name.size() <= suffix.size() || !name.ends_with(suffix))) {
            continue;
        }
        result.push_back(it->path());
    }
    if (error) {
        Warn("list", directory, error);
    }
    // The order in which a directory yields its entries is unspecified; sorting makes it
    // repeatable.
    std::sort(result.begin(), result.end());
    return result;
}

// The source is removed only after the whole copy has succeeded, so a failed copy leaves it in
// place, though part of the target may exist by then. If the removal fails, the target is complete
// and the result is still false.
bool CopyThenRemove(const fs::path& source, const fs::path& target, std::error_code& error) {
    if (fs::is_directory(source, error)) {
        // The error code is shared by the type query and the copy; the other branch copies only
        // when the query itself went well.
        fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    } else if (!error) {
        fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    }
    if (error) {
        return false;
    }
    fs::remove_all(source, error);
    return !error;
}

}  // namespace

// A path that cannot be examined counts as absent here and in the two queries below.
bool FileSystem::Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool FileSystem::FileExists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FileSystem::DirectoryExists(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<std::string> FileSystem::ReadAllText(const fs::path& path) {
    return ReadWhole(path);
}

std::optional<std::vector<std::uint8_t>> FileSystem::ReadAllBytes(const fs::path& path) {
    auto text = ReadWhole(path);
    if (!text) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool FileSystem::WriteAllText(const fs::path& path, std::string_view text) {
    std::error_code error;
    auto file = PosixFile::OpenForWriting(path, error);
    if (!error) {
        error = file.WriteAll(text);
    }
    // Tests the descriptor and not the error, because OpenForWriting can return an open file
    // together with an error when setting the rights fails.
    if (file.IsOpen()) {
        const auto closeError = file.Close();
        // Closing may report a write failure that had not shown before, so it counts as a failed
        // write. An earlier error is kept, as it is nearer to the cause.
        if (!error) {
            error = closeError;
        }
    }
    if (error) {
        Warn("write", path, error);
        return false;
    }
    return true;
}

bool FileSystem::DeleteFile(const fs::path& path) {
    std::error_code error;
    // Does not follow links, so a link to a directory is deleted as a link and its target stays.
    const auto status = fs::symlink_status(path, error);
    if (error || status.type() == fs::file_type::not_found) {
        return true;
    }
    // Needed because fs::remove would also delete an empty directory.
    if (status.type() == fs::file_type::directory) {
        Warn("delete the file", path, std::make_error_code(std::errc::is_a_directory));
        return false;
    }
    // False without an error means that the file went away after the status was read, which counts
    // as deleted.
    if (!fs::remove(path, error) && error) {
        Warn("delete", path, error);
        return false;
    }
    return true;
}

bool FileSystem::CreateDirectories(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // What create_directories returns is not used, since it is false for a directory that was
    // already there. Asking for the directory itself settles it.
    if (error || !fs::is_directory(path, error)) {
        Warn("create the directory", path, error ? error : std::make_error_code(std::errc::not_a_directory));
        return false;
    }
    return true;
}

bool FileSystem::DeleteDirectory(const fs::path& path) {
    if (IsUnsafeToDelete(path)) {
        Warn("delete the directory", path, std::make_error_code(std::errc::invalid_argument));
        return false;
    }
    std::error_code error;
    const auto status = fs::symlink_status(path, error);
    if (error || status.type() == fs::file_type::not_found) {
        return true;
    }
    // The status describes a link itself, so a link to a directory is refused here and its
    // contents are left alone.
    if (status.type() != fs::file_type::directory) {
        Warn("delete the directory", path, std::make_error_code(std::errc::not_a_directory));
        return false;
    }
    fs::remove_all(path, error);
    if (error) {
        Warn("delete the directory", path, error);
        return false;
    }
    return true;
}

std::vector<fs::path> FileSystem::ListFiles(const fs::path& directory, std::string_view extension) {
    return ListEntries(directory, false, extension);
}

std::vector<fs::path> FileSystem::ListDirectories(const fs::path& directory) {
    return ListEntries(directory, true, {});
}

bool FileSystem::Move(const fs::path& source, const fs::path& target) {
    std::error_code error;
    // Looks at the name without following it, so a link whose target is missing can still be
    // moved.
    if (!fs::exists(fs::symlink_status(source, error))) {
        Warn("move", source, std::make_error_code(std::errc::no_such_file_or_directory));
        return false;
    }
    fs::rename(source, target, error);
    // rename cannot cross file systems. The old error is cleared first, and CopyThenRemove leaves
    // its own outcome in the same variable, which is why its result is not needed.
    if (error == std::errc::cross_device_link) {
        error.clear();
        CopyThenRemove(source, target, error);
    }
    if (error) {
        FileSystemLog().Warning("cannot move {} to {}: {}", source.string(), target.string(),
                                error.message());
        return false;
    }
    return true;
}

std::optional<std::uintmax_t> FileSystem::FileSize(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        Warn("read the size of", path, error);
        return std::nullopt;
    }
    return size;
}

}  // namespace tobrins::platform::device
