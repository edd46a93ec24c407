#pragma once

#include <filesystem>
#include <string_view>

#include "common/EndLoadRecord.h"
#include "common/IInternetReachability.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/ContentDelivery.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"

namespace tobrins::common {

// Decides at start-up whether to look for newer content catalogues, runs the check and the update,
// and reports the outcome: OnStartLoad, OnUpdate when changed catalogues were found, and exactly
// one OnEndLoad per run. No failure leaves Initialize; the content then loads from the catalogues
// that are there.
class AddressablesManagementService {
public:
    // `builtInResources`: the directory of the resources the application carries, where
    // "addressablesRuntimeInfo.json" tells whether the build has remote content.
    AddressablesManagementService(IInternetReachability& connectionChecker,
                                  platform::assets::ContentDelivery& contentDelivery,
                                  const std::filesystem::path& builtInResources);
    AddressablesManagementService(const AddressablesManagementService&) = delete;
    AddressablesManagementService& operator=(const AddressablesManagementService&) = delete;

    // disableLoadingRemotes: the remote configuration turned remote loading off.
    platform::task::Task<> Initialize(bool disableLoadingRemotes);

    bool IsRemoteUpdateEnabledByBuild() const { return isRemoteUpdateEnabledByBuild_; }

    platform::reactive::Observable<platform::reactive::Unit> OnStartLoad() const { return onStartLoad_; }
    platform::reactive::Observable<platform::reactive::Unit> OnUpdate() const { return onUpdate_; }
    platform::reactive::Observable<EndLoadRecord> OnEndLoad() const { return onEndLoad_; }

    // Whether the current loader's catalogue can locate the key as an asset of type T.
    template <typename T>
    static bool IsLocated(std::string_view key) {
        return platform::assets::AssetLoader::Current().IsLocated<T>(key);
    }

    // Logs every locator with its keys; a diagnostic.
    static void PrintAllLocators();

private:
    bool RemoteUpdateEnabledByBuild(const std::filesystem::path& builtInResources) const;
    platform::task::Task<EndLoadRecord> LoadRemotes();

    IInternetReachability& connectionChecker_;
    platform::assets::ContentDelivery& contentDelivery_;
    bool isRemoteUpdateEnabledByBuild_;
    platform::reactive::Subject<platform::reactive::Unit> onStartLoad_;
    platform::reactive::Subject<platform::reactive::Unit> onUpdate_;
    platform::reactive::Subject<EndLoadRecord> onEndLoad_;
};

}  // namespace tobrins::common
