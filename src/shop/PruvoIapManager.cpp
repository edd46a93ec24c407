/*
 * Keeps saved cache entries for started store purchases and pays a purchase out once the store
 * delivers it. TryInitiatePurchaseWithId writes the entry; the loop begun by
 * StartProcessPendingPurchases takes delivered purchases from the store's PurchasesForProcessing
 * queue, matches them to entries by store id and game mode, and passes them to the store layer.
 * The object registers itself there as PurchaseProcessor, and its ProcessPurchase routes to the
 * processor registered under the name kept in the entry. Transactions recorded as successful are
 * confirmed without a second payout. Initialize has to run before any of this, and Dispose takes
 * the registrations back and stops the loop.
 */
#include "shop/PruvoIapManager.h"

#include <exception>
#include <utility>

#include "analytics/AnalyticsEventInfo.h"
#include "analytics/IAnalytics.h"
#include "common/ErrorData.h"
#include "common/ErrorReporter.h"
#include "common/IInternetReachability.h"
#include "common/ServerTime.h"
#include "common/StringExtensions.h"
#include "events/EventsService.h"
#include "platform/log/Logger.h"
#include "platform/task/DelayType.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "platform/time/FrameClock.h"
#include "shop/IAPConfig.h"
#include "shop/IAPManager.h"
#include "shop/IScreenBlackout.h"
#include "shop/PruvoPurchaseProcessorName.h"
#include "userdata/IAPData.h"
#include "userdata/PurchaseCacheData.h"
#include "userdata/StatisticsData.h"
#include "userdata/SuccessTransactionDetails.h"

namespace tobrins::shop {

namespace {

using platform::sdk::PurchaseFailureReason;
using platform::sdk::StoreProduct;
using platform::sdk::StoreProductType;
using userdata::PurchaseCacheData;

const platform::log::FeatureLog IapLog{"IAP"};

// Joins with a comma and a space for log lines: "a" and "b" give "a, b", and an empty list gives
// an empty string.
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

// Seconds since startup rather than the time of day, so changing the device clock cannot shorten
// or stretch the retry interval.
double Realtime() {
    return platform::time::FrameClock::Current().RealtimeSinceStartup();
}

// One blackout while a purchase is paid out, lifted however the payout ends.
class BlackoutHold {
public:
    // A null blackout is allowed and makes the hold do nothing.
    explicit BlackoutHold(IScreenBlackout* blackout) : blackout_(blackout) {
        if (blackout_ != nullptr) {
            blackout_->Register();
        }
    }
    // Runs during exception unwinding too, which keeps Register and Unregister paired when a
    // payout throws.
    ~BlackoutHold() {
        if (blackout_ != nullptr) {
            blackout_->Unregister();
        }
    }
    // A copy would unregister a second time for a single Register.
    BlackoutHold(const BlackoutHold&) = delete;
    BlackoutHold& operator=(const BlackoutHold&) = delete;

private:
    IScreenBlackout* blackout_;
};

}  // namespace

PruvoIapManager::PruvoIapManager(Services services) : services_(std::move(services)) {}

// The store's events and pointers refer to this object, so they have to be released before it
// goes.
PruvoIapManager::~PruvoIapManager() {
    Dispose();
}

std::string PruvoIapManager::Name() const {
    return ToString(PruvoPurchaseProcessorName::Main);
}

void PruvoIapManager::Initialize() {
    // A second call would add the handlers again and overwrite the tokens needed to remove the
    // first set.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    IAPManager& store = *services_.Store;
    store.PurchaseProcessor = this;
    store.PurchaseCacher = this;
    failedToken_ =
        store.PurchaseFailed().Add([this](const std::string& id, PurchaseFailureReason reason,
                                          const std::string& tx) { OnPurchaseFailed(id, reason, tx); });
    deferredToken_ =
        store.DeferredPurchase().Add([this](const StoreProduct& product) { OnDeferredPurchase(product); });
    invalidToken_ = store.InvalidPurchase().Add(
        [this](const std::string& id, const std::string& reason) { OnInvalidPurchase(id, reason); });
    receiptToken_ =
        store.ReceiptRefreshed().Add([this](const std::string& receipt) { OnReceiptRefreshed(receipt); });
    IapLog.Log("Tobrins Dunmere IAP service initialized.");
    // Stale entries go before the pending loop can match a delivered purchase to them, provided
    // the loop is started after this call.
    CleanCache();
}

// Clears the flag first, which makes repeated calls harmless and lets Initialize run again later.
void PruvoIapManager::Dispose() {
    if (!initialized_) {
        return;
    }
    initialized_ = false;
    IAPManager& store = *services_.Store;
    store.PurchaseFailed().Remove(failedToken_);
    store.DeferredPurchase().Remove(deferredToken_);
    store.InvalidPurchase().Remove(invalidToken_);
    store.ReceiptRefreshed().Remove(receiptToken_);
    // The pointers are cleared only while they still name this object, so a successor that has
    // already registered itself is left in place.
    if (store.PurchaseProcessor == this) {
        store.PurchaseProcessor = nullptr;
    }
    if (store.PurchaseCacher == this) {
        store.PurchaseCacher = nullptr;
    }
    // Cancelling wakes the loop from its waits with OperationCanceledException, which PendingLoop
    // takes as its normal end.
    loopStop_.Cancel();
    loop_ = {};
}

// Keeps a plain pointer, so the processor must outlive its use here. On a duplicate name emplace
// changes nothing: the first processor stays and the second is only logged.
void PruvoIapManager::RegisterProcessor(IPurchaseProcessor& processor) {
    const std::string name = processor.Name();
    if (!processors_.emplace(name, &processor).second) {
        IapLog.Error("Attempted to register duplicate processor: {}!", name);
    }
}

// A missing connection service counts as offline, which blocks new purchases and makes the pending
// loop idle.
bool PruvoIapManager::IsReachable() const {
    return services_.Connection != nullptr && services_.Connection->IsInternetReachable();
}

// Starts a store purchase under definitionId, while productId and contentId say what it is meant
// to pay. Offline, or with the store not initialised, it ends with the notice and onFail, and no
// attempt is published.
void PruvoIapManager::TryInitiatePurchaseWithId(const std::string& productId, const std::string& contentId,
                                                const std::string& definitionId, const Payout& payout,
                                                std::function<void()> onSuccess,
                                                std::function<void()> onFail) {
    if (!IsReachable() || !services_.Store->IsInitialized()) {
        if (services_.ShowNoInternet) {
            services_.ShowNoInternet();
        }
        if (onFail) {
            onFail();
        }
        return;
    }
    purchaseAttempted_.OnNext(platform::reactive::Unit{});
    // The callbacks hold copies of the arguments, as they may run after this method has returned
    // and the caller's strings are gone.
    services_.Store->InitiateBuyProductWithId(
        definitionId,
        [this, productId, contentId, definitionId, payout, onSuccess = std::move(onSuccess)] {
            // The entry is recorded before onSuccess, so the caller's code already finds it in the
            // cache.
            RecordEntry(productId, contentId, definitionId, payout);
            if (onSuccess) {
                onSuccess();
            }
        },
        [this, onFail = std::move(onFail)](const std::string& text) {
            IapLog.Error("{} IsInternetReachable: {}", text, IsReachable() ? "True" : "False");
            if (onFail) {
                onFail();
            }
        });
}

// Writes down what a started purchase should pay, under store id and then game mode, since the
// store hands back only its own id. Promotions and chain promotions may hold one entry per mode;
// other product types add an entry only when the store id has none.
void PruvoIapManager::RecordEntry(const std::string& productId, const std::string& contentId,
                                  const std::string& definitionId, const Payout& payout) {
    PurchaseCacheData entry;
    entry.Id = productId;
    entry.ContentId = contentId;
    entry.DefinitionId = definitionId;
    entry.EventType = events::EventsService::CurrentEventType();
    entry.EventId = events::EventsService::CurrentEventId();
    entry.ProductType = payout.ProductType;
    entry.Processor = payout.Processor;
    entry.CreationTime = common::ServerTime::CurrentUtc();

    userdata::IAPData& data = services_.IAPData->ReadWrite();
    const auto found = data.PurchaseCache.find(definitionId);
    if (found == data.PurchaseCache.end()) {
        data.PurchaseCache[definitionId].insert_or_assign(entry.EventType, entry);
    } else if (payout.ProductType == common::ProductType::Promotion ||
               payout.ProductType == common::ProductType::ChainPromotion) {
        // An entry for the same mode stays as it is, with its first content and creation time.
        // Nothing is saved or announced then.
        if (found->second.contains(entry.EventType)) {
            return;
        }
        found->second.insert_or_assign(entry.EventType, entry);
    } else {
        return;
    }
    // Forced: a purchase started just before a kill must find its entry at the next start.
    services_.IAPData->ForceSave();
    SendPayoutCache("false", "initiate_success", productId, {}, contentId);
    cacheDataChanged_.OnNext(platform::reactive::Unit{});
}

// Removes entries that have outlived CacheLifetimeSeconds, and promotion entries whose event is
// over, then store ids left without entries. Everything is saved once at the end, and only if
// something went.
void PruvoIapManager::CleanCache() {
    userdata::IAPData& data = services_.IAPData->ReadWrite();
    const std::int64_t now = common::ServerTime::CurrentUtc();
    bool removed = false;
    // The keys are collected first, here and for the modes below, because erasing during a
    // range-based loop would invalidate its iterator.
    std::vector<std::string> storeIds;
    for (const auto& [storeId, byMode] : data.PurchaseCache) {
        storeIds.push_back(storeId);
    }
    for (const std::string& storeId : storeIds) {
        auto& byMode = data.PurchaseCache[storeId];
        std::vector<common::EventType> modes;
        for (const auto& [mode, entry] : byMode) {
            modes.push_back(mode);
        }
        for (const common::EventType mode : modes) {
            // A copy, since its fields are still needed for analytics after the erase.
            const PurchaseCacheData entry = byMode.at(mode);
            // A deferred purchase waits for someone's approval, however long it takes.
            if (entry.IsDeferred) {
                continue;
            }
            const char* source = nullptr;
            // The limit itself counts as expired: were the lifetime 100 seconds, an entry made at
            // 1,000 would stay at 1,099 and go at 1,100. Age is tested first, so an old entry of a
            // finished event is reported as "old".
            if (entry.CreationTime + CacheLifetimeSeconds <= now) {
                source = "old";
            } else if (entry.EventType != common::EventType::Main &&
                       entry.ProductType == common::ProductType::Promotion &&
                       services_.IsEventEndedOrNotExists &&
                       services_.IsEventEndedOrNotExists(entry.EventId.value_or(""))) {
                // Applies to promotions of event modes only; entries of the Main mode leave by age
                // alone. Without the IsEventEndedOrNotExists callback no entry is treated as
                // finished.
                source = "event_finished";
            }
            if (source != nullptr) {
                byMode.erase(mode);
                removed = true;
                SendPayoutCache("deleted", source, entry.Id.value_or(""), {}, entry.ContentId.value_or(""));
            }
        }
        if (byMode.empty()) {
            data.PurchaseCache.erase(storeId);
            removed = true;
        }
    }
    if (removed) {
        services_.IAPData->ForceSave();
    }
}

// Erases one mode's entry and, with the last one, the store id itself, so that a store id present
// in the cache has at least one entry. It does not save; the callers choose between a forced and a
// requested save.
bool PruvoIapManager::DropEntry(const std::string& storeId, common::EventType mode) {
    userdata::IAPData& data = services_.IAPData->ReadWrite();
    const auto found = data.PurchaseCache.find(storeId);
    if (found == data.PurchaseCache.end() || !found->second.contains(mode)) {
        return false;
    }
    found->second.erase(mode);
    if (found->second.empty()) {
        data.PurchaseCache.erase(storeId);
    }
    return true;
}

// Matches by transaction id, because the queue can hold several purchases of one product. At most
// one element is removed.
void PruvoIapManager::RemoveFromProcessing(const std::string& transactionId) {
    std::vector<PurchaseData>& queue = services_.Store->PurchasesForProcessing;
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (it->TransactionId == transactionId) {
            queue.erase(it);
            // Returning at once matters: erase has invalidated the iterator.
            return;
        }
    }
    // Finding nothing is reported only when other purchases are queued; an empty queue is passed
    // over in silence.
    if (!queue.empty()) {
        IapLog.Error(
            "RemoveElementFromProcessingPurchases TransactionId not found id: {0} Count of "
            "PurchasesForProcessing: {1}",
            transactionId, queue.size());
    }
}

void PruvoIapManager::StartProcessPendingPurchases() {
    // A running loop is left alone, so calling this repeatedly never gives two loops working on
    // one queue.
    if (loop_.IsCompleted() || !loop_.IsValid()) {
        // A cancelled source stays cancelled, so a loop started after Dispose needs a new one.
        loopStop_ = platform::task::CancellationTokenSource();
        loop_ = PendingLoop(loopStop_.Token());
    }
}

// Measured per store id and not per transaction: after one handled purchase of a product, further
// ones of the same product wait out the interval too. An id without an earlier attempt is never
// held back.
bool PruvoIapManager::IsThrottled(const std::string& storeId) const {
    const auto found = lastAttempt_.find(storeId);
    return found != lastAttempt_.end() && Realtime() - found->second < RetryIntervalSeconds;
}

// Polls the queue until cancelled and settles at most one purchase per pass. Connection, queue and
// reload state are checked again before each pass, as any of them may change during a wait.
platform::task::Task<> PruvoIapManager::PendingLoop(platform::task::CancellationToken token) {
    using platform::task::DelayType;
    try {
        while (!token.IsCancellationRequested()) {
            if (!IsReachable()) {
                co_await platform::task::Delay(IdleWaitSeconds, DelayType::Realtime, token);
                continue;
            }
            if (services_.Store->PurchasesForProcessing.empty()) {
                co_await platform::task::NextFrame(token);
                continue;
            }
            if (services_.IsReloading && services_.IsReloading()) {
                co_await platform::task::WaitUntil([this] { return !services_.IsReloading(); }, token);
                // Back to the top: the connection may have gone while the reload ran.
                continue;
            }
            bool processed = false;
            // A copy: processing changes the queue.
            const std::vector<PurchaseData> queue = services_.Store->PurchasesForProcessing;
            for (const PurchaseData& data : queue) {
                if (IsThrottled(data.DefinitionId)) {
                    // Skipping instead of stopping keeps one blocked product from holding up the
                    // rest. With A throttled, B waiting for its mode and C ready, the pass goes
                    // over A and B and settles C.
                    continue;
                }
                const Step step = co_await ProcessPending(data);
                if (step == Step::Done) {
                    // Done covers a payout that threw as well, so the time is noted and the
                    // purchase, still queued, is tried again only after the interval.
                    lastAttempt_.insert_or_assign(data.DefinitionId, Realtime());
                    processed = true;
                    // The copied queue is out of date after a settled purchase, so the next pass
                    // starts from a fresh one.
                    break;
                }
            }
            if (processed) {
                co_await platform::task::NextFrame(token);
            } else {
                // Everything queued is throttled or waiting, so the loop sleeps instead of going
                // over the same list every frame.
                co_await platform::task::Delay(IdleWaitSeconds, DelayType::Realtime, token);
            }
        }
    } catch (const platform::task::OperationCanceledException&) {
    }
}

// Finds the entry that may be paid in the present mode. Gems are payable in any mode; other
// products need an entry of the current mode with the same event id, so a purchase made in an
// earlier event of that type does not match. The pointer leads into the cache and holds only until
// the entry is erased, and mode is set only when a pointer is returned.
const PurchaseCacheData* PruvoIapManager::ReadyEntry(const std::string& storeId,
                                                     common::EventType& mode) const {
    const userdata::IAPData::PurchaseCacheMap& cache = services_.IAPData->ReadOnly().PurchaseCache();
    const auto found = cache.find(storeId);
    if (found == cache.end() || found->second.empty()) {
        return nullptr;
    }
    // One look at the first entry is enough to recognise gems, because RecordEntry does not add
    // further modes for a gem purchase.
    const auto& [firstMode, first] = *found->second.begin();
    if (first.ProductType == common::ProductType::Gem) {
        mode = firstMode;
        return &first;
    }
    const common::EventType current = events::EventsService::CurrentEventType();
    const auto own = found->second.find(current);
    if (own != found->second.end() &&
        own->second.EventId.value_or("") == events::EventsService::CurrentEventId()) {
        mode = current;
        return &own->second;
    }
    return nullptr;
}

// Decides what becomes of one delivered purchase: confirm a transaction already recorded, settle
// one without a cache entry, wait for the right mode, or pay out. The order matters, since the
// recorded test must precede everything that could pay.
platform::task::Task<PruvoIapManager::Step> PruvoIapManager::ProcessPending(PurchaseData data) {
    IAPManager& store = *services_.Store;
    const std::string storeId = data.DefinitionId;
    const userdata::IAPData::PurchaseCacheMap& cache = services_.IAPData->ReadOnly().PurchaseCache();
    const bool cached = cache.contains(storeId) && !cache.at(storeId).empty();

    common::EventType mode = common::EventType::Main;
    const PurchaseCacheData* ready = ReadyEntry(storeId, mode);
    if (IsTransactionRecorded(data.TransactionId)) {
        // Paid out before a kill or a lost confirmation: the store layer confirms it, nothing is paid.
        PurchaseCacheData entry = ready != nullptr ? *ready : PurchaseCacheData{};
        co_await store.TryProcessPendingPurchase(data, entry.Id.value_or(storeId),
                                                 entry.ContentId.value_or(""), entry.Processor.value_or(""),
                                                 entry.IsDeferred);
        RemoveFromProcessing(data.TransactionId);
        if (ready != nullptr && DropEntry(storeId, mode)) {
            services_.IAPData->ForceSave();
        }
        co_return Step::Done;
    }
    if (!cached) {
        StoreProduct product;
        std::int32_t type = 0;
        const bool known = store.TryGetProductWithId(storeId, product);
        // The comparison relies on GetProductType having filled type, so it comes after that call
        // in the condition.
        if (known && store.GetProductType(storeId, type) &&
            type == static_cast<std::int32_t>(StoreProductType::NonConsumable)) {
            Report("Confirmed Non Consumable Product After reinstallation definitionId: " + storeId + ".");
            store.ConfirmNonConsumableProductAfterReinstallation(storeId);
            RemoveFromProcessing(data.TransactionId);
            co_return Step::Done;
        }
        if (data.Type == StoreProductType::Subscription) {
            // A renewal the store delivers without a purchase start.
            if (known) {
                store.ConfirmNonConsumableProductAfterReinstallation(storeId);
            }
            RemoveFromProcessing(data.TransactionId);
            autoRenewSuccess_.OnNext(storeId);
            co_return Step::Done;
        }
        // Nothing tells what this purchase should pay, so it is reported and taken off the queue
        // without a payout.
        Report("PruvoIapManager Purchase Not Found In Cache id: " + storeId + ".");
        RemoveFromProcessing(data.TransactionId);
        co_return Step::Done;
    }
    if (ready == nullptr) {
        // Waits for the mode it was bought in; the purchases behind it go on.
        co_return Step::Waiting;
    }
    // PayOut takes the entry by value, so its copy outlives the cache entry that it later drops.
    co_await PayOut(std::move(data), *ready, mode);
    co_return Step::Done;
}

// Runs the payout under the blackout, then brings queue, cache and analytics into line with the
// result. An exception skips all of that and leaves both queue and cache untouched.
platform::task::Task<> PruvoIapManager::PayOut(PurchaseData data, PurchaseCacheData entry,
                                               common::EventType mode) {
    const std::string storeId = data.DefinitionId;
    // Both ids are copied because data is moved into the store call below.
    const std::string transactionId = data.TransactionId;
    ProcessPurchaseResult result = ProcessPurchaseResult::ProductNotFound;
    try {
        // The hold lives inside the try block, so the blackout is already lifted when a catch
        // block or the bookkeeping below runs.
        BlackoutHold hold(services_.Blackout);
        co_await platform::task::NextFrame();
        result = co_await services_.Store->TryProcessPendingPurchase(
            std::move(data), entry.Id.value_or(""), entry.ContentId.value_or(""),
            entry.Processor.value_or(""), entry.IsDeferred);
    } catch (const platform::task::OperationCanceledException&) {
        // Cancellation must reach PendingLoop to end it; the handler below would otherwise take it
        // for a failed payout, as far as the exception derives from std::exception.
        throw;
    } catch (const std::exception& exception) {
        // Kept queued and cached: the next attempt, after the retry interval, pays it out.
        Report(std::string("PruvoIapManager purchase processing failed for ") + storeId + ": " +
               exception.what());
        co_return;
    }
    RemoveFromProcessing(transactionId);
    // A declined purchase keeps its entry ("false", as while it runs): the store delivers it again
    // and it is paid then.
    const bool declined = result == ProcessPurchaseResult::ProcessorDeclined;
    // Only ProcessorDeclined keeps the entry. ProductNotFound and PurchaseCancelledFromStore drop
    // it just as Success does, and all three are sent as "deleted" with the result's name as
    // source.
    if (!declined) {
        DropEntry(storeId, mode);
    }
    services_.IAPData->ForceSave();
    SendPayoutCache(declined ? "false" : "deleted", std::string(ToString(result)), entry.Id.value_or(""),
                    transactionId, entry.ContentId.value_or(""));
}

// Passes a paid purchase to its processor and counts it if that processor paid. beforeProcess_
// fires in every case, even when no processor is found afterwards.
platform::task::Task<bool> PruvoIapManager::ProcessPurchase(PurchaseInfo info) {
    beforeProcess_.OnNext(info);
    const auto found = processors_.find(info.Processor);
    if (found == processors_.end()) {
        std::vector<std::string> names;
        for (const auto& [name, processor] : processors_) {
            names.push_back(name);
        }
        IapLog.Error("No purchase processor found for '{}'. Available processors: {}.", info.Processor,
                     Joined(names));
        co_return false;
    }
    // Read now, because info is moved into the processor's call.
    const float price = info.BoughtProductInfo.PriceValue();
    const bool paid = co_await found->second->ProcessPurchase(std::move(info));
    if (paid) {
        // Counted once per payout: a declined purchase comes again and would count twice.
        userdata::StatisticsData& statistics = services_.Statistics->ReadWrite();
        ++statistics.Purchases;
        statistics.TotalUsdSpent += price;
        statistics.PurchasesHistory.Register();
        services_.Statistics->RequestSave();
    }
    co_return paid;
}

// Records the transaction that IsTransactionRecorded later looks for, with its price, time and
// event. The same id again overwrites its record instead of adding another. The save is only
// requested here; ForceSavePayout is the forced one.
void PruvoIapManager::AddSuccessTransaction(const std::string& transactionId, const std::string& productId) {
    userdata::IAPData& data = services_.IAPData->ReadWrite();
    data.SuccessTransactions.insert_or_assign(transactionId, productId);
    data.SuccessTransactionsDetails.insert_or_assign(
        transactionId, userdata::SuccessTransactionDetails{
                           transactionId, productId, static_cast<double>(GetPrice(productId)),
                           common::ServerTime::CurrentUtc(), events::EventsService::CurrentEventId()});
    services_.IAPData->RequestSave();
    addSuccess_.OnNext(productId);
}

bool PruvoIapManager::IsTransactionRecorded(const std::string& transactionId) const {
    // An empty id never counts as recorded, otherwise one success stored without an id would make
    // every later purchase without an id look paid.
    return !transactionId.empty() &&
           services_.IAPData->ReadOnly().SuccessTransactions().contains(transactionId);
}

// With ForceSaveAll given, its answer is passed on. Otherwise the two records a payout changes in
// this class, the IAP data and the statistics, are saved one by one and the answer is true.
bool PruvoIapManager::ForceSavePayout() {
    if (services_.ForceSaveAll) {
        return services_.ForceSaveAll();
    }
    services_.IAPData->ForceSave();
    services_.Statistics->ForceSave();
    return true;
}

// Drops the entry of a purchase that will not be completed, for the current mode.
void PruvoIapManager::OnPurchaseFailed(const std::string& storeId, PurchaseFailureReason reason,
                                       const std::string& transactionId) {
    // These reasons leave the outcome open or point to a purchase that exists already, so its
    // entry must remain for the payout.
    if (reason == PurchaseFailureReason::ExistingPurchasePending ||
        reason == PurchaseFailureReason::DuplicateTransaction || reason == PurchaseFailureReason::Unknown) {
        return;
    }
    if (!services_.IAPData->ReadOnly().PurchaseCache().contains(storeId)) {
        return;
    }
    if (reason != PurchaseFailureReason::UserCancelled && !transactionId.empty()) {
        RemoveFromProcessing(transactionId);
    }
    // Lifts the throttle, so a new purchase of the same product is not held back by the failed
    // one.
    lastAttempt_.erase(storeId);
    DropEntry(storeId, events::EventsService::CurrentEventType());
    services_.IAPData->RequestSave();
    SendPayoutCache("deleted", "purchase_failed", storeId, transactionId, {});
}

// Marks the entry as deferred, which exempts it from CleanCache. The mark is saved at once,
// because approval may come only after a restart.
void PruvoIapManager::OnDeferredPurchase(const StoreProduct& product) {
    userdata::IAPData& data = services_.IAPData->ReadWrite();
    const auto found = data.PurchaseCache.find(product.DefinitionId);
    const common::EventType mode = events::EventsService::CurrentEventType();
    if (found == data.PurchaseCache.end() || !found->second.contains(mode)) {
        IapLog.Error("PruvoIapManager DeferredPurchase NOT found in Cache id: {}", product.DefinitionId);
        return;
    }
    found->second.at(mode).IsDeferred = true;
    services_.IAPData->ForceSave();
}

// The event is sent whether or not an entry exists; the forced save is made only when one was
// dropped.
void PruvoIapManager::OnInvalidPurchase(const std::string& storeId, const std::string& reason) {
    analytics::AnalyticsEventInfo event("purchase_failed");
    event.Parameters.insert_or_assign("offer_id", storeId);
    event.Parameters.insert_or_assign("reason", reason);
    if (services_.Analytics != nullptr) {
        services_.Analytics->SendEvent(event);
    }
    if (DropEntry(storeId, events::EventsService::CurrentEventType())) {
        services_.IAPData->ForceSave();
    }
}

// A receipt already known keeps its first time and causes no save.
void PruvoIapManager::OnReceiptRefreshed(const std::string& receipt) {
    const auto& receipts = services_.IAPData->ReadOnly().UpdatedReceipts();
    if (receipts.size() > MaxUpdatedReceipts || receipts.contains(receipt)) {
        return;
    }
    services_.IAPData->ReadWrite().UpdatedReceipts.insert_or_assign(receipt,
                                                                    common::ServerTime::CurrentUtc());
    services_.IAPData->RequestSave();
}

// The callback is told of failure with an empty PurchaseInfo when the store cannot be asked, so a
// caller waiting for an answer still gets one.
void PruvoIapManager::Restore(const std::vector<std::pair<std::string, std::string>>& storeIdToPromotionId,
                              std::function<void(bool, const PurchaseInfo&)> callback) {
    if (IsReachable() && services_.Store->IsInitialized()) {
        services_.Store->Restore(storeIdToPromotionId, std::move(callback));
        return;
    }
    if (services_.ShowNoInternet) {
        services_.ShowNoInternet();
    }
    if (callback) {
        callback(false, PurchaseInfo{});
    }
}

// Prefers the store's own price text and falls back to the configured one with a dollar sign: a
// configured "4.99" is returned as "$4.99". An id missing from the config gives an empty string
// without asking the store.
std::string PruvoIapManager::GetIAPPriceForItem(const std::string& definitionId) {
    const auto& products = services_.Store->Config().AllProducts;
    const auto found = products.find(definitionId);
    if (found == products.end()) {
        IapLog.Warning("No product found in IAP config with ID: {}", definitionId);
        return {};
    }
    std::string price;
    if (services_.Store->TryGetPriceForProductWithId(definitionId, price)) {
        return price;
    }
    return "$" + found->second.Price;
}

// Searches gems, promotions, cones premiums and the IAP config in that order, and the first match
// wins. When nothing matches it logs the known ids and returns 0, so a result of 0 can mean an
// unknown offer.
float PruvoIapManager::GetPrice(const std::string& offerId) const {
    std::vector<std::string> gemIds;
    if (services_.AllGems) {
        for (const config::ShopGemConfig& gem : services_.AllGems()) {
            if (gem.OfferId == offerId) {
                return gem.Price;
            }
            // Collected only for the error message at the end.
            gemIds.push_back(gem.OfferId);
        }
    }
    if (services_.PromotionPrice) {
        if (const std::optional<float> price = services_.PromotionPrice(offerId)) {
            return *price;
        }
    }
    if (services_.IsConesLogicWithPremium && services_.IsConesLogicWithPremium() &&
        services_.ConesPremiums != nullptr) {
        for (const auto& [id, premium] : *services_.ConesPremiums) {
            if (premium.StoreID == offerId) {
                return premium.Price;
            }
        }
    }
    const auto& products = services_.Store->Config().AllProducts;
    const auto found = products.find(offerId);
    float price = 0;
    // A configured price that does not parse as a number is treated like a missing product.
    if (found != products.end() &&
        common::StringExtensions::TryGetFloatingValue(found->second.Price, price)) {
        return price;
    }
    const std::vector<std::string> promotionIds =
        services_.PromotionOfferIds ? services_.PromotionOfferIds() : std::vector<std::string>{};
    IapLog.Error("Offer \"{}\" not found. Gems: {} Promotions: {}", offerId, Joined(gemIds),
                 Joined(promotionIds));
    return 0;
}

bool PruvoIapManager::TryGetIAPProduct(const std::string& definitionId, StoreProduct& product) {
    return services_.Store->TryGetProductWithId(definitionId, product);
}

void PruvoIapManager::SendPayoutCache(const std::string& status, const std::string& source,
                                      const std::string& offerId, const std::string& transactionId,
                                      const std::string& contentId) {
    if (services_.Analytics == nullptr) {
        return;
    }
    analytics::AnalyticsEventInfo event("payout_cache");
    event.Parameters.insert_or_assign("status", status);
    event.Parameters.insert_or_assign("source", source);
    event.Parameters.insert_or_assign("offer_id", offerId);
    event.Parameters.insert_or_assign("transaction_id", transactionId);
    // The content id is left out when it is empty or merely repeats the offer id.
    if (!contentId.empty() && contentId != offerId) {
        event.Parameters.insert_or_assign("content_id", contentId);
    }
    services_.Analytics->SendEvent(event);
}

// Writes to the log first, since the text is moved into the error data afterwards. Without an
// error reporter the log line is all that remains.
void PruvoIapManager::Report(std::string reason) const {
    IapLog.Error("{}", reason);
    if (services_.Errors == nullptr) {
        return;
    }
    common::ErrorData error;
    error.Group = IAPManager::ErrorGroup;
    error.Reason = std::move(reason);
    services_.Errors->ReportError(error);
}

}  // namespace tobrins::shop
