#include "platform/device/AtomicFile.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/PosixFile.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::device {
namespace {

namespace fs = std::filesystem;

const log::FeatureLog& AtomicFileLog() {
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

// A directory of a batch, flushed once after every file renamed into it.
struct BatchDirectory {
    PosixFile handle;
    std::error_code openError;
    bool renamedInto = false;
};

// A temporary file of a batch, kept open until it is flushed.
struct PendingFile {
    PosixFile file;
    AtomicFile::Step failed = AtomicFile::Step::Open;
    BatchDirectory* directory = nullptr;
};

fs::path DirectoryOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Writes the temporary file without flushing it; on failure names the step that failed.
std::error_code WriteTemporary(const fs::path& temporary, std::string_view contents, unsigned int mode,
                               PendingFile& pending) {
    pending.failed = AtomicFile::Step::Open;
    std::error_code error = Injected(pending.failed, contents.size());
    if (!error) {
        pending.file = PosixFile::OpenForWriting(temporary, error, mode);
    }
    if (error) {
        return error;
    }
    pending.failed = AtomicFile::Step::Write;
    return pending.file.WriteAll(
        contents, [](std::size_t written) { return Injected(AtomicFile::Step::Write, written); });
}

// Makes every written temporary file durable, each with a flush of its own: a flush of the
// whole file system would wait for every other writer of a shared disk as well.
void FlushTemporaries(std::span<AtomicFile::BatchEntry> entries, std::span<PendingFile> pending) {
    for (std::size_t index = 0; index < entries.size(); ++index) {
        AtomicFile::BatchEntry& entry = entries[index];
        PendingFile& file = pending[index];
        if (entry.error) {
            continue;
        }
        file.failed = AtomicFile::Step::Sync;
        entry.error = Injected(file.failed, entry.contents.size());
        if (!entry.error) {
            entry.error = file.file.DataSync();
        }
    }
}

}  // namespace

fs::path AtomicFile::TemporaryPath(const fs::path& path) {
    fs::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

bool AtomicFile::Write(const fs::path& path, std::string_view contents, std::error_code* errorOut) {
    BatchEntry entry{path, contents, 0600, {}};
    const bool written = WriteBatch(std::span<BatchEntry>(&entry, 1));
    if (!written) {
        AtomicFileLog().Warning("cannot write {}: {}; the previous file is kept", path.string(),
                                entry.error.message());
    }
    if (errorOut != nullptr) {
        *errorOut = entry.error;
    }
    return written;
}

bool AtomicFile::WriteBatch(std::span<BatchEntry> entries) {
    std::map<fs::path, BatchDirectory> directories;
    std::vector<PendingFile> pending(entries.size());
    for (std::size_t index = 0; index < entries.size(); ++index) {
        auto [found, first] = directories.try_emplace(DirectoryOf(entries[index].path));
        BatchDirectory& directory = found->second;
        if (first) {
            directory.handle = PosixFile::OpenDirectory(found->first, directory.openError);
        }
        pending[index].directory = &directory;
    }

    // Every temporary file is whole on the device before the first target changes, so a crash
    // leaves each file old or new.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        BatchEntry& entry = entries[index];
        entry.error = WriteTemporary(TemporaryPath(entry.path), entry.contents, entry.mode, pending[index]);
    }
    FlushTemporaries(entries, pending);

    for (std::size_t index = 0; index < entries.size(); ++index) {
        BatchEntry& entry = entries[index];
        PendingFile& file = pending[index];
        const fs::path temporary = TemporaryPath(entry.path);
        if (!entry.error) {
            file.failed = Step::Close;
            entry.error = Injected(Step::Close, entry.contents.size());
        }
        if (file.file.IsOpen()) {
            const auto closeError = file.file.Close();
            if (!entry.error) {
                entry.error = closeError;
            }
        }
        if (!entry.error) {
            file.failed = Step::Rename;
            entry.error = Injected(Step::Rename, entry.contents.size());
            if (!entry.error) {
                entry.error = PosixFile::Rename(temporary, entry.path);
            }
        }
        if (entry.error) {
            // Only the temporary file is ever removed, and only once this write has created it:
            // the target keeps its old contents.
            if (file.failed != Step::Open) {
                PosixFile::Remove(temporary);
            }
            // The caller reports it: a file that fails at every attempt would say the same each time.
            continue;
        }
        file.directory->renamedInto = true;
    }

    // The new contents are in place; a failure here only weakens durability across a power cut,
    // so it is reported but the writes count as done.
    for (auto& [path, directory] : directories) {
        if (!directory.renamedInto) {
            continue;
        }
        std::error_code syncError = Injected(Step::SyncDirectory, 0);
        if (!syncError) {
            syncError = directory.openError ? directory.openError : directory.handle.Sync();
        }
        if (syncError) {
            AtomicFileLog().Warning("cannot {} {}: {}", StepName(Step::SyncDirectory), path.string(),
                                    syncError.message());
        }
    }
    return std::all_of(entries.begin(), entries.end(), [](const BatchEntry& entry) { return !entry.error; });
}

std::error_code AtomicFile::InjectedFault(Step step, std::size_t bytesWritten) {
    return Injected(step, bytesWritten);
}

AtomicFile::FaultInjector AtomicFile::SetFaultInjector(FaultInjector injector) {
    return std::exchange(Injector(), std::move(injector));
}

}  // namespace tobrins::platform::device
