#include "platform/device/AtomicFile.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/PosixFile.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::device {
namespace {

namespace fs = std::filesystem;

const log::FeatureLog& Log() {
    static const log::FeatureLog log("AtomicFile");
    return log;
}

AtomicFile::FaultInjector& Injector() {
    static AtomicFile::FaultInjector injector;
    return injector;
}

std::error_code Injected(AtomicFile::Step step, std::size_t bytesWritten) {
    const auto& injector = Injector();
    return injector ? injector(step, bytesWritten) : std::error_code{};
}

std::string_view StepName(AtomicFile::Step step) {
    switch (step) {
        case AtomicFile::Step::Open:
            return "open";
        case AtomicFile::Step::Write:
            return "write";
        case AtomicFile::Step::Sync:
            return "flush";
        case AtomicFile::Step::Close:
            return "close";
        case AtomicFile::Step::Rename:
            return "rename";
        case AtomicFile::Step::SyncDirectory:
            return "flush the directory of";
    }
    return "write";
}

// Writes and flushes the temporary file; on failure names the step that failed.
std::error_code WriteTemporary(const fs::path& temporary, std::string_view contents, unsigned int mode,
                               AtomicFile::Step& failed) {
    failed = AtomicFile::Step::Open;
    std::error_code error = Injected(failed, contents.size());
    PosixFile file;
    if (!error) {
        file = PosixFile::OpenForWriting(temporary, error, mode);
    }
    if (error) {
        return error;
    }
    failed = AtomicFile::Step::Write;
    error = file.WriteAll(contents,
                          [](std::size_t written) { return Injected(AtomicFile::Step::Write, written); });
    if (!error) {
        failed = AtomicFile::Step::Sync;
        error = Injected(failed, contents.size());
        if (!error) {
            error = file.Sync();
        }
    }
    if (error) {
        return error;
    }
    failed = AtomicFile::Step::Close;
    error = Injected(failed, contents.size());
    const auto closeError = file.Close();
    return error ? error : closeError;
}

}  // namespace

fs::path AtomicFile::TemporaryPath(const fs::path& path) {
    fs::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

bool AtomicFile::Write(const fs::path& path, std::string_view contents, std::error_code* errorOut) {
    return WriteWithMode(path, contents, 0644, errorOut);
}

bool AtomicFile::WriteOwnerOnly(const fs::path& path, std::string_view contents, std::error_code* errorOut) {
    return WriteWithMode(path, contents, 0600, errorOut);
}

bool AtomicFile::WriteWithMode(const fs::path& path, std::string_view contents, unsigned int mode,
                               std::error_code* errorOut) {
    BatchEntry entry{path, contents, mode, {}};
    const bool written = WriteBatch(std::span<BatchEntry>(&entry, 1));
    if (!written) {
        Log().Warning("cannot write {}: {}; the previous file is kept", path.string(), entry.error.message());
    }
    if (errorOut != nullptr) {
        *errorOut = entry.error;
    }
    return written;
}

bool AtomicFile::WriteBatch(std::span<BatchEntry> entries) {
    // Every temporary file is whole on the device before the first target changes, so a crash
    // leaves each file old or new.
    std::vector<Step> failed(entries.size(), Step::Open);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        BatchEntry& entry = entries[index];
        entry.error = WriteTemporary(TemporaryPath(entry.path), entry.contents, entry.mode, failed[index]);
    }
    std::set<fs::path> directories;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        BatchEntry& entry = entries[index];
        const fs::path temporary = TemporaryPath(entry.path);
        if (!entry.error) {
            failed[index] = Step::Rename;
            entry.error = Injected(Step::Rename, entry.contents.size());
            if (!entry.error && std::rename(temporary.c_str(), entry.path.c_str()) != 0) {
                entry.error = std::error_code(errno, std::generic_category());
            }
        }
        if (entry.error) {
            // Only the temporary file is ever removed, and only once this write has created it:
            // the target keeps its old contents.
            if (failed[index] != Step::Open) {
                std::error_code ignored;
                fs::remove(temporary, ignored);
            }
            // The caller reports it: a file that fails at every attempt would say the same each time.
            continue;
        }
        directories.insert(entry.path.has_parent_path() ? entry.path.parent_path() : fs::path("."));
    }

    // The new contents are in place; a failure here only weakens durability across a power cut,
    // so it is reported but the writes count as done.
    for (const fs::path& directory : directories) {
        std::error_code syncError = Injected(Step::SyncDirectory, 0);
        if (!syncError) {
            auto handle = PosixFile::OpenDirectory(directory, syncError);
            if (!syncError) {
                syncError = handle.Sync();
            }
        }
        if (syncError) {
            Log().Warning("cannot {} {}: {}", StepName(Step::SyncDirectory), directory.string(),
                          syncError.message());
        }
    }
    return std::all_of(entries.begin(), entries.end(), [](const BatchEntry& entry) { return !entry.error; });
}

AtomicFile::FaultInjector AtomicFile::SetFaultInjector(FaultInjector injector) {
    return std::exchange(Injector(), std::move(injector));
}

}  // namespace tobrins::platform::device
