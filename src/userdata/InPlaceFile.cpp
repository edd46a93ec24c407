/*
 * Writes new contents over a file's existing bytes and, in separate calls, flushes contents or
 * directory names. Rewrite opens the file, reserves space if needed, writes, cuts off leftovers
 * and closes, each step running only while no error is held. RewriteBeside takes over when an
 * existing file must grow and space cannot be reserved. Success from Rewrite does not mean
 * durable: the caller still has to flush.
 */
#include "userdata/InPlaceFile.h"

#include <cstdint>

#include "platform/device/AtomicFile.h"
#include "platform/device/PosixFile.h"

namespace tobrins::userdata {
namespace {

using platform::device::AtomicFile;
using platform::device::PosixFile;

std::error_code InjectedWrite(std::size_t written) {
    return AtomicFile::InjectedFault(AtomicFile::Step::Write, written);
}

// Keeps the earliest error: a failed close is reported only when nothing failed before it.
std::error_code CloseChecked(PosixFile& file, std::error_code code) {
    if (file.IsOpen()) {
        const std::error_code closed = file.Close();
        return code ? code : closed;
    }
    return code;
}

// Without a flush: until the journal is emptied, a crash finds the contents there.
std::error_code RewriteBeside(const std::filesystem::path& path, std::string_view contents,
                              unsigned int mode) {
    const std::filesystem::path temporary = AtomicFile::TemporaryPath(path);
    std::error_code code;
    PosixFile file = PosixFile::OpenForWriting(temporary, code, mode);
    if (code) {
        return code;
    }
    // The write is an argument, so it finishes before CloseChecked closes the file.
    code = CloseChecked(file, file.WriteAll(contents, InjectedWrite));
    if (!code) {
        code = PosixFile::Rename(temporary, path);
    }
    if (code) {
        PosixFile::Remove(temporary);
    }
    return code;
}

}  // namespace

std::error_code InPlaceFile::Rewrite(const std::filesystem::path& path, std::string_view contents,
                                     unsigned int mode, std::filesystem::file_time_type* modified) {
    const std::size_t size = contents.size();
    // Both faults are asked before the open, so an injected failure here leaves the file
    // untouched.
    std::error_code code = AtomicFile::InjectedFault(AtomicFile::Step::Rename, size);
    if (!code) {
        code = AtomicFile::InjectedFault(AtomicFile::Step::Open, size);
    }
    if (code) {
        return code;
    }
    bool created = false;
    PosixFile::Extent old;
    PosixFile file = PosixFile::OpenForUpdate(path, code, mode, &created, &old);
    if (code) {
        return code;
    }
    // With 4096 bytes allocated, 3000 new bytes skip the reservation and 5000 ask for it.
    if (size > old.allocated) {
        code = file.Reserve(size);
        if (code == std::errc::operation_not_supported) {
            if (!created) {
                file.Close();
                return RewriteBeside(path, contents, mode);
            }
            // A new file has no old contents to tear; one that fails is removed below.
            code = {};
        }
    }
    if (!code) {
        code = file.WriteAll(contents, InjectedWrite);
    }
    // Shrinking from 900 bytes to 600 would otherwise leave the last 300 old bytes behind the new
    // contents.
    if (!code && old.size > size) {
        code = file.Truncate(size);
    }
    // Read after the write and the cut, since both can change the time.
    if (!code && modified != nullptr) {
        code = file.ModifiedTime(*modified);
    }
    if (!code) {
        code = AtomicFile::InjectedFault(AtomicFile::Step::Close, size);
    }
    code = CloseChecked(file, code);
    // Tests the code after closing, so a failed close also removes a new file.
    if (code && created) {
        PosixFile::Remove(path);
    }
    return code;
}

std::error_code InPlaceFile::Flush(const std::filesystem::path& path) {
    std::error_code code = AtomicFile::InjectedFault(AtomicFile::Step::Sync, 0);
    if (code) {
        return code;
    }
    PosixFile file = PosixFile::OpenForReading(path, code);
    return code ? code : file.DataSync();
}

std::error_code InPlaceFile::FlushDirectory(const std::filesystem::path& directory) {
    std::error_code code = AtomicFile::InjectedFault(AtomicFile::Step::SyncDirectory, 0);
    if (code) {
        return code;
    }
    PosixFile handle = PosixFile::OpenDirectory(directory, code);
    return code ? code : handle.Sync();
}

}  // namespace tobrins::userdata
