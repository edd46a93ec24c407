/*
 * Works out the price, level and limit of bought tobrins from the current facts. The number of
 * purchases drives two paths: WorkerPrice uses it as an exponent, and LevelOfPaidWorker divides it
 * into steps, from which LevelOfFreeWorker follows. CanBuyWorker joins the price with the field's
 * limit and the coins held. No result is cached; the only state that changes is two flags that
 * keep a bad config from logging at every read.
 */
#include "balance/WorkerInfoProvider.h"

#include "platform/reflect/InstantiateType.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "balance/CardInfoProvider.h"
#include "balance/IWorkersOnFieldFacts.h"
#include "balance/IZonesFacts.h"
#include "balance/RareItemsInfoProvider.h"
#include "config/BuyWorkerConfig.h"
#include "config/ParametersConfig.h"
#include "platform/log/Logger.h"

namespace tobrins::balance {

using platform::numeric::BigInteger;

namespace {

std::int32_t RoundUp(float value) {
    // NaN and infinity count as 0, so a broken bonus adds nothing.
    if (!std::isfinite(value)) {
        return 0;
    }
    const double up = std::ceil(static_cast<double>(value));
    // Clamped before the cast, since converting a double outside the range of the integer is
    // undefined behaviour. 2.1 gives 3.
    return static_cast<std::int32_t>(
        std::clamp(up, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

WorkerInfoProvider::WorkerInfoProvider(const IWorkersOnFieldFacts& workersOnField, const IZonesFacts& zones,
                                       const config::BuyWorkerConfig& buyWorker,
                                       const config::ParametersConfig& parameters,
                                       userdata::IUserDataProxy<userdata::ResourceData>& resources,
                                       const RareItemsInfoProvider& rareItems, const CardInfoProvider& cards)
    : workersOnField_(workersOnField),
      zones_(zones),
      buyWorker_(buyWorker),
      parameters_(parameters),
      resources_(resources),
      rareItems_(rareItems),
      cards_(cards) {}

std::int32_t WorkerInfoProvider::BoughtWorkersCount() const {
    return workersOnField_.BoughtWorkersCount();
}

std::int32_t WorkerInfoProvider::PurchaseStep() const {
    const std::int32_t step = buyWorker_.LevelPurchaseCount;
    if (step > 0) {
        return step;
    }
    if (!purchaseStepLogged_) {
        purchaseStepLogged_ = true;
        platform::log::Logger::Error(
            "Balance Error. BuyWorker.LevelPurchaseCount:{} is not positive; bought tobrins keep the "
            "level of the first purchase.",
            step);
    }
    return 0;
}

std::int32_t WorkerInfoProvider::PurchasedLevelBonus() const {
    return RoundUp(cards_.CalculateParameter(common::CardType::PurchasedTobrinLevel));
}

BigInteger WorkerInfoProvider::WorkerPrice() const {
    const auto& buy = buyWorker_;
    // A start value of 100, a multiplier of 2 and three purchases give 800. A zone discount of 2
    // makes that 400, and a card discount of 1.5, rounded up to 2, makes it 200.
    double start = static_cast<double>(buy.PriceStartValue) *
                   std::pow(static_cast<double>(buy.PriceMultiplier), BoughtWorkersCount());
    if (!std::isfinite(start)) {
        // A price past every double is one nobody can pay; keep it finite so it stays comparable.
        if (!priceOverflowLogged_) {
            priceOverflowLogged_ = true;
            platform::log::Logger::Error(
                "Balance Error. Tobrin price is not finite. PriceStartValue:{} "
                "PriceMultiplier:{} BoughtWorkersCount:{}",
                buy.PriceStartValue, buy.PriceMultiplier, BoughtWorkersCount());
        }
        // NaN can come from 0 times infinity and has no size to keep, so it becomes the lowest
        // price.
        start = std::isnan(start) ? 1.0 : std::numeric_limits<double>::max();
    }
    BigInteger price = BigInteger::FromDouble(start);
    const BigInteger zoneDiscount = zones_.BuyWorkerDiscount();
    // The discounts are divisors; a zone value of 0 would divide by zero and is skipped.
    if (zoneDiscount > 0) {
        price = price / zoneDiscount;
    }
    const float cardDiscount =
        std::max(cards_.CalculateParameter(common::CardType::WorkerGateDiscount), 1.0f);
    // The second lower bound is needed because a NaN passes through the first one and RoundUp then
    // turns it into 0.
    price = price / BigInteger(std::max(RoundUp(cardDiscount), 1));
    // Integer division can bring a small price down to 0; the floor keeps a tobrin from being
    // free.
    return BigInteger::Max(price, BigInteger(1));
}

std::int32_t WorkerInfoProvider::WorkerCount() const {
    return static_cast<std::int32_t>(workersOnField_.WorkerLevels().size() +
                                     workersOnField_.BarrelWorkerLevels().size());
}

std::int32_t WorkerInfoProvider::MaxWorkerLevelOnField() const {
    const std::vector<std::int32_t> levels = workersOnField_.WorkerLevels();
    // Tobrins in barrels are left out here, although WorkerCount includes them.
    return levels.empty() ? LevelOfFreeWorker() : *std::max_element(levels.begin(), levels.end());
}

std::int32_t WorkerInfoProvider::LevelOfFreeWorker() const {
    // One level below the paid tobrin, but never under the card bonus or 1. With no bonus and no
    // purchases the paid level is 1, and the free one is 1 too, not 0.
    return std::max(std::max(PurchasedLevelBonus(), 1), LevelOfPaidWorker() - 1);
}

std::int32_t WorkerInfoProvider::MaxNumberOfWorkers() const {
    return parameters_.BaseMaxNumberOfWorkers +
           RoundUp(rareItems_.GetBonus(common::RareItemType::WorkerLimit)) + zones_.WorkerLimitBonus();
}

std::int32_t WorkerInfoProvider::LevelOfPaidWorker() const {
    const std::int32_t step = PurchaseStep();
    const std::int32_t steps =
        step > 0 ? static_cast<std::int32_t>(std::floor(static_cast<double>(BoughtWorkersCount()) / step))
                 : 0;
    // With a step of 5, 12 purchases and a card bonus of 2, two full steps give 2 + 2 + 1 = 5.
    return PurchasedLevelBonus() + steps + 1;
}

bool WorkerInfoProvider::IsWorkerCountMax() const {
    return WorkerCount() >= MaxNumberOfWorkers();
}

bool WorkerInfoProvider::CanBuyWorker() const {
    // The limit is tested first, so a full field skips the price calculation. Coins equal to the
    // price are enough.
    return !IsWorkerCountMax() && WorkerPrice() <= resources_.ReadOnly().Soft.Value();
}

float WorkerInfoProvider::WorkerLevelProgress() const {
    const std::int32_t step = PurchaseStep();
    if (step <= 0) {
        return 0.0f;
    }
    // The card bonus is taken off because it raises the level without any purchase; what remains
    // is the number of the current step, counted from 1.
    const double level = LevelOfPaidWorker() - PurchasedLevelBonus();
    const double p = step;
    // With a step of 5 and 12 purchases the level is 3, so (12 - 10) / (15 - 10) = 0.4. A purchase
    // that completes a step brings the share back to 0.
    return static_cast<float>((BoughtWorkersCount() - p * (level - 1)) / (p * level - p * (level - 1)));
}

}  // namespace tobrins::balance

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::balance::WorkerInfoProvider)
