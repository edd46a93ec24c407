#pragma once

namespace tobrins::config {

// The order the loads of the mode's configs start in, and so the order their variants are chosen
// (and fall back to group A, with a log) in; a choice that fails stops the ones after it. The
// parts of the mode's configs stage their loads apart, so the sequence is kept in this one list.
struct ModeConfigLoad {
    enum Order : int {
        PromotionsParameters,
        PromotionContent,
        PromotionChainContent,
        PromotionDelayedRewardsContent,
        RubyPromotionContent,
        RubyPromotionRewardValues,
        DailyRewardsCollection,
        PromotionsMultyContent,
        Cards,
        CardsUpgradeCosts,
        CardsUpgradeRewards,
        Shop,
        Chests,
        Zones,
        MiniGame,
        DamageAndHealth,
        Shafts,
        ShaftBonusLevels,
        ShaftAutomateRequirements,
        MysteryBarrel,
        ShaftActivationChestRewards,
        PortalReward,
        RewardFromRockFill,
        CoinRewardsFromRockFill,
        BuyWorker,
        GetAbsentResource,
        RateUs,
        FreeChest,
        StorageMiniGame,
        UIUnlock,
        MiniGameCardDropChances,
        Notifications,
        RateUsAndIdfaWeight,
        ShaftBonusLevelMagicDustFormulas,
        PromotionsSegmentation,
        MegaPromotions,
        MegaPromotionBonusRewards,
        Surprise,
        Gift,
        JettonsShop,
        // Only for a mode whose provider names wheel assets.
        Wheel,
        DamageAndHealthModifier,
        ParameterOverrides,
    };
};

}  // namespace tobrins::config
