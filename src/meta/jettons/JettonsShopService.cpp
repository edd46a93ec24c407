/*
 * Sells shop slots and pays the extra rewards earned by spending jettons. Buy checks the slot and
 * its reward first, then splits: a resource price is taken and granted at once, while a money
 * price only starts the store purchase, and OnPurchased finishes it when the confirmation arrives.
 * Both ways end in Grant, which pays, counts and announces the purchase. The purchase counters,
 * the jettons spent and the index of the current extra reward live in the mode's shop record, so a
 * change there is followed by a save request.
 */
#include "meta/jettons/JettonsShopService.h"

#include <exception>
#include <utility>

#include "common/ExceptionExtensions.h"
#include "config/ContentConfig.h"
#include "config/JettonsShopConfigExtensions.h"
#include "config/UniversalRewardType.h"
#include "meta/jettons/IJettonsShopPurchases.h"
#include "meta/jettons/IJettonsShopRewards.h"
#include "meta/rewards/ResourceTaker.h"
#include "meta/rewards/ResourceUtility.h"
#include "platform/log/Logger.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/ModeRecords.h"
#include "userdata/PersistentData.h"
#include "userdata/ResourceBase.h"
#include "userdata/ShopData.h"

namespace tobrins::meta::jettons {

namespace {

using platform::log::Logger;
using platform::numeric::BigInteger;

constexpr const char* kJettonsShopErrorGroup = "Jettons Shop";

// Call it only inside a catch block: it reports the exception being handled there.
void ReportJettonsShopFailure(const std::string& slotId) {
    common::ExceptionExtensions::LogTobrinsException(
        common::ExceptionExtensions::AddData(std::current_exception(), "slotId", slotId),
        kJettonsShopErrorGroup);
}

}  // namespace

JettonsShopService::JettonsShopService(Dependencies dependencies) : deps_(std::move(dependencies)) {}

JettonsShopService::~JettonsShopService() = default;

void JettonsShopService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    // Sets the state before any level load arrives, so the property is right from the start.
    UpdateUnlockState();
    disposable.Add(deps_.levelLoads.Subscribe([this](const std::int32_t&) { UpdateUnlockState(); }));
    if (deps_.purchases != nullptr) {
        disposable.Add(deps_.purchases->PurchasedStream().Subscribe(
            [this](const JettonsShopConfirmedPurchase& purchase) { OnPurchased(purchase); }));
    }
}

void JettonsShopService::UpdateUnlockState() {
    const config::JettonsShopConfig* config = deps_.config ? deps_.config() : nullptr;
    if (!config::JettonsShopConfigExtensions::IsValid(config) || deps_.mode == nullptr) {
        unlocked_.SetValue(false);
        return;
    }
    // The saved level counts from zero and the unlock level from one: a saved 4 is displayed as 5
    // and opens a shop with unlock level 5. Without an unlockLevel function the threshold is 1.
    const std::int32_t displayedLevel = deps_.mode->Persistent().ReadOnly().Level() + 1;
    const std::int32_t unlockLevel = deps_.unlockLevel ? deps_.unlockLevel() : 1;
    unlocked_.SetValue(displayedLevel >= unlockLevel);
}

// The answer points into the config's own map, so it is not for keeping: a reload replaces the
// config.
const config::JettonsShopSlot* JettonsShopService::FindSlot(const std::string& slotId) const {
    const config::JettonsShopConfig* config = deps_.config ? deps_.config() : nullptr;
    if (config == nullptr) {
        return nullptr;
    }
    const auto found = config->Slots.find(slotId);
    return found == config->Slots.end() ? nullptr : &found->second;
}

bool JettonsShopService::IsSoldOut(const std::string& slotId) const {
    const config::JettonsShopSlot* slot = FindSlot(slotId);
    // A limit of 0 or less means the slot can be bought without end. With a limit of 3, the third
    // counted purchase sells it out. An unknown slot answers false, which is why Buy looks the
    // slot up itself first.
    if (slot == nullptr || slot->Limit <= 0 || deps_.mode == nullptr) {
        return false;
    }
    return deps_.mode->Shop().ReadOnly().GetJettonsShopSlotPurchaseCount(slotId) >= slot->Limit;
}

bool JettonsShopService::CanGiveExtraReward() const {
    const config::JettonsShopConfig* config = deps_.config ? deps_.config() : nullptr;
    if (config == nullptr || deps_.mode == nullptr) {
        return false;
    }
    const auto& shop = deps_.mode->Shop().ReadOnly();
    const std::int32_t index = shop.JettonsShopExtraRewardIndex();
    // The index names the next unclaimed reward. With two rewards the valid values are 0 and 1,
    // and 2 means that all were claimed. The sign is tested first because a negative value would
    // become huge in the cast.
    if (index < 0 || static_cast<std::size_t>(index) >= config->ExtraRewards.size()) {
        return false;
    }
    // Thresholds are compared with the running total, which a claim does not lower. With
    // thresholds 50 and 120 and 100 jettons spent, the first reward can be claimed and the second
    // cannot.
    return shop.JettonsSpent() >= BigInteger(config->ExtraRewards[static_cast<std::size_t>(index)].Jettons);
}

std::optional<rewards::UniversalRewardConfig> JettonsShopService::ConvertReward(
    const config::ContentConfig& content, const std::string& source, const std::string& what) const {
    rewards::UniversalRewardConfig reward = rewards::UniversalRewardConfig::FromContent(content, source);
    if (reward.IsCorrupted()) {
        Logger::Error("JettonsShop> The reward of {0} cannot be paid; nothing is bought", what);
        return std::nullopt;
    }
    return reward;
}

void JettonsShopService::Buy(const std::string& slotId) {
    try {
        const config::JettonsShopSlot* slot = FindSlot(slotId);
        if (slot == nullptr || deps_.mode == nullptr) {
            Logger::Error("JettonsShop> Unknown slot {0}; nothing is bought", slotId);
            return;
        }
        if (IsSoldOut(slotId)) {
            Logger::Warning("JettonsShop> Slot {0} is sold out; nothing is bought", slotId);
            return;
        }
        // Converted before any payment, so a corrupted reward ends the purchase while it still
        // costs nothing.
        const std::optional<rewards::UniversalRewardConfig> reward =
            ConvertReward(slot->Reward, RewardSource, "slot " + slotId);
        if (!reward.has_value()) {
            return;
        }
        // A price without a resource marks a slot sold for money.
        if (slot->Price.Resource == config::UniversalRewardType::None) {
            const std::string storeProduct = slot->Price.IapId.value_or(std::string());
            if (storeProduct.empty() || deps_.purchases == nullptr) {
                Logger::Error("JettonsShop> Slot {0} is sold for money but names no store product", slotId);
                return;
            }
            if (deps_.purchases->CanBuyWithRealMoney()) {
                // The slot id goes out as the product id and comes back as the Id of the confirmed
                // purchase, by which OnPurchased finds the slot. Nothing is counted or granted
                // until then.
                deps_.purchases->TryBuy(slotId, std::string(), storeProduct);
            }
            return;
        }
        BuyWithResource(*slot, *reward);
    } catch (...) {
        ReportJettonsShopFailure(slotId);
    }
}

// Takes the price first and grants afterwards; when the grant throws or pays nothing, refund
// undoes the payment. The caller has already checked the slot, the mode and the reward.
void JettonsShopService::BuyWithResource(const config::JettonsShopSlot& slot,
                                         const rewards::UniversalRewardConfig& reward) {
    const config::UniversalRewardType currency = slot.Price.Resource;
    const BigInteger& amount = slot.Price.Amount;
    // A negative amount would turn the sums below around: a price of -5 would lower JettonsSpent
    // by 5.
    if (amount.Sign() < 0) {
        Logger::Error("JettonsShop> Slot {0} has a negative price {1}; nothing is bought", slot.SlotId,
                      amount);
        return;
    }
    if (!deps_.taker->IsEnough(currency, amount)) {
        // Only a lack of gems leads to an offer, and it covers just the gap: a price of 100 with
        // 30 gems in hand offers 70. For other currencies the purchase ends without a word.
        if (currency == config::UniversalRewardType::Gem && deps_.purchases != nullptr &&
            deps_.resources != nullptr) {
            const BigInteger& gems = deps_.resources->GetResourceReadOnly(currency).Value();
            deps_.purchases->OfferToBuyRubies(amount - gems);
        }
        return;
    }
    const bool countsForBonus = currency == config::UniversalRewardType::Jetton;
    // Mirrors the payment: the bonus progress goes back only if it was raised, and the price
    // returns to the same currency it came from.
    auto refund = [&] {
        if (countsForBonus) {
            deps_.mode->Shop().ReadWrite().JettonsShop.JettonsSpent -= amount;
            deps_.mode->Shop().RequestSave();
        }
        if (deps_.resources != nullptr) {
            deps_.resources->GetResourceReadWrite(currency).IncrementWithRedraw(amount, false);
        }
    };
    // Raised before the grant, so those who hear of the purchase through Purchased already see the
    // new total and can ask CanGiveExtraReward at once.
    if (countsForBonus) {
        deps_.mode->Shop().ReadWrite().JettonsShop.JettonsSpent += amount;
    }
    deps_.taker->Take(currency, amount);
    bool granted = false;
    try {
        granted = Grant(slot, reward);
    } catch (...) {
        Logger::Error("JettonsShop> The reward of slot {0} failed; its price {1} is given back", slot.SlotId,
                      amount);
        refund();
        // Passed on so that Buy reports it together with the slot id; the exception goes no
        // further than that.
        throw;
    }
    if (!granted) {
        Logger::Error("JettonsShop> The reward of slot {0} paid nothing; its price {1} is given back",
                      slot.SlotId, amount);
        refund();
    }
}

bool JettonsShopService::Grant(const config::JettonsShopSlot& slot,
                               const rewards::UniversalRewardConfig& reward) {
    // The potion is used at once only when the reward names no potion slot; a missing id and an
    // empty one count the same.
    const bool useTimePotionNow = slot.Reward.TimePotionSlotId.value_or(std::string()).empty();
    if (deps_.rewards == nullptr || !deps_.rewards->Give(reward, useTimePotionNow)) {
        return false;
    }
    // Counted only after the reward was paid, so a failed one does not use up the slot's limit.
    // The first purchase creates the counter with 1.
    auto& counters = deps_.mode->Shop().ReadWrite().JettonsShop.SlotPurchaseCounters;
    const auto found = counters.find(slot.SlotId);
    if (found == counters.end()) {
        counters.insert_or_assign(slot.SlotId, 1);
    } else {
        ++found->second;
    }
    deps_.mode->Shop().RequestSave();
    purchased_.OnNext(slot);
    return true;
}

void JettonsShopService::OnPurchased(const JettonsShopConfirmedPurchase& purchase) {
    try {
        const config::JettonsShopSlot* slot = FindSlot(purchase.Id);
        if (slot == nullptr || deps_.mode == nullptr) {
            Logger::Error("JettonsShop> A purchase of unknown slot {0}; nothing is granted", purchase.Id);
            return;
        }
        // The config may have been replaced since the purchase began, so the slot must still be
        // sold for money, and for the very product the store confirmed.
        if (slot->Price.Resource != config::UniversalRewardType::None ||
            slot->Price.IapId.value_or(std::string()) != purchase.StoreProductId) {
            Logger::Error(
                "JettonsShop> A purchase of \"{0}\" is not the store product of slot {1}; nothing is granted",
                purchase.StoreProductId, purchase.Id);
            return;
        }
        const std::optional<rewards::UniversalRewardConfig> reward =
            ConvertReward(slot->Reward, RewardSource, "bought slot " + purchase.Id);
        if (!reward.has_value()) {
            return;
        }
        if (!Grant(*slot, *reward)) {
            Logger::Error("JettonsShop> The reward of bought slot {0} paid nothing", purchase.Id);
        }
    } catch (...) {
        ReportJettonsShopFailure(purchase.Id);
    }
}

void JettonsShopService::GiveExtraReward() {
    const config::JettonsShopConfig* config = deps_.config ? deps_.config() : nullptr;
    if (config == nullptr || deps_.mode == nullptr) {
        Logger::Error("JettonsShop> No jettons shop config; no extra reward is given");
        return;
    }
    const std::int32_t index = deps_.mode->Shop().ReadOnly().JettonsShopExtraRewardIndex();
    // Also proves that the index lies within ExtraRewards, which the element access below relies
    // on.
    if (!CanGiveExtraReward()) {
        Logger::Error("JettonsShop> Extra reward {0} is not reached or does not exist; nothing is given",
                      index);
        return;
    }
    // Copied, so the announcement at the end does not depend on the config staying loaded while
    // the reward is paid.
    const config::JettonsShopExtraReward entry = config->ExtraRewards[static_cast<std::size_t>(index)];
    const std::optional<rewards::UniversalRewardConfig> reward =
        ConvertReward(entry.Reward, ExtraRewardSource, "extra reward " + std::to_string(index));
    if (!reward.has_value()) {
        return;
    }
    if (deps_.rewards == nullptr || !deps_.rewards->Give(*reward, false)) {
        Logger::Error("JettonsShop> Extra reward {0} paid nothing; it stays the current one", index);
        return;
    }
    // Moved on only after the payment, so a reward that paid nothing can be claimed again, and
    // before the announcement, so listeners see the next one as current. Each call pays one
    // reward: if the total has passed two thresholds, it takes two calls.
    deps_.mode->Shop().ReadWrite().JettonsShop.ExtraRewardIndex = index + 1;
    deps_.mode->Shop().RequestSave();
    extraRewardGiven_.OnNext(entry);
}

}  // namespace tobrins::meta::jettons
