/*
 * Checks how an entity type is turned into its jettons income. The type is first mapped to an
 * income kind, with "Default" for types that have none of their own, and the amount is then looked
 * up under that kind; a kind without an entry is logged and gives zero.
 */
#include <gtest/gtest.h>

#include <optional>

#include "config/EventJettonsConfig.h"
#include "config/EventJettonsConfigExtensions.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config::eventjettonsconfigtest {

using common::EntityType;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

TEST(EventJettonsConfigTest, PortalsGatesAndShaftsEarnTheirOwnIncomeAndEveryOtherEntityTheDefault) {
    const std::optional<EventJettonsConfig> config = platform::json::FromJson<EventJettonsConfig>(
        R"({"income": {"Default": 1, "Portal": 10, "Gate": 5, "Shaft": "300000000000000000000"}})");
    ASSERT_TRUE(config.has_value());
    // Amounts are compared as text because the shaft's 3 * 10^20 does not fit into 64 bits.
    // AdventureGate must earn the default 1, not the 5 of Gate.
    const std::pair<EntityType, const char*> cases[] = {
        {EntityType::Portal, "10"},
        {EntityType::Gate, "5"},
        {EntityType::Shaft, "300000000000000000000"},
        {EntityType::Worker, "1"},
        {EntityType::Rock, "1"},
        {EntityType::CrownInRock, "1"},
        {EntityType::AdventureGate, "1"},
        {static_cast<EntityType>(99), "1"},
    };
    ScopedLogCapture log;
    for (const auto& [entityType, income] : cases) {
        SCOPED_TRACE(static_cast<int>(entityType));
        EXPECT_EQ(EventJettonsConfigExtensions::GetIncome(*config, entityType).ToString(), income);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(EventJettonsConfigTest, AKindWithoutAnEntryIsLoggedAndEarnsNothing) {
    const std::optional<EventJettonsConfig> config =
        platform::json::FromJson<EventJettonsConfig>(R"({"income": {"Portal": 10}})");
    ASSERT_TRUE(config.has_value());
    ScopedLogCapture log;
    // Worker maps to "Default", which this config lacks; the entry for Portal is no substitute.
    EXPECT_TRUE(EventJettonsConfigExtensions::GetIncome(*config, EntityType::Worker).IsZero());
    EXPECT_TRUE(
        log.Contains("[JettonsConfig] Income value is undefined for EntityType 'Worker'. Mapped "
                     "JettonsEntityType: 'Default'. Please ensure it is defined in the Income dictionary.",
                     LogLevel::Error));
    // Shaft stays mapped to its own kind even when the dictionary is empty, so the message names
    // 'Shaft', not 'Default'.
    EXPECT_TRUE(EventJettonsConfigExtensions::GetIncome(EventJettonsConfig{}, EntityType::Shaft).IsZero());
    EXPECT_TRUE(log.Contains("Mapped JettonsEntityType: 'Shaft'", LogLevel::Error));
}

}  // namespace tobrins::config::eventjettonsconfigtest
