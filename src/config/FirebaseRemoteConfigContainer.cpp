/*
 * Fills the typed models from the active remote values and keeps them up to date. Initialize reads
 * them all and then subscribes to the service's update stream; each update reads a smaller set
 * again and then tells the container's own subscribers. Reading goes through GetConfig, which uses
 * the text lookup and the two logging helpers here.
 */
#include "config/FirebaseRemoteConfigContainer.h"

#include <string>
#include <utility>

#include "common/ExceptionExtensions.h"
#include "config/FirebaseRemoteConfigsService.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

const platform::log::FeatureLog kRemoteConfigContainerLog{"Firebase Remote Configs"};

// Enough of a broken value to recognise it in the log.
constexpr std::size_t kRemoteValuePreviewLength = 200;

}  // namespace

platform::task::Task<> FirebaseRemoteConfigContainer::Initialize(
    std::shared_ptr<const common::InitialArguments> /*arguments*/) {
    kRemoteConfigContainerLog.Log("Initialization of remote configs");
    // Refresh keeps the old model only when the value is JSON null. A missing or unreadable value
    // yields newly built defaults, and these do replace the old model.
    Refresh(letters_, GetConfig<config::LettersConfig>());
    Refresh(remoteParameters_, GetConfig<config::RemoteParameters>());
    Refresh(restoreProgress_, GetConfig<config::RestoreProgressConfig>());
    Refresh(banner_, GetConfig<config::BannerRemoteConfig>());
    for (KeptModel& model : kept_) {
        if (std::shared_ptr<const void> read = model.Read()) {
            model.Model = std::move(read);
        }
    }
    Refresh(addressables_, GetConfig<config::AddressablesRemoteConfig>());
    Refresh(anrManager_, GetConfig<config::AnrManagerRemoteConfig>());
    Refresh(helpDesk_, GetConfig<config::HelpDeskRemoteConfig>());
    Refresh(bitLabs_, GetConfig<config::BitLabsRemoteConfig>());
    if (service_ != nullptr) {
        // Clearing first keeps a second Initialize from leaving two subscriptions, which would
        // refresh and emit twice per update. The callback captures this, so the subscription is
        // held in disposable_ for Dispose to end.
        disposable_.Clear();
        disposable_.Add(service_->OnRemoteConfigUpdateStream().Subscribe(
            [this](platform::reactive::Unit) { OnNextActivationConfigsFromRemote(); }));
    }
    co_return;
}

void FirebaseRemoteConfigContainer::SetRestoreProgressConfig(RestoreProgressTable table) {
    auto config = std::make_shared<config::RestoreProgressConfig>();
    // Only the table part is assigned; the rest of the new config keeps its constructed state. The
    // model is replaced, not edited, so a reference taken earlier from RestoreProgressConfig()
    // does not show the new table.
    static_cast<RestoreProgressTable&>(*config) = std::move(table);
    restoreProgress_ = std::move(config);
}

void FirebaseRemoteConfigContainer::OnNextActivationConfigsFromRemote() {
    for (KeptModel& model : kept_) {
        if (!model.RefreshOnActivation) {
            continue;
        }
        if (std::shared_ptr<const void> read = model.Read()) {
            model.Model = std::move(read);
        }
    }
    Refresh(addressables_, GetConfig<config::AddressablesRemoteConfig>());
    // The watchdog follows later activations too: the first start's values arrive after it began.
    Refresh(anrManager_, GetConfig<config::AnrManagerRemoteConfig>());
    // Emitted last, so that subscribers who read the models in response see the refreshed ones.
    onConfigsUpdated_.OnNext();
}

// On false, text is left as it was, and GetConfig falls back to defaults.
bool FirebaseRemoteConfigContainer::TryGetRemoteText(const std::string& key, std::string& text) const {
    if (service_ == nullptr) {
        return false;
    }
    RemoteValue value;
    if (!service_->TryGetRemoteValue(key, value)) {
        return false;
    }
    text = std::move(value.Text);
    return true;
}

void FirebaseRemoteConfigContainer::LogMissing(const std::string& key) {
    kRemoteConfigContainerLog.Log(" Cannot find remote config {}", key);
}

void FirebaseRemoteConfigContainer::ReportDeserializationError(std::exception_ptr error,
                                                               const std::string& key,
                                                               const std::string& text) {
    // A text of 200 bytes is logged whole; one of 201 is cut to its first 200 and gets "..."
    // added.
    const std::string preview =
        text.size() > kRemoteValuePreviewLength ? text.substr(0, kRemoteValuePreviewLength) + "..." : text;
    error = common::ExceptionExtensions::AddData(std::move(error), "remoteName", key);
    error = common::ExceptionExtensions::AddData(std::move(error), "stringValue", preview);
    common::ExceptionExtensions::LogTobrinsException(
        std::move(error), "Firebase Remote Configs>  Remote config deserialization error.");
}

}  // namespace tobrins::config
