#pragma once

#include <optional>
#include <string>

#include "common/ChestSource.h"
#include "config/ChestRewards.h"
#include "platform/log/Logger.h"

namespace tobrins::meta::chests {

// Pays out chests and shows their opening.
//
// Declared here with what the field's drops use; paying the contents and the opening popup come with
// the chests. Until then it opens nothing, and a chest on the field stays there rather than go unpaid.
class ChestService {
public:
    ChestService() = default;
    ChestService(const ChestService&) = delete;
    ChestService& operator=(const ChestService&) = delete;
    virtual ~ChestService() = default;

    // Whether a chest handed over is paid; false until the chests are built.
    virtual bool CanOpenChests() const { return false; }
    // Pays the chest's rewards (rolled from its config when none are given) and shows the opening
    // popup; the caller does not wait for it.
    virtual void AddResourcesAndShowPopup(const std::string& chestId, common::ChestSource source,
                                          const std::optional<config::ChestRewards>& rewards) {
        (void)source;
        platform::log::Logger::Error("Chests> no chest opening is wired; the chest \"{}\"{} is not paid",
                                     chestId, rewards.has_value() ? " with its rewards" : "");
    }
};

}  // namespace tobrins::meta::chests
