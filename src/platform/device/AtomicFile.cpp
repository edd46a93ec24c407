#include "platform/device/AtomicFile.h"

#include <cstdio>
#include <string>
#include <utility>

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
    const fs::path temporary = TemporaryPath(path);
    Step failed = Step::Open;
    std::error_code error = WriteTemporary(temporary, contents, mode, failed);
    if (!error) {
        failed = Step::Rename;
        error = Injected(failed, contents.size());
        if (!error && std::rename(temporary.c_str(), path.c_str()) != 0) {
            error = std::error_code(errno, std::generic_category());
        }
    }
    if (error) {
        // Only the temporary file is ever removed, and only once this write has created it:
        // the target keeps its old contents.
        if (failed != Step::Open) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
        }
        Log().Warning("cannot {} {}: {}; the previous file is kept", StepName(failed), path.string(),
                      error.message());
        if (errorOut != nullptr) {
            *errorOut = error;
        }
        return false;
    }

    // The new contents are in place; a failure here only weakens durability across a power cut,
    // so it is reported but the write counts as done.
    const fs::path directory = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code syncError = Injected(Step::SyncDirectory, contents.size());
    if (!syncError) {
        auto handle = PosixFile::OpenDirectory(directory, syncError);
        if (!syncError) {
            syncError = handle.Sync();
        }
    }
    if (syncError) {
        Log().Warning("cannot {} {}: {}", StepName(Step::SyncDirectory), path.string(), syncError.message());
    }
    if (errorOut != nullptr) {
        errorOut->clear();
    }
    return true;
}

AtomicFile::FaultInjector AtomicFile::SetFaultInjector(FaultInjector injector) {
    return std::exchange(Injector(), std::move(injector));
}

}  // namespace tobrins::platform::device
