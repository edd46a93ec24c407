#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tobrins::userdata {

class UserDataSaver;

// Deletes saved data in the persistent data directory (platform/device/DataDirectory).
// Each operation stops at the first file-system failure (logged by the file layer) and answers
// false; what was deleted before stays deleted. Before anything is deleted the saver gives up the
// files that go, so that neither its buffer nor its journal writes them back, at the next save or
// after a crash; when it cannot, nothing is deleted.
class ClearUserDataService {
public:
    explicit ClearUserDataService(UserDataSaver& saver);

    // Deletes every directory directly in the data directory, with its content, unless its name
    // contains one of skipDirectoryNames; then every file directly in it unless its name contains
    // one of skipFileNames. Names are matched below the data directory only, so where the game
    // keeps its data cannot make an entry match. The platform's preferences file is not saved
    // data and is always kept.
    [[nodiscard]] bool ClearData(const std::vector<std::string>& skipDirectoryNames,
                                 const std::vector<std::string>& skipFileNames);

    // True when targetName contains any of sourceNames (a substring match).
    static bool CheckPresence(const std::vector<std::string>& sourceNames, std::string_view targetName);

    // Deletes, with their content, the directories directly in the data directory whose own name
    // equals one of directoryNames; nothing else is touched.
    [[nodiscard]] bool DeleteTargetDirectories(const std::vector<std::string>& directoryNames);

private:
    UserDataSaver& saver_;
};

}  // namespace tobrins::userdata
