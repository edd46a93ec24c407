/*
 * Joins the chest opening to the stream that announces opened chests. Grant lets the opening pay
 * first and then publishes the result, while the base popup method pays nothing and logs an error.
 */
#include "meta/chests/ChestService.h"

#include <stdexcept>

#include "meta/chests/ChestOpening.h"
#include "platform/log/Logger.h"

namespace tobrins::meta::chests {

void ChestService::AddResourcesAndShowPopup(const std::string& chestId, common::ChestSource source,
                                            const std::optional<config::ChestRewards>& rewards) {
    (void)source;
    platform::log::Logger::Error("Chests> no chest opening is wired; the chest \"{}\"{} is not paid", chestId,
                                 rewards.has_value() ? " with its rewards" : "");
}

ChestOpenData ChestService::Grant(const std::string& chestId, common::ChestSource source,
                                  const std::optional<config::ChestRewards>& rewards) {
    if (opening_ == nullptr) {
        throw std::logic_error("Chests> no chest opening is wired to pay \"" + chestId + "\"");
    }
    // If Open throws, the next line is not reached, so subscribers hear nothing of an unpaid
    // chest.
    ChestOpenData data = opening_->Open(chestId, source, rewards);
    chestOpen_.OnNext(data);
    return data;
}

}  // namespace tobrins::meta::chests
