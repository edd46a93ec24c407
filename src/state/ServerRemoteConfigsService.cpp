/*
 * Keeps the main game's registered config objects in step with the configs the server sends.
 * Answers arrive in OnResponse, which drops those that cannot be read or are cached already, and
 * saves the others at once or queues them until the registration has completed. The registration
 * runs when every container has announced its first load, and again after a reload into the main
 * game. It rebuilds the registry and then either applies the cache or works through the queue.
 * Update does the merging, always from the asset copies taken at registration. Dispose ends the
 * subscriptions and the periodic request.
 */
#include "state/ServerRemoteConfigsService.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <utility>

#include "common/CurrentEvent.h"
#include "config/AppConfig.h"
#include "config/AppConfigProvider.h"
#include "config/IServerRemoteConfigContainer.h"
#include "config/IServerRemoteConfigsCache.h"
#include "config/IServerRemoteConfigsPayloadReader.h"
#include "config/IServerRemoteConfigsResponse.h"
#include "platform/log/Logger.h"
#include "platform/task/DelayType.h"
#include "platform/task/Waits.h"
#include "server/RemoteConfigTransaction.h"
#include "server/ServerContext.h"
#include "server/TransactionSender.h"

namespace tobrins::state {

namespace {

const platform::log::FeatureLog kServerRemoteConfigsLog{"ServerRemoteConfigs"};

// "tobrins::promotions::PromotionsContentConfig" reads as "PromotionsContentConfig".
std::string ServerConfigTypeName(const char* mangled) {
    int status = 0;
    // The demangled name is allocated with malloc, hence the free below; on failure it is null,
    // which free accepts, and the mangled name is used instead.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? std::string(readable) : std::string(mangled);
    std::free(readable);
    if (const std::size_t last = name.rfind("::"); last != std::string::npos) {
        name = name.substr(last + 2);
    }
    return name;
}

platform::task::Task<> SendServerConfigsRequest(server::TobrinsServer& server, server::ServerContext& context,
                                                server::TransactionSender& sender) {
    // The transaction lives in the coroutine's frame, so it stays valid while the send is
    // suspended. The three references are not kept alive by it and must outlive the task.
    server::RemoteConfigTransaction transaction(server, context);
    // The answer reaches the service through the context's stream; a failure is the sender's to log.
    co_await sender.ExecuteTransaction(transaction);
}

}  // namespace

ServerRemoteConfigsService::ServerRemoteConfigsService(
    server::ServerContext& serverContext, config::IServerRemoteConfigsCache& cache,
    const config::IServerRemoteConfigsPayloadReader& payloadReader, server::TobrinsServer& server,
    server::TransactionSender& sender, const config::AppConfigProvider& appConfigProvider,
    std::vector<config::IServerRemoteConfigContainer*> containers, ReloadStreams reloadStreams)
    : serverContext_(serverContext),
      cache_(cache),
      payloadReader_(payloadReader),
      server_(server),
      sender_(sender),
      appConfigProvider_(appConfigProvider),
      containers_(std::move(containers)),
      reloadStreams_(std::move(reloadStreams)) {}

// The subscriptions capture this, so they have to end before the members go.
ServerRemoteConfigsService::~ServerRemoteConfigsService() {
    Dispose();
}

void ServerRemoteConfigsService::Initialize() {
    compositeDisposable_.Add(serverContext_.OnRemoteConfigResponse().Subscribe(
        [this](const config::IServerRemoteConfigsResponse* response) { OnResponse(response); }));
    const int interval = appConfigProvider_.Config().ServerRemoteConfigsRequestIntervalInMinutes;
    // Zero or less would give the loop in RequestPeriodically no pause between two requests.
    if (interval <= 0) {
        kServerRemoteConfigsLog.Warning(
            "The request interval is {} minutes; the server's configs arrive only with the sign-in",
            interval);
    } else {
        requestTimer_ = RequestPeriodically(interval, lifetime_.Token());
    }
    // The registry points at live configs that a reload may replace, so it is emptied first.
    // Answers that come during the reload are queued, because clearing also resets
    // registerCompleted_.
    compositeDisposable_.Add(
        reloadStreams_.BeforeEventReload.Subscribe([this](platform::reactive::Unit) { ClearRegistry(); }));
    // After a reload into an event nothing is registered: the registry stays empty and answers
    // wait until the main game returns.
    compositeDisposable_.Add(reloadStreams_.AfterEventReload.Subscribe([this](common::EventType next) {
        if (next == common::EventType::Main) {
            RegisterRemoteConfigs();
        }
    }));
    RegisterCycle();
}

// Registers once the last container has reported its first load. The flag keeps a second call from
// subscribing again and registering twice.
void ServerRemoteConfigsService::RegisterCycle() {
    if (registerCycleStarted_) {
        return;
    }
    registerCycleStarted_ = true;
    auto subscriptions = std::make_shared<platform::reactive::CompositeDisposable>();
    // Shared by the callbacks, which run after this method has returned. With four containers it
    // goes 4, 3, 2, 1, 0, and the callback that reaches 0 registers.
    auto remaining = std::make_shared<std::size_t>(containers_.size());
    serialDisposable_.Set(platform::reactive::Disposable(subscriptions));
    // Without containers no callback would ever count down, so the registration happens here.
    if (containers_.empty()) {
        RegisterRemoteConfigs();
        return;
    }
    for (config::IServerRemoteConfigContainer* container : containers_) {
        const std::string name = ServerConfigTypeName(typeid(*container).name());
        // First() lets each container count once, however often it reloads afterwards.
        subscriptions->Add(
            container->OnInitialized().First().Subscribe([this, name, remaining](platform::reactive::Unit) {
                kServerRemoteConfigsLog.Log("{} Initialized.", name);
                if (--*remaining == 0) {
                    RegisterRemoteConfigs();
                }
            }));
    }
}

platform::task::Task<> ServerRemoteConfigsService::RequestPeriodically(
    int periodMinutes, platform::task::CancellationToken token) {
    // An interval of 5 minutes gives 300 seconds. The wait comes before the send, so the first
    // request leaves one full interval after Initialize.
    const double seconds = periodMinutes * 60.0;
    while (!token.IsCancellationRequested()) {
        co_await platform::task::Delay(seconds, platform::task::DelayType::Realtime, token);
        SendCheckTransaction();
    }
}

// Called back by the containers while RegisterRemoteConfigs runs. Records the live object, a copy
// of its asset values and the name the server knows it by.
void ServerRemoteConfigsService::AddAsServerRemote(std::type_index type, config::IServerRemoteConfig& config,
                                                   const NameMapping& mapping, Factory factory,
                                                   std::function<void()> onUpdate) {
    const std::string typeName = ServerConfigTypeName(type.name());
    const auto name = mapping.find(type);
    if (name == mapping.end()) {
        kServerRemoteConfigsLog.Warning(
            "No mapping found for type {}. Skipping registration in SupportedKeys.", typeName);
        return;
    }
    // The first factory for a name stays. ClearRegistry leaves this map alone, so names registered
    // once remain known across reloads.
    if (!registeredKeys_.contains(name->second)) {
        registeredKeys_.emplace(name->second, RegisteredKey{factory, type});
    }
    // The asset version: the live object merged with an empty one is a deep copy of it.
    std::shared_ptr<config::IServerRemoteConfig> fromAssets;
    const std::shared_ptr<config::IServerRemoteConfig> empty = factory ? factory() : nullptr;
    // Without a factory or with a failed merge there is no asset copy; Update then logs an error
    // for the type and leaves its live config unchanged.
    if (empty == nullptr || !config.MergeAsNew(*empty, fromAssets)) {
        fromAssets.reset();
    }
    // A type registered twice keeps one entry that points at the later object; its earlier
    // callback stays unless a new one is given.
    Registered* registered = Find(type);
    if (registered == nullptr) {
        registered_.push_back(Registered{type, name->second, nullptr, nullptr, {}});
        registered = &registered_.back();
    }
    registered->Name = name->second;
    registered->Live = &config;
    registered->FromAssets = std::move(fromAssets);
    if (onUpdate) {
        registered->OnUpdate = std::move(onUpdate);
    }
}

// Returns null for an unknown type. The pointer leads into the vector, so it is good only until an
// entry is added or the registry is cleared.
ServerRemoteConfigsService::Registered* ServerRemoteConfigsService::Find(std::type_index type) {
    for (Registered& registered : registered_) {
        if (registered.Type == type) {
            return &registered;
        }
    }
    return nullptr;
}

void ServerRemoteConfigsService::ClearRegistry() {
    registerCompleted_ = false;
    registered_.clear();
}

// Starts from an empty registry, so no pointer from an earlier registration survives.
void ServerRemoteConfigsService::RegisterRemoteConfigs() {
    ClearRegistry();
    for (config::IServerRemoteConfigContainer* container : containers_) {
        // Caught per container, so one that fails does not keep the others from registering.
        try {
            container->RegisterRemoteConfigs(*this);
        } catch (const std::exception& error) {
            kServerRemoteConfigsLog.Error("{} could not register its configs: {}",
                                          ServerConfigTypeName(typeid(*container).name()), error.what());
        }
    }
    // Set before the queue is worked through: the loop below tests it, and an answer arriving from
    // now on is saved directly.
    registerCompleted_ = true;
    if (responseQueue_.empty()) {
        kServerRemoteConfigsLog.Log("No responses. Attempting to call Update.");
        // Nothing new has come, but the cache may hold configs from an earlier payload that the
        // freshly loaded objects lack.
        Update(cache_);
        return;
    }
    kServerRemoteConfigsLog.Log("Valid responses detected. Waiting for processing.");
    // Save notifies subscribers, and one of them may clear the registry. The flag is therefore
    // tested each time, and the remaining answers stay queued for the next registration.
    while (!responseQueue_.empty() && registerCompleted_) {
        // Taken out of the queue before it is saved, so a nested call cannot process the same
        // payload again.
        std::unique_ptr<config::IServerRemoteConfigsPayload> payload = std::move(responseQueue_.front());
        responseQueue_.pop_front();
        Save(*payload);
    }
}

void ServerRemoteConfigsService::OnResponse(const config::IServerRemoteConfigsResponse* response) {
    std::unique_ptr<config::IServerRemoteConfigsPayload> payload;
    if (response != nullptr) {
        payload = payloadReader_.Read(response->ServerRemoteConfigs());
    }
    if (payload == nullptr || !payload->WasDeserialized()) {
        kServerRemoteConfigsLog.Log("Has no response with configs from server");
        return;
    }
    // Compared with the cache only, so a repeat of an answer that is still queued is queued as
    // well.
    if (cache_.Hash() == payload->GetHash()) {
        kServerRemoteConfigsLog.Log("Same response that before");
        return;
    }
    if (registerCompleted_) {
        Save(*payload);
        return;
    }
    // With four waiting, a fifth pushes out the front one and the size stays at four.
    if (responseQueue_.size() >= MaxQueuedResponses) {
        kServerRemoteConfigsLog.Warning(
            "{} responses wait for the registration already; the oldest is dropped", responseQueue_.size());
        responseQueue_.pop_front();
    }
    responseQueue_.push_back(std::move(payload));
    kServerRemoteConfigsLog.Log("Response queued until registration is completed.");
}

// A failed save is logged, and the update and the notification follow all the same, on whatever
// the cache then holds.
void ServerRemoteConfigsService::Save(const config::IServerRemoteConfigsPayload& payload) {
    try {
        cache_.Save(payload, *this);
    } catch (const std::exception& error) {
        kServerRemoteConfigsLog.Error("Saving the server configs failed: {}", error.what());
    }
    Update(cache_);
    // Comes after Update, so subscribers read configs that are already merged.
    updateRequired_.OnNext();
}

void ServerRemoteConfigsService::Update(config::IServerRemoteConfigsCache& cache) {
    // During an event the payload stays in the cache only; the next registration in the main game
    // applies it.
    if (!common::CurrentEvent::IsMainMode()) {
        return;
    }
    for (Registered& registered : registered_) {
        const std::string typeName = ServerConfigTypeName(registered.Type.name());
        std::shared_ptr<config::IServerRemoteConfig> cached;
        try {
            // A type the cache has nothing for keeps its live values.
            if (!cache.TryGetConfig(registered.Type, *this, cached)) {
                continue;
            }
            std::shared_ptr<config::IServerRemoteConfig> merged;
            // Merging starts from the asset copy and not from the live object, so overrides of an
            // earlier payload are not carried into the result.
            if (registered.FromAssets != nullptr && registered.Live != nullptr && cached != nullptr &&
                registered.FromAssets->MergeAsNew(*cached, merged) && merged != nullptr) {
                // The object is updated in place, so whoever holds a reference to it sees the new
                // values.
                registered.Live->Update(*merged);
                kServerRemoteConfigsLog.Log("Config of type {} has been updated.", typeName);
                if (registered.OnUpdate) {
                    registered.OnUpdate();
                }
            } else {
                kServerRemoteConfigsLog.Error("No original asset copy found for type {}.", typeName);
            }
        } catch (const std::exception& error) {
            kServerRemoteConfigsLog.Error("Updating the config of type {} failed: {}", typeName,
                                          error.what());
        }
    }
}

void ServerRemoteConfigsService::SendCheckTransaction() {
    if (!serverContext_.AuthToken.has_value() || serverContext_.AuthToken->empty()) {
        return;
    }
    // Finished requests are dropped before each new one, so the list does not grow with every
    // interval.
    std::erase_if(pendingRequests_,
                  [](const platform::task::Task<>& request) { return request.IsCompleted(); });
    platform::task::Task<> request = SendServerConfigsRequest(server_, serverContext_, sender_);
    // An unfinished request needs an owner until it completes; one that finished at once does not.
    if (!request.IsCompleted()) {
        pendingRequests_.push_back(std::move(request));
    }
}

// Subscriptions end first, so no stream calls back in while the timer and requests are released.
// The destructor calls this again after an explicit Dispose, so each step has to bear a second
// run.
void ServerRemoteConfigsService::Dispose() {
    compositeDisposable_.Dispose();
    serialDisposable_.Dispose();
    lifetime_.Cancel();
    requestTimer_ = {};
    pendingRequests_.clear();
}

}  // namespace tobrins::state
