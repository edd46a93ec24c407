/*
 * Loads the event-only configs and swaps them when the mode changes. Both Reload overloads queue
 * ReloadNow, which empties the container for the main game or hands over to LoadEvent. LoadEvent
 * gets a provider from GetConfigProvider, installs it in the base class, loads the configs from it
 * into locals and moves them into the members once all loads have succeeded. OnInitializedSubject
 * emits last, so its observers find the new state in place.
 */
#include "state/EventConfigContainer.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "config/EnumName.h"
#include "platform/log/Logger.h"
#include "platform/task/WhenAll.h"
#include "state/AddressablesService.h"
#include "state/ConfigGroupProvider.h"
#include "state/FullVersionConfigProvider.h"
#include "state/GlobalUserDataContainer.h"
#include "state/VersionConfigsResolver.h"
#include "userdata/IRotationDataProvider.h"

namespace tobrins::state {
namespace {

using common::EventType;
using platform::log::Logger;
using platform::task::Task;

const platform::log::FeatureLog kEventConfigContainerLog{"EventConfigContainer"};

// Turns a typed load into a plain Task<>, so that loads of different config types fit into one
// vector. The target is held by reference and must outlive the task. When the load fails, co_await
// throws before the assignment and the target keeps its old value.
template <typename T>
Task<> StoreInto(Task<std::shared_ptr<T>> load, std::shared_ptr<T>& target) {
    target = co_await std::move(load);
}

}  // namespace

EventConfigContainer::EventConfigContainer(state::AddressablesService& addressablesService,
                                           const ConfigGroupProvider& configGroupProvider,
                                           userdata::IRotationDataProvider& rotationData,
                                           state::GlobalUserDataContainer& globalUserData)
    : AbstractServerRemoteConfigContainer(configGroupProvider),
      addressablesService_(addressablesService),
      rotationData_(rotationData),
      globalUserData_(globalUserData) {}

EventConfigContainer::~EventConfigContainer() = default;

Task<> EventConfigContainer::Reload() {
    // The mode is read when the reload's turn comes, so it follows a reload queued before it.
    return reloads_.Run([this] { return ReloadNow(eventType_); });
}

Task<> EventConfigContainer::Reload(EventType eventType) {
    // The event type is captured by value, since the lambda may run after this call has returned,
    // when an earlier reload is done.
    return reloads_.Run([this, eventType] { return ReloadNow(eventType); });
}

std::optional<config::EventVariantConfig> EventConfigContainer::GetEventComplexityVariant(
    const platform::numeric::BigInteger& magicPoints) const {
    // There are no variants in the main game, where Clear has dropped them, nor before the first
    // event load that succeeds.
    if (variantsConfig_ == nullptr) {
        kEventConfigContainerLog.Error(
            "Has no event variants loaded; the variant for {} magic points cannot be chosen",
            magicPoints.ToString());
        return std::nullopt;
    }
    return variantsConfig_->GetVariant(magicPoints);
}

Task<> EventConfigContainer::ReloadNow(EventType eventType) {
    // Recorded before the load, so after a failed one a Reload without an argument tries this same
    // event again.
    eventType_ = eventType;
    if (eventType == EventType::Main) {
        // This branch is no coroutine: clearing and notifying are done by the time the finished
        // task is returned. Clearing comes first so that observers see the empty state.
        Clear();
        OnInitializedSubject.OnNext();
        return Task<>::FromResult();
    }
    return LoadEvent(eventType);
}

// Follows three keys in turn: balance version, event type, rotation id. With version "1.4" and
// rotation id "b", the result is the EventConfigProvider of entry "b" in the RotationConfigs that
// version 1.4 holds for the event. A miss at any step gives null, which LoadEvent turns into an
// exception.
std::shared_ptr<config::EventConfigProvider> EventConfigContainer::GetConfigProvider(
    EventType eventType) const {
    const std::string version = globalUserData_.GetCurrentEventBalanceVersion();
    Logger::Log("Versioning> Loading balance with version {}. [EventConfig]", version);
    std::string rotationId;
    if (!rotationData_.RotationData().ReadOnly().TryGetRotation(eventType, rotationId)) {
        Logger::Error("Has no rotation for event: {0}. The event configs before stay in use.",
                      config::EnumName::Of(eventType));
        return nullptr;
    }
    const FullVersionConfigProvider* versionConfigs = VersionConfigsResolver::Resolve(
        addressablesService_, version, "Has no EventRotationProvider with version ");
    if (versionConfigs == nullptr) {
        return nullptr;
    }
    const auto rotations = versionConfigs->EventsConfigs.find(eventType);
    // The key may be present while its dependency is unset, so both are tested before the pointer
    // is followed. The rotation element below is tested the same way.
    if (rotations == versionConfigs->EventsConfigs.end() || !rotations->second) {
        Logger::Error(
            "Event Configs Rotation> [EventConfig] Has no rotations for event {}. "
            "The event configs before stay in use.",
            config::EnumName::Of(eventType));
        return nullptr;
    }
    const auto element = rotations->second->RotationConfigs.find(rotationId);
    if (element == rotations->second->RotationConfigs.end() || !element->second.EventConfigProvider) {
        Logger::Error(
            "Event Configs Rotation> [EventConfig] Has no element with this id in rotation {}. "
            "Configs will not created; the event configs before stay in use.",
            rotationId);
        return nullptr;
    }
    Logger::Log("Event Configs Rotation> [EventConfig] Selected rotation element for event {0}: {1}",
                config::EnumName::Of(eventType), rotationId);
    return element->second.EventConfigProvider.Get();
}

Task<> EventConfigContainer::LoadEvent(EventType eventType) {
    // This ends the task normally, without a notification, whereas a missing provider below makes
    // it fail.
    if (eventType == EventType::None) {
        Logger::Error("Has no EventType value!");
        co_return;
    }
    const std::shared_ptr<config::EventConfigProvider> provider = GetConfigProvider(eventType);
    if (provider == nullptr) {
        // An event without its own configs would play on those of the main game: the reload fails
        // instead, so that the switch into the event can go back to a mode that loads.
        throw std::runtime_error("The event " + config::EnumName::Of(eventType) +
                                 " has no rotation to load its event configs from");
    }
    // Kept for the catch block. The loads below take no provider argument, so the new provider
    // must be installed before they start.
    const std::shared_ptr<config::EventConfigProvider> previous = ConfigProvider();
    SetConfigProvider(provider);
    // The loads write to these locals and not to the members: if the fourth load fails after three
    // have been stored, the members still hold the complete earlier set.
    std::shared_ptr<config::EventDamageAndHealthConfig> damageAndHealth;
    std::shared_ptr<config::EventRewardFromRockFillConfig> rewardFromRockFill;
    std::shared_ptr<config::EventChestsConfig> chests;
    std::shared_ptr<config::EventCardUnlockConfig> cardUnlock;
    std::shared_ptr<config::EventVariantsConfig> variants;
    try {
        std::vector<Task<>> loads;
        loads.push_back(StoreInto(CreateConfigOfType<config::EventDamageAndHealthConfig>(), damageAndHealth));
        loads.push_back(
            StoreInto(CreateConfigOfType<config::EventRewardFromRockFillConfig>(), rewardFromRockFill));
        loads.push_back(StoreInto(CreateConfigOfType<config::EventChestsConfig>(), chests));
        loads.push_back(StoreInto(CreateConfigOfType<config::EventCardUnlockConfig>(), cardUnlock));
        loads.push_back(StoreInto(CreateConfigOfType<config::EventVariantsConfig>(), variants));
        Task<> all = platform::task::WhenAll(std::move(loads));
        co_await std::move(all);
    } catch (const std::exception& error) {
        // Puts the provider back in step with the configs that the members still hold.
        SetConfigProvider(previous);
        kEventConfigContainerLog.Error(
            "The event configs of {} from {} could not be loaded; the configs loaded before stay in use: {}",
            config::EnumName::Of(eventType), provider->Name, error.what());
        // Rethrown so that whoever awaits the reload learns of the failure; the code below, with
        // its notification, is not reached.
        throw;
    }
    // No co_await stands between these moves and the notification, so the coroutine cannot be
    // suspended with old and new configs mixed.
    damageAndHealth_ = std::move(damageAndHealth);
    rewardFromRockFill_ = std::move(rewardFromRockFill);
    chests_ = std::move(chests);
    cardUnlock_ = std::move(cardUnlock);
    variantsConfig_ = std::move(variants);
    OnInitializedSubject.OnNext();
}

// Drops this container's references only; a config that someone else still shares stays alive. It
// does not notify, which is left to ReloadNow.
void EventConfigContainer::Clear() {
    damageAndHealth_.reset();
    rewardFromRockFill_.reset();
    chests_.reset();
    cardUnlock_.reset();
    variantsConfig_.reset();
}

}  // namespace tobrins::state
