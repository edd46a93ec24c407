/*
 * Reads the same documents with and without a StrictReading object alive and compares the
 * outcomes. The object works by its lifetime: while one exists, a value of the wrong type ends the
 * read with a JsonError, and FromJson needs no extra argument for it. Without one, the same value
 * is skipped or converted and the read goes on.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JsonFixtures.h"
#include "platform/json/Json.h"
#include "platform/json/JsonError.h"
#include "platform/json/StrictReading.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::json {
namespace {

using testing::Record;

// A value that a tolerant read warns about and skips ends a strict read, wherever it is; a value
// of the member's own kind reads the same either way.
TEST(StrictReadingTest, AValueOfTheWrongTypeEndsTheReadWhereATolerantOneWarns) {
    struct Case {
        const char* document;
        bool strictReads;
    };
    // Strict reading also refuses conversions that a tolerant read makes silently, such as "4" for
    // a number or 1 for a boolean. Still accepted are a whole real like 4.0, a big integer as text
    // and an enumeration by name or number.
    const std::vector<Case> cases{
        {R"({"lvl": 4, "Name": "n", "Enabled": true, "Coins": "123456789012345678901234567890"})", true},
        {R"({"Coins": 12, "Weight": 2, "Ratio": 1.5, "Shaft": "Forge", "Source": 2})", true},
        {R"({"lvl": 4.0, "Slot": null, "unknownMember": [1, 2]})", true},
        {R"({"lvl": "abc"})", false},
        {R"({"lvl": "4"})", false},
        {R"({"Name": 5})", false},
        {R"({"Enabled": 1})", false},
        {R"({"Reward": []})", false},
        {R"({"History": [{"id": "a", "amount": "many"}]})", false},
        {R"({"Counters": {"a": {}}})", false},
        {R"({"Tags": "one"})", false},
        {R"({"Shaft": "Nowhere"})", false},
        {R"({"RewardsByLevel": {"x": {"id": "a"}}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        const log::ScopedLogCapture capture;
        // The tolerant read has to come before the strict object is made, since that object stays
        // in force until the end of the loop body.
        EXPECT_NO_THROW(FromJson<Record>(c.document));
        const StrictReading strict;
        if (c.strictReads) {
            EXPECT_NO_THROW(FromJson<Record>(c.document));
        } else {
            EXPECT_THROW(FromJson<Record>(c.document), JsonError);
        }
    }
}

TEST(StrictReadingTest, TheScopeEndsWithItsLifetimeAndNests) {
    const char* document = R"({"lvl": "abc"})";
    {
        const StrictReading outer;
        {
            const StrictReading inner;
            EXPECT_TRUE(StrictReading::Active());
        }
        // The end of the inner scope must not switch strictness off for the outer one.
        EXPECT_TRUE(StrictReading::Active());
        EXPECT_THROW(FromJson<Record>(document), JsonError);
        // Converters can call Refuse without checking the mode first: it throws inside a scope and
        // returns normally outside one.
        EXPECT_THROW(StrictReading::Refuse("a converter's refusal"), JsonError);
    }
    EXPECT_FALSE(StrictReading::Active());
    const log::ScopedLogCapture capture;
    // Tolerant again, the read drops "abc" and level keeps its default of 1.
    EXPECT_EQ(FromJson<Record>(document)->level, 1);
    EXPECT_NO_THROW(StrictReading::Refuse("outside a scope"));
}

}  // namespace
}  // namespace tobrins::platform::json
