/*
 * Collects the JSON records of the save folders into one document, packs it as a profile string,
 * and unpacks such a string back into files. On the way out, a mode picks the folders, their
 * records are read and parsed, and the resulting text is compressed and encoded. On the way in,
 * the string is decoded and the whole document checked before the first write; after that each
 * element is judged and written by itself. Both directions consult the same two lists of excluded
 * file names, so a record barred from a profile is also refused when one arrives.
 */
#include "server/ServerProfileService.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "common/CurrentEvent.h"
#include "common/PlatformExtension.h"
#include "common/SaveDirectoryName.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Gzip.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"
#include "platform/device/Preferences.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "userdata/AppleSingInData.h"
#include "userdata/AuthorizationData.h"
#include "userdata/ProfileCreateModeExtension.h"
#include "userdata/RemoveProgressData.h"
#include "userdata/UserDataDirectoryInfo.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::server {
namespace {

namespace fs = std::filesystem;
using common::PlatformExtension;
using platform::json::Value;
using userdata::ProfileCreateMode;
using userdata::UserDataElementInfo;
using userdata::UserDataSaver;

// Built on the first call and shared by all later ones, so no logger is constructed before
// something needs it.
const platform::log::FeatureLog& ServerProfileServiceLog() {
    static const platform::log::FeatureLog log("Server Profile");
    return log;
}

// Folders of the save root that are not the player's records.
constexpr std::array<std::string_view, 2> kSkippedDirectories{"dump_analytics", "Profile"};

// The number the digits of an event folder's own name make; 0 without digits or beyond 32 bits.
std::uint32_t EventNumber(const fs::path& directory) {
    // Digits are joined across other characters: "Event12" gives 12 and "Event_1_2" gives 12 as
    // well. A folder without digits gives 0, the same as "Event0", so the two rank equally in
    // LatestEventDirectory.
    std::uint64_t number = 0;
    bool any = false;
    for (char c : directory.filename().string()) {
        if (c < '0' || c > '9') {
            continue;
        }
        any = true;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
        // Checking after each digit keeps the 64-bit sum from overflowing on a long name: the
        // largest value carried into the next round is 4294967295, and ten times that plus 9 still
        // fits. "Event4294967296" ends here with 0 and ranks with the folders that have no number.
        if (number > std::numeric_limits<std::uint32_t>::max()) {
            return 0;
        }
    }
    return any ? static_cast<std::uint32_t>(number) : 0;
}

// The longest name a folder entry may have on the file systems the game runs on.
constexpr std::size_t kMaxNameBytes = 255;

// Rejects whatever could make a joined path leave its folder or be cut short: separators of either
// style, the two dot names and an embedded zero byte. The empty name is refused too, which is how
// an element without a path or file name is turned away later.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// A record is written through a temporary file beside it, whose name is longer than its own.
bool FitsAsRecordName(std::string_view fileName) {
    return platform::device::AtomicFile::TemporaryPath(std::string(fileName)).filename().string().size() <=
           kMaxNameBytes;
}

// Numbers, booleans, arrays and objects count as content; null and a bare string do not.
bool HasJsonContent(const Value& content) {
    return !content.IsNull() && !content.IsString();
}

}  // namespace

std::vector<fs::path> ServerProfileService::AllProcessableDirectories() const {
    std::vector<fs::path> directories;
    for (fs::path& directory :
         platform::device::FileSystem::ListDirectories(UserDataSaver::GlobalDirectoryPath())) {
        const std::string name = directory.filename().string();
        // The whole name is compared, so "Profile" is skipped while a folder called "Profile2"
        // stays in the list.
        if (std::find(kSkippedDirectories.begin(), kSkippedDirectories.end(), name) ==
            kSkippedDirectories.end()) {
            directories.push_back(std::move(directory));
        }
    }
    return directories;
}

std::vector<std::string> ServerProfileService::AllProcessableDirectoriesNames() const {
    std::vector<std::string> names;
    for (const fs::path& directory : AllProcessableDirectories()) {
        names.push_back(directory.filename().string());
    }
    return names;
}

fs::path ServerProfileService::LatestEventDirectory(const std::vector<fs::path>& eventDirectories) {
    fs::path latest;
    // Empty until the first folder has been looked at, so a folder numbered 0 can still be chosen.
    // With numbers 3, 12 and 7 the result is the folder of 12, where an order by name would put
    // "Event7" last. An empty list gives an empty path, which the caller here avoids by checking
    // first.
    std::optional<std::uint32_t> latestNumber;
    for (const fs::path& directory : eventDirectories) {
        const std::uint32_t number = EventNumber(directory);
        if (!latestNumber || number > *latestNumber) {
            latest = directory;
            latestNumber = number;
        }
    }
    return latest;
}

std::vector<fs::path> ServerProfileService::GetDirectoriesPaths(ProfileCreateMode mode) const {
    switch (mode) {
        case ProfileCreateMode::OnlyMain: {
            for (fs::path& directory : AllProcessableDirectories()) {
                if (directory.filename() == common::CurrentEvent::MainEventId) {
                    return {std::move(directory)};
                }
            }
            // A missing main folder is reported as an error, unlike a missing event folder below,
            // and the empty result makes the profile creation return false.
            PlatformExtension::AuthorizationDiagnosticLogError(
                fmt::format("Cannot find folder with name {}. Should be since first game start!",
                            common::CurrentEvent::MainEventId));
            return {};
        }
        case ProfileCreateMode::OnlyEventIfPossible: {
            std::vector<fs::path> events;
            for (fs::path& directory : AllProcessableDirectories()) {
                // The prefix alone decides here, so an event folder without a usable number is
                // still a candidate; it wins if no other has a number above 0.
                if (directory.filename().string().starts_with("Event")) {
                    events.push_back(std::move(directory));
                }
            }
            // Having no event folder is an ordinary state, so nothing is logged. The check must
            // come before LatestEventDirectory, whose empty path would otherwise be passed on as a
            // folder to read.
            if (events.empty()) {
                return {};
            }
            return {LatestEventDirectory(events)};
        }
        case ProfileCreateMode::OnlyGlobal:
            return {UserDataSaver::GlobalDirectoryPath()};
        case ProfileCreateMode::All:
            break;
    }
    // Reached by All, which leaves the switch through its break. The save root is added by hand
    // because the listing holds just its sub-folders, and it comes last, after the record folders.
    std::vector<fs::path> directories = AllProcessableDirectories();
    directories.push_back(UserDataSaver::GlobalDirectoryPath());
    return directories;
}

std::string ServerProfileService::CreateJson(
    const std::vector<userdata::UserDataDirectoryInfo>& directories) {
    std::vector<UserDataElementInfo> elements;
    for (const userdata::UserDataDirectoryInfo& directory : directories) {
        for (const userdata::UserDataFileInfo& file : directory.FilesInfos()) {
            // Filtered by name before the file is opened, so the contents of these records are
            // never read for a profile.
            if (IsCredentialRecord(file.FileName()) || IsDeviceRecord(file.FileName())) {
                continue;
            }
            const std::optional<std::string> text =
                platform::device::FileSystem::ReadAllText(file.FilePath());
            if (!text) {
                PlatformExtension::AuthorizationDiagnosticLogError(
                    fmt::format("Server Profile> {}/{} could not be read and is left out of the profile",
                                file.DirectoryName(), file.FileName()));
                continue;
            }
            UserDataElementInfo element;
            // The element carries the folder's name, not the file's full path, so the document
            // does not depend on where this device keeps its saves. SaveJson resolves the name
            // against its own save root.
            element.Path = file.DirectoryName();
            element.FileName = file.FileName();
            try {
                // Parsing each file by itself confines a broken one to its own element. The parsed
                // value, not the raw text, goes into the document, so the JSON writer decides the
                // final layout.
                element.Content = platform::json::Parse(*text);
            } catch (const std::exception& error) {
                PlatformExtension::AuthorizationDiagnosticLogError(
                    fmt::format("Server Profile> {}/{} holds no JSON and is left out of the profile: {}",
                                file.DirectoryName(), file.FileName(), error.what()));
                // The element is dropped before it was added to the list, so no entry with a name
                // but no content remains.
                continue;
            }
            elements.push_back(std::move(element));
        }
    }
    return platform::json::ToJson(elements);
}

bool ServerProfileService::CreateServerProfile_Internal(ProfileCreateMode mode, std::string& document,
                                                        std::string& profile) const {
    document.clear();
    profile.clear();
    const std::vector<fs::path> paths = GetDirectoriesPaths(mode);
    if (paths.empty()) {
        return false;
    }
    std::vector<userdata::UserDataDirectoryInfo> directories;
    directories.reserve(paths.size());
    // A mode can cover folders that hold no eligible file. That still counts as success and gives
    // a document without elements; false is kept for a mode without folders.
    for (const fs::path& path : paths) {
        directories.emplace_back(path);
    }
    document = CreateJson(directories);
    // Compression comes before the text encoding, and TryDecompressString undoes the two steps in
    // the opposite order. Changing either one here needs the matching change there.
    profile = platform::codec::Base64::Encode(platform::codec::Gzip::Compress(document));
    ServerProfileServiceLog().Log("Mode: {}", userdata::ProfileCreateModeExtension::GetKey(mode));
    return true;
}

bool ServerProfileService::TryCreateServerProfile(ProfileCreateMode mode, std::string& profile) const {
    std::string document;
    return CreateServerProfile_Internal(mode, document, profile);
}

bool ServerProfileService::CreateServerProfileWithValidation(ProfileCreateMode mode,
                                                             std::string& profile) const {
    std::string document;
    if (!CreateServerProfile_Internal(mode, document, profile)) {
        return false;
    }
    // Filled by the check and then thrown away; just the verdict matters. One unsuitable element
    // fails the whole profile: a record file holding the bare string "abc" parses and enters the
    // document, but IsValidProfile rejects it. The profile is cleared then, so a caller cannot
    // pick up a rejected one.
    std::vector<UserDataElementInfo> elements;
    if (!IsValidProfile(document, elements)) {
        profile.clear();
        return false;
    }
    return true;
}

bool ServerProfileService::IsValidProfile(std::string_view document,
                                          std::vector<UserDataElementInfo>& elements) {
    elements.clear();
    // Elements gather in a local list and move to the caller at the very end, so a bad third
    // element does not leave the first two behind. An array without elements is valid.
    std::vector<UserDataElementInfo> read;
    try {
        const Value parsed = platform::json::Parse(document);
        if (!parsed.IsArray()) {
            return false;
        }
        for (const Value& item : parsed.Items()) {
            if (!item.IsObject()) {
                return false;
            }
            const Value* path = item.Find("path");
            const Value* fileName = item.Find("fileName");
            const Value* content = item.Find("content");
            // Path and file name may be absent or null, but any other non-string type makes the
            // document invalid. Content must be present. Missing names become empty strings below,
            // and IsAcceptedElement refuses those one by one when saving.
            if ((path != nullptr && !path->IsString() && !path->IsNull()) ||
                (fileName != nullptr && !fileName->IsString() && !fileName->IsNull()) || content == nullptr ||
                !HasJsonContent(*content)) {
                return false;
            }
            UserDataElementInfo element;
            element.Path = path != nullptr && path->IsString() ? path->AsString() : std::string();
            element.FileName =
                fileName != nullptr && fileName->IsString() ? fileName->AsString() : std::string();
            element.Content = *content;
            read.push_back(std::move(element));
        }
    } catch (const std::exception&) {
        return false;
    }
    elements = std::move(read);
    return true;
}

bool ServerProfileService::TryDecompressString(std::string_view profile,
                                               std::vector<UserDataElementInfo>& elements) const {
    elements.clear();
    std::optional<std::string> document;
    if (const std::optional<std::string> bytes = platform::codec::Base64::TryDecode(profile)) {
        document = platform::codec::Gzip::TryDecompress(*bytes);
    }
    // The document is tested first, because it stays unset when either decoding step fails and
    // must not be dereferenced then. The log text below uses the same test to tell a broken
    // encoding from a document with the wrong structure.
    if (!document || !IsValidProfile(*document, elements)) {
        PlatformExtension::AuthorizationDiagnosticLogError(
            document
                ? "Aborting save profile in local userdata. Cause not valid profile "
                : "Aborting save profile in local userdata. Cause not valid profile (not a gzip stream in "
                  "Base64)");
        elements.clear();
        return false;
    }
    ServerProfileServiceLog().Log("Save profile in local userdata.");
    return true;
}

bool ServerProfileService::IsCredentialRecord(std::string_view fileName) {
    // The names come from the record types themselves, so a changed file name is followed here
    // without a second edit. They are collected once, on the first call, and compared as whole
    // names.
    static const std::array<std::string, 2> kCredentialRecords{userdata::AuthorizationData().FileName(),
                                                               userdata::AppleSingInData().FileName()};
    return std::find(kCredentialRecords.begin(), kCredentialRecords.end(), fileName) !=
           kCredentialRecords.end();
}

bool ServerProfileService::IsDeviceRecord(std::string_view fileName) {
    static const std::array<std::string, 2> kDeviceRecords{platform::device::Preferences::FileName,
                                                           userdata::RemoveProgressData().FileName()};
    return std::find(kDeviceRecords.begin(), kDeviceRecords.end(), fileName) != kDeviceRecords.end();
}

bool ServerProfileService::IsAcceptedElement(const UserDataElementInfo& element) {
    // A path that claims to be the main or an event folder must also pass IsCommonDirectory.
    // Without this, one with a bad event id would be taken for a plain folder name, and SaveJson
    // would put its file in the save root among the global records.
    const bool looksLikeMode =
        element.Path == common::CurrentEvent::MainEventId || element.Path.starts_with("Event");
    if (!IsPlainName(element.Path) || element.Path.size() > kMaxNameBytes ||
        (looksLikeMode && !UserDataSaver::IsCommonDirectory(element.Path))) {
        return false;
    }
    // The ending ".json" is five characters long, so the size test demands at least one character
    // before it. IsPlainName has to run before FitsAsRecordName, which measures just the last path
    // component and would miss whatever precedes a separator.
    return IsPlainName(element.FileName) && element.FileName.size() > 5 &&
           FitsAsRecordName(element.FileName) && element.FileName.ends_with(".json") &&
           !IsCredentialRecord(element.FileName) && !IsDeviceRecord(element.FileName);
}

bool ServerProfileService::SaveJson(const UserDataElementInfo& element) const {
    // Checked here rather than in the loop of SaveServerProfile, so a direct call to this public
    // method meets the same rules.
    if (!IsAcceptedElement(element)) {
        PlatformExtension::AuthorizationDiagnosticLogError(fmt::format(
            "Server Profile> Refused profile element with path \"{}\" and file name \"{}\"; the rest of "
            "the profile still applies",
            element.Path, element.FileName));
        return false;
    }
    const fs::path root = UserDataSaver::GlobalDirectoryPath();
    // For a global record the path is a label and is not joined: an element with path "Saves" and
    // file "a.json" goes to a.json in the root, and no folder "Saves" is made. Two global elements
    // with the same file name therefore aim at the same file even when their paths differ.
    const fs::path directory = UserDataSaver::IsCommonDirectory(element.Path) ? root / element.Path : root;
    // An event folder from the profile may not exist on this device yet, so it is created before
    // the write, which places its temporary file in that same folder.
    if (!platform::device::FileSystem::DirectoryExists(directory) &&
        !platform::device::FileSystem::CreateDirectories(directory)) {
        PlatformExtension::AuthorizationDiagnosticLogError(fmt::format(
            "Server Profile> Cannot create the folder {} for {}", element.Path, element.FileName));
        return false;
    }
    const std::string text = platform::json::Dump(element.Content, platform::json::Formatting::Indented);
    if (!platform::device::AtomicFile::Write(directory / element.FileName, text)) {
        PlatformExtension::AuthorizationDiagnosticLogError(fmt::format(
            "Server Profile> Cannot write {}/{} from the profile", element.Path, element.FileName));
        return false;
    }
    return true;
}

void ServerProfileService::SaveServerProfile(const std::vector<UserDataElementInfo>& elements) const {
    for (const UserDataElementInfo& element : elements) {
        // The result is ignored on purpose of carrying on: SaveJson has logged the failure, and
        // the elements after it are still written. Nothing already written is rolled back.
        SaveJson(element);
    }
}

void ServerProfileService::SaveServerProfile(std::string_view profile) const {
    std::vector<UserDataElementInfo> elements;
    // The whole string is decoded and checked before the first file is touched, so a damaged
    // profile leaves the local records as they were.
    if (TryDecompressString(profile, elements)) {
        SaveServerProfile(elements);
    }
}

}  // namespace tobrins::server
