/*
 * Moves a directory's files by re-rooting each path from source to target, then deletes the
 * source. MoveDirectory first checks the trimmed paths, the source's existence and any overlap of
 * the resolved paths. It lists all files before moving the first one, so the walk never runs over
 * a tree that is being changed.
 */
#include "common/DirectoryExtension.h"

#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "platform/device/FileSystem.h"
#include "platform/log/Logger.h"

namespace tobrins::common {
namespace {

namespace fs = std::filesystem;
using platform::device::FileSystem;
using platform::log::Logger;

// "data/a/ " becomes "data/a", while "/" alone becomes empty and is then refused by MoveDirectory.
fs::path TrimTrailing(const fs::path& path) {
    std::string text = path.string();
    while (!text.empty() && (text.back() == '/' || text.back() == '\\' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

// Absolute, with links and "." or ".." resolved as far as the path exists.
fs::path Resolve(const fs::path& path, std::error_code& error) {
    std::error_code stepError;
    const fs::path absolute = fs::absolute(path, stepError);
    if (!stepError) {
        const fs::path resolved = fs::weakly_canonical(absolute, stepError);
        if (!stepError) {
            return resolved;
        }
    }
    // Written only on failure, so two calls can share one error code without the second's success
    // wiping out the first's failure.
    error = stepError;
    return {};
}

// Whether `inner` is `outer` or lies below it, judged on the absolute, normalised paths.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    // Compares whole components: "/a/b" against "/a" gives "b", equal paths give ".", and "/a/bc"
    // against "/a/b" gives "../bc", which is outside. An empty result means that no relative path
    // exists.
    const fs::path relative = inner.lexically_relative(outer);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

bool DirectoryExtension::MoveDirectory(const fs::path& sourcePath, const fs::path& targetPath) {
    const fs::path source = TrimTrailing(sourcePath);
    const fs::path target = TrimTrailing(targetPath);
    if (source.empty() || target.empty()) {
        Logger::Error("MoveDirectory> Refused to move {:?} to {:?}: a path is empty", sourcePath.string(),
                      targetPath.string());
        return false;
    }
    if (!FileSystem::DirectoryExists(source)) {
        Logger::Error("MoveDirectory> Refused to move {}: no such directory", source.string());
        return false;
    }
    std::error_code resolveError;
    const fs::path absoluteSource = Resolve(source, resolveError);
    const fs::path absoluteTarget = Resolve(target, resolveError);
    if (resolveError || IsWithin(absoluteTarget, absoluteSource) ||
        IsWithin(absoluteSource, absoluteTarget)) {
        Logger::Error("MoveDirectory> Refused to move {} to {}: one lies within the other", source.string(),
                      target.string());
        return false;
    }

    // Files grouped by directory, so each target directory is created once.
    std::map<fs::path, std::vector<fs::path>> filesByDirectory;
    // Iterator errors land here instead of being thrown. A failed step ends the loop, and the
    // partial list is dropped before anything has moved.
    std::error_code error;
    fs::recursive_directory_iterator it(source, error);
    for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && !typeError) {
            filesByDirectory[it->path().parent_path()].push_back(it->path());
        }
    }
    if (error) {
        Logger::Warning("MoveDirectory> cannot list {}: {}", source.string(), error.message());
        return false;
    }

    for (const auto& [directory, files] : filesByDirectory) {
        // Re-rooted, not searched and replaced: the source path may occur again further down.
        const fs::path relative = directory.lexically_relative(source);
        // For source "s" and target "t", files in "s/x/y" go to "t/x/y"; files directly in "s"
        // have the relative path "." and go to "t" itself.
        const fs::path targetDirectory = relative == "." ? target : target / relative;
        if (!FileSystem::CreateDirectories(targetDirectory)) {
            return false;
        }
        for (const fs::path& file : files) {
            const fs::path targetFile = targetDirectory / file.filename();
            if (FileSystem::FileExists(targetFile) && !FileSystem::DeleteFile(targetFile)) {
                return false;
            }
            if (!FileSystem::Move(file, targetFile)) {
                return false;
            }
        }
    }
    // Reached only when every listed file has moved. A source without files also gets here, with
    // no target directory created.
    return FileSystem::DeleteDirectory(source);
}

}  // namespace tobrins::common
