#pragma once

#include <optional>
#include <string>

#include "common/ChestSource.h"
#include "config/ChestRewards.h"
#include "meta/chests/ChestOpenData.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::meta::chests {

// Pays out chests and shows their opening: what the field's drops and the chest analytics see of
// the chest service. The opening itself, which builds the reward windows' item views, is the
// interface's (ui::rewards::ChestService); this base opens nothing and only carries the stream, so
// that the services below the interface can listen to chests without knowing their views.
class ChestService {
public:
    ChestService() = default;
    ChestService(const ChestService&) = delete;
    ChestService& operator=(const ChestService&) = delete;
    virtual ~ChestService() = default;

    // Whether a chest handed over is paid; false here.
    virtual bool CanOpenChests() const { return false; }
    // Pays the chest's rewards (rolled from its config when none are given) and shows the opening
    // popup; the caller does not wait for it.
    virtual void AddResourcesAndShowPopup(const std::string& chestId, common::ChestSource source,
                                          const std::optional<config::ChestRewards>& rewards) {
        (void)source;
        platform::log::Logger::Error("Chests> no chest opening is wired; the chest \"{}\"{} is not paid",
                                     chestId, rewards.has_value() ? " with its rewards" : "");
    }

    // One value per chest opened, sent once all of its contents are in the player's data.
    platform::reactive::Observable<ChestOpenData> ChestOpenStream() const { return chestOpen_; }

protected:
    void PublishChestOpen(const ChestOpenData& data) { chestOpen_.OnNext(data); }

private:
    platform::reactive::Subject<ChestOpenData> chestOpen_;
};

}  // namespace tobrins::meta::chests
