/*
 * Checks that ToResource turns gem, elixir and coin rewards into field resources of the matching
 * entity type, and throws std::out_of_range for the other kinds tried.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/EntityType.h"
#include "config/UniversalRewardType.h"
#include "field/UniversalRewardResource.h"

namespace tobrins::field {
namespace {

using config::UniversalRewardType;

TEST(UniversalRewardTypeExtensionsTest, OnlyFieldCurrenciesBecomeFieldResources) {
    const std::vector<std::pair<UniversalRewardType, common::EntityType>> resources = {
        {UniversalRewardType::Gem, common::EntityType::Gem},
        {UniversalRewardType::Elixir, common::EntityType::Elixir},
        {UniversalRewardType::Coin, common::EntityType::Coin},
    };
    for (const auto& [kind, entityType] : resources) {
        const std::shared_ptr<field::Resource> first = UniversalRewardResource::ToResource(kind);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->EntityType(), entityType);
        EXPECT_NE(UniversalRewardResource::ToResource(kind), first);  // a new one every time
    }
    // The cast sends a raw number down the same path as the named kinds; it too must end in the
    // exception and not in a null resource.
    for (const auto kind : {UniversalRewardType::Crystal, UniversalRewardType::Chest,
                            UniversalRewardType::None, static_cast<UniversalRewardType>(99)}) {
        try {
            (void)UniversalRewardResource::ToResource(kind);
            ADD_FAILURE() << "no error for " << static_cast<int>(kind);
        } catch (const std::out_of_range& error) {
            // With position 0, rfind can match at the very start and nowhere else, so the message
            // has to begin with rewardType; the text after it is free.
            EXPECT_EQ(std::string(error.what()).rfind("rewardType", 0), 0u) << error.what();
        }
    }
}

}  // namespace
}  // namespace tobrins::field
