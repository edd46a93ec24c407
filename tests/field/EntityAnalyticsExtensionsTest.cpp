/*
 * Runs one table of entities through ToAnalyticsName and ToAnalyticsAmount and compares the two
 * strings they return, with a null entity as the last row.
 */
#include "field/EntityAnalyticsExtensions.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "field/Coin.h"
#include "field/Dynamite.h"
#include "field/Elixir.h"
#include "field/Gem.h"
#include "field/Rock.h"
#include "field/Worker.h"

namespace tobrins::field {
namespace {

// What an ad offer names of what it gives: the saved class name without its assembly, and the
// amount or the level.
TEST(EntityAnalyticsExtensionsTest, TheNameAndAmountOfEachKind) {
    auto gem = std::make_shared<Gem>();
    gem->SetValue(platform::numeric::BigInteger(12));
    auto coin = std::make_shared<Coin>();
    // Thirty digits, where a 64-bit number holds at most twenty, so the value is parsed from text
    // and must come back without passing through a built-in integer.
    coin->SetValue(platform::numeric::BigInteger::Parse("123456789012345678901234567890"));
    auto elixir = std::make_shared<Elixir>();
    // Zero is a real amount and is written as "0", unlike the empty text of an entity that has no
    // amount.
    elixir->SetValue(platform::numeric::BigInteger(0));
    auto worker = std::make_shared<Worker>();
    worker->SetLevel(5);
    auto dynamite = std::make_shared<Dynamite>();
    dynamite->SetLevel(3);
    auto rock = std::make_shared<Rock>();
    // The rows hold raw pointers; the shared pointers above own the entities until the test ends.
    // The null row requires both functions to return empty text for no entity. The rock row has an
    // empty amount although a rock can be given a level.
    struct Case {
        const char* name;
        const Entity* entity;
        std::string analyticsName;
        std::string amount;
    };
    const std::vector<Case> cases{
        {"gems", gem.get(), "Runtime.Entities.Gem", "12"},
        {"coins beyond 64 bits", coin.get(), "Runtime.Entities.Coin", "123456789012345678901234567890"},
        {"no elixir", elixir.get(), "Runtime.Entities.Elixir", "0"},
        {"a tobrin", worker.get(), "Runtime.Entities.Worker", "5"},
        {"a dynamite", dynamite.get(), "Runtime.Entities.Dynamite", "3"},
        {"a rock has no amount", rock.get(), "Runtime.Entities.Rock", ""},
        {"nothing", nullptr, "", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(EntityAnalyticsExtensions::ToAnalyticsName(test.entity), test.analyticsName);
        EXPECT_EQ(EntityAnalyticsExtensions::ToAnalyticsAmount(test.entity), test.amount);
    }
}

}  // namespace
}  // namespace tobrins::field
