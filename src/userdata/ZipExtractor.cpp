/*
 * Unpacks an in-memory zip through libzip in two passes. The first reads only the entries' records
 * and refuses the archive on a bad name, a link or an exceeded limit; the second makes folders and
 * writes files from the list the first one built. Each failure sets the problem text and returns
 * false, with the archive and entry handles released by their owners.
 */
#include "userdata/ZipExtractor.h"

#include <sys/stat.h>
#include <zip.h>

#include <memory>
#include <system_error>
#include <vector>

#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"

namespace tobrins::userdata {
namespace {

struct ArchiveCloser {
    // Discarding closes the archive without writing anything back, which suits one opened
    // read-only.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

struct Entry {
    zip_uint64_t index = 0;
    std::string name;
    zip_uint64_t size = 0;
};

// The text belongs to the error object, so it is copied before the object is released. The error
// must not be used afterwards.
std::string ZipErrorText(zip_error_t& error) {
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

bool ZipExtractor::IsSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::string_view rest = name;
    while (!rest.empty()) {
        const std::string_view::size_type slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        // An empty part is refused only when more text follows: in "a//b" the rest is "/b", its
        // slash is at 0 and 1 < 2. The name "a/b/" passes, because its closing slash leaves an
        // empty rest and ends the loop.
        if (part == ".." || part == "." ||
            (part.empty() && slash != std::string_view::npos && slash + 1 < rest.size())) {
            return false;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
    }
    return true;
}

bool ZipExtractor::Extract(std::string_view archive, const std::filesystem::path& directory,
                           std::string& problem,
                           const std::function<bool(std::string_view fileName)>& ownerOnly) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the bytes. They are not copied either, so the caller's
    // archive must stay in place until extraction ends.
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    if (source == nullptr) {
        problem = "the archive cannot be read: " + ZipErrorText(error);
        return false;
    }
    std::unique_ptr<zip_t, ArchiveCloser> zip(
        zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (zip == nullptr) {
        // The archive takes over the source only when opening succeeds; after a failure it still
        // has to be freed here.
        zip_source_free(source);
        problem = "the archive cannot be read: " + ZipErrorText(error);
        return false;
    }
    zip_error_fini(&error);

    // Every entry is checked before the first one is written.
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > MaxEntries) {
        problem = "the archive has too many entries";
        return false;
    }
    std::vector<Entry> entries;
    std::uint64_t total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip.get(), index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0 ||
            (stat.valid & ZIP_STAT_SIZE) == 0) {
            problem = "an entry of the archive cannot be read";
            return false;
        }
        const std::string name = stat.name;
        if (!IsSafeEntryName(name)) {
            problem = "the archive holds an entry outside its folder: " + name;
            return false;
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // For entries made on Unix the upper 16 bits hold the file mode: 0xA1FF0000 shifts down to
        // octal 120777, a symbolic link.
        if (zip_file_get_external_attributes(zip.get(), index, 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX && S_ISLNK(static_cast<mode_t>(attributes >> 16))) {
            problem = "the archive holds a link: " + name;
            return false;
        }
        // Adds up the sizes the entries state, so the limit is applied before any contents are
        // unpacked. A total of exactly MaxTotalBytes still passes.
        total += stat.size;
        if (total > MaxTotalBytes) {
            problem = "the archive unpacks to more than the limit";
            return false;
        }
        entries.push_back(Entry{index, name, stat.size});
    }

    if (!platform::device::FileSystem::CreateDirectories(directory)) {
        problem = "the folder to unpack into cannot be made: " + directory.string();
        return false;
    }
    for (const Entry& entry : entries) {
        // Joining with an absolute path would replace the directory altogether, so only the
        // relative part of the name is appended.
        const std::filesystem::path target = directory / std::filesystem::path(entry.name).relative_path();
        // A closing slash marks a folder entry, which has no contents to read. The name cannot be
        // empty here, as the first pass refuses that.
        if (entry.name.back() == '/') {
            if (!platform::device::FileSystem::CreateDirectories(target)) {
                problem = "a folder of the archive cannot be made: " + entry.name;
                return false;
            }
            continue;
        }
        std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen_index(zip.get(), entry.index, 0));
        std::string contents(entry.size, '\0');
        const zip_int64_t read = file == nullptr ? -1
                                                 : zip_fread(file.get(), contents.data(),
                                                             static_cast<zip_uint64_t>(contents.size()));
        // A short read counts as damage too, while an empty file passes with 0 bytes read.
        if (read < 0 || static_cast<zip_uint64_t>(read) != entry.size) {
            problem = "an entry of the archive is damaged: " + entry.name;
            return false;
        }
        // The callback sees just the last part of the name: "b.json" for "a/b.json". Without a
        // callback no file is private.
        const bool isPrivate = ownerOnly && ownerOnly(target.filename().native());
        // An archive need not list its folders, so the parent is made for each file.
        if (!platform::device::FileSystem::CreateDirectories(target.parent_path()) ||
            !(isPrivate ? platform::device::AtomicFile::Write(target, contents)
                        : platform::device::FileSystem::WriteAllText(target, contents))) {
            problem = "an entry of the archive cannot be written: " + entry.name;
            return false;
        }
    }
    return true;
}

}  // namespace tobrins::userdata
