#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "userdata/ProfileCreateMode.h"
#include "userdata/UserDataElementInfo.h"

namespace tobrins::userdata {
class UserDataDirectoryInfo;
}

namespace tobrins::server {

// Turns the save folders into the server's copy of the save and back. A profile document is a
// JSON array of {"path", "fileName", "content"} elements, one per saved record file; the profile
// string is its gzip stream in Base64. Everything runs on the main thread against the save root
// (UserDataSaver::GlobalDirectoryPath) as it is at the call; the service keeps no state.
//
// The records that hold credentials ("authorization.json", "appleSignIn.json") and the device's
// own records ("preferences.json", "resetProgress.json") never leave the device in a profile and
// are never written from one. Names that come back from the server are
// checked before any file is touched: a path must be "Main", "Event" with a valid event id, or a
// plain folder name (a global file), and a file name a plain ".json" name; other elements are
// refused with a log line, and the rest of the profile still applies.
class ServerProfileService {
public:
    // The direct sub-folders of the save root, in listing order, without the analytics dump and
    // the folders of other parts of the platform.
    std::vector<std::filesystem::path> AllProcessableDirectories() const;
    std::vector<std::string> AllProcessableDirectoriesNames() const;

    // The folders one document of the mode covers.
    std::vector<std::filesystem::path> GetDirectoriesPaths(userdata::ProfileCreateMode mode) const;

    // The document text and its profile string for the mode; false (both empty) when the mode
    // covers no folder.
    bool CreateServerProfile_Internal(userdata::ProfileCreateMode mode, std::string& document,
                                      std::string& profile) const;
    bool TryCreateServerProfile(userdata::ProfileCreateMode mode, std::string& profile) const;
    // As TryCreateServerProfile, and the document must pass IsValidProfile.
    bool CreateServerProfileWithValidation(userdata::ProfileCreateMode mode, std::string& profile) const;

    // The document of the folders' record files, written with the JSON writer, so any name stays
    // valid JSON. A file that holds no JSON is left out with a log line rather than breaking the
    // whole document.
    static std::string CreateJson(const std::vector<userdata::UserDataDirectoryInfo>& directories);

    // True when the text is a JSON array of elements that each have a JSON content (not null, not
    // a bare string); `elements` then holds them in order, else it is empty.
    static bool IsValidProfile(std::string_view document,
                               std::vector<userdata::UserDataElementInfo>& elements);

    // Base64, gunzip, UTF-8, IsValidProfile. A text that is not Base64 or not gzip is an invalid
    // profile too (logged), never an exception. The profile's text is never logged.
    bool TryDecompressString(std::string_view profile,
                             std::vector<userdata::UserDataElementInfo>& elements) const;

    // Writes every accepted element into its folder, in order (SaveJson each).
    void SaveServerProfile(const std::vector<userdata::UserDataElementInfo>& elements) const;
    // Decompresses and checks the string as TryDecompressString does; writes nothing when it is
    // invalid.
    void SaveServerProfile(std::string_view profile) const;

    // Writes one element: into the save root joined with its path for "Main" and the event
    // folders, into the save root itself otherwise. False, with a log line, when the element is
    // refused or the file cannot be written.
    bool SaveJson(const userdata::UserDataElementInfo& element) const;

    // Whether an element from the server may be written at all (the checks of the class comment).
    static bool IsAcceptedElement(const userdata::UserDataElementInfo& element);
    // The records that hold credentials, by file name.
    static bool IsCredentialRecord(std::string_view fileName);
    // The records that belong to this device alone (its id, a removal requested from it), by file
    // name: another device must never take them over.
    static bool IsDeviceRecord(std::string_view fileName);
    // The event folder a document of OnlyEventIfPossible covers: the greatest number in an event
    // folder's own name, the first listed among equals.
    static std::filesystem::path LatestEventDirectory(
        const std::vector<std::filesystem::path>& eventDirectories);
};

}  // namespace tobrins::server
