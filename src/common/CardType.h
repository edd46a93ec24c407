#pragma once

#include <cstdint>

namespace tobrins::common {

// Stored in saved files and configs by value: never renumber. New kinds go at the end, which is
// why the later shaft managers sit after the other cards.
enum class CardType : std::int32_t {
    FirstShaftManager = 0,
    SecondShaftManager = 1,
    ThirdShaftManager = 2,
    FourthShaftManager = 3,
    FifthShaftManager = 4,
    SixthShaftManager = 5,
    SeventhShaftManager = 6,
    EighthShaftManager = 7,
    NinthShaftManager = 8,
    TenthShaftManager = 9,
    EleventhShaftManager = 10,
    TwelfthShaftManager = 11,
    ThirteenthShaftManager = 12,
    FourteenthShaftManager = 13,
    FifteenthShaftManager = 14,
    SmithyManager = 15,
    ObstacleReward = 16,
    WorkerSpawnTime = 17,
    GeneratorSpeed = 18,
    GeneratorIncome = 19,
    WorkerLimit = 20,
    MysteryBarrelGoldBonus = 21,
    WorkerGateDiscount = 22,
    ShaftGateBonus = 23,
    CriticalHitChance = 24,
    WorkerGateSpawnTime = 25,
    PurchasedTobrinLevel = 26,
    Dynamite = 27,
    MinigameJettonsDiscount = 28,
    SixteenthShaftManager = 29,
    SeventeenthShaftManager = 30,
    Wizard = 31,
};

}  // namespace tobrins::common
