/*
 * Sells the goods priced in the game's own currencies. Each purchase method first asks CanPay,
 * then gives the goods, then takes the price, so the check has to come before anything is given.
 * The four shop purchases end by publishing a PurchaseEvent on the shared subject, while
 * PurchaseAbsentResources publishes none and answers with a bool instead. The event carries a
 * 64-bit amount and a slot key, which the two helpers at the top work out.
 */
#include "shop/PurchaseController.h"

#include <cstdint>
#include <limits>
#include <typeinfo>
#include <utility>

#include "balance/FreeTimeAccelerationInfo.h"
#include "common/ChestSource.h"
#include "config/ShopConfig.h"
#include "config/ShopCrystalConfig.h"
#include "config/ShopElixirConfig.h"
#include "config/ShopTimeAccelerationPotionConfig.h"
#include "meta/chests/ChestService.h"
#include "meta/chests/IChestContentInfo.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/ResourceTaker.h"
#include "platform/log/Logger.h"
#include "promotions/ShopPromotionsConfig.h"
#include "userdata/CardResource.h"
#include "userdata/CrystalResource.h"
#include "userdata/ElixirResource.h"
#include "userdata/FreeChestData.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::shop {

namespace {

using config::UniversalRewardType;
using platform::numeric::BigInteger;

const platform::log::FeatureLog PurchasesLog{"Purchases"};

// The free chest's slot of the shop.
constexpr const char* FreeChestSlotId = "1";

// Event amounts are 64-bit while prices are unbounded, so a price out of range is clamped to the
// nearest limit instead of wrapping. A chest priced at 10^19 is reported as 9223372036854775807;
// the price taken from the player stays exact.
std::int64_t ToEventAmount(const BigInteger& amount) {
    if (amount.FitsInt64()) {
        return amount.ToInt64();
    }
    return amount < BigInteger(0) ? std::numeric_limits<std::int64_t>::min()
                                  : std::numeric_limits<std::int64_t>::max();
}

// The key of the table's entry that is this very object; empty when none is.
template <typename Table, typename Value>
std::string KeyHolding(const Table& table, const Value& value) {
    // Bound by reference, so that the addresses compared are those of the table's own entries; a
    // copied entry would never match.
    for (const auto& [key, entry] : table) {
        // Identity, not equality: two offers with the same fields stay distinct, and a copy of an
        // entry finds no key.
        if (&entry == &value) {
            return key;
        }
    }
    return {};
}

}  // namespace

PurchaseController::PurchaseController(Services services) : services_(std::move(services)) {}

// Every priced path calls this before giving anything, because the goods go out before Take runs
// and nothing here takes them back. A price of zero or less passes without asking the taker.
bool PurchaseController::CanPay(const char* what, UniversalRewardType resource,
                                const BigInteger& price) const {
    if (price <= BigInteger(0) || services_.Taker->IsEnough(resource, price)) {
        return true;
    }
    PurchasesLog.Warning("{} not bought: its price {} is more than the player holds.", what,
                         price.ToString());
    return false;
}

// The free and the paid chest share only the event amount. The free branch returns before CanPay
// and Take, so the offer's resource and price are never checked or charged there.
void PurchaseController::PurchaseChest(const ChestBuyData& chestBuyData, bool isAdWatched) {
    const std::int64_t amount = ToEventAmount(chestBuyData.ResourceAmount);
    if (chestBuyData.IsFreeChest) {
        // Dequeuing is the free chest's counterpart of paying: one call uses up one queued chest.
        // With an empty queue the method leaves before giving or announcing anything.
        std::optional<userdata::FreeChestData> chest = services_.DequeueFreeChest();
        if (!chest) {
            PurchasesLog.Warning("Free chest not bought: the free-chest queue is empty.");
            return;
        }
        // The queued chest's own id wins; the offer's id serves only when the queued chest carries
        // none. The same id is used for the roll after an ad and for opening the chest.
        const std::string chestId = chest->ChestId.value_or(chestBuyData.ChestId);
        // After an ad the rewards are rolled anew from the chest id and the queued ones are
        // dropped; otherwise the queued rewards are moved out, which is fine because the dequeued
        // chest is a local that is not read again.
        std::optional<config::ChestRewards> rewards =
            isAdWatched ? std::optional<config::ChestRewards>(services_.ChestContent->GetRewards(chestId))
                        : std::move(chest->Rewards);
        services_.Chests->AddResourcesAndShowPopup(chestId, common::ChestSource::StoreFree, rewards);
        purchased_.OnNext(PurchaseEvent{PurchaseEventType::FreeChest, amount, FreeChestSlotId});
        return;
    }
    if (!CanPay("Chest", chestBuyData.Resource, chestBuyData.ResourceAmount)) {
        return;
    }
    // No rewards are passed, unlike in the free branch, which hands over the ones it has settled
    // on.
    services_.Chests->AddResourcesAndShowPopup(chestBuyData.ChestId, common::ChestSource::StorePaid,
                                               std::nullopt);
    services_.Taker->Take(chestBuyData.Resource, chestBuyData.ResourceAmount);
    // The buy data names a chest, not a slot, so the slot is looked up by chest id. The first slot
    // with that id is reported, and the key stays empty when no slot has it.
    std::string slotId;
    for (const auto& [key, slot] : services_.Shop->Chests) {
        if (slot.ChestId == chestBuyData.ChestId) {
            slotId = key;
            break;
        }
    }
    purchased_.OnNext(PurchaseEvent{PurchaseEventType::Chest, amount, std::move(slotId)});
}

void PurchaseController::PurchaseTimePotion(const std::string& slotId,
                                            const config::ShopTimeAccelerationPotionConfig& potionConfig) {
    // Holds what will really be paid, so it drops to 0 when a free charge is used, and both the
    // Take below and the event follow it.
    std::int32_t price = potionConfig.PriceInGems;
    // The order of the conditions matters: consuming a charge has a side effect, so it comes last
    // and runs only for a potion that accumulates and has a charge left. If consuming fails, the
    // purchase falls through to the gem check. With a price of 50 and one charge left, the price
    // becomes 0 and no gems are needed.
    if (potionConfig.CanBeAccumulated &&
        services_.FreeTimeAcceleration->RemainingFreeAccelerations(slotId).Value() > 0 &&
        services_.FreeTimeAcceleration->ConsumeOneFreeAcceleration(slotId)) {
        price = 0;
    } else if (!CanPay("Time potion", UniversalRewardType::Gem, BigInteger(price))) {
        return;
    }
    services_.TimeAcceleration->AccelerateTime(potionConfig.AcceleratedSeconds);
    if (price > 0) {
        services_.Taker->Take(UniversalRewardType::Gem, BigInteger(price));
    }
    // Reports the price after any free charge: 0 for a charge, 50 for a potion bought with 50
    // gems.
    purchased_.OnNext(PurchaseEvent{PurchaseEventType::TimePotion, price, slotId});
}

void PurchaseController::PurchaseResource(const config::ShopElixirConfig& elixirConfig) {
    const BigInteger price(elixirConfig.PriceInGems);
    if (!CanPay("Elixir pack", UniversalRewardType::Gem, price)) {
        return;
    }
    userdata::ResourceGiverData data;
    data.Amount = BigInteger(elixirConfig.Amount);
    data.Source = "shop";
    data.IsWithSound = true;
    services_.Giver->GiveElixir(data);
    services_.Taker->Take(UniversalRewardType::Gem, price);
    // The key is found by address, so the caller must pass a reference to the entry inside the
    // shop config; an equal copy is still sold but is announced with an empty slot.
    purchased_.OnNext(PurchaseEvent{PurchaseEventType::Elixir, elixirConfig.PriceInGems,
                                    KeyHolding(services_.Shop->Elixirs, elixirConfig)});
}

void PurchaseController::PurchaseResource(const config::ShopCrystalConfig& config,
                                          const std::string& slotId) {
    const BigInteger price(config.PriceInGems);
    if (!CanPay("Crystal pack", UniversalRewardType::Gem, price)) {
        return;
    }
    services_.Crystals->CrystalResource().IncrementWithRedraw(BigInteger(config.Amount), true);
    services_.Taker->Take(UniversalRewardType::Gem, price);
    // A given slot id is used as it stands, without checking it against the promotions; the search
    // by address is only for callers that pass none.
    std::string key = slotId.empty() ? KeyHolding(services_.ShopPromotions->Crystals, config) : slotId;
    purchased_.OnNext(PurchaseEvent{PurchaseEventType::Crystal, config.PriceInGems, std::move(key)});
}

// One price covers the whole set, so it is checked once before the loop and taken once after it.
// No PurchaseEvent is published; the caller learns the outcome from the return value.
bool PurchaseController::PurchaseAbsentResources(
    const BuyAbsentResourcesPriceProvider::AbsentResources& absent, const BigInteger& price) {
    if (!CanPay("Absent resources", UniversalRewardType::Gem, price)) {
        return false;
    }
    for (const auto& [resource, amount] : absent) {
        // The way of giving is chosen by the object's runtime type. A null entry fails every cast
        // and ends in the logging branch.
        if (dynamic_cast<userdata::ElixirResource*>(resource) != nullptr) {
            userdata::ResourceGiverData data;
            data.Amount = amount;
            data.Source = "buy_absent";
            data.IsWithSound = true;
            services_.Giver->GiveElixir(data);
        } else if (dynamic_cast<userdata::CrystalResource*>(resource) != nullptr ||
                   dynamic_cast<userdata::CardResource*>(resource) != nullptr) {
            resource->IncrementWithRedraw(amount, true);
        } else {
            const char* kind = "none";
            // Dereferencing a null pointer is not allowed here, so a null entry is logged as
            // "none"; for a real one, typeid on the reference names the derived class, not
            // ResourceBase.
            if (resource != nullptr) {
                const userdata::ResourceBase& held = *resource;
                kind = typeid(held).name();
            }
            platform::log::Logger::Error("Unsupported absent resource type {}", kind);
        }
    }
    services_.Taker->Take(UniversalRewardType::Gem, price);
    return true;
}

}  // namespace tobrins::shop
