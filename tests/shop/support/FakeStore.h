/*
 * Plays a platform store for the shop tests by queueing answers and running them one at a time.
 * Initialize and InitiatePurchase only add an action to the queue; Step then runs it, and the
 * action calls the listener that Initialize stored. Delivered purchases wait in a list of
 * unconfirmed transactions until ConfirmPendingPurchase removes them, and a successful start-up
 * queues whatever is still in that list again. Initialize has to come before any step that reports
 * a purchase, because the listener pointer is set there.
 */
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/IStore.h"
#include "platform/sdk/IStoreListener.h"
#include "platform/sdk/StoreTypes.h"

namespace tobrins::shop::testing {

// A store whose answers a test sets per product and steps by hand: nothing reaches the listener
// until Step or StepAll. Transactions are "tx-1", "tx-2"...; the receipt of one is
// "RECEIPT-" + its transaction id, so a test can look for it in logs and reports.
class FakeStore final : public platform::sdk::IStore {
public:
    enum class Outcome {
        Success,
        UserCancel,
        // A purchase failure other than cancelling (the reason set with SetOutcome).
        Failure,
        // Deferred first; ApproveDeferred delivers it.
        Deferred,
        // Delivered without a transaction id.
        EmptyTransactionId,
        // Delivered, then dropped by the store: the product's transaction id is empty afterwards.
        Dropped,
    };

    // The outcome is looked up when the purchase is stepped, not when it is started, so a call
    // between InitiatePurchase and Step still counts. The failure reason is passed on only for
    // Outcome::Failure.
    void SetOutcome(const std::string& productId, Outcome outcome,
                    platform::sdk::PurchaseFailureReason failure =
                        platform::sdk::PurchaseFailureReason::PaymentDeclined) {
        outcomes_[productId] = OutcomeEntry{outcome, failure};
    }
    // Every following Initialize fails with the reason; nothing: they succeed.
    void SetInitializationFailure(std::optional<platform::sdk::InitializationFailureReason> reason,
                                  std::optional<std::string> message = std::nullopt) {
        initFailure_ = reason;
        initFailureMessage_ = std::move(message);
    }
    void SetAvailable(const std::string& productId, bool available) { unavailable_[productId] = !available; }
    // Gives GetSubscriptionInfo three cases: a product never set here yields nullopt, one set to
    // nullopt makes the query throw NoReceiptError, and one set to a value returns that value.
    void SetSubscriptionInfo(const std::string& productId,
                             std::optional<platform::sdk::SubscriptionInfo> info) {
        subscriptionInfo_[productId] = std::move(info);
    }
    // A purchase left unconfirmed by an earlier run; delivered after the next successful Initialize.
    std::string AddUnconfirmed(const std::string& productId) {
        // The id is taken at once, while a started purchase takes its id only when stepped. With
        // InitiatePurchase called first, then AddUnconfirmed, then Step on a fresh store, this one
        // is "tx-1" and the purchase "tx-2".
        const std::string transaction = NextTransaction();
        unconfirmed_.push_back(Pending{productId, transaction});
        return transaction;
    }
    // Delivers every unconfirmed purchase again (as a store does at start-up), on the next steps.
    void RedeliverUnconfirmed() {
        // Only queues, so the list isn't changed while it is walked. Each queued delivery holds
        // its own copy and doesn't look at the list again: a purchase confirmed before its step is
        // still delivered.
        for (const auto& pending : unconfirmed_) {
            QueueDelivery(pending);
        }
    }
    // Delivers a deferred purchase of the product.
    void ApproveDeferred(const std::string& productId) {
        // Doesn't check that the product was deferred before. The purchase joins the unconfirmed
        // list ahead of its delivery, so a confirmation during that delivery finds it there.
        const Pending pending{productId, NextTransaction()};
        unconfirmed_.push_back(pending);
        QueueDelivery(pending);
    }

    // Runs the next queued answer; false when none was queued.
    bool Step() {
        if (queue_.empty()) {
            return false;
        }
        // The action leaves the queue before it runs, so an action that queues more answers, or
        // leads to another Step, doesn't meet itself at the front.
        auto action = std::move(queue_.front());
        queue_.pop_front();
        action();
        return true;
    }
    // Also runs answers queued along the way, and counts them. A successful Initialize with two
    // unconfirmed purchases gives 3 if the listener starts nothing: the start-up answer and two
    // deliveries. It doesn't return while answers keep queueing new ones.
    std::size_t StepAll() {
        std::size_t count = 0;
        while (Step()) {
            ++count;
        }
        return count;
    }
    std::size_t QueuedAnswers() const { return queue_.size(); }

    void Initialize(platform::sdk::IStoreListener& listener,
                    std::vector<platform::sdk::ProductDefinition> definitions) override {
        ++initializeCalls;
        // The listener is not owned and must outlive the steps that call it. A later Initialize
        // replaces it for answers already queued too, since they read the pointer when they run.
        listener_ = &listener;
        queue_.push_back([this, definitions = std::move(definitions)] {
            // Read at step time, so a failure set after Initialize but before Step applies. On
            // failure no product is registered and nothing is redelivered, but a store initialized
            // earlier stays so.
            if (initFailure_) {
                listener_->OnInitializeFailed(*initFailure_, initFailureMessage_);
                return;
            }
            for (const auto& definition : definitions) {
                // An existing entry is updated, not replaced, so initializing again keeps the
                // product's transaction id and receipt. A price of "4.99" becomes "$4.99".
                auto& product = products_[definition.Id];
                product.DefinitionId = definition.Id;
                product.Type = definition.Type;
                product.LocalizedPriceString = "$" + definition.Price;
            }
            initialized_ = true;
            // The listener hears of the start-up before any old purchase is queued, so
            // redeliveries come in later steps, behind anything it queued in this callback.
            listener_->OnInitialized();
            RedeliverUnconfirmed();
        });
    }
    std::optional<platform::sdk::StoreProduct> FindProduct(const std::string& productId) const override {
        if (!initialized_) {
            return std::nullopt;
        }
        const auto found = products_.find(productId);
        if (found == products_.end()) {
            return std::nullopt;
        }
        // Returns a copy with availability filled in, so a caller's product keeps its transaction
        // id even after the store clears its own. Products with no availability set count as
        // available.
        auto product = found->second;
        const auto unavailable = unavailable_.find(productId);
        product.AvailableToPurchase = unavailable == unavailable_.end() || !unavailable->second;
        return product;
    }
    void InitiatePurchase(const std::string& productId) override {
        purchasesStarted.push_back(productId);
        queue_.push_back([this, productId] { Purchase(productId); });
    }
    void ConfirmPendingPurchase(const platform::sdk::StoreProduct& product) override {
        confirmed.push_back(product.TransactionId);
        // Runs before the purchase is removed, so a callback that asks for UnconfirmedTransactions
        // still sees this id.
        if (onConfirm) {
            onConfirm(product.TransactionId);
        }
        std::erase_if(unconfirmed_,
                      [&](const Pending& pending) { return pending.transactionId == product.TransactionId; });
        auto found = products_.find(product.DefinitionId);
        // Only the transaction the product now shows is cleared; confirming an older one leaves
        // the newer id alone. The loop then falls back to the latest purchase still unconfirmed:
        // with tx-1, tx-2 and tx-3 of one product and tx-3 confirmed, it passes tx-1 and ends on
        // tx-2.
        if (found != products_.end() && found->second.TransactionId == product.TransactionId) {
            found->second.TransactionId.clear();
            for (const auto& pending : unconfirmed_) {
                if (pending.productId == product.DefinitionId) {
                    found->second.TransactionId = pending.transactionId;
                }
            }
        }
    }
    std::optional<platform::sdk::SubscriptionInfo> GetSubscriptionInfo(
        const std::string& productId) const override {
        const auto found = subscriptionInfo_.find(productId);
        if (found == subscriptionInfo_.end()) {
            return std::nullopt;
        }
        if (!found->second) {
            throw platform::sdk::NoReceiptError("no receipt");
        }
        return found->second;
    }

    // Transaction ids confirmed, in order.
    std::vector<std::string> confirmed;
    // Called with each confirmed transaction id, for tests that follow the order of steps.
    std::function<void(const std::string&)> onConfirm;
    std::vector<std::string> purchasesStarted;
    int initializeCalls = 0;

    std::vector<std::string> UnconfirmedTransactions() const {
        std::vector<std::string> transactions;
        for (const auto& pending : unconfirmed_) {
            transactions.push_back(pending.transactionId);
        }
        return transactions;
    }
    static std::string ReceiptOf(const std::string& transactionId) { return "RECEIPT-" + transactionId; }

private:
    struct OutcomeEntry {
        Outcome outcome = Outcome::Success;
        platform::sdk::PurchaseFailureReason failure = platform::sdk::PurchaseFailureReason::PaymentDeclined;
    };
    struct Pending {
        std::string productId;
        std::string transactionId;
    };

    std::string NextTransaction() { return "tx-" + std::to_string(++transactionCount_); }

    // Creates the product when it is missing, so a purchase of an id that no definition named can
    // still be reported.
    platform::sdk::StoreProduct& ProductOf(const std::string& productId) {
        auto& product = products_[productId];
        product.DefinitionId = productId;
        return product;
    }

    void QueueDelivery(const Pending& pending) {
        queue_.push_back([this, pending] { Deliver(pending.productId, pending.transactionId); });
    }

    void Deliver(const std::string& productId, const std::string& transactionId) {
        auto& product = ProductOf(productId);
        product.TransactionId = transactionId;
        product.Receipt = transactionId.empty() ? "" : ReceiptOf(transactionId);
        product.HasReceipt = !transactionId.empty();
        // A copy, because the listener may confirm the purchase inside ProcessPurchase, which
        // clears the stored transaction id. The confirmation after a Complete answer still needs
        // the id that was delivered.
        const auto delivered = product;
        const auto answer = listener_->ProcessPurchase(delivered);
        if (answer == platform::sdk::PurchaseProcessingResult::Complete) {
            ConfirmPendingPurchase(delivered);
        }
    }

    void Purchase(const std::string& productId) {
        const auto found = outcomes_.find(productId);
        // A product with no outcome set succeeds, as a default OutcomeEntry says.
        const OutcomeEntry entry = found != outcomes_.end() ? found->second : OutcomeEntry{};
        auto& product = ProductOf(productId);
        switch (entry.outcome) {
            case Outcome::Success: {
                const Pending pending{productId, NextTransaction()};
                // Listed before delivery, so that a confirmation made during it removes the
                // purchase. Any answer other than Complete leaves it listed until it is confirmed.
                unconfirmed_.push_back(pending);
                Deliver(pending.productId, pending.transactionId);
                break;
            }
            case Outcome::UserCancel:
                listener_->OnPurchaseFailed(product, platform::sdk::PurchaseFailureReason::UserCancelled);
                break;
            case Outcome::Failure:
                // Written to the stored product, so FindProduct shows this receipt too until a
                // delivery overwrites it.
                product.Receipt = "RECEIPT-failed-" + productId;
                listener_->OnPurchaseFailed(product, entry.failure);
                break;
            case Outcome::Deferred:
                listener_->OnDeferredPurchase(product);
                break;
            case Outcome::EmptyTransactionId:
                Deliver(productId, "");
                break;
            case Outcome::Dropped: {
                // Never added to the unconfirmed list, so it isn't redelivered. The id is cleared
                // only after the listener has answered, so the listener's own copy has an id that
                // the store no longer shows.
                Deliver(productId, NextTransaction());
                ProductOf(productId).TransactionId.clear();
                break;
            }
        }
    }

    platform::sdk::IStoreListener* listener_ = nullptr;
    bool initialized_ = false;
    std::optional<platform::sdk::InitializationFailureReason> initFailure_;
    std::optional<std::string> initFailureMessage_;
    std::map<std::string, platform::sdk::StoreProduct> products_;
    std::map<std::string, OutcomeEntry> outcomes_;
    std::map<std::string, bool> unavailable_;
    std::map<std::string, std::optional<platform::sdk::SubscriptionInfo>> subscriptionInfo_;
    std::vector<Pending> unconfirmed_;
    std::deque<std::function<void()>> queue_;
    int transactionCount_ = 0;
};

}  // namespace tobrins::shop::testing
