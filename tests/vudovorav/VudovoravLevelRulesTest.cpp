/*
 * Checks the rules a level pack has to keep before it can be built, and the order in which filled
 * collectors open vaults. CheckConfig turns a pack of numbered levels into a list of fault texts,
 * empty when nothing is wrong. The broken cases start from one buildable level, damage it in place
 * and look for a piece of text in that list. The default pack is read from the source tree, so an
 * edit to that JSON file can fail a test here with no change in code.
 */
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/VudovoravConfig.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "vudovorav/VudovoravLevelRules.h"

namespace tobrins::vudovorav {
namespace {

using config::VudovoravObjectConfig;

// A level that can be built: the vudovorav, a collector, its vault, the upgrade station.
std::vector<VudovoravObjectConfig> SoundLevel() {
    // The order is relied on: the broken cases reach parts by index, with 0 as the start, 1 the
    // collector, 2 the vault and 3 the station.
    std::vector<VudovoravObjectConfig> level(4);
    level[0].Empty.emplace().Size = 2;
    level[1].Collector.emplace().Coins = 5;
    level[2].Vault.emplace().Size = 2;
    level[3].Upgrade.emplace().UpgradeCoins = {5, 10};
    return level;
}

bool Mentions(const std::vector<std::string>& faults, const std::string& text) {
    for (const std::string& fault : faults) {
        if (fault.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(VudovoravLevelRulesTest, TheDefaultPacksLevelsCanAllBeBuilt) {
    const std::string path =
        std::string(TOBRINS_SOURCE_DIR) + "/content/configs/1.0/global/VudovoravConfig.json";
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file.good()) << path;
    std::stringstream text;
    text << file.rdbuf();
    const std::optional<config::VudovoravConfig> config =
        platform::json::FromJson<config::VudovoravConfig>(text.str());
    ASSERT_TRUE(config.has_value());
    // A pack with no levels would leave the next check nothing to find fault with.
    ASSERT_FALSE(config->Levels.empty());

    EXPECT_EQ(CheckConfig(*config), std::vector<std::string>{});
}

TEST(VudovoravLevelRulesTest, EachBrokenRuleIsReportedWithItsLevel) {
    struct Case {
        const char* name;
        void (*breakIt)(std::vector<VudovoravObjectConfig>&);
        const char* fault;
    };
    // The text "vault of size 4" fits VaultContainerCount + 1 while the count is 3; a new count
    // needs a new text here.
    const Case cases[] = {
        {"no empty start", [](auto& level) { level.erase(level.begin()); }, "plain empty part"},
        {"a heap first",
         [](auto& level) {
             level[0].Empty.reset();
             level[0].Heap.emplace();
         },
         "plain empty part"},
        {"no upgrade", [](auto& level) { level.pop_back(); }, "0 upgrade stations"},
        {"two upgrades", [](auto& level) { level.push_back(level.back()); }, "2 upgrade stations"},
        {"an upgrade without costs", [](auto& level) { level[3].Upgrade->UpgradeCoins.clear(); },
         "without costs"},
        {"more collectors than vaults", [](auto& level) { level.push_back(level[1]); },
         "2 collectors but only 1 vaults"},
        {"a vault too large", [](auto& level) { level[2].Vault->Size = VaultContainerCount + 1; },
         "vault of size 4"},
        {"a vault of no size", [](auto& level) { level[2].Vault->Size = 0; }, "vault of size 0"},
        {"a part far too long", [](auto& level) { level[1].Collector->Size = 5000; }, "part of size 5000"},
    };
    config::VudovoravConfig sound;
    sound.Levels[1] = SoundLevel();
    // The unchanged level gives no fault, so a fault in the loop comes from what the case changed.
    EXPECT_TRUE(CheckConfig(sound).empty());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config::VudovoravConfig broken;
        broken.Levels[1] = SoundLevel();
        // Level 1 stays sound beside the broken level 3, so the first fault also shows that the
        // right level was named.
        broken.Levels[3] = SoundLevel();
        c.breakIt(broken.Levels[3]);
        const std::vector<std::string> faults = CheckConfig(broken);
        ASSERT_FALSE(faults.empty());
        EXPECT_TRUE(Mentions(faults, c.fault)) << faults.front();
        EXPECT_EQ(faults.front().rfind("Level 3 ", 0), 0u) << faults.front();
    }
}

TEST(VudovoravLevelRulesTest, VaultsOpenInLevelOrderAndACollectorWithNoVaultLeftOpensNothing) {
    int first = 1;
    int second = 2;
    std::deque<int*> vaults{&first, &second};
    platform::log::ScopedLogCapture capture;

    // The number passed in does not choose the vault: collector 2 fills first and gets the first
    // one.
    EXPECT_EQ(TakeNextVault(vaults, 2), &first);
    EXPECT_EQ(TakeNextVault(vaults, 1), &second);
    EXPECT_EQ(capture.Count(platform::log::LogLevel::Error), 0u);
    EXPECT_EQ(TakeNextVault(vaults, 3), nullptr);
    EXPECT_TRUE(
        capture.Contains("Collector 3 filled with no vault left to open", platform::log::LogLevel::Error));
}

}  // namespace
}  // namespace tobrins::vudovorav
