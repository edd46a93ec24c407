#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/RemoteActionsControlConfigsCollection.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReplaySubject.h"
#include "platform/reactive/Unit.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/RemoteActionsControlCase.h"
#include "userdata/RemoteActionsControlData.h"

namespace tobrins::config {
class FirebaseRemoteConfigsService;
}

namespace tobrins::userdata {

// Runs the one-time commands the remote configuration addresses to single devices
// ("remote_actions_control": action id -> command, device ids, data), each at most once per
// device: the ids of the commands carried out are kept in the global record. The only command,
// SendMarketingEvents, announces level completions again for the levels in its data, so that the
// level analytics send the attribution event for each. Commands run after each activation of
// remote values while the main game is running; an entry that is not valid is reported and
// skipped, the others still run.
class RemoteActionsControlService final : public platform::reactive::IDisposable {
public:
    RemoteActionsControlService(const config::FirebaseRemoteConfigsService& remoteConfigsService,
                                IUserDataProxy<RemoteActionsControlData>& remoteActionsControlData);
    ~RemoteActionsControlService() override;
    RemoteActionsControlService(const RemoteActionsControlService&) = delete;
    RemoteActionsControlService& operator=(const RemoteActionsControlService&) = delete;

    // Takes the device id and, from the next activation of remote values on, runs the commands
    // after each. Once; a second call changes nothing.
    void Initialize();
    void Dispose() override;

    // Every level announced so far is replayed to a new subscriber first.
    platform::reactive::Observable<std::int32_t> LevelCompletionStream() const {
        return levelCompletionStream_.AsObservable();
    }
    // One value after each run in which at least one command was carried out.
    platform::reactive::Observable<platform::reactive::Unit> CommandsCompleted() const {
        return commandsCompleted_.AsObservable();
    }

    // The cases as a JSON array of {"commandName", "data"}.
    std::string GetRemoteActionsControlCaseCollectionSaveJson() const;
    // The cases of the profile loaded from the server replace the ones held; text that cannot be
    // read leaves them as they are.
    void SetRemoteActionsControlCaseCollectionSaveJson(const std::string& json);
    const std::vector<RemoteActionsControlCase>& Cases() const { return cases_; }

    // Reads the commands of the active remote value.
    void UpdateConfigsCollectoin();
    // Drops every entry that is not valid, reporting each; true when all were.
    bool CheckValidConfigsCollection();
    // The valid commands for this device not carried out yet, in the value's order.
    std::vector<std::string> GetUncompliteActionIDs() const;
    void ExecuteCommands();
    void SendMarketingEvents(const std::string& actionID);

    const config::RemoteActionsControlConfigsCollection& Configs() const { return configs_; }

private:
    const config::FirebaseRemoteConfigsService& remoteConfigsService_;
    IUserDataProxy<RemoteActionsControlData>& remoteActionsControlData_;
    platform::reactive::CompositeDisposable disposable_;
    std::string userDeviceID_;
    bool initialized_ = false;
    bool configsFound_ = false;
    // The entries as the remote value holds them, for the validity check.
    platform::json::Value rawConfigs_;
    config::RemoteActionsControlConfigsCollection configs_;
    std::vector<RemoteActionsControlCase> cases_;
    platform::reactive::ReplaySubject<std::int32_t> levelCompletionStream_;
    platform::reactive::ReplaySubject<platform::reactive::Unit> commandsCompleted_;
};

}  // namespace tobrins::userdata
