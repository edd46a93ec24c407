#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "server/AuthorizationService.h"

namespace tobrins::userdata {
class RemoveProgressData;
class UserDataSaver;
}  // namespace tobrins::userdata

namespace tobrins::server {

class InternalServerErrorException;
class ServerContext;
class TobrinsServer;
class TransactionSender;

enum class UserRemoveProgressState {
    NotRequested = 0,
    Requested = 1,
    NeedToDelete = 2,
};

// The player's request that the server delete the account and its progress. The server sets a
// deletion time some days ahead, until which the player may cancel; the service keeps that time
// in "resetProgress.json" and, once it has passed, wipes the device's saved data at the next
// start. The time is compared with the server clock only once that is synchronised: before, a
// pending removal counts as requested.
//
// Main thread only.
class RemoveProgressService {
public:
    // Whether the game clock holds the server's time (not a guess from the device).
    using ClockSynced = std::function<bool()>;

    // The wipe empties the device layer's data directory.
    RemoveProgressService(ServerContext& context, TransactionSender& transactionSender, TobrinsServer& server,
                          userdata::UserDataSaver& saver, AuthorizationService& authorizationService,
                          ClockSynced isClockSynced);
    ~RemoveProgressService();
    RemoveProgressService(const RemoveProgressService&) = delete;
    RemoveProgressService& operator=(const RemoveProgressService&) = delete;

    // Loads the record (a missing file gives none pending) and wipes the data when the deletion
    // time has passed. A failing wipe is logged and start-up goes on.
    platform::task::Task<> Initialize();

    server::UserRemoveProgressState GetUserRemoveProgressState() const;
    std::int64_t DeleteTime() const;

    // True when the server accepted and set a deletion time ahead; the queued transactions then
    // stay blocked until the application quits.
    platform::task::Task<bool> RequestRemoveProgress();
    // True when the removal is withdrawn, or the server says none was requested.
    platform::task::Task<bool> CancelRemoveProgress();
    // After a game start: a refusal of the removal kind carrying "removeTime" marks the removal
    // as pending; any other result is ignored.
    void OnFailedGameStart(const AuthorizationService::LoginResult& loginResult);
    // The deletion time a refusal carries in its "removeTime" parameter; none when it carries no
    // such parameter, or one that is no whole number (logged).
    static std::optional<std::int64_t> RemoveTimeOf(const InternalServerErrorException& refusal);
    // Deletes the saved data of the device, keeping the engine's cache, the calculator settings
    // and the debug console's variables. Throws when the file system fails.
    void ResetUser();

    platform::reactive::Observable<platform::reactive::Unit> RemoveRequestSuccess() const {
        return removeRequestSuccess_;
    }
    platform::reactive::Observable<platform::reactive::Unit> RemoveCancelRequestSuccess() const {
        return removeCancelRequestSuccess_;
    }
    // Seconds left until the deletion when a cancellation starts.
    platform::reactive::Observable<std::int64_t> RemoveCancelRequestStart() const {
        return removeCancelRequestStart_;
    }

    void Dispose() {}

    // Kept through a wipe: a directory whose path holds this, and the files named below.
    static constexpr const char* EngineCacheFragment = "cacheData";
    static constexpr const char* CalculatorSettingsSuffix = "calculator_settings.json";
    static constexpr const char* DebugConsoleVariablesFile = "debug_console_variables.json";

private:
    void SaveData(std::int64_t time);
    void SaveData(std::int64_t time, const std::string& token);

    ServerContext& context_;
    TransactionSender& transactionSender_;
    TobrinsServer& server_;
    userdata::UserDataSaver& saver_;
    AuthorizationService& authorizationService_;
    ClockSynced isClockSynced_;
    std::shared_ptr<userdata::RemoveProgressData> data_;

    platform::reactive::Subject<platform::reactive::Unit> removeRequestSuccess_;
    platform::reactive::Subject<platform::reactive::Unit> removeCancelRequestSuccess_;
    platform::reactive::Subject<std::int64_t> removeCancelRequestStart_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tobrins::server
