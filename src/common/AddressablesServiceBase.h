#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "common/AddressablesManagementService.h"
#include "common/LoadErrorDetails.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/AsyncOperationHandle.h"
#include "platform/log/Logger.h"
#include "platform/task/Task.h"
#include "platform/time/Stopwatch.h"

namespace tobrins::common {

// Loads one named root asset of the content at start-up and keeps it for the whole run.
template <typename T>
class AddressablesServiceBase {
public:
    virtual ~AddressablesServiceBase() = default;
    AddressablesServiceBase(const AddressablesServiceBase&) = delete;
    AddressablesServiceBase& operator=(const AddressablesServiceBase&) = delete;

    // Completes also when the asset cannot be loaded: that is logged and Pack stays empty.
    virtual platform::task::Task<> Initialize() {
        const platform::log::FeatureLog log{"Addressables"};
        log.Log("{} initialization started", ServiceName());
        platform::time::Stopwatch stopwatch = platform::time::Stopwatch::StartNew();
        if (pack_ == nullptr) {
            pack_ = co_await LoadPack(std::string(AssetName()) + ".asset");
        }
        log.Log("{} load config finished with time {}ms", ServiceName(),
                static_cast<long long>(stopwatch.ElapsedSeconds() * 1000.0));
    }

    // The loaded asset; empty until loaded, and when it could not be.
    const std::shared_ptr<T>& Pack() const { return pack_; }

    virtual std::string_view AssetName() const = 0;

protected:
    AddressablesServiceBase() = default;

    // The service's class name, for the log.
    virtual std::string_view ServiceName() const = 0;

    platform::task::Task<std::shared_ptr<T>> LoadPack(std::string name) {
        const platform::log::FeatureLog log{"Addressables"};
        log.Log("Name: is {} valid? Result: {}", name, AddressablesManagementService::IsLocated<T>(name));
        handle_ = platform::assets::AssetLoader::Current().LoadAssetAsync<T>(name);
        std::exception_ptr failure;
        try {
            co_return co_await handle_.Completion();
        } catch (...) {
            failure = std::current_exception();
        }
        handle_.Release();
        if (platform::log::DescribeException(failure).find("ConnectionError") != std::string::npos) {
            log.Error("Cannot get \"{}\" in assets due to a connection error.", name);
        } else {
            log.Error("Cannot get \"{}\" in assets with {}", name,
                      LoadErrorDetails::GetDetailedMessage(failure));
        }
        co_return nullptr;
    }

private:
    std::shared_ptr<T> pack_;
    // Held for the run, so the asset is not dropped.
    platform::assets::AsyncOperationHandle<T> handle_;
};

}  // namespace tobrins::common
