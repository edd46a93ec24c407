/*
 * Loads two surprise configs from the content pack and takes each of their levels through the real
 * formula compiler, the draw and the info lookup. After checks on the file as a whole, a level is
 * drawn with a fixed history, gem score and seeded random source, and the drawn indexes go on to
 * the provider. A formula that does not compile throws out of the draw and so fails the test.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "balance/FormulaEngineBase.h"
#include "balance/SurpriseWeightFormulaInfo.h"
#include "config/ContentDocument.h"
#include "meta/SurpriseConfig.h"
#include "meta/SurpriseTestSupport.h"
#include "meta/surprise/SurpriseInfoProvider.h"
#include "meta/surprise/SurpriseService.h"
#include "platform/device/RandomSource.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::meta::surprise {
namespace {

// Every surprise level of the pack can be drawn and opened: four priced boxes, rewards 1 to 4 for
// the fallback, weight formulas that compile, and every drawn box has its reward.
TEST(SurpriseContentTest, ThePacksSurpriseLevelsDrawAndPriceFourBoxes) {
    for (const char* path : {"1.0/main/SurpriseConfig.json", "1.0/events/Desert/SurpriseConfig.json"}) {
        const std::shared_ptr<SurpriseConfig> config =
            config::contentdocument::ReadContentDocument<SurpriseConfig>(path);
        // The lines below dereference the config, so a failed load has to end the test here.
        ASSERT_NE(config, nullptr) << path;
        EXPECT_EQ(config->Probabilities.size(), 4u) << path;
        for (std::int32_t opening = 1; opening <= 4; ++opening) {
            EXPECT_TRUE(config->RewardOpenPrice.contains(opening)) << path << " box " << opening;
        }
        // With no levels the loop below would pass without a single draw.
        ASSERT_FALSE(config->Rewards.empty()) << path;

        test_support::FakeSurpriseHistory history;
        // Filled histories give the formulas something to count: reward 1 was given twice, 3 and 5
        // once each.
        history.rewardHistory.Values = {1, 1, 3, 5};
        history.openingHistory.Values = {4, 2};
        balance::FormulaEngineBase engine;
        const balance::SurpriseWeightFormulaInfo formulas(engine);
        // One generator per file runs on from level to level, so a level's draw depends on those
        // before it, yet repeats from run to run.
        platform::device::RandomSource random(7);
        const SurpriseInfoProvider provider(*config);
        for (const auto& [level, rewards] : config->Rewards) {
            for (std::int32_t index = 1; index <= 4; ++index) {
                EXPECT_TRUE(rewards.contains(index)) << path << " level " << level << " reward " << index;
            }
            SurpriseService::Services services;
            services.Config = config.get();
            // The map is keyed by level number while the service takes a zero-based index: level 3
            // is asked for as index 2.
            services.LevelIndex = [level = level] { return level - 1; };
            services.History = &history;
            services.ParseWeightFormula = [&formulas](const std::string& text) {
                return formulas.ParseWeightFormula(text);
            };
            services.Gems = [] { return 250.0; };
            services.Random = common::WeightedBag<std::int32_t>::From(random);
            const SurpriseService service(services);
            EXPECT_TRUE(service.IsSurpriseActive()) << path << " level " << level;
            // Starts right before the draw in each turn of the loop, so the messages counted
            // belong to this level's draw.
            platform::log::ScopedLogCapture log;
            const SurpriseService::SurpriseRewardsData drawn = service.SelectRewards();
            EXPECT_EQ(log.Count(platform::log::LogLevel::Warning) + log.Count(platform::log::LogLevel::Error),
                      0u)
                << path << " level " << level;
            ASSERT_EQ(drawn.RewardsIndexes.size(), 4u) << path << " level " << level;
            for (std::int32_t opening = 1; opening <= 4; ++opening) {
                EXPECT_TRUE(
                    provider.GetInfo(opening, level, drawn.RewardsIndexes, drawn.TotalPoints).has_value())
                    << path << " level " << level << " box " << opening;
            }
        }
    }
}

}  // namespace
}  // namespace tobrins::meta::surprise
