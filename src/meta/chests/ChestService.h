#pragma once

#include <optional>
#include <string>

#include "common/ChestSource.h"
#include "config/ChestRewards.h"
#include "meta/chests/ChestOpenData.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::meta::chests {

class ChestOpening;

// Pays out chests and announces them: what the field's drops, the field's unlock flows and the
// chest analytics see of the chest service. Paying goes through the chest opening (Grant); showing
// the opening, which builds the reward windows' item views, is the interface's
// (ui::rewards::ChestService). A service made without an opening pays nothing.
class ChestService {
public:
    ChestService() = default;
    // Pays through opening, which outlives it.
    explicit ChestService(ChestOpening& opening) : opening_(&opening) {}
    ChestService(const ChestService&) = delete;
    ChestService& operator=(const ChestService&) = delete;
    virtual ~ChestService() = default;

    // Whether a chest handed over to AddResourcesAndShowPopup is paid; false here.
    virtual bool CanOpenChests() const { return false; }
    // Pays the chest's rewards (rolled from its config when none are given) and shows the opening
    // popup; the caller does not wait for it. Without the interface's popups, it only logs.
    virtual void AddResourcesAndShowPopup(const std::string& chestId, common::ChestSource source,
                                          const std::optional<config::ChestRewards>& rewards);

    // Makes the chest the player's (its contents rolled when rewards is none) and announces it on
    // ChestOpenStream; shows nothing. A chest id the mode's chests do not know, or a card the cards'
    // configs do not know, throws before anything is granted; so does a service with no opening
    // (std::logic_error).
    ChestOpenData Grant(const std::string& chestId, common::ChestSource source,
                        const std::optional<config::ChestRewards>& rewards);

    // One value per chest opened, sent once all of its contents are in the player's data.
    platform::reactive::Observable<ChestOpenData> ChestOpenStream() const { return chestOpen_; }

protected:
    ChestOpening* Opening() const { return opening_; }

private:
    ChestOpening* opening_ = nullptr;
    platform::reactive::Subject<ChestOpenData> chestOpen_;
};

}  // namespace tobrins::meta::chests
