#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The base numbers of one shaft; the formulas turn them into income, fill speed and prices.
struct ShaftConfig {
    platform::numeric::BigInteger BaseIncome{0};
    // Seconds for one fill before item and zone bonuses.
    double FillTime = 0.0;
    // The price of the first upgrade; PriceIncrease makes the later ones dearer.
    platform::numeric::BigInteger UpgradePrice{0};
    float PriceIncrease = 0.0F;
    std::string IncomeFormula;

    friend bool operator==(const ShaftConfig&, const ShaftConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftConfig>& type) {
        type.Name("ShaftConfig")
            .Field("BaseIncome", &ShaftConfig::BaseIncome, "baseIncome")
            .Field("FillTime", &ShaftConfig::FillTime, "fillTime")
            .Field("UpgradePrice", &ShaftConfig::UpgradePrice, "upgradePrice")
            .Field("PriceIncrease", &ShaftConfig::PriceIncrease, "priceIncrease")
            .Field("IncomeFormula", &ShaftConfig::IncomeFormula, "incomeFormula");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ShaftConfig)
