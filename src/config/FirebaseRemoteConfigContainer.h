#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "common/IAsyncInitializable.h"
#include "common/InitialArguments.h"
#include "config/AddressablesRemoteConfig.h"
#include "config/AnrManagerRemoteConfig.h"
#include "config/BannerRemoteConfig.h"
#include "config/BitLabsRemoteConfig.h"
#include "config/HelpDeskRemoteConfig.h"
#include "config/IOverridingLocalConfig.h"
#include "config/IRemoteConfig.h"
#include "config/LettersConfig.h"
#include "config/RemoteParameters.h"
#include "config/RemoteValue.h"
#include "config/RestoreProgressConfig.h"
#include "platform/json/Json.h"
#include "platform/json/OrderedMap.h"
#include "platform/json/Value.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"

namespace tobrins::config {

class FirebaseRemoteConfigsService;

// The typed models of the remote configuration. Each model names its key; a model without a
// fetched and activated value, or whose value does not parse, keeps its constructed defaults.
// Initialize reads every kept model once; later activations refresh the addressables and the
// watchdog models and the models kept with RefreshOnActivation, and then OnConfigsUpdated emits.
class FirebaseRemoteConfigContainer : public common::IAsyncInitializable<common::InitialArguments>,
                                      public platform::reactive::IDisposable {
public:
    // Phase id → difficulty → the device ids that get that prepared progress, in the order the
    // remote value lists them.
    using RestoreProgressTable =
        platform::json::OrderedMap<std::string,
                                   platform::json::OrderedMap<std::string, std::set<std::string>>>;

    static constexpr const char* RestoreProgressConfigName = config::RestoreProgressConfig::Name;

    // A container bound to no remote configuration: every model keeps its defaults.
    FirebaseRemoteConfigContainer() = default;
    explicit FirebaseRemoteConfigContainer(const FirebaseRemoteConfigsService& firebaseRemoteConfigsService)
        : service_(&firebaseRemoteConfigsService) {}
    ~FirebaseRemoteConfigContainer() override = default;
    FirebaseRemoteConfigContainer(const FirebaseRemoteConfigContainer&) = delete;
    FirebaseRemoteConfigContainer& operator=(const FirebaseRemoteConfigContainer&) = delete;

    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;
    void Dispose() override { disposable_.Dispose(); }

    const config::LettersConfig& LettersConfig() const { return *letters_; }
    const config::RemoteParameters& RemoteParameters() const { return *remoteParameters_; }
    const config::RestoreProgressConfig& RestoreProgressConfig() const { return *restoreProgress_; }
    void SetRestoreProgressConfig(RestoreProgressTable table);
    const config::BannerRemoteConfig& BannerRemoteConfig() const { return *banner_; }
    const config::AnrManagerRemoteConfig& AnrManagerConfig() const { return *anrManager_; }
    const config::HelpDeskRemoteConfig& HelpDeskRemoteConfig() const { return *helpDesk_; }
    const config::BitLabsRemoteConfig& BitLabsRemoteConfig() const { return *bitLabs_; }
    const config::AddressablesRemoteConfig& AddressablesRemoteConfig() const { return *addressables_; }

    // A model of a feature above this directory that the container keeps like its own (the
    // campaigns config): read at Initialize and, when `refreshOnActivation`, after each activation.
    // Keep it before Initialize; a second Keep of one type changes nothing.
    template <typename T>
    void Keep(bool refreshOnActivation);
    // The kept model of the type; null when the type is not kept.
    template <typename T>
    std::shared_ptr<const T> Kept() const;

    // A new model of the type from the value active now; null only for a value that is the
    // JSON literal null.
    template <typename T>
    std::shared_ptr<T> GetConfig() const;
    template <typename T>
    bool TryGetConfig(std::shared_ptr<T>& config) const {
        config = GetConfig<T>();
        return config != nullptr;
    }

    // Emits after each activation of newly fetched remote values, once the models are refreshed.
    platform::reactive::Observable<platform::reactive::Unit> OnConfigsUpdated() const {
        return onConfigsUpdated_.AsObservable();
    }
    void OnNextActivationConfigsFromRemote();

private:
    struct KeptModel {
        std::type_index Type;
        bool RefreshOnActivation = false;
        std::shared_ptr<const void> Model;
        std::function<std::shared_ptr<const void>()> Read;
    };

    // The value of the key when it was fetched and activated.
    bool TryGetRemoteText(const std::string& key, std::string& text) const;
    // Fills `target` from the text; false for a text that is the JSON literal null. Throws what
    // the reading throws.
    template <typename T>
    static bool Parse(const std::string& text, T& target);
    static void LogMissing(const std::string& key);
    static void ReportDeserializationError(std::exception_ptr error, const std::string& key,
                                           const std::string& text);

    // The new model, or the one before for a null value.
    template <typename T>
    static void Refresh(std::shared_ptr<const T>& slot, std::shared_ptr<T> model) {
        if (model != nullptr) {
            slot = std::move(model);
        }
    }

    const FirebaseRemoteConfigsService* service_ = nullptr;
    platform::reactive::CompositeDisposable disposable_;
    platform::reactive::Subject<platform::reactive::Unit> onConfigsUpdated_;
    std::shared_ptr<const config::LettersConfig> letters_ = std::make_shared<config::LettersConfig>();
    std::shared_ptr<const config::RemoteParameters> remoteParameters_ =
        std::make_shared<config::RemoteParameters>();
    std::shared_ptr<const config::RestoreProgressConfig> restoreProgress_ =
        std::make_shared<config::RestoreProgressConfig>();
    std::shared_ptr<const config::BannerRemoteConfig> banner_ =
        std::make_shared<config::BannerRemoteConfig>();
    std::shared_ptr<const config::AnrManagerRemoteConfig> anrManager_ =
        std::make_shared<config::AnrManagerRemoteConfig>();
    std::shared_ptr<const config::HelpDeskRemoteConfig> helpDesk_ =
        std::make_shared<config::HelpDeskRemoteConfig>();
    std::shared_ptr<const config::BitLabsRemoteConfig> bitLabs_ =
        std::make_shared<config::BitLabsRemoteConfig>();
    std::shared_ptr<const config::AddressablesRemoteConfig> addressables_ =
        std::make_shared<config::AddressablesRemoteConfig>();
    std::vector<KeptModel> kept_;
};

template <typename T>
void FirebaseRemoteConfigContainer::Keep(bool refreshOnActivation) {
    for (const KeptModel& model : kept_) {
        if (model.Type == std::type_index(typeid(T))) {
            return;
        }
    }
    kept_.push_back(KeptModel{std::type_index(typeid(T)), refreshOnActivation, std::make_shared<T>(),
                              [this]() -> std::shared_ptr<const void> { return GetConfig<T>(); }});
}

template <typename T>
std::shared_ptr<const T> FirebaseRemoteConfigContainer::Kept() const {
    for (const KeptModel& model : kept_) {
        if (model.Type == std::type_index(typeid(T))) {
            return std::static_pointer_cast<const T>(model.Model);
        }
    }
    return nullptr;
}

template <typename T>
bool FirebaseRemoteConfigContainer::Parse(const std::string& text, T& target) {
    const platform::json::Value document = platform::json::Parse(text);
    if (document.IsNull()) {
        return false;
    }
    std::optional<T> read = platform::json::FromDom<T>(document);
    if (!read) {
        return false;
    }
    target = std::move(*read);
    return true;
}

template <typename T>
std::shared_ptr<T> FirebaseRemoteConfigContainer::GetConfig() const {
    static_assert(std::is_base_of_v<IRemoteConfig, T>, "a remote model names its key");
    constexpr bool overriding = std::is_base_of_v<IOverridingLocalConfig, T>;
    auto defaults = std::make_shared<T>();
    const std::string key = defaults->RemoteName();
    std::string text;
    if (!TryGetRemoteText(key, text)) {
        if constexpr (overriding) {
            defaults->SetIsContainsOnServer(false);
        }
        LogMissing(key);
        return defaults;
    }
    try {
        auto model = std::make_shared<T>();
        if (!Parse(text, *model)) {
            return nullptr;
        }
        if constexpr (overriding) {
            model->SetIsNotDefaultValue(true);
        }
        return model;
    } catch (...) {
        ReportDeserializationError(std::current_exception(), key, text);
        if constexpr (overriding) {
            defaults->SetIsCorrect(false);
        }
        return defaults;
    }
}

}  // namespace tobrins::config
