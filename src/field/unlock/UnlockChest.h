#pragma once

#include <optional>
#include <string>

#include "common/ChestSource.h"
#include "meta/chests/ChestGrants.h"
#include "meta/chests/ChestOpenData.h"
#include "platform/task/Task.h"

namespace tobrins::field::unlock {

// The chest a field change (a zone opened, a shaft activated) pays at once and shows once the
// change's other popups are done. flow names the change in the log lines.
class UnlockChest {
public:
    UnlockChest(meta::chests::ChestGrants grants, const char* flow);

    // The chest, paid now; none for no chest id, or for one the mode does not have (a content error
    // must not keep the player from going on: it is logged and the change goes on without it,
    // which withoutIt says). Throws, with nothing granted, when the chest cannot be granted.
    std::optional<meta::chests::ChestOpenData> Pay(const std::string& chestId,
                                                   ::tobrins::common::ChestSource source,
                                                   const char* withoutIt) const;
    // Shows a paid chest's popup and completes when it has closed; a failure is logged (the chest
    // was paid before it was shown). At once for none. This may go before the popup ends.
    platform::task::Task<> Show(std::optional<meta::chests::ChestOpenData> chest) const;

private:
    meta::chests::ChestGrants grants_;
    const char* flow_;
};

}  // namespace tobrins::field::unlock
