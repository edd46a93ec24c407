#include "common/CardTypeExtensions.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tobrins::common {

namespace {

constexpr std::array<std::string_view, 32> kNames{
    "FirstShaftManager",
    "SecondShaftManager",
    "ThirdShaftManager",
    "FourthShaftManager",
    "FifthShaftManager",
    "SixthShaftManager",
    "SeventhShaftManager",
    "EighthShaftManager",
    "NinthShaftManager",
    "TenthShaftManager",
    "EleventhShaftManager",
    "TwelfthShaftManager",
    "ThirteenthShaftManager",
    "FourteenthShaftManager",
    "FifteenthShaftManager",
    "SmithyManager",
    "ObstacleReward",
    "WorkerSpawnTime",
    "GeneratorSpeed",
    "GeneratorIncome",
    "WorkerLimit",
    "MysteryBarrelGoldBonus",
    "WorkerGateDiscount",
    "ShaftGateBonus",
    "CriticalHitChance",
    "WorkerGateSpawnTime",
    "PurchasedTobrinLevel",
    "Dynamite",
    "MinigameJettonsDiscount",
    "SixteenthShaftManager",
    "SeventeenthShaftManager",
    "Wizard",
};

}  // namespace

const std::map<CardType, ShaftType>& CardTypeExtensions::CardToShaft() {
    static const std::map<CardType, ShaftType> map{
        {CardType::FirstShaftManager, ShaftType::First},
        {CardType::SecondShaftManager, ShaftType::Second},
        {CardType::ThirdShaftManager, ShaftType::Third},
        {CardType::FourthShaftManager, ShaftType::Fourth},
        {CardType::FifthShaftManager, ShaftType::Fifth},
        {CardType::SixthShaftManager, ShaftType::Sixth},
        {CardType::SeventhShaftManager, ShaftType::Seventh},
        {CardType::EighthShaftManager, ShaftType::Eighth},
        {CardType::NinthShaftManager, ShaftType::Ninth},
        {CardType::TenthShaftManager, ShaftType::Tenth},
        {CardType::EleventhShaftManager, ShaftType::Eleventh},
        {CardType::TwelfthShaftManager, ShaftType::Twelfth},
        {CardType::ThirteenthShaftManager, ShaftType::Thirteenth},
        {CardType::FourteenthShaftManager, ShaftType::Fourteenth},
        {CardType::FifteenthShaftManager, ShaftType::Fifteenth},
        {CardType::SmithyManager, ShaftType::Smithy},
        {CardType::SixteenthShaftManager, ShaftType::Sixteenth},
        {CardType::SeventeenthShaftManager, ShaftType::Seventeenth},
    };
    return map;
}

std::string CardTypeExtensions::ToAnalyticsName(CardType type) {
    const auto value = static_cast<std::int32_t>(type);
    if (value >= 0 && value < static_cast<std::int32_t>(kNames.size())) {
        return std::string(kNames[static_cast<std::size_t>(value)]) + "Rune";
    }
    return std::to_string(value) + "Rune";
}

}  // namespace tobrins::common
