/*
 * Checks the report sent when a shaft cannot be automated for lack of cards or elixir. A table row
 * supplies what is held and needed through the source callbacks, and the test compares the
 * shortfall that ResourceEvents works out from them. The callbacks also note the arguments they
 * get, so the questions asked are verified along with the answer.
 */
#include "analytics/events/ResourceEvents.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "field/Shaft.h"
#include "field/ShaftAutomateRequirementConfig.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::analytics::events {
namespace {

using test_support::RecordingAnalytics;

// What the player holds and needs, then the shortfall expected. The missing elixir is text because
// elixir amounts are sent as strings, whereas card counts are compared as big integers.
struct ResourceEventsCase {
    const char* name;
    std::int64_t cardsHeld;
    std::int64_t cardsNeeded;
    std::int64_t elixirHeld;
    std::int64_t elixirNeeded;
    std::optional<std::string> offerId;
    std::int64_t missingCards;
    const char* missingElixir;
};

class ResourceEventsTest : public ::testing::Test {
protected:
    // Builds an initialized ResourceEvents fed from one row. The callbacks copy the row, since a
    // caller may pass a temporary that is gone by the time they run, but they write to this
    // fixture, which must outlive the result.
    std::unique_ptr<ResourceEvents> Make(const ResourceEventsCase& row) {
        ResourceEventsSources sources;
        sources.FindCard = [row](const std::string& id) -> std::optional<ResourceEventsSources::Card> {
            // One card is known, at level 2; any other id plays a card missing from the records.
            if (id != "card_rare_3") {
                return std::nullopt;
            }
            return ResourceEventsSources::Card{platform::numeric::BigInteger(row.cardsHeld), 2};
        };
        sources.ResourcesToUpgrade = [this, row](common::RarityType rarity, std::int32_t from,
                                                 std::int32_t to) {
            asked.push_back({rarity, from, to});
            return ResourceEventsSources::Resources{platform::numeric::BigInteger(row.cardsNeeded),
                                                    platform::numeric::BigInteger(row.elixirNeeded)};
        };
        sources.Elixir = [row] { return platform::numeric::BigInteger(row.elixirHeld); };
        sources.OfferId = [this, row](common::ShaftType type) {
            offerAskedFor.push_back(type);
            return row.offerId;
        };
        auto events = std::make_unique<ResourceEvents>(analytics_, std::move(sources));
        events->Initialize();
        return events;
    }

    // The arguments of one ResourcesToUpgrade call, kept so a test can check the level range.
    struct Asked {
        common::RarityType rarity;
        std::int32_t from;
        std::int32_t to;
    };

    RecordingAnalytics analytics_;
    std::vector<Asked> asked;
    std::vector<common::ShaftType> offerAskedFor;
};

TEST_F(ResourceEventsTest, ReportsWhatTheAutomationStillMissesInKeyOrder) {
    // A shortfall is needed minus held, but not below zero: 12 - 30 cards gives 0, and 450 - 100
    // elixir gives 350. The second row gives 12 - 5 = 7 and 45 - 10 = 35.
    const std::vector<ResourceEventsCase> rows = {
        {"more cards than needed, short of elixir", 30, 12, 100, 450, std::nullopt, 0, "350"},
        {"short of both, with an offer", 5, 12, 10, 45, std::string("promo_shaft_3"), 7, "35"},
        {"short of cards only", 0, 1, 900, 450, std::string("promo_x"), 1, "0"},
    };
    field::Shaft shaft;
    shaft.SetType(common::ShaftType::Third);
    // Unlike the card's level 2 and the required level 4, so a mix-up of the three shows in the
    // checks.
    shaft.SetLevel(6);
    const field::ShaftAutomateRequirementConfig requirement{common::RarityType::Rare, 4};
    for (const ResourceEventsCase& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one fixture, so what the previous row recorded has to be cleared for the
        // counts of one to hold.
        analytics_.events.clear();
        asked.clear();
        offerAskedFor.clear();
        auto events = Make(row);
        // The call goes through the interface, the way a user of IResourceEvents would make it.
        IResourceEvents& front = *events;
        front.SendNotEnoughResources(shaft, requirement, "card_rare_3");
        ASSERT_EQ(analytics_.Names(), std::vector<std::string>{"not_enough_resources"});
        const AnalyticsEventInfo& info = analytics_.events[0];
        EXPECT_EQ(info.AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
        EXPECT_EQ(RecordingAnalytics::Keys(info),
                  (std::vector<std::string>{"id", "object_level", "amount", "cards", "cards_current", "type",
                                            "elixir_amount", "elixir_current", "offer_id"}));
        EXPECT_EQ(*info.Find("id"), platform::json::Value(3));
        EXPECT_EQ(*info.Find("object_level"), platform::json::Value(6));
        EXPECT_EQ(*info.Find("amount"), platform::json::Value(4));
        EXPECT_EQ(info.Find("cards")->AsBigInteger(), platform::numeric::BigInteger(row.missingCards));
        EXPECT_EQ(info.Find("cards_current")->AsBigInteger(), platform::numeric::BigInteger(row.cardsHeld));
        EXPECT_EQ(*info.Find("type"), platform::json::Value(3)) << "rare is the third rarity";
        EXPECT_EQ(*info.Find("elixir_amount"), platform::json::Value(row.missingElixir));
        EXPECT_EQ(*info.Find("elixir_current"), platform::json::Value(std::to_string(row.elixirHeld)));
        // Without an offer the key stays in the event, holding a default-constructed JSON value.
        EXPECT_EQ(*info.Find("offer_id"),
                  row.offerId ? platform::json::Value(*row.offerId) : platform::json::Value());
        ASSERT_EQ(asked.size(), 1U);
        EXPECT_EQ(asked[0].rarity, common::RarityType::Rare);
        EXPECT_EQ(asked[0].from, 2) << "from the card's own level";
        EXPECT_EQ(asked[0].to, 4);
        // The offer is looked up exactly once per report, by the shaft's type.
        EXPECT_EQ(offerAskedFor, std::vector<common::ShaftType>{common::ShaftType::Third});
    }
}

TEST_F(ResourceEventsTest, ACardTheRecordsLackIsLoggedAndSendsNothing) {
    // The row's numbers do not matter, because the card id used below is not the one FindCard
    // knows.
    auto events = Make({"", 1, 1, 1, 1, std::nullopt, 0, "0"});
    field::Shaft shaft;
    shaft.SetType(common::ShaftType::First);
    // Has to exist before the call, or the failure message would not be captured.
    platform::log::ScopedLogCapture logs;
    events->SendNotEnoughResources(shaft, {common::RarityType::Common, 2}, "card_unknown");
    EXPECT_TRUE(analytics_.events.empty());
    EXPECT_TRUE(logs.Contains("ResourceEvents.SendNotEnoughResources failed"));
}

}  // namespace
}  // namespace tobrins::analytics::events
