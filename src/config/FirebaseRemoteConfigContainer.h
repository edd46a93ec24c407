#pragma once

#include <set>
#include <string>
#include <utility>

#include "platform/json/OrderedMap.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::config {

// The values of the remote configuration, as far as the player's records read them. The remote
// configuration service fills them when it activates fetched values.
class FirebaseRemoteConfigContainer {
public:
    // Phase id → difficulty → the device ids that get that prepared progress, in the order the
    // remote value lists them.
    using RestoreProgressTable =
        platform::json::OrderedMap<std::string,
                                   platform::json::OrderedMap<std::string, std::set<std::string>>>;

    static constexpr const char* RestoreProgressConfigName = "restore_progress_prod";

    virtual ~FirebaseRemoteConfigContainer() = default;

    // The remote value "restore_progress_prod"; empty when it is absent.
    const RestoreProgressTable& RestoreProgressConfig() const { return restoreProgressConfig_; }
    void SetRestoreProgressConfig(RestoreProgressTable table) { restoreProgressConfig_ = std::move(table); }

    // Emits after each activation of newly fetched remote values.
    platform::reactive::Observable<platform::reactive::Unit> OnConfigsUpdated() const {
        return onConfigsUpdated_.AsObservable();
    }
    // The remote configuration service calls it once fetched values are active.
    void OnNextActivationConfigsFromRemote() { onConfigsUpdated_.OnNext(); }

private:
    RestoreProgressTable restoreProgressConfig_;
    platform::reactive::Subject<platform::reactive::Unit> onConfigsUpdated_;
};

}  // namespace tobrins::config
