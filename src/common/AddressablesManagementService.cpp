/*
 * Settles once, at construction, whether the build takes remote content, and then lets each
 * Initialize run pass through a chain of early exits: the caller's switch, the build's flag,
 * reachability, the catalogue check and the catalogue update. Each exit ends in an EndLoadRecord
 * that names its reason and carries the exception if a delivery call threw. LoadRemotes only
 * returns that record and Initialize publishes it, so the end event has one place of origin per
 * path and comes after the start event and the optional update event.
 */
#include "common/AddressablesManagementService.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "common/AddressablesBuildData.h"
#include "platform/device/FileSystem.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "platform/time/Stopwatch.h"

namespace tobrins::common {
namespace {

const platform::log::FeatureLog kAddressablesManagementServiceLog{"Addressables"};

std::string LocationsAsJson(const std::vector<platform::assets::CatalogueLocation>& locations) {
    platform::json::Value list = platform::json::Value::MakeArray();
    for (const auto& location : locations) {
        platform::json::Value item = platform::json::Value::MakeObject();
        item["InternalId"] = location.id;
        platform::json::Value keys = platform::json::Value::MakeArray();
        for (const std::string& key : location.keys) {
            keys.Push(key);
        }
        item["Keys"] = std::move(keys);
        list.Push(std::move(item));
    }
    return platform::json::Dump(list);
}

}  // namespace

// RemoteUpdateEnabledByBuild already reads contentDelivery_, and members are initialised in the
// order of their declaration, so the flag must stay declared after that reference. Both references
// are kept, so their objects must outlive the service.
AddressablesManagementService::AddressablesManagementService(
    IInternetReachability& connectionChecker, platform::assets::ContentDelivery& contentDelivery,
    const std::filesystem::path& builtInResources)
    : connectionChecker_(connectionChecker),
      contentDelivery_(contentDelivery),
      isRemoteUpdateEnabledByBuild_(RemoteUpdateEnabledByBuild(builtInResources)) {}

// Tries two sources in order, the catalogue locations and then the built-in JSON file. A catalogue
// that can be read is final even when it says no: with locations but no RemoteHashKey among their
// keys the result is false and the file is never opened.
bool AddressablesManagementService::RemoteUpdateEnabledByBuild(
    const std::filesystem::path& builtInResources) const {
    try {
        const std::vector<platform::assets::CatalogueLocation> locations =
            contentDelivery_.CatalogueLocations();
        bool isRemote = false;
        for (const auto& location : locations) {
            for (const std::string& key : location.keys) {
                isRemote = isRemote || key == platform::assets::ContentDelivery::RemoteHashKey;
            }
        }
        kAddressablesManagementServiceLog.Log("{}", LocationsAsJson(locations));
        kAddressablesManagementServiceLog.Log("Is Remote Catalog Build: {}", isRemote);
        return isRemote;
    } catch (const std::exception&) {
    }
    // Reached only when the catalogue step threw. A file that cannot be read or parsed gives an
    // empty optional or an exception, and both lead on to the default below.
    try {
        const std::filesystem::path path =
            builtInResources / (std::string(AddressablesBuildData::ResourceName) + ".json");
        const std::optional<std::string> text = platform::device::FileSystem::ReadAllText(path);
        if (text.has_value()) {
            if (const std::optional<AddressablesBuildData> data =
                    platform::json::FromJson<AddressablesBuildData>(*text)) {
                kAddressablesManagementServiceLog.Log("Build Runtime Info Data: {}",
                                                      platform::json::ToJson(*data));
                return data->IsRemoteFuncionalEnabled;
            }
        }
    } catch (const std::exception&) {
    }
    kAddressablesManagementServiceLog.Log(
        "Cannot understand if build was created with enables remote funcional: RETURNING TRUE");
    // The answer is fixed for the object's lifetime. True still lets LoadRemotes find out by
    // trying, whereas false would end every Initialize run at the build flag.
    return true;
}

// The start event fires before the switches are tested, so a skipped run also gives its listeners
// a start and an end. The caller's switch is tested first: when both switches are off, the record
// says RemoteCheckDisabledByFirebase.
platform::task::Task<> AddressablesManagementService::Initialize(bool disableLoadingRemotes) {
    onStartLoad_.OnNext();
    if (disableLoadingRemotes) {
        kAddressablesManagementServiceLog.Log(
            "AddressablesManagementService initialized. Remote Loading DISABLED");
        onEndLoad_.OnNext(EndLoadRecord{std::string(EndLoadRecord::RemoteCheckDisabledByFirebase), nullptr});
        co_return;
    }
    if (!isRemoteUpdateEnabledByBuild_) {
        kAddressablesManagementServiceLog.Log(
            "AddressablesManagementService initialized. Remote Loading DISABLED BY BUILD");
        onEndLoad_.OnNext(EndLoadRecord{std::string(EndLoadRecord::RemoteCheckDisabledByBuild), nullptr});
        co_return;
    }
    kAddressablesManagementServiceLog.Log("AddressablesManagementService initialization started");
    platform::time::Stopwatch stopwatch = platform::time::Stopwatch::StartNew();
    const EndLoadRecord record = co_await LoadRemotes();
    // Stopped before the record is published, so the time spent in subscribers is not counted.
    stopwatch.Stop();
    onEndLoad_.OnNext(record);
    // The cast drops the fraction: 0.0129 seconds is logged as 12ms.
    kAddressablesManagementServiceLog.Log(
        "AddressablesManagementService initialization finished with time: {}ms",
        static_cast<long long>(stopwatch.ElapsedSeconds() * 1000.0));
}

platform::task::Task<EndLoadRecord> AddressablesManagementService::LoadRemotes() {
    if (!connectionChecker_.IsInternetReachable()) {
        kAddressablesManagementServiceLog.Log("Internet not reachable. Abort");
        co_return EndLoadRecord{std::string(EndLoadRecord::NoInternet), nullptr};
    }

    std::vector<std::string> catalogues;
    // Null means that the step succeeded. The second step can use it again because a failure of
    // the first has already returned.
    std::exception_ptr failure;
    try {
        catalogues = co_await contentDelivery_.CheckForCatalogueUpdates();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        kAddressablesManagementServiceLog.Log("Check For Catalog Updates operations end with result: {}",
                                              platform::log::DescribeException(failure));
        co_return EndLoadRecord{std::string(EndLoadRecord::CannotCheckCatalogForUpdates), failure};
    }
    if (catalogues.empty()) {
        kAddressablesManagementServiceLog.Log("No updates found. Abort");
        co_return EndLoadRecord{std::string(EndLoadRecord::NoUpdates), nullptr};
    }

    kAddressablesManagementServiceLog.Log("List of modified locators: {}", fmt::join(catalogues, ", "));
    // Announces that changes were found, not that they were applied: a failed update gives this
    // event and then a record with CannotUpdateCatalogs. The list is logged before this point
    // because the next call moves it away.
    onUpdate_.OnNext();
    try {
        co_await contentDelivery_.UpdateCatalogues(std::move(catalogues));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        kAddressablesManagementServiceLog.Log("Update Catalogs operations end with result: {}",
                                              platform::log::DescribeException(failure));
        co_return EndLoadRecord{std::string(EndLoadRecord::CannotUpdateCatalogs), failure};
    }
    co_return EndLoadRecord{std::string(EndLoadRecord::UpdateCompleted), nullptr};
}

void AddressablesManagementService::PrintAllLocators() {
    std::string text;
    for (const platform::assets::AssetLocator& locator :
         platform::assets::AssetLoader::Current().Locators()) {
        // Entries follow each other without a blank, as in "Key: a, Value: [x, y];Key: b, Value:
        // [z];".
        text += fmt::format("Key: {}, Value: [{}];", locator.id, fmt::join(locator.keys, ", "));
    }
    kAddressablesManagementServiceLog.Log("All locators: {}", text);
}

}  // namespace tobrins::common
