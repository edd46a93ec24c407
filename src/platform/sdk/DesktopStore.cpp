/*
 * Simulates a store on the desktop: it builds products from the definitions, invents transactions
 * and delivers them to the listener. A purchase enters the pending list and its file before
 * delivery and leaves both on confirmation, so an unconfirmed one is delivered again at the next
 * start. Initialize must come first, since it sets the listener and queues the step that loads
 * products and pending purchases. Initialization and purchases run on later main-loop turns, while
 * confirmations take effect at once.
 */
#include "platform/sdk/DesktopStore.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <string>
#include <system_error>
#include <utility>

#include "platform/codec/Guid.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"
#include "platform/json/Json.h"
#include "platform/json/Value.h"
#include "platform/log/Logger.h"
#include "platform/sdk/IStoreListener.h"
#include "platform/task/MainLoopScheduler.h"

namespace tobrins::platform::sdk {

namespace {

const log::FeatureLog kStoreLog{"DesktopStore"};

// Far above what MaxPendingPurchases entries take; a bigger file is not read.
constexpr std::size_t kMaxFileSize = 64 * 1024;
constexpr std::size_t kMaxIdLength = 256;
// A receipt made here for an id of 256 characters takes 8 + 256 + 1 = 265 characters plus the
// GUID, well within this limit.
constexpr std::size_t kMaxReceiptLength = 1024;
// ParsePending refuses a file with any other version, so changing this number sets existing files
// aside instead of loading them.
constexpr std::int64_t kFileVersion = 1;

// Returns null for a member that is missing, no string, empty or too long. The pointer refers into
// the entry, so it is valid only while the parsed document lives. Callers check that the entry is
// an object first.
const std::string* StringMember(const json::Value& entry, std::string_view key, std::size_t maxLength) {
    const json::Value* member = entry.Find(key);
    if (member == nullptr || !member->IsString() || member->AsString().empty() ||
        member->AsString().size() > maxLength) {
        return nullptr;
    }
    return &member->AsString();
}

// The configured price in dollars; a text that is no number gives 0.
double DesktopStorePrice(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "4.99" gives 4.99, while "4.99 USD" stops at the space and
    // gives 0. An empty text also gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

bool DesktopStore::PurchasingEnabledByBuild() {
#if TOBRINS_DEV_BUILD
    return true;
#else
    return false;
#endif
}

DesktopStore::DesktopStore(std::filesystem::path pendingFile, bool purchasingEnabled)
    : pendingFile_(std::move(pendingFile)),
      purchasingEnabled_(purchasingEnabled),
      alive_(std::make_shared<bool>(true)) {}

DesktopStore::~DesktopStore() {
    *alive_ = false;
}

// Actions capture this, so they run only while the flag is still alive and true; the destructor
// clears it.
void DesktopStore::Later(std::function<void()> action) {
    task::MainLoopScheduler::Current().Post(
        [alive = std::weak_ptr<bool>(alive_), action = std::move(action)] {
            const auto flag = alive.lock();
            if (flag && *flag) {
                action();
            }
        });
}

// The listener is kept by address and must outlive its use here. It is set at once, so a purchase
// started before initialization completes still gets an answer.
void DesktopStore::Initialize(IStoreListener& listener, std::vector<ProductDefinition> definitions) {
    listener_ = &listener;
    Later([this, definitions = std::move(definitions)]() mutable {
        CompleteInitialize(std::move(definitions));
    });
}

// Either failure returns before initialized_ is set, so later purchases fail with
// PurchasingUnavailable and FindProduct finds nothing.
void DesktopStore::CompleteInitialize(std::vector<ProductDefinition> definitions) {
    if (!purchasingEnabled_) {
        listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                      std::string("purchases are sold in development builds only"));
        return;
    }
    if (definitions.empty()) {
        listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, std::nullopt);
        return;
    }
    products_.clear();
    for (const auto& definition : definitions) {
        StoreProduct product;
        product.DefinitionId = definition.Id;
        product.Type = definition.Type;
        product.AvailableToPurchase = true;
        product.LocalizedPriceString = "$" + definition.Price;
        product.LocalizedPrice = DesktopStorePrice(definition.Price);
        product.IsoCurrencyCode = "USD";
        // With a duplicate id the last definition wins.
        products_.insert_or_assign(definition.Id, std::move(product));
    }
    // Loaded before the listener is told, so a confirmation made from OnInitialized works on the
    // restored list.
    pending_ = ReadPending();
    initialized_ = true;
    listener_->OnInitialized();
    // What was left unconfirmed before comes again, as a store delivers it at start-up.
    for (const auto& purchase : pending_) {
        // A purchase whose product is no longer defined is not delivered, but it stays in the list
        // and in the file and counts towards the limit.
        if (products_.contains(purchase.ProductId)) {
            Later([this, purchase] { Deliver(purchase); });
        }
    }
}

// Hands out a copy, so a caller does not see later changes to the transaction or receipt.
std::optional<StoreProduct> DesktopStore::FindProduct(const std::string& productId) const {
    if (!initialized_) {
        return std::nullopt;
    }
    const auto found = products_.find(productId);
    if (found == products_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void DesktopStore::InitiatePurchase(const std::string& productId) {
    // Before Initialize there is nobody to report to, so the request is dropped silently.
    if (listener_ == nullptr) {
        return;
    }
    Later([this, productId] { CompletePurchase(productId); });
}

void DesktopStore::CompletePurchase(const std::string& productId) {
    const auto found = products_.find(productId);
    if (!initialized_ || found == products_.end()) {
        StoreProduct unknown;
        unknown.DefinitionId = productId;
        // The reason tells the two cases apart: an unknown id after initialization gives
        // ProductUnavailable, any id before it gives PurchasingUnavailable. The product passed
        // along has only its id filled in.
        listener_->OnPurchaseFailed(unknown, initialized_ ? PurchaseFailureReason::ProductUnavailable
                                                          : PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    // The limit counts the purchases of all products together. ParsePending applies the same
    // bound, so a list written here is not refused for its length.
    if (pending_.size() >= MaxPendingPurchases) {
        listener_->OnPurchaseFailed(found->second, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    PendingPurchase purchase;
    purchase.ProductId = productId;
    purchase.TransactionId = codec::Guid::NewV4Text();
    purchase.Receipt = "desktop:" + productId + ":" + purchase.TransactionId;
    log::Logger::Conceal(purchase.Receipt);
    pending_.push_back(purchase);
    // Written before delivery, so a purchase interrupted while the listener handles it is found
    // again at the next start.
    WritePending();
    Deliver(purchase);
}

void DesktopStore::Deliver(const PendingPurchase& purchase) {
    auto found = products_.find(purchase.ProductId);
    // A queued delivery may run after its purchase was confirmed; this check keeps it from being
    // granted again.
    const bool stillPending = std::any_of(
        pending_.begin(), pending_.end(),
        [&](const PendingPurchase& entry) { return entry.TransactionId == purchase.TransactionId; });
    if (found == products_.end() || !stillPending) {
        return;
    }
    StoreProduct& product = found->second;
    product.TransactionId = purchase.TransactionId;
    product.Receipt = purchase.Receipt;
    product.HasReceipt = true;
    // The listener gets a copy because it may call ConfirmPendingPurchase from within
    // ProcessPurchase, which clears the transaction id in the stored product. Any result but
    // Complete leaves the purchase pending until it is confirmed.
    const StoreProduct delivered = product;
    if (listener_->ProcessPurchase(delivered) == PurchaseProcessingResult::Complete) {
        ConfirmPendingPurchase(delivered);
    }
}

void DesktopStore::ConfirmPendingPurchase(const StoreProduct& product) {
    const auto before = pending_.size();
    // Both ids must match, so confirming one transaction leaves other purchases of the same
    // product pending.
    std::erase_if(pending_, [&](const PendingPurchase& entry) {
        return entry.ProductId == product.DefinitionId && entry.TransactionId == product.TransactionId;
    });
    // Nothing matched, for instance on a second confirmation of the same purchase: neither the
    // file nor the product is touched.
    if (pending_.size() == before) {
        return;
    }
    WritePending();
    auto found = products_.find(product.DefinitionId);
    // The product shows only its last delivered transaction. If T1 and then T2 were delivered,
    // confirming T1 removes it from the list but leaves the product on T2.
    if (found == products_.end() || found->second.TransactionId != product.TransactionId) {
        return;
    }
    StoreProduct& stored = found->second;
    stored.TransactionId.clear();
    // A non-consumable stays owned: its receipt is kept.
    if (stored.Type == StoreProductType::Consumable) {
        stored.Receipt.clear();
        stored.HasReceipt = false;
    }
    // Another unconfirmed purchase of this product takes over the record, the last in the list
    // winning. With T1 and T2 pending and T2 confirmed, the product shows T1 again, even for a
    // consumable whose receipt was just cleared.
    for (const auto& entry : pending_) {
        if (entry.ProductId == stored.DefinitionId) {
            stored.TransactionId = entry.TransactionId;
            stored.Receipt = entry.Receipt;
            stored.HasReceipt = true;
        }
    }
}

// Empty for an unknown product, for one that is no subscription and before initialization. A
// subscription without a receipt throws instead, so callers must handle both outcomes. With a
// receipt it is reported as active and renewing; no expiry is worked out.
std::optional<SubscriptionInfo> DesktopStore::GetSubscriptionInfo(const std::string& productId) const {
    const auto product = FindProduct(productId);
    if (!product || product->Type != StoreProductType::Subscription) {
        return std::nullopt;
    }
    if (!product->HasReceipt) {
        throw NoReceiptError("the subscription " + productId + " was never bought");
    }
    SubscriptionInfo info;
    info.ProductId = productId;
    info.IsSubscribed = StoreFlag::True;
    info.IsExpired = StoreFlag::False;
    info.IsCancelled = StoreFlag::False;
    info.IsAutoRenewing = StoreFlag::True;
    return info;
}

std::vector<DesktopStore::PendingPurchase> DesktopStore::ReadPending() const {
    // A missing file is the normal first start and gives an empty list without a warning.
    if (!device::FileSystem::FileExists(pendingFile_)) {
        return {};
    }
    std::string problem;
    auto purchases = ParsePending(problem);
    if (purchases) {
        return std::move(*purchases);
    }
    // Kept aside, not overwritten: what it holds may still matter to someone looking into it.
    std::filesystem::path aside = pendingFile_;
    aside += ".broken";
    std::error_code error;
    // The error_code form does not throw, so a failed move ends up in the warning and start-up
    // goes on with an empty list.
    std::filesystem::rename(pendingFile_, aside, error);
    kStoreLog.Warning("The unconfirmed purchases file {} is ignored: {}. It was moved to {}.",
                      pendingFile_.string(), problem,
                      error ? std::string("nowhere (" + error.message() + ")") : aside.string());
    return {};
}

// All or nothing: one broken entry rejects the whole file. The problem text is set whenever the
// result is empty, and ReadPending puts it in its warning.
std::optional<std::vector<DesktopStore::PendingPurchase>> DesktopStore::ParsePending(
    std::string& problem) const {
    const auto text = device::FileSystem::ReadAllText(pendingFile_);
    if (!text) {
        problem = "it could not be read";
        return std::nullopt;
    }
    if (text->size() > kMaxFileSize) {
        problem = "it is too big (" + std::to_string(text->size()) + " bytes)";
        return std::nullopt;
    }
    std::vector<PendingPurchase> purchases;
    try {
        const json::Value document = json::Parse(*text);
        const json::Value* version = document.IsObject() ? document.Find("version") : nullptr;
        const json::Value* entries = document.IsObject() ? document.Find("purchases") : nullptr;
        // The null and kind tests come before the reads that depend on them, so their order
        // matters.
        if (version == nullptr || version->GetKind() != json::Value::Kind::Int ||
            version->AsInt64() != kFileVersion || entries == nullptr || !entries->IsArray() ||
            entries->Size() > MaxPendingPurchases) {
            problem = "it is not of the expected form";
            return std::nullopt;
        }
        for (const auto& entry : entries->Items()) {
            const std::string* productId =
                entry.IsObject() ? StringMember(entry, "productId", kMaxIdLength) : nullptr;
            const std::string* transactionId =
                entry.IsObject() ? StringMember(entry, "transactionId", kMaxIdLength) : nullptr;
            const std::string* receipt =
                entry.IsObject() ? StringMember(entry, "receipt", kMaxReceiptLength) : nullptr;
            if (productId == nullptr || transactionId == nullptr || receipt == nullptr) {
                problem = "it holds a broken entry";
                return std::nullopt;
            }
            log::Logger::Conceal(*receipt);
            // The strings are copied, since the pointers refer into the document, which ends with
            // the try block.
            purchases.push_back(PendingPurchase{*productId, *transactionId, *receipt});
        }
    } catch (const std::exception& exception) {
        problem = std::string("it is no JSON (") + exception.what() + ")";
        return std::nullopt;
    }
    return purchases;
}

// Rewrites the whole list each time. When the last purchase is confirmed the file stays, with an
// empty "purchases" array.
void DesktopStore::WritePending() const {
    json::Value entries = json::Value::MakeArray();
    for (const auto& purchase : pending_) {
        json::Value entry = json::Value::MakeObject();
        entry.Set("productId", purchase.ProductId);
        entry.Set("transactionId", purchase.TransactionId);
        entry.Set("receipt", purchase.Receipt);
        entries.Push(std::move(entry));
    }
    json::Value document = json::Value::MakeObject();
    document.Set("version", kFileVersion);
    document.Set("purchases", std::move(entries));
    // A failed write is only logged: the list in memory stays in use, and the next change writes
    // it out in full again.
    if (!device::AtomicFile::Write(pendingFile_, json::Dump(document))) {
        kStoreLog.Warning("The unconfirmed purchases could not be written to {}.", pendingFile_.string());
    }
}

}  // namespace tobrins::platform::sdk
