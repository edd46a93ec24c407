#pragma once

#include <string>

#include "platform/task/Task.h"
#include "server/ProfileComparatorResult.h"

namespace tobrins::server {

// The popups the account layer opens, as the game scene provides them. Until the scene gives
// them, the manager opens nothing: an info popup counts as closed at once and a choice of
// progress keeps the local one.
class IProgressAndAuthPopups {
public:
    virtual ~IProgressAndAuthPopups() = default;

    // Shows both progresses and completes with true when the player keeps the local one (also
    // when the popup is closed), false when the player takes the server's.
    virtual platform::task::Task<bool> ChooseProgress(const ProfileComparatorResult& result) = 0;
    // Shows the info popup with these string keys and completes once the player has closed it.
    virtual platform::task::Task<> ShowInfoUntilClosed(std::string textKey, std::string headerKey) = 0;

protected:
    IProgressAndAuthPopups() = default;
    IProgressAndAuthPopups(const IProgressAndAuthPopups&) = default;
    IProgressAndAuthPopups& operator=(const IProgressAndAuthPopups&) = default;
};

}  // namespace tobrins::server
