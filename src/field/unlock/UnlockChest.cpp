#include "field/unlock/UnlockChest.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/log/ExceptionMessage.h"
#include "platform/log/Logger.h"

namespace tobrins::field::unlock {

UnlockChest::UnlockChest(meta::chests::ChestGrants grants, const char* flow)
    : grants_(std::move(grants)), flow_(flow) {}

std::optional<meta::chests::ChestOpenData> UnlockChest::Pay(const std::string& chestId,
                                                            ::tobrins::common::ChestSource source,
                                                            const char* withoutIt) const {
    if (chestId.empty()) {
        return std::nullopt;
    }
    if (grants_.Exists && !grants_.Exists(chestId)) {
        platform::log::Logger::Error("{}> No chest \"{}\" in the mode's chests; {}", flow_, chestId,
                                     withoutIt);
        return std::nullopt;
    }
    if (!grants_.AddResources) {
        throw std::logic_error("no chest service to pay \"" + chestId + "\"");
    }
    return grants_.AddResources(chestId, source);
}

platform::task::Task<> UnlockChest::Show(std::optional<meta::chests::ChestOpenData> chest) const {
    if (!chest.has_value() || !grants_.ShowOpenChestPopup) {
        co_return;
    }
    // Read now: the flow's service may be gone by the time the popup ends (a scene that goes
    // while it is up), and nothing of it is touched after the wait.
    const char* const flow = flow_;
    try {
        co_await grants_.ShowOpenChestPopup(std::move(*chest));
    } catch (...) {
        platform::log::Logger::Error("{}> The chest popup failed: {}", flow,
                                     platform::log::ExceptionMessage(std::current_exception()));
    }
}

}  // namespace tobrins::field::unlock
